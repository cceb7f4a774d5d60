// The front end's painted sheets: every masked picture agrees with its mask
// (black wherever the mask lets the background through), and the pictures
// are really there.
#include <gtest/gtest.h>

#include "assets/FrontRegions.h"
#include "assets/Sheets.h"
#include "platform/qtgui/QtText.h"

using namespace iv;

namespace {

struct Masked {
  const char* name;
  int picX, picY, maskX, maskY, w, h;
};

Surface Load(const char* sheet) {
  QtSheetLoader loader;
  Surface s;
  EXPECT_TRUE(loader.load(std::string(IRONVALE_PROGRAM_DIR) + sheet + ".png", s)) << sheet;
  return s;
}

// Pixels where the mask is clear but the picture is not black, and pixels
// of the shape (mask black).
std::pair<int, int> Check(const Surface& s, const Masked& m) {
  int stray = 0, shape = 0;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      const Pixel mask = s.at(m.maskX + x, m.maskY + y) & 0xFFFFFF;
      const Pixel pic = s.at(m.picX + x, m.picY + y) & 0xFFFFFF;
      if (mask == 0xFFFFFF && pic != 0) ++stray;
      if (mask == 0) ++shape;
    }
  return {stray, shape};
}

void ExpectAgree(const char* sheet, const std::vector<Masked>& regions) {
  const Surface s = Load(sheet);
  const SheetInfo* info = FindSheet(sheet);
  ASSERT_NE(info, nullptr);
  ASSERT_EQ(s.width(), info->width);
  ASSERT_EQ(s.height(), info->height);
  for (const Masked& m : regions) {
    const auto [stray, shape] = Check(s, m);
    EXPECT_EQ(stray, 0) << sheet << " " << m.name;
    EXPECT_GT(shape, m.w * m.h / 20) << sheet << " " << m.name << ": hardly anything drawn";
  }
}

Masked Caption(const char* name, const SelCaption& c) { return {name, c.picX, c.picY, c.maskX, c.maskY, c.w, c.h}; }

}  // namespace

TEST(TitleSheets, TheBirdsAndTheParadeAgreeWithTheirMasks) {
  std::vector<Masked> regions;
  for (int w = 0; w < 2; ++w) {
    const int y = TitleBirdY + TitleFlyerH * w;
    regions.push_back({"bird A", TitleBirdAPicX, y, TitleBirdAMaskX, y, TitleFlyerW, TitleFlyerH});
    regions.push_back({"bird B", TitleBirdBPicX, y, TitleBirdBMaskX, y, TitleFlyerW, TitleFlyerH});
  }
  for (const ParadePicture& p : TitleParade) regions.push_back({"parade", p.picX, p.picY, p.maskX, p.maskY, p.w, p.h});
  ExpectAgree("TITLE", regions);
}

TEST(TitleSheets, TheModeSelectCaptionsAgreeWithTheirMasks) {
  ExpectAgree("sel", {Caption("welcome", SelWelcome), Caption("select", SelSelectMode),
                      Caption("scenario", SelScenarioCaption), Caption("free battle", SelFreeBattleCaption),
                      Caption("or", SelBetweenWord), Caption("instruction", SelInstruction),
                      Caption("good luck", SelGoodLuck)});
}

TEST(TitleSheets, ThePointersAgreeWithTheirMasks) {
  ExpectAgree("CURSORS", {{"Image1", CursorImage1X, 0, CursorImage1X, CursorMaskY, CursorSize, CursorSize},
                          {"HANA", CursorHanaX, 0, CursorHanaX, CursorMaskY, CursorSize, CursorSize}});
}

TEST(TitleSheets, TheLogoSheetHasEveryFaceFrameAndItsLinesOnWhite) {
  const Surface s = Load("ROGO");
  ASSERT_EQ(s.width(), FindSheet("ROGO")->width);
  // Each face slot is a picture, not the white of the card.
  for (int k = 0; k < RogoFrameSlots; ++k) EXPECT_NE(s.at(RogoFrameW * k + 106, 120) & 0xFFFFFF, 0xFFFFFFu) << k;
  // The eighth slot repeats the final still.
  for (int y = 0; y < RogoFrameH; y += 7)
    for (int x = 0; x < RogoFrameW; x += 7)
      ASSERT_EQ(s.at(RogoFrameW * 7 + x, y), s.at(RogoFrameW * 6 + x, y)) << x << "," << y;
  // The lines stand in black on the white the intro draws them onto.
  for (const SheetRect& r : {RogoPresents, RogoHeroName, RogoSmallWord, RogoGameTitle}) {
    int dark = 0;
    for (int y = 0; y < r.h; ++y)
      for (int x = 0; x < r.w; ++x) dark += (s.at(r.x + x, r.y + y) & 0xFF) < 64;
    EXPECT_GT(dark, 20) << r.x;
    EXPECT_EQ(s.at(r.x, r.y) & 0xFFFFFF, 0xFFFFFFu) << r.x;
  }
}
