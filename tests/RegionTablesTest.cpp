// The fighter sheets' region tables against the sheets and the painted
// pictures: every region inside its sheet, no two regions painted over each
// other, and every mask black exactly where its picture is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/DorbmpRegions.h"
#include "assets/IyobmpRegions.h"
#include "assets/JenbmpRegions.h"
#include "assets/KumbmpRegions.h"
#include "assets/MutbmpRegions.h"
#include "assets/TakbmpRegions.h"
#include "assets/VdlbmpRegions.h"
#include "opponents/OpponentParams.h"
#include "platform/Surface.h"
#include "platform/qtgui/QtText.h"

using namespace iv;

namespace {

// One sheet with its region table. The count travels beside the pointer because the array's length
// is lost once it is held as a pointer.
struct RegionSheet {
  const char* name;
  int w, h;
  const SheetSprite* regions;
  std::size_t count;
};

// The name is both the stem of the image file LoadSheet opens and the key the story test searches
// by. The table, overlap and mask tests loop over this list, so a sheet missing here goes
// unchecked by them.
const RegionSheet kSheets[] = {
    {"DORBMP", DorbmpW, DorbmpH, kDorbmpRegions, std::size(kDorbmpRegions)},
    {"MUTBMP", MutbmpW, MutbmpH, kMutbmpRegions, std::size(kMutbmpRegions)},
    {"KUMBMP", KumbmpW, KumbmpH, kKumbmpRegions, std::size(kKumbmpRegions)},
    {"IYOBMP", IyobmpW, IyobmpH, kIyobmpRegions, std::size(kIyobmpRegions)},
    {"VDLBMP", VdlbmpW, VdlbmpH, kVdlbmpRegions, std::size(kVdlbmpRegions)},
    {"JENBMP", JenbmpW, JenbmpH, kJenbmpRegions, std::size(kJenbmpRegions)},
    {"TAKBMP", TakbmpW, TakbmpH, kTakbmpRegions, std::size(kTakbmpRegions)},
};

// The painted opponent sheets, by OpponentNo.
struct OpponentSheet {
  int opponentNo;
  const SheetSprite& shadow;
};
// The numbers are written out because the order differs from kSheets: opponent 2 is JENBMP, which
// stands sixth there. The hero's sheet has no row.
const OpponentSheet kOpponentSheets[] = {{1, MutShadowStrip}, {2, JenShadowStrip}, {3, TakShadowStrip},
                                         {4, KumShadowStrip}, {5, IyoShadowStrip}, {6, VdlShadowStrip}};

// A rectangle in sheet pixels, half open: x + w and y + h are the first column and row outside it.
// The text only serves failure messages.
struct Patch {
  std::string what;
  int x, y, w, h;
};

// Every rectangle a region occupies: picture and mask, in each facing set.
std::vector<Patch> Footprint(const SheetSprite& r) {
  std::vector<Patch> out;
  // The other facing lies on the same rows, FacingOffset columns to the right, so only x moves.
  for (int dx : {0, int(FacingOffset)}) {
    if (dx && !r.faced) continue;
    const std::string tag = std::string(r.name) + (dx ? " (other facing)" : "");
    out.push_back({tag, r.x + dx, r.y, r.w, r.h});
    // A mask has its own place but shares its picture's size. A masked region with both facings
    // therefore gives four patches, an unfaced one of another kind just one.
    if (r.kind == SpriteKind::Masked) out.push_back({tag + " mask", r.maskX + dx, r.maskY, r.w, r.h});
  }
  return out;
}

bool Overlap(const Patch& a, const Patch& b) {
  // The strict comparisons let neighbours touch: a patch at x 0 with width 100 and one at x 100
  // share no column.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Surface LoadSheet(const char* name) {
  Surface s;
  QtSheetLoader loader;
  // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that returns a
  // value. A failed load is recorded and the caller goes on.
  EXPECT_TRUE(loader.load(std::string(IRONVALE_PROGRAM_DIR) + name + ".png", s)) << name;
  return s;
}

// The top byte is masked off, so an opaque 0xFF000000 counts as black just as 0 does.
bool IsBlack(Pixel p) { return (p & 0xFFFFFFu) == 0; }
bool IsWhite(Pixel p) { return (p & 0xFFFFFFu) == 0xFFFFFFu; }

}  // namespace

