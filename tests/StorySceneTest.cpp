#include <gtest/gtest.h>

#include <algorithm>

#include "assets/StoryLines.h"
#include "assets/StoryRegions.h"
#include "frontend/scenes/Scenes.h"
#include "shell/Menus.h"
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

// The scenes borrow the hero's move counters: a pre-fight scene hands over
// with heroMoveTicks 0, or the hero could not guard in the first round and
// his spin kick would not end.
TEST_F(StoryFixture, APreFightSceneHandsOverWithTheHerosMoveCounterAtZero) {
  for (i16 n : {1, 2, 3}) {
    SCOPED_TRACE(n);
    g.f.heroMoveTicks = 220;
    StartPreFight(n);
    RunPreFight();
    EXPECT_EQ(g.f.heroMoveTicks, 0);
    EXPECT_EQ(g.f.roundFlow, RoundVsIntro);
  }
  // A skipped scene hands over the same way.
  ShowStoryOff(g);
  g.f.heroMoveTicks = 220;
  StartPreFight(1);
  RunPreFight();
  EXPECT_EQ(g.f.heroMoveTicks, 0);
}

// A shot left flying by the last bout must not fly on in the next one.
TEST_F(StoryFixture, ASceneStartsWithBothShotTimersStopped) {
  for (bool afterWin : {false, true}) {
    SCOPED_TRACE(afterWin);
    if (afterWin) {
      StartPreFight(1);
      RunPreFight();
      StopTheFight();
      g.f.heroRoundWins = 2;
      g.f.roundNumber = 3;
    } else {
      g.story.storyStep = StoryPreFightNext;
      g.f.roundNumber = 1;
    }
    g.t.Timer4.start(50);
    g.t.Timer5.start(50);
    AdvanceBout(g);
    ASSERT_TRUE(g.t.SCENARIO.running());
    EXPECT_FALSE(g.t.Timer4.running());
    EXPECT_FALSE(g.t.Timer5.running());
    StopTheFight();
    g.t.SCENARIO.stop();
  }
}

namespace {

// A blank sheet with one region painted: its picture a flat colour, its mask
// black over the same cell.
void PaintRegion(Surface& sheet, const SheetSprite& r, int f, Pixel colour) {
  sheet.fillBox(r.x + f, r.y, r.x + f + r.w - 1, r.y + r.h - 1, colour);
  sheet.fillBox(r.maskX + f, r.maskY, r.maskX + f + r.w - 1, r.maskY + r.h - 1, Black);
}

}  // namespace

// Frame indices that a scene steps without setting first are sent back to
// 0 when the bout left them out of range: the picture drawn is frame 0's.
TEST_F(StoryFixture, AFrameIndexLeftOutOfRangeGoesBackToFrameZero) {
  Surface& dor = g.sheets.get("DORBMP");
  dor.clear(White);
  PaintRegion(dor, DorWalk[0], 0, Rgb(200, 10, 10));
  Surface& jen = g.sheets.get("JENBMP");
  jen.clear(White);
  PaintRegion(jen, StoryJenWalk[0], FacingOffset, Rgb(10, 200, 10));

  // Viv-Ivuvavu's after-win scene draws the hero's walk frame as the bout
  // left it, at (204, 176).
  StartAfterWin(1);
  g.f.heroWalkFrame = 9;
  hp.runTicks(1);
  EXPECT_EQ(g.f.heroWalkFrame, 0);
  EXPECT_EQ(g.s.PP.at(204 + 50, 176 + 50), Rgb(200, 10, 10));

  // Jennifer's walk frames step on from whatever the bout left.
  StartPreFight(2);
  g.f.oppWalkFrame = -3;
  g.f.oppFacing = FacingOffset;
  for (int i = 0; i < 101; ++i) {
    hp.runTicks(1);
    ASSERT_GE(g.f.oppWalkFrame, 0);
    ASSERT_LE(g.f.oppWalkFrame, 3);
  }
}

// Every line of the six scenes reaches the field: each slot a script names
// is said on some tick, in its own words.
TEST_F(StoryFixture, EveryLineOfTheScenesIsShown) {
  for (i16 n : {1, 2, 3}) {
    SCOPED_TRACE(n);
    hp.text.drawn.clear();
    StartAfterWin(n);  // its pre-fight scene first
    RunAfterWin();
    const OpponentScenes& scenes = ScenesOf(n);
    for (const SceneLines* lines : {&scenes.preFightLines, &scenes.afterWinLines}) {
      for (const LineSlot& slot : lines->slots) {
        const StoryLine* line = FindStoryLine(lines->scene, slot.slot);
        ASSERT_NE(line, nullptr);
        EXPECT_NE(std::find(hp.text.drawn.begin(), hp.text.drawn.end(), line->text), hp.text.drawn.end())
            << lines->scene << " slot " << slot.slot << " never shown";
      }
    }
  }
}

