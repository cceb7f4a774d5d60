#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/headless/Headless.h"
#include "shell/Settings.h"

using namespace iv;

namespace {

// A settings file of about bytes: the game's own sections first, then a long
// section of other keys after them (as a file grown by hand or by tools).
std::string MakeFolder(std::size_t bytes) {
  char tmpl[] = "/tmp/ironvale-bench-XXXXXX";
  const std::string folder = std::string(::mkdtemp(tmpl)) + "/";
  std::string text = "[MIDI]\r\n";
  for (int n = 0; n < 13; ++n) text.append(BgmKey(n)).append("=/home/player/music/scene").append(std::to_string(n)).append(".mid\r\n");
  text += "[KEYBOAD]\r\n";
  for (int n = 0; n < 7; ++n) text.append(" ").append(std::to_string(n)).append("= ").append(std::to_string(37 + n)).append("\r\n");
  text += "[EXTRA]\r\n";
  for (int n = 0; text.size() + 40 < bytes; ++n) text.append("K").append(std::to_string(n)).append("=some value of the key\r\n");
  // The keys read last lie at the end, so each read walks the whole file.
  text += "[SCORE]\r\nR0NAME=Dorrik\r\nR0SCORE= 1200\r\n[MODE]\r\nMENU=1\r\nFLASH=2\r\n";
  std::ofstream(folder + "RURUVO.ini", std::ios::binary) << text;
  return folder;
}

}  // namespace

// Everything the start-up reads from a settings file of 1 MB, as a fresh
// start finds it: the file's time is moved on before each run.
static void BM_StartupReads1MB(benchmark::State& state) {
  const std::string folder = MakeFolder(1024 * 1024 - 64);
  const std::string file = folder + "RURUVO.ini";
  headless::HeadlessPlatform hp;
  Game g(hp.platform);
  g.c.AppFolder = folder;
  long n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const timespec times[2] = {{1000000 + ++n, 0}, {1000000 + n, 0}};
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
    state.ResumeTiming();
    ReadStartupSettings(g);
    benchmark::DoNotOptimize(g.c.MenuLanguage);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartupReads1MB)->Unit(benchmark::kMillisecond);
