// Iyokotu: which picture each state draws in both facings, her sweep, the
// sink (12, 9, 12 frames) and where she comes up, the dive, the rush and
// her victory.
#include <vector>

#include "assets/IyobmpRegions.h"
#include "tests/CodedSheetFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

// Each check compares At, the sheet position of the pixel found at a place on the field, with Pic,
// the position where the expected picture starts on the sheet. A match proves both which picture
// was drawn and where its corner lies.
struct IyokotuTest : CodedSheetFixture {
  IyokotuTest() {
    Opponent(5, {"ｲﾖｺﾂｱﾀ.WAV", "ｲﾖｶﾈ.WAV", "ｲﾖﾋﾄﾞ.WAV", "ｲﾖﾀﾞﾒ.WAV", "ｲﾖﾀﾞｻ.WAV", "バッ.WAV", "バシッ.WAV", "ズダン.WAV"});
    f.oppX = 300;
    f.oppY = 176;
    HeroAt(-300, 176);
  }
  // Sets the facing together with its shift, for tests that enter a move directly. The pictures of
  // her blows and her dive begin oppShiftX left of oppX: with oppX 300 they start at 270 facing
  // left and at 300 facing right.
  void Face(bool right) {
    f.oppFacing = right ? FacingOffset : 0;
    f.oppShiftX = right ? 0 : 30;
  }
  // The right-facing copy of a faced picture lies FacingOffset columns further on in the same
  // rows; a picture that is not faced keeps its columns in both facings.
  Where Pic(const SheetSprite& r, bool right) const { return {r.x + (r.faced && right ? FacingOffset : 0), r.y}; }
};

}  // namespace

TEST_F(IyokotuTest, EachPoseDrawsItsPictureInBothFacings) {
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right ? "facing right" : "facing left");
    HeroAt(right ? 600 : -300, 176);
    // A plan this long does not run out in these frames, so no re-plan changes what she does.
    f.oppPlanLength = 32767;
    for (int k = 0; k < 4; ++k) {
      f.oppWalkFrame = i16(k);
      Frame();
      EXPECT_EQ(At(300, 176), Pic(IyoWalk[k], right)) << "walk " << k;
    }
    f.oppCrouching = 1;
    Frame();
    EXPECT_EQ(At(300, 176), Pic(IyoCrouch, right));
    EXPECT_EQ(f.oppHurtTop, 30);
    f.oppCrouching = 0;
    f.oppJumpPhase = JumpRising;
    Frame();
    EXPECT_EQ(At(300, f.oppY), Pic(IyoRising, right));
    f.oppJumpPhase = JumpFalling;
    Frame();
    EXPECT_EQ(At(300, f.oppY), Pic(IyoCrouch, right)) << "falling";
    // The jump frames moved her, so height, phase and height step are put back by hand; the hits
    // below must find her on the ground.
    f.oppY = 176;
    f.oppJumpPhase = JumpOnGround;
    f.oppHeightStep = 0;
    for (const bool guards : {true, false}) {
      f.oppX = 300;
      f.oppState = FighterHit;
      f.oppMoveTicks = 0;
      f.heroHitPower = 2;
      rnd.values = {guards ? Picks(0, 9) : Picks(8, 9)};
      Frame();
      // Guarded or clean, the hit pushes her 16 px away from the hero: from 300 to 284 with him on
      // the right, to 316 with him on the left. That is why oppX is set again on each pass.
      EXPECT_EQ(At(right ? 284 : 316, 176), Pic(guards ? IyoGuard : IyoHit, right));
    }
    f.oppX = 300;
    f.oppPlanLength = 32767;
    f.oppState = FighterHit;
    f.oppMoveTicks = 0;
    // Five hits in a row already stand, so this unguarded one is the sixth and knocks her down.
    f.oppHitStreak = 5;
    rnd.values = {Picks(8, 9)};
    Frame();
    EXPECT_EQ(At(300, 246), Pic(IyoKnockDown, right)) << "knock-down, 70 px down";
    // The count runs on over both passes of the loop, and facing left comes first.
    EXPECT_EQ(Played("ｲﾖﾋﾄﾞ.WAV"), right ? 2 : 1);
    f.oppState = 6;
    f.oppTouching = 1;
    f.oppMoveStep = 0;
    Frame();
    EXPECT_EQ(At(300, 176), Pic(IyoGrab[0], right));
    f.heroState = FighterNeutral;
    // Starts from a value other than 0, so the 0 checked below can only come from the release.
    f.oppMoveTicks = 5;
    Frame();
    EXPECT_EQ(At(300, 176), Pic(IyoGrab[1], right));
    EXPECT_EQ(f.oppMoveTicks, 0) << "her grab lets go with oppMoveTicks 0";
  }
}

