// The hero's movement through the real frame tick and key handlers: walking
// and its limits, the camera carrying the opponent the other way, contact,
// crouching and the jump.
#include <vector>

#include "tests/FightFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

struct HeroMoveTest : FightFixture {};

TEST_F(HeroMoveTest, WalkingStopsBeyondTheLimitsWhileTheCameraKeepsTheOpponentInPlace) {
  struct Case {
    int key;
    i16 oppX;  // out of the way, on the side he walks away from
    i16 stopX;
    i16 cameraEnd;
  } cases[] = {{VkRight, 40, 532, 96}, {VkLeft, 450, -12, 56}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    NewRound();
    f.oppX = c.oppX;
    f.oppShotX = 300;
    const int oppInBack = f.oppX + f.scrollX, shotInBack = f.oppShotX + f.scrollX;
    StartFrames();
    Press(c.key);
    int walkFrames = 0;
    for (int i = 0; i < 60; ++i) {
      const i16 before = f.heroX;
      Frames(1);
      if (f.heroX != before) ++walkFrames;
      // The opponent and its shot keep their place in BACK as the camera moves.
      ASSERT_EQ(f.oppX + f.scrollX, oppInBack) << "frame " << i;
      ASSERT_EQ(f.oppShotX + f.scrollX, shotInBack) << "frame " << i;
      ASSERT_GE(f.scrollX, 2);
      ASSERT_LE(f.scrollX, 130);
    }
    EXPECT_EQ(f.heroX, c.stopX);
    EXPECT_EQ(f.heroDirX, 0);
    EXPECT_EQ(walkFrames, c.key == VkRight ? 27 : 7);
    EXPECT_EQ(f.scrollX, c.cameraEnd);
    g.t.Timer2.stop();
    Release(c.key);
  }
}

TEST_F(HeroMoveTest, TheCameraFollowsOnlyPastItsMarginsAndStopsAtItsClamps) {
  struct Case {
    i16 heroX, dirKey, scrollX;
    i16 scrollAfter;
  } cases[] = {
      {308, VkRight, 70, 70},    // steps to 324, looks ahead to 340: not past it
      {310, VkRight, 70, 72},    // ahead 342
      {400, VkRight, 130, 130},  // clamped
      {232, VkLeft, 70, 70},     // steps to 216, looks ahead to 200: not past it
      {230, VkLeft, 70, 68},     // ahead 198
      {150, VkLeft, 2, 2},       // clamped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heroX);
    NewRound();
    f.heroX = c.heroX;
    f.scrollX = c.scrollX;
    f.oppX = c.dirKey == VkRight ? 0 : 560;
    Press(c.dirKey);
    HeroStep(g);
    EXPECT_EQ(f.scrollX, c.scrollAfter);
    Release(c.dirKey);
  }
}

TEST_F(HeroMoveTest, WalkingIntoTheOpponentIsRefusedAndLetsPunchThrow) {
  f.oppX = 200;
  StartFrames();
  Press(VkRight);
  Frames(4);
  EXPECT_EQ(f.heroX, 116);  // the step to 132 would touch at 212 >= 200
  EXPECT_EQ(f.heroDirX, 0);
  EXPECT_EQ(f.heroTouching, 1);
  const i16 walkFrame = f.heroWalkFrame;
  Frames(1);
  EXPECT_EQ(f.heroWalkFrame, walkFrame);  // no walk animation against him
  Press(VkPunch);
  EXPECT_EQ(f.heroState, HeroThrow);  // the punch test after it sees the throw
  EXPECT_EQ(f.heroMoveStep, 0);
}

TEST_F(HeroMoveTest, TheJumpRisesTenStepsFallsBackAndLandsOnceWithTheCameraHome) {
  f.oppShotY = 100;  // a shot in the air keeps its place in BACK too
  StartFrames();
  Press(VkJump);
  std::vector<int> ys, scrolls;
  for (int i = 0; i < 21; ++i) {
    Frames(1);
    ys.push_back(f.heroY);
    scrolls.push_back(f.scrollY);
    ASSERT_EQ(f.oppY + f.scrollY, 176 + 20) << "frame " << i;
    ASSERT_EQ(f.oppShotY + f.scrollY, 100 + 20) << "frame " << i;
  }
  ExpectTrace("heroY", ys, {146, 116, 86, 56, 26, -4, -34, -64, -94, -124, -94,
                            -64, -34, -4, 26, 56, 86, 116, 146, 176, 176});
  ExpectTrace("scrollY", scrolls, {20, 20, 20, 20, 18, 16, 14, 12, 10, 10, 12,
                                   14, 16, 18, 20, 20, 20, 20, 20, 20, 20});
  EXPECT_EQ(f.heroJumpPhase, JumpOnGround);
  EXPECT_EQ(Played("スチャッ.WAV"), 1);
}

TEST_F(HeroMoveTest, AJumpIntoTheOpponentIsPushedAwayFromItsCentre) {
  f.oppX = 190;  // centre 225; the hero's next centre 172
  f.heroX = 100;
  f.heroJumpPhase = JumpRising;
  f.heldKey = VkRight;
  HeroStep(g);
  // Moved 16 to 116, then pushed back 16 as his next box meets the opponent.
  EXPECT_EQ(f.heroX, 100);
}

