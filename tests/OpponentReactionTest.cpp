// How the opponent takes the hero's hits, and how her knock-out, victory
// and time-up stance hand the round over.
#include "fight/Hero.h"
#include "tests/OpponentFixture.h"

using namespace iv;
using namespace ivtest;

namespace {
constexpr double GuardPasses = 0.0, GuardFails = 0.99;
}

struct OpponentReactionFixture : OpponentFixture {
  // The hero's hit lands: power p, the reaction starts over.
  void Hit(i16 power) {
    f.heroHitPower = power;
    f.oppMoveTicks = 0;
    f.oppState = FighterHit;
  }
};

TEST_F(OpponentReactionFixture, AGuardLowersThePowerAndCostsThatMuchLifeWithoutScore) {
  struct Case {
    i16 power, guarded;
  };
  const Case cases[] = {{2, 0}, {4, 2}, {6, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    f.oppLife = 100;
    g.c.Score = 0;
    f.oppX = 300;
    Hit(c.power);
    rnd.values = {GuardPasses};
    Step();
    EXPECT_EQ(f.heroHitPower, c.guarded);
    EXPECT_EQ(f.oppLife, 100 - c.guarded);
    EXPECT_EQ(g.c.Score, 0);
    EXPECT_EQ(f.oppState, FighterNeutral);
    EXPECT_EQ(f.oppX, 300 + 16) << "the hero on her left: she gives way to the right";
  }
  EXPECT_EQ(Played("バッ.WAV"), 3);
}

TEST_F(OpponentReactionFixture, AGuardedHitThatTakesTheLastLifeKnocksHerOut) {
  f.oppLife = 3;
  Hit(6);
  rnd.values = {GuardPasses};
  Step();
  EXPECT_EQ(f.oppLife, 0);
  EXPECT_EQ(f.oppState, FighterKO);
  EXPECT_EQ(f.heroState, FighterVictory);
}

TEST_F(OpponentReactionFixture, TheSixthCleanHitInARowKnocksHerDown) {
  g.c.Score = 0;
  for (int hit = 1; hit <= 5; ++hit) {
    Hit(2);
    rnd.values = {GuardFails, 0.5, 0.5};
    Step();
    ASSERT_EQ(f.oppState, FighterNeutral) << "hit " << hit;
    EXPECT_EQ(f.oppHitStreak, hit);
  }
  EXPECT_EQ(f.oppLife, FullLife - 5 * 14);
  EXPECT_EQ(g.c.Score, 5 * 10);
  EXPECT_EQ(Played("バシッ.WAV"), 5);
  EXPECT_EQ(Played("ﾑﾀ-ｳﾜｯ.WAV"), 0);
  f.heroHitStreak = 3;
  Hit(2);
  rnd.values = {GuardFails};
  Step();
  // On the ground the knock-down shows for one frame, and she stands again.
  EXPECT_EQ(Played("ﾑﾀ-ｳﾜｯ.WAV"), 1);
  EXPECT_EQ(Played("ズダン.WAV"), 1);
  EXPECT_EQ(f.oppState, FighterNeutral);
  EXPECT_EQ(f.oppHitStreak, 0);
  EXPECT_EQ(f.heroHitStreak, 0);
  EXPECT_EQ(f.oppLife, FullLife - 6 * 14);
  EXPECT_EQ(g.c.Score, 6 * 10);
}

TEST_F(OpponentReactionFixture, TheScoreHoldsAtItsTopInsteadOfWrapping) {
  g.c.Score = 32760;
  Hit(6);
  rnd.values = {GuardFails, 0.5, 0.5};
  Step();
  EXPECT_EQ(g.c.Score, 32767);
}

TEST_F(OpponentReactionFixture, HerKnockOutHandsTheRoundToTheHeroWhoseVictoryWaitsForHerToSettle) {
  f.oppLife = 10;
  g.c.BgmLoopOn = 1;
  f.heroShiftX = 7;
  Hit(2);
  rnd.values = {GuardFails, 0.5, 0.5};
  Step();
  EXPECT_EQ(f.oppState, FighterKO);
  EXPECT_EQ(f.oppLife, 0);
  EXPECT_EQ(f.heroState, FighterVictory);
  EXPECT_EQ(f.heroShiftX, 0);
  EXPECT_EQ(g.c.ScreenMode, ModeBusy);
  EXPECT_EQ(g.c.BgmLoopOn, 0);
  EXPECT_FALSE(g.t.Timer1.running());
  EXPECT_EQ(Played("無念.WAV"), 1);
  // Knocked out on the ground: settled on the second KO frame.
  EXPECT_EQ(f.loserSettled, 0);
  Step();
  EXPECT_EQ(f.loserSettled, 1);
  EXPECT_EQ(Played("無念.WAV"), 1);
}

TEST_F(OpponentReactionFixture, KnockedOutInTheAirSheFallsAndSettlesTheFrameAfterLanding) {
  f.oppY = 156 - 90;
  f.oppJumpPhase = JumpFalling;
  f.oppLife = 5;
  Hit(2);
  rnd.values = {GuardFails};
  Step();  // knocked down in the air, out at once; falls to 96
  EXPECT_EQ(f.oppState, FighterKO);
  Step();  // 126
  Step();  // 156: landed
  EXPECT_EQ(f.oppY, 156);
  EXPECT_EQ(f.loserSettled, 0);
  Step();
  EXPECT_EQ(f.loserSettled, 1);
  EXPECT_EQ(f.oppY, 156);
}

TEST_F(OpponentReactionFixture, HerKnockOutFallsByTheJumpPhase) {
  // Crouching on a jump not yet begun she sinks one step below the ground;
  // the fall ends on the first frame on or below her KO line.
  f.oppX = 300;
  f.oppCrouching = 1;
  f.oppJumpPhase = JumpRising;
  f.oppDirX = 1;
  f.oppState = FighterKO;
  f.oppMoveTicks = 0;
  Step();
  EXPECT_EQ(f.oppY, 156 + 30);
  EXPECT_EQ(f.oppX, 300 + 16);
  EXPECT_EQ(f.oppJumpPhase, JumpOnGround);
  Step();
  EXPECT_EQ(f.oppY, 156 + 30);
  EXPECT_EQ(f.loserSettled, 1);
}

TEST_F(OpponentReactionFixture, HerVictoryPoseEndsTheRoundAsLostOnItsLastFrame) {
  for (const bool stranded : {false, true}) {
    SCOPED_TRACE(stranded ? "left in the air with jump phase 0" : "on the ground");
    hp.wave.played.clear();
    g.t.Timer2.start(50);
    g.t.Timer6.start(100);
    g.t.Timer8.stop();
    f.roundFlow = RoundIdle;
    f.bannerY = 100;
    f.oppRoundWins = 0;
    f.oppState = FighterVictory;
    f.oppMoveTicks = 0;
    f.oppJumpPhase = JumpOnGround;
    f.oppY = stranded ? 156 - 120 : 156;
    f.oppDirX = 0;
    int frames = 0;
    while (f.roundFlow == RoundIdle && frames < 100) {
      Step();
      ++frames;
    }
    // Landing (four falls when stranded), eight spinning frames, five stills.
    EXPECT_EQ(frames, (stranded ? 4 : 1) + 8 + 5);
    EXPECT_EQ(f.oppY, 156);
    EXPECT_EQ(f.roundFlow, RoundLost);
    EXPECT_EQ(f.bannerY, -80);
    EXPECT_EQ(f.oppRoundWins, 1);
    EXPECT_FALSE(g.t.Timer2.running());
    EXPECT_FALSE(g.t.Timer6.running());
    EXPECT_TRUE(g.t.Timer8.running());
    EXPECT_EQ(g.t.Timer8.interval(), 1);
    ASSERT_EQ(Played("ﾑﾀVIC.WAV"), 1);
    EXPECT_TRUE(hp.wave.played.back().wait);
  }
  EXPECT_EQ(opp::RegionsOutside(), 0) << opp::FirstRegionOutside();
}

TEST_F(OpponentReactionFixture, BothTimeUpStancesEndTheRoundDrawnWhoeverLandsSecond) {
  f.oppState = FighterTimeOver;
  f.oppMoveTicks = 0;
  f.oppY = 156 - 60;
  f.oppJumpPhase = JumpOnGround;  // stranded: still comes down
  f.heroTimeUpDone = 0;
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(f.oppTimeUpDone, 1);
  EXPECT_EQ(f.loserSettled, 1);
  EXPECT_EQ(f.roundFlow, RoundIdle);
  f.heroTimeUpDone = 1;
  Step();
  EXPECT_EQ(f.roundFlow, RoundDrawn);
  EXPECT_EQ(f.oppRoundWins, 0);
  EXPECT_FALSE(g.t.Timer2.running());
  EXPECT_EQ(g.t.Timer8.interval(), 1);
}

TEST_F(OpponentReactionFixture, ThrownSheRisesFourStepsAwayAndTakesTheThrowInTheAir) {
  HeroAt(300, 176);
  f.oppX = 380;
  f.oppFacing = 0;
  f.oppState = FighterThrown;
  f.oppMoveStep = 0;
  f.oppHitStreak = 5;
  f.heroHitPower = 6;
  for (int i = 0; i < 4; ++i) Step();
  EXPECT_EQ(f.oppFacing, FacingOffset);
  EXPECT_EQ(f.oppX, 300 - 80 - 64);
  EXPECT_EQ(f.oppY, 156 - 120);
  EXPECT_EQ(f.oppHeightStep, -4);
  rnd.values = {GuardFails};
  Step();
  EXPECT_EQ(f.oppLife, FullLife - 42);
  EXPECT_EQ(f.oppState, FighterHit) << "the knock-down goes on falling";
  EXPECT_EQ(Played("ﾑﾀ-ｳﾜｯ.WAV"), 1);
  for (int i = 0; i < 10 && f.oppState == FighterHit; ++i) Step();
  EXPECT_EQ(f.oppState, FighterNeutral);
  EXPECT_EQ(f.oppY, 156);
}

TEST_F(OpponentReactionFixture, HerLifeBarIsRedThenHerLifeInYellow) {
  constexpr Pixel Panel = Rgb(1, 2, 3);
  g.s.Picture1.clear(Panel);
  f.oppLife = 100;
  Hit(2);
  rnd.values = {GuardFails, 0.0, 0.0};
  Step();
  EXPECT_EQ(f.oppLife, 86);
  // Yellow from x 355 to 355 + life, red on to 579, rows 22 to 44.
  for (int y : {22, 30, 44}) {
    SCOPED_TRACE(y);
    EXPECT_EQ(g.s.Picture1.at(354, y), Panel);
    EXPECT_EQ(g.s.Picture1.at(355, y), QBColor(14));
    EXPECT_EQ(g.s.Picture1.at(355 + 86, y), QBColor(14));
    EXPECT_EQ(g.s.Picture1.at(355 + 87, y), QBColor(12));
    EXPECT_EQ(g.s.Picture1.at(579, y), QBColor(12));
    EXPECT_EQ(g.s.Picture1.at(580, y), Panel);
  }
  for (int x : {355, 400, 579}) {
    EXPECT_EQ(g.s.Picture1.at(x, 21), Panel);
    EXPECT_EQ(g.s.Picture1.at(x, 45), Panel);
  }
}

TEST_F(OpponentReactionFixture, ANegativeFlashModeDrawsTheAuraGrey) {
  Surface grey(616, 315);
  g.s.PP.clear(Rgb(200, 100, 50));
  g.c.FlashMode = 0;
  DrawChargeAura(g, 200, 100, 2, true);
  grey = g.s.PP;
  g.s.PP.clear(Rgb(200, 100, 50));
  g.c.FlashMode = -3;
  DrawChargeAura(g, 200, 100, 2, true);
  EXPECT_TRUE(g.s.PP.pixels() == grey.pixels());
  EXPECT_NE(g.s.PP.at(250, 150), Rgb(200, 100, 50));
}

TEST_F(OpponentReactionFixture, OnlyKumeoAndVendrelChargeAndOnlyWhileTheirChargeLasts) {
  struct Case {
    i16 opponent, state, step;
    bool charging;
  };
  const Case cases[] = {{4, 3, 4, true}, {4, 3, 5, false}, {6, 3, 7, true}, {6, 3, 8, false},
                        {1, 3, 0, false}, {4, 2, 0, false}, {5, 3, 0, false}};
  for (const Case& c : cases) {
    g.c.OpponentNo = c.opponent;
    f.oppState = c.state;
    f.oppMoveStep = c.step;
    EXPECT_EQ(OpponentCharging(g), c.charging) << c.opponent << " " << c.step;
  }
}

TEST_F(OpponentReactionFixture, CountersOfALongKnockOutHoldAtTheirTop) {
  // A hero whose victory pose never ends leaves her lying for ever.
  f.oppState = FighterKO;
  f.oppMoveTicks = 32766;
  f.heroState = FighterVictory;
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(f.oppMoveTicks, 32767);
  EXPECT_EQ(f.loserSettled, 1);
  EXPECT_EQ(f.oppY, 156);
  // Her knock-out does not take a decided round from a hero already out.
  f.oppMoveTicks = 0;
  f.heroState = FighterKO;
  Step();
  EXPECT_EQ(f.heroState, FighterKO);
}

TEST_F(OpponentReactionFixture, TakomatuAtTimeUpFallsWhileAboveHisGroundAndLandsOnHisTimeUpLine) {
  // His ground line is 166 and his time-up line 136: at the home camera he
  // stands at 146 and may rest at 116.
  struct Case {
    i16 startY, restY;
  };
  const Case cases[] = {{86, 116}, {116, 146}, {146, 146}};
  g.c.OpponentNo = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startY);
    ResetForRoundBuild(f, g.c.OpponentNo);
    f.oppState = FighterTimeOver;
    f.oppMoveTicks = 0;
    f.oppY = c.startY;
    f.oppJumpPhase = JumpFalling;
    Step();
    EXPECT_EQ(f.oppMoveTicks, 1) << "landed";
    EXPECT_EQ(f.oppY, c.restY);
    EXPECT_EQ(f.oppJumpPhase, JumpOnGround);
  }
}

