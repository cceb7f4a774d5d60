// The forest and the bridge over many seeded ticks of the real stage tick,
// the camera wandering over its whole reach: no transfer reads outside the
// sheet except where a moving element is saved as it enters or leaves, or
// the first far window reads the row below the sheet's foot with the camera
// at its highest; no frame, mask or save-under buffer is ever drawn over;
// and whenever nothing crosses, the stage away from its animated spots is
// the sheet's own picture again, with no trail left behind.
#include <algorithm>
#include <set>
#include <tuple>

#include "assets/BridgeRegions.h"
#include "assets/ForestRegions.h"
#include "fight/StageAnimState.h"
#include "tests/ForestBridgeFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

struct Zone {
  int x, y, w, h;
  bool meets(const Zone& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
  bool inside(int W, int H) const { return x >= 0 && y >= 0 && x + w <= W && y + h <= H; }
  Zone clipped(int W, int H) const {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0), x1 = std::min(x + w, W), y1 = std::min(y + h, H);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
  auto key() const { return std::tuple(x, y, w, h); }
  bool operator<(const Zone& o) const { return key() < o.key(); }
};
Zone Of(const stage::Rect& r) { return {r.x, r.y, r.w, r.h}; }
Zone Of(const stage::Spot& s) { return {s.x, s.y, s.w, s.h}; }

struct Soak {
  int stage;
  std::vector<Zone> buffers;   // written by saves only
  std::vector<Zone> animated;  // stage places that show a frame each tick
  Zone farLayer{0, 0, 0, 0};   // drawn into by the forest's far creatures
};

struct ForestBridgeSoak : ForestBridgeFixture, ::testing::WithParamInterface<int> {
  ForestBridgeSoak() : ForestBridgeFixture(GetParam()) {}
};

Soak Describe(int stage) {
  Soak s{stage, {}, {}, {}};
  if (stage == 5) {
    using namespace stage::forest;
    for (const stage::Rect& r : {BearSave, PlaneSave, FlockSave, FlyerSave, RabbitSave}) s.buffers.push_back(Of(r));
    for (const stage::Spot& w : Water) s.animated.push_back(Of(w));
    for (const stage::FarWindow& w : stage::FarWindows) s.animated.push_back(Of(w.target));
    s.farLayer = Of(stage::FarLayer);
  } else {
    using namespace stage::bridge;
    for (const Walker& w : FromLeft) s.buffers.push_back(Of(w.save));
    for (const Walker& w : FromRight) s.buffers.push_back(Of(w.save));
    s.buffers.push_back(Of(BoxSaveA));
    s.buffers.push_back(Of(BoxSaveB));
    s.animated.push_back(Of(Ship));
    s.animated.push_back(Of(Coaster));
    for (const stage::Spot& c : Crowd) s.animated.push_back(Of(c));
  }
  return s;
}

bool NothingCrosses(const StageAnimState& s, int stage) {
  return s[leftWalkerKind] == 0 && s[rightWalkerKind] == 0 &&
         (stage == 5 || (s[fireworkAState] == 0 && s[fireworkBState] == 0));
}

TEST_P(ForestBridgeSoak, ManyTicksReadInsideTheSheetAndLeaveNoTrail) {
  if (!PaintedBack()) GTEST_SKIP() << "the painted sheets are not laid out";
  const int stageNo = GetParam();
  const Soak soak = Describe(stageNo);
  const Surface sheet = g.s.BACK;
  const int W = sheet.width(), H = sheet.height();
  std::set<Zone> frames;  // every region read as a frame or mask
  int failures = 0, cleanChecks = 0;
  long tick = 0;
  auto fail = [&](const std::string& what) {
    if (failures++ < 10) ADD_FAILURE() << "seed tick " << tick << ": " << what;
  };
  iv::SeededRandom seeded;
  stage::WatchTransfers([&](const stage::Transfer& t) {
    const Zone src{t.sx, t.sy, t.w, t.h}, dst{t.dx, t.dy, t.w, t.h};
    const bool farWindow = stageNo == 5 && t.kind == stage::Transfer::Copy && t.sy >= soak.farLayer.y;
    if (t.kind == stage::Transfer::Save) {
      if (std::find_if(soak.buffers.begin(), soak.buffers.end(), [&](const Zone& b) { return b.key() == dst.key(); }) ==
          soak.buffers.end())
        fail("a save into something other than a buffer");
      return;
    }
    if (farWindow) {
      // Only the row below the foot, and only with the camera at its highest.
      if (!Zone{src.x, src.y, src.w, src.h - (g.f.scrollY == 8 ? 1 : 0)}.inside(W, H)) fail("a far window reads outside");
    } else if (!src.inside(W, H)) {
      fail("a read outside the sheet at (" + std::to_string(t.sx) + ", " + std::to_string(t.sy) + ")");
    } else if (t.kind != stage::Transfer::Restore &&
               std::none_of(soak.buffers.begin(), soak.buffers.end(), [&](const Zone& b) { return b.meets(src); })) {
      frames.insert(src);
    }
    const Zone hit = dst.clipped(W, H);
    // Firework B's launch takes the overlap of the two boxes from A's buffer.
    if (stageNo == 6 && Of(stage::bridge::BoxSaveA).meets(src) && Of(stage::bridge::BoxSaveB).meets(dst)) return;
    for (const Zone& b : soak.buffers)
      if (hit.w && hit.meets(b)) fail("a drawing over a save-under buffer");
  });
  for (int seed = 1; seed <= 12; ++seed) {
    seeded.seed(seed * 7919ULL);
    hp.platform.random = &seeded;
    g.s.BACK = sheet;
    for (StageVar v : {leftWalkerKind, rightWalkerKind, fireworkAState, fireworkBState, animFrameA, animFrameB,
                       animFrameC, animFrameD, animStepA, rightWalkerX, propX})
      s[v] = 0;
    for (int i = 0; i < 4000; ++i, ++tick) {
      // The camera wanders over its whole reach, as the hero's jumps and
      // walks move it.
      if (i % 7 == 0) {
        g.f.scrollX = i16(2 + seeded.next() * 129);
        g.f.scrollY = i16(8 + seeded.next() * 13);
      }
      StageAnimationTick(g);
      if (!NothingCrosses(s, stageNo)) continue;
      ++cleanChecks;
      for (int y = 0; y < stage::VisibleH && failures < 10; ++y)
        for (int x = 0; x < stage::VisibleW; ++x) {
          bool spot = false;
          for (const Zone& b : soak.animated) spot = spot || b.meets({x, y, 1, 1});
          if (!spot && g.s.BACK.at(x, y) != sheet.at(x, y)) {
            fail("a trail left at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
            break;
          }
        }
    }
    // The frames and masks read are as the sheet painted them.
    for (const Zone& f : frames)
      for (int y = f.y; y < f.y + f.h; ++y)
        for (int x = f.x; x < f.x + f.w; ++x)
          if (g.s.BACK.at(x, y) != sheet.at(x, y) && !(stageNo == 5 && soak.farLayer.meets({x, y, 1, 1}))) {
            fail("frame region at (" + std::to_string(f.x) + ", " + std::to_string(f.y) + ") drawn over at (" +
                 std::to_string(x) + ", " + std::to_string(y) + ")");
            y = f.y + f.h;
            break;
          }
  }
  stage::WatchTransfers(nullptr);
  EXPECT_EQ(failures, 0);
  EXPECT_GT(cleanChecks, 100) << "the stage was seldom empty";
  EXPECT_GT(frames.size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(ForestAndBridge, ForestBridgeSoak, ::testing::Values(5, 6),
                         [](const auto& info) { return info.param == 5 ? "Forest" : "Bridge"; });

}  // namespace
