/*
 * Checks block transfers, stretching, boxes, circles and presentation on surfaces small enough to
 * work out by hand. Each test builds its own surfaces, draws on them and compares pixels with
 * known colours or with the source, so the tests share no state and need no order. The clipping,
 * overlap and stretch tests draw from a picture whose colours encode their position; the shape
 * tests rely on a new surface starting black.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/Surface.h"

using namespace iv;

namespace {

// Red carries the column and green the row, so a pixel fetched from the wrong place has the wrong
// colour: (2, 1) is Rgb(20, 10, 7). The fixed blue keeps the picture distinct from Black and
// White. Coordinates up to 25 keep the products within a byte.
Surface Pattern(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.set(x, y, Rgb(x * 10, y * 10, 7));
  return s;
}

}  // namespace

TEST(BitBlt, RasterOperationsAreBitwise) {
  struct Case {
    Rop rop;
    Pixel dst, src, want;
  } cases[] = {
      {Rop::SrcCopy, Rgb(1, 2, 3), Rgb(200, 100, 50), Rgb(200, 100, 50)},
      {Rop::SrcAnd, Rgb(0xF0, 0x0F, 0xFF), Rgb(0x3C, 0x3C, 0x00), Rgb(0x30, 0x0C, 0x00)},
      {Rop::SrcInvert, Rgb(0xF0, 0x0F, 0xFF), Rgb(0x3C, 0x3C, 0x0F), Rgb(0xCC, 0x33, 0xF0)},
  };
  for (const auto& c : cases) {
    Surface d(2, 2, c.dst), s(2, 2, c.src);
    BitBlt(d, 0, 0, 2, 2, s, 0, 0, c.rop);
    EXPECT_EQ(d.at(1, 1), c.want) << int(c.rop);
  }
}

TEST(BitBlt, MaskedSpriteKeepsBackgroundOutsideTheShape) {
  // Sheet: picture (red dot on black) at x 0, mask (black dot on white) at x 3.
  Surface sheet(6, 1, White);
  sheet.set(0, 0, Black); sheet.set(1, 0, Rgb(255, 0, 0)); sheet.set(2, 0, Black);
  sheet.set(4, 0, Black);
  Surface dst(3, 1, Rgb(0, 0, 255));
  // The mask is ANDed first: white keeps the blue, black clears the middle pixel. The picture is
  // then XORed in, so its black changes nothing and its red lands on the cleared pixel unaltered.
  MaskedBlt(dst, 0, 0, 3, 1, sheet, 0, 0, 3, 0);
  EXPECT_EQ(dst.at(0, 0), Rgb(0, 0, 255));
  EXPECT_EQ(dst.at(1, 0), Rgb(255, 0, 0));
  EXPECT_EQ(dst.at(2, 0), Rgb(0, 0, 255));
}

TEST(BitBlt, ClipsAgainstBothSurfaces) {
  const Surface src = Pattern(4, 4);
  Surface dst(4, 4, White);
  // Negative destination: the part left of and above the picture falls away.
  BitBlt(dst, -2, -1, 4, 4, src, 0, 0, Rop::SrcCopy);
  // Target (0, 0) is 2 right of and 1 below the transfer's corner, hence source (2, 1). Target
  // column 2 would need source column 4, which does not exist, so it stays white.
  EXPECT_EQ(dst.at(0, 0), src.at(2, 1));
  EXPECT_EQ(dst.at(1, 2), src.at(3, 3));
  EXPECT_EQ(dst.at(2, 0), White);
  // Negative source: the destination moves with it.
  Surface dst2(4, 4, White);
  BitBlt(dst2, 0, 0, 4, 4, src, -1, -2, Rop::SrcCopy);
  EXPECT_EQ(dst2.at(0, 0), White);
  EXPECT_EQ(dst2.at(1, 2), src.at(0, 0));
  EXPECT_EQ(dst2.at(3, 3), src.at(2, 1));
  // Entirely outside: nothing changes.
  Surface dst3(4, 4, White);
  BitBlt(dst3, 10, 10, 4, 4, src, 0, 0, Rop::SrcCopy);
  BitBlt(dst3, 0, 0, 4, 4, src, 9, 0, Rop::SrcCopy);
  EXPECT_EQ(dst3.pixels(), Surface(4, 4, White).pixels());
}

TEST(BitBlt, OverlappingSelfCopyActsLikeMemmove) {
  // The shifts need different copy orders: moving right by 1 must not overwrite a pixel before it
  // is read, and moving down needs the same care between rows.
  for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}}) {
    Surface s = Pattern(5, 5);
    const Surface before = s;
    BitBlt(s, 1 + dx, 1 + dy, 3, 3, s, 1, 1, Rop::SrcCopy);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(s.at(1 + dx + x, 1 + dy + y), before.at(1 + x, 1 + y)) << dx << dy;
  }
}

TEST(StretchBlt, NearestNeighbourDoublesAndHalves) {
  const Surface src = Pattern(2, 2);
  Surface big(4, 4);
  StretchBlt(big, 0, 0, 4, 4, src, 0, 0, 2, 2, Rop::SrcCopy);
  EXPECT_EQ(big.at(0, 0), src.at(0, 0));
  EXPECT_EQ(big.at(1, 1), src.at(0, 0));
  EXPECT_EQ(big.at(2, 1), src.at(1, 0));
  EXPECT_EQ(big.at(3, 3), src.at(1, 1));
  Surface small(1, 1);
  // One pixel is picked, not an average: the top left one of the enlarged picture.
  StretchBlt(small, 0, 0, 1, 1, big, 0, 0, 4, 4, Rop::SrcCopy);
  EXPECT_EQ(small.at(0, 0), src.at(0, 0));
}

TEST(Shapes, BoxesIncludeBothCornersAndCirclesMerge) {
  Surface s(6, 6);
  s.fillBox(1, 1, 3, 2, White);
  EXPECT_EQ(s.at(1, 1), White);
  EXPECT_EQ(s.at(3, 2), White);
  EXPECT_EQ(s.at(4, 2), Black);
  EXPECT_EQ(s.at(3, 3), Black);
  s.box(0, 0, 5, 5, QBColor(12));
  EXPECT_EQ(s.at(5, 5), QBColor(12));
  EXPECT_EQ(s.at(2, 5), QBColor(12));
  // Merge-not-pen: destination OR NOT pen. A white pen leaves black alone.
  Surface c(9, 9, Rgb(0, 0, 0x80));
  c.fillCircle(4, 4, 2, Rgb(0xFF, 0xFF, 0x00), DrawMode::MergeNotPen);
  // NOT yellow is Rgb(0, 0, 0xFF), and OR with blue 0x80 gives 0xFF.
  EXPECT_EQ(c.at(4, 4), Rgb(0, 0, 0xFF));
  EXPECT_EQ(c.at(0, 0), Rgb(0, 0, 0x80));
  c.fillCircle(4, 4, 1, QBColor(14), DrawMode::CopyPen);
  EXPECT_EQ(c.at(4, 5), QBColor(14));
  // Two below the centre lies outside radius 1 but inside the earlier radius 2, so the merged
  // colour remains.
  EXPECT_EQ(c.at(4, 6), Rgb(0, 0, 0xFF));
}

// A filled box partly or wholly off the surface is clipped, and one wholly
// off it fills nothing (text near the edge of the play field draws such boxes).
TEST(Shapes, FilledBoxesOffTheSurfaceAreClipped) {
  Surface s(6, 6);
  s.fillBox(-3, 2, 1, 3, White);
  EXPECT_EQ(s.at(0, 2), White);
  EXPECT_EQ(s.at(1, 3), White);
  EXPECT_EQ(s.at(2, 2), Black);
  // Left, right, above and below in turn, each spanning the other axis fully. Merely clamping the
  // corners would wrongly paint an edge row or column.
  for (const auto& b : {std::array{-9, 0, -2, 5}, std::array{7, 0, 12, 5}, std::array{0, -8, 5, -1},
                        std::array{0, 6, 5, 9}}) {
    Surface t(6, 6);
    t.fillBox(b[0], b[1], b[2], b[3], White);
    for (Pixel p : t.pixels()) ASSERT_EQ(p, Black);
  }
}

TEST(Presentation, RefreshShowsBlitsAndIdlePaintShowsShapes) {
  Surface s(4, 4);
  s.setVisible(true);
  const Surface src(4, 4, White);
  BitBlt(s, 0, 0, 4, 4, src, 0, 0, Rop::SrcCopy);
  EXPECT_FALSE(s.idlePaint());  // a block transfer waits for a refresh
  EXPECT_EQ(s.shown()[0], Black);
  s.refresh();
  EXPECT_EQ(s.shown()[0], White);
  // Both corners are included, so this box is one pixel.
  s.fillBox(0, 0, 0, 0, QBColor(4));
  EXPECT_TRUE(s.idlePaint());
  EXPECT_EQ(s.shown()[0], QBColor(4));
}

TEST(Surface, ReadsOutsideArePlainBlack) {
  const Surface s(2, 2, White);
  EXPECT_EQ(s.at(-1, 0), Black);
  EXPECT_EQ(s.at(0, 2), Black);
}

TEST(Shapes, FilledCircleCoversExactlyThePointsWithinItsRadius) {
  for (int r : {0, 1, 2, 5, 13, 40}) {
    Surface s(100, 100);
    s.fillCircle(50, 50, r, White);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        const bool inside = (x - 50) * (x - 50) + (y - 50) * (y - 50) <= r * r;
        // Equality catches missing and surplus pixels alike. With r 5, (53, 54) is painted since 9
        // + 16 = 25, while (54, 54) gives 32 and is not.
        ASSERT_EQ(s.at(x, y) == White, inside) << "r " << r << " at " << x << "," << y;
      }
  }
  Surface edge(10, 10);
  edge.fillCircle(-2, 5, 4, White);  // clipped at the left edge
  EXPECT_EQ(edge.at(0, 5), White);
  EXPECT_EQ(edge.at(2, 5), White);
  EXPECT_EQ(edge.at(3, 5), Black);
}
