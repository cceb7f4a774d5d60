// Seeded rounds of the stage animation on the painted sea, street, building
// site and train: every round is built and started by the real round build
// and FIGHT, then the stage ticks a whole round long while the fighters and
// the camera wander at random, knocked back and jumping, and the clock runs
// down. Every frame a stage reads must lie inside its sheet (the train's
// last panes read past its right edge, as they are meant to); no transfer
// may write over a region the stage reads its frames from (the train's
// rolling can may wander over them, as it is meant to, and is put back by
// its restore); those regions must still hold the sheet's pixels when the
// round ends; every moving element must stay in its bounds; and every few
// ticks the visible stage, away from its animated spots and the moving
// elements where they now stand, is the sheet's own picture: nothing stays
// behind where an element was.
//
// usage: ironvale-stage-soak PROGRAM_FOLDER [ROUNDS_PER_STAGE]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "assets/SeaRegions.h"
#include "assets/SiteRegions.h"
#include "assets/StageRegions.h"
#include "assets/StreetRegions.h"
#include "assets/TrainRegions.h"
#include "fight/BoutManager.h"
#include "fight/StageAnimation.h"
#include "platform/headless/Headless.h"
#include "platform/qtgui/QtText.h"
#include "shell/Game.h"

namespace {

using namespace iv;
using stage::Transfer;

constexpr int TicksPerRound = 990;  // 99 seconds of Timer6

using Box = std::tuple<int, int, int, int>;  // x, y, w, h

bool Overlap(const Box& a, const Box& b) {
  auto [ax, ay, aw, ah] = a;
  auto [bx, by, bw, bh] = b;
  return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

Box Of(const stage::Spot& s) { return {s.x, s.y, s.w, s.h}; }
Box Of(const stage::Rect& r) { return {r.x, r.y, r.w, r.h}; }

// The places on the visible stage that show a frame of their own on every
// tick (or on their own ticks), which no restore brings back.
std::vector<Box> AnimatedPlaces(int stageNo) {
  std::vector<Box> out;
  switch (stageNo) {
    case 1:
      for (const auto& s : stage::sea::Spots) out.push_back(Of(s));
      break;
    case 2: {
      using namespace stage::street;
      for (const auto& s : EdgeSpots) out.push_back(Of(s));
      for (const auto& s : RandomSpots) out.push_back(Of(s));
      for (const auto& s : CycleSpots) out.push_back(Of(s));
      for (const auto& s : {YellowSign, PasserBy, Cloaked}) out.push_back(Of(s));
      break;
    }
    case 3: {
      using namespace stage::site;
      for (const auto& s : CycleSpots) out.push_back(Of(s));
      for (const auto& s : TwoFrameSpots) out.push_back(Of(s));
      out.push_back(Of(Door));
      out.push_back(Of(Sign));
      break;
    }
    case 4: {
      using namespace stage::train;
      for (const Pane& p : Panes) out.push_back({p.x, p.y, p.w, p.h});
      for (const Placed& p : Stickers) out.push_back({p.x, p.y, p.sprite->w, p.sprite->h});
      out.push_back({DoorWomanX, DoorWomanY, DoorWomanHead.w, DoorWomanHead.h});
      for (const Passenger& p : Passengers)
        out.push_back(p.masked ? Box{p.x, p.y, p.sprite.w, p.sprite.h} : Of(p.copy));
      out.push_back(Of(SignWindow));
      // The door patch only: the pair drawn at (12, 154) must leave the two
      // columns and rows beyond the patch as the stage has them.
      out.push_back(Of(stage::TrainDoorPlace));
      break;
    }
  }
  return out;
}

// The stage sheets as painted, read once; every other sheet blank, as the
// stage never reads them.
class PaintedStages : public SheetLoader {
 public:
  bool load(const std::string& path, Surface& out) override {
    for (const stage::Sheet& s : stage::Sheets) {
      const std::string file = std::string("/") + s.name + ".png";
      if (path.size() < file.size() || path.compare(path.size() - file.size(), file.size(), file) != 0) continue;
      auto [it, fresh] = read_.try_emplace(s.name);
      if (fresh && !qt_.load(path, it->second)) {
        read_.erase(it);
        return false;
      }
      out = it->second;
      return true;
    }
    return false;
  }
  bool check(const std::string& path, int width, int height) override { return qt_.check(path, width, height); }

 private:
  QtSheetLoader qt_;
  std::map<std::string, Surface> read_;
};

struct Soak {
  headless::HeadlessPlatform hp;
  Game g{hp.platform};
  std::string folder;
  int stageNo = 1;
  int failures = 0;
  long ticks = 0, transfers = 0, kicks = 0, stations = 0, edgeReads = 0, canOverFrames = 0;
  long trailChecks = 0;
  std::set<Box> frames;  // every region read as a frame on this stage
  std::set<Box> writes;  // every place written, once each
  std::set<Box> exempt;  // this round's writes by the rolling can
  Surface sheet;         // the stage sheet as painted
  // Per row of the visible stage, the spans [x0, x1) away from the animated
  // places, which must show the sheet's own picture.
  std::vector<std::vector<std::pair<int, int>>> still;

  explicit Soak(const std::string& program, PaintedStages& painted) : folder(program) {
    // The sounds are not laid out here: the stage plays them by name alone.
    g.c.AppFolder = "/nonexistent/";
    hp.sheets.fallback = &painted;
    g.sheets.attach(&hp.sheets, folder);
    hp.wave.blockingTicks = 1;
    stage::WatchTransfers([this](const Transfer& t) { Watch(t); });
  }
  ~Soak() { stage::WatchTransfers(nullptr); }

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
      exempt.insert(to);
      return;
    }
    const bool intoStrip = stageNo == 4 && t.dy >= stage::train::Scenery.y &&
                           t.dy + t.h <= stage::train::Scenery.y + stage::train::Scenery.h;
    if (!intoStrip) writes.insert(to);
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

  // The moving elements where they now stand, drawn or about to be.
  std::vector<Box> Moving() const {
    const StageAnimState& s = g.stage;
    switch (stageNo) {
      case 1: return {{s[propX], 192, 193, 104}};
      case 2: {
        std::vector<Box> out;
        if (s[leftWalkerKind] == 1) out.push_back({s[propX], 192, 162, 100});
        if (s[fireworkAState] == 1) out.push_back({s[propY], 187, 154, 94});
        return out;
      }
      case 3: return {{s[propX], s[propY], 94, 93}};
      case 4: return {{s[propX], s[flyY], 25, 17}};
    }
    return {};
  }

  void LayOutStill() {
    const std::vector<Box> places = AnimatedPlaces(stageNo);
    still.assign(stage::VisibleH, {});
    for (int y = 0; y < stage::VisibleH; ++y) {
      int x0 = 0;
      for (int x = 0; x <= stage::VisibleW; ++x) {
        bool animated = x == stage::VisibleW;
        for (const Box& b : places) animated = animated || Overlap(b, {x, y, 1, 1});
        if (animated) {
          if (x > x0) still[std::size_t(y)].push_back({x0, x});
          x0 = x + 1;
        }
      }
    }
  }

  // Nothing left behind on the visible stage.
  void CheckNoTrail() {
    ++trailChecks;
    const std::vector<Box> moving = Moving();
    for (int y = 0; y < stage::VisibleH; ++y) {
      const Pixel* got = g.s.BACK.row(y);
      const Pixel* want = sheet.row(y);
      // The moving elements on this row, left to right.
      std::pair<int, int> skip[2];
      int n = 0;
      for (const Box& b : moving) {
        auto [bx, by, bw, bh] = b;
        if (y >= by && y < by + bh && n < 2) skip[n++] = {bx, bx + bw};
      }
      if (n == 2 && skip[1].first < skip[0].first) std::swap(skip[0], skip[1]);
      auto same = [&](int a, int e) {
        if (e <= a || std::memcmp(got + a, want + a, std::size_t(e - a) * sizeof(Pixel)) == 0) return true;
        while (got[a] == want[a]) ++a;
        Fail("a trail left on the stage at (" + std::to_string(a) + ", " + std::to_string(y) + ")");
        return false;
      };
      for (auto [x0, x1] : still[std::size_t(y)]) {
        int x = x0;
        for (int i = 0; i < n; ++i) {
          if (skip[i].second <= x || skip[i].first >= x1) continue;
          if (!same(x, std::min(skip[i].first, x1))) return;
          x = std::max(x, skip[i].second);
        }
        if (x < x1 && !same(x, x1)) return;
      }
    }
  }

  void Run(unsigned seed, int rounds) {
    std::mt19937 mix(seed);
    hp.random.seed(seed);
    sheet = g.sheets.get(stage::Sheets[stageNo - 1].name);
    // The train's sheet shows the can at its start; the stage under it is
    // the clean floor its save-under buffer holds.
    if (stageNo == 4) {
      const stage::Rect &at = stage::TrainCanPlace, &floor = stage::TrainCanBuffer;
      BitBlt(sheet, at.x, at.y, at.w, at.h, sheet, floor.x, floor.y, Rop::SrcCopy);
    }
    LayOutStill();
    for (int round = 0; round < rounds; ++round) {
      StartRound();
      exempt.clear();
      for (int t = 0; t < TicksPerRound; ++t, ++ticks) {
        Wander(mix);
        g.f.roundTime = i16(99 - t / 10);
        const i16 kind = g.stage[rightWalkerKind];
        const i16 station = g.stage[eventFrame];
        StageAnimationTick(g);
        if (stageNo == 3 && kind == 0 && g.stage[rightWalkerKind] == 1) ++kicks;
        if (stageNo == 4 && station == 0 && g.stage[eventFrame] == 1) ++stations;
        CheckBounds();
        // A trail stays until something draws over it: every eighth tick
        // finds it, at an eighth of the cost.
        if (t % 8 == 7 || t == TicksPerRound - 1) CheckNoTrail();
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
            if (g.s.BACK.at(x + i, y + j) != sheet.at(x + i, y + j)) {
              Fail("frame region (" + std::to_string(x) + ", " + std::to_string(y) + ") changed at (" +
                   std::to_string(x + i) + ", " + std::to_string(y + j) + ")");
              i = w;
              j = h;
            }
      }
    }
    // No write of the whole soak touched a region read as a frame.
    for (const Box& w : writes)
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

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: ironvale-stage-soak PROGRAM_FOLDER [ROUNDS_PER_STAGE]\n");
    return 2;
  }
  const std::string program = std::string(argv[1]) + "/";
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 60;
  PaintedStages painted;
  int failures = 0;
  for (int stageNo = 1; stageNo <= 4; ++stageNo) {
    Soak soak(program, painted);
    soak.stageNo = stageNo;
    if (!painted.check(program + stage::Sheets[stageNo - 1].name + ".png", stage::Sheets[stageNo - 1].w,
                       stage::Sheets[stageNo - 1].h)) {
      std::fprintf(stderr, "stage %d: no painted sheet in %s\n", stageNo, program.c_str());
      return 1;
    }
    soak.Run(1000u + unsigned(stageNo), rounds);
    std::printf("stage %d: %ld ticks, %ld transfers, %zu frame regions, %zu places written, %ld kicks, %ld stations, "
                "%ld pane reads past the edge, %ld frame regions under the rolling can, %ld trail checks; "
                "%d failures\n",
                stageNo, soak.ticks, soak.transfers, soak.frames.size(), soak.writes.size(), soak.kicks, soak.stations,
                soak.edgeReads, soak.canOverFrames, soak.trailChecks, soak.failures);
    failures += soak.failures;
  }
  return failures ? 1 : 0;
}
