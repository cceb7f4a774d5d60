// The two shots on their own timers: flight and its end at the field's
// edges, hits, clashes (each tick with its own sizes), and the idle ticks
// of a decided round.
#include "tests/FightFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

struct ShotTest : FightFixture {
  void HeroShotAt(i16 x, i16 y, i16 dir) {
    f.heroShotX = x;
    f.heroShotY = y;
    f.heroShotDir = dir;
    g.t.Timer4.start(g.c.HeroShotIntervalMs);
  }
  void OpponentShotAt(i16 x, i16 y, i16 dir) {
    f.oppShotX = x;
    f.oppShotY = y;
    f.oppShotDir = dir;
    g.t.Timer5.start(g.c.OpponentShotIntervalMs);
  }
};

TEST_F(ShotTest, AHeroShotFliesTwentyFourPixelsATickAndIsClearedPast640) {
  f.oppX = 0;  // behind him, out of the way
  HeroShotAt(530, 186, 1);
  for (int x : {554, 578, 602, 626}) {
    HeroShotTick(g);
    ASSERT_EQ(f.heroShotX, x);
    ASSERT_TRUE(g.t.Timer4.running());
  }
  HeroShotTick(g);
  EXPECT_EQ(f.heroShotX, 0);
  EXPECT_EQ(f.heroShotY, 0);
  EXPECT_EQ(f.heroShotDir, 0);
  EXPECT_FALSE(g.t.Timer4.running());
}

TEST_F(ShotTest, AHeroShotThatHitsStopsWhereItIsAndPutsTheOpponentIntoItsHit) {
  f.oppMoveTicks = 6;
  f.oppX = 450;
  HeroShotAt(450 - 63 - 24, 186, 1);  // the next step touches the opponent's edge
  HeroShotTick(g);
  EXPECT_EQ(f.oppState, FighterHit);
  EXPECT_EQ(f.oppMoveTicks, 0);
  EXPECT_EQ(f.heroHitPower, 4);
  EXPECT_FALSE(g.t.Timer4.running());
  EXPECT_EQ(f.heroShotX, 450 - 63);
}

TEST_F(ShotTest, AHeroShotHitsTheOpponentBelowHerCrouchLine) {
  struct Case {
    i16 hurtTop, shotY;
    bool hit;
  } cases[] = {{0, 156 - 70, true}, {40, 156 + 40 - 70, true}, {40, 156 + 40 - 71, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shotY);
    f.oppState = FighterNeutral;
    f.oppX = 450;
    f.oppY = 156;
    f.oppHurtTop = c.hurtTop;
    HeroShotAt(450 - 63 - 24, c.shotY, 1);
    HeroShotTick(g);
    EXPECT_EQ(f.oppState, c.hit ? FighterHit : FighterNeutral);
    EXPECT_EQ(g.t.Timer4.running(), !c.hit);
    g.t.Timer4.stop();
  }
}

TEST_F(ShotTest, AnOpponentShotHitsTheHeroBelowHisCrouchLine) {
  struct Case {
    i16 hurtTop, shotY;
    bool hit;
  } cases[] = {{0, 176 - 70, true}, {30, 176 + 30 - 70, true}, {30, 176 + 30 - 71, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shotY);
    g.c.OpponentNo = 4;  // Kumeo's stone, 63x70
    NewRound();
    f.heroHurtTop = c.hurtTop;
    f.oppHitPower = 0;
    OpponentShotAt(100 + 24, c.shotY, -1);
    OpponentShotTick(g);
    EXPECT_EQ(f.heroState, c.hit ? FighterHit : FighterNeutral);
    EXPECT_EQ(f.oppHitPower, c.hit ? 4 : 0);
    EXPECT_EQ(g.t.Timer5.running(), !c.hit);
  }
}

TEST_F(ShotTest, AnOpponentShotLandsOnAHeroWhoseBlowWasJustShown) {
  g.c.OpponentNo = 4;
  NewRound();
  f.heroLife = FullLife;
  f.heroState = FighterPunch;
  f.heroPoseShown = 1;  // the punch's one frame is up
  OpponentShotAt(100 + 24, 176, -1);
  OpponentShotTick(g);
  HeroStep(g);
  EXPECT_EQ(f.heroLife, FullLife - 28);
}

TEST_F(ShotTest, AHitAndAClashInTheSameTickBothTakeEffect) {
  g.c.OpponentNo = 4;
  f.oppX = 300;
  HeroShotAt(300 - 63 - 24, 186, 1);  // steps onto the opponent's edge
  OpponentShotAt(250, 186, -1);       // and onto the stone
  HeroShotTick(g);
  EXPECT_EQ(f.oppState, FighterHit);
  EXPECT_FALSE(g.t.Timer4.running());
  EXPECT_FALSE(g.t.Timer5.running());
}

TEST_F(ShotTest, OpponentsWithoutAShotLeaveTimer5Idle) {
  for (i16 opponent : {i16(1), i16(2), i16(5)}) {
    SCOPED_TRACE(opponent);
    g.c.OpponentNo = opponent;
    g.s.PP.clear(Black);
    OpponentShotAt(300, 100, -1);
    OpponentShotTick(g);
    EXPECT_EQ(f.oppShotX, 300);
    int drawn = 0;
    for (Pixel p : g.s.PP.pixels()) drawn += p != Black;
    EXPECT_EQ(drawn, 0);
  }
}

