#pragma once
// A free bout on one of the stages, taken through the real round build and
// FIGHT, then held there: the fight's own timers stopped, so a test runs the
// stage animation tick by tick with scripted random draws. The stage sheet
// is a pattern in which every pixel differs from its neighbours, so a copy
// from the wrong place or a region written over shows at once; or the
// painted sheet where a test asks for it.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/StageRegions.h"
#include "fight/BoutManager.h"
#include "fight/StageAnimation.h"
#include "platform/headless/Headless.h"
#include "platform/qtgui/QtText.h"
#include "shell/Game.h"
#include "tests/TestFolder.h"

namespace ivtest {

// Draws that give the scripted values; once they run out, 0.999, which
// fires no trigger of the stages (each fires on a value below N - 1).
class StageRandom : public iv::Random {
 public:
  double next() override {
    ++draws;
    if (values.empty()) return 0.999;
    const double v = values.front();
    values.pop_front();
    return v;
  }
  void reseedFromClock() override {}
  // rand(n) gives k.
  void Give(int k, int n) { values.push_back((k + 0.5) / n); }
  std::deque<double> values;
  int draws = 0;
};

inline iv::Pixel PatternAt(int x, int y) {
  const unsigned h = unsigned(x) * 73856093u ^ unsigned(y) * 19349663u;
  return iv::Rgb(int(h & 255), int((h >> 8) & 255), int((h >> 16) & 255));
}
inline void FillPattern(iv::Surface& s) {
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) s.set(x, y, PatternAt(x, y));
}

struct StageFixture : ::testing::Test {
  TempFolder dir;
  iv::headless::HeadlessPlatform hp;
  iv::Game g{hp.platform};
  iv::QtSheetLoader painted;
  StageRandom rnd;
  iv::Surface sheet;  // the stage sheet as loaded
  std::vector<iv::stage::Transfer> transfers;

  StageFixture() {
    for (const char* name : {"ドラム缶.WAV", "ピューイ.WAV"}) dir.write(name, "RIFF");
    g.c.AppFolder = dir.folder();
    g.sheets.attach(&hp.sheets, dir.folder());
    hp.wave.blockingTicks = 1;
    iv::stage::WatchTransfers([this](const iv::stage::Transfer& t) { transfers.push_back(t); });
  }
  ~StageFixture() override { iv::stage::WatchTransfers(nullptr); }

  // The painted sheets of the program folder instead of patterns.
  bool UsePainted() {
    if (!std::filesystem::exists(std::string(IRONVALE_PROGRAM_DIR) + "TRAIN.png")) return false;
    g.sheets.attach(&hp.sheets, IRONVALE_PROGRAM_DIR);
    hp.sheets.fallback = &painted;
    return true;
  }

  // Round 1 of a free bout on `stage`, from the round build to FIGHT.
  void StartRound(int stage, bool pattern = true) {
    g.modeSelect.gameType = iv::GameFreeBattle;
    g.c.OpponentNo = 1;
    g.c.StageNo = iv::i16(stage);
    g.c.StrengthLevel = 1;
    g.f.roundNumber = 1;
    g.f.roundTime = 99;
    iv::Surface& s = g.sheets.get(iv::stage::Sheets[stage - 1].name);
    if (pattern) FillPattern(s);
    sheet = s;
    g.c.ScreenMode = iv::ModeBusy;
    iv::AdvanceBout(g);
    ASSERT_TRUE(hp.runUntil([&] { return g.c.ScreenMode == iv::ModeFight && g.t.Timer6.running(); }, 5000))
        << "no FIGHT";
    Hold();
  }
  // The fight's timers stopped: nothing but the test moves the stage.
  void Hold() {
    for (iv::Timer* t : {&g.t.Timer1, &g.t.Timer2, &g.t.Timer4, &g.t.Timer5, &g.t.Timer6}) t->stop();
    hp.platform.random = &rnd;
    transfers.clear();
  }

  void Tick() { iv::StageAnimationTick(g); }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Tick();
  }

  iv::i16& V(iv::StageVar v) { return g.stage[v]; }

  // BACK at (x, y) w x h shows the sheet's (sx, sy).
  bool Shows(int x, int y, int w, int h, int sx, int sy) const {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        if (g.s.BACK.at(x + i, y + j) != sheet.at(sx + i, sy + j)) return false;
    return true;
  }
  bool ShowsSpot(const iv::stage::Spot& s, int k) const { return Shows(s.x, s.y, s.w, s.h, s.frameX(k), s.frameY(k)); }

  // The transfers of the last ticks of one kind whose target is (x, y).
  int DrawnAt(iv::stage::Transfer::Kind kind, int x, int y) const {
    int n = 0;
    for (const auto& t : transfers)
      if (t.kind == kind && t.dx == x && t.dy == y) ++n;
    return n;
  }
  // The source of the last transfer of that kind onto (x, y), or (-1, -1).
  std::pair<int, int> SourceOf(iv::stage::Transfer::Kind kind, int x, int y) const {
    for (auto it = transfers.rbegin(); it != transfers.rend(); ++it)
      if (it->kind == kind && it->dx == x && it->dy == y) return {it->sx, it->sy};
    return {-1, -1};
  }

  int Played(const std::string& name) const {
    int n = 0;
    for (const auto& p : hp.wave.played)
      if (p.path.size() >= name.size() && p.path.compare(p.path.size() - name.size(), name.size(), name) == 0) ++n;
    return n;
  }
};

}  // namespace ivtest
