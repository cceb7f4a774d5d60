// Kumeo: which picture each state draws in both facings, his blows, the
// stone, the flying spin kick, the rising spin, his plan and his victory.
#include "assets/KumbmpRegions.h"
#include "fight/Shots.h"
#include "tests/CodedSheetFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

// Opponent 4 stands alone at (300, 176) on a coded sheet. At(x, y) gives the sheet column and row
// of the picture drawn at a screen point, so a test compares it with Pic to learn which picture a
// frame drew, and where.
struct KumeoTest : CodedSheetFixture {
  KumeoTest() {
    Opponent(4, {"ｸﾒｳﾜ.WAV", "ｸﾒﾏｹ.WAV", "ｸﾒｶﾁ.WAV", "ｾｷﾀﾞﾝ.WAV", "ﾋﾞｭｰﾝ.WAV", "ｸﾞﾙﾝｯ.WAV", "バッ.WAV", "バシッ.WAV",
                 "ズダン.WAV"});
    f.oppX = 300;
    f.oppY = 176;
    HeroAt(-300, 176);  // far off, out of reach
  }
  // Faces right (the hero on his right) or left; oppShiftX as his facing sets it.
  void Face(bool right) {
    f.oppFacing = right ? FacingOffset : 0;
    f.oppShiftX = right ? 0 : 30;
  }
  // A region marked faced has a second copy FacingOffset (529) columns further right for the right
  // facing. One that is not faced gives the same cell both ways.
  Where Pic(const SheetSprite& r, bool right) const { return {r.x + (r.faced && right ? FacingOffset : 0), r.y}; }
};

}  // namespace

TEST_F(KumeoTest, EachPoseDrawsItsPictureInBothFacings) {
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right ? "facing right" : "facing left");
    // The walk, the crouch, the jump.
    f.oppPlanLength = 32767;
    for (int k = 0; k < 4; ++k) {
      // The frame is set before each draw, because drawing moves the counter on.
      f.oppWalkFrame = i16(k);
      Face(right);
      // The hero goes to the side being faced, so that he has no cause to turn away from the
      // facing under test.
      HeroAt(right ? 600 : -300, 176);
      Frame();
      EXPECT_EQ(At(300, 176), Pic(DorWalk[k], right)) << "walk " << k;
    }
    // Drawing frame 3 wraps the counter to 0.
    EXPECT_EQ(f.oppWalkFrame, 0) << "four walk frames";
    f.oppCrouching = 1;
    Frame();
    EXPECT_EQ(At(300, 176), Pic(DorCrouch, right));
    f.oppCrouching = 0;
    f.oppJumpPhase = JumpRising;
    Frame();
    // The jump moves him before he is drawn, so the picture is looked up at his new position
    // instead of at (300, 176).
    EXPECT_EQ(At(f.oppX, f.oppY), Pic(DorJump, right)) << "rising, 100 x 160";
    f.oppJumpPhase = JumpFalling;
    Frame();
    EXPECT_EQ(At(f.oppX, f.oppY), Pic(DorCrouch, right)) << "falling";
    f.oppY = 176;
    f.oppJumpPhase = JumpOnGround;
    f.oppHeightStep = 0;
    // The reactions: guard, clean hit, knock-down.
    for (const bool guards : {true, false}) {
      f.oppX = 300;
      f.oppState = FighterHit;
      f.oppMoveTicks = 0;
      g.f.heroHitPower = 2;
      // At strength 1 a guard needs a draw below 1 out of 9: 0 guards, and 8 lets the hit through.
      rnd.values = {guards ? Picks(0, 9) : Picks(8, 9)};
      g.c.StrengthLevel = 1;
      Frame();
      // Guarded or clean, the hit moves him 16 px away from the hero on the side he faces: 300 -
      // 16 = 284 facing right, 300 + 16 = 316 facing left.
      const int x = guards ? (right ? 284 : 316) : (right ? 284 : 316);
      EXPECT_EQ(At(x, 176), Pic(guards ? DorGuard : DorHit, right)) << (guards ? "guard" : "clean hit");
    }
    // Sound counts are not cleared between the two facings, so the second pass expects 2.
    EXPECT_EQ(Played("バッ.WAV"), right ? 2 : 1);
    f.oppX = 300;
    f.oppPlanLength = 32767;
    f.oppState = FighterHit;
    f.oppMoveTicks = 0;
    // Five clean hits are already counted, so the next one is the sixth and knocks him down
    // instead of showing the hit picture.
    f.oppHitStreak = 5;
    rnd.values = {Picks(8, 9)};
    Frame();
    EXPECT_EQ(At(300, 226), Pic(DorLying, right)) << "knock-down, 50 px down";
    EXPECT_EQ(Played("ｸﾒｳﾜ.WAV"), right ? 2 : 1);
    // The grab's two steps.
    f.oppState = 6;
    // The hero is far away here, so contact is set by hand to keep state 6 a grab.
    f.oppTouching = 1;
    f.oppMoveStep = 0;
    Frame();
    EXPECT_EQ(At(300, 176), Pic(DorThrow[0], right));
    EXPECT_EQ(f.heroState, FighterThrown);
    f.heroState = FighterNeutral;
    Frame();
    EXPECT_EQ(At(300, 176), Pic(DorThrow[1], right));
    EXPECT_EQ(f.oppState, FighterNeutral);
  }
}

