#include <gtest/gtest.h>

#include "tests/StoryFixture.h"

using namespace iv;
using namespace ivtest;

// Each scene hands over on the tick its script adds up to: the phases'
// ticks, and for a pre-fight scene the 17 ticks of the wipe.
TEST_F(StoryFixture, EachSceneHandsOverOnTheTickItsScriptAddsUpTo) {
  struct Case {
    i16 opponent;
    int preFight, afterWin;
  } cases[] = {
      {1, 19 + 21 + 17 + 10 + 231 + 17, 125 + 23 + 56},
      {2, 190 + 140 + 90 + 17, 201 + 117},
      {3, 36 + 461 + 17, 236},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opponent);
    StartPreFight(c.opponent);
    EXPECT_EQ(RunPreFight(), c.preFight);
    EXPECT_EQ(g.story.storyStep, StoryAfterWinNext);
    EXPECT_TRUE(g.t.Timer8.running());
    EXPECT_EQ(g.f.roundFlow, RoundVsIntro);
    EXPECT_FALSE(g.t.SCENARIO.running());

    StartAfterWin(c.opponent);
    ASSERT_TRUE(g.t.SCENARIO.running());
    EXPECT_EQ(RunAfterWin(), c.afterWin);
    // On to the next opponent's pre-fight scene.
    EXPECT_EQ(g.story.storyStep, StoryPreFightNext);
    EXPECT_TRUE(g.t.SCENARIO.running());
    g.t.SCENARIO.stop();
  }
}
