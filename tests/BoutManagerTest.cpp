#include <gtest/gtest.h>

#include <algorithm>

#include "fight/BoutManager.h"
#include "fight/StatusPanel.h"
#include "frontend/Story.h"
#include "tests/RoundFixture.h"

using namespace iv;

namespace {

enum class Outcome { NextRound, Won, Lost };

struct BoutFixture : ivtest::RoundFixture {
  BoutFixture() {
    g.modeSelect.gameType = GameScenario;
    g.story.storyStep = StoryAfterWinNext;  // the pre-fight scene is over
    g.c.StrengthLevel = 2;
  }
  Outcome Decide(i16 wins, i16 losses, i16 round) {
    g.f.heroRoundWins = wins;
    g.f.oppRoundWins = losses;
    g.f.roundNumber = round;
    AdvanceBout(g);
    if (g.t.Timer8.running()) return Outcome::NextRound;
    if (g.t.Timer7.running()) return Outcome::Lost;
    return Outcome::Won;
  }
};

}  // namespace

TEST_F(BoutFixture, DecisionsOverWinsLossesAndRound) {
  struct Case {
    i16 wins, losses, round;  // round: the next one, as the round flow raised it
    Outcome outcome;
  };
  const Case cases[] = {
      {0, 0, 2, Outcome::NextRound}, {1, 0, 2, Outcome::NextRound}, {1, 1, 3, Outcome::NextRound},
      {1, 0, 3, Outcome::NextRound}, {2, 0, 3, Outcome::Won},       {2, 1, 4, Outcome::Won},
      {0, 2, 3, Outcome::Lost},      {1, 2, 4, Outcome::Lost},
      // After three rounds: one win each and a draw goes to the final round,
      // as do three draws; one win and two draws take the bout.
      {1, 1, 4, Outcome::NextRound}, {0, 0, 4, Outcome::NextRound}, {1, 0, 4, Outcome::Won},
      {0, 1, 4, Outcome::Lost},
      // After the final round equal wins lose.
      {0, 0, 5, Outcome::Lost},      {1, 1, 5, Outcome::Lost},      {2, 1, 5, Outcome::Won},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "W " << c.wins << " L " << c.losses << " R " << c.round);
    g.t.Timer7.stop();
    g.t.Timer8.stop();
    g.t.SCENARIO.stop();
    g.run.oppBeaten = {};
    g.c.StrengthLevel = 2;
    g.story.storyStep = StoryAfterWinNext;
    const Outcome got = Decide(c.wins, c.losses, c.round);
    EXPECT_EQ(int(got), int(c.outcome));
    switch (c.outcome) {
      case Outcome::NextRound:
        EXPECT_EQ(g.f.roundNumber, c.round);
        EXPECT_EQ(g.f.roundFlow, RoundBanner);
        EXPECT_EQ(g.f.heroLife, FullLife);
        EXPECT_EQ(g.f.oppLife, FullLife);
        break;
      case Outcome::Won:
        EXPECT_EQ(g.run.oppBeaten[1], 1);
        EXPECT_EQ(g.c.StrengthLevel, 3);
        EXPECT_EQ(g.f.heroRoundWins, 0);
        EXPECT_EQ(g.f.roundNumber, 1);
        // The after-win scene starts, with the story music.
        EXPECT_TRUE(g.t.SCENARIO.running());
        EXPECT_EQ(g.c.BgmFile, g.c.BgmTable[9]);
        break;
      case Outcome::Lost:
        EXPECT_EQ(g.t.Timer7.interval(), 10);
        EXPECT_EQ(g.f.heroRoundWins, 0);
        EXPECT_EQ(g.f.oppRoundWins, 0);
        EXPECT_EQ(g.c.ScreenMode, ModeTitle);
        EXPECT_EQ(g.c.BgmFile, g.c.BgmTable[1]);
        EXPECT_EQ(g.run.oppBeaten[1], 0);
        break;
    }
  }
}

TEST_F(BoutFixture, StrengthStopsAtSix) {
  g.c.StrengthLevel = 6;
  Decide(2, 0, 3);
  EXPECT_EQ(g.c.StrengthLevel, 6);
}

TEST_F(BoutFixture, FreeBattleGoesBackToThePanelWonOrLost) {
  g.modeSelect.gameType = GameFreeBattle;
  for (auto [wins, losses] : {std::pair<i16, i16>{2, 0}, {0, 2}}) {
    SCOPED_TRACE(wins);
    g.t.FIRE.stop();
    g.sheets.get("MUTBMP");
    g.sheets.get("SEA");
    Decide(wins, losses, 3);
    EXPECT_FALSE(g.t.Timer7.running());  // no continue screen in free battle
    EXPECT_EQ(g.f.oppRoundWins, 0);
    EXPECT_FALSE(g.sheets.loaded("MUTBMP"));
    EXPECT_FALSE(g.sheets.loaded("SEA"));
    EXPECT_EQ(g.c.ScreenMode, ModeSetup);
  }
}