TEST_F(KumeoTest, BlowsDrawTheirPictureTwiceAndTestTheirOwnBoxOnTheFirstFrame) {
  struct Case {
    i16 move;
    bool crouching;
    const SheetSprite& pic;
    // The box is an offset from his own position, as the flying kick shows, where it stays at 88
    // or 2 while oppX climbs. Only its x depends on the facing, so right and left hold the two
    // expected values.
    int right, left, y, w, h;
  };
  const Case cases[] = {
      {FighterPunch, false, DorPunch, 87, -26, 20, 36, 27},
      {FighterPunch, true, DorCrouchPunch, 84, -20, 21, 45, 31},
      {FighterKick, false, DorKick, 88, -22, 16, 37, 41},
      {FighterKick, true, DorCrouchKick, 86, -21, 75, 41, 35},
  };
  for (const Case& c : cases)
    for (const bool right : {false, true}) {
      SCOPED_TRACE(testing::Message() << "move " << c.move << (c.crouching ? " crouching" : "") << (right ? " right" : " left"));
      Face(right);
      f.oppState = c.move;
      f.oppCrouching = c.crouching ? 1 : 0;
      // A count left over from an earlier move must not shorten the blow: from 7 it still strikes
      // on the first frame, lasts two and ends at 0.
      f.oppMoveTicks = 7;
      f.heroHitStreak = 0;
      // The sound is counted as a difference, since the plays add up over all eight passes.
      const int before = Played("ボッ.WAV");
      Frame();
      // Blows are drawn oppShiftX to the left of oppX: at 300 facing right, at 270 facing left.
      EXPECT_EQ(At(300 - f.oppShiftX, 176), Pic(c.pic, right));
      EXPECT_EQ(f.oppHitX, right ? c.right : c.left);
      EXPECT_EQ(f.oppHitY, c.y);
      EXPECT_EQ(f.oppHitW, c.w);
      EXPECT_EQ(f.oppHitH, c.h);
      EXPECT_EQ(f.oppHitPower, 2);
      // Of these four blows only the crouching kick raises the hero's streak, straight to 5. The
      // others must leave the 0 set above.
      EXPECT_EQ(f.heroHitStreak, c.move == FighterKick && c.crouching ? 5 : 0);
      Frame();
      EXPECT_EQ(At(300 - f.oppShiftX, 176), Pic(c.pic, right)) << "the same picture again";
      EXPECT_EQ(f.oppState, FighterNeutral);
      EXPECT_EQ(f.oppMoveTicks, 0);
      EXPECT_EQ(Played("ボッ.WAV") - before, 1);
    }
}

