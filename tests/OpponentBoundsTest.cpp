// Every bound an opponent's movement has, on both sides and in both
// facings, one pixel inside it and one past it: the walk, the steps of a
// jump, the push-away, the screen edges of the plan, the lift, the lines in
// BACK, the carries of the reactions, the throw, and each move that travels.
#include <functional>
#include <vector>

#include "tests/OpponentFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

struct OpponentBounds : OpponentFixture {
  void Opponent(int no, bool right, int x, int y) {
    StillOpponent(no, x, y);
    // The hero far off on the side the opponent faces.
    HeroAt(right ? 1500 : -1500, 176);
    f.oppFacing = right ? FacingOffset : 0;
    const int shifts[7][2] = {{0, 30}, {0, 30}, {30, 0}, {-90, 130}, {30, 0}, {30, 0}, {30, 0}};
    f.oppShiftX = i16(shifts[no][right ? 1 : 0]);
  }
};

using OppSetUp = std::function<void(OpponentBounds&)>;
using OppField = std::function<int(const FightRecord&)>;

struct OppBound {
  const char* what;
  int no;
  bool right;
  int x, y;  // where the opponent stands as the frame begins
  OppSetUp setUp;
  int frames;
  OppField field;
  int want;
};

int OppXOf(const FightRecord& f) { return f.oppX; }
int OppYOf(const FightRecord& f) { return f.oppY; }
int OppStateOf(const FightRecord& f) { return f.oppState; }
int OppPlanOf(const FightRecord& f) { return f.oppPlan; }
int OppPhaseOf(const FightRecord& f) { return f.oppJumpPhase; }
int TakTurnX(const FightRecord& f) { return f.oppFlightDirX; }
int TakTurnY(const FightRecord& f) { return f.oppFlightDirY; }

OppSetUp WithPlan(int plan) {
  return [plan](OpponentBounds& t) { t.f.oppPlan = i16(plan); };
}
OppSetUp Jumping(int phase, int plan) {
  return [phase, plan](OpponentBounds& t) { t.f.oppPlan = i16(plan), t.f.oppJumpPhase = i16(phase); };
}
// Rising into a hero who stands dx px to its right (negative: to its left);
// the draw after the plan's three picks the way when the push is a toss-up.
OppSetUp OppRiseInto(int dx, double toss = 0.99) {
  return [dx, toss](OpponentBounds& t) {
    t.f.oppJumpPhase = JumpRising;
    t.HeroAt(t.f.oppX + dx, 176);
    t.rnd.values = {0.99, 0.99, 0.99, toss};
  };
}
OppSetUp OppMove(int state) {
  return [state](OpponentBounds& t) { t.f.oppState = i16(state); };
}
OppSetUp OppHit(bool guarded, bool airborne = false) {
  return [guarded, airborne](OpponentBounds& t) {
    t.f.oppState = FighterHit;
    t.f.heroHitPower = 2;
    t.g.c.StrengthLevel = guarded ? 9 : 0;
    if (airborne) t.f.oppJumpPhase = JumpFalling;
  };
}
OppSetUp OppWon(int dirX) {
  return [dirX](OpponentBounds& t) {
    t.f.oppState = FighterVictory, t.f.oppDirX = i16(dirX), t.f.oppJumpPhase = JumpFalling;
  };
}
// Takomatu in the middle of a long flight, going (dx, dy).
OppSetUp TakFlying(int dx, int dy) {
  return [dx, dy](OpponentBounds& t) {
    t.f.oppState = 4, t.f.oppMoveStep = 3, t.f.oppMoveTicks = 60;
    t.f.oppFlightDirX = i16(dx), t.f.oppFlightDirY = i16(dy);
  };
}
// Kumeo spinning on his second spin frame (he moves on every one).
OppSetUp KumSpinning(int dirX) {
  return [dirX](OpponentBounds& t) {
    t.f.oppState = 4, t.f.oppMoveStep = 2, t.f.oppAuxCount = 1, t.f.oppDirX = i16(dirX), t.f.oppJumpPhase = 2;
  };
}