TEST(RegionTables, EveryRegionLiesInsideItsSheet) {
  for (const RegionSheet& s : kSheets)
    for (std::size_t i = 0; i < s.count; ++i)
      for (const Patch& r : Footprint(s.regions[i])) {
        EXPECT_GT(r.w, 0) << s.name << " " << r.what;
        EXPECT_GT(r.h, 0) << s.name << " " << r.what;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= s.w && r.y + r.h <= s.h)
            << s.name << " " << r.what << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
      }
}

TEST(RegionTables, NoRegionIsPaintedOverAnother) {
  for (const RegionSheet& s : kSheets) {
    // Pictures, masks and both facings go into one list, so a picture lying over its own mask or
    // its own other facing is caught too. Starting b at a + 1 takes each pair once and never sets
    // a patch against itself.
    std::vector<Patch> all;
    for (std::size_t i = 0; i < s.count; ++i)
      for (const Patch& r : Footprint(s.regions[i])) all.push_back(r);
    for (std::size_t a = 0; a < all.size(); ++a)
      for (std::size_t b = a + 1; b < all.size(); ++b)
        EXPECT_FALSE(Overlap(all[a], all[b])) << s.name << ": " << all[a].what << " and " << all[b].what;
  }
}

TEST(RegionTables, HeroSheetPlacesWhatTheFightReads) {
  // A few fixed points the fight and the story address directly.
  EXPECT_EQ(DorKick.x + FacingOffset, 659);  // spin-kick frame 3 is the left-facing kick
  // 13 * 12 is 156, so this holds only while DorShadowHomeY is 27.
  EXPECT_EQ(DorShadowHomeY + 13 * (20 - 8), 183);
  EXPECT_EQ(DorShadowStrip.y, DorShadowHomeY + 13 * (20 - DorShadowTopScroll));
  // 21 instead of 20 because this is the end of the last 13-row step, not its start. Together with
  // the line above it fixes the height at 13 * (DorShadowTopScroll - DorShadowBottomScroll + 1).
  EXPECT_EQ(DorShadowStrip.y + DorShadowStrip.h, DorShadowHomeY + 13 * (21 - DorShadowBottomScroll));
  // Nine pitches lead to the tenth digit, whose own width closes the strip.
  EXPECT_EQ(DorBigDigits.w, DorBigDigitPitch * 9 + DorBigDigitW);
  EXPECT_EQ(DorNamePlates.w, DorNamePlateW * 6);
  EXPECT_EQ(MutFistStripR.x + MutFistStripR.w, MutLimbRightEnd);
}

TEST(RegionTables, EachShadowStripStartsWhereTheOpponentStepReadsIt) {
  for (const OpponentSheet& o : kOpponentSheets) {
    const OpponentParams& p = ParamsOf(o.opponentNo);
    // The region table and the opponent's parameters hold these numbers separately, so moving a
    // strip means changing both.
    EXPECT_EQ(o.shadow.x, p.shadowX) << p.sheet;
    EXPECT_EQ(o.shadow.y, p.shadowY) << p.sheet;
    EXPECT_EQ(o.shadow.w, p.shadowW) << p.sheet;
  }
}

// A fighter sunk one height step below the ground reads the 13 rows above
// its shadow strip: they must be white, not another region's mask.
TEST(PaintedSheets, TheRowsAboveEachShadowStripAreWhite) {
  for (const OpponentSheet& o : kOpponentSheets) {
    const OpponentParams& p = ParamsOf(o.opponentNo);
    const Surface img = LoadSheet(p.sheet);
    // Bad pixels are counted first, giving one failure per sheet instead of one per pixel.
    int dark = 0;
    for (int y = p.shadowY - 13; y < p.shadowY; ++y)
      for (int x = p.shadowX; x < p.shadowX + p.shadowW; ++x) dark += !IsWhite(img.at(x, y));
    EXPECT_EQ(dark, 0) << p.sheet;
  }
}

