// Strips of each built opponent's poses as its step draws them on the
// painted sheets: walking, crouching, in the air, every move, the grab,
// guard, hit, knock-down and the victory pose. Each pose must show its
// painted picture over the stage. With IRONVALE_OPPONENT_STRIPS set to a folder, each
// strip is also written there as <Name>-poses.png for review (and
// IRONVALE_OPPONENT_STRIP still names Viv-Ivuvavu's file).
#include "fight/Shots.h"
#include "tests/OpponentStripFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

// The reactions every opponent shows the same way: guard, a clean hit with
// its spark, and a knock-down.
void Reactions(OpponentStripFixture& t) {
  t.Begin(FighterHit, false);
  t.f.heroHitPower = 2;
  t.g.c.StrengthLevel = 1;
  t.rnd.values = {0.0};
  t.Frame();
  t.Take();  // guard
  ASSERT_EQ(t.Played("バッ.WAV"), 1);
  t.g.c.StrengthLevel = 0;
  t.Begin(FighterHit, false);
  t.rnd.values = {0.99, 0.5, 0.2};
  t.Frame();
  t.Take();  // hit, with the spark
  t.Begin(FighterHit, false);
  t.f.oppHitStreak = 5;
  t.rnd.values = {0.99};
  t.Frame();
  t.Take();  // knock-down
}

// Standing through the first walk frames, then crouching: every opponent's
// strip opens so.
void WalkAndCrouch(OpponentStripFixture& t, int walkFrames) {
  for (int k = 0; k < walkFrames; ++k) {
    t.Frame();
    t.Take();  // walk frames
  }
  t.f.oppCrouching = 1;
  t.Frame();
  t.Take();  // crouch
}

// The jump's rise and the plain blows: the punch standing to the right, the
// kick crouching to the left.
void RiseAndBlows(OpponentStripFixture& t) {
  t.Begin(FighterNeutral, false);
  t.f.oppJumpPhase = JumpRising;
  t.Frame();
  t.Take();  // rising
  for (const bool right : {true, false}) {
    t.Begin(right ? FighterPunch : FighterKick, right);
    t.f.oppCrouching = right ? 0 : 1;
    t.Frame();
    t.Take();
  }
}

}  // namespace

TEST_F(OpponentStripFixture, EveryPoseOfVivIvuvavuIsPaintedOverItsStage) {
  if (!Paint(1, "SEA")) GTEST_SKIP() << "the painted sheets are not laid out";
  Begin(FighterNeutral, false);
  WalkAndCrouch(*this, 4);
  Begin(FighterNeutral, false);
  f.oppPlan = 4;
  f.oppJumpPhase = JumpRising;
  for (int i = 0; i < 3; ++i) Frame();
  Take();  // in the air
  f.oppPlan = 0;
  for (const bool right : {true, false}) {
    Begin(right ? FighterPunch : FighterKick, right);
    f.oppCrouching = right ? 0 : 1;
    rnd.values = {Picks(3, 4)};  // T = 10
    for (int i = 0; i < 4; ++i) Frame();
    Take();  // standing fist to the right, crouching leg to the left, at 150 px
  }
  Begin(3, false);
  rnd.values = {Picks(5, 15)};
  Frame();
  Take();  // shock B
  Frame();
  Take();  // shock A
  Begin(4, false);
  f.oppTouching = 1;
  Frame();
  Take();  // grab 0
  f.heroState = FighterNeutral;
  Frame();
  Take();  // grab 1
  Reactions(*this);
  Begin(FighterVictory, false);
  for (int i = 0; i < 1 + 8 + 5; ++i) {
    Frame();
    if (i == 0 || i == 1 || i == 2 || i >= 9) Take();  // landed, two spins, the five stills
  }
  ASSERT_EQ(shots.size(), 23u);
  Check();
  SaveAs("VivIvuvavu");
  if (const char* out = std::getenv("IRONVALE_OPPONENT_STRIP")) Save(out);
}