TEST_F(KumeoTest, TheStoneChargesFiveFramesThenFliesFromHisHand) {
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right ? "facing right" : "facing left");
    // The release in the pass before left a stone flying, and a flying stone makes him drop a new
    // charge, so it is stopped first.
    g.t.Timer5.stop();
    Face(right);
    f.oppState = 3;
    std::vector<int> rows, charging;
    for (int i = 0; i < 5; ++i) {
      // Read before the frame, so the five readings see steps 0 to 4, which count as charging.
      // After the fifth frame the step is 5 and the aura is over.
      charging.push_back(OpponentCharging(g));
      Frame();
      rows.push_back(At(300 - f.oppShiftX, 176).second);
      EXPECT_EQ(At(300 - f.oppShiftX, 176).first, (right ? FacingOffset : 0) + 200);
    }
    // The two charge pictures alternate by row, 440 on even steps and 660 on odd ones, so five
    // steps begin and end on 440.
    ExpectTrace("charge picture row", rows, {440, 660, 440, 660, 440});
    ExpectTrace("charging", charging, {1, 1, 1, 1, 1});
    EXPECT_FALSE(OpponentCharging(g)) << "the aura goes with the release";
    Frame();  // the release
    EXPECT_EQ(At(300 - f.oppShiftX, 176), Pic(DorRelease, right));
    // The hand is 130 px right of his 300 when facing right and 83 px left of it when facing left.
    EXPECT_EQ(f.oppShotX, right ? 430 : 217);
    EXPECT_EQ(f.oppShotY, 186);
    EXPECT_EQ(f.oppShotDir, right ? 1 : -1);
    EXPECT_EQ(g.t.Timer5.interval(), g.c.OpponentShotIntervalMs);
    EXPECT_EQ(Played("ｾｷﾀﾞﾝ.WAV"), right ? 2 : 1);
    Frame();  // the move ends and he stands
    EXPECT_EQ(f.oppState, FighterNeutral);
    // The counter has already moved past the picture drawn, so the one on screen is the frame
    // before it: a count of 2 means DorWalk[1], and 0 means DorWalk[3].
    EXPECT_EQ(At(300, 176), Pic(DorWalk[f.oppWalkFrame == 0 ? 3 : f.oppWalkFrame - 1], right));
    // While it flies no second stone: the charge is dropped at once.
    f.oppState = 3;
    Frame();
    EXPECT_EQ(f.oppState, FighterNeutral);
    EXPECT_EQ(f.oppMoveStep, 0);
  }
}

TEST_F(KumeoTest, AStoneStillFlyingInHisVictoryComesFromTheStoneColumns) {
  LaunchOpponentShot(g, 100, 100, 1);
  // In his victory oppFacing holds a row base, not a column offset, so the stone must not take its
  // column from it. This one flies right and must still show the right-facing stone.
  f.oppFacing = KumVictoryRightBase;  // as his victory leaves it
  // Blackening PP first makes sure the colour read below was drawn by this tick.
  g.s.PP.fillBox(0, 0, 615, 314, Black);
  OpponentShotTick(g);
  EXPECT_EQ(At(f.oppShotX, 100), Where(DorShot.x + FacingOffset, DorShot.y));
}

