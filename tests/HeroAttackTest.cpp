// The hero's attacks: each attack box and power against an opponent standing
// at the box's edge, the special moves' key windows, and the traces of the
// spin kick, the rising spin and the throw.
#include <vector>

#include "tests/FightFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

struct HeroAttackTest : FightFixture {
  // One attack frame of the hero at x 100 on the ground, facing the given way.
  void Attack(i16 state, i16 crouching, bool facingRight) {
    f.heroState = state;
    f.heroPoseShown = 0;
    f.heroCrouching = crouching;
    f.heroFacing = facingRight ? 0 : FacingOffset;
    f.heroShiftX = facingRight ? 0 : 30;
    f.heroX = 100;
    f.heroY = GroundY;
    HeroStep(g);
  }
};

TEST_F(HeroAttackTest, EachAttackLandsWithItsPowerExactlyUpToItsBoxEdge) {
  struct Case {
    const char* name;
    i16 state, crouching;
    i16 xRight, xLeft, y, w, h;
  } cases[] = {
      {"punch", FighterPunch, 0, 87, -26, 30, 36, 24},
      {"crouching punch", FighterPunch, 1, 84, -20, 43, 45, 27},
      {"kick", FighterKick, 0, 88, -22, 24, 37, 31},
      {"crouching kick", FighterKick, 1, 86, -21, 77, 41, 31},
  };
  for (const auto& c : cases) {
    for (bool right : {true, false}) {
      // The opponent's hurt box touching the box's far edge, then one px beyond.
      const int touching = right ? 100 + c.xRight + c.w : 100 + c.xLeft - f.oppWidth;
      for (int beyond : {0, 1}) {
        SCOPED_TRACE(std::string(c.name) + (right ? " right" : " left") + (beyond ? " beyond" : " touching"));
        f.oppState = FighterNeutral;
        f.oppHitStreak = 0;
        f.oppX = i16(right ? touching + beyond : touching - beyond);
        Attack(c.state, c.crouching, right);
        EXPECT_EQ(f.heroHitPower, 2);
        EXPECT_EQ(f.heroHitX, right ? c.xRight : c.xLeft);
        EXPECT_EQ(f.heroHitY, c.y);
        EXPECT_EQ(f.heroHitW, c.w);
        EXPECT_EQ(f.heroHitH, c.h);
        EXPECT_EQ(f.oppState, beyond ? FighterNeutral : FighterHit);
        EXPECT_EQ(f.heroPoseShown, 1);
        // The crouching kick sets up a knock-down, landed or not.
        EXPECT_EQ(f.oppHitStreak, c.state == FighterKick && c.crouching ? 5 : 0);
      }
    }
  }
}

TEST_F(HeroAttackTest, AnOpponentAlreadyHitIsNotTestedAgain) {
  f.oppState = FighterHit;
  f.heroHitPower = 0;
  f.oppX = 200;
  Attack(FighterKick, 1, true);
  EXPECT_EQ(f.heroHitPower, 0);
  EXPECT_EQ(f.oppHitStreak, 0);
}

TEST_F(HeroAttackTest, APunchLastsTheAttackFrameAndTheMoveEndFrame) {
  StartFrames();
  Press(VkPunch);
  Frames(1);
  EXPECT_EQ(f.heroState, FighterPunch);
  EXPECT_EQ(f.heroPoseShown, 1);
  EXPECT_EQ(Played("ボッ.WAV"), 1);
  Frames(1);
  EXPECT_EQ(f.heroState, FighterNeutral);
  EXPECT_EQ(f.heroPoseShown, 0);
}

TEST_F(HeroAttackTest, ASecondKeyStartsASpecialMoveOnlyBeforeTheAttackIsDrawn) {
  struct Case {
    int attackKey, secondKey;
    const char* sound;
  } cases[] = {
      {VkPunch, VkRight, "KAZEDAN.WAV"},  // forward: the projectile
      {VkKick, VkLeft, "GEKI.WAV"},       // back: the flying spin kick
      {VkPunch, VkJump, "SIMU.WAV"},      // Jump: the rising spin
  };
  for (const auto& c : cases) {
    for (bool late : {false, true}) {
      SCOPED_TRACE(std::string(c.sound) + (late ? " late" : " in time"));
      NewRound();
      f.oppX = 560;
      g.t.Timer4.stop();
      hp.wave.played.clear();
      StartFrames();
      Press(VkDuck);
      Frames(1);
      Press(c.attackKey);
      if (late) Frames(1);
      Press(c.secondKey);
      Frames(8);
      EXPECT_EQ(Played(c.sound), late ? 0 : 1);
      if (late) {
        EXPECT_EQ(f.heroState, FighterNeutral);
      }
      g.t.Timer2.stop();
      Release(c.secondKey);
      Release(VkDuck);
    }
  }
}

