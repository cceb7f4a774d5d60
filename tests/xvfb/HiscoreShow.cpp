// hiscore-show: the high-score entry Form23 on the desktop, over the main
// window, for the real-window test: a run's score reaches the ranking kept
// in FOLDER's settings file, and the program ends when the entry closes.
//
// usage: hiscore-show FOLDER SCORE STAGE
#include <QApplication>
#include <QTimer>
#include <cstdlib>

#include "dialogs/Ranking.h"
#include "platform/qt/QtDesktop.h"
#include "shell/Game.h"
#include "shell/Settings.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  QApplication app(argc, argv);
  iv::QtDesktop desktop;
  iv::Game game(desktop.platform);
  game.c.AppFolder = argv[1];
  game.sheets.attach(desktop.platform.sheets, game.c.AppFolder);
  iv::Form1Window window(game);
  desktop.ui.attach(&game, &window);
  window.show();
  iv::ReadStartupSettings(game);
  game.c.Score = iv::i16(std::atoi(argv[2]));
  game.c.StrengthLevel = iv::i16(std::atoi(argv[3]));
  QTimer::singleShot(300, &app, [&] {
    iv::Form23(game);
    // Straight out: the main window's close would ask the quit question.
    game.form1.ended = true;
    QCoreApplication::exit(0);
  });
  return app.exec();
}
