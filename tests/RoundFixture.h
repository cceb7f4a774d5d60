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

// A digit sheet where every digit is one flat colour of its own: small
// digits copied as they are, big digits on black under an all-black mask.
inline iv::Pixel SmallDigitColour(int d) { return iv::Rgb(10 + d, 20, 30); }
inline iv::Pixel BigDigitColour(int d) { return iv::Rgb(100 + d, 50, 60); }
inline void PaintDigitSheet(iv::Game& g) {
  iv::Surface& dor = g.sheets.get("DORBMP");
  for (int d = 0; d < 10; ++d) {
    dor.fillBox(729 + 15 * d, 917, 729 + 15 * d + 14, 917 + 17, SmallDigitColour(d));
    dor.fillBox(952 + 23 * d, 1055, 952 + 23 * d + 21, 1055 + 25, BigDigitColour(d));
    dor.fillBox(952 + 23 * d, 1081, 952 + 23 * d + 21, 1081 + 25, iv::Black);
  }
}
// The digits read back from a row of n cells by their colours; '?' where a
// cell shows no digit. A digit reads only when it fills its cell from corner
// to corner: the small ones are 15 x 18 on a pitch of 15, the big 22 x 26 on
// 23, so a row a pixel off reads as '?'.
inline std::string ReadDigits(const iv::Surface& s, int x, int y, int n, int pitch, iv::Pixel (*colour)(int)) {
  const int w = pitch == 15 ? 15 : 22, h = pitch == 15 ? 18 : 26;
  std::string out;
  for (int i = 0; i < n; ++i) {
    const int cx = x + pitch * i;
    char c = '?';
    for (int d = 0; d < 10; ++d)
      if (s.at(cx, y) == colour(d) && s.at(cx + 7, y + 9) == colour(d) && s.at(cx + w - 1, y + h - 1) == colour(d))
        c = char('0' + d);
    out += c;
  }
  return out;
}
// What the clock box shows on screen.
inline std::string ShownClock(const iv::Surface& timp) {
  iv::Surface screen(timp.width(), timp.height());
  screen.pixels() = timp.shown();
  return ReadDigits(screen, 0, 2, 2, 23, BigDigitColour);
}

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
