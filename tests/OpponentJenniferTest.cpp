// Jennifer: which picture each state draws in both facings, her sounds, and
// the tick traces of her flurry, her rolling rush and her chance walk frame.
#include <functional>
#include <vector>

#include "assets/JenbmpRegions.h"
#include "tests/OpponentSheetFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

// A test sets a scene with Stand, changes the fields of the move, calls Step for one frame and
// checks the record, the sounds or, through DrewAt, the picture. Stand leaves oppShotX, oppLife,
// the list of played sounds and the count of draws as they are, so a test with several scenes must
// see to those itself.
struct JenniferFixture : OpponentSheetFixture {
  JenniferFixture()
      : OpponentSheetFixture(2, "JENBMP", JenbmpW, JenbmpH, kJenbmpRegions, std::size(kJenbmpRegions),
                             {"ボッ.WAV", "ｴｲ.WAV", "ﾎｯﾎｯﾎ.WAV", "ｷｧｱｱ.WAV", "ﾓｳﾀﾞﾒ.WAV", "女王.WAV"}) {}

  // Jennifer on her ground at x 250, the hero far off on the side she faces.
  void Stand(bool right) {
    f.oppX = 250;
    f.oppY = 176;
    f.oppState = FighterNeutral;
    f.oppJumpPhase = JumpOnGround;
    f.oppCrouching = 0;
    f.oppPoseShown = f.oppMoveStep = f.oppMoveTicks = f.oppHitStreak = 0;
    f.oppWalkFrame = 0;
    f.oppDirX = 0;
    f.oppTouching = f.heroTouching = 0;
    f.heroState = FighterNeutral;
    // With the hero on the side she faces, a neutral step that turns her towards him keeps the
    // facing the test asked for.
    HeroAt(right ? 620 : -300, 176);
    Face(right);
    // Wipes the previous scene, whose picture could otherwise be taken for the one the next step
    // should draw.
    g.s.PP.clear(Rgb(1, 2, 3));
    // Leftover scripted values would shift the draws of the next scene; with the script empty, a
    // draw gives 0.99.
    rnd.values.clear();
  }
};

// Where a picture lies: from the record before the step or after it, and
// whether wide attack pictures shift it by oppShiftX.
enum class JenAt { Before, After };

// One row of the picture table: set turns the standing scene into the state under test, and the
// fields after it say which picture must appear and where. The picture is held by reference, so
// the sprite must outlive the row.
struct JenniferCase {
  const char* what;
  std::function<void(JenniferFixture&)> set;
  const SheetSprite& picture;
  JenAt at;
  bool shifted;
  // Pixels below oppY: 70 for the lying pictures, which from 176 start at 246.
  int dy = 0;
  bool otherSide = false;  // shown turned to the other side
};

}  // namespace

