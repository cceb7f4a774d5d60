// The three frames of a countdown number being slapped flat serve every
// number from 10 to 0, so they must show no particular digit: a slapped 7
// that turned into a squashed 0 is plain to see. They show a lump that gets
// lower and wider frame by frame, with no enclosed hole, which every
// flattened 0, 4, 6, 8 and 9 (and 10) keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/qtgui/QtText.h"

using namespace iv;

namespace {

constexpr int FirstX = 240, Y = 344, Size = 80;

bool Dark(Pixel p) { return std::max({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF}) < 24; }

// Dark pixels that cannot be reached from the frame's border through dark
// pixels: the counters of letters.
int EnclosedDark(const Surface& s, int x0) {
  std::vector<char> seen(Size * Size, 0);
  std::vector<int> todo;
  for (int i = 0; i < Size; ++i)
    for (int e : {i, (Size - 1) * Size + i, i * Size, i * Size + Size - 1}) todo.push_back(e);
  while (!todo.empty()) {
    const int at = todo.back();
    todo.pop_back();
    const int x = at % Size, y = at / Size;
    if (seen[at] || !Dark(s.at(x0 + x, Y + y))) continue;
    seen[at] = 1;
    if (x > 0) todo.push_back(at - 1);
    if (x < Size - 1) todo.push_back(at + 1);
    if (y > 0) todo.push_back(at - Size);
    if (y < Size - 1) todo.push_back(at + Size);
  }
  int enclosed = 0;
  for (int y = 0; y < Size; ++y)
    for (int x = 0; x < Size; ++x) enclosed += !seen[y * Size + x] && Dark(s.at(x0 + x, Y + y));
  return enclosed;
}

// Rows holding the body of the lump (the blow's marks and the drops are
// thin), and its width at its widest.
struct Extent {
  int rows = 0, width = 0;
};
Extent Body(const Surface& s, int x0) {
  Extent e;
  for (int y = 0; y < Size; ++y) {
    int lit = 0, left = Size, right = -1;
    for (int x = 0; x < Size; ++x)
      if (!Dark(s.at(x0 + x, Y + y))) ++lit, left = std::min(left, x), right = std::max(right, x);
    if (lit < 30) continue;
    ++e.rows;
    e.width = std::max(e.width, right - left + 1);
  }
  return e;
}

TEST(SquashFrames, AFlatteningLumpThatIsNoDigit) {
  QtSheetLoader loader;
  Surface shed;
  ASSERT_TRUE(loader.load(std::string(IRONVALE_PROGRAM_DIR) + "SHED.png", shed));
  // The unsquashed 0 (the last number, third on the second row) has its
  // hole, so the count sees one.
  EXPECT_GT(EnclosedDark(shed, 160), 100);
  Extent last{Size + 1, 0};
  for (int k = 0; k < 3; ++k) {
    const int x0 = FirstX + Size * k;
    EXPECT_LT(EnclosedDark(shed, x0), 4) << "frame " << k << " has a counter like a digit's";
    const Extent e = Body(shed, x0);
    EXPECT_LT(e.rows, last.rows) << "frame " << k << " is no flatter than the one before";
    EXPECT_GT(e.width, last.width) << "frame " << k << " is no wider than the one before";
    EXPECT_GT(e.rows, 3) << "frame " << k;
    last = e;
  }
  // Flat at the end: under a quarter of the box high.
  EXPECT_LT(last.rows, Size / 4);
}

}  // namespace
