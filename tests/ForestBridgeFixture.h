#pragma once
// A headless fight on one stage at FIGHT, its back buffer the stage sheet's
// size, the stage animation run by its real tick with a scripted random
// draw, and every transfer of the tick noted.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/StageRegions.h"
#include "fight/StageAnimation.h"
#include "platform/headless/Headless.h"
#include "platform/qtgui/QtText.h"
#include "shell/Game.h"
#include "tests/RoundFixture.h"

namespace ivtest {

// rand(n) = k: the value the uniform draw hands out for it.
inline double Draw(int k, int n) { return (k + 0.5) / n; }

struct ForestBridgeFixture : ::testing::Test {
  iv::headless::HeadlessPlatform hp;
  iv::Game g{hp.platform};
  iv::StageAnimState& s = g.stage;
  ScriptedRandom script;
  std::vector<iv::stage::Transfer> transfers;
  iv::QtSheetLoader painted;

  explicit ForestBridgeFixture(int stage) {
    g.c.StageNo = iv::i16(stage);
    const iv::stage::Sheet& sheet = iv::stage::Sheets[stage - 1];
    g.s.BACK.resize(sheet.w, sheet.h, iv::Rgb(40, 90, 160));
    g.f.scrollX = iv::stage::RestScrollX;
    g.f.scrollY = iv::stage::RestScrollY;
    iv::stage::WatchTransfers([this](const iv::stage::Transfer& t) { transfers.push_back(t); });
  }
  ~ForestBridgeFixture() override { iv::stage::WatchTransfers(nullptr); }

  // The painted sheet in BACK, as FIGHT leaves it; false when not laid out.
  bool PaintedBack() {
    const std::string folder = IRONVALE_PROGRAM_DIR;
    const std::string name = iv::stage::Sheets[g.c.StageNo - 1].name;
    if (!std::filesystem::exists(folder + name + ".png")) return false;
    g.sheets.attach(&painted, folder);
    g.s.BACK = g.sheets.get(name);
    return true;
  }
  // One tick with these draws, all of which it must use.
  void Tick(std::vector<double> draws) {
    script.values = std::move(draws);
    script.at = 0;
    hp.platform.random = &script;
    transfers.clear();
    iv::StageAnimationTick(g);
    EXPECT_EQ(script.at, script.values.size()) << "the tick used fewer draws than scripted";
  }
  // With Animation Off, and while paused, a tick draws nothing and changes
  // no variable, whatever is crossing.
  void ExpectStillWhenOffOrPaused() {
    const iv::Surface before = g.s.BACK;
    const iv::StageAnimState state = s;
    for (int off = 0; off < 2; ++off) {
      g.menu.AOFF.checked = off == 0;
      g.c.Paused = off == 0 ? 0 : 1;
      Tick({});
      EXPECT_TRUE(transfers.empty());
      EXPECT_EQ(g.s.BACK.pixels(), before.pixels());
      EXPECT_EQ(s.v, state.v);
    }
  }
  // The masked draws of the last tick whose picture comes from that sprite.
  std::vector<iv::stage::Transfer> DrawsOf(const iv::stage::Sprite& sp) const {
    std::vector<iv::stage::Transfer> out;
    for (const auto& t : transfers)
      if (t.kind == iv::stage::Transfer::Picture && t.w == sp.w && t.h == sp.h && t.sx >= sp.picX &&
          t.sx <= sp.picX + 2 * sp.stepX && t.sy >= sp.picY && t.sy <= sp.picY + 2 * sp.stepY &&
          (t.sx - sp.picX) * sp.stepY == (t.sy - sp.picY) * sp.stepX)
        out.push_back(t);
    return out;
  }
};

}  // namespace ivtest
