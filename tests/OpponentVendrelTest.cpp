// Vendrel: which picture each state draws in both facings, his blows, the
// fireball, the ground blast, the rush, the somersault and his victory.
#include "assets/VdlbmpRegions.h"
#include "tests/CodedSheetFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

// Checks Vendrel's moves by asking which part of his sheet ended up at a given place in the frame.
// At() gives the sheet column and row found there, and Pic() gives the pair a region should show
// in a facing. The tests set the state and the move's counters by hand, call Frame() once per step
// and collect the results into lists, which ExpectTrace() compares as a whole. Sounds add up over
// a test, so later counts include earlier moves.
struct VendrelTest : CodedSheetFixture {
  VendrelTest() {
    Opponent(6, {"VDLKURA.WAV", "VRETU.WAV", "爆発.WAV", "KYRETU.WAV", "VSOLT.WAV", "YAMETE.WAV", "ﾍﾞﾝﾀﾞﾒ.WAV",
                 "ﾍﾞﾝｶﾁ.WAV", "バッ.WAV", "バシッ.WAV", "ズダン.WAV"});
    f.oppX = 300;
    f.oppY = 176;
    HeroAt(-300, 176);
  }
  void Face(bool right) {
    f.oppFacing = right ? FacingOffset : 0;
    // Blows are drawn at oppX less this shift: from 300 the picture starts at 300 facing right and
    // at 270 facing left.
    f.oppShiftX = right ? 0 : 30;
  }
  // Only a region marked as faced has a second picture, FacingOffset columns further on. The
  // others show the same one both ways.
  Where Pic(const SheetSprite& r, bool right) const { return {r.x + (r.faced && right ? FacingOffset : 0), r.y}; }
};

}  // namespace

TEST_F(VendrelTest, EachPoseDrawsItsPictureInBothFacings) {
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right ? "facing right" : "facing left");
    // Face() is not called here: he turns towards the hero, who is therefore placed on the side he
    // should look to.
    HeroAt(right ? 600 : -300, 176);
    f.oppPlanLength = 32767;
    f.oppX = 300;
    f.oppDirX = 0;
    for (int k = 0; k < 4; ++k) {
      f.oppWalkFrame = i16(k);
      Frame();
      EXPECT_EQ(At(300, 176), Pic(VdlWalk[k], right)) << "walk " << k;
    }
    f.oppCrouching = 1;
    Frame();
    EXPECT_EQ(At(300, 176), Pic(VdlCrouch, right));
    f.oppCrouching = 0;
    for (const i16 phase : {JumpRising, JumpFalling}) {
      f.oppJumpPhase = phase;
      Frame();
      // The jump moves him during the frame, so the height is read afterwards; x stays at 300.
      EXPECT_EQ(At(300, f.oppY), Pic(VdlAir, right)) << "jump phase " << phase;
    }
    // Undoes the jump, or the hits that follow would start in the air.
    f.oppY = 176;
    f.oppJumpPhase = JumpOnGround;
    f.oppHeightStep = 0;
    for (const bool guards : {true, false}) {
      f.oppX = 300;
      f.oppState = FighterHit;
      f.oppMoveTicks = 0;
      f.heroHitPower = 2;
      // A pick of 0 out of 9 guards and a pick of 8 lets the blow in. Both push him 16 px away
      // from the hero, to 284 when he faces right and 316 when he faces left, so x is put back to
      // 300 each time.
      rnd.values = {guards ? Picks(0, 9) : Picks(8, 9)};
      Frame();
      EXPECT_EQ(At(right ? 284 : 316, 176), Pic(guards ? VdlGuard : VdlHit, right));
    }
    f.oppX = 300;
    f.oppPlanLength = 32767;
    f.oppState = FighterHit;
    f.oppMoveTicks = 0;
    f.oppHitStreak = 5;
    rnd.values = {Picks(8, 9)};
    Frame();
    EXPECT_EQ(At(300, 246), Pic(VdlKnockDown, right)) << "knock-down, 70 px down";
    // The left-facing pass comes first and plays it once; the right-facing pass brings the total
    // to two.
    EXPECT_EQ(Played("YAMETE.WAV"), right ? 2 : 1);
    f.oppState = 7;
    f.oppTouching = 1;
    f.oppMoveStep = 0;
    Frame();
    EXPECT_EQ(At(300, 176), Pic(VdlGrab[0], right));
    f.heroState = FighterNeutral;
    Frame();
    EXPECT_EQ(At(300, 176), Pic(VdlGrab[1], right));
    // The time-up landing stands in his first walk frame; the victory's in the air picture.
    for (const i16 state : {FighterTimeOver, FighterVictory}) {
      f.oppState = state;
      f.oppMoveTicks = 0;
      Frame();
      EXPECT_EQ(At(f.oppX, 176), Pic(state == FighterVictory ? VdlAir : VdlWalk[0], right));
    }
    // The second facing starts over with the walk, which is drawn only from the neutral state.
    f.oppState = FighterNeutral;
  }
}

