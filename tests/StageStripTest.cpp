// Forty ticks of each of the first four stages, run by Timer6 through the
// real tick on the painted sheets after a real round build and FIGHT, with
// the camera at rest. Every tick must change what the camera shows, and the
// events of each stage must come: the motorbikes and the alley scene, the
// drum can's flight, the sign's swing, the station. With IRONVALE_DOCS set
// to a folder, each strip is written there as a PNG (half size, tick by
// tick from the top left).
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <functional>

#include "assets/BridgeRegions.h"
#include "assets/ForestRegions.h"
#include "tests/StageFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

constexpr int StripTicks = 40, Columns = 5;

struct StageStripTest : StageFixture {
  std::vector<QImage> shots;

  void Shoot() {
    const Surface& back = g.s.BACK;
    QImage view(618, 315, QImage::Format_RGB32);
    for (int y = 0; y < 315; ++y)
      for (int x = 0; x < 618; ++x) view.setPixel(x, y, back.at(x + g.f.scrollX, y + g.f.scrollY));
    shots.push_back(view);
  }

  // Runs the strip; `before(t)` sets the scene for tick t.
  void Strip(int stageNo, const std::function<void(int)>& before) {
    if (!UsePainted()) GTEST_SKIP() << "the painted sheets are not laid out";
    StartRound(stageNo, false);
    hp.platform.random = &hp.random;
    hp.random.seed(7);
    g.f.scrollX = 70;
    g.f.scrollY = 20;
    Shoot();
    int fired = 0;
    const auto tick = g.t.Timer6.onTick;
    g.t.Timer6.onTick = [&] {
      ++fired;
      tick();
    };
    g.t.Timer6.start(100);
    for (int t = 0; t < StripTicks; ++t) {
      before(t);
      ASSERT_TRUE(hp.runUntil([&] { return fired > t; }, 10));
      Shoot();
      // (The first tick draws frame 0 of the spots, which the stage shows.)
      if (t > 0) {
        EXPECT_TRUE(shots[shots.size() - 1] != shots[shots.size() - 2]) << "tick " << t << " changed nothing";
      }
    }
    g.t.Timer6.stop();
    if (const char* docs = std::getenv("IRONVALE_DOCS"); docs && *docs) {
      const int rows = (StripTicks + Columns - 1) / Columns;
      QImage strip(309 * Columns, 158 * rows, QImage::Format_RGB32);
      strip.fill(Qt::black);
      QPainter p(&strip);
      p.setRenderHint(QPainter::SmoothPixmapTransform, true);
      for (int i = 1; i <= StripTicks; ++i)
        p.drawImage(QRect(((i - 1) % Columns) * 309, ((i - 1) / Columns) * 158, 309, 157), shots[std::size_t(i)]);
      p.end();
      strip.save(QString::fromUtf8(docs) + "/strip-" + stage::Sheets[stageNo - 1].name + ".png");
    }
  }
};

TEST_F(StageStripTest, Sea) {
  Strip(1, [](int) {});
  if (HasFatalFailure() || IsSkipped()) return;
  // The runner group crossed 400 px from the right edge.
  EXPECT_EQ(V(propX), 750 - 10 * StripTicks);
}

TEST_F(StageStripTest, Street) {
  Strip(2, [&](int t) {
    // Both motorbikes and the alley scene, early in the strip.
    if (t == 0) {
      V(leftWalkerKind) = 1;
      V(propX) = 750;
      V(fireworkAState) = 1;
      V(propY) = -200;
    }
    if (t == 4) {
      V(animStepA) = 1;
      V(eventFrame) = 0;
      V(eventTick) = 0;
    }
  });
  if (HasFatalFailure() || IsSkipped()) return;
  EXPECT_EQ(V(propX), 750 - 10 * StripTicks);
  EXPECT_EQ(V(propY), -200 + 10 * StripTicks);
}

TEST_F(StageStripTest, BuildingSite) {
  int flights = 0;
  Strip(3, [&](int t) {
    FightRecord& f = g.f;
    // Knocked back into the can on the third tick; high in a jump at the
    // right on the twentieth.
    f.heroState = t == 2 ? FighterHit : FighterNeutral;
    f.heroX = 420;
    f.heroY = t >= 20 && t < 22 ? 100 : 176;
    f.heroDirX = 1;
    f.oppX = 100;
    flights += V(rightWalkerKind) == 1;
  });
  if (HasFatalFailure() || IsSkipped()) return;
  EXPECT_GT(flights, 0);
  EXPECT_EQ(Played("ドラム缶.WAV") >= 1, true);
}

TEST_F(StageStripTest, Train) {
  Strip(4, [&](int t) {
    // The clock ends in 0 when the first tile of the strip comes in.
    g.f.roundTime = i16(t < 14 ? 60 : 59);
  });
  if (HasFatalFailure() || IsSkipped()) return;
  EXPECT_NE(V(eventFrame), 0);
}

// A creature or walker already on its way, its buffer holding what lies
// under it, as the saves of earlier ticks would have left it.
void OnItsWay(Game& g, int x, int y, const stage::Rect& buffer) {
  BitBlt(g.s.BACK, buffer.x, buffer.y, buffer.w, buffer.h, g.s.BACK, x, y, Rop::SrcCopy);
}

TEST_F(StageStripTest, MonsterForest) {
  using namespace stage::forest;
  Strip(5, [&](int t) {
    // A bear walking by and a bird wandering over the clearing.
    if (t == 0) {
      OnItsWay(g, 180, BearY, BearSave);
      OnItsWay(g, 560, 150, FlyerSave);
      V(leftWalkerKind) = LeftBear;
      V(propX) = 180;
      V(rightWalkerKind) = RightFlyer;
      V(rightWalkerX) = 560;
      V(stageFlyerY) = 150;
      V(stageFlyerDirY) = 1;
      V(fireworkBState) = 4;
    }
  });
  if (HasFatalFailure() || IsSkipped()) return;
  EXPECT_EQ(V(propX), 180 + Step * StripTicks);
}

TEST_F(StageStripTest, Bridge) {
  using namespace stage::bridge;
  Strip(6, [&](int t) {
    // A woman from the left, the policeman from the right, and both
    // fireworks in the air early on.
    if (t == 0) {
      OnItsWay(g, 120, FromLeft[0].y, FromLeft[0].save);
      OnItsWay(g, 560, FromRight[2].y, FromRight[2].save);
      V(leftWalkerKind) = 1;
      V(propX) = 120;
      V(rightWalkerKind) = 3;
      V(rightWalkerX) = 560;
    }
    auto launch = [&](StageVar x, StageVar y, StageVar state, const stage::Rect& box, int at) {
      OnItsWay(g, at, LaunchY, box);
      V(x) = i16(at);
      V(y) = LaunchY;
      V(state) = Rising;
    };
    if (t == 1) launch(propY, fireworkAY, fireworkAState, BoxSaveA, 360);
    if (t == 6) launch(fireworkBX, fireworkBY, fireworkBState, BoxSaveB, 480);
  });
  if (HasFatalFailure() || IsSkipped()) return;
  EXPECT_EQ(V(propX), 120 + Step * StripTicks);
}

}  // namespace
