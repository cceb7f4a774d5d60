#include "platform/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace iv {

Pixel QBColor(int index) {
  static constexpr Pixel table[16] = {
      Rgb(0, 0, 0),       Rgb(0, 0, 128),     Rgb(0, 128, 0),     Rgb(0, 128, 128),
      Rgb(128, 0, 0),     Rgb(128, 0, 128),   Rgb(128, 128, 0),   Rgb(192, 192, 192),
      Rgb(128, 128, 128), Rgb(0, 0, 255),     Rgb(0, 255, 0),     Rgb(0, 255, 255),
      Rgb(255, 0, 0),     Rgb(255, 0, 255),   Rgb(255, 255, 0),   Rgb(255, 255, 255)};
  return table[index & 15];
}

Surface::Surface(int width, int height, Pixel fill) { resize(width, height, fill); }

void Surface::resize(int width, int height, Pixel fill) {
  w_ = std::max(0, width);
  h_ = std::max(0, height);
  px_.assign(std::size_t(w_) * std::size_t(h_), fill);
  if (visible_) shown_ = px_;
}

Pixel Surface::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return Black;
  return px_[std::size_t(y) * std::size_t(w_) + std::size_t(x)];
}

void Surface::set(int x, int y, Pixel p) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  px_[std::size_t(y) * std::size_t(w_) + std::size_t(x)] = p;
}

void Surface::clear(Pixel colour) {
  std::fill(px_.begin(), px_.end(), colour);
  markForIdlePaint();
}

void Surface::fillBox(int x1, int y1, int x2, int y2, Pixel colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, w_ - 1);
  y2 = std::min(y2, h_ - 1);
  // A box wholly off the surface fills nothing.
  if (x1 > x2 || y1 > y2) return;
  for (int y = y1; y <= y2; ++y) std::fill(row(y) + x1, row(y) + x2 + 1, colour);
  markForIdlePaint();
}

void Surface::box(int x1, int y1, int x2, int y2, Pixel colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  for (int x = x1; x <= x2; ++x) {
    set(x, y1, colour);
    set(x, y2, colour);
  }
  for (int y = y1; y <= y2; ++y) {
    set(x1, y, colour);
    set(x2, y, colour);
  }
  markForIdlePaint();
}

namespace {

// Row kernels, built for the wider vector units too and picked at run time.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define IV_ROW_KERNEL __attribute__((target_clones("avx2", "default")))
#else
#define IV_ROW_KERNEL
#endif

IV_ROW_KERNEL void MergeNotPenRow(Pixel* p, int n, Pixel bits) {
  for (int x = 0; x < n; ++x) p[x] |= bits;
}

IV_ROW_KERNEL void AndRow(Pixel* d, const Pixel* s, int n) {
  for (int x = 0; x < n; ++x) d[x] &= s[x];
}

IV_ROW_KERNEL void InvertRow(Pixel* d, const Pixel* s, int n) {
  for (int x = 0; x < n; ++x) d[x] = (d[x] ^ s[x]) | 0xFF000000u;
}

IV_ROW_KERNEL void MaskedRow(Pixel* d, const Pixel* mask, const Pixel* pic, int n) {
  for (int x = 0; x < n; ++x) d[x] = ((d[x] & mask[x]) ^ pic[x]) | 0xFF000000u;
}

}  // namespace

void Surface::fillCircle(int cx, int cy, int radius, Pixel colour, DrawMode mode) {
  if (radius < 0) return;
  const long long r2 = (long long)radius * radius;
  // Merge-not-pen: destination OR (NOT pen).
  const Pixel bits = ~colour | 0xFF000000u;
  auto span = [&](int y, int half) {
    if (y < 0 || y >= h_) return;
    const int x1 = std::max(0, cx - half);
    const int x2 = std::min(w_ - 1, cx + half);
    if (x1 > x2) return;
    Pixel* p = row(y);
    if (mode == DrawMode::CopyPen) std::fill(p + x1, p + x2 + 1, colour);
    else MergeNotPenRow(p + x1, x2 - x1 + 1, bits);
  };
  // The widest dx with dx^2 + dy^2 <= r^2 only shrinks as |dy| grows, so
  // each row's span follows from the last one's; rows dy and -dy share it.
  long long half = radius;
  for (int dy = 0; dy <= radius; ++dy) {
    const long long rest = r2 - (long long)dy * dy;
    while (half * half > rest) --half;
    span(cy + dy, int(half));
    if (dy != 0) span(cy - dy, int(half));
  }
  markForIdlePaint();
}

void Surface::point(int x, int y, Pixel colour) {
  set(x, y, colour);
  markForIdlePaint();
}

void Surface::line(int x1, int y1, int x2, int y2, Pixel colour) {
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    set(x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x1 += sx; }
    if (e2 <= dx) { err += dx; y1 += sy; }
  }
  markForIdlePaint();
}

void Surface::setVisible(bool visible) {
  visible_ = visible;
  if (visible) {
    shown_ = px_;
    ++shownVersion_;
  } else {
    shown_.clear();
    shown_.shrink_to_fit();
  }
}

