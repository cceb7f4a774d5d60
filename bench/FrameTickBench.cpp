#include <benchmark/benchmark.h>

#include <utility>

#include "fight/FrameTick.h"
#include "platform/headless/Headless.h"
#include "shell/Game.h"

using namespace iv;

namespace {

// A busy frame: the hero charging his shot with its aura, Kumeo charging
// with its aura, a hero shot in flight, both fighters drawn.
void BusyFrame(Game& g) {
  FightRecord& f = g.f;
  f.heroState = HeroShot;
  f.heroPoseShown = 0;
  f.heroMoveStep = 2;
  f.heroX = 150;
  f.heroY = GroundY;
  f.oppState = 3;
  f.oppMoveStep = 2;
  f.oppX = 400;
  f.oppY = 176;
  f.scrollX = 70;
  f.scrollY = 20;
}

// The fight as the busy frame finds it, with the given flash style.
void SetUpBusyFrame(Game& g, i16 flashMode) {
  g.c.OpponentNo = 4;
  g.c.FlashMode = flashMode;
  g.c.KeyTable = {38, 40, 37, 39, 88, 90, 27};
  g.menu.SOOF.checked = true;  // no sounds
  g.s.BACK.resize(1350, 336, Rgb(10, 20, 30));
  ResetForRoundBuild(g.f, g.c.OpponentNo);
  ResetAtFight(g.f);
  g.t.Timer4.start(g.c.HeroShotIntervalMs);
  g.sheets.get("DORBMP");
  g.sheets.get("KUMBMP");
}

}  // namespace

// One FrameTick of the busy frame; compare with the camera copy of the same run.
static void BM_FrameTickBusyFrame(benchmark::State& state) {
  headless::HeadlessPlatform hp;
  Game g{hp.platform};
  SetUpBusyFrame(g, i16(state.range(0)));
  for (auto _ : state) {
    BusyFrame(g);
    FrameTick(g);
    benchmark::DoNotOptimize(std::as_const(g.s.PP).pixels().data());
  }
}
// 0: the default grey aura, merged into the field; 1: white, copied.
BENCHMARK(BM_FrameTickBusyFrame)->Arg(0)->Arg(1);

// The same with the camera moving on every frame, so that the whole window
// is copied each time.
static void BM_FrameTickBusyFrameCameraMoving(benchmark::State& state) {
  headless::HeadlessPlatform hp;
  Game g{hp.platform};
  SetUpBusyFrame(g, 0);
  int n = 0;
  for (auto _ : state) {
    BusyFrame(g);
    g.f.scrollX = i16(70 + 2 * (n++ % 8));
    FrameTick(g);
    benchmark::DoNotOptimize(std::as_const(g.s.PP).pixels().data());
  }
}
BENCHMARK(BM_FrameTickBusyFrameCameraMoving);