TEST_F(VendrelTest, BlowsTestTheirBoxesAndTheGrabPickedWithoutContactIsAPunch) {
  struct Case {
    i16 move;
    bool crouching;
    const SheetSprite& pic;
    int x, y, w, h;
  };
  // To the right, x + w is 100 in each row, so the blows reach equally far and differ in where
  // they begin. To the left each box starts at -20 with the same width. The last row is the grab
  // with no contact set, and it has the punch's values.
  const Case cases[] = {
      {FighterPunch, false, VdlPunch, 53, 28, 47, 37},
      {FighterPunch, true, VdlCrouchPunch, 43, 46, 57, 29},
      {FighterKick, false, VdlKick, 39, 0, 61, 67},
      {FighterKick, true, VdlCrouchKick, 33, 57, 67, 40},
      {7, false, VdlPunch, 53, 28, 47, 37},
  };
  for (const Case& c : cases)
    for (const bool right : {false, true}) {
      SCOPED_TRACE(testing::Message() << "move " << c.move << (c.crouching ? " crouching" : "") << (right ? " right" : " left"));
      Face(right);
      f.oppState = c.move;
      f.oppCrouching = c.crouching ? 1 : 0;
      // The crouching kick sets the streak to 5 even with the hero far away at -300. Without the
      // reset that 5 would carry into the grab row, which expects 0.
      f.heroHitStreak = 0;
      Frame();
      EXPECT_EQ(At(300 - f.oppShiftX, 176), Pic(c.pic, right));
      EXPECT_EQ(f.oppHitX, right ? c.x : -20);
      EXPECT_EQ(f.oppHitY, c.y);
      EXPECT_EQ(f.oppHitW, c.w);
      EXPECT_EQ(f.oppHitH, c.h);
      EXPECT_EQ(f.heroHitStreak, c.move == FighterKick && c.crouching ? 5 : 0);
      Frame();
      EXPECT_EQ(f.oppState, FighterNeutral);
    }
}

