// The fast drawing paths against the plain definitions, pixel by pixel, over
// the clip cases: targets partly off the surface, regions partly outside
// their sheet, a surface drawn onto itself.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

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

namespace {

const std::vector<Pixel>& Px(const Surface& s) { return s.pixels(); }  // reading leaves nothing noted

// A target, its source and a copy of the source, and a twin of each that
// only ever takes plain copies: whatever happens to the one happens to the
// other.
struct WindowPair {
  Surface dst = Noise(160, 90, 41), src = Noise(300, 120, 43), sheet = Noise(200, 100, 47);
  std::optional<Surface> copy{src};
  Surface plainDst = dst, plainSrc = src;
  std::optional<Surface> plainCopy{src};

  template <typename Step>
  void onBoth(Step step) {
    step(dst, src, *copy);
    step(plainDst, plainSrc, *plainCopy);
  }
};

struct Window {
  int dx, dy, w, h, sx, sy;
};

}  // namespace

// The window is taken again and again while every kind of drawing lands on
// the target and the sources between, the buffers swap, and the sources
// are replaced or copied: after each take the target must equal a plain
// copy's.
TEST(SurfaceFastPath, AWindowTakenAgainMatchesAPlainCopyWhateverHappenedBetween) {
  const Window windows[] = {
      {0, 0, 162, 90, 70, 20},    // the camera's: wider than the target, its whole height
      {30, 10, 80, 50, 100, 40},  // inside the target, which is also drawn on outside it
      {-20, 60, 90, 50, 250, 90}, // partly off the target and the source
  };
  WindowPair p;
  std::mt19937 rng(53);
  auto pick = [&](int n) { return int(rng() % unsigned(n)); };
  p.onBoth([](Surface& d, Surface& s, Surface&) {
    d.setVisible(true);
    s.setVisible(true);
  });
  int window = 0, taken = 0;
  for (int step = 0; step < 6000; ++step) {
    const int op = pick(17);
    const int x = pick(200) - 20, y = pick(130) - 20, w = pick(90), h = pick(50), k = pick(300);
    const Rop rop = Rop(pick(3));
    const Pixel pen = Pixel(rng()) | 0xFF000000u;
    switch (op) {
      case 0: p.onBoth([&](Surface& d, Surface&, Surface&) { BitBlt(d, x, y, w, h, p.sheet, k % 150, k % 70, rop); }); break;
      case 1: p.onBoth([&](Surface& d, Surface&, Surface&) { MaskedBlt(d, x, y, w, h, p.sheet, k % 150, 0, 50, k % 60); }); break;
      case 2: p.onBoth([&](Surface& d, Surface&, Surface&) { d.fillBox(x, y, x + w, y + h, pen); }); break;
      case 3:
        p.onBoth([&](Surface& d, Surface&, Surface&) {
          d.fillCircle(x, y, w / 2, pen, k % 2 ? DrawMode::CopyPen : DrawMode::MergeNotPen);
        });
        break;
      case 4: p.onBoth([&](Surface& d, Surface&, Surface&) { d.line(x, y, x + w, y + h - 25, pen); d.set(k % 170, y, pen); }); break;
      case 5:
        if (y >= 0 && y < 90 && x >= 0 && x < 160) p.onBoth([&](Surface& d, Surface&, Surface&) { d.row(y)[x] = pen; });
        break;
      case 6: p.onBoth([&](Surface& d, Surface&, Surface&) { d.pixels()[std::size_t(k * 37) % d.pixels().size()] = pen; }); break;
      case 7: p.onBoth([&](Surface&, Surface& s, Surface&) { BitBlt(s, x + 60, y, w, h, s, k, k % 100, rop); }); break;
      case 8: p.onBoth([&](Surface&, Surface& s, Surface&) { MaskedBlt(s, x + 80, y, w, h, p.sheet, k % 150, 0, 50, k % 60); }); break;
      case 9:  // more separate changes to one row of the window than a row keeps
        p.onBoth([&](Surface&, Surface& s, Surface&) {
          for (int i = 0; i < 20; ++i) s.set(70 + i * 8, 20 + k % 90, pen);
        });
        break;
      case 10: p.onBoth([&](Surface& d, Surface&, Surface&) { k % 2 ? d.refreshBeforeRedraw() : d.refresh(); }); break;
      case 11: p.onBoth([&](Surface&, Surface& s, Surface&) { k % 3 ? s.refreshBeforeRedraw() : s.refresh(); }); break;
      case 12:
        if (k % 20 == 0) p.onBoth([&](Surface&, Surface& s, Surface&) { s.resize(300, 120, pen); });
        if (k % 20 == 1) p.onBoth([&](Surface&, Surface& s, Surface&) {
          s = Noise(300, 120, pen);
          s.setVisible(true);
        });
        break;
      case 13: p.onBoth([&](Surface&, Surface& s, Surface&) { s.fillBox(x + 50, y, x + 50 + w, y + h, pen); }); break;
      case 14:
        if (k % 8 == 0) {
          p.copy.emplace(p.src);
          p.plainCopy.emplace(p.plainSrc);
        }
        break;
      default: {
        if (pick(10) == 0) window = pick(3);
        const bool fromCopy = pick(8) == 0;
        const Window& v = windows[window];
        CopyWindow(p.dst, v.dx, v.dy, v.w, v.h, fromCopy ? *p.copy : p.src, v.sx, v.sy);
        BitBlt(p.plainDst, v.dx, v.dy, v.w, v.h, fromCopy ? *p.plainCopy : p.plainSrc, v.sx, v.sy, Rop::SrcCopy);
        ++taken;
        ASSERT_EQ(Px(p.dst), Px(p.plainDst)) << "step " << step << ", window " << window << ", op before " << op;
        ASSERT_EQ(p.dst.shown(), p.plainDst.shown()) << "step " << step;
      }
    }
  }
  EXPECT_GT(taken, 500);
}
// A window taken onto its own source is a plain copy within one picture.
TEST(SurfaceFastPath, AWindowTakenFromItselfIsAPlainCopy) {
  Surface self = Noise(120, 80, 59), plain = self;
  for (int i = 0; i < 2; ++i) {
    CopyWindow(self, 10, 5, 60, 40, self, 20, 12);
    PlainBlt(plain, 10, 5, 60, 40, plain, 20, 12, Rop::SrcCopy);
    EXPECT_EQ(Px(self), Px(plain));
  }
}
