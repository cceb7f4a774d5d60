// Every bound the hero's movement has that the walk table does not hold,
// on both sides and in both facings, one pixel inside it and one past it:
// the push-apart in the air, the clean hit's push, the knock-down's and the
// knock-out's carries, the throw, the round-end landing, the camera's
// follow, and both shots leaving the field.
#include <functional>

#include "tests/FightFixture.h"
#include "tests/OpponentFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

struct HeroBounds : FightFixture {
  CountingRandom rnd;
  HeroBounds() { hp.platform.random = &rnd; }
  // Facing the opponent on his right or left, on the ground at x.
  void At(bool right, int x) {
    NewRound();
    rnd.values.clear();
    g.t.Timer4.stop();
    g.t.Timer5.stop();
    f.heroX = i16(x);
    f.heroFacing = right ? 0 : FacingOffset;
    f.heroShiftX = right ? 0 : 30;
    f.heroMoveTicks = 0;
    f.heroHitStreak = 0;
    f.heldKey = 0;
    f.oppX = i16(right ? 1500 : -1500);  // out of reach
    f.oppY = 176;
  }
};

using HeroSetUp = std::function<void(HeroBounds&)>;
using HeroField = std::function<int(const FightRecord&)>;

struct HeroBound {
  const char* what;
  bool right;  // he faces right
  int x;
  HeroSetUp setUp;
  HeroField field;
  int want;
  int frames = 1;
};

int HeroXOf(const FightRecord& f) { return f.heroX; }
int ScrollXOf(const FightRecord& f) { return f.scrollX; }
int OppXAfter(const FightRecord& f) { return f.oppX; }
int ScrollYOf(const FightRecord& f) { return f.scrollY; }
int HeroStateOf(const FightRecord& f) { return f.heroState; }
int HeroPhaseOf(const FightRecord& f) { return f.heroJumpPhase; }

// In the air at y with the camera at scrollY, in the given state and phase.
HeroSetUp Aloft(int state, int phase, int y, int scrollY) {
  return [=](HeroBounds& t) {
    t.f.heroState = i16(state), t.f.heroJumpPhase = i16(phase), t.f.heroY = i16(y), t.f.scrollY = i16(scrollY);
    t.f.oppHitPower = 2, t.f.heroMoveStep = 1, t.f.heroShiftX = 0;
    t.f.heroDirX = 0;
  };
}

// Rising into Jennifer (70 wide) standing dx px to his right (negative: to
// his left); the draw picks the way when the push is a toss-up.
HeroSetUp HeroRiseInto(int dx, double toss = 0.99) {
  return [dx, toss](HeroBounds& t) {
    t.f.heroJumpPhase = JumpRising;
    t.f.oppX = i16(t.f.heroX + dx);
    t.rnd.values = {toss};
  };
}
HeroSetUp HeroCleanHit() {
  return [](HeroBounds& t) { t.f.heroState = FighterHit, t.f.oppHitPower = 2; };
}
HeroSetUp KnockedDownInTheAir() {
  return [](HeroBounds& t) {
    t.f.heroState = FighterHit, t.f.oppHitPower = 2, t.f.heroJumpPhase = JumpFalling, t.f.heroY = 56;
  };
}
HeroSetUp KnockedOutInTheAir(int frame) {
  return [frame](HeroBounds& t) {
    t.f.heroState = FighterKO, t.f.heroShiftX = i16(frame), t.f.heroJumpPhase = JumpFalling, t.f.heroY = -100;
    t.f.heroDirX = t.f.heroFacing == 0 ? -1 : 1;
  };
}
HeroSetUp HeroLanding(int dirX) {
  return [dirX](HeroBounds& t) {
    t.f.heroState = FighterVictory, t.f.heroShiftX = 0, t.f.heroDirX = i16(dirX);
    t.f.heroJumpPhase = JumpFalling, t.f.heroY = 56;
  };
}
HeroSetUp HeroWalk(int vk, int scrollX) {
  return [vk, scrollX](HeroBounds& t) { t.f.heldKey = i16(vk), t.f.scrollX = i16(scrollX), t.f.oppX = 900; };
}