TEST_F(IyokotuTest, BlowsTestTheirBoxesAndTheSweepSlidesOnBothFrames) {
  struct Case {
    i16 move;
    bool crouching;
    const SheetSprite& pic;
    // The hit box facing right, relative to her position. Its right edge is 130 in each case, as
    // in 71 + 59 for the punch. Facing left the box keeps its size but starts at -20, so the punch
    // then spans -20 to 39.
    int x, y, w, h;
  };
  const Case cases[] = {
      {FighterPunch, false, IyoPunch, 71, 29, 59, 25},
      {FighterPunch, true, IyoCrouchPunch, 53, 17, 77, 45},
      {FighterKick, false, IyoKick, 56, 63, 74, 24},
      {FighterKick, true, IyoSweep, 40, 76, 90, 37},
  };
  for (const Case& c : cases)
    for (const bool right : {false, true}) {
      SCOPED_TRACE(testing::Message() << "move " << c.move << (c.crouching ? " crouching" : "") << (right ? " right" : " left"));
      f.oppX = 300;
      Face(right);
      f.oppState = c.move;
      f.oppCrouching = c.crouching ? 1 : 0;
      f.heroHitStreak = 0;
      const bool slides = c.move == FighterKick && c.crouching;
      Frame();
      // The sweep moves her 16 px on each of its two frames, the way she faces: 300, 316, 332 to
      // the right or 300, 284, 268 to the left. The other blows leave her in place.
      const int x1 = slides ? (right ? 316 : 284) : 300;
      EXPECT_EQ(f.oppX, x1);
      EXPECT_EQ(At(x1 - f.oppShiftX, 176), Pic(c.pic, right));
      EXPECT_EQ(f.oppHitX, right ? c.x : -20);
      EXPECT_EQ(f.oppHitY, c.y);
      EXPECT_EQ(f.oppHitW, c.w);
      EXPECT_EQ(f.oppHitH, c.h);
      // Only the sweep raises the hero's streak, straight to 5, the value that in oppHitStreak
      // makes the next clean hit a knock-down.
      EXPECT_EQ(f.heroHitStreak, slides ? 5 : 0);
      Frame();
      EXPECT_EQ(f.oppX, slides ? (right ? 332 : 268) : 300);
      EXPECT_EQ(f.oppState, FighterNeutral);
    }
}

TEST_F(IyokotuTest, TheSinkTakesTwelveFramesDownNineHiddenAndTwelveUpClearOfTheHero) {
  Face(false);
  HeroAt(250, 176);
  f.oppX = 380;
  f.oppState = 4;
  // Where she comes up: first a place over the hero, then one clear of him.
  rnd.values = {Picks(260, 640), Picks(500, 640)};
  std::vector<int> depths, hurt, ticks, bodyRows, ripples;
  int frames = 0;
  while (f.oppState == 4 && frames < 60) {
    Frame();
    ++frames;
    depths.push_back(f.oppMoveStep);
    hurt.push_back(f.oppHurtTop);
    ticks.push_back(f.oppMoveTicks);
    bool anything = false;
    for (int y = 0; y < 110; ++y)
      for (int x = 0; x < 100; ++x) anything = anything || At(f.oppX + x, f.oppY + y) != Nothing;
    // -1 means nothing was drawn in her cell. Down to a depth of 60 the sheet row at the top of
    // her hurt box is kept, and 0 there shows that her picture starts exactly that far down.
    // Deeper, 0 only says that something was drawn.
    bodyRows.push_back(!anything ? -1 : f.oppHurtTop < 60 ? At(f.oppX, f.oppY + f.oppHurtTop).second : 0);
    ripples.push_back(f.oppShiftX);
  }
  EXPECT_EQ(frames, 33);
  ExpectTrace("oppHurtTop", hurt, {0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 96, 96, 96, 96, 96, 96, 96, 96,
                                   96, 88, 80, 72, 64, 56, 48, 40, 32, 24, 16, 8});
  // The counter runs from 2 to 9 while she is hidden. The ninth hidden frame picks the new place
  // and sets 40, which stays through the rise until the last frame clears it.
  ExpectTrace("oppMoveTicks", ticks, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 40,
                                      40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 0});
  // While sinking and rising the top rows of walk frame 2 show, d px lower,
  // under the two ripple pictures in turn; hidden, nothing.
  for (int i = 0; i < 33; ++i) {
    const bool hidden = i >= 12 && i <= 20;
    EXPECT_EQ(bodyRows[i], hidden ? -1 : 0) << "frame " << i;
    // The toggle enters as her facing left it (30): anything but 0 becomes 0.
    if (!hidden) {
      // The nine hidden frames do not count for the toggle: frame 11 leaves it at 1 and frame 21
      // goes on with 0.
      EXPECT_EQ(ripples[i], (i < 12 ? i : i - 21) % 2) << "ripple, frame " << i;
    }
  }
  EXPECT_EQ(f.oppX, 500) << "the place over the hero was drawn again";
  EXPECT_EQ(f.oppFacing, 0) << "turned to the hero";
  EXPECT_EQ(rnd.draws, 2);
  // Out of the sink her hurt box is whole again.
  Frame();
  EXPECT_EQ(f.oppHurtTop, 0);
}

