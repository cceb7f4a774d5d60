// Ironvale: the desktop program.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/EndSignals.h"
#include "platform/qt/QtDesktop.h"
#include "shell/Game.h"
#include "shell/MainWindow.h"
#include "shell/Sound.h"
#include "shell/StartProgram.h"

namespace {

// A sheet is checked at start-up, but one can still vanish or turn out
// damaged later, when it is first needed inside a Qt handler: an exception
// must never run on through Qt's event loop, so it ends here, named.
class GameApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const iv::MissingSheet& e) {
      iv::ReportMissingSheet(e);
      std::fflush(nullptr);
      std::_Exit(1);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  GameApplication app(argc, argv);
  iv::QtDesktop desktop;
  iv::Game game(desktop.platform);
  iv::Form1Window window(game);
  desktop.ui.attach(&game, &window);
  iv::TickDriver driver(game, desktop.ui);
  // Timers tick from the start: the first run's dialogs are modal, and the
  // game's timers keep running under every modal dialog.
  driver.start();
  iv::EndOnSignals([&game] { iv::EndOnRequest(game); });
  try {
    if (!iv::StartProgram(game)) return 0;  // another copy runs
  } catch (const iv::MissingSheet& e) {
    iv::ReportMissingSheet(e);
    return 1;
  }
  return app.exec();
}