TEST(PaintedSheets, MasksAgreeWithTheirPictures) {
  for (const RegionSheet& s : kSheets) {
    const Surface img = LoadSheet(s.name);
    // A wrong size ends the whole test, later sheets included, because the pixel reads below take
    // the table's dimensions for granted.
    ASSERT_EQ(img.width(), s.w) << s.name;
    ASSERT_EQ(img.height(), s.h) << s.name;
    for (std::size_t i = 0; i < s.count; ++i) {
      const SheetSprite& r = s.regions[i];
      for (int dx : {0, int(FacingOffset)}) {
        if (dx && !r.faced) continue;
        // Both counts start afresh for each facing, so a blank facing can't hide behind a painted
        // one. The drawn pixels must exceed a fiftieth of the area: a 100 by 110 region needs at
        // least 221.
        int drawn = 0, faults = 0;
        for (int y = 0; y < r.h; ++y)
          for (int x = 0; x < r.w; ++x) {
            const Pixel pic = img.at(r.x + dx + x, r.y + y);
            switch (r.kind) {
              case SpriteKind::Masked: {
                const Pixel mask = img.at(r.maskX + dx + x, r.maskY + y);
                // Pure black in a picture means nothing is drawn there, so its mask must be white.
                // A dark detail inside a figure has to be slightly off black to count as part of
                // the shape.
                const bool shape = !IsBlack(pic);
                drawn += shape;
                if (shape ? !IsBlack(mask) : !IsWhite(mask)) {
                  // Only the first bad pixel is described, while the count runs on for the check
                  // after the loops.
                  if (faults++ == 0)
                    ADD_FAILURE() << s.name << " " << r.name << (dx ? " (other facing)" : "") << ": pixel " << x
                                  << "," << y << " picture " << std::hex << pic << " mask " << mask;
                }
                break;
              }
              case SpriteKind::MaskOnly:
                drawn += IsBlack(pic);
                // The count stands last in the condition, so it rises only for a pixel that is
                // neither colour.
                if (!IsBlack(pic) && !IsWhite(pic) && faults++ == 0)
                  ADD_FAILURE() << s.name << " " << r.name << ": mask pixel neither black nor white at " << x << ","
                                << y;
                break;
              // A plain copy has no mask to disagree with, so it can fail only by being blank.
              case SpriteKind::Copy:
                drawn += !IsBlack(pic);
                break;
            }
          }
        EXPECT_EQ(faults, 0) << s.name << " " << r.name;
        // A region left blank is a picture the game would draw as nothing.
        EXPECT_GT(drawn, r.w * r.h / 50) << s.name << " " << r.name << (dx ? " (other facing)" : "") << " is empty";
      }
    }
  }
}

// The story scenes read these pictures of the last three opponents (f is
// the facing's column offset); each must be a painted region of its table.
TEST(RegionTables, StoryFramesOfTheLastThreeOpponentsArePainted) {
  // The position is that of the unshifted facing; faced asks for the shifted one as well.
  struct Read {
    const char* sheet;
    const char* what;
    int x, y, w, h;
    bool faced;
  };
  const Read reads[] = {
      {"KUMBMP", "walk frame 3", 300, 0, 100, 110, true},
      {"KUMBMP", "crouch", 400, 0, 100, 110, true},
      {"KUMBMP", "pratfall", 100, 600, 100, 110, true},
      {"KUMBMP", "angry", 260, 220, 130, 110, true},
      {"KUMBMP", "knock-down", 200, 940, 150, 60, true},
      {"KUMBMP", "stone", 460, 440, 63, 70, true},
      {"IYOBMP", "begging", 260, 220, 130, 110, true},
      {"IYOBMP", "bowed A", 100, 440, 100, 110, true},
      {"IYOBMP", "bowed B", 0, 440, 100, 110, true},
      {"IYOBMP", "knock-down", 0, 660, 130, 50, true},
      {"IYOBMP", "rush frame 2", 260, 860, 130, 110, true},
      {"VDLBMP", "walk frame 1", 100, 0, 100, 110, true},
      {"VDLBMP", "casting A", 300, 660, 100, 110, true},
      {"VDLBMP", "casting B", 400, 660, 100, 110, true},
      {"VDLBMP", "knock-down", 0, 770, 150, 60, true},
      {"VDLBMP", "blast frame 79", 409, 890, 79, 80, false},
      {"VDLBMP", "shock frame 520", 1058, 520, 100, 130, false},
      {"VDLBMP", "shock frame 910", 1058, 910, 100, 130, false},
  };
  for (const Read& r : reads) {
    const RegionSheet* sheet = nullptr;
    for (const RegionSheet& s : kSheets)
      if (std::string(s.name) == r.sheet) sheet = &s;
    ASSERT_NE(sheet, nullptr) << r.sheet;
    for (int dx : {0, int(FacingOffset)}) {
      if (dx && !r.faced) continue;
      bool found = false;
      // All four numbers must match one patch exactly; a frame lying inside a larger region
      // doesn't count. Only the tables are consulted here, no image is loaded.
      for (std::size_t i = 0; i < sheet->count && !found; ++i)
        for (const Patch& f : Footprint(sheet->regions[i]))
          if (f.x == r.x + dx && f.y == r.y && f.w == r.w && f.h == r.h) found = true;
      EXPECT_TRUE(found) << r.sheet << " " << r.what << (dx ? " (facing right)" : "");
    }
  }
}