TEST_F(OpponentBounds, EveryBoundHoldsOnBothSides) {
  const OppBound bounds[] = {
      // The walk: right while below 530, left while above 0.
      {"walks right from 529", 2, false, 529, 176, WithPlan(1), 1, OppXOf, 545},
      {"stands at 530", 2, false, 530, 176, WithPlan(1), 1, OppXOf, 530},
      {"walks left from 1", 2, true, 1, 176, WithPlan(2), 1, OppXOf, -15},
      {"stands at 0", 2, true, 0, 176, WithPlan(2), 1, OppXOf, 0},
      // A jump's step across keeps him inside 1..529.
      {"rises right to 529", 2, false, 513, 176, Jumping(JumpRising, 1), 1, OppXOf, 529},
      {"rises in place short of 530", 2, false, 514, 176, Jumping(JumpRising, 1), 1, OppXOf, 514},
      {"rises left to 1", 2, true, 17, 176, Jumping(JumpRising, 2), 1, OppXOf, 1},
      {"rises in place short of 0", 2, true, 16, 176, Jumping(JumpRising, 2), 1, OppXOf, 16},
      {"falls right to 529", 2, false, 513, 86, Jumping(JumpFalling, 1), 1, OppXOf, 529},
      {"falls in place short of 530", 2, false, 514, 86, Jumping(JumpFalling, 1), 1, OppXOf, 514},
      {"falls left to 1", 2, true, 17, 86, Jumping(JumpFalling, 2), 1, OppXOf, 1},
      {"falls in place short of 0", 2, true, 16, 86, Jumping(JumpFalling, 2), 1, OppXOf, 16},
      // The push-away: left from 0 and above, right below 531, else a toss.
      {"pushed left at 0", 2, true, 0, 176, OppRiseInto(30, Picks(0, 2)), 1, OppXOf, -16},
      {"past 0 the toss pushes him right", 2, true, -1, 176, OppRiseInto(30, Picks(0, 2)), 1, OppXOf, 15},
      {"past 0 the toss pushes him left", 2, true, -1, 176, OppRiseInto(30, Picks(1, 2)), 1, OppXOf, -17},
      {"pushed right at 530", 2, false, 530, 176, OppRiseInto(-30, Picks(1, 2)), 1, OppXOf, 546},
      {"past 530 the toss pushes him left", 2, false, 531, 176, OppRiseInto(-30, Picks(1, 2)), 1, OppXOf, 515},
      {"past 530 the toss pushes him right", 2, false, 531, 176, OppRiseInto(-30, Picks(0, 2)), 1, OppXOf, 547},
      // The plan turns him back past the screen's edges.
      {"beyond 600 the plan walks left", 2, false, 601, 176, WithPlan(0), 1, OppPlanOf, 2},
      {"at 600 the plan stands", 2, false, 600, 176, WithPlan(0), 1, OppPlanOf, 0},
      {"below -50 the plan walks right", 2, true, -51, 176, WithPlan(0), 1, OppPlanOf, 1},
      {"at -50 the plan stands", 2, true, -50, 176, WithPlan(0), 1, OppPlanOf, 0},
      // The lift: below 205 (Jennifer) he climbs and jumps.
      {"lifted from below 205", 2, true, 300, 206, WithPlan(0), 1, OppYOf, 176 - 30},
      {"not lifted at 205", 2, true, 300, 205, WithPlan(0), 1, OppYOf, 205},
      // Lines are fixed in BACK: the ground at 196 is oppY 176 at the home
      // camera, 188 with the camera 12 px up.
      {"lands on the ground line", 2, true, 300, 146, Jumping(JumpFalling, 0), 1, OppPhaseOf, JumpOnGround},
      {"still falls short of it", 2, true, 300, 145, Jumping(JumpFalling, 0), 1, OppPhaseOf, JumpFalling},
      {"lands on the line with the camera up", 2, true, 300, 158,
       [](auto& t) { t.f.scrollY = 8, t.f.oppJumpPhase = JumpFalling; }, 1, OppPhaseOf, JumpOnGround},
      {"falls on past oppY 176 with the camera up", 2, true, 300, 157,
       [](auto& t) { t.f.scrollY = 8, t.f.oppJumpPhase = JumpFalling; }, 1, OppPhaseOf, JumpFalling},
      {"rises on to -100", 2, true, 300, -70, Jumping(JumpRising, 0), 1, OppPhaseOf, JumpRising},
      {"turns to falling above it", 2, true, 300, -71, Jumping(JumpRising, 0), 1, OppPhaseOf, JumpFalling},
      // The reactions carry him without bounds.
      {"a guard pushes him back past 600", 2, true, 600, 176, OppHit(true), 1, OppXOf, 584},
      {"a guard pushes him back past 0", 2, false, 0, 176, OppHit(true), 1, OppXOf, 16},
      {"a clean hit pushes him back", 2, true, 640, 176, OppHit(false), 1, OppXOf, 624},
      {"a clean hit pushes him back the other way", 2, false, -100, 176, OppHit(false), 1, OppXOf, -84},
      {"a knock-down in the air carries him", 2, false, 600, 86, OppHit(false, true), 1, OppXOf, 616},
      {"the other way", 2, true, -90, 86, OppHit(false, true), 1, OppXOf, -106},
      {"the carry stops after nine frames", 2, false, 300, -200, OppHit(false, true), 10, OppXOf, 300 + 16 * 9},
      {"a knock-out in the air carries him nine frames", 2, false, 300, -600,
       [](auto& t) { t.f.oppState = FighterKO, t.f.oppJumpPhase = JumpFalling, t.f.oppDirX = 1; }, 12, OppXOf,
       300 + 16 * 9},
      // The victory landing steps inside 1..529.
      {"victory landing steps to 529", 2, false, 513, 86, OppWon(1), 1, OppXOf, 529},
      {"victory landing holds short of 530", 2, false, 514, 86, OppWon(1), 1, OppXOf, 514},
      {"victory landing steps to 1", 2, true, 17, 86, OppWon(-1), 1, OppXOf, 1},
      {"victory landing holds short of 0", 2, true, 16, 86, OppWon(-1), 1, OppXOf, 16},
      // Thrown: put just past the hero, then carried 16 px on.
      {"thrown from facing right", 2, true, 300, 176,
       [](auto& t) { t.f.oppState = FighterThrown, t.HeroAt(220, 176); }, 1, OppXOf, 220 + 80 + 16},
      {"thrown from facing left", 2, false, 300, 176,
       [](auto& t) { t.f.oppState = FighterThrown, t.HeroAt(380, 176); }, 1, OppXOf, 380 - 70 - 16},
      // A thrown flight takes the hit once it rises past -100.
      {"thrown up to -100 he flies on", 2, true, 300, -70,
       [](auto& t) { t.f.oppState = FighterThrown, t.f.oppMoveStep = 1, t.f.oppMoveTicks = 1, t.f.oppDirX = 1; }, 1,
       OppStateOf, FighterThrown},
      {"thrown up to -101 he takes the hit", 2, true, 300, -71,
       [](auto& t) { t.f.oppState = FighterThrown, t.f.oppMoveStep = 1, t.f.oppMoveTicks = 1, t.f.oppDirX = 1; }, 1,
       OppStateOf, FighterHit},
      // Kumeo's rising spin ends on a frame that starts at -100 or above it.
      {"rising spin goes on from -99", 4, true, 300, -99,
       [](auto& t) { t.f.oppState = 5, t.f.oppMoveStep = 4, t.f.oppJumpPhase = JumpFalling; }, 1, OppStateOf, 5},
      {"rising spin ends from -100", 4, true, 300, -100,
       [](auto& t) { t.f.oppState = 5, t.f.oppMoveStep = 4, t.f.oppJumpPhase = JumpFalling; }, 1, OppStateOf,
       FighterNeutral},
      // Jennifer's rolling rush runs while she stands inside 1..529.
      {"rush rolls on from 529", 2, true, 529, 176, OppMove(4), 1, OppXOf, 561},
      {"rush ends at 530", 2, true, 530, 176, OppMove(4), 1, OppStateOf, FighterNeutral},
      {"rush rolls on from 1", 2, false, 1, 176, OppMove(4), 1, OppXOf, -31},
      {"rush ends at 0", 2, false, 0, 176, OppMove(4), 1, OppStateOf, FighterNeutral},
      // Takomatu's flight turns past 529 and 1, above -99 and below 117.
      {"flight goes on to 529", 3, true, 499, 56, TakFlying(1, -1), 1, TakTurnX, 1},
      {"flight turns left past 529", 3, true, 500, 56, TakFlying(1, -1), 1, TakTurnX, -1},
      {"flight goes on to 1", 3, false, 31, 56, TakFlying(-1, -1), 1, TakTurnX, -1},
      {"flight turns right short of 1", 3, false, 30, 56, TakFlying(-1, -1), 1, TakTurnX, 1},
      {"flight goes up to -99", 3, true, 300, -69, TakFlying(1, -1), 1, TakTurnY, -1},
      {"flight turns down above -99", 3, true, 300, -70, TakFlying(1, -1), 1, TakTurnY, 1},
      {"flight goes down to 117", 3, true, 300, 87, TakFlying(1, 1), 1, TakTurnY, 1},
      {"flight turns up below 117", 3, true, 300, 88, TakFlying(1, 1), 1, TakTurnY, -1},
      // Kumeo's flying spin kick: steps while one step on lies in -99..639,
      // and ends once he is past 640 or -100.
      {"spin kick moves on to 655", 4, true, 623, 146, KumSpinning(1), 1, OppXOf, 655},
      {"spin kick holds at 624", 4, true, 624, 146, KumSpinning(1), 1, OppXOf, 624},
      {"spin kick moves on to -115", 4, false, -83, 146, KumSpinning(-1), 1, OppXOf, -115},
      {"spin kick holds at -84", 4, false, -84, 146, KumSpinning(-1), 1, OppXOf, -84},
      {"spin kick goes on at 640", 4, true, 640, 146, KumSpinning(1), 1, OppStateOf, 4},
      {"spin kick ends past 640", 4, true, 641, 146, KumSpinning(1), 1, OppStateOf, FighterNeutral},
      {"spin kick goes on at -100", 4, false, -100, 146, KumSpinning(-1), 1, OppStateOf, 4},
      {"spin kick ends past -100", 4, false, -101, 146, KumSpinning(-1), 1, OppStateOf, FighterNeutral},
      // It takes off once the rise leaves him above scrollY + 130.
      {"spin kick takes off at 149", 4, true, 179, 179, OppMove(4), 1, [](const FightRecord& f) { return int(f.oppMoveStep); },
       1},
      {"spin kick rises on at 150", 4, true, 180, 180, OppMove(4), 1, [](const FightRecord& f) { return int(f.oppMoveStep); },
       0},
      // His rising spin drifts while the step lands in -99..639.
      {"rising spin drifts to 639", 4, true, 623, 176, OppMove(5), 1, OppXOf, 639},
      {"rising spin holds at 624", 4, true, 624, 176, OppMove(5), 1, OppXOf, 624},
      {"rising spin drifts to -99", 4, false, -83, 176, OppMove(5), 1, OppXOf, -99},
      {"rising spin holds at -84", 4, false, -84, 176, OppMove(5), 1, OppXOf, -84},
      // Iyokotu's sweep: left while above 0, else right while below 640.
      {"sweep slides left from 1", 5, false, 1, 176, [](auto& t) { t.f.oppState = 2, t.f.oppCrouching = 1; }, 1, OppXOf,
       -15},
      {"sweep at 0 slides right", 5, false, 0, 176, [](auto& t) { t.f.oppState = 2, t.f.oppCrouching = 1; }, 1, OppXOf,
       16},
      {"sweep slides right from 639", 5, true, 639, 176, [](auto& t) { t.f.oppState = 2, t.f.oppCrouching = 1; }, 1,
       OppXOf, 655},
      {"sweep holds at 640", 5, true, 640, 176, [](auto& t) { t.f.oppState = 2, t.f.oppCrouching = 1; }, 1, OppXOf, 640},
      // Her dive swoops 64 px while that lands in 1..639.
      {"dive swoops to 639", 5, true, 575, 56, [](auto& t) { t.f.oppState = 3, t.f.oppMoveStep = 1; }, 1, OppXOf, 639},
      {"dive holds at 576", 5, true, 576, 56, [](auto& t) { t.f.oppState = 3, t.f.oppMoveStep = 1; }, 1, OppXOf, 576},
      {"dive swoops to 1", 5, false, 65, 56, [](auto& t) { t.f.oppState = 3, t.f.oppMoveStep = 1; }, 1, OppXOf, 1},
      {"dive holds at 64", 5, false, 64, 56, [](auto& t) { t.f.oppState = 3, t.f.oppMoveStep = 1; }, 1, OppXOf, 64},
      // Her spinning rush: left while above 0, right while below 530.
      {"rush spins left from 1", 5, false, 1, 176, OppMove(5), 1, OppXOf, -31},
      {"rush holds at 0", 5, false, 0, 176, OppMove(5), 1, OppXOf, 0},
      {"rush spins right from 529", 5, true, 529, 176, OppMove(5), 1, OppXOf, 561},
      {"rush holds at 530", 5, true, 530, 176, OppMove(5), 1, OppXOf, 530},
      // Vendrel's rush charges while the step lands in 0..530.
      {"rush charges to 530", 6, true, 498, 176, OppMove(5), 1, OppXOf, 530},
      {"rush holds at 499", 6, true, 499, 176, OppMove(5), 1, OppXOf, 499},
      {"rush charges to 0", 6, false, 32, 176, OppMove(5), 1, OppXOf, 0},
      {"rush holds at 31", 6, false, 31, 176, OppMove(5), 1, OppXOf, 31},
      // His somersault steps 16 px while he stays inside 0..530.
      {"somersault steps right from 530", 6, true, 530, 176, OppMove(6), 1, OppXOf, 546},
      {"somersault holds past 530", 6, true, 531, 176, OppMove(6), 1, OppXOf, 531},
      {"somersault steps left from 0", 6, false, 0, 176, OppMove(6), 1, OppXOf, -16},
      {"somersault holds past 0", 6, false, -1, 176, OppMove(6), 1, OppXOf, -1},
  };
  for (const OppBound& b : bounds) {
    SCOPED_TRACE(testing::Message() << "opponent " << b.no << ": " << b.what);
    Opponent(b.no, b.right, b.x, b.y);
    b.setUp(*this);
    for (int n = 0; n < b.frames; ++n) Step();
    EXPECT_EQ(b.field(f), b.want);
  }
}