TEST_F(OpponentReactionFixture, AHitClearsTheShotFieldsOfAllButTakomatuAndKumeo) {
  const bool clears[] = {false, true, true, false, false, true, true};
  for (i16 no = 1; no <= 6; ++no) {
    SCOPED_TRACE(no);
    g.c.OpponentNo = no;
    ResetForRoundBuild(f, no);
    f.oppShotX = 123;
    f.oppShotY = 45;
    Hit(2);
    rnd.values = {GuardPasses};
    Step();
    EXPECT_EQ(f.oppShotX, clears[no] ? 0 : 123);
    EXPECT_EQ(f.oppShotY, clears[no] ? 0 : 45);
  }
}

// The knock-down counts an opponent airborne in a jump, or above its ground
// line with no jump: one crouching on a pending jump is carried 16 px, a
// Takomatu so carried sinks to his fall line 30 px below his ground and the
// lift raises him, and one left in the air with no jump still comes down.
TEST_F(OpponentReactionFixture, TheKnockDownCarriesOneInAJumpOrAboveTheGround) {
  struct Case {
    i16 opponent;
    i16 jumpPhase;
    int startY;  // at the home camera
    int x, y;    // after the first knock-down frame
    i16 state;
  };
  const Case cases[] = {
      {1, JumpRising, 156, 316, 156, FighterNeutral},     // on her ground with a jump pending
      {3, JumpRising, 146, 316, 176, FighterNeutral},     // Takomatu: down to his fall line, landed
      {1, JumpOnGround, 96, 316, 126, FighterHit},        // left in the air with no jump
      {2, JumpOnGround, 176, 300, 176, FighterNeutral},   // on the ground, no jump: one frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "opponent " << c.opponent << " phase " << c.jumpPhase << " at " << c.startY);
    g.c.OpponentNo = c.opponent;
    ResetForRoundBuild(f, c.opponent);
    f.oppX = 300;
    f.oppY = i16(c.startY);
    f.oppFacing = 0;
    f.oppJumpPhase = c.jumpPhase;
    f.oppHitStreak = 5;
    f.oppHeightStep = 0;
    Hit(2);
    rnd.values = {GuardFails};
    Step();
    EXPECT_EQ(f.oppX, c.x);
    EXPECT_EQ(f.oppY, c.y);
    EXPECT_EQ(f.oppState, c.state);
  }
  // The Takomatu left below his ground climbs back on his next neutral frame.
  g.c.OpponentNo = 3;
  ResetForRoundBuild(f, 3);
  f.oppY = 176;
  f.oppState = FighterNeutral;
  f.oppJumpPhase = JumpOnGround;
  Step();
  EXPECT_EQ(f.oppJumpPhase, JumpRising);
  EXPECT_EQ(f.oppY, 116) << "lifted 30 px, then the jump's first step";
}
