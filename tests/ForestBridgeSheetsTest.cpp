// The painted MORI and TANAKA sheets against the forest's and the bridge's
// region tables: every region inside its sheet and its spare areas clear of
// the visible stage, pictures and masks that agree, frame 0 of every spot
// the stage itself where it lands, the far flock all black, the bear's
// last columns empty where its last drawing lies over the flock, and the
// covers of the windows cut from the stage.
#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <string>
#include <vector>

#include "assets/BridgeRegions.h"
#include "assets/ForestRegions.h"

namespace {

using namespace iv::stage;

// Reads a sheet from disk the first time it is named and keeps it for the tests that follow; a
// map's references stay good while other sheets are added. A PNG that can't be read leaves a null
// image, so the next call tries again and the isNull assertions report it.
const QImage& Painted(const char* sheet) {
  static std::map<std::string, QImage> loaded;
  QImage& img = loaded[sheet];
  if (img.isNull())
    img = QImage(QString::fromStdString(std::string(IRONVALE_PROGRAM_DIR) + sheet + ".png"))
              .convertToFormat(QImage::Format_RGB32);
  return img;
}
// Format_RGB32 keeps 0xFF in the top byte; cutting it off lets black compare equal to 0 and white
// to 0xFFFFFF.
QRgb At(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

// Frame k lies k steps from both the picture's and the mask's corner, so one step pair serves
// both.
struct Framed {
  const char* sheet;
  Sprite sprite;
  int frames;
};
// Entries with one frame are read at k = 0 alone, where the step drops out.
std::vector<Framed> Sprites() {
  std::vector<Framed> out;
  using namespace forest;
  for (const Sprite& s : {Bear, Flyer, Rabbit, Flock}) out.push_back({"MORI", s, CreatureFrames});
  out.push_back({"MORI", Plane, 1});
  for (const Cover& c : Covers) out.push_back({"MORI", c.sprite, 1});
  for (const bridge::Walker& w : bridge::FromLeft) out.push_back({"TANAKA", w.sprite, bridge::WalkerFrames});
  for (const bridge::Walker& w : bridge::FromRight) out.push_back({"TANAKA", w.sprite, bridge::WalkerFrames});
  for (const bridge::InBox& b : {bridge::Rocket, bridge::FlashPic, bridge::BurstPic, bridge::FadingPic})
    out.push_back({"TANAKA", b.sprite, 1});
  out.push_back({"TANAKA", bridge::BigBurstPic.sprite, 3});
  return out;
}
struct Spots {
  const char* sheet;
  Spot spot;
  int frames;
};
// ShipLast and CoasterLast are the highest frame numbers, hence the + 1 to make them counts like
// WaterFrames and CrowdPoses.
std::vector<Spots> AllSpots() {
  std::vector<Spots> out;
  for (const Spot& s : forest::Water) out.push_back({"MORI", s, forest::WaterFrames});
  out.push_back({"TANAKA", bridge::Ship, bridge::ShipLast + 1});
  out.push_back({"TANAKA", bridge::Coaster, bridge::CoasterLast + 1});
  for (const Spot& s : bridge::Crowd) out.push_back({"TANAKA", s, bridge::CrowdPoses});
  return out;
}
// The places where moving elements keep the stage they cover: one for each creature, the plane and
// each walker, and two for the boxes.
std::vector<std::pair<const char*, Rect>> Buffers() {
  std::vector<std::pair<const char*, Rect>> out;
  using namespace forest;
  for (const Rect& r : {BearSave, PlaneSave, FlockSave, FlyerSave, RabbitSave}) out.push_back({"MORI", r});
  for (const bridge::Walker& w : bridge::FromLeft) out.push_back({"TANAKA", w.save});
  for (const bridge::Walker& w : bridge::FromRight) out.push_back({"TANAKA", w.save});
  out.push_back({"TANAKA", bridge::BoxSaveA});
  out.push_back({"TANAKA", bridge::BoxSaveB});
  return out;
}

// The far edges are exclusive: a region with x + w equal to the sheet's width still fits.
bool Inside(const QImage& img, int x, int y, int w, int h) {
  return x >= 0 && y >= 0 && x + w <= img.width() && y + h <= img.height();
}
// Testing the top left corner is enough, since a region grows only right and down from it: once
// the corner is past the visible width or height, no pixel of the region can come back into view.
bool Spare(int x, int y) { return x >= VisibleW || y >= VisibleH; }

TEST(ForestBridgeSheets, EveryFrameMaskAndBufferLiesInTheSpareAreaOfItsSheet) {
  for (const Framed& f : Sprites()) {
    const QImage& img = Painted(f.sheet);
    ASSERT_FALSE(img.isNull()) << f.sheet << " is not painted";
    const Sprite& s = f.sprite;
    for (int k = 0; k < f.frames; ++k) {
      const int px = s.picX + s.stepX * k, py = s.picY + s.stepY * k;
      const int mx = s.maskX + s.stepX * k, my = s.maskY + s.stepY * k;
      EXPECT_TRUE(Inside(img, px, py, s.w, s.h) && Inside(img, mx, my, s.w, s.h)) << s.label << " frame " << k;
      EXPECT_TRUE(Spare(px, py) && Spare(mx, my)) << s.label << " frame " << k;
    }
  }
  for (const Spots& sp : AllSpots()) {
    const QImage& img = Painted(sp.sheet);
    for (int k = 0; k < sp.frames; ++k) {
      EXPECT_TRUE(Inside(img, sp.spot.frameX(k), sp.spot.frameY(k), sp.spot.w, sp.spot.h)) << sp.spot.label << " " << k;
      EXPECT_TRUE(Spare(sp.spot.frameX(k), sp.spot.frameY(k))) << sp.spot.label << " " << k;
    }
    // The reverse of the frames' rule: the place a spot lands on must end within the visible
    // stage.
    EXPECT_TRUE(sp.spot.x + sp.spot.w <= VisibleW && sp.spot.y + sp.spot.h <= VisibleH) << sp.spot.label;
  }
  for (const auto& [sheet, r] : Buffers()) {
    const QImage& img = Painted(sheet);
    EXPECT_TRUE(Inside(img, r.x, r.y, r.w, r.h) && Spare(r.x, r.y)) << r.label;
  }
}

// This is what a draw needs that ANDs the mask onto the stage and then ORs the picture in: white
// keeps the stage and black adds nothing to it. Colour under a white mask pixel would tint the
// stage around the figure.
TEST(ForestBridgeSheets, PicturesStandOnBlackWhereTheirMasksAreWhite) {
  for (const Framed& f : Sprites()) {
    const QImage& img = Painted(f.sheet);
    ASSERT_FALSE(img.isNull());
    const Sprite& s = f.sprite;
    for (int k = 0; k < f.frames; ++k) {
      int shape = 0, bad = 0;
      for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
          const QRgb m = At(img, s.maskX + s.stepX * k + x, s.maskY + s.stepY * k + y);
          const QRgb p = At(img, s.picX + s.stepX * k + x, s.picY + s.stepY * k + y);
          // A pixel is bad if its mask is neither pure black nor pure white, or if the picture has
          // colour where the mask is white.
          if ((m != 0 && m != 0xFFFFFF) || (m == 0xFFFFFF && p != 0)) ++bad;
          if (m == 0) ++shape;
        }
      EXPECT_EQ(bad, 0) << s.label << " frame " << k;
      // The shape must cover more than a fiftieth of the frame, which catches a blank mask: a 40
      // by 50 frame needs over 40 black pixels.
      EXPECT_GT(shape, s.w * s.h / 50) << s.label << " frame " << k << " holds next to no shape";
    }
  }
}

// Showing frame 0 must leave the stage exactly as painted. Later frames are compared with the
// stage and not with one another, so two of them may be alike.
TEST(ForestBridgeSheets, FrameZeroOfEverySpotIsTheStageAndTheOthersDiffer) {
  for (const Spots& sp : AllSpots()) {
    const QImage& img = Painted(sp.sheet);
    const Spot& s = sp.spot;
    EXPECT_EQ(img.copy(s.frameX(0), s.frameY(0), s.w, s.h), img.copy(s.x, s.y, s.w, s.h)) << s.label;
    for (int k = 1; k < sp.frames; ++k)
      EXPECT_NE(img.copy(s.frameX(k), s.frameY(k), s.w, s.h), img.copy(s.x, s.y, s.w, s.h)) << s.label << " " << k;
  }
}

TEST(ForestBridgeSheets, TheFlockIsBlackAndTheBearLeavesItsLastColumnsEmpty) {
  using namespace forest;
  const QImage& img = Painted("MORI");
  ASSERT_FALSE(img.isNull());
  // The flock's frames are stacked downward, so they are read as one strip, Flock.h *
  // CreatureFrames rows high.
  for (int y = 0; y < Flock.h * CreatureFrames; ++y)
    for (int x = 0; x < Flock.w; ++x) ASSERT_EQ(At(img, Flock.picX + x, Flock.picY + y), 0u) << x << ", " << y;
  // White mask columns leave what lies beneath unchanged, so the bear's picture can reach over the
  // flock's frames without spoiling them. This has to hold in each of its frames.
  for (int k = 0; k < CreatureFrames; ++k)
    for (int y = 0; y < Bear.h; ++y)
      for (int x = BearEmptyFrom; x < Bear.w; ++x)
        ASSERT_EQ(At(img, Bear.maskX + x, Bear.maskY + Bear.stepY * k + y), 0xFFFFFFu) << "frame " << k << " at " << x;
  // Those columns are where the bear's last drawing lies over the flock.
  EXPECT_EQ(BearLastX + BearEmptyFrom, Flock.picX);
}

TEST(ForestBridgeSheets, TheCoversAreTheForestInFrontOfTheWindows) {
  using namespace forest;
  const QImage& img = Painted("MORI");
  ASSERT_FALSE(img.isNull());
  for (const Cover& c : Covers) {
    const Sprite& s = c.sprite;
    int open = 0;
    for (int y = 0; y < s.h; ++y)
      for (int x = 0; x < s.w; ++x) {
        // Open pixels are counted and not compared, because the far window shows through there.
        // The others must repeat the stage at the cover's own place, or the forest would change
        // when the cover is laid back over the window.
        if (At(img, s.maskX + x, s.maskY + y) == 0xFFFFFF) {
          ++open;
          continue;
        }
        ASSERT_EQ(At(img, s.picX + x, s.picY + y), At(img, c.x + x, c.y + y)) << s.label << " at " << x << ", " << y;
      }
    EXPECT_GT(open, s.w * s.h / 10) << s.label << " leaves no sky open";
    // The row the first window reads past the sheet's foot, with the camera
    // at its highest, lies under the forest.
    if (c.y == FarWindows[0].target.y) {
      // Row target.h - 1 is the window's last one. It must be black in the mask right across the
      // cover, so that the cover's picture replaces whatever was read there.
      for (int x = 0; x < s.w; ++x) {
        EXPECT_EQ(At(img, s.maskX + x, s.maskY + FarWindows[0].target.h - 1), 0u) << s.label << " at " << x;
      }
    }
  }
}

}  // namespace
