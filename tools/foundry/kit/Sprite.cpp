/*
 * Turns drawing callbacks into hard-edged cells and stamps those on a sheet together with their
 * masks. RenderCell makes each pixel either opaque or empty, and that alpha is what the edge test
 * and the placing functions go by. RenderInside redraws a cell smaller until it clears the sides
 * it may not touch, and the fighter functions feed DrawFighter through these two. Place then
 * chooses picture, mask or both from the sprite's kind and records the labelled regions, while
 * PlaceFaced adds the mirrored copy.
 */
#include "tools/foundry/kit/Sprite.h"

#include <algorithm>

#include "tools/foundry/kit/Effects.h"

namespace kit {

QImage RenderCell(int w, int h, const CellDraw& draw, QColor outline) {
  QImage layer(w, h, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    // The inner block ends the painter before the layer's pixels are read.
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing, true);
    draw(p);
  }
  QImage out(w, h, QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  for (int y = 0; y < h; ++y) {
    const QRgb* src = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < w; ++x) {
      // Pixels at least half covered become opaque and the rest stay empty, which removes the soft
      // edges. Colours are stored multiplied by alpha, so they are divided back: red 64 at alpha
      // 128 gives 64 * 255 / 128 = 127.
      const int a = qAlpha(src[x]);
      if (a < 128) continue;
      int r = qRed(src[x]) * 255 / a, g = qGreen(src[x]) * 255 / a, b = qBlue(src[x]) * 255 / a;
      r = std::min(r, 255), g = std::min(g, 255), b = std::min(b, 255);
      // Black is the transparent colour of a picture; keep drawn pixels off it.
      if (r + g + b < 12) r = 10, g = 8, b = 14;
      dst[x] = qRgba(r, g, b, 255);
    }
  }
  if (outline.isValid()) {
    // Neighbours are tested on a copy; on the picture itself, each new rim pixel would count as
    // drawn and the rim would spread.
    const QImage shape = out.copy();
    // The minimums keep a black outline off pure black, the sheet's transparent colour.
    const QRgb rim = qRgba(std::max(outline.red(), 6), std::max(outline.green(), 4), std::max(outline.blue(), 8), 255);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (qAlpha(shape.pixel(x, y))) continue;
        bool touches = false;
        for (int dy = -1; dy <= 1 && !touches; ++dy)
          for (int dx = -1; dx <= 1 && !touches; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if ((dx || dy) && nx >= 0 && ny >= 0 && nx < w && ny < h && qAlpha(shape.pixel(nx, ny))) touches = true;
          }
        if (touches) out.setPixel(x, y, rim);
      }
  }
  return out;
}

// The rim counts as drawn here, and a corner pixel sets two sides at once.
unsigned TouchedSides(const QImage& cell) {
  unsigned sides = 0;
  const int w = cell.width(), h = cell.height();
  for (int x = 0; x < w; ++x) {
    if (qAlpha(cell.pixel(x, 0))) sides |= SideTop;
    if (qAlpha(cell.pixel(x, h - 1))) sides |= SideBottom;
  }
  for (int y = 0; y < h; ++y) {
    if (qAlpha(cell.pixel(0, y))) sides |= SideLeft;
    if (qAlpha(cell.pixel(w - 1, y))) sides |= SideRight;
  }
  return sides;
}

QImage RenderInside(int w, int h, const CellDraw& draw, QColor outline, unsigned mayTouch) {
  QImage out = RenderCell(w, h, draw, outline);
  // The shrink keeps in place the side the picture stands or joins on.
  const unsigned sideways = mayTouch & (SideLeft | SideRight);
  // With just the bottom allowed, the anchor is (w / 2, h), so feet on the lower edge stay there.
  // Left and right together centre it, and bottom wins over top.
  const double ax = sideways == SideLeft ? 0 : sideways == SideRight ? w : w / 2.0;
  const double ay = (mayTouch & SideBottom) ? h : (mayTouch & SideTop) ? 0 : h / 2.0;
  const QPointF anchor(ax, ay);
  // One percent at a time: the smallest shrink that frees the sides.
  for (int step = 1; (TouchedSides(out) & ~mayTouch) && step <= 25; ++step) {
    const double s = 1.0 - 0.01 * step;
    out = RenderCell(
        w, h,
        [&](QPainter& p) {
          p.translate(anchor);
          p.scale(s, s);
          p.translate(-anchor);
          draw(p);
        },
        outline);
  }
  return out;
}

