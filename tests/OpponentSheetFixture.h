#pragma once
// An opponent other than Viv-Ivuvavu on the opponent fixture, with its sheet
// replaced by one where every region of its table is painted a colour of
// its own (and its mask black), so the colour at a cell on PP names the
// picture a frame drew there, and in which facing set.
#include <string>

#include "assets/DorbmpRegions.h"
#include "tests/OpponentFixture.h"

namespace ivtest {

// Kept apart from the hero's and Viv-Ivuvavu's colour sheets (SheetColours.h),
// which paint the same idea with other colours: one name for both would be
// two definitions of one inline function.
namespace opponent_colours {

// The colour of region i of a table, in its base set or the set 529 px on.
inline iv::Pixel RegionColour(int i, bool otherSet) { return iv::Rgb(20 + 7 * i, otherSet ? 200 : 60, 123); }

class RegionColourSheets : public iv::SheetLoader {
 public:
  RegionColourSheets(const char* name, int w, int h, const iv::SheetSprite* regions, std::size_t count)
      : name_(name), w_(w), h_(h), regions_(regions), count_(count) {}
  bool load(const std::string& path, iv::Surface& out) override {
    if (path.size() < name_.size() + 4 || path.compare(path.size() - name_.size() - 4, name_.size(), name_) != 0)
      return false;
    out.resize(w_, h_, iv::White);
    for (std::size_t i = 0; i < count_; ++i) {
      const iv::SheetSprite& r = regions_[i];
      for (const bool other : {false, true}) {
        if (other && !r.faced) continue;
        const int dx = other ? iv::FacingOffset : 0;
        if (r.kind == iv::SpriteKind::MaskOnly) {
          out.fillBox(r.x + dx, r.y, r.x + dx + r.w - 1, r.y + r.h - 1, iv::Black);
          continue;
        }
        out.fillBox(r.x + dx, r.y, r.x + dx + r.w - 1, r.y + r.h - 1, RegionColour(int(i), other));
        if (r.kind == iv::SpriteKind::Masked)
          out.fillBox(r.maskX + dx, r.maskY, r.maskX + dx + r.w - 1, r.maskY + r.h - 1, iv::Black);
      }
    }
    return true;
  }

 private:
  std::string name_;
  int w_, h_;
  const iv::SheetSprite* regions_;
  std::size_t count_;
};

}  // namespace opponent_colours

struct OpponentSheetFixture : OpponentFixture {
  opponent_colours::RegionColourSheets colours;
  const iv::SheetSprite* regions;
  std::size_t count;

  OpponentSheetFixture(iv::i16 opponentNo, const char* sheet, int w, int h, const iv::SheetSprite* table,
                       std::size_t count, std::initializer_list<const char*> sounds)
      : colours(sheet, w, h, table, count), regions(table), count(count) {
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
  iv::Pixel Shows(const iv::SheetSprite& r, bool right) const {
    for (std::size_t i = 0; i < count; ++i) {
      const iv::SheetSprite& t = regions[i];
      if (t.x == r.x && t.y == r.y && t.w == r.w && t.h == r.h && t.maskX == r.maskX && t.maskY == r.maskY)
        return opponent_colours::RegionColour(int(i), right && r.faced);
    }
    ADD_FAILURE() << r.name << " is not in the table";
    return 0;
  }
  // Region r was drawn with its top-left corner at (x, y) of PP: its centre
  // shows its colour.
  ::testing::AssertionResult DrewAt(const iv::SheetSprite& r, bool right, int x, int y) const {
    const iv::Pixel seen = g.s.PP.at(x + r.w / 2, y + r.h / 2);
    if (seen == Shows(r, right)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << r.name << (right ? " facing right" : " facing left")
                                         << " at (" << x << ", " << y << "), saw colour " << std::hex << seen;
  }
};

}  // namespace ivtest
