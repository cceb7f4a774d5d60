#include <benchmark/benchmark.h>

#include "bench/BoutDriver.h"

// A whole four-round free bout, headless with drawing on: frames per second
// is the figure to watch.
static void BM_Bout(benchmark::State& state) {
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto bout = std::make_unique<ivbench::Bout>(IRONVALE_PROGRAM_DIR);
    state.ResumeTiming();
    if (!bout->run()) state.SkipWithError("the bout did not come to its result");
    frames += bout->frames;
    state.PauseTiming();
    bout.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(frames);
}
BENCHMARK(BM_Bout)->Unit(benchmark::kMillisecond);
