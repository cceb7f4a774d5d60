// ending-window: the desktop program with a way straight to the end of a
// scenario run, for the real-window test of the ending. It starts as the game
// does, leaves the title as a key press would, then stands where beating the
// boss leaves a run: Vendrel's after-win scene, skipped, so that its first
// tick ends the run and opens the ending. Its one argument is the length of
// a tick in milliseconds, so the ending's 1461 ticks need not take 80 s; it
// says on standard output when it stands there.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "frontend/Title.h"
#include "platform/qt/QtDesktop.h"
#include "shell/Game.h"
#include "shell/Menus.h"
#include "shell/StartProgram.h"

namespace {

void StandAfterTheBoss(iv::Game& g) {
  iv::LeaveTitle(g);
  g.t.titi.stop();
  g.modeSelect.gameType = iv::GameScenario;
  g.c.OpponentNo = 6;
  g.c.StageNo = 6;
  g.story.storyStep = iv::StoryAfterWinNext;
  g.story.scenePhase = iv::ScenePhaseSkip;
  iv::MenusAtStoryStart(g);
  g.c.ScreenMode = iv::ModeBusy;
  g.t.SCENARIO.start(10);
  std::printf("after the boss\n");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  iv::QtDesktop desktop;
  iv::Game game(desktop.platform);
  iv::Form1Window window(game);
  desktop.ui.attach(&game, &window);
  const int msPerTick = argc > 1 ? std::atoi(argv[1]) : iv::SystemTickMs;
  iv::TickDriver driver(game, desktop.ui, msPerTick > 0 ? msPerTick : iv::SystemTickMs);
  driver.start();
  try {
    if (!iv::StartProgram(game)) return 0;
  } catch (const iv::MissingSheet& e) {
    iv::ReportMissingSheet(e);
    return 1;
  }
  QTimer::singleShot(1500, [&game] { StandAfterTheBoss(game); });
  return app.exec();
}
