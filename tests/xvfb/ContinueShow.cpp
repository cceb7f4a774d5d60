// continue-show: the desktop program standing at the continue screen of a
// scenario run, for the real-window test of keys that answer a dialog: it
// starts as the game does, leaves the title as a key press would, then loses
// the bout against Viv-Ivuvavu, whose continue screen counts down. It says
// on standard output what the screen does: each step of the countdown, the
// continues left, and whether a continue was taken or the run is over.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <string>

#include "fight/BoutManager.h"
#include "frontend/Title.h"
#include "platform/qt/QtDesktop.h"
#include "shell/Game.h"
#include "shell/Menus.h"
#include "shell/StartProgram.h"

namespace {

void LoseTheFirstBout(iv::Game& g) {
  iv::LeaveTitle(g);
  g.t.titi.stop();
  g.modeSelect.gameType = iv::GameScenario;
  g.c.OpponentNo = 1;
  g.c.StageNo = 1;
  g.c.StrengthLevel = 1;
  g.c.Score = 0;
  g.story.storyStep = iv::StoryAfterWinNext;
  iv::MenusAtFight(g);
  g.f.heroY = 176;
  g.f.heroRoundWins = 0;
  g.f.oppRoundWins = 2;
  g.f.roundNumber = 3;
  iv::AdvanceBout(g);
}

// "countdown 3 credits 2", "game over credits 2", "title credits 2",
// "continued credits 1".
std::string Shown(const iv::Game& g) {
  const std::string credits = " credits " + std::to_string(g.c.Continues);
  if (g.t.Timer7.running()) return "countdown " + std::to_string(g.f.scrollY) + credits;
  if (g.f.continueScreenUp == 1) return "game over" + credits;
  if (g.title.titleShown == 1) return "title" + credits;
  return "continued" + credits;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  iv::QtDesktop desktop;
  iv::Game game(desktop.platform);
  iv::Form1Window window(game);
  desktop.ui.attach(&game, &window);
  iv::TickDriver driver(game, desktop.ui);
  driver.start();
  try {
    if (!iv::StartProgram(game)) return 0;
  } catch (const iv::MissingSheet& e) {
    iv::ReportMissingSheet(e);
    return 1;
  }
  QTimer watch;
  std::string said;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const std::string now = Shown(game);
    if (now == said) return;
    said = now;
    std::printf("%s\n", now.c_str());
    std::fflush(stdout);
  });
  QTimer::singleShot(1500, [&] {
    LoseTheFirstBout(game);
    watch.start(20);
  });
  return app.exec();
}