TEST_F(HeroBounds, EveryBoundHoldsOnBothSides) {
  const HeroBound bounds[] = {
      // The push-apart: left from 0 and above, right up to 530, else a toss.
      {"pushed left at 0", true, 0, HeroRiseInto(40, Picks(0, 2)), HeroXOf, -16},
      {"before 0 the toss pushes him right", true, -1, HeroRiseInto(40, Picks(0, 2)), HeroXOf, 15},
      {"before 0 the toss pushes him left", true, -1, HeroRiseInto(40, Picks(1, 2)), HeroXOf, -17},
      {"pushed right at 530", false, 530, HeroRiseInto(-40, Picks(1, 2)), HeroXOf, 546},
      {"beyond 530 the toss pushes him left", false, 531, HeroRiseInto(-40, Picks(1, 2)), HeroXOf, 515},
      {"beyond 530 the toss pushes him right", false, 531, HeroRiseInto(-40, Picks(0, 2)), HeroXOf, 547},
      // A clean hit: back 16 while facing right from 0 on, else on 16 up to 640.
      {"a clean hit pushes him back from 0", true, 0, HeroCleanHit(), HeroXOf, -16},
      {"before 0 a clean hit pushes him forward", true, -1, HeroCleanHit(), HeroXOf, 15},
      {"a clean hit pushes him back from 640", false, 640, HeroCleanHit(), HeroXOf, 656},
      {"beyond 640 a clean hit leaves him", false, 641, HeroCleanHit(), HeroXOf, 641},
      // The knock-down carries him while he stands in 0..530.
      {"knocked down at 0 he is carried", true, 0, KnockedDownInTheAir(), HeroXOf, -16},
      {"knocked down before 0 he is not", true, -1, KnockedDownInTheAir(), HeroXOf, -1},
      {"knocked down at 530 he is carried", false, 530, KnockedDownInTheAir(), HeroXOf, 546},
      {"knocked down beyond 530 he is not", false, 531, KnockedDownInTheAir(), HeroXOf, 531},
      // The knock-out carries him on nine frames, with no bound.
      {"knocked out beyond the field he is carried", true, -300, KnockedOutInTheAir(8), HeroXOf, -316},
      {"on the tenth frame no longer", true, -300, KnockedOutInTheAir(9), HeroXOf, -300},
      {"knocked out the other way", false, 900, KnockedOutInTheAir(0), HeroXOf, 916},
      // Thrown: put just past the opponent (Jennifer, 70 wide), then 16 px on.
      {"thrown facing right", true, 300,
       [](auto& t) { t.f.heroState = FighterThrown, t.f.heroMoveStep = 0, t.f.oppX = 380; }, HeroXOf, 380 + 70 + 16},
      {"thrown facing left", false, 300,
       [](auto& t) { t.f.heroState = FighterThrown, t.f.heroMoveStep = 0, t.f.oppX = 220; }, HeroXOf, 220 - 80 - 16},
      // The round-end landing steps while the step lands strictly inside 0..530.
      {"the landing steps to 529", true, 513, HeroLanding(1), HeroXOf, 529},
      {"the landing holds short of 530", true, 514, HeroLanding(1), HeroXOf, 514},
      {"the landing steps to 1", false, 17, HeroLanding(-1), HeroXOf, 1},
      {"the landing holds short of 0", false, 16, HeroLanding(-1), HeroXOf, 16},
      // The camera follows once the step ahead passes 340 or 200, inside 2..130.
      {"walking right to 324 the camera stays", true, 308, HeroWalk(VkRight, 70), ScrollXOf, 70},
      {"walking right to 325 it follows", true, 309, HeroWalk(VkRight, 70), ScrollXOf, 72},
      {"and the opponent keeps his place in BACK", true, 309, HeroWalk(VkRight, 70), OppXAfter, 898},
      {"it follows up to 130", true, 309, HeroWalk(VkRight, 128), ScrollXOf, 130},
      {"not past it", true, 309, HeroWalk(VkRight, 130), ScrollXOf, 130},
      {"nor the opponent with it", true, 309, HeroWalk(VkRight, 130), OppXAfter, 900},
      {"walking left to 216 the camera stays", true, 232, HeroWalk(VkLeft, 70), ScrollXOf, 70},
      {"walking left to 215 it follows", true, 231, HeroWalk(VkLeft, 70), ScrollXOf, 68},
      {"and the opponent keeps his place in BACK", true, 231, HeroWalk(VkLeft, 70), OppXAfter, 902},
      {"it follows down to 2", true, 231, HeroWalk(VkLeft, 4), ScrollXOf, 2},
      {"not past it", true, 231, HeroWalk(VkLeft, 2), ScrollXOf, 2},
      // The camera steps up while a rise ends at y 50 or above it, and down
      // while a fall does; a jump turns once it rises past -100.
      {"rising to 50 the camera steps up", true, 300, Aloft(FighterNeutral, JumpRising, 80, 20), ScrollYOf, 18},
      {"rising to 51 it does not", true, 300, Aloft(FighterNeutral, JumpRising, 81, 20), ScrollYOf, 20},
      {"rising to -100 he rises on", true, 300, Aloft(FighterNeutral, JumpRising, -70, 20), HeroPhaseOf, JumpRising},
      {"rising to -101 he turns", true, 300, Aloft(FighterNeutral, JumpRising, -71, 20), HeroPhaseOf, JumpFalling},
      {"falling to 50 the camera steps down", true, 300, Aloft(FighterNeutral, JumpFalling, 20, 10), ScrollYOf, 12},
      {"falling to 51 it does not", true, 300, Aloft(FighterNeutral, JumpFalling, 21, 10), ScrollYOf, 10},
      {"a round-end landing to 50 steps it down", true, 300, Aloft(FighterVictory, JumpFalling, 20, 10), ScrollYOf,
       12},
      {"to 51 it does not", true, 300, Aloft(FighterVictory, JumpFalling, 21, 10), ScrollYOf, 10},
      {"a knock-down's fall to 50 steps it down", true, 300,
       [](auto& t) { Aloft(FighterHit, JumpFalling, 20, 10)(t), t.f.heroMoveTicks = 3; }, ScrollYOf, 12},
      {"to 51 it does not", true, 300,
       [](auto& t) { Aloft(FighterHit, JumpFalling, 21, 10)(t), t.f.heroMoveTicks = 3; }, ScrollYOf, 10},
      {"a knock-out's fall to 50 steps it down", true, 300,
       [](auto& t) { Aloft(FighterKO, JumpFalling, 20, 10)(t), t.f.heroShiftX = 3; }, ScrollYOf, 12},
      {"to 51 it does not", true, 300, [](auto& t) { Aloft(FighterKO, JumpFalling, 21, 10)(t), t.f.heroShiftX = 3; },
       ScrollYOf, 10},
      {"thrown up to 50 the camera steps up", true, 300,
       [](auto& t) { Aloft(FighterThrown, JumpFalling, 80, 20)(t), t.f.heroMoveTicks = 1; }, ScrollYOf, 18},
      {"thrown up to 51 it does not", true, 300,
       [](auto& t) { Aloft(FighterThrown, JumpFalling, 81, 20)(t), t.f.heroMoveTicks = 1; }, ScrollYOf, 20},
      {"thrown up to -100 he flies on", true, 300,
       [](auto& t) { Aloft(FighterThrown, JumpFalling, -70, 20)(t), t.f.heroMoveTicks = 1; }, HeroStateOf,
       FighterThrown},
      {"thrown up to -101 he takes the hit", true, 300,
       [](auto& t) { Aloft(FighterThrown, JumpFalling, -71, 20)(t), t.f.heroMoveTicks = 1; }, HeroStateOf,
       FighterHit},
      {"a rising spin up to 50 steps the camera up", true, 300,
       [](auto& t) { Aloft(HeroRisingSpin, JumpFalling, 80, 20)(t), t.f.heroMoveStep = 3; }, ScrollYOf, 18},
      {"up to 51 it does not", true, 300,
       [](auto& t) { Aloft(HeroRisingSpin, JumpFalling, 81, 20)(t), t.f.heroMoveStep = 3; }, ScrollYOf, 20},
      // Knocked down high up he is carried on nine frames of his fall.
      {"a high knock-down carries him nine frames", true, 400,
       [](auto& t) { Aloft(FighterHit, JumpFalling, -124, 20)(t), t.f.heroHitStreak = 5; }, HeroXOf, 400 - 16 * 9, 12},
  };
  for (const HeroBound& b : bounds) {
    SCOPED_TRACE(b.what);
    At(b.right, b.x);
    b.setUp(*this);
    for (int n = 0; n < b.frames; ++n) HeroStep(g);
    EXPECT_EQ(b.field(f), b.want);
  }
}