TEST_F(KumeoTest, TheFlyingSpinKickTakesOffSpinsBothWaysThenFalls) {
  g.c.StrengthLevel = 1;  // (1 + 1) x 8 = 16 spin frames
  Face(true);
  f.oppX = 100;
  f.oppState = 4;
  std::vector<int> xs, ys, cols, boxes, states;
  // Eighteen frames cover the whole move: one take-off, 16 spins and one landing.
  for (int i = 0; i < 18; ++i) {
    f.heroState = FighterNeutral;
    // The -1 marks a frame that sets no box, so an old box cannot pass for a new one.
    f.oppHitX = -1;
    Frame();
    xs.push_back(f.oppX);
    ys.push_back(f.oppY);
    cols.push_back(At(f.oppX, f.oppY).first);
    boxes.push_back(f.oppHitX);
    states.push_back(f.oppState);
  }
  // One take-off frame from his ground at the home camera, then the spin at
  // that height, 32 px a frame; the two kicks strike on either side.
  ExpectTrace("oppY", ys, {146, 146, 146, 146, 146, 146, 146, 146, 146, 146, 146, 146, 146, 146, 146, 146, 146, 176});
  // The 16 spin frames carry him 16 x 32 = 512 px, from 100 to 612. Take-off and landing do not
  // move him sideways.
  ExpectTrace("oppX", xs, {100, 132, 164, 196, 228, 260, 292, 324, 356, 388, 420, 452, 484, 516, 548, 580, 612, 612});
  // The spin repeats four pictures. Columns 130 and 659 = 130 + 529 are one kick in both facings,
  // and they are the two that set a box.
  ExpectTrace("picture column", cols, {0 + FacingOffset, 130, 430, 659, 330, 130, 430, 659, 330, 130, 430, 659, 330, 130, 430, 659, 330,
                                       400 + FacingOffset});
  ExpectTrace("box x", boxes, {-1, 88, -1, 2, -1, 88, -1, 2, -1, 88, -1, 2, -1, 88, -1, 2, -1, -1});
  ExpectTrace("oppState", states, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0});
  EXPECT_EQ(f.oppHitPower, 4);
  EXPECT_EQ(Played("ﾋﾞｭｰﾝ.WAV"), 1);
  EXPECT_EQ(Played("スチャッ.WAV"), 1);
}

TEST_F(KumeoTest, TheRisingSpinClimbsFlippingItsFacingAndLeavesItsStepAtZero) {
  Face(false);
  f.oppX = 300;
  f.oppState = 5;
  std::vector<int> xs, ys, facings, states;
  for (int i = 0; i < 11; ++i) {
    Frame();
    xs.push_back(f.oppX);
    ys.push_back(f.oppY);
    facings.push_back(f.oppFacing);
    states.push_back(f.oppState);
    // From the sixth frame oppY is negative and his top-left corner is above PP, so there is no
    // pixel to read there.
    if (f.oppY >= 0) {
      EXPECT_EQ(At(f.oppX, f.oppY), Pic(DorRisingSpin, f.oppFacing == FacingOffset)) << "frame " << i;
    }
  }
  // He drifts 16 px a frame for nine frames, 300 - 144 = 156, then only climbs for the last two.
  ExpectTrace("oppX", xs, {284, 268, 252, 236, 220, 204, 188, 172, 156, 156, 156});
  // Eleven steps of 30 px: 176 - 330 = -154.
  ExpectTrace("oppY", ys, {146, 116, 86, 56, 26, -4, -34, -64, -94, -124, -154});
  ExpectTrace("oppFacing", facings, {529, 0, 529, 0, 529, 0, 529, 0, 529, 0, 529});
  ExpectTrace("oppState", states, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0});
  EXPECT_EQ(f.oppMoveStep, 0) << "his next move starts from its first frame";
  EXPECT_EQ(f.oppJumpPhase, JumpFalling);
  EXPECT_EQ(f.oppHitW, 100);
  EXPECT_EQ(f.oppHitH, 130);
  EXPECT_EQ(Played("ｸﾞﾙﾝｯ.WAV"), 1);
  // Then he falls through the neutral step, and a stone starts from its first charge frame.
  f.oppState = 3;
  f.oppJumpPhase = JumpOnGround;
  f.oppY = 176;
  Frame();
  EXPECT_EQ(f.oppMoveStep, 1);
}