TEST_F(HeroAttackTest, TheProjectileIsRefusedWhileAShotFlies) {
  f.heroShotDir = 0;
  g.t.Timer4.start(g.c.HeroShotIntervalMs);
  StartFrames();
  Press(VkDuck);
  Frames(1);
  Press(VkPunch);
  Press(VkRight);
  EXPECT_EQ(f.heroState, FighterPunch);
}

// Only the projectile waits for the shot: the spins start while one flies.
TEST_F(HeroAttackTest, TheSpinsStartWhileAShotFlies) {
  struct Case {
    int attackKey, secondKey;
    i16 state;
  } cases[] = {{VkKick, VkLeft, HeroSpinKick}, {VkPunch, VkJump, HeroRisingSpin}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    NewRound();
    f.oppX = 560;
    g.t.Timer4.start(g.c.HeroShotIntervalMs);
    StartFrames();
    Press(VkDuck);
    Frames(1);
    Press(c.attackKey);
    Press(c.secondKey);
    EXPECT_EQ(f.heroState, c.state);
    g.t.Timer2.stop();
    Release(c.secondKey);
    Release(VkDuck);
  }
}

// Punch while touching throws, crouching or standing.
TEST_F(HeroAttackTest, PunchWhileTouchingThrowsFromACrouchToo) {
  for (bool crouching : {false, true}) {
    SCOPED_TRACE(crouching);
    NewRound();
    f.heroTouching = 1;
    f.heroCrouching = crouching ? 1 : 0;
    Press(VkPunch);
    EXPECT_EQ(f.heroState, HeroThrow);
  }
}

TEST_F(HeroAttackTest, TheProjectileChargesFiveFramesThenReleasesItsShot) {
  f.oppX = 560;
  StartFrames();
  Press(VkDuck);
  Frames(1);
  Press(VkPunch);
  Press(VkRight);
  std::vector<int> rows;
  for (int i = 0; i < 5; ++i) {
    rows.push_back(f.heroMoveTicks);
    Frames(1);
  }
  ExpectTrace("heroMoveTicks", rows, {0, 220, 0, 220, 0});
  EXPECT_EQ(f.heroMoveStep, 5);
  EXPECT_FALSE(g.t.Timer4.running());
  Frames(1);  // release
  EXPECT_TRUE(g.t.Timer4.running());
  EXPECT_EQ(g.t.Timer4.interval(), g.c.HeroShotIntervalMs);
  EXPECT_EQ(f.heroShotX, 100 + 130);
  EXPECT_EQ(f.heroShotY, GroundY + 10);
  EXPECT_EQ(f.heroShotDir, 1);
  EXPECT_EQ(Played("KAZEDAN.WAV"), 1);
  Frames(1);  // move end; the forward key held ends the crouch there
  EXPECT_EQ(f.heroState, FighterNeutral);
  EXPECT_EQ(f.heroCrouching, 0);
}

TEST_F(HeroAttackTest, HePunchesAndKicksInTheAirToo) {
  for (int key : {VkPunch, VkKick}) {
    SCOPED_TRACE(key);
    NewRound();
    f.oppX = 560;
    StartFrames();
    Press(VkJump);
    Frames(3);
    ASSERT_EQ(f.heroJumpPhase, JumpRising);
    Press(key);
    EXPECT_EQ(f.heroState, key == VkPunch ? FighterPunch : FighterKick);
    hp.wave.played.clear();
    Frames(1);
    EXPECT_EQ(Played("ボッ.WAV"), 1);
    g.t.Timer2.stop();
  }
}

// The charge's aura grows round (heroX + 50, heroY + 50) with a radius of
// 30 x step x step: 120 on the third frame, 270 on the fourth.
TEST_F(HeroAttackTest, TheChargesAuraGrowsWithTheSquareOfItsStep) {
  struct Case {
    i16 step;
    int radius;
  } cases[] = {{2, 120}, {3, 270}};
  g.c.FlashMode = 2;  // yellow
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    NewRound();
    f.oppX = 560;
    f.heroState = HeroShot;
    f.heroMoveStep = c.step;
    f.heroCrouching = 1;
    g.s.PP.clear(Black);
    HeroStep(g);
    const int cx = 100 + 50, cy = GroundY + 50;
    EXPECT_EQ(g.s.PP.at(cx + c.radius, cy), QBColor(14));
    EXPECT_NE(g.s.PP.at(cx + c.radius + 1, cy), QBColor(14));
  }
}

