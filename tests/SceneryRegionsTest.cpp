// The scenery sheets: every region of the letters, faces, panel and stage
// tables lies inside its sheet, and in the painted pictures every masked
// sprite's picture and mask agree, so a masked draw shows the shape and
// leaves everything around it alone.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "assets/FaceRegions.h"
#include "assets/MojiRegions.h"
#include "assets/PanelRegions.h"
#include "assets/Sheets.h"
#include "assets/StageRegions.h"

namespace {

// A rectangle of one sheet; the label only serves failure messages.
struct Area {
  std::string sheet, label;
  int x, y, w, h;
};
// A sprite's picture and its mask, two places in the same sheet that share one size.
struct Pair {
  std::string sheet, label;
  int picX, picY, maskX, maskY, w, h;
};

// Collects the sprites that are drawn through a mask. A masked sprite added outside the MOJI and
// FACE tables has to be listed here by hand, as the two cans are, or neither the bounds check nor
// the mask check sees it.
std::vector<Pair> AllPairs() {
  std::vector<Pair> out;
  for (const auto& s : iv::moji::All) out.push_back({"MOJI", s.label, s.picX, s.picY, s.maskX, s.maskY, s.w, s.h});
  for (const auto& s : iv::face::AllSprites)
    out.push_back({"FACE", s.label, s.picX, s.picY, s.maskX, s.maskY, s.w, s.h});
  using namespace iv::stage;
  out.push_back({"KOJO", "can", CanPicture.x, CanPicture.y, CanMask.x, CanMask.y, CanPicture.w, CanPicture.h});
  out.push_back({"KOJO", "tipped can", TippedPicture.x, TippedPicture.y, TippedMask.x, TippedMask.y, TippedPicture.w,
                 TippedPicture.h});
  return out;
}

std::vector<Area> AllAreas() {
  std::vector<Area> out;
  // A pair becomes two areas, because its picture and its mask can each run over the sheet's edge
  // independently.
  for (const Pair& p : AllPairs()) {
    out.push_back({p.sheet, p.label + " picture", p.picX, p.picY, p.w, p.h});
    out.push_back({p.sheet, p.label + " mask", p.maskX, p.maskY, p.w, p.h});
  }
  for (const auto& r : iv::face::AllRects) out.push_back({"FACE", r.label, r.x, r.y, r.w, r.h});
  for (const auto& r : iv::panel::All) out.push_back({"PANEL", r.label, r.x, r.y, r.w, r.h});
  using namespace iv::stage;
  // Sheets and Spare are parallel tables: index s means the same stage in both, so their order
  // must stay in step.
  for (int s = 0; s < 6; ++s) {
    out.push_back({Sheets[s].name, "visible stage", 0, 0, VisibleW, VisibleH});
    for (int i = 0; i < Spare[s].count; ++i) {
      const Rect& r = Spare[s].rects[i];
      out.push_back({Sheets[s].name, r.label, r.x, r.y, r.w, r.h});
    }
  }
  for (const Rect& r : {CanStart, CanBuffer, SignPlace, SignRest})
    out.push_back({"KOJO", r.label, r.x, r.y, r.w, r.h});
  for (const Rect& r : {TrainCanPlace, TrainCanBuffer, TrainDoorPlace, TrainDoorPatch})
    out.push_back({"TRAIN", r.label, r.x, r.y, r.w, r.h});
  out.push_back({"MORI", "far layer", FarLayer.x, FarLayer.y, FarLayer.w, FarLayer.h});
  // A window adds its target and then two source areas, one for each end of the camera's sideways
  // range. The source's x is sourceX - sx, which changes evenly with sx, so if both ends fit
  // inside the sheet, the positions between them do too.
  for (const FarWindow& w : FarWindows) {
    out.push_back({"MORI", "far window", w.target.x, w.target.y, w.target.w, w.target.h});
    // The far layer the window reads across the camera's sideways reach.
    // (Raised the full 12 px, the window reads one row past the sheet's
    // foot, which the clipped copy leaves black.)
    for (int sx : {ViewLeft, 130})
      out.push_back({"MORI", "far source", w.sourceX - sx, w.sourceY - RestScrollY, w.target.w, w.target.h});
  }
  return out;
}

// Loads a sheet's picture from the program folder. No separator is added, so IRONVALE_PROGRAM_DIR
// must end with one. Converting to RGB32 gives the tests one pixel format whatever the PNG holds.
// A file that cannot be loaded comes back as a null image, which callers check before reading
// pixels.
QImage Painted(const std::string& sheet) {
  QImage img(QString::fromStdString(std::string(IRONVALE_PROGRAM_DIR) + sheet + ".png"));
  return img.convertToFormat(QImage::Format_RGB32);
}

// The region headers carry sheet sizes of their own beside those FindSheet returns. Both must
// match, since the bounds test below measures the regions against FindSheet alone.
TEST(SceneryRegions, TablesAgreeWithTheSheetList) {
  EXPECT_EQ(iv::FindSheet("MOJI")->width, iv::moji::SheetW);
  EXPECT_EQ(iv::FindSheet("MOJI")->height, iv::moji::SheetH);
  EXPECT_EQ(iv::FindSheet("FACE")->width, iv::face::SheetW);
  EXPECT_EQ(iv::FindSheet("FACE")->height, iv::face::SheetH);
  ASSERT_NE(iv::FindSheet("PANEL"), nullptr);
  EXPECT_EQ(iv::FindSheet("PANEL")->width, iv::panel::SheetW);
  EXPECT_EQ(iv::FindSheet("PANEL")->height, iv::panel::SheetH);
  for (const auto& s : iv::stage::Sheets) {
    const iv::SheetInfo* info = iv::FindSheet(s.name);
    ASSERT_NE(info, nullptr) << s.name;
    EXPECT_EQ(info->width, s.w) << s.name;
    EXPECT_EQ(info->height, s.h) << s.name;
  }
}

TEST(SceneryRegions, EveryRegionLiesInsideItsSheet) {
  for (const Area& a : AllAreas()) {
    const iv::SheetInfo* info = iv::FindSheet(a.sheet);
    ASSERT_NE(info, nullptr) << a.sheet;
    // The right and bottom edges are exclusive: a region at x 0 as wide as its sheet passes, while
    // the same one at x 1 fails. Empty regions fail as well.
    EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.w > 0 && a.h > 0 && a.x + a.w <= info->width && a.y + a.h <= info->height)
        << a.sheet << " " << a.label << " at (" << a.x << ", " << a.y << ") " << a.w << "x" << a.h;
  }
}