TEST_F(OpponentStripFixture, EveryPoseOfJenniferIsPaintedOverItsStage) {
  if (!Paint(2, "STREET")) GTEST_SKIP() << "the painted sheets are not laid out";
  Begin(FighterNeutral, false);
  // Walk frames 0, 1, 2, then her chance frame 3.
  rnd.values = {0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, Picks(1, 7)};
  WalkAndCrouch(*this, 4);
  Begin(FighterNeutral, false);
  f.oppPlan = 4;
  f.oppJumpPhase = JumpRising;
  for (int i = 0; i < 3; ++i) Frame();
  Take();  // in the air
  f.oppPlan = 0;
  // The four blows, in turn facing right and left.
  struct Blow {
    i16 move;
    i16 crouching;
    bool right;
  };
  for (const Blow& b : {Blow{FighterPunch, 0, true}, Blow{FighterKick, 0, false}, Blow{FighterPunch, 1, false},
                        Blow{FighterKick, 1, true}}) {
    Begin(b.move, b.right);
    f.oppCrouching = b.crouching;
    Frame();
    Take();
  }
  Begin(3, true);
  f.oppShotX = 0;
  rnd.values = {Picks(6, 15)};
  Frame();
  Take();  // flurry, high
  Frame();
  Take();  // flurry, low
  Begin(4, false);
  Frame();
  f.oppX = i16(homeX);  // crop where she rolled from
  Take();  // the rolling rush
  Begin(5, false);
  f.oppTouching = 1;
  Frame();
  Take();  // grab 0
  f.heroState = FighterNeutral;
  Frame();
  Take();  // grab 1
  Reactions(*this);
  Begin(FighterVictory, false);
  for (int i = 0; i < 1 + 7; ++i) {
    Frame();
    if (i <= 6) Take();  // landed, poses A, B, C, D, D turned, D again
  }
  Check();
  SaveAs("Jennifer");
}

TEST_F(OpponentStripFixture, EveryPoseOfTakomatuIsPaintedOverItsStage) {
  if (!Paint(3, "KOJO")) GTEST_SKIP() << "the painted sheets are not laid out";
  Begin(FighterNeutral, false);
  WalkAndCrouch(*this, 3);
  Begin(FighterNeutral, false);
  f.oppPlan = 4;
  f.oppJumpPhase = JumpRising;
  Frame();
  Take();  // rising
  f.oppPlan = 0;
  // The wind-up, then the punch to the right, the kick to the left.
  Begin(1, true);
  Frame();
  Take();
  Frame();
  Take();
  Begin(2, false);
  Frame();
  Frame();
  Take();
  // The ink: the release, then the blob on its way.
  Begin(3, false);
  Frame();
  Frame();
  OpponentShotTick(g);
  OpponentShotTick(g);
  Take();
  g.t.Timer5.stop();
  // The flight's six wing pictures, cropped where each was drawn.
  Begin(4, true);
  rnd.values = {0.99, 0.99};
  for (int i = 0; i < 6; ++i) {
    const i16 y = f.oppY;
    Frame();
    const i16 ny = f.oppY;
    f.oppY = y;
    Take();
    f.oppY = ny;
    f.oppX = i16(homeX);
    f.oppY = i16(homeY - 30);
  }
  Begin(5, false);
  f.oppTouching = 1;
  Frame();
  Take();  // grab 0
  f.heroState = FighterNeutral;
  Frame();
  Take();  // grab 1
  Reactions(*this);
  Begin(FighterVictory, false);
  for (int i = 0; i < 1 + 12 + 2; ++i) {
    Frame();
    if (i == 0 || (i >= 1 && i <= 3) || i >= 13) Take();  // landed, the dance, the bow, the last
  }
  Check();
  SaveAs("Takomatu");
}

