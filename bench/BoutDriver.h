#pragma once
// A whole free bout run headless through the real timers on the virtual
// clock, with drawing on: the round build, the VS intro and banners, four
// full rounds of the frame tick, the shots, the clock and the stage
// animation, to the bout's result. The hero punches and jumps now and then;
// both lives are held up so that every round runs to its time-up, a draw.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "fight/BoutManager.h"
#include "fight/FrameTick.h"
#include "fight/Keyboard.h"
#include "fight/StatusPanel.h"
#include "platform/headless/Headless.h"
#include "shell/Game.h"

namespace ivbench {

// The program folder's pictures and sounds, linked into a folder of its own,
// so that what a bout writes (the ranking) leaves the build's settings alone.
struct ProgramFolderCopy {
  std::string path;
  explicit ProgramFolderCopy(const char* programFolder) {
    char name[] = "/tmp/ironvale-bench-XXXXXX";
    if (!::mkdtemp(name)) return;
    path = std::string(name) + "/";
    for (const auto& e : std::filesystem::directory_iterator(programFolder))
      if (e.path().filename() != "RURUVO.ini") std::filesystem::create_symlink(e.path(), path + e.path().filename().string());
  }
  ~ProgramFolderCopy() {
    if (!path.empty()) std::filesystem::remove_all(path);
  }
};

struct Bout {
  ProgramFolderCopy folder;
  iv::headless::HeadlessPlatform hp;
  iv::Game g{hp.platform};
  long frames = 0;
  // Called after each frame tick, with the frame's number.
  std::function<void(const iv::Game&, long)> afterFrame;

  explicit Bout(const char* programFolder, int opponentNo = 1, int stageNo = 1, std::uint32_t seed = 12345)
      : folder(programFolder) {
    hp.random.seed(seed);
    g.c.AppFolder = folder.path;
    g.sheets.attach(&hp.sheets, folder.path);
    g.c.KeyTable = {38, 40, 37, 39, 88, 90, 27};
    for (iv::Surface* s : {&g.s.Picture1, &g.s.PP, &g.s.TIMP}) s->setVisible(true);
    g.t.Timer2.onTick = [this] {
      iv::FrameTick(g);
      ++frames;
      if (afterFrame) afterFrame(g, frames);
    };
    iv::LoadStatusPanel(g);
    iv::PutOutRoundLamps(g);
    g.modeSelect.gameType = iv::GameFreeBattle;
    g.c.OpponentNo = iv::i16(opponentNo);
    g.c.StageNo = iv::i16(stageNo);
    g.c.StrengthLevel = 3;
    g.f.roundNumber = 1;
    g.f.roundTime = 99;
  }

  // True when the bout came to its result.
  bool run() {
    iv::AdvanceBout(g);
    long fight = 0;
    return hp.runUntil(
        [&] {
          if (g.c.ScreenMode == iv::ModeFight) {
            g.f.heroLife = g.f.oppLife = iv::FullLife;
            ++fight;
            if (fight % 12 == 0) iv::HandleKeyDown(g, 88, 0);
            if (fight % 12 == 3) iv::HandleKeyUp(g, 88, 0);
            if (fight % 50 == 20) iv::HandleKeyDown(g, 38, 0);
            if (fight % 50 == 22) iv::HandleKeyUp(g, 38, 0);
          }
          hp.wave.played.clear();
          return g.c.ScreenMode == iv::ModeSetup;
        },
        40000);
  }
};

}  // namespace ivbench
