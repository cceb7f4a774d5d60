#pragma once
// Drawing helpers shared by the scenery painters: masked sprites derived
// from one drawing, banner lettering, a fixed-seed random source and a few
// backdrop motifs.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <cstdint>
#include <functional>

namespace scenery {

// A small deterministic generator, so every build paints the same pixels.
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 1u) {}
  uint32_t next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  int below(int n) { return n > 0 ? int(next() % uint32_t(n)) : 0; }
  int range(int lo, int hi) { return lo + below(hi - lo + 1); }
  double unit() { return (next() & 0xFFFFFF) / double(0x1000000); }

 private:
  uint32_t s_;
};

using DrawFn = std::function<void(QPainter&)>;

// Paints a w x h sprite on a transparent layer, then writes it to the sheet
// twice: the picture (the drawing on black) at (picX, picY) and the mask
// (the same shape in black on white) at (maskX, maskY). A pixel belongs to
// the shape when the drawing covers it at least half.
void MaskedSprite(QImage& sheet, int picX, int picY, int maskX, int maskY, int w, int h, const DrawFn& draw);
// The same drawing as an ARGB layer, for copying into plain pictures.
QImage Layer(int w, int h, const DrawFn& draw);

// Outlined banner lettering: a dark outline `outline` px thick, a lighter
// rim, then the gradient fill from `top` to `bottom` over the text's height.
struct BannerStyle {
  QColor top, bottom, outline = QColor(24, 8, 4), rim = QColor(255, 255, 240);
  double outlineWidth = 6;
  double italicShear = -0.18;
};
QPainterPath TextPath(const QString& text, const QFont& font, const QRectF& box, Qt::Alignment align = Qt::AlignCenter);
void Banner(QPainter& p, const QPainterPath& path, const BannerStyle& style);
QFont BannerFont(int pixelSize, const char* family = "DejaVu Sans", bool italic = false);

// Backdrop motifs.
void VerticalGradient(QPainter& p, const QRect& r, QColor top, QColor bottom);
void Stars(QPainter& p, const QRect& r, int count, uint32_t seed);
// A lit block of windows: columns x rows of cells of the given size.
void WindowGrid(QPainter& p, int x, int y, int cols, int rows, int cw, int ch, int gap, QColor lit, QColor dark,
                uint32_t seed, int litPercent = 55);
// Fine dither noise over an area, for the grain of old backdrops.
void Grain(QImage& img, const QRect& r, int amount, uint32_t seed);
// Paints on a stage sheet, antialiased and clipped to the visible stage, so
// nothing of the stage spills into the spare area beside it.
void PaintStage(QImage& sheet, const DrawFn& draw);
// Copies a part of an image onto another place of the same or another image.
void CopyArea(QImage& dst, int dx, int dy, const QImage& src, const QRect& from);


// A small standing person for crowds and passers-by, feet at `feet`.
struct PersonLook {
  QColor skin, hair, top, legs;
  bool skirt = false;
  bool armsUp = false;
};
void Person(QPainter& p, QPointF feet, double height, const PersonLook& look);
// A random look from a seed, for crowds.
PersonLook RandomLook(uint32_t seed);
// A person in mid-stride, running or walking towards `dir` (-1 left, 1
// right); `phase` 0 and 1 swap the legs and arms over.
void Runner(QPainter& p, QPointF feet, double height, const PersonLook& look, int dir, int phase);

}  // namespace scenery
