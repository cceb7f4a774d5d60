// The painted sheets of the sea, the street, the building site and the
// train against their animation tables: every frame lies inside its sheet,
// frame 0 of every spot is the stage where it lands, the sprites' pictures
// and masks agree, the sprites drawn without a restore keep one silhouette,
// and the clean patches are the stage without what stands on them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/SeaRegions.h"
#include "assets/SiteRegions.h"
#include "assets/StreetRegions.h"
#include "assets/TrainRegions.h"
#include "platform/qtgui/QtText.h"

using namespace iv;
using namespace iv::stage;

namespace {

struct Named {
  const char* sheet;
  Spot spot;
  int frames;
};
struct NamedSprite {
  const char* sheet;
  Sprite sprite;
  int frames;
};

std::vector<Named> AllSpots() {
  std::vector<Named> out;
  for (const Spot& s : sea::Spots) out.push_back({"SEA", s, 2});
  for (const Spot& s : street::EdgeSpots) out.push_back({"STREET", s, 2});
  for (const Spot& s : street::RandomSpots) out.push_back({"STREET", s, 2});
  for (const Spot& s : street::CycleSpots) out.push_back({"STREET", s, 3});
  out.push_back({"STREET", street::YellowSign, 4});
  out.push_back({"STREET", street::PasserBy, 5});
  out.push_back({"STREET", street::Cloaked, 3});
  for (const Spot& s : site::CycleSpots) out.push_back({"KOJO", s, 3});
  out.push_back({"KOJO", site::Door, site::DoorFrames});
  for (const Spot& s : site::TwoFrameSpots) out.push_back({"KOJO", s, 2});
  out.push_back({"KOJO", site::Sign, site::SignFrames});
  for (const auto& p : train::Passengers)
    if (!p.masked) out.push_back({"TRAIN", p.copy, 3});
  return out;
}

std::vector<NamedSprite> AllSprites() {
  std::vector<NamedSprite> out = {
      {"SEA", sea::Runners, 2},          {"STREET", street::WalkerA, 2},    {"STREET", street::WalkerB, 2},
      {"KOJO", site::UprightCan, 1},     {"KOJO", site::TippedCan, 1},      {"TRAIN", train::StickerA, 1},
      {"TRAIN", train::StickerB, 1},     {"TRAIN", train::DoorWomanHead, 1}, {"TRAIN", train::RollingCan, 3},
      {"TRAIN", train::DoorPair, 3},
  };
  for (const auto& p : train::Passengers)
    if (p.masked) out.push_back({"TRAIN", p.sprite, p.sprite.stepX || p.sprite.stepY ? 3 : 1});
  return out;
}

const Sheet& SheetOf(const std::string& name) {
  for (const Sheet& s : Sheets)
    if (name == s.name) return s;
  return Sheets[0];
}
bool Inside(const std::string& sheet, int x, int y, int w, int h) {
  const Sheet& s = SheetOf(sheet);
  return x >= 0 && y >= 0 && x + w <= s.w && y + h <= s.h;
}

struct StageSheets : ::testing::Test {
  QtSheetLoader loader;
  Surface Load(const std::string& name) {
    Surface s;
    const std::string path = std::string(IRONVALE_PROGRAM_DIR) + name + ".png";
    if (!std::filesystem::exists(path) || !loader.load(path, s)) ADD_FAILURE() << name << " is not painted";
    return s;
  }
  static bool Same(const Surface& a, int ax, int ay, const Surface& b, int bx, int by, int w, int h) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        if (a.at(ax + i, ay + j) != b.at(bx + i, by + j)) return false;
    return true;
  }
};

TEST(StageTables, EveryFrameLiesInsideItsSheet) {
  for (const Named& n : AllSpots())
    for (int k = 0; k < n.frames; ++k)
      EXPECT_TRUE(Inside(n.sheet, n.spot.frameX(k), n.spot.frameY(k), n.spot.w, n.spot.h))
          << n.sheet << " " << n.spot.label << " frame " << k;
  for (const NamedSprite& n : AllSprites())
    for (int k = 0; k < n.frames; ++k) {
      const Sprite& s = n.sprite;
      EXPECT_TRUE(Inside(n.sheet, s.maskX + s.stepX * k, s.maskY + s.stepY * k, s.w, s.h)) << s.label << " mask " << k;
      EXPECT_TRUE(Inside(n.sheet, s.picX + s.stepX * k, s.picY + s.stepY * k, s.w, s.h)) << s.label << " picture " << k;
    }
  // The drunk's back: three frames 29 apart from 399, which the region
  // table's box must hold (87, not 58).
  for (const Rect& r : TrainSpare)
    if (std::string(r.label) == "back") {
      EXPECT_EQ(r.w, 3 * 29);
    }
}

// (The train's frames are held against its stage in the order of the tick
// below: some of them lie partly under sprites drawn after them.)
TEST_F(StageSheets, FrameZeroOfEverySpotIsTheStage) {
  for (const char* name : {"SEA", "STREET", "KOJO"}) {
    const Surface sheet = Load(name);
    if (sheet.empty()) continue;
    for (const Named& n : AllSpots()) {
      if (std::string(n.sheet) != name) continue;
      // The sign rests on its frame 2.
      const int k = std::string(n.spot.label) == "sign" ? 2 : 0;
      EXPECT_TRUE(Same(sheet, n.spot.x, n.spot.y, sheet, n.spot.frameX(k), n.spot.frameY(k), n.spot.w, n.spot.h))
          << name << " " << n.spot.label;
      // And every other frame shows something else.
      for (int j = 1; j < n.frames; ++j)
        EXPECT_FALSE(j != k && Same(sheet, n.spot.frameX(j), n.spot.frameY(j), sheet, n.spot.frameX(k),
                                    n.spot.frameY(k), n.spot.w, n.spot.h))
            << name << " " << n.spot.label << " frame " << j << " is frame " << k << " again";
    }
  }
}

