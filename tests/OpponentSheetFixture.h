#pragma once
// An opponent other than Viv-Ivuvavu on the opponent fixture, with its sheet
// replaced by the region colour sheet of its table (SheetColours.h), so the
// colour at a cell on PP names the picture a frame drew there, and in which
// facing set.
#include <string>

#include "assets/DorbmpRegions.h"
#include "tests/OpponentFixture.h"
#include "tests/SheetColours.h"

namespace ivtest {

struct OpponentSheetFixture : OpponentFixture {
  RegionColourSheets colours;

  OpponentSheetFixture(iv::i16 opponentNo, const char* sheet, int w, int h, const iv::SheetSprite* table,
                       std::size_t count, std::initializer_list<const char*> sounds)
      : colours(sheet, w, h, table, count) {
    for (const char* name : sounds) dir.write(name, "RIFF");
    hp.sheets.fallback = &colours;
    g.c.OpponentNo = opponentNo;
    iv::ResetForRoundBuild(f, opponentNo);
    iv::ResetAtFight(f);
    f.oppPlan = 0;
    f.oppPlanLength = 32767;
  }

  // Facing right (oppFacing 529) or left, with the shift that goes with it.
  void Face(bool right) {
    const iv::OpponentParams& p = iv::ParamsOf(g.c.OpponentNo);
    f.oppFacing = right ? iv::FacingOffset : 0;
    f.oppShiftX = right ? p.shiftRight : p.shiftLeft;
  }
  // The colour region r shows in the given facing.
  iv::Pixel Shows(const iv::SheetSprite& r, bool right) const { return colours.shows(r, right); }
  // Region r was drawn with its top-left corner at (x, y) of PP: its centre
  // shows its colour.
  ::testing::AssertionResult DrewAt(const iv::SheetSprite& r, bool right, int x, int y) const {
    const iv::Pixel seen = g.s.PP.at(x + r.w / 2, y + r.h / 2);
    if (seen == Shows(r, right)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << r.name << (right ? " facing right" : " facing left")
                                         << " at (" << x << ", " << y << "), saw " << colours.nameOf(seen);
  }
};

}  // namespace ivtest
