// Iyokotu's landing in the air at a round's end draws the standing cell's
// part of her punch: 100x110 from column F (0 facing left, 529 facing
// right), mask rows from 330. No region table names that window, so it is
// checked here on the painted sheet: in either facing it must hold her
// whole, with nothing of her on its top row or its side columns, and her
// feet on its bottom row.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

namespace {

bool Shape(const QImage& mask, int x, int y) { return qRed(mask.pixel(x, y)) < 128; }

TEST(IyokotuLandingPicture, HoldsHerWholeInEitherFacing) {
  const QImage sheet = QImage(QString::fromStdString(std::string(IRONVALE_PROGRAM_DIR) + "IYOBMP.png"))
                           .convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(sheet.isNull()) << "IYOBMP.png is not in the program folder";
  constexpr int MaskRow = 330, W = 100, H = 110;
  const struct {
    const char* facing;
    int column;
  } windows[] = {{"facing left", 0}, {"facing right", 529}};
  for (const auto& win : windows) {
    SCOPED_TRACE(win.facing);
    int top = 0, bottom = 0, left = 0, right = 0;
    for (int x = 0; x < W; ++x) {
      top += Shape(sheet, win.column + x, MaskRow);
      bottom += Shape(sheet, win.column + x, MaskRow + H - 1);
    }
    for (int y = 0; y < H; ++y) {
      left += Shape(sheet, win.column, MaskRow + y);
      right += Shape(sheet, win.column + W - 1, MaskRow + y);
    }
    EXPECT_EQ(top, 0) << "her head or paw is cut by the window's top";
    EXPECT_EQ(left, 0) << "she is cut by the window's left side";
    EXPECT_EQ(right, 0) << "she is cut by the window's right side";
    EXPECT_GT(bottom, 0) << "she should come down on her feet";
  }
}

}  // namespace