// Both shots fly 24 px a tick and are taken off once past 640 or -100.
TEST_F(HeroBounds, ShotsLeaveTheFieldPast640AndMinus100) {
  struct Shot {
    int opponentNo;  // 0: the hero's shot
    int x, dir;
    bool flies;
  };
  const Shot shots[] = {
      {0, 616, 1, true},   {0, 617, 1, false},  {0, -76, -1, true}, {0, -77, -1, false},
      {3, 616, 1, true},   {3, 617, 1, false},  {3, -76, -1, true}, {3, -77, -1, false},
      {4, 616, 1, true},   {4, 617, 1, false},  {4, -76, -1, true}, {4, -77, -1, false},
      {6, 616, 1, true},   {6, 617, 1, false},  {6, -76, -1, true}, {6, -77, -1, false},
  };
  for (const Shot& s : shots) {
    SCOPED_TRACE(testing::Message() << (s.opponentNo ? "opponent " : "hero ") << s.opponentNo << " shot from " << s.x
                                    << " going " << s.dir);
    At(true, 300);
    f.heroY = 176;
    f.oppX = 300;
    f.oppY = 176;
    if (s.opponentNo == 0) {
      f.heroShotX = i16(s.x), f.heroShotY = 10, f.heroShotDir = i16(s.dir);
      g.t.Timer4.start(g.c.HeroShotIntervalMs);
      HeroShotTick(g);
      EXPECT_EQ(g.t.Timer4.running(), s.flies);
      EXPECT_EQ(f.heroShotX, s.flies ? s.x + 24 * s.dir : 0);
      EXPECT_EQ(f.heroShotDir, s.flies ? s.dir : 0);
    } else {
      g.c.OpponentNo = i16(s.opponentNo);
      f.oppShotX = i16(s.x), f.oppShotY = 10, f.oppShotDir = i16(s.dir);
      g.t.Timer5.start(g.c.OpponentShotIntervalMs);
      OpponentShotTick(g);
      EXPECT_EQ(g.t.Timer5.running(), s.flies);
      EXPECT_EQ(f.oppShotX, s.flies ? s.x + 24 * s.dir : 0);
      EXPECT_EQ(f.oppShotDir, s.flies ? s.dir : 0);
      g.c.OpponentNo = 2;
    }
  }
}

}  // namespace