// Either callback may be empty. Both shrink along with the figure, so an effect placed by HandAt
// stays in the hand.
QImage FighterInside(int w, int h, const Look& look, const Pose& pose, const CellDraw& extra, const CellDraw& behind,
                     unsigned mayTouch) {
  return RenderInside(
      w, h,
      [&](QPainter& p) {
        if (behind) behind(p);
        DrawFighter(p, look, pose);
        if (extra) extra(p);
      },
      look.outline, mayTouch);
}

// Unlike FighterInside, this never shrinks: what passes the cell's border is cut off.
QImage FighterCell(int w, int h, const Look& look, const Pose& pose, const CellDraw& extra, const CellDraw& behind) {
  return RenderCell(
      w, h,
      [&](QPainter& p) {
        if (behind) behind(p);
        DrawFighter(p, look, pose);
        if (extra) extra(p);
      },
      look.outline);
}

QImage Mirrored(const QImage& cell) { return cell.mirrored(true, false); }

// Writes the cell's whole rectangle, empty pixels included, so it wipes what lay there. The
// picture is black where empty; the mask is black where drawn and white elsewhere. Pixels off the
// sheet are skipped.
void PlaceSprite(QImage& sheet, const QImage& cell, QPoint pic, QPoint mask) {
  for (int y = 0; y < cell.height(); ++y)
    for (int x = 0; x < cell.width(); ++x) {
      const QRgb px = cell.pixel(x, y);
      const bool drawn = qAlpha(px) != 0;
      const QPoint a = pic + QPoint(x, y), b = mask + QPoint(x, y);
      if (sheet.rect().contains(a)) sheet.setPixel(a, drawn ? (px | 0xFF000000u) : qRgb(0, 0, 0));
      if (sheet.rect().contains(b)) sheet.setPixel(b, drawn ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
}

void PlaceMask(QImage& sheet, const QImage& cell, QPoint at) {
  for (int y = 0; y < cell.height(); ++y)
    for (int x = 0; x < cell.width(); ++x) {
      const QPoint a = at + QPoint(x, y);
      if (sheet.rect().contains(a)) sheet.setPixel(a, qAlpha(cell.pixel(x, y)) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
}

void PlaceCopy(QImage& sheet, const QImage& cell, QPoint at) {
  for (int y = 0; y < cell.height(); ++y)
    for (int x = 0; x < cell.width(); ++x) {
      const QPoint a = at + QPoint(x, y);
      const QRgb px = cell.pixel(x, y);
      if (sheet.rect().contains(a)) sheet.setPixel(a, qAlpha(px) ? (px | 0xFF000000u) : qRgb(0, 0, 0));
    }
}

void Sprite(foundry::SheetCanvas& c, const std::string& label, const QImage& cell, QPoint pic, QPoint mask) {
  PlaceSprite(c.image(), cell, pic, mask);
  c.mark(label, QRect(pic, cell.size()));
  c.mark(label + " m", QRect(mask, cell.size()));
}

void Place(foundry::SheetCanvas& c, const iv::SheetSprite& r, const QImage& cell, int dx) {
  // The offset moves picture and mask alike. A MaskOnly sprite goes to x and y, not to the mask
  // position.
  const QPoint pic(r.x + dx, r.y), mask(r.maskX + dx, r.maskY);
  const std::string label = dx ? std::string(r.name) + (dx == iv::FacingOffset ? " +f" : " +") : r.name;
  switch (r.kind) {
    case iv::SpriteKind::Masked:
      Sprite(c, label, cell, pic, mask);
      break;
    case iv::SpriteKind::MaskOnly:
      PlaceMask(c.image(), cell, pic);
      c.mark(label, QRect(pic, cell.size()));
      break;
    case iv::SpriteKind::Copy:
      PlaceCopy(c.image(), cell, pic);
      c.mark(label, QRect(pic, cell.size()));
      break;
  }
}

// The cell must be drawn facing right; when the base faces left, the mirrored one goes to the base
// column and the original to the offset.
void PlaceFaced(foundry::SheetCanvas& c, const iv::SheetSprite& r, const QImage& facingRight, bool baseFacesRight) {
  const QImage left = Mirrored(facingRight);
  Place(c, r, baseFacesRight ? facingRight : left);
  if (r.faced) Place(c, r, baseFacesRight ? left : facingRight, iv::FacingOffset);
}

void PlaceShadow(foundry::SheetCanvas& c, const iv::SheetSprite& strip, int rows) {
  // The temporary painter ends with this statement, before Place writes to the same image.
  QPainter(&c.image()).fillRect(strip.x, strip.y - 13, strip.w, 13, Qt::white);
  Place(c, strip, ShadowStrip(strip.w, rows));
}

}  // namespace kit
