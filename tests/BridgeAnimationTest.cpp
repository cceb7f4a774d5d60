// The bridge's animation through the real stage tick: the rides' ping-pong
// counters, the crowd's random pose, the walkers' spawns and ends, and the
// fireworks' launch, rise, burst heights and states.
#include "assets/BridgeRegions.h"
#include "fight/StageAnimState.h"
#include "tests/FightFixture.h"
#include "tests/ForestBridgeFixture.h"

using namespace iv;
using namespace iv::stage::bridge;
using namespace ivtest;

namespace {

struct BridgeTest : ForestBridgeFixture {
  BridgeTest() : ForestBridgeFixture(6) {}
  // A tick with both fireworks and both walkers idle and staying so: the
  // crowd's pose, then the four launch and spawn tests.
  static std::vector<double> Quiet(int pose = 0) {
    return {Draw(pose, 3), Draw(0, 15), Draw(0, 15), Draw(0, 15), Draw(0, 15)};
  }
  int CopiedFrame(const stage::Spot& spot) const {
    for (const auto& t : transfers)
      if (t.kind == stage::Transfer::Copy && t.dx == spot.x && t.dy == spot.y)
        return spot.stepY ? (t.sy - spot.fy) / spot.stepY : (t.sx - spot.fx) / spot.stepX;
    return -1;
  }
};

TEST_F(BridgeTest, TheRidesSwingToAndFroAndTheCrowdTakesARandomPose) {
  std::vector<int> ship, coaster, crowd;
  for (int t = 0; t < 9; ++t) {
    Tick(Quiet(t % 3 == 1 ? 2 : 1));
    ship.push_back(CopiedFrame(Ship));
    coaster.push_back(CopiedFrame(Coaster));
    crowd.push_back(CopiedFrame(Crowd[18]));
  }
  ExpectTrace("ship", ship, {0, 1, 2, 1, 0, 1, 2, 1, 0});
  ExpectTrace("coaster", coaster, {0, 1, 2, 3, 2, 1, 0, 1, 2});
  // The first tick after FIGHT shows pose 0, then each tick the pose drawn
  // on the one before.
  ExpectTrace("crowd", crowd, {0, 1, 2, 1, 1, 2, 1, 1, 2});
  EXPECT_NE(s[animFrameC], 0);
  EXPECT_NE(s[animStepA], 0);
}

TEST_F(BridgeTest, WalkersSpawnCrossAndEnd) {
  struct Case {
    const char* what;
    int left, right, x;
    std::vector<double> spawns;  // the draws after the fireworks' launch tests
    int kindAfter, xAfter, drawnX;
  } cases[] = {
      {"a woman from the left", 0, 0, 0, {Draw(2, 15), Draw(0, 3), Draw(0, 15)}, 1, -100, 0},
      {"a man in green from the left", 0, 0, 0, {Draw(2, 15), Draw(2, 3), Draw(0, 15)}, 3, -100, 0},
      {"a boxer from the right", 0, 0, 0, {Draw(0, 15), Draw(2, 15), Draw(1, 3)}, 2, 750, 0},
      {"the cat at 740 walks on", 2, 0, 740, {Draw(0, 15)}, 2, 748, 748},
      {"the cat at 748 is drawn at 756 and ends", 2, 0, 748, {Draw(0, 15)}, 0, 756, 756},
      {"the chubby man at -53 walks on", 0, 1, -53, {Draw(0, 15)}, 1, -61, -61},
      {"the chubby man ends at -69 and keeps it", 0, 1, -61, {Draw(0, 15)}, 0, -69, -69},
      {"the boxer ends at -64", 0, 2, -56, {Draw(0, 15)}, 0, -64, -64},
      {"the policeman at -87 rides on", 0, 3, -87, {Draw(0, 15)}, 3, -95, -95},
      {"the policeman ends at -96", 0, 3, -88, {Draw(0, 15)}, 0, -96, -96},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s[leftWalkerKind] = i16(c.left);
    s[rightWalkerKind] = i16(c.right);
    s[propX] = i16(c.left ? c.x : 0);
    s[rightWalkerX] = i16(c.right ? c.x : 0);
    std::vector<double> draws = {Draw(0, 3), Draw(0, 15), Draw(0, 15)};
    draws.insert(draws.end(), c.spawns.begin(), c.spawns.end());
    Tick(draws);
    const bool fromRight = c.right || (!c.left && c.kindAfter && c.xAfter == 750);
    EXPECT_EQ(fromRight ? s[rightWalkerKind] : s[leftWalkerKind], c.kindAfter);
    EXPECT_EQ(fromRight ? s[rightWalkerX] : s[propX], c.xAfter);
    int drawn = 0;
    for (const auto& t : transfers)
      if (t.kind == stage::Transfer::Picture && t.dy >= 180 && t.dy <= 264) {
        ++drawn;
        EXPECT_EQ(t.dx, c.drawnX);
      }
    // A walker is not drawn on the tick that spawns it.
    EXPECT_EQ(drawn, c.left || c.right ? 1 : 0);
  }
}

TEST_F(BridgeTest, AFireworkRisesFromItsLaunchAndBurstsAtOneOfThreeHeights) {
  // Launch: state 1 at x 329 + rand(211), y 61, its box saved there.
  Tick({Draw(0, 3), Draw(2, 15), Draw(210, 211), Draw(0, 15), Draw(0, 15), Draw(0, 15)});
  EXPECT_EQ(s[fireworkAState], Rising);
  EXPECT_EQ(s[propY], 539);
  EXPECT_EQ(s[fireworkAY], 61);
  ASSERT_FALSE(transfers.empty());
  EXPECT_EQ(transfers.back().kind, stage::Transfer::Save);
  EXPECT_EQ(transfers.back().sy, 61);
  // Rising: 8 up a tick, drifting by rand(3) - 1, the burst tested against
  // -rand(20) each tick.
  struct Rise {
    int drift;
    int burstDraw;
    int y, x, state;
  } rises[] = {{0, 0, 53, 538, Rising}, {2, 0, 45, 539, Rising}, {1, 19, 37, 539, Rising}, {1, 0, 29, 539, Rising},
               {1, 0, 21, 539, Rising}, {1, 0, 13, 539, Rising}, {1, 0, 5, 539, Rising},
               {1, 4, -3, 539, Rising},  // -3 bursts only for rand(20) up to 3
               {1, 11, -11, 539, Flash}};
  for (const Rise& r : rises) {
    SCOPED_TRACE(r.y);
    Tick({Draw(0, 3), Draw(r.drift, 3), Draw(r.burstDraw, 20), Draw(0, 15), Draw(0, 15), Draw(0, 15)});
    EXPECT_EQ(s[fireworkAY], r.y);
    EXPECT_EQ(s[propY], r.x);
    EXPECT_EQ(s[fireworkAState], r.state);
    const auto rocket = DrawsOf(Rocket.sprite);
    ASSERT_EQ(rocket.size(), 1u);
    EXPECT_EQ(rocket[0].dx, r.x + 61);
    EXPECT_EQ(rocket[0].dy, r.y + 23);
  }
}

TEST_F(BridgeTest, BurstHeights) {
  struct Case {
    int y, draw;
    bool bursts;
  } cases[] = {{5, 19, false}, {-3, 3, true}, {-3, 4, false}, {-11, 11, true}, {-11, 12, false}, {-19, 19, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    s[fireworkAState] = Rising;
    s[fireworkAY] = i16(c.y + 8);
    s[propY] = 400;
    Tick({Draw(0, 3), Draw(1, 3), Draw(c.draw, 20), Draw(0, 15), Draw(0, 15), Draw(0, 15)});
    EXPECT_EQ(s[fireworkAState], c.bursts ? Flash : Rising);
  }
}

TEST_F(BridgeTest, AfterTheRiseBothFireworksRunThroughTheirBurstsAndEnd) {
  // Firework B rises in the restore step with a drift of -1 or 0, and keeps
  // the box of its last rise; A saves its box anew in every state.
  s[fireworkBState] = Rising;
  s[fireworkBX] = 400;
  s[fireworkBY] = 13;
  // rand(2) = 1: no drift at all, never to the right.
  Tick({Draw(1, 2), Draw(0, 3), Draw(0, 15), Draw(0, 20), Draw(0, 15), Draw(0, 15)});
  EXPECT_EQ(s[fireworkBX], 400);
  EXPECT_EQ(s[fireworkBY], 5);
  EXPECT_EQ(s[fireworkBState], Rising);
  // rand(2) = 0: one to the left.
  Tick({Draw(0, 2), Draw(0, 3), Draw(0, 15), Draw(3, 20), Draw(0, 15), Draw(0, 15)});
  EXPECT_EQ(s[fireworkBX], 399);
  EXPECT_EQ(s[fireworkBY], -3);
  EXPECT_EQ(s[fireworkBState], Flash);
  struct Step {
    std::vector<double> draws;  // after the crowd's pose and A's launch test
    int state;
    const stage::Sprite* picture;
    int frame;
  } steps[] = {
      {{}, Burst, &FlashPic.sprite, 0},
      {{Draw(1, 3)}, BigBurst + 1, &BurstPic.sprite, 0},
      {{}, Fading, &BigBurstPic.sprite, 1},
      {{}, Done, &FadingPic.sprite, 0},
  };
  for (const Step& st : steps) {
    std::vector<double> draws = {Draw(0, 3), Draw(0, 15)};
    draws.insert(draws.end(), st.draws.begin(), st.draws.end());
    draws.insert(draws.end(), {Draw(0, 15), Draw(0, 15)});
    Tick(draws);
    EXPECT_EQ(s[fireworkBState], st.state);
    const auto drawn = DrawsOf(*st.picture);
    ASSERT_EQ(drawn.size(), 1u) << st.picture->label;
    EXPECT_EQ(drawn[0].sy, st.picture->picY + st.frame * st.picture->stepY);
    for (const auto& t : transfers)
      EXPECT_FALSE(t.kind == stage::Transfer::Save && t.dx == BoxSaveB.x) << "B saved its box after the rise";
  }
  // The ending state is cleared at the start of the next tick, and the
  // launch test runs again on that same tick.
  Tick({Draw(0, 3), Draw(0, 15), Draw(2, 15), Draw(0, 211), Draw(0, 15), Draw(0, 15)});
  EXPECT_EQ(s[fireworkBState], Rising);
  EXPECT_EQ(s[fireworkBX], 329);
  EXPECT_EQ(s[fireworkBY], 61);
}

// After the small burst, rand(3) picks one of the three big bursts, each
// drawn from its own picture on the next tick.
TEST_F(BridgeTest, EachOfTheThreeBigBurstsCanFollowTheSmallOne) {
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    s[fireworkAState] = Burst;
    s[propY] = 350;
    s[fireworkAY] = -11;
    Tick({Draw(0, 3), Draw(k, 3), Draw(0, 15), Draw(0, 15), Draw(0, 15)});
    EXPECT_EQ(s[fireworkAState], BigBurst + k);
    Tick({Draw(0, 3), Draw(0, 15), Draw(0, 15), Draw(0, 15)});
    const auto drawn = DrawsOf(BigBurstPic.sprite);
    ASSERT_EQ(drawn.size(), 1u);
    // The picture at (1294, 180 k), its mask 90 rows below, over the box.
    EXPECT_EQ(drawn[0].sx, 1294);
    EXPECT_EQ(drawn[0].sy, 180 * k);
    EXPECT_EQ(drawn[0].dx, 350);
    EXPECT_EQ(drawn[0].dy, -11);
  }
}

TEST_F(BridgeTest, FireworkASavesItsBoxInEveryStateItDraws) {
  for (int state : {int(Flash), int(Burst), int(BigBurst), int(BigBurstLast), int(Fading)}) {
    SCOPED_TRACE(state);
    s[fireworkAState] = i16(state);
    s[propY] = 350;
    s[fireworkAY] = -11;
    std::vector<double> draws = {Draw(0, 3)};
    if (state == Burst) draws.push_back(Draw(2, 3));
    draws.insert(draws.end(), {Draw(0, 15), Draw(0, 15), Draw(0, 15)});
    Tick(draws);
    int saves = 0;
    for (const auto& t : transfers)
      if (t.kind == stage::Transfer::Save && t.dx == BoxSaveA.x && t.sx == 350 && t.sy == -11) ++saves;
    EXPECT_EQ(saves, 1);
  }
  EXPECT_EQ(s[fireworkAState], Done);
}

TEST_F(BridgeTest, FireworkBLaunchedUnderABurstOfAKeepsTheCleanSky) {
  if (!PaintedBack()) GTEST_SKIP() << "the painted sheets are not laid out";
  const Surface sheet = g.s.BACK;
  // A fades at (400, -3) and draws its sparks before B is launched at
  // (400, 61); their boxes share the rows 61..86.
  s[fireworkAState] = Fading;
  s[propY] = 400;
  s[fireworkAY] = -3;
  // As A's last save left its buffer: what lies under its box.
  BitBlt(g.s.BACK, BoxSaveA.x, BoxSaveA.y, BoxW, BoxH, sheet, 400, -3, Rop::SrcCopy);
  Tick({Draw(0, 3), Draw(2, 15), Draw(71, 211), Draw(0, 15), Draw(0, 15)});
  ASSERT_EQ(s[fireworkBState], Rising);
  ASSERT_EQ(s[fireworkBX], 400);
  for (int y = 61; y < 87; ++y)
    for (int x = 400; x < 550; ++x)
      ASSERT_EQ(g.s.BACK.at(BoxSaveB.x + x - 400, BoxSaveB.y + y - 61), sheet.at(x, y)) << "at " << x << ", " << y;
}

TEST_F(BridgeTest, AnimationOffAndPauseChangeNothing) {
  if (!PaintedBack()) GTEST_SKIP() << "the painted sheets are not laid out";
  s[leftWalkerKind] = 1;
  s[propX] = 300;
  s[fireworkAState] = BigBurst;
  ExpectStillWhenOffOrPaused();
}

}  // namespace
