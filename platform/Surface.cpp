#include "platform/Surface.h"

#include <algorithm>
#include <atomic>
#include <bit>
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

std::uint64_t Surface::Lineage::Next() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

Surface::Surface(int width, int height, Pixel fill) { resize(width, height, fill); }

void Surface::resize(int width, int height, Pixel fill) {
  w_ = std::max(0, width);
  h_ = std::max(0, height);
  buf_ = {};
  buf_.px.assign(std::size_t(w_) * std::size_t(h_), fill);
  buf_.drawn.assign(std::size_t(h_), Span{});
  lineage_ = Lineage{};
  if (!changes_.empty()) keepChangesFromNow();
  if (visible_) shownBuf_ = buf_;
}

void Surface::noteAllDrawn() {
  for (int y = 0; y < h_; ++y) noteDrawn(y, 0, w_);
}

void Surface::keepChangesFromNow() const {
  changes_.assign(std::size_t(h_), RowChanges{{}, 0, 0, stamp_});
  lastChange_.assign(std::size_t(h_), 0);
}

void Surface::keepChange(int y, int x0, int x1) {
  lastChange_[std::size_t(y)] = stamp_;
  RowChanges& c = changes_[std::size_t(y)];
  if (c.count > 0) {
    // One that overlaps or touches the newest joins it, so a masked sprite
    // or a save and restore side by side take one place.
    Change& newest = c.at(c.count - 1);
    if (x0 <= newest.columns.x1 && newest.columns.x0 <= x1) {
      newest = {stamp_, Hull(newest.columns, {x0, x1})};
      return;
    }
  }
  if (c.count == RowChanges::Kept) {
    c.keptAfter = c.at(0).stamp;
    c.first = (c.first + 1) & (RowChanges::Kept - 1);
    --c.count;
  }
  c.at(c.count++) = {stamp_, {x0, x1}};
}

int Surface::changedSince(int y, std::uint64_t since, Span* out) const {
  const RowChanges& c = changes_[std::size_t(y)];
  if (since < c.keptAfter) return -1;
  int n = 0;
  for (int i = c.count - 1; i >= 0; --i) {
    const Change& k = c.at(i);
    if (k.stamp <= since) break;
    out[n++] = k.columns;
  }
  return n;
}

Pixel Surface::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return Black;
  return buf_.px[std::size_t(y) * std::size_t(w_) + std::size_t(x)];
}

void Surface::set(int x, int y, Pixel p) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  *span(y, x, 1) = p;
}

void Surface::clear(Pixel colour) {
  std::vector<Pixel>& px = pixels();
  std::fill(px.begin(), px.end(), colour);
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
  for (int y = y1; y <= y2; ++y) std::fill_n(span(y, x1, x2 - x1 + 1), x2 - x1 + 1, colour);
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
  auto fillRow = [&](int y, int half) {
    if (y < 0 || y >= h_) return;
    const int x1 = std::max(0, cx - half);
    const int x2 = std::min(w_ - 1, cx + half);
    if (x1 > x2) return;
    Pixel* p = span(y, x1, x2 - x1 + 1);
    if (mode == DrawMode::CopyPen) std::fill_n(p, x2 - x1 + 1, colour);
    else MergeNotPenRow(p, x2 - x1 + 1, bits);
  };
  // The widest dx with dx^2 + dy^2 <= r^2 only shrinks as |dy| grows, so
  // each row's span follows from the last one's; rows dy and -dy share it.
  long long half = radius;
  for (int dy = 0; dy <= radius; ++dy) {
    const long long rest = r2 - (long long)dy * dy;
    while (half * half > rest) --half;
    fillRow(cy + dy, int(half));
    if (dy != 0) fillRow(cy - dy, int(half));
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
    shownBuf_ = buf_;
    ++shownVersion_;
  } else {
    shownBuf_ = {};
  }
}

void Surface::refresh() {
  idleDirty_ = false;
  if (!visible_) return;
  shownBuf_ = buf_;
  ++shownVersion_;
}

