// Seeded rounds of the stage animation on the sea, the street, the building
// site and the train: every round is built and started by the real round
// build and FIGHT, then the stage ticks a whole round long while the
// fighters and the camera wander at random, knocked back and jumping, and
// the clock runs down. Every frame a stage reads must lie inside its sheet
// (the train's last panes read past its right edge, as they are meant to);
// no transfer may write over a region the stage reads its frames from (the
// train's rolling can may wander over them, as it is meant to, and is put
// back by its restore); those regions must still hold the sheet's pixels
// when the round ends; and every moving element must stay in its bounds.
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "assets/StageRegions.h"
#include "assets/TrainRegions.h"
#include "fight/BoutManager.h"
#include "fight/StageAnimation.h"
#include "platform/headless/Headless.h"
#include "shell/Game.h"

namespace {

using namespace iv;
using stage::Transfer;

constexpr int RoundsPerStage = 60;
constexpr int TicksPerRound = 990;  // 99 seconds of Timer6

using Box = std::tuple<int, int, int, int>;  // x, y, w, h

bool Overlap(const Box& a, const Box& b) {
  auto [ax, ay, aw, ah] = a;
  auto [bx, by, bw, bh] = b;
  return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

Pixel PatternAt(int x, int y) {
  const unsigned h = unsigned(x) * 73856093u ^ unsigned(y) * 19349663u;
  return Rgb(int(h & 255), int((h >> 8) & 255), int((h >> 16) & 255));
}

struct Soak {
  headless::HeadlessPlatform hp;
  Game g{hp.platform};
  std::string folder;
  int stageNo = 1;
  int failures = 0;
  long ticks = 0, transfers = 0, kicks = 0, stations = 0, edgeReads = 0, canOverFrames = 0;
  std::set<Box> frames;  // every region read as a frame on this stage
  std::vector<Box> writes;
  std::vector<Box> exempt;  // this round's writes by the rolling can

  Soak() {
    char tmpl[] = "/tmp/ironvale-stage-soak-XXXXXX";
    if (::mkdtemp(tmpl)) folder = std::string(tmpl) + "/";
    g.c.AppFolder = folder;
    g.sheets.attach(&hp.sheets, folder);
    hp.wave.blockingTicks = 1;
    stage::WatchTransfers([this](const Transfer& t) { Watch(t); });
  }
  ~Soak() {
    stage::WatchTransfers(nullptr);
    if (!folder.empty()) ::rmdir(folder.c_str());
  }

  void Fail(const std::string& what) {
    if (failures++ < 20) std::fprintf(stderr, "stage %d, tick %ld: %s\n", stageNo, ticks, what.c_str());
  }

  bool TrainCan(const Box& b) const {
    return stageNo == 4 && b == Box{g.stage[propX], g.stage[flyY], 25, 17};
  }

  void Watch(const Transfer& t) {
    ++transfers;
    const stage::Sheet& sheet = stage::Sheets[stageNo - 1];
    const Box from{t.sx, t.sy, t.w, t.h}, to{t.dx, t.dy, t.w, t.h};
    const bool isFrame = t.kind == Transfer::Copy || t.kind == Transfer::Mask || t.kind == Transfer::Picture;
    const bool inside = t.sx >= 0 && t.sy >= 0 && t.sx + t.w <= sheet.w && t.sy + t.h <= sheet.h;
    const bool strip = stageNo == 4 && t.sy >= stage::train::Scenery.y &&
                       t.sy + t.h <= stage::train::Scenery.y + stage::train::Scenery.h + 3;
    if (isFrame && !inside) {
      // The train's last panes read past the sheet's right edge.
      if (stageNo == 4 && t.kind == Transfer::Copy && t.dy >= 130 && t.dy < 192 && t.sx + t.w > sheet.w && strip)
        ++edgeReads;
      else
        Fail("a frame read outside the sheet at (" + std::to_string(t.sx) + ", " + std::to_string(t.sy) + ") " +
             std::to_string(t.w) + "x" + std::to_string(t.h));
    }
    // The scenery strip is the train's working area: scrolled, fed with
    // tiles and read by the panes, all as the stage means.
    if (isFrame && !strip) frames.insert(from);
    if (TrainCan(to)) {
      exempt.push_back(to);
      return;
    }
    const bool intoStrip = stageNo == 4 && t.dy >= stage::train::Scenery.y &&
                           t.dy + t.h <= stage::train::Scenery.y + stage::train::Scenery.h;
    if (!intoStrip) writes.push_back(to);
  }

  void StartRound() {
    g.modeSelect.gameType = GameFreeBattle;
    g.c.OpponentNo = 1;
    g.c.StageNo = i16(stageNo);
    g.c.StrengthLevel = 1;
    g.f.roundNumber = 1;
    g.f.heroRoundWins = g.f.oppRoundWins = 0;
    g.c.ScreenMode = ModeBusy;
    AdvanceBout(g);
    if (!hp.runUntil([&] { return g.c.ScreenMode == ModeFight && g.t.Timer6.running(); }, 5000)) Fail("no FIGHT");
    for (Timer* t : {&g.t.Timer1, &g.t.Timer2, &g.t.Timer4, &g.t.Timer5, &g.t.Timer6}) t->stop();
  }

  // The fighters and the camera somewhere in their ranges.
  void Wander(std::mt19937& mix) {
    FightRecord& f = g.f;
    auto pick = [&](int lo, int hi) { return i16(std::uniform_int_distribution<int>(lo, hi)(mix)); };
    f.scrollX = pick(2, 130);
    f.scrollY = pick(8, 20);
    f.heroState = pick(0, 3) == 0 ? FighterHit : FighterNeutral;
    f.oppState = pick(0, 3) == 0 ? FighterHit : FighterNeutral;
    f.heroX = pick(-20, 540);
    f.oppX = pick(-20, 540);
    f.heroY = pick(20, 176);
    f.oppY = pick(20, 176);
    f.heroDirX = pick(-1, 1);
    f.oppDirX = pick(-1, 1);
  }

  void CheckBounds() {
    const StageAnimState& s = g.stage;
    auto in = [&](const char* what, int v, int lo, int hi) {
      if (v < lo || v > hi) Fail(std::string(what) + " " + std::to_string(v) + " outside " + std::to_string(lo) + ".." +
                                 std::to_string(hi));
    };
    switch (stageNo) {
      case 1:
        in("runner x", s[propX], -190, 750);
        break;
      case 2:
        in("walker A x", s[propX], -190, 750);
        in("walker B x", s[propY], -200, 740);
        in("passer-by frame", s[eventFrame], 0, 4);
        in("cloaked frame", s[eventTick], 0, 2);
        break;
      case 3:
        if (s[rightWalkerKind] == 0) {
          in("standing can y", s[propY], 195, 195);
          if (s[propX] != 470) in("standing can x", s[propX], 350, 599);
        } else if (s[rightWalkerKind] == 2) {
          in("can above", s[propY], -93, 194);
        } else {
          in("flying can y", s[propY], 227, 349);
        }
        in("sign frame", s[animFrameD], 0, 4);
        break;
      case 4:
        in("can x", s[propX], 381, 1279);
        in("can y", s[flyY], 267, 600);
        in("station tile", s[eventFrame], 0, 5);
        in("tile ticks", s[eventTick], 0, 13);
        in("sign text", s[animFrameB], 0, 576);
        break;
    }
  }

  void Run(unsigned seed) {
    std::mt19937 mix(seed);
    hp.random.seed(seed);
    Surface& sheet = g.sheets.get(stage::Sheets[stageNo - 1].name);
    for (int y = 0; y < sheet.height(); ++y)
      for (int x = 0; x < sheet.width(); ++x) sheet.set(x, y, PatternAt(x, y));
    for (int round = 0; round < RoundsPerStage; ++round) {
      StartRound();
      exempt.clear();
      const int thisRound = int(frames.size());
      (void)thisRound;
      for (int t = 0; t < TicksPerRound; ++t, ++ticks) {
        Wander(mix);
        g.f.roundTime = i16(99 - t / 10);
        const i16 kind = g.stage[rightWalkerKind];
        const i16 station = g.stage[eventFrame];
        StageAnimationTick(g);
        if (stageNo == 3 && kind == 0 && g.stage[rightWalkerKind] == 1) ++kicks;
        if (stageNo == 4 && station == 0 && g.stage[eventFrame] == 1) ++stations;
        CheckBounds();
      }
      // The frame regions still hold the sheet's own pixels, but where the
      // rolling can went over them (its next restore would put them back).
      for (const Box& b : frames) {
        bool skip = false;
        for (const Box& e : exempt) skip = skip || Overlap(b, e);
        if (skip) {
          ++canOverFrames;
          continue;
        }
        auto [x, y, w, h] = b;
        for (int j = 0; j < h; ++j)
          for (int i = 0; i < w; ++i)
            if (g.s.BACK.at(x + i, y + j) != PatternAt(x + i, y + j)) {
              Fail("frame region (" + std::to_string(x) + ", " + std::to_string(y) + ") changed at (" +
                   std::to_string(x + i) + ", " + std::to_string(y + j) + ")");
              i = w;
              j = h;
            }
      }
    }
    // No write of the whole soak touched a region read as a frame.
    std::set<Box> written(writes.begin(), writes.end());
    for (const Box& w : written)
      for (const Box& f : frames)
        if (Overlap(w, f)) {
          auto [x, y, ww, hh] = w;
          auto [fx, fy, fw, fh] = f;
          Fail("a write at (" + std::to_string(x) + ", " + std::to_string(y) + ") " + std::to_string(ww) + "x" +
               std::to_string(hh) + " lands on the frames at (" + std::to_string(fx) + ", " + std::to_string(fy) +
               ") " + std::to_string(fw) + "x" + std::to_string(fh));
        }
    UnloadBoutSheets(g);
  }
};

}  // namespace

int main() {
  int failures = 0;
  for (int stageNo = 1; stageNo <= 4; ++stageNo) {
    Soak soak;
    soak.stageNo = stageNo;
    soak.Run(1000u + unsigned(stageNo));
    std::printf("stage %d: %ld ticks, %ld transfers, %zu frame regions, %ld kicks, %ld stations, %ld pane reads past "
                "the edge, %ld frame regions under the rolling can; %d failures\n",
                stageNo, soak.ticks, soak.transfers, soak.frames.size(), soak.kicks, soak.stations, soak.edgeReads,
                soak.canOverFrames, soak.failures);
    failures += soak.failures;
  }
  return failures ? 1 : 0;
}
