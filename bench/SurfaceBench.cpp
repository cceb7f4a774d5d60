#include <benchmark/benchmark.h>

#include <cstring>
#include <utility>

#include "platform/Surface.h"

using namespace iv;

// The frame's main cost once: the whole 618x315 camera window of BACK onto
// the play field, as a frame after the camera moved copies it.
static void BM_CameraCopy(benchmark::State& state) {
  Surface back(1350, 336, Rgb(10, 20, 30)), pp(616, 315);
  for (auto _ : state) {
    BitBlt(pp, 0, 0, 618, 315, back, 70, 20, Rop::SrcCopy);
    benchmark::DoNotOptimize(std::as_const(pp).pixels().data());
  }
}
BENCHMARK(BM_CameraCopy);

// The same bytes with a plain memcpy, as the yardstick.
static void BM_CameraMemcpy(benchmark::State& state) {
  Surface back(1350, 336, Rgb(10, 20, 30)), pp(616, 315);
  Pixel* to = pp.pixels().data();
  for (auto _ : state) {
    for (int y = 0; y < 315; ++y) std::memcpy(to + y * 616, back.row(y + 20) + 70, 616 * sizeof(Pixel));
    benchmark::DoNotOptimize(std::as_const(pp).pixels().data());
  }
}
BENCHMARK(BM_CameraMemcpy);

static void BM_MaskedSprite130x110(benchmark::State& state) {
  Surface sheet(1460, 1233, Rgb(90, 40, 20)), pp(616, 315);
  for (auto _ : state) {
    MaskedBlt(pp, 200, 150, 130, 110, sheet, 0, 0, 0, 110);
    benchmark::DoNotOptimize(std::as_const(pp).pixels().data());
  }
}
BENCHMARK(BM_MaskedSprite130x110);