// Which sound each scene plays on which of its ticks; every one plays on.
TEST_F(StoryFixture, TheScenesSoundsOnTheirTicks) {
  struct Case {
    i16 opponent;
    bool afterWin;
    std::vector<std::pair<std::string, int>> sounds;
  } cases[] = {
      {1, false, {{"スチャッ.WAV", 67}}},  // she lands: 19 + 21 + 17 + 10
      {1, true, {{"バシッ.WAV", 149}, {"ﾑﾀ-ｳﾜｯ.WAV", 160}}},
      {2, false, {}},
      {2, true, {}},
      {3, false, {{"バシッ.WAV", 38}, {"ドラム缶.WAV", 63}}},
      // Fifteen kicks, 15 ticks apart but 28 after the seventh.
      {3, true, {{"バシッ.WAV", 5},   {"バシッ.WAV", 20},  {"バシッ.WAV", 35},  {"バシッ.WAV", 50},  {"バシッ.WAV", 65},
                 {"バシッ.WAV", 80},  {"バシッ.WAV", 95},  {"バシッ.WAV", 123}, {"バシッ.WAV", 138}, {"バシッ.WAV", 153},
                 {"バシッ.WAV", 168}, {"バシッ.WAV", 183}, {"バシッ.WAV", 198}, {"バシッ.WAV", 213}, {"バシッ.WAV", 228}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.opponent << (c.afterWin ? " after the win" : " before the fight"));
    if (c.afterWin)
      StartAfterWin(c.opponent);
    else
      StartPreFight(c.opponent);
    const auto start = hp.platform.timers.now();
    hp.wave.played.clear();
    c.afterWin ? RunAfterWin() : RunPreFight();
    std::vector<std::pair<std::string, int>> got;
    for (const auto& p : hp.wave.played) {
      EXPECT_FALSE(p.wait);
      got.emplace_back(p.path.substr(p.path.find_last_of('/') + 1), int(p.tick - start));
    }
    EXPECT_EQ(got, c.sounds);
  }
}

// Her voice from off the field is a yellow caption at (230, 100), printed
// over the hero as the walk-in left him.
TEST_F(StoryFixture, VivIvuvavusCallFromOffTheFieldIsAYellowCaption) {
  StartPreFight(1);
  hp.runTicks(19);
  EXPECT_EQ(g.story.scenePhase, 1);
  EXPECT_EQ(g.f.heroX, 204);
  const std::vector<Pixel> walkedIn = g.s.PP.pixels();
  hp.text.drawn.clear();
  hp.runTicks(1);
  ASSERT_EQ(hp.text.drawn.size(), 1u);
  EXPECT_EQ(hp.text.drawn[0], FindStoryLine("viv-pre", 1)->text);
  EXPECT_EQ(g.s.PP.at(230, 100), QBColor(14));
  EXPECT_EQ(g.s.PP.at(229, 100), walkedIn[100 * 616 + 229]);
  // The field is not cleared under it: the hero stays as drawn.
  EXPECT_EQ(g.s.PP.at(204 + 50, 176 + 50), walkedIn[(176 + 50) * 616 + 204 + 50]);
}

// A scenario bout from its start to the next opponent's pre-fight scene,
// through the real round flow: the pre-fight scene and its wipe, the VS
// intro and two rounds won on time (the harness shortens the clock and
// starts her behind), the after-win scene, then the next opponent.
TEST_F(StoryFixture, AScenarioBoutRunsFromItsPreFightSceneToTheNextOpponents) {
  g.c.KeyTable = {38, 40, 37, 39, 88, 90, 27};
  g.c.StrengthLevel = 1;
  StartPreFight(1);
  std::vector<std::string> road;
  auto note = [&](const std::string& what) {
    if (road.empty() || road.back() != what) road.push_back(what);
  };
  const bool reached = hp.runUntil(
      [&] {
        if (g.c.ScreenMode == ModeFight && g.t.Timer1.running() && g.f.roundTime > 5) {
          g.f.roundTime = 5;
          g.f.oppLife = 150;
        }
        if (g.t.SCENARIO.running())
          note(g.story.storyStep == StoryPreFightNext ? "pre-fight " + std::to_string(g.c.OpponentNo)
                                                      : "after-win " + std::to_string(g.c.OpponentNo));
        else if (g.f.roundFlow == RoundVsIntro && g.t.Timer8.running())
          note("VS intro");
        else if (g.c.ScreenMode == ModeFight)
          note("fight");
        return g.c.OpponentNo != 1 && g.t.SCENARIO.running();
      },
      20000);
  ASSERT_TRUE(reached) << "the run did not reach the next opponent";
  const std::string next = "pre-fight " + std::to_string(g.c.OpponentNo);
  const std::vector<std::string> want = {"pre-fight 1", "VS intro", "fight", "after-win 1", next};
  // Between the rounds the round flow runs with neither scene nor fight, so
  // the two rounds read as one stretch of fighting.
  EXPECT_EQ(road, want);
  EXPECT_EQ(g.run.oppBeaten[1], 1);
  EXPECT_EQ(g.c.StrengthLevel, 2);
}
