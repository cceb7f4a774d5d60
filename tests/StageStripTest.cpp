// Forty ticks of the forest and of the bridge through the real Timer6 on
// the virtual clock and the painted sheets, as the camera at rest sees the
// stage: a bear and a bird crossing the forest, walkers and two fireworks
// on the bridge. Every tick must change the picture. With
// IRONVALE_STAGE_STRIP set to a folder, the strips are written there as
// PNGs for review (forest-40-ticks.png, bridge-40-ticks.png).
#include <QImage>

#include <cstdlib>
#include <string>

#include "assets/BridgeRegions.h"
#include "assets/ForestRegions.h"
#include "fight/StageAnimState.h"
#include "tests/StageFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

constexpr int Ticks = 40, Columns = 8;
constexpr int ViewW = 618, ViewH = 315, Scale = 2;  // each tick at half size

struct StripCase {
  int stage;
  const char* file;
};

struct StageStrip : StageFixture, ::testing::WithParamInterface<StripCase> {
  StageStrip() : StageFixture(GetParam().stage) {}
};

TEST_P(StageStrip, FortyTicksOfTheRealTickEachChangeThePicture) {
  if (!PaintedBack()) GTEST_SKIP() << "the painted sheets are not laid out";
  iv::SeededRandom seeded(77);
  hp.platform.random = &seeded;
  // Set some crossers on their way, as earlier spawns and saves would have.
  auto saved = [&](int x, int y, const stage::Rect& buffer) {
    BitBlt(g.s.BACK, buffer.x, buffer.y, buffer.w, buffer.h, g.s.BACK, x, y, Rop::SrcCopy);
  };
  if (GetParam().stage == 5) {
    saved(180, stage::forest::BearY, stage::forest::BearSave);
    saved(560, 150, stage::forest::FlyerSave);
    s[leftWalkerKind] = stage::forest::LeftBear;
    s[propX] = 180;
    s[rightWalkerKind] = stage::forest::RightFlyer;
    s[rightWalkerX] = 560;
    s[stageFlyerY] = 150;
    s[stageFlyerDirY] = 1;
    s[fireworkBState] = 4;
  } else {
    saved(120, stage::bridge::FromLeft[0].y, stage::bridge::FromLeft[0].save);
    saved(560, stage::bridge::FromRight[2].y, stage::bridge::FromRight[2].save);
    s[leftWalkerKind] = 1;
    s[propX] = 120;
    s[rightWalkerKind] = 3;
    s[rightWalkerX] = 560;
  }
  stage::WatchTransfers(nullptr);
  Surface strip(ViewW / Scale * Columns, ViewH / Scale * (Ticks / Columns));
  Surface last = g.s.BACK;
  int unchanged = 0;
  g.t.Timer6.start(100);
  for (int t = 0; t < Ticks; ++t) {
    hp.runUntil([&] { return g.s.BACK.pixels() != last.pixels(); }, 4);
    if (g.s.BACK.pixels() == last.pixels()) ++unchanged;
    last = g.s.BACK;
    const int cx = (t % Columns) * ViewW / Scale, cy = (t / Columns) * ViewH / Scale;
    for (int y = 0; y < ViewH / Scale; ++y)
      for (int x = 0; x < ViewW / Scale; ++x)
        strip.set(cx + x, cy + y, g.s.BACK.at(stage::RestScrollX + x * Scale, stage::RestScrollY + y * Scale));
  }
  g.t.Timer6.stop();
  EXPECT_EQ(unchanged, 0);
  if (const char* out = std::getenv("IRONVALE_STAGE_STRIP")) {
    QImage img(reinterpret_cast<const uchar*>(strip.pixels().data()), strip.width(), strip.height(),
               strip.width() * 4, QImage::Format_RGB32);
    EXPECT_TRUE(img.save(QString::fromStdString(std::string(out) + "/" + GetParam().file)));
  }
}

INSTANTIATE_TEST_SUITE_P(ForestAndBridge, StageStrip,
                         ::testing::Values(StripCase{5, "forest-40-ticks.png"}, StripCase{6, "bridge-40-ticks.png"}),
                         [](const auto& info) { return info.param.stage == 5 ? "Forest" : "Bridge"; });

}  // namespace