TEST_F(HeroAttackTest, TheShotLeavesFromTheSideHeFaces) {
  struct Case {
    i16 heroX, oppX;
    int forward;
    i16 shotX, dir;
  } cases[] = {{100, 560, VkRight, 100 + 130, 1}, {400, 100, VkLeft, 400 - 83, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dir);
    NewRound();
    g.t.Timer4.stop();
    f.heroX = c.heroX;
    f.oppX = c.oppX;
    StartFrames();
    Frames(1);  // he turns to the opponent
    Press(VkDuck);
    Frames(1);
    Press(VkPunch);
    Press(c.forward);
    ASSERT_EQ(f.heroState, HeroShot);
    Frames(6);  // five charge frames, then the release
    EXPECT_TRUE(g.t.Timer4.running());
    EXPECT_EQ(f.heroShotX, c.shotX);
    EXPECT_EQ(f.heroShotY, GroundY + 10);
    EXPECT_EQ(f.heroShotDir, c.dir);
    g.t.Timer2.stop();
  }
}

TEST_F(HeroAttackTest, TheSpinKickRisesSpinsEightFramesThenFallsBack) {
  f.oppX = 600;
  f.heroCrouching = 1;
  f.heldKey = VkDuck;
  f.heroState = HeroSpinKick;
  f.heroMoveStep = 0;
  std::vector<int> xs, ys, shifts;
  for (int i = 0; i < 10; ++i) {
    HeroStep(g);
    xs.push_back(f.heroX);
    ys.push_back(f.heroY);
    shifts.push_back(f.heroShiftX);
  }
  ExpectTrace("heroX", xs, {100, 132, 164, 196, 228, 260, 292, 324, 356, 372});
  ExpectTrace("heroY", ys, {146, 146, 146, 146, 146, 146, 146, 146, 146, 176});
  ExpectTrace("heroShiftX", shifts, {0, 0, 0, 30, 0, 0, 0, 30, 0, 0});
  EXPECT_EQ(f.heroHitPower, 4);
  EXPECT_EQ(f.heroCrouching, 0);
  EXPECT_EQ(f.heroJumpPhase, JumpOnGround);
  EXPECT_EQ(Played("GEKI.WAV"), 1);
  EXPECT_EQ(Played("スチャッ.WAV"), 1);
  HeroStep(g);  // heroPoseShown ends the state
  EXPECT_EQ(f.heroState, FighterNeutral);
}

TEST_F(HeroAttackTest, TheSpinKickBoxesLieAheadThenBehind) {
  f.heroState = HeroSpinKick;
  f.heroY = 146;
  f.heroDirX = 1;
  f.heroMoveStep = 1;
  f.oppX = 100 + 32 + 88 + 37;  // touching the front box after the 32-px move
  HeroStep(g);
  EXPECT_EQ(f.heroHitX, 88);
  EXPECT_EQ(f.heroHitPower, 4);
  EXPECT_EQ(f.oppState, FighterHit);
  f.oppState = FighterNeutral;
  f.heroMoveStep = 3;
  HeroStep(g);
  EXPECT_EQ(f.heroHitX, 2);
}

TEST_F(HeroAttackTest, TheRisingSpinClimbsElevenFramesTurningEveryFrame) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "facing right" : "facing left");
    NewRound();
    hp.wave.played.clear();
    f.heroX = right ? 100 : 450;
    f.oppX = right ? 600 : 0;
    f.heroFacing = right ? 0 : FacingOffset;
    f.heroCrouching = 1;
    f.heldKey = VkDuck;
    f.heroJumpPhase = JumpRising;
    f.heroState = HeroRisingSpin;
    f.heroMoveStep = 0;
    std::vector<int> xs, ys, scrolls, facings, states;
    for (int i = 0; i < 11; ++i) {
      HeroStep(g);
      xs.push_back(right ? f.heroX : 550 - f.heroX);  // mirrored, so both facings share one trace
      ys.push_back(f.heroY);
      scrolls.push_back(f.scrollY);
      facings.push_back(right ? f.heroFacing : FacingOffset - f.heroFacing);
      states.push_back(f.heroState);
    }
    // 16 px on the first nine frames; up to -154, the camera following from y 50.
    ExpectTrace("heroX", xs, {116, 132, 148, 164, 180, 196, 212, 228, 244, 244, 244});
    ExpectTrace("heroY", ys, {146, 116, 86, 56, 26, -4, -34, -64, -94, -124, -154});
    ExpectTrace("scrollY", scrolls, {20, 20, 20, 20, 18, 16, 14, 12, 10, 8, 8});
    ExpectTrace("heroFacing", facings, {529, 0, 529, 0, 529, 0, 529, 0, 529, 0, 529});
    ExpectTrace("heroState", states, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0});
    EXPECT_EQ(f.heroJumpPhase, JumpFalling);
    EXPECT_EQ(f.heroHitPower, 4);
    EXPECT_EQ(f.heroHitX, 0);
    EXPECT_EQ(f.heroHitW, 100);
    EXPECT_EQ(f.heroHitH, 130);
    // Still crouching: he hangs there until the crouch ends, then falls home.
    for (int i = 0; i < 3; ++i) HeroStep(g);
    EXPECT_EQ(f.heroY, -154);
    f.heldKey = 0;
    for (int i = 0; i < 20 && f.heroJumpPhase != JumpOnGround; ++i) HeroStep(g);
    EXPECT_EQ(f.heroY, GroundY);
    EXPECT_EQ(f.scrollY, 20);
    EXPECT_EQ(Played("SIMU.WAV"), 1);
  }
}