TEST_F(BoutFixture, RoundBuildPaintsBothFightersIntoBackUntilFight) {
  constexpr Pixel HeroColour = Rgb(200, 0, 0), OppColour = Rgb(0, 0, 200);
  Surface& dor = g.sheets.get("DORBMP");
  dor.fillBox(0, 0, 99, 109, HeroColour);
  dor.fillBox(0, 110, 99, 219, Black);
  Surface& mut = g.sheets.get("MUTBMP");
  mut.fillBox(0, 0, 99, 129, OppColour);
  mut.fillBox(0, 130, 99, 259, Black);
  g.modeSelect.gameType = GameFreeBattle;
  g.f.roundNumber = 1;
  AdvanceBout(g);
  // In BACK at their places plus the camera, and so on the field.
  EXPECT_EQ(g.s.BACK.at(100 + 70 + 50, 176 + 20 + 50), HeroColour);
  EXPECT_EQ(g.s.BACK.at(450 + 70 + 50, 156 + 20 + 60), OppColour);
  // Each the whole of its cell, 100 x 110 and 100 x 130, and no further.
  EXPECT_EQ(g.s.BACK.at(170, 196), HeroColour);
  EXPECT_EQ(g.s.BACK.at(269, 305), HeroColour);
  EXPECT_NE(g.s.BACK.at(169, 196), HeroColour);
  EXPECT_NE(g.s.BACK.at(270, 305), HeroColour);
  EXPECT_NE(g.s.BACK.at(170, 195), HeroColour);
  EXPECT_EQ(g.s.BACK.at(520, 176), OppColour);
  EXPECT_EQ(g.s.BACK.at(619, 305), OppColour);
  EXPECT_NE(g.s.BACK.at(519, 176), OppColour);
  EXPECT_NE(g.s.BACK.at(620, 305), OppColour);
  EXPECT_NE(g.s.BACK.at(520, 175), OppColour);
  EXPECT_EQ(g.s.PP.shown()[(176 + 50) * 616 + 150], HeroColour);
  EXPECT_EQ(g.f.oppY, 156);
  EXPECT_EQ(g.f.oppHeight, 130);
  EXPECT_EQ(g.stage[propX], 750);
  ASSERT_TRUE(hp.runUntil([&] { return !g.t.Timer8.running(); }, 5000));
  // FIGHT puts the clean stage back.
  EXPECT_EQ(g.s.BACK.at(100 + 70 + 50, 176 + 20 + 50), g.sheets.get("SEA").at(220, 246));
}

// Viv-Ivuvavu's shadow, her 100 x 13 strip at (411, 525), lies in BACK at
// her start x plus the camera's, on row 296.
TEST_F(BoutFixture, RoundBuildPaintsTheOpponentsShadowIntoBackAtItsPlace) {
  constexpr Pixel White = Rgb(255, 255, 255);
  g.sheets.get("SEA").clear(White);
  Surface& mut = g.sheets.get("MUTBMP");
  mut.clear(White);
  mut.fillBox(0, 0, 99, 129, Black);  // her cell, drawn through a white mask: nothing
  mut.fillBox(411, 525, 510, 537, Black);
  g.modeSelect.gameType = GameFreeBattle;
  g.f.roundNumber = 1;
  AdvanceBout(g);
  int x0 = 9999, y0 = 9999, x1 = -1, y1 = -1;
  for (int y = 0; y < g.s.BACK.height(); ++y)
    for (int x = 400; x < g.s.BACK.width(); ++x)
      if (g.s.BACK.at(x, y) == Black) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  EXPECT_EQ(x0, 450 + 70);
  EXPECT_EQ(x1, 450 + 70 + 99);
  EXPECT_EQ(y0, 296);
  EXPECT_EQ(y1, 296 + 12);
}