TEST_F(StageSheets, SpritePicturesAndMasksAgree) {
  for (const NamedSprite& n : AllSprites()) {
    const Surface sheet = Load(n.sheet);
    if (sheet.empty()) continue;
    const Sprite& s = n.sprite;
    for (int k = 0; k < n.frames; ++k) {
      int shape = 0, bad = 0;
      for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
          const Pixel m = sheet.at(s.maskX + s.stepX * k + x, s.maskY + s.stepY * k + y) & 0xFFFFFF;
          const Pixel p = sheet.at(s.picX + s.stepX * k + x, s.picY + s.stepY * k + y) & 0xFFFFFF;
          if ((m != 0 && m != 0xFFFFFF) || (m == 0xFFFFFF && p != 0)) ++bad;
          if (m == 0) ++shape;
        }
      EXPECT_EQ(bad, 0) << s.label << " frame " << k;
      EXPECT_GT(shape, s.w * s.h / 12) << s.label << " frame " << k << " holds next to no shape";
    }
  }
}

TEST_F(StageSheets, TrainSpritesDrawnWithoutARestoreKeepOneSilhouette) {
  const Surface sheet = Load("TRAIN");
  if (sheet.empty()) return;
  for (const auto& p : train::Passengers) {
    if (!p.masked || (p.sprite.stepX == 0 && p.sprite.stepY == 0)) continue;
    const Sprite& s = p.sprite;
    for (int k = 1; k < 3; ++k) {
      EXPECT_TRUE(Same(sheet, s.maskX, s.maskY, sheet, s.maskX + s.stepX * k, s.maskY + s.stepY * k, s.w, s.h))
          << s.label << " frame " << k;
      EXPECT_FALSE(Same(sheet, s.picX, s.picY, sheet, s.picX + s.stepX * k, s.picY + s.stepY * k, s.w, s.h))
          << s.label << " frame " << k << " does not move";
    }
  }
}

TEST_F(StageSheets, TrainStageIsItsFirstTickAtRest) {
  using namespace train;
  const Surface sheet = Load("TRAIN");
  if (sheet.empty()) return;
  Surface back = sheet;
  // What the first tick draws over the stage with the camera at rest and
  // no shake, every element in frame 0, must change nothing, but for the
  // can and the couple, which lie on their clean patches.
  BitBlt(back, TrainCanPlace.x, TrainCanPlace.y, 25, 17, back, TrainCanBuffer.x, TrainCanBuffer.y, Rop::SrcCopy);
  BitBlt(back, TrainDoorPlace.x, TrainDoorPlace.y, 57, 125, back, TrainDoorPatch.x, TrainDoorPatch.y, Rop::SrcCopy);
  for (const Pane& p : Panes)
    BitBlt(back, p.x, p.y, p.w, p.h, back, p.sourceX, RestScrollY - ShakeBase + p.y + Pane::SourceDY, Rop::SrcCopy);
  for (const Placed& st : Stickers)
    MaskedBlt(back, st.x, st.y, 25, 25, back, st.sprite->picX, st.sprite->picY, st.sprite->maskX, st.sprite->maskY);
  MaskedBlt(back, DoorWomanX, DoorWomanY, 48, 37, back, DoorWomanHead.picX, DoorWomanHead.picY, DoorWomanHead.maskX,
            DoorWomanHead.maskY);
  for (const auto& p : Passengers) {
    if (p.masked)
      MaskedBlt(back, p.x, p.y, p.sprite.w, p.sprite.h, back, p.sprite.picX, p.sprite.picY, p.sprite.maskX,
                p.sprite.maskY);
    else
      BitBlt(back, p.copy.x, p.copy.y, p.copy.w, p.copy.h, back, p.copy.fx, p.copy.fy, Rop::SrcCopy);
  }
  MaskedBlt(back, TrainCanPlace.x, TrainCanPlace.y, 25, 17, back, RollingCan.picX, RollingCan.picY, RollingCan.maskX,
            RollingCan.maskY);
  BitBlt(back, SignWindow.x, SignWindow.y, SignWindow.w, SignWindow.h, back, 0, SignTextRow, Rop::SrcCopy);
  MaskedBlt(back, DoorPairX, DoorPairY, 57, 125, back, DoorPair.picX, DoorPair.picY, DoorPair.maskX, DoorPair.maskY);
  int differ = 0;
  for (int y = 0; y < VisibleH; ++y)
    for (int x = 0; x < VisibleW; ++x) differ += back.at(x, y) != sheet.at(x, y);
  EXPECT_EQ(differ, 0);
  // The sign text wraps: its end repeats its start.
  EXPECT_TRUE(Same(sheet, SignTextLast, SignTextRow, sheet, 0, SignTextRow, SignWindow.w, SignWindow.h));
}

TEST_F(StageSheets, SaveUnderAreasMatchWhereTheirElementsStart) {
  // The runner group and the street's walker A start out of sight at
  // (750, 192); their buffers hold what lies there.
  for (const char* name : {"SEA", "STREET"}) {
    const Surface sheet = Load(name);
    if (sheet.empty()) continue;
    const Rect buffer = std::string(name) == "SEA" ? sea::RunnerSave : street::WalkerASave;
    EXPECT_TRUE(Same(sheet, buffer.x, buffer.y, sheet, 750, 192, buffer.w, buffer.h)) << name;
  }
}

}  // namespace