TEST_F(KumeoTest, HisPlanStartsTheSpecialsOnlyOnTheGround) {
  struct Case {
    int plan;
    bool airborne;
    i16 state;
  };
  // Plans 7, 8 and 9 start moves 3, 4 and 5 from the ground. Plan 9 in the air starts nothing, nor
  // do 4, 5 and 6.
  const Case cases[] = {{5, false, 0}, {6, false, 0}, {7, false, 3}, {8, false, 4}, {9, false, 5}, {9, true, 0}, {4, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "plan " << c.plan << (c.airborne ? " in the air" : ""));
    f.oppState = FighterNeutral;
    f.oppPlanAge = 0;
    f.oppPlanLength = 0;
    // A step left at 3 would start a special in its middle, so starting one has to set it back to
    // 0.
    f.oppMoveStep = 3;
    f.oppJumpPhase = c.airborne ? JumpFalling : JumpOnGround;
    f.oppY = c.airborne ? 56 : 176;
    // With age and length both 0 he plans anew: the first draw is the length, 5, and the second
    // the plan.
    rnd.values = {Picks(5, 10), Picks(c.plan, 10)};
    Frame();
    EXPECT_EQ(f.oppState, c.state);
    if (c.state != 0) {
      EXPECT_EQ(f.oppMoveStep, 0);
    }
  }
  // The attack pick: in the air a special becomes a fresh pick of punch or kick.
  HeroAt(320, 176);
  g.c.StrengthLevel = 6;
  for (const bool airborne : {false, true}) {
    f.oppState = FighterNeutral;
    f.oppJumpPhase = airborne ? JumpFalling : JumpOnGround;
    f.oppY = airborne ? 56 : 176;
    f.oppPlanAge = 0;
    f.oppPlanLength = 20;
    // No new plan is due, so the strength tests draw first. At strength 6 the approach fails on 7,
    // the attack passes on 0, and pick 3 means move 4. In the air that pick is refused and the
    // next draw, 1 of 2, gives the kick.
    rnd.values = {Picks(7, 8), Picks(0, 8), Picks(3, 5), Picks(1, 2)};
    Frame();
    EXPECT_EQ(f.oppState, airborne ? FighterKick : 4);
  }
}

TEST_F(KumeoTest, HisVictoryTurnsHisFacingIntoARowBaseAndEndsTheRound) {
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right ? "facing right" : "facing left");
    Face(right);
    f.oppY = 176;
    f.oppState = FighterVictory;
    f.oppMoveTicks = 0;
    f.roundFlow = RoundIdle;
    g.t.Timer2.start(50);
    // A known stage colour lets the last check work out the exact pixel: the stage ANDed with the
    // mask 100 columns right of the picture, then XORed with the picture.
    g.s.BACK.fillBox(0, 0, g.s.BACK.width() - 1, g.s.BACK.height() - 1, Rgb(40, 90, 160));
    Frame();  // the landing
    EXPECT_EQ(At(f.oppX, 176), Pic(DorCrouch, right));
    // The victory pictures share column 1058 in both facings, and the facing chooses the rows
    // instead. After the landing oppFacing itself holds this base.
    const int base = right ? KumVictoryRightBase : 0;
    std::vector<int> rows;
    for (int i = 0; i < 10; ++i) {
      Frame();
      rows.push_back(At(f.oppX, 156).second);
      EXPECT_EQ(At(f.oppX, 156).first, 1058);
    }
    ExpectTrace("victory row", rows,
                {base + 130, base, base + 130, base, base + 130, base, base + 130, base, base + 130, base + 260});
    EXPECT_EQ(f.oppFacing, base);
    // The round must stay open through these ten frames, as only the next one shows the last
    // picture and ends it.
    EXPECT_EQ(f.roundFlow, RoundIdle);
    Frame();
    EXPECT_EQ(At(f.oppX, 126), Where(1058, base + 390)) << "160 high, 50 px up";
    EXPECT_EQ(f.roundFlow, RoundLost);
    EXPECT_EQ(Played("ｸﾒｶﾁ.WAV"), right ? 2 : 1);
    // The last picture stays in the stage picture.
    EXPECT_EQ(g.s.BACK.at(f.oppX + f.scrollX, 126 + f.scrollY) & 0xFFFFFFu,
              ((Rgb(40, 90, 160) & Code(1158, base + 390)) ^ Code(1058, base + 390)) & 0xFFFFFFu);
  }
}