// Rising, the push tests the box of the step to come, 30 px higher: an
// opponent in the air whose feet that box just touches pushes him back.
TEST_F(HeroMoveTest, ARisingJumpIsPushedByWhatItsNextStepWouldTouch) {
  struct Case {
    i16 oppY;
    i16 heroX;
  } cases[] = {{116 - 130, 100}, {116 - 131, 116}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.oppY);
    NewRound();
    f.oppX = 190;
    f.oppY = c.oppY;
    f.oppHeight = 130;
    f.heroX = 100;
    f.heroY = 176;
    f.heroJumpPhase = JumpRising;
    f.heldKey = VkRight;
    HeroStep(g);
    EXPECT_EQ(f.heroY, 146);
    EXPECT_EQ(f.heroX, c.heroX);
  }
}

// Falling, the camera does not follow him, however near its margin.
TEST_F(HeroMoveTest, TheCameraDoesNotFollowAFall) {
  for (int key : {VkRight, VkLeft}) {
    SCOPED_TRACE(key);
    NewRound();
    f.heroX = key == VkRight ? 400 : 150;
    f.oppX = key == VkRight ? 0 : 560;
    f.heroY = 56;
    f.heroJumpPhase = JumpFalling;
    f.heldKey = i16(key);
    HeroStep(g);
    EXPECT_EQ(f.heroX, key == VkRight ? 416 : 134);
    EXPECT_EQ(f.scrollX, 70);
  }
}

// Duck crouches only on the ground.
TEST_F(HeroMoveTest, DuckInTheAirDoesNotCrouch) {
  StartFrames();
  Press(VkJump);
  Frames(2);
  Press(VkDuck);
  EXPECT_EQ(f.heroCrouching, 0);
  Frames(1);
  EXPECT_EQ(f.heroHurtTop, 0);
}

// Standing on the opponent's x he faces left.
TEST_F(HeroMoveTest, OnTheOpponentsXHeFacesLeft) {
  struct Case {
    i16 oppX;
    i16 facing;
  } cases[] = {{301, 0}, {300, FacingOffset}, {299, FacingOffset}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.oppX);
    NewRound();
    f.heroX = 300;
    f.oppX = c.oppX;
    f.oppY = -300;  // out of reach
    HeroStep(g);
    EXPECT_EQ(f.heroFacing, c.facing);
  }
}

TEST_F(HeroMoveTest, AtTheLeftEdgeThePushApartGoesEitherWayByChance) {
  struct Case {
    double r;
    i16 x;
  } cases[] = {{0.2, -20 + 16}, {0.7, -20 - 16}};
  for (const auto& c : cases) {
    NewRound();
    f.oppX = 10;
    f.heroX = -20;
    f.heroY = 100;
    f.heroJumpPhase = JumpFalling;
    // Centres: opponent 45, hero -20 + 40 = 20: to his right, but he stands
    // below 0, so neither rule applies.
    struct Fixed : Random {
      double v;
      explicit Fixed(double x) : v(x) {}
      double next() override { return v; }
      void reseedFromClock() override {}
    } fixed(c.r);
    g.pf.random = &fixed;
    HeroStep(g);
    g.pf.random = &hp.random;
    EXPECT_EQ(f.heroX, c.x) << c.r;
  }
}

TEST_F(HeroMoveTest, CrouchHoldsUntilAnyReleaseButPunchOrKick) {
  StartFrames();
  Press(VkDuck);
  Frames(1);
  EXPECT_EQ(f.heroCrouching, 1);
  EXPECT_EQ(f.heroHurtTop, 30);
  Release(VkPunch);
  Release(VkKick);
  Frames(1);
  EXPECT_EQ(f.heroCrouching, 1);
  // Pressing and releasing Jump while crouching: the crouch ends, and the
  // pending jump starts on the frame after.
  Press(VkJump);
  EXPECT_EQ(f.heroJumpPhase, JumpRising);
  Release(VkJump);
  EXPECT_EQ(f.heldKey, 0);
  Frames(1);
  EXPECT_EQ(f.heroCrouching, 0);
  EXPECT_EQ(f.heroHurtTop, 0);
  EXPECT_EQ(f.heroY, 176);
  Frames(1);
  EXPECT_EQ(f.heroY, 146);
}

TEST_F(HeroMoveTest, HoldingRightThenTappingLeftStopsTheHero) {
  f.oppX = 560;
  StartFrames();
  Press(VkRight);
  Press(VkLeft);
  EXPECT_EQ(f.heldKey, VkLeft);
  Release(VkLeft);
  EXPECT_EQ(f.heldKey, 0);
  const i16 x = f.heroX;
  Frames(2);
  EXPECT_EQ(f.heroX, x);
}

TEST_F(HeroMoveTest, ThePausedFrameTickDrawsAndMovesNothing) {
  StartFrames();
  Press(VkRight);
  g.c.Paused = 1;
  g.s.PP.clear(Black);
  Frames(3);
  EXPECT_EQ(f.heroX, 100);
  EXPECT_EQ(g.s.PP.at(300, 100), Black);
  g.c.Paused = 0;
  Frames(1);
  EXPECT_EQ(f.heroX, 116);
  EXPECT_EQ(g.s.PP.at(300, 20), Backdrop);
}

TEST_F(HeroMoveTest, ACameraWindowPastTheStageReadsBlack) {
  f.scrollY = 30;  // the window's last 9 rows lie below BACK's 336
  f.oppX = 500;
  StartFrames();
  Frames(1);
  EXPECT_EQ(g.s.PP.at(300, 305), Backdrop);
  EXPECT_EQ(g.s.PP.at(300, 306), Black);
  EXPECT_EQ(g.s.PP.at(300, 314), Black);
}

}  // namespace