// Rising spins started again from the crouch he hangs in take fewer up steps
// than their falls take down steps; the camera still comes to rest at home,
// never below it, so the field's bottom rows and the shadow stay whole.
TEST_F(HeroAttackTest, RepeatedRisingSpinsLeaveTheCameraAtRest) {
  f.oppX = 600;
  f.heroCrouching = 1;
  f.heldKey = VkDuck;
  f.heroJumpPhase = JumpRising;
  std::vector<int> scrolls;
  for (int spin = 0; spin < 3; ++spin) {
    f.heroState = HeroRisingSpin;
    f.heroMoveStep = 0;
    for (int i = 0; i < 12 && f.heroState == HeroRisingSpin; ++i) {
      HeroStep(g);
      scrolls.push_back(f.scrollY);
    }
  }
  f.heldKey = 0;
  for (int i = 0; i < 40 && f.heroJumpPhase != JumpOnGround; ++i) {
    HeroStep(g);
    scrolls.push_back(f.scrollY);
  }
  EXPECT_EQ(f.heroY, GroundY);
  EXPECT_EQ(f.scrollY, CameraHomeY);
  for (std::size_t i = 0; i < scrolls.size(); ++i) ASSERT_LE(scrolls[i], CameraHomeY) << "frame " << i;
  // The opponent was carried with the camera and stands on its line again.
  EXPECT_EQ(f.oppY, 176);
}

TEST_F(HeroAttackTest, TheSpinKickEndsWithTheHurtBoxOfAStandingHero) {
  f.oppX = 600;
  f.heroCrouching = 1;
  f.heroHurtTop = 30;
  f.heldKey = VkDuck;
  f.heroState = HeroSpinKick;
  f.heroMoveStep = 0;
  for (int i = 0; i < 20 && f.heroState == HeroSpinKick; ++i) HeroStep(g);
  ASSERT_NE(f.heroState, HeroSpinKick);
  EXPECT_EQ(f.heroCrouching, 0);
  EXPECT_EQ(f.heroHurtTop, 0) << "a shot at head height would pass through him";
}

// Spins started again and again from a crouch held in the air climb 30 px
// each; at the top of the 16-bit range the hero stays there, never wrapping
// round to below the ground.
TEST_F(HeroAttackTest, ClimbingStopsAtTheTopOfTheRange) {
  struct Case {
    i16 state, moveStep;
  } cases[] = {{HeroRisingSpin, 1}, {HeroSpinKick, 0}, {FighterThrown, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    NewRound();
    f.oppX = 600;
    f.heroY = -32760;
    f.heroJumpPhase = JumpFalling;
    f.heroState = c.state;
    f.heroMoveStep = c.moveStep;
    f.heroMoveTicks = 1;
    HeroStep(g);
    EXPECT_EQ(f.heroY, -32768);
  }
}

TEST_F(HeroAttackTest, TheThrowTakesTheOpponentOnItsFirstFrameAndEndsOnItsSecond) {
  f.heroState = HeroThrow;
  f.heroMoveStep = 0;
  f.heroTouching = 1;
  f.oppTouching = 1;
  f.oppPlanAge = 4;
  f.oppPlanLength = 9;
  f.oppMoveTicks = 3;
  HeroStep(g);
  EXPECT_EQ(f.oppState, FighterThrown);
  EXPECT_EQ(f.heroHitPower, 6);
  EXPECT_EQ(f.oppHitStreak, 5);
  EXPECT_EQ(f.oppMoveTicks, 0);
  EXPECT_EQ(f.oppPlanAge, 0);
  EXPECT_EQ(f.oppPlanLength, 0);
  EXPECT_EQ(f.heroTouching, 1);
  HeroStep(g);
  EXPECT_EQ(f.heroState, FighterNeutral);
  EXPECT_EQ(f.heroMoveStep, 0);
  EXPECT_EQ(f.heroTouching, 0);
  EXPECT_EQ(f.oppTouching, 0);
}

}  // namespace