// The flurry flips its toggle before drawing, so entering with oppShotX 1 shows picture 0, and
// entering with 0 shows picture 1. Its draw of 5 keeps the move going past the first frame; a draw
// of 0 would end it there and show the walk picture instead.
TEST_F(JenniferFixture, EachStateDrawsItsOwnPictureInBothFacings) {
  const JenniferCase cases[] = {
      {"walk 0", [](auto&) {}, JenWalk[0], JenAt::After, false},
      {"walk 1", [](auto& t) { t.f.oppWalkFrame = 1; }, JenWalk[1], JenAt::After, false},
      {"walk 2", [](auto& t) { t.f.oppWalkFrame = 2; }, JenWalk[2], JenAt::After, false},
      {"walk 3", [](auto& t) { t.f.oppWalkFrame = 3; }, JenWalk[3], JenAt::After, false},
      {"crouch", [](auto& t) { t.f.oppCrouching = 1; }, JenCrouch, JenAt::After, false},
      {"rising", [](auto& t) { t.f.oppJumpPhase = JumpRising; }, JenAir, JenAt::After, false},
      {"falling", [](auto& t) { t.f.oppJumpPhase = JumpFalling, t.f.oppY = 86; }, JenAir, JenAt::After, false},
      {"landing", [](auto& t) { t.f.oppJumpPhase = JumpFalling, t.f.oppY = 146; }, JenCrouch, JenAt::After, false},
      {"punch", [](auto& t) { t.f.oppState = FighterPunch; }, JenPunch, JenAt::After, true},
      {"crouching punch", [](auto& t) { t.f.oppState = FighterPunch, t.f.oppCrouching = 1; }, JenCrouchPunch,
       JenAt::After, true},
      {"kick", [](auto& t) { t.f.oppState = FighterKick; }, JenKick, JenAt::After, true},
      {"crouching kick", [](auto& t) { t.f.oppState = FighterKick, t.f.oppCrouching = 1; }, JenCrouchKick,
       JenAt::After, true},
      {"flurry, toggle to 0",
       [](auto& t) { t.f.oppState = 3, t.f.oppShotX = 1, t.rnd.values = {Picks(5, 15)}; }, JenFlurry[0], JenAt::After,
       true},
      {"flurry, toggle to 1",
       [](auto& t) { t.f.oppState = 3, t.f.oppShotX = 0, t.rnd.values = {Picks(5, 15)}; }, JenFlurry[1], JenAt::After,
       true},
      {"rush", [](auto& t) { t.f.oppState = 4; }, JenRush, JenAt::Before, true},
      {"grab 0", [](auto& t) { t.f.oppState = 5, t.f.oppTouching = 1; }, JenGrab[0], JenAt::After, false},
      {"grab 1", [](auto& t) { t.f.oppState = 5, t.f.oppTouching = 1, t.f.oppMoveStep = 1; }, JenGrab[1], JenAt::After,
       false},
      {"guard",
       [](auto& t) {
         // The lowest draw makes her guard. The clean-hit row gives no script and gets 0.99, which
         // does not.
         t.f.oppState = FighterHit, t.f.heroHitPower = 2, t.g.c.StrengthLevel = 1, t.rnd.values = {0.0};
       },
       JenGuard, JenAt::After, false},
      {"clean hit", [](auto& t) { t.f.oppState = FighterHit, t.f.heroHitPower = 2; }, JenHit, JenAt::After, false},
      {"knock-down", [](auto& t) { t.f.oppState = FighterHit, t.f.heroHitPower = 2, t.f.oppHitStreak = 5; },
       JenKnockDown, JenAt::After, false, 70},
      {"knock-out", [](auto& t) { t.f.oppState = FighterKO; }, JenKnockDown, JenAt::After, false, 70},
      {"victory, landed", [](auto& t) { t.f.oppState = FighterVictory; }, JenWalk[0], JenAt::After, false},
      {"victory, falling", [](auto& t) { t.f.oppState = FighterVictory, t.f.oppY = 86; }, JenAir, JenAt::After, false},
      {"victory 1", [](auto& t) { t.f.oppState = FighterVictory, t.f.oppMoveTicks = 1; }, JenVictory[0], JenAt::After,
       false},
      {"victory 2", [](auto& t) { t.f.oppState = FighterVictory, t.f.oppMoveTicks = 2; }, JenVictory[1], JenAt::After,
       false},
      {"victory 3", [](auto& t) { t.f.oppState = FighterVictory, t.f.oppMoveTicks = 3; }, JenVictory[2], JenAt::After,
       false},
      {"victory 4", [](auto& t) { t.f.oppState = FighterVictory, t.f.oppMoveTicks = 4; }, JenVictory[3], JenAt::After,
       false},
      {"victory 5, turned",
       [](auto& t) {
         // The row starts in the middle of the sequence, so the turn is put in by hand, and
         // otherSide makes the check expect the picture on that side.
         t.f.oppState = FighterVictory, t.f.oppMoveTicks = 5, t.f.oppFacing = t.f.oppFacing == 0 ? FacingOffset : 0;
       },
       JenVictory[3], JenAt::After, false, 0, true},
      {"victory 7", [](auto& t) { t.f.oppState = FighterVictory, t.f.oppMoveTicks = 7; }, JenVictory[3], JenAt::After,
       false},
      {"time-up stance", [](auto& t) { t.f.oppState = FighterTimeOver, t.f.oppMoveTicks = 1, t.f.oppWalkFrame = 2; },
       JenWalk[2], JenAt::After, false},
  };
  for (const bool right : {true, false}) {
    for (const JenniferCase& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << (right ? ", facing right" : ", facing left"));
      Stand(right);
      c.set(*this);
      // The spark of a clean hit lands clear of the cell's centre.
      if (rnd.values.empty()) rnd.values = {0.99, 0.99, 0.99};
      // Kept because the rush draws first and moves afterwards: facing right from 250, oppX is 282
      // after the step, while the picture lies at 250 less oppShiftX.
      const int x0 = f.oppX, y0 = f.oppY;
      Step();
      const int x = (c.at == JenAt::Before ? x0 : f.oppX) - (c.shifted ? f.oppShiftX : 0);
      const int y = (c.at == JenAt::Before ? y0 : f.oppY) + c.dy;
      EXPECT_TRUE(DrewAt(c.picture, c.otherSide ? !right : right, x, y));
    }
  }
  // The fixture's constructor resets this check, so one test here covers the whole table in both
  // facings.
  EXPECT_EQ(opp::RegionsOutside(), 0) << opp::FirstRegionOutside();
}