TEST_F(VendrelTest, TheFireballChargesEightFramesThenFliesAndAHitEndsIt) {
  Face(true);
  f.oppState = 3;
  std::vector<int> rows, charging;
  for (int i = 0; i < 8; ++i) {
    // Read before the frame, so the first entry shows that he counts as charging as soon as the
    // state is set.
    charging.push_back(OpponentCharging(g));
    Frame();
    rows.push_back(At(300, 176).second);
    EXPECT_EQ(At(300, 176).first, FacingOffset + 200);
  }
  ExpectTrace("charge picture row", rows, {440, 660, 440, 660, 440, 660, 440, 660});
  ExpectTrace("charging", charging, {1, 1, 1, 1, 1, 1, 1, 1});
  Frame();  // the release
  EXPECT_FALSE(OpponentCharging(g));
  EXPECT_EQ(At(300, 176), Pic(VdlRelease, true));
  EXPECT_EQ(Played("VDLKURA.WAV"), 1);
  // The fireball starts 130 px to the right of his x and 10 px below his y: 300 + 130 and 176 +
  // 10.
  EXPECT_EQ(f.oppShotX, 430);
  EXPECT_EQ(f.oppShotY, 186);
  EXPECT_EQ(f.oppShotDir, 1);
  EXPECT_EQ(g.t.Timer5.interval(), g.c.OpponentShotIntervalMs);
  Frame();
  EXPECT_EQ(f.oppState, FighterNeutral);
  // Hit while it flies, the fireball ends with its fields.
  f.oppState = FighterHit;
  f.heroHitPower = 2;
  rnd.values = {Picks(8, 9)};
  Frame();
  EXPECT_EQ(f.oppShotX, 0);
  EXPECT_EQ(f.oppShotY, 0);
  EXPECT_FALSE(g.t.Timer5.running());
  // Chosen in the air it is a punch.
  f.oppState = 3;
  f.oppJumpPhase = JumpFalling;
  f.oppY = 56;
  Frame();
  EXPECT_EQ(At(f.oppX - f.oppShiftX, 56), Pic(VdlPunch, true));
  EXPECT_EQ(f.oppState, FighterPunch);
}

TEST_F(VendrelTest, TheGroundBlastCastsThreeFramesThenEruptsWhereTheHeroStood) {
  Face(false);
  HeroAt(100, 176);
  f.oppState = 4;
  std::vector<int> blastX, hits, pics, eruption;
  for (int i = 0; i < 7; ++i) {
    // The blast follows the hero for the three casting frames, 100, 110 and 120, then stays at 120
    // while he walks on to 160.
    f.heroX = i16(100 + 10 * i);  // he steps away as it comes
    // On the sixth frame the hero goes in already hit, so the last 1 in the hit trace is the state
    // he was given here.
    f.heroState = i == 5 ? FighterHit : FighterNeutral;
    Frame();
    blastX.push_back(f.oppBlastX);
    hits.push_back(f.heroState == FighterHit);
    pics.push_back(At(f.oppX, f.oppY).first);
    // The eruption is on screen for these three frames only; -1 marks the frames where it isn't
    // looked for.
    eruption.push_back(i >= 3 && i <= 5 ? At(f.oppBlastX, 230).first : -1);
  }
  ExpectTrace("oppBlastX", blastX, {100, 110, 120, 120, 120, 120, 120});
  // The seventh frame is past the move and shows a walk picture. oppWalkFrame has already moved on
  // by then, so the column belongs to the frame before it: 2 gives 100, and 0 wraps round to 300.
  ExpectTrace("picture column", pics, {300, 300, 300, 400, 400, 400, f.oppWalkFrame == 0 ? 300 : 100 * (f.oppWalkFrame - 1)});
  ExpectTrace("eruption column", eruption, {-1, -1, -1, 409, 330, 409, -1});
  ExpectTrace("hero hit", hits, {0, 0, 0, 1, 1, 1, 0});
  EXPECT_EQ(f.oppState, FighterNeutral);
  EXPECT_EQ(f.oppBlastY, 230);
  EXPECT_EQ(f.oppHitPower, 4);
  EXPECT_EQ(Played("VRETU.WAV"), 1);
  EXPECT_EQ(Played("爆発.WAV"), 1);
  // A hero whose feet are above the line escapes it.
  f.oppState = 4;
  // Step 3 goes straight to the eruption, with oppBlastX still 120 from the cast above. The hero
  // stands at that same x, so only his height spares him.
  f.oppMoveStep = 3;
  HeroAt(120, 119);
  f.heroState = FighterNeutral;
  Frame();
  EXPECT_EQ(f.heroState, FighterNeutral);
}

