// The monster forest's animation through the real stage tick: the far
// layer holding still on the play field, the creatures' spawns, paths and
// ends, and the flyer's turns at its bounds.
#include "assets/ForestRegions.h"
#include "fight/StageAnimState.h"
#include "tests/ForestBridgeFixture.h"

using namespace iv;
using namespace iv::stage::forest;
using namespace ivtest;

namespace {

// Quiet holds one spawn draw for the left side and one for the right; a side spawns on a 2 out of
// 7, so 0 leaves both empty. It fits only while both sides are free, since a busy side takes no
// spawn draw. Tests with a creature under way therefore pass their own list.
struct ForestTest : ForestBridgeFixture {
  ForestTest() : ForestBridgeFixture(5) {}
  // Neither side spawns on this tick.
  static std::vector<double> Quiet() { return {Draw(0, 7), Draw(0, 7)}; }
};

// Both windows read at sx = dx + 100 - scrollX and sy = 413 - scrollY. With the camera at (70, 20)
// the first window reads 180 + 100 - 70 = 210 and the second 517 + 100 - 70 = 547, both from row
// 393. The subtraction cancels the camera's own movement.
TEST_F(ForestTest, TheFarLayerIsReadAgainstTheCamera) {
  struct Case {
    int scrollX, scrollY, firstX, secondX, y;
  } cases[] = {{70, 20, 210, 547, 393}, {72, 20, 208, 545, 393}, {2, 8, 278, 615, 405}, {130, 14, 150, 487, 399}};
  for (const Case& c : cases) {
    g.f.scrollX = i16(c.scrollX);
    g.f.scrollY = i16(c.scrollY);
    Tick(Quiet());
    std::vector<stage::Transfer> windows;
    // The far layer's rows begin at FarLayer.y, so a plain copy from there or below is taken as a
    // window. The size check that follows must stay fatal, because windows[0] and windows[1] are
    // read without another test.
    for (const auto& t : transfers)
      if (t.kind == stage::Transfer::Copy && t.sy >= stage::FarLayer.y) windows.push_back(t);
    ASSERT_EQ(windows.size(), 2u) << "scroll " << c.scrollX << ", " << c.scrollY;
    EXPECT_EQ(windows[0].dx, 180);
    EXPECT_EQ(windows[0].sx, c.firstX) << "scrollX " << c.scrollX;
    EXPECT_EQ(windows[1].dx, 517);
    EXPECT_EQ(windows[1].sx, c.secondX) << "scrollX " << c.scrollX;
    EXPECT_EQ(windows[0].sy, c.y) << "scrollY " << c.scrollY;
  }
}

// The waterfall from the big head's mouth, 49x89 at (443, 178), runs
// through its frames at (750 + 49 a, 0) in the order 0, 1, 2 and round again.
TEST_F(ForestTest, TheWaterfallRunsItsThreeFramesInOrder) {
  for (int a : {0, 1, 2, 0, 1}) {
    Tick(Quiet());
    int found = 0;
    for (const auto& t : transfers)
      if (t.kind == stage::Transfer::Copy && t.dx == 443 && t.dy == 178 && t.w == 49 && t.h == 89) {
        ++found;
        EXPECT_EQ(t.sx, 750 + 49 * a);
        EXPECT_EQ(t.sy, 0);
      }
    EXPECT_EQ(found, 1) << "frame " << a;
  }
}

TEST_F(ForestTest, TheSkyInTheWindowsStaysPutOnThePlayFieldWhenTheCameraMoves) {
  if (!PaintedBack()) GTEST_SKIP() << "the painted sheets are not laid out";
  // The play field's point (px, py) shows BACK at (px + scrollX, py +
  // scrollY). Wherever the trees in front of a window leave it open, that
  // point must show the far layer at the same place whatever the camera.
  const Surface sheet = g.s.BACK;
  // The sheet is copied before the first tick, so it keeps the art as laid out while every pass
  // repaints BACK.
  for (int scrollX : {70, 72, 2, 130})
    for (int scrollY : {20, 9}) {
      g.f.scrollX = i16(scrollX);
      g.f.scrollY = i16(scrollY);
      Tick(Quiet());
      int sky = 0, wrong = 0;
      for (const stage::FarWindow& w : stage::FarWindows)
        for (int by = w.target.y; by < w.target.y + w.target.h; ++by)
          for (int bx = w.target.x; bx < w.target.x + w.target.w; ++bx) {
            // White in a cover's mask is a hole. Where several covers overlap, the point counts as
            // sky only if each of them has a hole there.
            bool open = true;
            for (const Cover& c : Covers)
              if (bx >= c.x && bx < c.x + c.sprite.w && by >= c.y && by < c.y + c.sprite.h)
                open = open && sheet.at(c.sprite.maskX + bx - c.x, c.sprite.maskY + by - c.y) == White;
            if (!open) continue;
            ++sky;
            const int px = bx - scrollX, py = by - scrollY;
            // At the window's left edge this reads column sourceX - scrollX. The window's place
            // cancels out of the rest, so the point on the play field alone decides which sky
            // pixel is wanted.
            if (g.s.BACK.at(bx, by) != sheet.at(w.sourceX - w.target.x + px, w.sourceY - w.target.y + py)) ++wrong;
          }
      // Without this floor, masks that covered everything would leave wrong at 0 and the test
      // would pass having compared nothing.
      EXPECT_GT(sky, 5000) << "the windows show next to no sky";
      EXPECT_EQ(wrong, 0) << "the sky moved with the camera at " << scrollX << ", " << scrollY;
    }
}

// The draws run left side first: spawn test, kind out of 2, then depth out of 90, and after that
// the right side's test and its kind out of 3. Depth counts from row 417, so a draw of 5 gives 422
// and 89 gives 506. Only the flock draws a height and a new countdown, yet all three right-hand
// spawns set stageFlyerY to 190.
TEST_F(ForestTest, SpawnsFromEitherSideAndTheirStartingValues) {
  struct Case {
    const char* what;
    std::vector<double> draws;
    int left, propX, deepY, right, rightX, flyerY, flockY, countdown;
  } cases[] = {
      {"the bear", {Draw(2, 7), Draw(0, 2), Draw(5, 90), Draw(0, 7)}, LeftBear, -100, 422, 0, 0, 77, 77, 4},
      {"the aeroplane, lowest", {Draw(2, 7), Draw(1, 2), Draw(89, 90), Draw(0, 7)}, LeftPlane, -100, 506, 0, 0, 77, 77, 4},
      {"the far flock", {Draw(0, 7), Draw(2, 7), Draw(0, 3), Draw(0, 90), Draw(9, 10)}, 0, 0, 0, RightFlock, 750, 190, 417, 9},
      {"the flyer keeps its countdown", {Draw(0, 7), Draw(2, 7), Draw(1, 3)}, 0, 0, 0, RightFlyer, 750, 190, 77, 4},
      {"the rabbit", {Draw(0, 7), Draw(2, 7), Draw(2, 3)}, 0, 0, 0, RightRabbit, 750, 190, 77, 4},
      {"no spawn on a near miss", {Draw(3, 7), Draw(1, 7)}, 0, 0, 0, 0, 0, 77, 77, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s[leftWalkerKind] = s[rightWalkerKind] = s[propX] = s[rightWalkerX] = s[leftDeepY] = 0;
    // In this stage fireworkAY holds the flock's height and fireworkBState the flyer's countdown.
    // 77 and 4 differ from what the spawns here write, so a field left alone can be told from one
    // that was set.
    s[stageFlyerY] = s[fireworkAY] = 77;
    s[fireworkBState] = 4;
    Tick(c.draws);
    EXPECT_EQ(s[leftWalkerKind], c.left);
    EXPECT_EQ(s[propX], c.propX);
    EXPECT_EQ(s[leftDeepY], c.deepY);
    EXPECT_EQ(s[rightWalkerKind], c.right);
    EXPECT_EQ(s[rightWalkerX], c.rightX);
    EXPECT_EQ(s[stageFlyerY], c.flyerY);
    EXPECT_EQ(s[fireworkAY], c.flockY);
    EXPECT_EQ(s[fireworkBState], c.countdown);
    // A creature is not drawn on the tick that spawns it.
    for (const stage::Sprite* sp : {&Bear, &Plane, &Flock, &Flyer, &Rabbit}) EXPECT_TRUE(DrawsOf(*sp).empty()) << sp->label;
  }
}

TEST_F(ForestTest, EachSideSpawnsWhileTheOtherIsBusy) {
  // A far flock in the sky does not keep the bear or the aeroplane away.
  s[rightWalkerKind] = RightFlock;
  s[rightWalkerX] = 300;
  s[fireworkAY] = 450;
  // The right side is busy and draws nothing, so these three values all go to the left: test, kind
  // and depth, 417 + 10 = 427.
  Tick({Draw(2, 7), Draw(1, 2), Draw(10, 90)});
  EXPECT_EQ(s[leftWalkerKind], LeftPlane);
  EXPECT_EQ(s[leftDeepY], 427);
  EXPECT_EQ(s[rightWalkerKind], RightFlock);
  // Nor does a bear on the ground keep the rabbit away.
  s[leftWalkerKind] = LeftBear;
  s[propX] = 100;
  s[rightWalkerKind] = RightNone;
  Tick({Draw(2, 7), Draw(2, 3)});
  EXPECT_EQ(s[rightWalkerKind], RightRabbit);
  EXPECT_EQ(s[leftWalkerKind], LeftBear);
}

TEST_F(ForestTest, CreaturesCrossAndEndAtTheirBounds) {
  // Left creatures move 8 px right a tick, right ones 8 px left. The draws column also pins the
  // order of steps: a creature that ends before its side's spawn test frees that side at once, so
  // two tests are drawn instead of one. An ended right-hand creature goes back to 750, while the
  // left keeps its last x because a spawn sets it anew.
  struct Case {
    const char* what;
    int left, right, x, y;
    const stage::Sprite* sprite;
    int drawnX, kindAfter, xAfter;
    std::vector<double> draws;  // the spawn tests the end leaves free
  } cases[] = {
      {"bear at 740 walks on", LeftBear, 0, 740, 0, &Bear, 748, LeftBear, 748, {Draw(0, 7)}},
      // The bear ends after its side's spawn test, the aeroplane before it.
      {"bear at 748 is drawn at 756, out of sight, and ends", LeftBear, 0, 748, 0, &Bear, 756, 0, 756, {Draw(0, 7)}},
      {"aeroplane at 764 flies on", LeftPlane, 0, 764, 450, &Plane, 772, LeftPlane, 772, {Draw(0, 7)}},
      {"aeroplane at 772 ends at 780", LeftPlane, 0, 772, 450, &Plane, 780, 0, 780, {Draw(0, 7), Draw(0, 7)}},
      {"flock at -53 flies on", 0, RightFlock, -53, 450, &Flock, -61, RightFlock, -61, {Draw(0, 7)}},
      {"flock at -61 ends at -69 and waits at 750", 0, RightFlock, -61, 450, &Flock, -69, 0, 750,
       {Draw(0, 7), Draw(0, 7)}},
      {"rabbit at -48 hops on", 0, RightRabbit, -48, 245, &Rabbit, -56, RightRabbit, -56, {Draw(0, 7)}},
      // Likewise the rabbit and the flyer, but not the far flock.
      {"rabbit at -56 ends at -64", 0, RightRabbit, -56, 245, &Rabbit, -64, 0, 750, {Draw(0, 7)}},
      {"flyer at -56 ends at -64", 0, RightFlyer, -56, 150, &Flyer, -64, 0, 750, {Draw(0, 7)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s[leftWalkerKind] = i16(c.left);
    s[rightWalkerKind] = i16(c.right);
    s[propX] = i16(c.left ? c.x : 0);
    s[rightWalkerX] = i16(c.right ? c.x : 0);
    // The aeroplane, the flock and the flyer each keep their height in a different field, so the
    // one y of the case goes into all three.
    s[leftDeepY] = s[fireworkAY] = s[stageFlyerY] = i16(c.y);
    // Level flight and a countdown above zero keep the flyer from choosing a new course, which
    // would take two more draws.
    s[stageFlyerDirY] = 0;
    s[fireworkBState] = 5;
    Tick(c.draws);
    const auto drawn = DrawsOf(*c.sprite);
    // Even a creature that ends on this tick is still drawn once, at the place it has just moved
    // to.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].dx, c.drawnX);
    EXPECT_EQ(c.left ? s[leftWalkerKind] : s[rightWalkerKind], c.kindAfter);
    EXPECT_EQ(c.left ? s[propX] : s[rightWalkerX], c.xAfter);
  }
}

TEST_F(ForestTest, TheFlockTakesTheOldFrameAndTheGroundCreaturesTheNewOne) {
  s[leftWalkerKind] = LeftBear;
  s[propX] = 100;
  s[rightWalkerKind] = RightFlock;
  s[rightWalkerX] = 400;
  s[fireworkAY] = 450;
  // Frame 2 is the last, so the counter wraps to 0 within this tick. The flock is drawn before
  // that step and shows row 2, the bear after it and shows row 0.
  s[animFrameB] = 2;
  Tick({});
  ASSERT_EQ(DrawsOf(Flock).size(), 1u);
  EXPECT_EQ(DrawsOf(Flock)[0].sy, Flock.picY + 2 * Flock.stepY);
  ASSERT_EQ(DrawsOf(Bear).size(), 1u);
  EXPECT_EQ(DrawsOf(Bear)[0].sy, Bear.picY);
  EXPECT_EQ(s[animFrameB], 0);
}

// The flyer moves 8 px times its direction and turns if another such move would pass 250 or 92.
// From 234 it reaches 242, and 250 is still allowed; from 240 it reaches 248, and 256 is not. At
// countdown 0 it draws a direction, 0 to 2 less one, and a new countdown instead of testing the
// bounds, which is how it can get outside them.
TEST_F(ForestTest, TheFlyerTurnsBackAtItsBoundsUnlessItTakesANewCourse) {
  // The tick moves the flyer first, then tests where the next move would
  // take it.
  struct Case {
    const char* what;
    int y, dir, countdown;
    std::vector<double> draws;
    int yAfter, dirAfter, countdownAfter;
  } cases[] = {
      {"heading down, turned before it passes 250", 240, 1, 3, {}, 248, -1, 2},
      {"one step short of 250 flies on", 234, 1, 3, {}, 242, 1, 2},
      {"at 250 it turns", 242, 1, 3, {}, 250, -1, 2},
      {"heading up, turned before it passes 92", 100, -1, 3, {}, 92, 1, 2},
      {"level flight never turns", 250, 0, 3, {}, 250, 0, 2},
      {"a new course takes no look at the bounds", 248, 1, 0, {Draw(2, 3), Draw(5, 10)}, 256, 1, 5},
      {"outside, the next test turns it back", 256, 1, 5, {}, 264, -1, 4},
      {"a new course can be level", 150, -1, 0, {Draw(1, 3), Draw(0, 10)}, 142, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s[leftWalkerKind] = LeftBear;  // busy, so the left side draws nothing at random
    s[propX] = -100;
    s[rightWalkerKind] = RightFlyer;
    s[rightWalkerX] = 400;
    s[stageFlyerY] = i16(c.y);
    s[stageFlyerDirY] = i16(c.dir);
    s[fireworkBState] = i16(c.countdown);
    Tick(c.draws);
    EXPECT_EQ(s[stageFlyerY], c.yAfter);
    EXPECT_EQ(s[stageFlyerDirY], c.dirAfter);
    EXPECT_EQ(s[fireworkBState], c.countdownAfter);
    ASSERT_EQ(DrawsOf(Flyer).size(), 1u);
    // The picture is already at the moved height, while a changed direction first shows in the
    // next tick's move.
    EXPECT_EQ(DrawsOf(Flyer)[0].dy, c.yAfter);
  }
}

TEST_F(ForestTest, AnimationOffAndPauseChangeNothing) {
  if (!PaintedBack()) GTEST_SKIP() << "the painted sheets are not laid out";
  // Both sides hold a creature in mid-field, so a tick that got through would move them; an empty
  // forest could stay unchanged by chance.
  s[leftWalkerKind] = LeftBear;
  s[propX] = 300;
  s[rightWalkerKind] = RightFlyer;
  s[rightWalkerX] = 500;
  s[stageFlyerY] = 150;
  ExpectStillWhenOffOrPaused();
}

}  // namespace
