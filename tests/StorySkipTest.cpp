// The skip: a click on PP or a key, taken only from the seventh tick of a
// phase and while no skip is pending; Show Story Off asks for it on the
// scene's first tick.
#include <gtest/gtest.h>

#include "fight/Keyboard.h"
#include "shell/Menus.h"
#include "tests/StoryFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

enum class Input { Click, Key };

struct SkipCase {
  const char* what;
  i16 opponent;
  bool afterWin;
  bool storyOff;
  std::vector<int> inputsAfter;  // story ticks after which the player clicks or presses
  Input input;
  int handOver;  // the story tick the scene hands over on
};

struct StorySkipTest : StoryFixture {
  // Runs the scene tick by tick with the inputs, until it hands over.
  int Run(const SkipCase& c) {
    if (c.storyOff) ShowStoryOff(g);
    if (c.afterWin)
      StartAfterWin(c.opponent);
    else
      StartPreFight(c.opponent);
    const i16 step = g.story.storyStep;
    std::size_t next = 0;
    for (int limit = 0; limit < 2000 && g.story.storyStep == step; ++limit) {
      while (next < c.inputsAfter.size() && c.inputsAfter[next] == storyTicks) {
        if (c.input == Input::Click)
          ClickPlayField(g);
        else
          HandleKeyDown(g, 65, 0);
        ++next;
      }
      hp.runTicks(1);
    }
    return storyTicks;
  }
};

}  // namespace

TEST_F(StorySkipTest, SkipCases) {
  // Jennifer's first phase counts sceneTick from 0 on the scene's first tick,
  // so after story tick n it holds n; her scene hands over on tick 437 and
  // her after-win scene ends on tick 318. Viv-Ivuvavu's wipe runs on ticks
  // 299..315 with sceneTick left at 230.
  const SkipCase cases[] = {
      {"no input", 2, false, false, {}, Input::Click, 437},
      {"sceneTick 0", 2, false, false, {0}, Input::Click, 437},
      {"sceneTick 1", 2, false, false, {1}, Input::Key, 437},
      {"sceneTick 2", 2, false, false, {2}, Input::Click, 437},
      {"sceneTick 3", 2, false, false, {3}, Input::Key, 437},
      {"sceneTick 4", 2, false, false, {4}, Input::Click, 437},
      {"sceneTick 5", 2, false, false, {5}, Input::Key, 437},
      // Taken: the next tick starts the 17-tick wipe.
      {"sceneTick 6, click", 2, false, false, {6}, Input::Click, 6 + 17},
      {"sceneTick 6, key", 2, false, false, {6}, Input::Key, 6 + 17},
      {"a pending skip takes no second one", 2, false, false, {6, 9, 12}, Input::Key, 6 + 17},
      {"Jennifer's wipe refuses", 2, false, false, {425}, Input::Click, 437},
      {"Viv-Ivuvavu's wipe starts over once", 1, false, false, {305}, Input::Click, 305 + 17},
      {"Viv-Ivuvavu's wipe, twice", 1, false, false, {305, 310}, Input::Key, 305 + 17},
      {"Viv-Ivuvavu's walk-in refuses", 1, false, false, {10, 18}, Input::Key, 315},
      {"Show Story Off: the wipe alone", 1, false, true, {}, Input::Click, 17},
      {"Show Story Off, Takomatu", 3, false, true, {}, Input::Click, 17},
      {"after-win, sceneTick 5", 2, true, false, {5}, Input::Click, 318},
      {"after-win, sceneTick 6 ends on the next tick", 2, true, false, {6}, Input::Key, 7},
      {"after-win, Show Story Off ends at once", 2, true, true, {}, Input::Click, 1},
      {"Takomatu's after-win, Show Story Off", 3, true, true, {}, Input::Key, 1},
  };
  for (const SkipCase& c : cases) {
    SCOPED_TRACE(c.what);
    ShowStoryOn(g);
    EXPECT_EQ(Run(c), c.handOver);
    EXPECT_EQ(g.story.storyStep, c.afterWin ? StoryPreFightNext : StoryAfterWinNext);
    EXPECT_EQ(g.story.scenePhase, 0);
    if (!c.afterWin) {
      EXPECT_EQ(g.f.roundFlow, RoundVsIntro);
    }
  }
}

TEST_F(StorySkipTest, ShowStoryOffDrawsNothingOfTheScene) {
  ShowStoryOff(g);
  StartPreFight(1);
  hp.runTicks(1);
  EXPECT_EQ(g.story.scenePhase, ScenePhaseSkip);
  // The wipe's first strips are 0 wide: the field stays as black as the
  // bout manager left it.
  for (Pixel p : g.s.PP.pixels()) ASSERT_EQ(p, Black);
  EXPECT_EQ(g.f.heroX, 1);
  hp.runTicks(7);
  // Eight ticks in: strips 7 wide show BACK seen from the camera.
  EXPECT_EQ(g.s.PP.at(6, 100), g.s.BACK.at(6 + g.f.scrollX, 100 + g.f.scrollY));
  EXPECT_EQ(g.s.PP.at(7, 100), Black);
  EXPECT_EQ(g.s.PP.at(16 + 6, 100), g.s.BACK.at(16 + 6 + g.f.scrollX, 100 + g.f.scrollY));
}

TEST_F(StorySkipTest, TheSceneFreezesUnderTheQuitQuestion) {
  StartPreFight(2);
  hp.runTicks(10);
  const i16 tick = g.story.sceneTick;
  g.form1.confirmUp = true;
  hp.runTicks(20);
  EXPECT_EQ(g.story.sceneTick, tick);
  g.form1.confirmUp = false;
  hp.runTicks(1);
  EXPECT_EQ(g.story.sceneTick, tick + 1);
}
