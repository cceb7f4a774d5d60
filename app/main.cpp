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
  try {
    if (!iv::StartProgram(game)) return 0;  // another copy runs
  } catch (const iv::MissingSheet& e) {
    QMessageBox::critical(nullptr, "Ironvale",
                          QString("A picture of the game is missing or damaged:\n%1").arg(QString::fromStdString(e.path)));
    return 1;
  }
  desktop.ui.showMainWindow();
  driver.start();
  return app.exec();
}