TEST_F(ShotTest, EachTickTestsTheClashWithItsOwnSizes) {
  // The hero tick takes any opponent shot as 91x75; the opponent tick takes
  // the hero shot as 60 high against the fireball. Near the edge they differ.
  struct Case {
    i16 opponent;
    int gapY;  // opponent shot's top below the hero shot's top
    bool heroTickClash, oppTickClash;
  } cases[] = {
      {6, 60, true, true}, {6, 61, true, false}, {6, 71, false, false},
      {4, 70, true, true}, {4, 71, false, false},
      // Above the hero shot: the hero tick takes the stone as 75 high, the opponent tick as 70.
      {4, -70, true, true}, {4, -71, true, false}, {4, -75, true, false}, {4, -76, false, false},
  };
  for (const auto& c : cases) {
    for (bool heroTick : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.opponent << " gap " << c.gapY << (heroTick ? " hero tick" : " opp tick"));
      g.c.OpponentNo = c.opponent;
      f.oppX = 600;
      f.oppY = 0;
      f.heroY = -300;  // nobody to hit
      // Both shots stand still for the tick that is tested: the mover steps onto its spot.
      if (heroTick) {
        HeroShotAt(200 - 24, 100, 1);
        OpponentShotAt(200, i16(100 + c.gapY), -1);
        HeroShotTick(g);
      } else {
        HeroShotAt(200, 100, 1);
        OpponentShotAt(200 + 24, i16(100 + c.gapY), -1);
        OpponentShotTick(g);
      }
      const bool clash = heroTick ? c.heroTickClash : c.oppTickClash;
      EXPECT_EQ(g.t.Timer4.running(), !clash);
      EXPECT_EQ(g.t.Timer5.running(), !clash);
      g.t.Timer4.stop();
      g.t.Timer5.stop();
    }
  }
}

TEST_F(ShotTest, ShotsStandStillWhileTheRoundIsDecidedOrPaused) {
  struct Case {
    i16 settled, heroDone, oppDone, paused;
  } cases[] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  g.c.OpponentNo = 6;
  for (const auto& c : cases) {
    f.loserSettled = c.settled;
    f.heroTimeUpDone = c.heroDone;
    f.oppTimeUpDone = c.oppDone;
    g.c.Paused = c.paused;
    HeroShotAt(200, 100, 1);
    OpponentShotAt(400, 100, -1);
    HeroShotTick(g);
    OpponentShotTick(g);
    EXPECT_EQ(f.heroShotX, 200);
    EXPECT_EQ(f.oppShotX, 400);
    EXPECT_TRUE(g.t.Timer4.running());
  }
}

TEST_F(ShotTest, TheShotTimersRunTheTicksBetweenFrames) {
  f.oppX = 0;
  HeroShotAt(300, 186, 1);
  hp.runTicks(3);
  EXPECT_EQ(f.heroShotX, 300 + 3 * 24);
}

// A decided round is not undone by a late shot: the shot flies on and is
// drawn, the fighter keeps its pose, and nothing is counted again.
TEST_F(ShotTest, ALateShotFliesThroughAFighterWhoseRoundIsDecided) {
  for (i16 state : {FighterKO, FighterVictory, FighterTimeOver}) {
    SCOPED_TRACE(state);
    g.c.OpponentNo = 4;
    NewRound();
    f.heroState = state;
    f.heroShiftX = 20;
    g.c.LoseCount = 3;
    OpponentShotAt(100 + 24, 186, -1);
    OpponentShotTick(g);
    EXPECT_EQ(f.heroState, state);
    EXPECT_TRUE(g.t.Timer5.running());
    OpponentShotTick(g);
    EXPECT_EQ(f.oppShotX, 100 - 24);
    HeroStep(g);
    EXPECT_EQ(f.heroState, state);
    EXPECT_EQ(g.c.LoseCount, 3);

    f.oppState = state;
    f.heroState = FighterNeutral;
    f.loserSettled = 0;  // before the loser settles, shots still fly
    f.heroTimeUpDone = 0;
    HeroShotAt(i16(f.oppX - 63 - 24), f.oppY, 1);
    HeroShotTick(g);
    EXPECT_EQ(f.heroShotX, f.oppX - 63);
    EXPECT_EQ(f.oppState, state);
    EXPECT_TRUE(g.t.Timer4.running());
    g.t.Timer4.stop();
    g.t.Timer5.stop();
  }
}

TEST_F(ShotTest, ALatePunchLeavesADecidedOpponentInItsPose) {
  f.oppState = FighterVictory;
  f.oppX = 100 + 87 + 36;
  f.heroState = FighterPunch;
  HeroStep(g);
  EXPECT_EQ(f.oppState, FighterVictory);
}

TEST_F(ShotTest, TheShotKeepsTheLeftFacingPicturesDuringTheVictoryPose) {
  Surface& sheet = g.sheets.get("DORBMP");
  const Pixel left = Rgb(200, 0, 0), stray = Rgb(0, 200, 0);
  sheet.fillBox(460 + 529, 440, 460 + 529 + 62, 509, left);
  sheet.fillBox(460 + 200, 440, 460 + 200 + 62, 509, stray);
  g.s.PP.clear(Black);
  f.heroFacing = 200;
  f.oppX = 600;
  HeroShotAt(100, 100, -1);
  HeroShotTick(g);
  EXPECT_EQ(g.s.PP.at(100 - 24 + 30, 130), left);
}

}  // namespace
