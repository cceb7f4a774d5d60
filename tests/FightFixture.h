#pragma once
// A headless fight at FIGHT: the hero at his start, an opponent standing
// where the test puts it, a plain backdrop, the default keys, and the fight
// sounds present in the program folder so the sound log shows their names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight/FightRecord.h"
#include "fight/FrameTick.h"
#include "fight/Hero.h"
#include "fight/Keyboard.h"
#include "fight/Shots.h"
#include "platform/headless/Headless.h"
#include "shell/Game.h"
#include "tests/TestFolder.h"

namespace ivtest {

inline constexpr int VkJump = 38, VkDuck = 40, VkLeft = 37, VkRight = 39, VkPunch = 88, VkKick = 90, VkPause = 27;
inline constexpr iv::Pixel Backdrop = iv::Rgb(40, 90, 160);

// A golden trace of one field, frame by frame: a difference names the
// first frame and the field that differ.
inline void ExpectTrace(const char* field, const std::vector<int>& got, const std::vector<int>& want) {
  for (std::size_t i = 0; i < got.size() && i < want.size(); ++i) {
    if (got[i] != want[i]) {
      ADD_FAILURE() << field << " first differs on frame " << i << ": " << got[i] << ", golden " << want[i];
      return;
    }
  }
  EXPECT_EQ(got.size(), want.size()) << field << ": trace length";
}

struct FightFixture : ::testing::Test {
  TempFolder dir;
  iv::headless::HeadlessPlatform hp;
  iv::Game g{hp.platform};
  iv::FightRecord& f = g.f;

  FightFixture() {
    g.c.AppFolder = dir.folder();
    for (const char* name : {"スチャッ.WAV", "ボッ.WAV", "KAZEDAN.WAV", "GEKI.WAV", "SIMU.WAV", "バッ.WAV", "ウワッ.WAV",
                             "ズダン.WAV", "バシッ.WAV", "ウォォ.WAV", "VICTORY.WAV"})
      dir.write(name, "RIFF");
    g.c.KeyTable = {VkJump, VkDuck, VkLeft, VkRight, VkPunch, VkKick, VkPause};
    g.c.OpponentNo = 2;
    g.s.BACK.resize(750, 336, Backdrop);
    iv::ResetForRoundBuild(f, g.c.OpponentNo);
    NewRound();
    g.c.ScreenMode = iv::ModeFight;
  }

  // The opponent keeps standing: strength 0 passes none of its approach and
  // attack draws, and its plan lasts far longer than any test.
  void StandStill() {
    g.c.StrengthLevel = 0;
    f.oppPlan = 0;
    f.oppPlanAge = 0;
    f.oppPlanLength = 32767;
  }

  // FIGHT again, for the next case of a table.
  void NewRound() {
    iv::ResetAtFight(f);
    StandStill();
  }

  void StartFrames() { g.t.Timer2.start(g.c.FrameIntervalMs); }
  // Frame ticks on the virtual clock (each system tick fires Timer2 once).
  void Frames(int n) { hp.runTicks(n); }
  void Press(int vk) { iv::HandleKeyDown(g, vk, 0); }
  void Release(int vk) { iv::HandleKeyUp(g, vk, 0); }

  // How often a sound of that name has played.
  int Played(const std::string& name) const {
    int n = 0;
    for (const auto& p : hp.wave.played)
      if (p.path.size() >= name.size() && p.path.compare(p.path.size() - name.size(), name.size(), name) == 0) ++n;
    return n;
  }
};

}  // namespace ivtest
