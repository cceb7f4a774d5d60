#pragma once
// A headless game set up for the round flow and the bout manager: a program
// folder whose sounds and music files exist, so the sound log shows names,
// and blank sheets of the listed sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight/BoutManager.h"
#include "platform/headless/Headless.h"
#include "shell/Game.h"
#include "tests/TestFolder.h"

namespace ivtest {

// A generator that hands out the values it is given, in order.
class ScriptedRandom : public iv::Random {
 public:
  double next() override {
    if (at >= values.size()) {
      ADD_FAILURE() << "more random draws than scripted";
      return 0.0;
    }
    return values[at++];
  }
  void reseedFromClock() override {}
  std::vector<double> values;
  std::size_t at = 0;
};

struct RoundFixture : ::testing::Test {
  TempFolder dir;
  iv::headless::HeadlessPlatform hp;
  iv::Game g{hp.platform};

  RoundFixture() {
    g.c.AppFolder = dir.folder();
    for (const char* name : {"DORRIK.WAV", "VS.WAV", "MUTARO.WAV", "JENIF.WAV", "GETRED.WAV", "ROUND.WAV", "ONE.WAV",
                             "TWO.WAV", "THREE.WAV", "FINAL.WAV", "FIGHT.WAV", "WIN.WAV", "LOSE.WAV", "DRAW.WAV",
                             "PERFECT.WAV", "TIMEUP.WAV", "Pi.WAV"})
      dir.write(name, "RIFF");
    for (int i = 0; i < iv::MusicEntries; ++i) {
      const std::string song = "scene" + std::to_string(i) + ".mid";
      dir.write(song, "MThd");
      g.c.BgmTable[std::size_t(i)] = dir.file(song);
    }
    g.s.Picture1.setVisible(true);
    g.s.PP.setVisible(true);
    g.s.TIMP.setVisible(true);
    g.modeSelect.gameType = iv::GameFreeBattle;
    g.c.OpponentNo = 1;
    g.c.StageNo = 1;
  }

  // The sounds played so far, by name; a "~" before one that played on.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> out;
    for (const auto& p : hp.wave.played) {
      const std::string name = p.path.substr(p.path.find_last_of('/') + 1);
      out.push_back(p.wait ? name : "~" + name);
    }
    return out;
  }

  // The round of a bout just decided by the fighters, as their hand-over
  // leaves it for the round flow.
  void HandOver(iv::i16 flow) {
    iv::TakeStagePicture(g);
    g.f.bannerY = -80;
    g.f.sequenceStep = 0;
    g.f.roundFlowStep = 0;
    g.f.bonusFigure = 0;
    g.f.roundFlow = flow;
    g.t.Timer8.start(1);
  }
};

}  // namespace ivtest
