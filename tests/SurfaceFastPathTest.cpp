// The fast drawing paths against the plain definitions, pixel by pixel, over
// the clip cases: targets partly off the surface, regions partly outside
// their sheet, a surface drawn onto itself.
#include <gtest/gtest.h>

#include <random>

#include "fight/FrameTick.h"
#include "platform/Surface.h"

using namespace iv;

namespace {

Surface Noise(int w, int h, unsigned seed) {
  std::mt19937 rng(seed);
  Surface s(w, h);
  for (Pixel& p : s.pixels()) p = Pixel(rng()) | 0xFF000000u;
  return s;
}

// One pixel at a time, as the transfer is defined: reads outside the source
// and writes outside the target are skipped.
void PlainBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop rop) {
  const Surface from = src;  // a surface drawn onto itself reads what it was
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const int x = sx + i, y = sy + j, tx = dx + i, ty = dy + j;
      if (x < 0 || y < 0 || x >= from.width() || y >= from.height()) continue;
      if (tx < 0 || ty < 0 || tx >= dst.width() || ty >= dst.height()) continue;
      const Pixel s = from.at(x, y), d = dst.at(tx, ty);
      dst.set(tx, ty, rop == Rop::SrcCopy ? s : rop == Rop::SrcAnd ? d & s : (d ^ s) | 0xFF000000u);
    }
}

struct Placement {
  int dx, dy, w, h, picX, picY, maskX, maskY;
};

const Placement kPlacements[] = {
    {10, 10, 60, 40, 0, 0, 60, 0},          // all inside
    {-25, 5, 60, 40, 0, 0, 60, 0},          // off the target's left
    {170, 90, 60, 40, 0, 0, 60, 0},         // off its right and bottom
    {-70, -50, 60, 40, 0, 0, 60, 0},        // wholly off it
    {20, 20, 60, 40, 260, 100, 0, 100},     // the picture partly outside the sheet
    {20, 20, 60, 40, 0, 0, -30, 120},       // the mask partly outside it
    {20, 20, 60, 40, 0, 130, 100, 130},     // both partly below it
};

}  // namespace

TEST(SurfaceFastPath, MaskedSpritesMatchTheirTwoTransfers) {
  const Surface sheet = Noise(300, 150, 7);
  for (const Placement& p : kPlacements) {
    SCOPED_TRACE(testing::Message() << "at (" << p.dx << ", " << p.dy << ") picture (" << p.picX << ", " << p.picY
                                    << ") mask (" << p.maskX << ", " << p.maskY << ")");
    Surface fast = Noise(200, 120, 11), plain = fast;
    MaskedBlt(fast, p.dx, p.dy, p.w, p.h, sheet, p.picX, p.picY, p.maskX, p.maskY);
    PlainBlt(plain, p.dx, p.dy, p.w, p.h, sheet, p.maskX, p.maskY, Rop::SrcAnd);
    PlainBlt(plain, p.dx, p.dy, p.w, p.h, sheet, p.picX, p.picY, Rop::SrcInvert);
    EXPECT_EQ(fast.pixels(), plain.pixels());
  }
  // Onto itself, where one pass could read what it has just written.
  Surface self = Noise(300, 150, 5), plain = self;
  MaskedBlt(self, 40, 30, 60, 40, self, 60, 20, 30, 10);
  PlainBlt(plain, 40, 30, 60, 40, plain, 30, 10, Rop::SrcAnd);
  PlainBlt(plain, 40, 30, 60, 40, plain, 60, 20, Rop::SrcInvert);
  EXPECT_EQ(self.pixels(), plain.pixels());
}