TEST_F(IyokotuTest, ARandomSourceThatKeepsDrawingTheHerosPlacePutsHerOnHisFarSideAfterSixtyFourDraws) {
  struct Case {
    int heroX;
    int overHim;  // draws over the hero before one clear of him
    int draws;    // the relocation's draws
    int x;        // where she comes up
  };
  const Case cases[] = {
      {100, 1000, 64, 639},  // left half: his far side is the right edge
      {400, 1000, 64, 0},    // right half: the left edge
      {100, 63, 64, 500},    // the sixty-fourth draw is still taken
      {100, 0, 1, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hero at " << c.heroX << ", " << c.overHim << " draws over him");
    HeroAt(c.heroX, 176);
    f.oppX = 300;
    f.oppState = 4;
    // Depth 96 with the counter at 9 is the eve of the last hidden frame, so a single frame makes
    // all the relocation's draws.
    f.oppMoveStep = 96;
    f.oppMoveTicks = 9;
    // A case can leave draws unused: the first takes 64 of its 1001 values.
    rnd.values.clear();
    for (int i = 0; i < c.overHim; ++i) rnd.values.push_back(Picks(c.heroX + 20, 640));
    rnd.values.push_back(Picks(500, 640));
    const int before = rnd.draws;
    Frame();
    EXPECT_EQ(rnd.draws - before, c.draws);
    EXPECT_EQ(f.oppMoveTicks, 40);
    EXPECT_EQ(f.oppX, c.x);
  }
}

// Both are 80 wide: with the hero at 250 a place is clear of him up to 169
// and from 331; 170 and 330 touch him and are drawn again.
TEST_F(IyokotuTest, SheComesUpOnlyWhereSheDoesNotTouchTheHero) {
  struct Case {
    std::vector<int> picks;
    int x;
  } cases[] = {{{170, 330, 169}, 169}, {{330, 170, 331}, 331}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    HeroAt(250, 176);
    f.oppX = 300;
    f.oppState = 4;
    f.oppMoveStep = 96;
    f.oppMoveTicks = 9;
    rnd.values.clear();
    for (int x : c.picks) rnd.values.push_back(Picks(x, 640));
    const int before = rnd.draws;
    Frame();
    EXPECT_EQ(rnd.draws - before, 3);
    EXPECT_EQ(f.oppX, c.x);
  }
}

TEST_F(IyokotuTest, AHitWhileSheIsHiddenShowsHerWholeAndHerHurtBoxComesBack) {
  f.oppState = 4;
  f.oppMoveStep = 96;
  f.oppMoveTicks = 5;
  f.oppHurtTop = 96;
  // The hit replaces the sink before its rise could bring oppHurtTop back from 96, so the reaction
  // itself has to restore it.
  f.oppState = FighterHit;
  f.oppMoveTicks = 0;
  f.heroHitPower = 2;
  rnd.values = {Picks(8, 9)};
  Frame();
  EXPECT_EQ(At(316, 176), Pic(IyoHit, false));
  EXPECT_EQ(f.oppHurtTop, 0);
  // Into the next round too.
  ResetAtFight(f);
  EXPECT_EQ(f.oppHurtTop, 0);
}

TEST_F(IyokotuTest, TheDiveRisesFourStepsThenSwoopsThreeFramesAndLands) {
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right ? "facing right" : "facing left");
    f.oppX = 300;
    f.oppY = 176;
    f.oppHeightStep = 0;
    f.oppDirX = 0;
    Face(right);
    f.oppState = 3;
    std::vector<int> xs, ys, states;
    for (int i = 0; i < 8; ++i) {
      f.heroState = FighterNeutral;
      // A touch left from the frame before does not make the swoop a grab.
      if (i >= 4) f.heroTouching = 0, f.oppTouching = 0;
      Frame();
      xs.push_back(f.oppX);
      ys.push_back(f.oppY);
      states.push_back(f.oppState);
      if (i >= 4 && i <= 6) {
        EXPECT_EQ(At(f.oppX - f.oppShiftX, f.oppY), Pic(IyoDive, right)) << "frame " << i;
      }
    }
    const int d = right ? 1 : -1;
    ExpectTrace("oppY", ys, {146, 116, 86, 56, 86, 116, 146, 176});
    // The four rising steps go straight up, 30 px each. Each swoop frame then goes 64 px forward
    // and 30 down, and the landing frame only down, so she ends 192 px from where she began.
    ExpectTrace("oppX", xs, {300, 300, 300, 300, 300 + 64 * d, 300 + 128 * d, 300 + 192 * d, 300 + 192 * d});
    ExpectTrace("oppState", states, {3, 3, 3, 3, 3, 3, 3, 0});
    EXPECT_EQ(f.oppHitPower, 4);
    EXPECT_EQ(f.oppHitW, 140);
    EXPECT_EQ(At(f.oppX, 176), Pic(IyoCrouch, right)) << "the landing";
  }
  EXPECT_EQ(Played("ｲﾖｺﾂｱﾀ.WAV"), 2);
  EXPECT_EQ(Played("スチャッ.WAV"), 2);
}