// One draw out of 15 sets the length: 5 gives five blows and a sixth frame that ends the move. The
// toggle flips as a frame begins, so from 0 the first blow has the high box (67 px from the top)
// and the second the low one (89 px from row 15).
TEST_F(JenniferFixture, HerFlurryLastsItsDrawnLengthCryingEveryOtherFrameAndAlternatingItsBoxes) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "facing right" : "facing left");
    Stand(right);
    HeroAt(right ? 300 : 200, 176);  // in reach, not touching
    f.oppState = 3;
    f.oppShotX = 0;
    rnd.values = {Picks(5, 15)};
    hp.wave.played.clear();
    struct Box {
      i16 x, y, w, h;
      bool operator==(const Box&) const = default;
    };
    std::vector<Box> boxes;
    std::vector<int> cries;
    int frames = 0, hits = 0;
    while (f.oppState == 3 && frames < 20) {
      // Step does not bring him back to neutral here, so a state left by one blow would be counted
      // again as a hit on the next frame.
      f.heroState = FighterNeutral;  // the hero is ready for each blow
      const std::size_t before = hp.wave.played.size();
      Step();
      ++frames;
      hits += f.heroState == FighterHit;
      cries.push_back(int(hp.wave.played.size() - before));
      if (f.oppState == 3) boxes.push_back({f.oppHitX, f.oppHitY, f.oppHitW, f.oppHitH});
    }
    // Five blows, then the frame that ends it.
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(cries, (std::vector<int>{1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(Played("ｴｲ.WAV"), 3);
    // Facing right the box reaches from 53 to 130, facing left from -20 to 57.
    const i16 x = right ? 53 : -20;
    const Box high{x, 0, 77, 67}, low{x, 15, 77, 89};
    EXPECT_EQ(boxes, (std::vector<Box>{high, low, high, low, high}));
    EXPECT_EQ(f.oppHitPower, 4);
    EXPECT_EQ(hits, 5) << "each blow may land";
    EXPECT_EQ(f.oppMoveStep, 0);
    EXPECT_EQ(f.oppMoveTicks, 0);
  }
}

// The toggle goes from 0 to 1 and the cry plays before the length of 0 ends the move, so one cry
// is heard with no blow behind it. The frame then carries on as a neutral one.
TEST_F(JenniferFixture, AFlurryOfNoBlowsEndsOnItsFirstFrameAndMayStillCry) {
  Stand(false);
  f.oppState = 3;
  f.oppShotX = 0;
  rnd.values = {Picks(0, 15)};
  Step();
  EXPECT_EQ(f.oppState, FighterNeutral);
  EXPECT_EQ(Played("ｴｲ.WAV"), 1);
  EXPECT_TRUE(DrewAt(JenWalk[0], false, f.oppX, f.oppY)) << "the walk picture in the same frame";
}

// The rush ends by length or by place. From 10 it makes fifteen steps and reaches 490. From 460 it
// ends early: 524 is still inside 1..529, so another step goes to 556, and the frame after that
// ends the move. The field test therefore looks at the x from before the step.
TEST_F(JenniferFixture, HerRushRollsThirtyTwoPixelsAFrameTowardsTheHeroAndStopsAfterLeavingTheField) {
  struct Case {
    bool right;
    i16 startX;
    std::vector<int> xs;  // oppX after each rushing frame
  };
  std::vector<int> far;
  for (int i = 1; i <= 15; ++i) far.push_back(10 + 32 * i);
  const Case cases[] = {
      {true, 10, far},                         // the whole rush: 480 px
      {false, 100, {68, 36, 4, -28}},          // out of 1..529 after its fourth frame
      {true, 460, {492, 524, 556}},            // and on the right
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.right ? "right from " : "left from ") << c.startX);
    Stand(c.right);
    f.oppX = c.startX;
    // At this distance contact plays no part in the recorded positions.
    HeroAt(c.right ? 2000 : -2000, 176);
    f.oppState = 4;
    hp.wave.played.clear();
    std::vector<int> xs;
    for (int i = 0; i < 20 && f.oppState == 4; ++i) {
      Step();
      if (f.oppState == 4) xs.push_back(f.oppX);
    }
    EXPECT_EQ(xs, c.xs);
    EXPECT_EQ(f.oppState, FighterNeutral);
    EXPECT_EQ(f.oppDirX, 0);
    EXPECT_EQ(Played("ﾎｯﾎｯﾎ.WAV"), 1);
  }
  // Whatever the facing, the box is her rolling body at (oppX, oppY).
  Stand(false);
  // Now he stands within reach. She faces left, yet the box starts at 0, where her flurry and
  // punch start at -20 in that facing.
  HeroAt(200, 176);
  f.oppState = 4;
  Step();
  EXPECT_EQ(f.oppHitX, 0);
  EXPECT_EQ(f.oppHitY, 0);
  EXPECT_EQ(f.oppHitW, 150);
  EXPECT_EQ(f.oppHitH, 60);
  EXPECT_EQ(f.oppHitPower, 4);
  EXPECT_EQ(f.heroState, FighterHit);
}