// The stone and the fireball leave from his hand: 130 px on facing right,
// 83 px back facing left, 10 px below his top, going his way.
TEST_F(OpponentBounds, KumeosStoneAndVendrelsFireballLeaveFromTheHandOfEitherFacing) {
  struct Launch {
    int no, releaseFrame;
    bool right;
    int x, y, dir;
  };
  const Launch launches[] = {
      {4, 6, true, 300 + 130, 176 + 10, 1},
      {4, 6, false, 300 - 83, 176 + 10, -1},
      {6, 9, true, 300 + 130, 176 + 10, 1},
      {6, 9, false, 300 - 83, 176 + 10, -1},
  };
  for (const Launch& l : launches) {
    SCOPED_TRACE(testing::Message() << "opponent " << l.no << (l.right ? ", facing right" : ", facing left"));
    Opponent(l.no, l.right, 300, 176);
    f.oppState = 3;
    for (int n = 1; n < l.releaseFrame; ++n) Step();
    ASSERT_FALSE(g.t.Timer5.running());
    Step();
    EXPECT_TRUE(g.t.Timer5.running());
    EXPECT_EQ(f.oppShotX, l.x);
    EXPECT_EQ(f.oppShotY, l.y);
    EXPECT_EQ(f.oppShotDir, l.dir);
  }
}

