// Rules the stage pictures keep so that the animation draws cleanly on the
// painted sheets: the street's alley scene changes nothing the motorbikes'
// save and restore can see, and the building site's upright drum can stays
// inside the columns that keep it off its neighbours wherever it lands.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/qtgui/QtText.h"

using namespace iv;

namespace {

Surface LoadSheet(const std::string& name) {
  QtSheetLoader loader;
  Surface s;
  const std::string path = std::string(IRONVALE_PROGRAM_DIR) + name + ".png";
  if (!std::filesystem::exists(path) || !loader.load(path, s)) ADD_FAILURE() << name << " is not painted";
  return s;
}

// A spot of the alley scene: where it lands on the stage, its size, and
// where its frames lie side by side.
struct AlleySpot {
  const char* who;
  int x, y, w, h, frameX, frameY, step, frames;
};

// The motorbikes' lanes start at row 187: walker B is saved and restored
// from there down, over the alley. A frame that changed anything on or
// below that row would be pasted back as the bike passes and leave a scrap
// of the scene behind it.
TEST(StagePictureRules, AlleySceneChangesOnlyAboveTheLanes) {
  constexpr int LaneTop = 187;
  const AlleySpot spots[] = {
      {"passer-by", 232, 161, 64, 68, 1153, 188, 64, 5},
      {"cloaked figure", 199, 164, 35, 71, 1153, 256, 35, 3},
  };
  const Surface sheet = LoadSheet("STREET");
  if (sheet.empty()) return;
  for (const AlleySpot& s : spots) {
    for (int k = 0; k < s.frames; ++k) {
      int above = 0, below = 0;
      for (int j = 0; j < s.h; ++j)
        for (int i = 0; i < s.w; ++i) {
          // Against the clean alley, the stage itself; any two frames then
          // differ only above the lanes too.
          const bool differs = sheet.at(s.frameX + s.step * k + i, s.frameY + j) != sheet.at(s.x + i, s.y + j);
          if (differs) ++(s.y + j < LaneTop ? above : below);
        }
      EXPECT_EQ(below, 0) << s.who << " frame " << k << " changes the lanes";
      if (k > 0) {
        EXPECT_GT(above, 20) << s.who << " frame " << k << " shows next to nothing new";
      }
    }
  }
}

// The can drops back in anywhere from x 350 to 599. Its shape within the
// 94-wide cell keeps to columns 14..67, so that it never covers the
// vertical sign, which ends at x 362, nor the far doorway, which starts at
// x 667.
TEST(StagePictureRules, UprightCanKeepsToItsColumns) {
  constexpr int PicX = 1153, MaskX = 1247, Y = 128, W = 94, H = 93;
  constexpr int First = 14, Last = 67;
  const Surface sheet = LoadSheet("KOJO");
  if (sheet.empty()) return;
  int shape = 0, left = W, right = -1;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const bool inMask = (sheet.at(MaskX + x, Y + y) & 0xFFFFFF) == 0;
      const bool lit = (sheet.at(PicX + x, Y + y) & 0xFFFFFF) != 0;
      if (!inMask && !lit) continue;
      ++shape;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  EXPECT_GE(left, First);
  EXPECT_LE(right, Last);
  // A whole drum, not a sliver: nearly the full width and height between.
  EXPECT_GT(shape, (Last - First) * 60);
}

}  // namespace
