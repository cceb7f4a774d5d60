#pragma once
// An opponent on a sheet whose every pixel names its own place: after a
// frame drawn on a black play field, the pixel at the corner where a
// picture was drawn tells which picture of the sheet it was.
#include <utility>

#include "tests/FightFixture.h"
#include "tests/OpponentFixture.h"

namespace ivtest {

struct CodedSheetFixture : OpponentFixture {
  using Where = std::pair<int, int>;
  static constexpr Where Nothing{-1, -1};

  static iv::Pixel Code(int x, int y) { return 0xFF000000u | (iv::Pixel(x + 1) << 12) | iv::Pixel(y + 1); }

  // Opponent no at FIGHT, standing on his ground at the home camera.
  void Opponent(int no, std::initializer_list<const char*> sounds) {
    g.c.OpponentNo = iv::i16(no);
    iv::ResetForRoundBuild(f, no);
    iv::ResetAtFight(f);
    f.oppPlan = 0;
    f.oppPlanLength = 32767;
    for (const char* name : sounds) dir.write(name, "RIFF");
    for (const char* name : {"ボッ.WAV", "スチャッ.WAV"}) dir.write(name, "RIFF");
    iv::Surface& sheet = g.sheets.get(iv::ParamsOf(no).sheet);
    for (int y = 0; y < sheet.height(); ++y)
      for (int x = 0; x < sheet.width(); ++x) sheet.set(x, y, Code(x, y));
  }

  // One opponent frame on a cleared play field.
  void Frame() {
    g.s.PP.fillBox(0, 0, g.s.PP.width() - 1, g.s.PP.height() - 1, iv::Black);
    Step();
  }

  // The sheet point whose picture was drawn at (x, y) of the play field.
  Where At(int x, int y) const {
    const iv::Pixel p = g.s.PP.at(x, y) & 0xFFFFFFu;
    if (p == 0) return Nothing;
    return {int(p >> 12) - 1, int(p & 0xFFFu) - 1};
  }
};

}  // namespace ivtest