// The plan's distances and the contact ahead, one pixel either side, with
// Jennifer (70 wide) at x 300 and the hero (80 wide) on either side: the
// centres lie |heroX + 40 - 335| apart.
TEST_F(OpponentBounds, ThePlansDistancesAndTheContactAheadTurnOnTheirPixel) {
  struct Case {
    const char* what;
    int heroX;
    std::vector<double> draws;  // approach, attack, (pick,) evade
    OppSetUp setUp;
    OppField field;
    int want;
  };
  auto plan = [](const FightRecord& f) { return int(f.oppPlan); };
  auto state = [](const FightRecord& f) { return int(f.oppState); };
  auto phase = [](const FightRecord& f) { return int(f.oppJumpPhase); };
  auto touching = [](const FightRecord& f) { return int(f.oppTouching); };
  auto facing = [](const FightRecord& f) { return int(f.oppFacing); };
  auto none = [](OpponentBounds&) {};
  auto shotAt = [](int dx) {
    return [dx](OpponentBounds& t) {
      t.f.heroShotX = i16(300 + dx);
      t.g.t.Timer4.start(t.g.c.HeroShotIntervalMs);
    };
  };
  auto walking = [](int plan) { return [plan](OpponentBounds& t) { t.f.oppPlan = i16(plan); }; };
  const Case cases[] = {
      {"approaches a hero 301 px off", 295 + 301, {0.0, 0.99, 0.99}, none, plan, 1},
      {"not one 300 px off", 295 + 300, {0.0, 0.99, 0.99}, none, plan, 0},
      {"approaches one 301 px off on his left", 375 - 301 - 40 - 40, {0.0, 0.99, 0.99}, none, plan, 2},
      {"attacks a hero 150 px off", 295 + 150, {0.99, 0.0, 0.5, 0.99}, none, state, 3},
      {"not one 151 px off", 295 + 151, {0.99, 0.0, 0.5, 0.99}, none, state, 0},
      {"jumps a shot 299 px off", -400, {0.99, 0.99, 0.0}, shotAt(299), phase, JumpRising},
      {"not one 300 px off", -400, {0.99, 0.99, 0.0}, shotAt(300), phase, JumpOnGround},
      {"jumps a shot 299 px off on his left", -400, {0.99, 0.99, 0.0}, shotAt(-299), phase, JumpRising},
      {"not one 300 px off on his left", -400, {0.99, 0.99, 0.0}, shotAt(-300), phase, JumpOnGround},
      {"touches a hero his next step reaches", 300 + 16 + 70, {}, walking(1), touching, 1},
      {"not one a pixel beyond it", 300 + 16 + 70 + 1, {}, walking(1), touching, 0},
      {"touches one his next step back reaches", 300 - 16 - 80, {}, walking(2), touching, 1},
      {"not one a pixel beyond it", 300 - 16 - 80 - 1, {}, walking(2), touching, 0},
      {"faces right with the hero level with him", 300, {}, none, facing, FacingOffset},
      {"faces left with the hero a pixel to his left", 299, {}, none, facing, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Opponent(2, c.heroX > 300, 300, 176);
    g.t.Timer4.stop();
    HeroAt(c.heroX, 176);
    c.setUp(*this);
    rnd.values.assign(c.draws.begin(), c.draws.end());
    Step();
    EXPECT_EQ(c.field(f), c.want);
  }
}

}  // namespace