// A lost bout asks for a name only for a score above the fifth row's.
TEST_F(BoutFixture, ALostBoutAsksForANameOnlyAboveTheFifthRow) {
  struct Case {
    i16 score;
    int shows;
  } cases[] = {{299, 0}, {300, 0}, {301, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    g.t.Timer7.stop();
    hp.ui.hiscoreShows = 0;
    g.c.Score = c.score;
    g.c.RankScore = {900, 800, 700, 600, 300};
    ASSERT_EQ(int(Decide(0, 2, 3)), int(Outcome::Lost));
    EXPECT_EQ(hp.ui.hiscoreShows, c.shows);
  }
}

// The sea's and the street's round build copy their sign's clean picture,
// 193 x 104 and 162 x 100 from row 192, over its place at (750, 0).
TEST_F(BoutFixture, RoundBuildPutsTheSignsCleanPictureInPlace) {
  struct Case {
    i16 stage;
    const char* sheet;
    int w, h;
  } cases[] = {{1, "SEA", 193, 104}, {2, "STREET", 162, 100}};
  auto coded = [](int x, int y) { return Rgb(x & 255, y & 255, 7 + (x >> 8)); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    Surface& sheet = g.sheets.get(c.sheet);
    for (int y = 0; y < sheet.height(); ++y)
      for (int x = 0; x < sheet.width(); ++x) sheet.set(x, y, coded(x, y));
    g.modeSelect.gameType = GameFreeBattle;
    g.c.StageNo = c.stage;
    g.f.roundNumber = 1;
    g.t.Timer8.stop();
    AdvanceBout(g);
    const Surface& back = g.s.BACK;
    for (auto [x, y] : {std::pair{750, 0}, {750 + c.w - 1, 0}, {750, c.h - 1}, {750 + c.w - 1, c.h - 1}})
      EXPECT_EQ(back.at(x, y), coded(x, y + 192)) << x << ", " << y;
    for (auto [x, y] : {std::pair{749, 0}, {750 + c.w, 0}, {750, c.h}, {750 + c.w - 1, c.h}})
      EXPECT_EQ(back.at(x, y), coded(x, y)) << x << ", " << y;
  }
}

TEST_F(BoutFixture, NextOpponentDrawsOnlyThoseNotYetBeaten) {
  struct Case {
    std::vector<int> beaten;
    std::vector<double> draws;
    i16 next;
  };
  const Case cases[] = {
      {{}, {0.5}, 3},
      {{1, 2, 3, 4}, {0.0, 0.3, 0.99}, 5},  // 1 and 2 are drawn again
      {{1, 2, 3, 4, 5}, {}, 6},             // the boss comes last, without a draw
  };
  ivtest::ScriptedRandom script;
  hp.platform.random = &script;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    script.values = c.draws;
    script.at = 0;
    g.run.oppBeaten = {};
    for (int n : c.beaten) g.run.oppBeaten[std::size_t(n)] = 1;
    g.c.OpponentNo = 1;
    g.c.StageNo = 1;
    g.f.oppRoundWins = 1;
    g.f.oppPlan = 3;
    g.story.storyStep = StoryAfterWinDone;
    LightOpponentLamp(g, 1);
    g.t.SCENARIO.stop();
    AdvanceBout(g);
    EXPECT_EQ(script.at, c.draws.size());
    EXPECT_EQ(g.c.OpponentNo, c.next);
    EXPECT_EQ(g.c.StageNo, c.next);
    EXPECT_EQ(g.story.storyStep, StoryPreFightNext);
    EXPECT_EQ(g.f.oppRoundWins, 0);
    EXPECT_EQ(g.f.oppPlan, 0);
    EXPECT_EQ(g.s.Picture1.at(355, 10), QBColor(7));
    // The new opponent's bout starts with its pre-fight scene.
    EXPECT_TRUE(g.t.SCENARIO.running());
  }
}

TEST_F(BoutFixture, AScenarioBoutFlowsThroughItsScenes) {
  g.story.storyStep = StoryPreFightNext;
  g.f.roundNumber = 1;
  AdvanceBout(g);
  ASSERT_TRUE(g.t.SCENARIO.running());
  EXPECT_EQ(g.c.ScreenMode, ModeBusy);
  // Viv-Ivuvavu's pre-fight scene and its wipe take 315 ticks; then the bout
  // starts with the VS intro.
  hp.runTicks(314);
  EXPECT_EQ(g.story.storyStep, StoryPreFightNext);
  EXPECT_FALSE(g.t.Timer8.running());
  hp.runTicks(1);
  EXPECT_TRUE(g.t.Timer8.running());
  EXPECT_EQ(g.story.storyStep, StoryAfterWinNext);
  EXPECT_EQ(g.f.roundFlow, RoundVsIntro);

  // A won bout: the after-win scene (204 ticks), then the next opponent's
  // pre-fight scene.
  g.t.Timer8.stop();
  ivtest::ScriptedRandom script;
  script.values = {0.5, 0.5, 0.25};  // the kick's spark, then the next opponent
  hp.platform.random = &script;
  g.f.heroRoundWins = 2;
  g.f.roundNumber = 3;
  AdvanceBout(g);
  ASSERT_TRUE(g.t.SCENARIO.running());
  EXPECT_EQ(g.story.storyStep, StoryAfterWinNext);
  hp.runTicks(203);
  EXPECT_EQ(g.story.storyStep, StoryAfterWinNext);
  hp.runTicks(1);
  EXPECT_EQ(g.c.OpponentNo, 2);
  EXPECT_EQ(g.story.storyStep, StoryPreFightNext);
  EXPECT_TRUE(g.t.SCENARIO.running());
  EXPECT_FALSE(g.t.Timer8.running());
  EXPECT_EQ(g.c.StrengthLevel, 3);
}
