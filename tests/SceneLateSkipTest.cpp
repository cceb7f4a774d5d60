// A click in Kumeo's, Iyokotu's and Vendrel's scenes: refused on the first
// six ticks of every phase (each of Kumeo's four phases counts from 0
// again) and during the wipes they enter with sceneTick 0; taken from the
// seventh. The epilogue taken so ends the run on the next tick without
// drawing any more of it.
#include <gtest/gtest.h>

#include "tests/StoryFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

struct LateSkipCase {
  const char* what;
  i16 opponent;
  bool afterWin;
  int clickAfter;  // the story tick after which the player clicks
  int handOver;    // the story tick the scene hands over on
};

struct LateSkip : StoryFixture {
  LateSkip() {
    for (const char* name : {"KAZEDAN.WAV", "ｾｷﾀﾞﾝ.WAV", "ｲﾖｶﾈ.WAV", "爆発.WAV", "ウワッ.WAV"}) dir.write(name, "RIFF");
  }
};

}  // namespace

TEST_F(LateSkip, AClickIsTakenFromTheSeventhTickOfEachPhase) {
  // Kumeo's phases run on story ticks 1..91, 92..132, 133..139 and 140..739,
  // his wipe on 740..756. Iyokotu's after-win scene ends on tick 191,
  // Vendrel's pre-fight scene hands over on tick 467.
  const LateSkipCase cases[] = {
      {"Kumeo, trembling, sceneTick 5", 4, false, 5, 756},
      {"Kumeo, trembling, sceneTick 6", 4, false, 6, 6 + 17},
      {"Kumeo, the charge's sceneTick 5", 4, false, 91 + 5, 756},
      {"Kumeo, the charge's sceneTick 6", 4, false, 91 + 6, 91 + 6 + 17},
      {"Kumeo, the clash's sceneTick 5", 4, false, 132 + 5, 756},
      {"Kumeo, the clash's sceneTick 6", 4, false, 132 + 6, 132 + 6 + 17},
      {"Kumeo, bickering, sceneTick 5", 4, false, 139 + 5, 756},
      {"Kumeo, bickering, sceneTick 6", 4, false, 139 + 6, 139 + 6 + 17},
      {"Kumeo's wipe refuses", 4, false, 745, 756},
      {"Kumeo's after-win, sceneTick 6", 4, true, 6, 7},
      {"Iyokotu, sceneTick 5", 5, false, 5, 351 + 17},
      {"Iyokotu, sceneTick 6", 5, false, 6, 6 + 17},
      {"Iyokotu's wipe refuses", 5, false, 360, 351 + 17},
      {"Iyokotu's after-win, sceneTick 5", 5, true, 5, 191},
      {"Iyokotu's after-win, sceneTick 6", 5, true, 6, 7},
      {"Vendrel, sceneTick 5", 6, false, 5, 467},
      {"Vendrel, sceneTick 6", 6, false, 6, 6 + 17},
  };
  for (const LateSkipCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.afterWin)
      StartAfterWin(c.opponent);
    else
      StartPreFight(c.opponent);
    const i16 step = g.story.storyStep;
    for (int limit = 0; limit < 2000 && g.story.storyStep == step; ++limit) {
      if (storyTicks == c.clickAfter) ClickPlayField(g);
      hp.runTicks(1);
    }
    EXPECT_EQ(storyTicks, c.handOver);
    EXPECT_EQ(g.story.scenePhase, 0);
    StopTheFight();
    g.t.SCENARIO.stop();
  }
}

TEST_F(LateSkip, AClickInTheEpilogueEndsTheRunOnTheNextTickWithoutDrawing) {
  for (const int clickAfter : {5, 6}) {
    SCOPED_TRACE(clickAfter);
    StartAfterWin(6);
    hp.runTicks(clickAfter);
    ClickPlayField(g);
    if (clickAfter == 5) {
      EXPECT_LT(g.story.scenePhase, ScenePhaseSkip) << "refused on sceneTick 5";
      hp.runUntil([&] { return g.t.ENDING.running(); }, 600);
      EXPECT_EQ(storyTicks, 550);
    } else {
      ASSERT_EQ(g.story.scenePhase, ScenePhaseSkip);
      const std::vector<Pixel> shown = g.s.PP.pixels();
      hp.runTicks(1);
      EXPECT_EQ(storyTicks, clickAfter + 1);
      EXPECT_TRUE(g.t.ENDING.running());
      EXPECT_FALSE(g.t.SCENARIO.running());
      EXPECT_TRUE(g.s.PP.pixels() == shown) << "the scene drew again on its way out";
    }
    g.t.ENDING.stop();
    g.title.endingShown = 0;
    g.s.TIPIC.setVisible(false);
  }
}