void Surface::refreshBeforeRedraw() {
  if (!visible_ || shownBuf_.px.size() != buf_.px.size()) {
    refresh();
    return;
  }
  idleDirty_ = false;
  std::swap(shownBuf_, buf_);
  // As a source these are other pixels now.
  lineage_ = Lineage{};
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
    Pixel* d = dst.span(dy + r, dx, w);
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
    MaskedRow(dst.span(dy + j, dx + x0, x1 - x0), sheet.row(maskY + j) + maskX + x0, sheet.row(picY + j) + picX + x0,
              x1 - x0);
}

namespace {

// Bits b0 to b1 - 1 (b1 at most 64).
std::uint64_t BlockBits(int b0, int b1) {
  const std::uint64_t upTo = b1 >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << b1) - 1;
  return upTo & ~((std::uint64_t(1) << b0) - 1);
}

}  // namespace

void CopyWindow(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy) {
  if (&dst == &src) {
    BitBlt(dst, dx, dy, w, h, src, sx, sy, Rop::SrcCopy);
    return;
  }
  if (!Clip(dx, dy, w, h, sx, sy, dst.width(), dst.height(), src.width(), src.height())) return;
  if (src.changes_.empty()) src.keepChangesFromNow();
  Surface::WindowTaken& taken = dst.buf_.window;
  const bool again = taken.source == src.lineage_.id && taken.dx == dx && taken.dy == dy && taken.w == w &&
                     taken.h == h && taken.sx == sx && taken.sy == sy;
  // Up to 64 blocks to a row, of at least 16 columns.
  const int block = std::max(16, (w + 63) / 64);
  Pixel* const dstPx = dst.buf_.px.data();
  auto copy = [&](int y, const Pixel* s, Surface::Span span) {
    std::memcpy(dstPx + std::size_t(y) * std::size_t(dst.w_) + span.x0, s + (span.x0 - dx),
                std::size_t(span.x1 - span.x0) * sizeof(Pixel));
    dst.noteChanged(y, span.x0, span.x1);
  };
  for (int r = 0; r < h; ++r) {
    const int y = dy + r;
    const Pixel* s = src.row(sy + r) + sx;
    Surface::Span& drawn = dst.buf_.drawn[std::size_t(y)];
    if (again && src.lastChange_[std::size_t(sy + r)] <= taken.stamp) {
      // Most rows: the source row is as it was, so only the drawing goes.
      if (drawn.x0 >= drawn.x1) continue;
      Surface::Span need{std::max(dx, drawn.x0), std::min(dx + w, drawn.x1)};
      if (need.x0 < need.x1) copy(y, s, need);
    } else {
      // In target columns, by blocks of the window: what the source changed
      // and what was drawn over.
      std::uint64_t blocks = 0;
      auto mark = [&](int x0, int x1) {
        x0 = std::max(x0, dx) - dx;
        x1 = std::min(x1, dx + w) - dx;
        if (x0 < x1) blocks |= BlockBits(x0 / block, (x1 - 1) / block + 1);
      };
      Surface::Span changed[Surface::RowChanges::Kept];
      const int n = again ? src.changedSince(sy + r, taken.stamp, changed) : -1;
      if (n < 0) mark(dx, dx + w);
      for (int i = 0; i < n; ++i) mark(changed[i].x0 - sx + dx, changed[i].x1 - sx + dx);
      if (n >= 0) mark(drawn.x0, drawn.x1);
      while (blocks != 0) {
        const int b0 = std::countr_zero(blocks);
        const int b1 = b0 + std::countr_one(blocks >> b0);
        copy(y, s, {dx + b0 * block, std::min(dx + w, dx + b1 * block)});
        blocks &= ~BlockBits(b0, b1);
      }
    }
    // Drawing outside the window is never this window's to mend, and any
    // other window is taken whole first.
    drawn = {};
  }
  taken = {src.lineage_.id, src.stamp_, dx, dy, w, h, sx, sy};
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
      Pixel& d = *dst.span(ty, tx, 1);
      switch (rop) {
        case Rop::SrcCopy: d = s; break;
        case Rop::SrcAnd: d &= s; break;
        case Rop::SrcInvert: d = (d ^ s) | 0xFF000000u; break;
      }
    }
  }
}

}  // namespace iv
