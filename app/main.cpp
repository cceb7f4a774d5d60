// Ironvale: the desktop program.
#include <QApplication>
#include <QMessageBox>

#include "platform/qt/QtDesktop.h"
#include "shell/Game.h"
#include "shell/Sound.h"
#include "shell/StartProgram.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  iv::QtDesktop desktop;
  iv::Game game(desktop.platform);
  iv::Form1Window window(game);
  desktop.ui.attach(&game, &window);
  iv::TickDriver driver(game, desktop.ui);
  // Timers tick from the start: the first run's dialogs are modal, and the
  // game's timers keep running under every modal dialog.
  driver.start();
  try {
    if (!iv::StartProgram(game)) return 0;  // another copy runs
  } catch (const iv::MissingSheet& e) {
    iv::ReportMissingSheet(e);
    return 1;
  }
  return app.exec();
}