// oppWalkFrame names the picture the coming step draws, and the step then advances it. The draw of
// 1 therefore still shows picture 0 and leaves 3; the next step shows picture 3 and goes back to
// 0.
TEST_F(JenniferFixture, HerFourthWalkFrameComesOnADrawOfOneInSevenAndIsFollowedByTheFirst) {
  Stand(false);
  // Plan: approach, attack and evade draws; then the walk frame's chance.
  rnd.values = {0.99, 0.99, 0.99, Picks(1, 7)};
  Step();
  EXPECT_TRUE(DrewAt(JenWalk[0], false, f.oppX, f.oppY));
  EXPECT_EQ(f.oppWalkFrame, 3);
  EXPECT_EQ(rnd.draws, 4);
  // Assigning the script drops whatever the previous step left unused, so the first three values
  // again meet the plan's draws.
  rnd.values = {0.99, 0.99, 0.99, Picks(6, 7)};
  Step();
  EXPECT_TRUE(DrewAt(JenWalk[3], false, f.oppX, f.oppY));
  EXPECT_EQ(f.oppWalkFrame, 0);
  // Any other draw leaves the cycle 0, 1, 2.
  const std::vector<double> others = {Picks(0, 7), Picks(2, 7), Picks(6, 7)};
  std::vector<int> seen;
  for (double d : others) {
    rnd.values = {0.99, 0.99, 0.99, d};
    Step();
    seen.push_back(f.oppWalkFrame);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
}

// The kick writes heroHitStreak 5 without waiting for contact: the hero at 600 stays neutral. Five
// is also the streak that turns a hit on her into a knock-down in the picture table. The sound
// belongs to the first frame; the second ends the move and adds none.
TEST_F(JenniferFixture, HerBlowsPlayTheirSoundAndHerCrouchingKickKnocksDownHitOrMiss) {
  Stand(true);
  HeroAt(600, 176);  // out of reach
  f.oppState = FighterKick;
  f.oppCrouching = 1;
  f.heroHitStreak = 0;
  Step();
  EXPECT_EQ(Played("ボッ.WAV"), 1);
  EXPECT_EQ(f.heroHitStreak, 5);
  EXPECT_EQ(f.heroState, FighterNeutral);
  EXPECT_EQ(f.oppHitX, 62);
  Step();
  EXPECT_EQ(f.oppState, FighterNeutral) << "the second frame ends it";
  EXPECT_EQ(Played("ボッ.WAV"), 1);
  // Facing left the box lies at -20.
  Stand(false);
  HeroAt(210, 176);
  f.oppState = FighterPunch;
  Step();
  EXPECT_EQ(f.oppHitX, -20);
  EXPECT_EQ(f.oppHitY, 10);
  EXPECT_EQ(f.oppHitPower, 2);
  EXPECT_EQ(f.heroState, FighterHit);
}

TEST_F(JenniferFixture, HerVoicesAreHerOwnAndHerVictoryEndsWithHerCryHeardToItsEnd) {
  Stand(false);
  f.oppState = FighterHit;
  f.heroHitPower = 2;
  f.oppHitStreak = 5;
  rnd.values = {0.99};
  Step();
  EXPECT_EQ(Played("ｷｧｱｱ.WAV"), 1);
  Stand(false);
  // One point of life does not outlast a blow of power 2, so this hit plays the knock-out voice
  // instead of the knock-down cry.
  f.oppLife = 1;
  f.oppState = FighterHit;
  f.heroHitPower = 2;
  rnd.values = {0.99, 0.99, 0.99};
  Step();
  EXPECT_EQ(Played("ﾓｳﾀﾞﾒ.WAV"), 1);
  Stand(false);
  f.oppState = FighterVictory;
  // Drops the two cries from the scenes above, so the size of 1 and index 0 below refer to the
  // victory alone.
  hp.wave.played.clear();
  // Steps until Timer8 has been given an interval, which marks the end of the victory here; eight
  // steps are the limit if that does not happen.
  for (int i = 0; i < 8 && g.t.Timer8.interval() == 0; ++i) Step();
  ASSERT_EQ(hp.wave.played.size(), 1u);
  EXPECT_EQ(Played("女王.WAV"), 1);
  EXPECT_TRUE(hp.wave.played[0].wait);
  EXPECT_EQ(f.roundFlow, RoundLost);
  EXPECT_EQ(f.oppFacing, 0) << "turned back after her one frame the other way";
}