TEST_F(OpponentStripFixture, EveryPoseOfKumeoIsPaintedOverItsStage) {
  if (!Paint(4, "TRAIN")) GTEST_SKIP() << "the painted sheets are not laid out";
  Begin(FighterNeutral, false);
  WalkAndCrouch(*this, 4);
  RiseAndBlows(*this);  // the kick to the left is crouching
  g.t.Timer5.stop();
  Begin(3, true);
  Frame();
  Take();  // charge a
  Frame();
  Take();  // charge b
  for (int i = 0; i < 4; ++i) Frame();
  Take();  // release
  g.t.Timer5.stop();
  Begin(4, true);
  for (int i = 0; i < 4; ++i) {
    Frame();
    Take();  // take-off, then spin frames 1..3
  }
  Begin(5, false);
  for (int i = 0; i < 2; ++i) Frame();
  Take();  // rising spin
  Begin(6, false);
  f.oppTouching = 1;
  Frame();
  Take();  // grab 0
  f.heroState = FighterNeutral;
  Frame();
  Take();  // grab 1
  Reactions(*this);
  Begin(FighterVictory, false);
  for (int i = 0; i < 12; ++i) {
    Frame();
    if (i == 1 || i == 2 || i >= 10) Take();  // two alternating frames, then the last two
  }
  ASSERT_EQ(shots.size(), 25u);
  Check();
  SaveAs("Kumeo");
}

TEST_F(OpponentStripFixture, EveryPoseOfIyokotuIsPaintedOverItsStage) {
  if (!Paint(5, "MORI")) GTEST_SKIP() << "the painted sheets are not laid out";
  Begin(FighterNeutral, false);
  WalkAndCrouch(*this, 4);
  RiseAndBlows(*this);  // the kick to the left is the sweep
  Begin(3, true);
  for (int i = 0; i < 5; ++i) Frame();
  Take();  // the dive's swoop
  Begin(4, false);
  for (int i = 0; i < 8; ++i) Frame();
  Take();  // half sunk
  Begin(5, false);
  for (int m = 0; m < 3; ++m) {
    rnd.values = {0.5, 0.99};
    Frame();
    Take();  // rush frames 0..2
  }
  Begin(6, false);
  f.oppTouching = 1;
  Frame();
  Take();  // grab 0
  f.heroState = FighterNeutral;
  Frame();
  Take();  // grab 1
  Reactions(*this);
  Begin(FighterVictory, false);
  for (int i = 0; i < 11; ++i) {
    Frame();
    if (i == 1 || i == 2 || i == 3 || i >= 9) Take();  // the first three, then the last two
  }
  ASSERT_EQ(shots.size(), 23u);
  Check();
  SaveAs("Iyokotu");
}

TEST_F(OpponentStripFixture, EveryPoseOfVendrelIsPaintedOverItsStage) {
  if (!Paint(6, "TANAKA")) GTEST_SKIP() << "the painted sheets are not laid out";
  Begin(FighterNeutral, false);
  WalkAndCrouch(*this, 4);
  RiseAndBlows(*this);  // the kick to the left is crouching
  g.t.Timer5.stop();
  Begin(3, true);
  Frame();
  Take();  // charge a
  Frame();
  Take();  // charge b
  for (int i = 0; i < 7; ++i) Frame();
  Take();  // release
  g.t.Timer5.stop();
  HeroAt(400, 176);
  Begin(4, false);
  Frame();
  Take();  // casting
  for (int i = 0; i < 3; ++i) Frame();
  Take();  // the blast
  HeroAt(-400, 176);
  Begin(5, true);
  for (int i = 0; i < 2; ++i) Frame();
  Take();  // rush a
  Frame();
  Take();  // rush b
  Begin(6, true);
  for (int i = 0; i < 3; ++i) Frame();
  Take();  // somersault, up
  Frame();
  Take();  // tucked
  for (int i = 0; i < 4; ++i) Frame();
  Take();  // coming down
  Begin(7, false);
  f.oppTouching = 1;
  Frame();
  Take();  // grab 0
  f.heroState = FighterNeutral;
  Frame();
  Take();  // grab 1
  Reactions(*this);
  Begin(FighterVictory, false);
  for (int i = 0; i < 19; ++i) {
    Frame();
    if (i == 1 || i == 2 || i == 3 || i == 6 || i == 8 || i == 10 || i == 12) Take();
  }
  ASSERT_EQ(shots.size(), 30u);
  Check();
  SaveAs("Vendrel");
}
