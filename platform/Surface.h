#pragma once
// Persistent 32-bit pictures and the block transfers the game is built from.
// Pixels are 0xFFRRGGBB; raster operations work bitwise on the colour bits.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace iv {

using Pixel = std::uint32_t;

enum class Rop { SrcCopy, SrcAnd, SrcInvert };

// The old desktop's draw modes for filled shapes.
enum class DrawMode { CopyPen, MergeNotPen };

// The 16-colour palette (QBColor 0..15).
Pixel QBColor(int index);
constexpr Pixel Rgb(int r, int g, int b) {
  return 0xFF000000u | (Pixel(r & 255) << 16) | (Pixel(g & 255) << 8) | Pixel(b & 255);
}
constexpr Pixel Black = 0xFF000000u;
constexpr Pixel White = 0xFFFFFFFFu;

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, Pixel fill = Black);

  int width() const { return w_; }
  int height() const { return h_; }
  bool empty() const { return w_ == 0 || h_ == 0; }
  void resize(int width, int height, Pixel fill = Black);

  // Reads outside the picture give black.
  Pixel at(int x, int y) const;
  void set(int x, int y, Pixel p);  // clipped; does not mark for the idle paint
  const Pixel* row(int y) const { return buf_.px.data() + std::size_t(y) * std::size_t(w_); }
  const std::vector<Pixel>& pixels() const { return buf_.px; }
  // Writing access notes what it may change, for CopyWindow: a whole row,
  // n pixels of one from x, or the whole picture.
  Pixel* row(int y) {
    noteDrawn(y, 0, w_);
    return buf_.px.data() + std::size_t(y) * std::size_t(w_);
  }
  Pixel* span(int y, int x, int n) {
    noteDrawn(y, x, x + n);
    return buf_.px.data() + std::size_t(y) * std::size_t(w_) + std::size_t(x);
  }
  std::vector<Pixel>& pixels() {
    noteAllDrawn();
    return buf_.px;
  }

  // Drawing that the old toolkit also showed at the next idle paint.
  void clear(Pixel colour);
  void fillBox(int x1, int y1, int x2, int y2, Pixel colour);  // corners included
  void box(int x1, int y1, int x2, int y2, Pixel colour);      // outline, corners included
  void fillCircle(int cx, int cy, int radius, Pixel colour, DrawMode mode = DrawMode::CopyPen);
  void point(int x, int y, Pixel colour);
  void line(int x1, int y1, int x2, int y2, Pixel colour);

  // --- presentation ---------------------------------------------------
  // A visible surface keeps what the screen shows apart from its drawing.
  void setVisible(bool visible);
  bool visible() const { return visible_; }
  // Refresh: the screen now shows the drawing as it stands.
  void refresh();
  // The same, for a caller that overwrites the whole picture straight after:
  // the drawing's pixels are left as they were shown some refreshes ago,
  // which saves copying them.
  void refreshBeforeRedraw();
  // The idle paint shows drawing that marks itself (boxes, circles, clear, text).
  void markForIdlePaint() { idleDirty_ = true; }
  bool idlePaint();  // true when something was shown
  const std::vector<Pixel>& shown() const { return shownBuf_.px; }
  // Bumped on every change of what is shown, so a window knows to repaint.
  std::uint64_t shownVersion() const { return shownVersion_; }

 private:
  friend void CopyWindow(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy);

  // Columns [x0, x1); empty when x0 >= x1. Left uninitialised by default,
  // so a scratch array of them costs nothing.
  struct Span {
    int x0, x1;
  };
  static Span Hull(Span a, Span b) {
    if (a.x0 >= a.x1) return b;
    if (b.x0 >= b.x1) return a;
    return {std::min(a.x0, b.x0), std::max(a.x1, b.x1)};
  }
  // The last window a buffer took with CopyWindow.
  struct WindowTaken {
    std::uint64_t source = 0;  // the source's lineage; 0 for none
    std::uint64_t stamp = 0;   // the source's stamp when taken
    int dx = 0, dy = 0, w = 0, h = 0, sx = 0, sy = 0;
  };
  // Pixels, with what is known of how they came to be: the window they
  // took last, and per row the columns drawn over since.
  struct Buffer {
    std::vector<Pixel> px;
    std::vector<Span> drawn;
    WindowTaken window;
  };
  // Names one history of the pixels, as a source for CopyWindow. A copied
  // surface, new pixels or swapped buffers start another, so that no window
  // taken before can match it.
  struct Lineage {
    std::uint64_t id = Next();
    Lineage() = default;
    Lineage(const Lineage&) : id(Next()) {}
    Lineage& operator=(const Lineage&) {
      id = Next();
      return *this;
    }
    static std::uint64_t Next();
  };
  // A source row's last few changes, stamped, kept once the surface has
  // been a window's source; older ones are dropped.
  struct Change {
    std::uint64_t stamp = 0;
    Span columns{};
  };
  struct RowChanges {
    static constexpr int Kept = 16;  // a power of two
    std::array<Change, Kept> ring;
    int first = 0, count = 0;
    std::uint64_t keptAfter = 0;  // every change stamped later is in the ring
    // The i-th kept change, oldest first.
    Change& at(int i) { return ring[std::size_t((first + i) & (Kept - 1))]; }
    const Change& at(int i) const { return ring[std::size_t((first + i) & (Kept - 1))]; }
  };

  void noteDrawn(int y, int x0, int x1) {
    Span& s = buf_.drawn[std::size_t(y)];
    s = Hull(s, {x0, x1});
    noteChanged(y, x0, x1);
  }
  void noteChanged(int y, int x0, int x1) {
    ++stamp_;
    if (!changes_.empty()) keepChange(y, x0, x1);
  }
  void noteAllDrawn();
  void keepChange(int y, int x0, int x1);
  // Writes the spans of row y changed after stamp since to out (room for
  // RowChanges::Kept) and gives their count; -1 when that is no longer known.
  int changedSince(int y, std::uint64_t since, Span* out) const;
  void keepChangesFromNow() const;

  int w_ = 0, h_ = 0;
  Buffer buf_, shownBuf_;
  Lineage lineage_;
  std::uint64_t stamp_ = 0;  // counts changes
  mutable std::vector<RowChanges> changes_;
  mutable std::vector<std::uint64_t> lastChange_;  // per row, the newest change's stamp
  bool visible_ = false;
  bool idleDirty_ = false;
  std::uint64_t shownVersion_ = 0;
};

// BitBlt: w x h from (sx, sy) of src to (dx, dy) of dst, clipped against both
// pictures. A copy within one surface behaves like memmove.
void BitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop rop);

// A SrcCopy BitBlt of a window that dst takes again and again, as the camera
// takes the stage: when dst last took this same window, each row gets back
// only the columns its source changed and the columns drawn over since. The
// pixels are the same as BitBlt's.
void CopyWindow(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy);

// StretchBlt, nearest neighbour; mask and picture share one column mapping.
void StretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh,
                Rop rop);

// True when the w x h picture at (picX, picY) and mask at (maskX, maskY) both
// lie wholly inside the sheet.
inline bool SpriteInside(const Surface& sheet, int w, int h, int picX, int picY, int maskX, int maskY) {
  return maskX >= 0 && maskY >= 0 && picX >= 0 && picY >= 0 && maskX + w <= sheet.width() &&
         picX + w <= sheet.width() && maskY + h <= sheet.height() && picY + h <= sheet.height();
}

// The masked-sprite convention: mask with SRCAND, then picture with SRCINVERT.
// Where both lie inside the sheet it takes one pass, with the same pixels.
void MaskedBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& sheet, int picX, int picY, int maskX,
               int maskY);

}  // namespace iv