TEST_F(VendrelTest, TheRushHitsTenFramesThenFlowsIntoARandomMove) {
  Face(true);
  f.oppX = 100;
  HeroAt(600, 176);
  f.oppState = 5;
  std::vector<int> xs, cols;
  for (int i = 0; i < 10; ++i) {
    Frame();
    xs.push_back(f.oppX);
    // The picture is drawn before he moves, so it is found 32 px behind the new x.
    cols.push_back(At(xs.back() - 32, 176).first);
  }
  ExpectTrace("oppX", xs, {132, 164, 196, 228, 260, 292, 324, 356, 388, 420});
  ExpectTrace("picture column", cols, {529, 529, 789, 659, 529, 529, 789, 659, 529, 789});
  EXPECT_EQ(Played("KYRETU.WAV"), 1);
  EXPECT_EQ(Played("ボッ.WAV"), 6);
  EXPECT_EQ(f.oppHitW, 130);
  EXPECT_EQ(f.oppHitPower, 4);
  // The eleventh frame: another rush, from its start.
  rnd.values = {Picks(4, 6)};
  Frame();
  EXPECT_EQ(f.oppState, 5);
  EXPECT_EQ(f.oppMoveStep, 1);
  EXPECT_EQ(Played("KYRETU.WAV"), 2);
}

TEST_F(VendrelTest, TheSomersaultArcsTowardsTheHeroAndLandsBelowHisGround) {
  Face(true);
  f.oppX = 200;
  HeroAt(500, 176);
  f.oppState = 6;
  // A marker that shows when the box is first written: it stays 11 through the rise and the two
  // level frames and turns 0 on the sixth, when he starts down.
  f.oppHitX = 11;
  std::vector<int> xs, ys, cols, boxes;
  for (int i = 0; i < 9; ++i) {
    const int x0 = f.oppX, y0 = f.oppY;  // the picture comes before the steps
    Frame();
    xs.push_back(f.oppX);
    ys.push_back(f.oppY);
    cols.push_back(At(x0, y0).first);
    boxes.push_back(f.oppHitX);
  }
  // Eight steps of 16 px take him from 200 to 328. In height he goes up three steps of 30, stays
  // level for two frames and comes down three; the ninth frame moves him no further.
  ExpectTrace("oppX", xs, {216, 232, 248, 264, 280, 296, 312, 328, 328});
  ExpectTrace("oppY", ys, {146, 116, 86, 86, 86, 116, 146, 176, 176});
  ExpectTrace("picture column", cols, {729, 729, 729, 529, 529, 529, 529, 789, 929});
  ExpectTrace("box x", boxes, {11, 11, 11, 11, 11, 0, 0, 0, 0});
  EXPECT_EQ(f.oppState, FighterNeutral);
  EXPECT_EQ(f.oppMoveStep, 0);
  EXPECT_EQ(f.oppJumpPhase, JumpFalling);
  EXPECT_EQ(Played("VSOLT.WAV"), 1);
  // Still falling: the next frame lands him 30 px below his ground, the
  // one after lifts him and makes him jump.
  Frame();
  EXPECT_EQ(f.oppY, 206);
  EXPECT_EQ(f.oppJumpPhase, JumpOnGround);
  Frame();
  EXPECT_EQ(f.oppJumpPhase, JumpRising) << "the lift's jump";
  EXPECT_EQ(f.oppY, 146) << "lifted to 176, then the jump's first step";
}

TEST_F(VendrelTest, HisVictoryLaughsThroughItsRowsAndEndsOnTheEighteenth) {
  f.oppState = FighterVictory;
  f.oppMoveTicks = 0;
  g.t.Timer2.start(50);
  // The landing frame draws no laugh, so it is left out of the rows.
  Frame();  // the landing
  std::vector<int> rows;
  for (int i = 0; i < 18; ++i) {
    Frame();
    // The laugh is drawn 20 px above his ground of 176. The column stays the same and only the row
    // changes.
    rows.push_back(At(300, 156).second);
    EXPECT_EQ(At(300, 156).first, 1058);
  }
  ExpectTrace("victory row", rows, {0, 130, 260, 0, 130, 390, 390, 520, 520, 650, 780, 910, 780, 650, 910, 780, 650, 650});
  EXPECT_EQ(f.roundFlow, RoundLost);
  EXPECT_EQ(Played("ﾍﾞﾝｶﾁ.WAV"), 1);
}