TEST_F(IyokotuTest, TheRushSpinsThroughItsFramesAndSoundsFromItsSeventeenthFrame) {
  g.c.StrengthLevel = 6;
  Face(true);
  f.oppX = 0;
  f.oppState = 5;
  // Per frame: the turn draw (never 2) and the end draw (4: ends at 29).
  rnd.rest = 0.99;
  std::vector<int> cols;
  int frames = 0;
  while (f.oppState == 5 && frames < 40) {
    Frame();
    ++frames;
    // She is drawn before she moves, so the picture's left edge lies 32 px behind the oppX the
    // frame leaves.
    if (f.oppState == 5) cols.push_back(At(f.oppX - 32 - f.oppShiftX >= 0 ? f.oppX - 32 : 0, f.oppY).first);
  }
  EXPECT_EQ(frames, 29);
  EXPECT_EQ(Played("ｲﾖｶﾈ.WAV"), 1);
  EXPECT_EQ(Played("ボッ.WAV"), 29 - 16);
  EXPECT_EQ(cols[0], FacingOffset + 0);
  EXPECT_EQ(cols[1], FacingOffset + 130);
  EXPECT_EQ(cols[2], FacingOffset + 260);
  EXPECT_EQ(cols[3], FacingOffset + 0);
  // After sixteen steps she is at 512, still short of 530, so a seventeenth takes her to 544,
  // where she stays.
  EXPECT_EQ(f.oppX, 544) << "32 px a frame while short of 530";
  // A draw of 0 ends it on its first frame, with no test.
  f.oppState = 5;
  // A marker: a hit test would overwrite this width, so finding 1 afterwards shows that none was
  // made.
  f.oppHitW = 1;
  rnd.values = {0.99, Picks(0, 5)};
  Frame();
  EXPECT_EQ(f.oppState, FighterNeutral);
  EXPECT_EQ(f.oppHitW, 1);
}

TEST_F(IyokotuTest, HerVictoryIsTenFramesWithHerCryFirst) {
  f.oppState = FighterVictory;
  f.oppMoveTicks = 0;
  g.t.Timer2.start(50);
  Frame();  // the landing
  EXPECT_EQ(At(300, 176), Pic(IyoWalk[0], false));
  std::vector<int> cols;
  for (int i = 0; i < 10; ++i) {
    Frame();
    // The tenth picture is drawn 20 px higher than the others, so it is looked for at 156.
    cols.push_back(At(300, i == 9 ? 156 : 176).first);
  }
  ExpectTrace("victory column", cols, {0, 200, 400, 400, 0, 200, 400, 400, 600, 800});
  EXPECT_EQ(f.roundFlow, RoundLost);
  EXPECT_EQ(f.oppFacing, FacingOffset) << "the facing flips on the ninth";
  EXPECT_EQ(Played("ｲﾖﾀﾞｻ.WAV"), 1);
}