TEST(SurfaceFastPath, TransfersMatchTheirDefinitionInEveryRop) {
  const Surface sheet = Noise(300, 150, 3);
  for (Rop rop : {Rop::SrcCopy, Rop::SrcAnd, Rop::SrcInvert}) {
    for (const Placement& p : kPlacements) {
      SCOPED_TRACE(testing::Message() << "rop " << int(rop) << " at (" << p.dx << ", " << p.dy << ")");
      Surface fast = Noise(200, 120, 13), plain = fast;
      BitBlt(fast, p.dx, p.dy, p.w, p.h, sheet, p.picX, p.picY, rop);
      PlainBlt(plain, p.dx, p.dy, p.w, p.h, sheet, p.picX, p.picY, rop);
      EXPECT_EQ(fast.pixels(), plain.pixels());
    }
    // Overlapping, within one surface, both ways: along the rows, across
    // them, and along one row, where each row's copy overlaps itself.
    for (const auto& [sx, sy] : {std::pair{-7, -7}, {7, 7}, {0, 7}, {0, -7}, {7, 0}, {-7, 0}}) {
      Surface self = Noise(200, 120, 17), plain = self;
      BitBlt(self, 30 + sx, 30 + sy, 80, 50, self, 30, 30, rop);
      PlainBlt(plain, 30 + sx, 30 + sy, 80, 50, plain, 30, 30, rop);
      EXPECT_EQ(self.pixels(), plain.pixels()) << "rop " << int(rop) << " shift " << sx << ", " << sy;
    }
  }
}

TEST(SurfaceFastPath, MaskedSheetSpritesMatchTheirTwoSheetTransfers) {
  const Surface sheet = Noise(300, 150, 9);
  for (const Placement& p : kPlacements) {
    SCOPED_TRACE(testing::Message() << "at (" << p.dx << ", " << p.dy << ")");
    Surface fast = Noise(200, 120, 19), plain = fast;
    MaskedSheetBlt(fast, p.dx, p.dy, p.w, p.h, sheet, p.picX, p.picY, p.maskX, p.maskY);
    SheetBlt(plain, p.dx, p.dy, p.w, p.h, sheet, p.maskX, p.maskY, Rop::SrcAnd);
    SheetBlt(plain, p.dx, p.dy, p.w, p.h, sheet, p.picX, p.picY, Rop::SrcInvert);
    EXPECT_EQ(fast.pixels(), plain.pixels());
  }
}

// Every pixel with dx^2 + dy^2 <= r^2, clipped to the surface.
TEST(SurfaceFastPath, CirclesCoverExactlyTheirDisc) {
  struct Circle {
    int cx, cy, r;
  } circles[] = {{100, 60, 0}, {100, 60, 1}, {100, 60, 30}, {5, 5, 30}, {190, 110, 45}, {100, 60, 480}, {-40, 60, 50}};
  for (const Circle& c : circles) {
    for (DrawMode mode : {DrawMode::CopyPen, DrawMode::MergeNotPen}) {
      SCOPED_TRACE(testing::Message() << "(" << c.cx << ", " << c.cy << ") r " << c.r << " mode " << int(mode));
      const Pixel pen = QBColor(8);
      Surface fast = Noise(200, 120, 23), plain = fast;
      fast.fillCircle(c.cx, c.cy, c.r, pen, mode);
      for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
          const long long dx = x - c.cx, dy = y - c.cy;
          if (dx * dx + dy * dy > (long long)c.r * c.r) continue;
          plain.set(x, y, mode == DrawMode::CopyPen ? pen : plain.at(x, y) | ~pen | 0xFF000000u);
        }
      EXPECT_EQ(fast.pixels(), plain.pixels());
    }
  }
}

TEST(SurfaceFastPath, ARefreshBeforeARedrawShowsWhatARefreshWould) {
  Surface a = Noise(64, 32, 29), b = a;
  a.setVisible(true);
  b.setVisible(true);
  a.fillBox(3, 3, 20, 20, Rgb(1, 2, 3));
  b.fillBox(3, 3, 20, 20, Rgb(1, 2, 3));
  a.refresh();
  b.refreshBeforeRedraw();
  EXPECT_EQ(a.shown(), b.shown());
  EXPECT_EQ(a.shownVersion(), b.shownVersion());
  // Hidden, neither shows anything.
  Surface hidden = Noise(8, 8, 31);
  hidden.refreshBeforeRedraw();
  EXPECT_TRUE(hidden.shown().empty());
  EXPECT_EQ(hidden.pixels(), Noise(8, 8, 31).pixels());
}
