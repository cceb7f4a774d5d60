#pragma once
// Persistent 32-bit pictures and the block transfers the game is built from.
// Pixels are 0xFFRRGGBB; raster operations work bitwise on the colour bits.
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
  Pixel* row(int y) { return px_.data() + std::size_t(y) * std::size_t(w_); }
  const Pixel* row(int y) const { return px_.data() + std::size_t(y) * std::size_t(w_); }
  std::vector<Pixel>& pixels() { return px_; }
  const std::vector<Pixel>& pixels() const { return px_; }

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
  const std::vector<Pixel>& shown() const { return shown_; }
  // Bumped on every change of what is shown, so a window knows to repaint.
  std::uint64_t shownVersion() const { return shownVersion_; }

 private:
  int w_ = 0, h_ = 0;
  std::vector<Pixel> px_;
  std::vector<Pixel> shown_;
  bool visible_ = false;
  bool idleDirty_ = false;
  std::uint64_t shownVersion_ = 0;
};

// BitBlt: w x h from (sx, sy) of src to (dx, dy) of dst, clipped against both
// pictures. A copy within one surface behaves like memmove.
void BitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop rop);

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