void Surface::refresh() {
  idleDirty_ = false;
  if (!visible_) return;
  shown_ = px_;
  ++shownVersion_;
}

void Surface::refreshBeforeRedraw() {
  if (!visible_ || shown_.size() != px_.size()) {
    refresh();
    return;
  }
  idleDirty_ = false;
  std::swap(shown_, px_);
  ++shownVersion_;
}

bool Surface::idlePaint() {
  if (!idleDirty_) return false;
  refresh();
  return visible_;
}

namespace {

// Clips a w x h transfer from (sx, sy) to (dx, dy) against both pictures.
bool Clip(int& dx, int& dy, int& w, int& h, int& sx, int& sy, int dw, int dh, int srcW, int srcH) {
  auto clipAxis = [](int& d, int& s, int& len, int dLim, int sLim) {
    if (d < 0) { s -= d; len += d; d = 0; }
    if (s < 0) { d -= s; len += s; s = 0; }
    len = std::min({len, dLim - d, sLim - s});
    return len > 0;
  };
  return clipAxis(dx, sx, w, dw, srcW) && clipAxis(dy, sy, h, dh, srcH);
}

}  // namespace

void BitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop rop) {
  if (!Clip(dx, dy, w, h, sx, sy, dst.width(), dst.height(), src.width(), src.height())) return;
  const bool same = &dst == &src;
  // Overlapping rows within one picture: walk bottom-up when moving down.
  const bool upward = same && dy > sy;
  // Clipped rows lie within their own rows, so a row can overlap its source
  // only along one row of one picture; any other takes the row kernels.
  const bool alongOneRow = same && dy == sy;
  for (int i = 0; i < h; ++i) {
    const int r = upward ? h - 1 - i : i;
    Pixel* d = dst.row(dy + r) + dx;
    const Pixel* s = src.row(sy + r) + sx;
    switch (rop) {
      case Rop::SrcCopy:
        if (alongOneRow) std::memmove(d, s, std::size_t(w) * sizeof(Pixel));
        else std::memcpy(d, s, std::size_t(w) * sizeof(Pixel));
        break;
      case Rop::SrcAnd:
        if (!alongOneRow) AndRow(d, s, w);
        else if (d > s) for (int x = w - 1; x >= 0; --x) d[x] &= s[x];
        else for (int x = 0; x < w; ++x) d[x] &= s[x];
        break;
      case Rop::SrcInvert:
        if (!alongOneRow) InvertRow(d, s, w);
        else if (d > s) for (int x = w - 1; x >= 0; --x) d[x] = (d[x] ^ s[x]) | 0xFF000000u;
        else for (int x = 0; x < w; ++x) d[x] = (d[x] ^ s[x]) | 0xFF000000u;
        break;
    }
  }
}

void MaskedBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& sheet, int picX, int picY, int maskX,
               int maskY) {
  if (&dst == &sheet || !SpriteInside(sheet, w, h, picX, picY, maskX, maskY) || w <= 0 || h <= 0) {
    BitBlt(dst, dx, dy, w, h, sheet, maskX, maskY, Rop::SrcAnd);
    BitBlt(dst, dx, dy, w, h, sheet, picX, picY, Rop::SrcInvert);
    return;
  }
  // Both sources lie inside the sheet, so only the target clips them, and
  // by the same amount: one pass gives what the two would.
  const int x0 = std::max(0, -dx), y0 = std::max(0, -dy);
  const int x1 = std::min(w, dst.width() - dx), y1 = std::min(h, dst.height() - dy);
  if (x0 >= x1 || y0 >= y1) return;
  for (int j = y0; j < y1; ++j)
    MaskedRow(dst.row(dy + j) + dx + x0, sheet.row(maskY + j) + maskX + x0, sheet.row(picY + j) + picX + x0, x1 - x0);
}

void StretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh,
                Rop rop) {
  if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return;
  // Read through a copy so that a stretch within one picture never reads its own output.
  const Surface* from = &src;
  Surface copy;
  if (&dst == &src) { copy = src; from = &copy; }
  const int adw = std::abs(dw), adh = std::abs(dh);
  for (int j = 0; j < adh; ++j) {
    const int ty = dh > 0 ? dy + j : dy - j;
    if (ty < 0 || ty >= dst.height()) continue;
    const int fy = sy + int((long long)j * sh / adh);
    for (int i = 0; i < adw; ++i) {
      const int tx = dw > 0 ? dx + i : dx - i;
      if (tx < 0 || tx >= dst.width()) continue;
      const int fx = sx + int((long long)i * sw / adw);
      const Pixel s = from->at(fx, fy);
      Pixel& d = dst.row(ty)[tx];
      switch (rop) {
        case Rop::SrcCopy: d = s; break;
        case Rop::SrcAnd: d &= s; break;
        case Rop::SrcInvert: d = (d ^ s) | 0xFF000000u; break;
      }
    }
  }
}

}  // namespace iv