TEST(SceneryRegions, SpareAreasLieOutsideTheVisibleStage) {
  using namespace iv::stage;
  for (int s = 0; s < 6; ++s)
    for (int i = 0; i < Spare[s].count; ++i) {
      const Rect& r = Spare[s].rects[i];
      // Clearing the visible part in one direction is enough, since a region only extends right
      // and down from its corner.
      EXPECT_TRUE(r.x >= VisibleW || r.y >= VisibleH) << Sheets[s].name << " " << r.label;
    }
}

TEST(SceneryRegions, PaintedPicturesAndMasksAgree) {
  for (const Pair& pr : AllPairs()) {
    const QImage img = Painted(pr.sheet);
    ASSERT_FALSE(img.isNull()) << pr.sheet << " is not painted in the program folder";
    int shape = 0, bad = 0;
    std::string first;
    // The break below leaves only the inner loop; the test on bad ends the outer one. So bad never
    // passes 1, and first names the earliest wrong pixel in row order.
    for (int y = 0; y < pr.h && bad == 0; ++y)
      for (int x = 0; x < pr.w; ++x) {
        // The alpha byte is dropped, since an opaque black pixel reads as 0xFF000000 and would not
        // equal 0.
        const QRgb m = img.pixel(pr.maskX + x, pr.maskY + y) & 0xFFFFFF;
        const QRgb p = img.pixel(pr.picX + x, pr.picY + y) & 0xFFFFFF;
        // Only pure black and pure white work in a mask, because it is combined with the
        // background bit by bit and a grey would keep some bits of it.
        const bool maskOk = m == 0 || m == 0xFFFFFF;
        // Outside the shape (mask white) the picture must be black, or the
        // SRCINVERT would tint the background.
        if (!maskOk || (m == 0xFFFFFF && p != 0)) {
          ++bad;
          first = std::string("(").append(std::to_string(x)).append(", ").append(std::to_string(y)).append(")");
          break;
        }
        if (m == 0) ++shape;
      }
    EXPECT_EQ(bad, 0) << pr.sheet << " " << pr.label << ": picture and mask disagree first at " << first;
    // A mask that is all white over a black picture would pass the agreement check yet draw
    // nothing, so more than a twentieth of the area must be shape. For a 40x40 sprite that means
    // at least 81 pixels.
    EXPECT_GT(shape, pr.w * pr.h / 20) << pr.sheet << " " << pr.label << ": the mask holds next to no shape";
  }
}

// The bonus figure gets its place inside the line, so the line's mask must be white there over its
// full height. The gap's x counts from the line's own left edge and is therefore added to maskX;
// its y and h are not used.
TEST(SceneryRegions, BonusLinesKeepTheFigureGapEmpty) {
  const QImage img = Painted("MOJI");
  ASSERT_FALSE(img.isNull());
  const auto gap = iv::moji::BonusFigureGap;
  for (const auto& line : {iv::moji::VitalityLine, iv::moji::TimerLine})
    for (int y = 0; y < line.h; ++y)
      for (int x = gap.x; x < gap.x + gap.w; ++x)
        ASSERT_EQ(img.pixel(line.maskX + x, line.maskY + y) & 0xFFFFFF, 0xFFFFFFu)
            << line.label << " has drawing in the figure's gap at (" << x << ", " << y << ")";
}

TEST(SceneryRegions, DrumCanBufferHoldsTheCleanRoof) {
  // The round build saves the roof under the can's start into the buffer
  // before drawing the can; the sheet's buffer must match the stage there.
  using namespace iv::stage;
  const QImage img = Painted("KOJO");
  ASSERT_FALSE(img.isNull());
  // Comparing the copies as images covers size as well as pixels, so the two rectangles must also
  // have equal width and height.
  EXPECT_EQ(img.copy(CanBuffer.x, CanBuffer.y, CanBuffer.w, CanBuffer.h),
            img.copy(CanStart.x, CanStart.y, CanStart.w, CanStart.h));
  // The sign follows the same rule: what SignRest holds must equal the stage at SignPlace.
  EXPECT_EQ(img.copy(SignRest.x, SignRest.y, SignRest.w, SignRest.h),
            img.copy(SignPlace.x, SignPlace.y, SignPlace.w, SignPlace.h));
}

}  // namespace
