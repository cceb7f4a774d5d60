/*
 * Supplies the drawing tools the scenery shares: layers and masked sprites, lettering,
 * backgrounds, grain, area copies and simple people. Sprites are painted on a transparent layer
 * and then split into picture and mask, while most other helpers paint straight through the
 * caller's QPainter. Randomness comes from an Rng made afresh from the given seed, so the order in
 * which numbers are drawn is part of the result.
 */
#include "tools/foundry/scenery/Kit.h"

#include "assets/StageRegions.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QTransform>
#include <algorithm>

namespace scenery {

QImage Layer(int w, int h, const DrawFn& draw) {
  QImage layer(w, h, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it must be cleared before its alpha can serve as the
  // shape.
  layer.fill(Qt::transparent);
  QPainter p(&layer);
  p.setRenderHint(QPainter::Antialiasing, true);
  draw(p);
  // Painting has to be finished before the image is handed on.
  p.end();
  return layer;
}

// Picture and mask come from one layer, so their outlines agree to the pixel. Outside the shape
// the picture is black and the mask white, which leaves the background unchanged under an AND
// followed by an XOR.
void MaskedSprite(QImage& sheet, int picX, int picY, int maskX, int maskY, int w, int h, const DrawFn& draw) {
  const QImage layer = Layer(w, h, draw);
  for (int y = 0; y < h; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      const bool inShape = qAlpha(row[x]) >= 128;
      // The layer is not premultiplied, so the colour is the drawn colour.
      const QRgb pic = inShape ? qRgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x])) : qRgb(0, 0, 0);
      const QRgb mask = inShape ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
      // Each half is bounds-checked by itself, so a frame hanging over the sheet's edge loses only
      // the pixels outside.
      if (sheet.rect().contains(picX + x, picY + y)) sheet.setPixel(picX + x, picY + y, pic);
      if (sheet.rect().contains(maskX + x, maskY + y)) sheet.setPixel(maskX + x, maskY + y, mask);
    }
  }
}

QFont BannerFont(int pixelSize, const char* family, bool italic) {
  QFont f(family);
  f.setPixelSize(pixelSize);
  f.setBold(true);
  // Set after setBold, whose lighter weight it replaces.
  f.setWeight(QFont::Black);
  f.setItalic(italic);
  return f;
}

// Measures the finished outline instead of the font's metrics, so the visible letters are what
// gets aligned. For a box spanning 0..100 and letters spanning 10..50 the shift is 20 centred, -10
// left and 50 right. Vertically the text is always centred.
QPainterPath TextPath(const QString& text, const QFont& font, const QRectF& box, Qt::Alignment align) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF b = path.boundingRect();
  double dx = box.center().x() - b.center().x();
  if (align & Qt::AlignLeft) dx = box.left() - b.left();
  if (align & Qt::AlignRight) dx = box.right() - b.right();
  const double dy = box.center().y() - b.center().y();
  return path.translated(dx, dy);
}

void Banner(QPainter& p, const QPainterPath& raw, const BannerStyle& s) {
  // Lean the letters forward about the path's own middle.
  const QRectF b = raw.boundingRect();
  // Qt applies these steps to a point in reverse order: the middle moves to the origin, the shear
  // acts, then it moves back. Since y grows downward, a negative shear pushes the upper half to
  // the right.
  QTransform t;
  t.translate(b.center().x(), b.center().y());
  t.shear(s.italicShear, 0);
  t.translate(-b.center().x(), -b.center().y());
  const QPainterPath path = t.map(raw);
  const QRectF pb = path.boundingRect();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  // Drop shadow, outline, rim, fill, then a gloss on the upper half.
  p.setPen(QPen(s.outline, s.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(s.outline);
  p.drawPath(path.translated(3, 3));
  p.drawPath(path);
  // Half of each pen falls outside the letters, so for an outline width of 5 the ink reaches 5 out
  // and the rim 1.5, leaving ink visible around it. The fill then covers the inner halves.
  p.setPen(QPen(s.rim, std::max(1.5, s.outlineWidth * 0.6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  QLinearGradient g(0, pb.top(), 0, pb.bottom());
  g.setColorAt(0, s.top.lighter(150));
  // The two colours meet between 0.45 and 0.55, giving a sharp, metallic band across the middle.
  g.setColorAt(0.45, s.top);
  g.setColorAt(0.55, s.bottom);
  g.setColorAt(1, s.bottom.darker(140));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(path);
  // Keeps the gloss rectangle inside the letters; the restore removes the clip again.
  p.setClipPath(path);
  p.setBrush(QColor(255, 255, 255, 90));
  p.drawRect(QRectF(pb.left(), pb.top(), pb.width(), pb.height() * 0.28));
  p.restore();
}

void VerticalGradient(QPainter& p, const QRect& r, QColor top, QColor bottom) {
  QLinearGradient g(0, r.top(), 0, r.bottom());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(r, g);
}

void Stars(QPainter& p, const QRect& r, int count, uint32_t seed) {
  Rng rng(seed);
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const int x = r.x() + rng.below(r.width()), y = r.y() + rng.below(r.height());
    const int v = 150 + rng.below(106);
    // The blue channel is raised for a cold tint and capped, so v = 240 gives 255 rather than 270.
    p.setBrush(QColor(v, v, std::min(255, v + 30)));
    const int s = rng.below(10) == 0 ? 2 : 1;
    p.drawRect(x, y, s, s);
  }
  p.restore();
}

void WindowGrid(QPainter& p, int x, int y, int cols, int rows, int cw, int ch, int gap, QColor lit, QColor dark,
                uint32_t seed, int litPercent) {
  Rng rng(seed);
  p.save();
  p.setPen(Qt::NoPen);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // Only a lit window draws a second number, for its brightness. Changing litPercent therefore
      // also shifts the numbers that later windows receive.
      const bool on = rng.below(100) < litPercent;
      QColor col = on ? lit : dark;
      // QColor::lighter darkens for factors below 100, so starting at 90 lets some windows come
      // out dimmer than `lit`.
      if (on) col = col.lighter(90 + rng.below(25));
      p.setBrush(col);
      p.drawRect(x + c * (cw + gap), y + r * (ch + gap), cw, ch);
    }
  p.restore();
}

// Adds one random offset to all three channels of a pixel, changing brightness but hardly its hue.
// Rows are accessed as QRgb, so the image must have 32-bit pixels, and each touched pixel becomes
// opaque. The area is cut to the image first; the noise follows that cut area row by row.
void Grain(QImage& img, const QRect& area, int amount, uint32_t seed) {
  Rng rng(seed);
  const QRect r = area.intersected(img.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = r.left(); x <= r.right(); ++x) {
      const int d = rng.range(-amount, amount);
      const QRgb c = row[x];
      row[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255), std::clamp(qBlue(c) + d, 0, 255));
    }
  }
}

void PaintStage(QImage& sheet, const DrawFn& draw) {
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing, true);
  // The clip protects whatever the sheet holds beyond the visible stage. A setClipRect call inside
  // `draw` replaces it until the painter state is restored.
  p.setClipRect(QRect(0, 0, iv::stage::VisibleW, iv::stage::VisibleH));
  draw(p);
}

void CopyArea(QImage& dst, int dx, int dy, const QImage& src, const QRect& from) {
  // The copy is taken before painting starts, so source and target may be the same sheet, even
  // with overlapping areas.
  const QImage part = src.copy(from);
  QPainter p(&dst);
  // Source mode overwrites the target including its alpha, where the default mode would blend
  // transparent pixels.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(dx, dy, part);
}


// Scales a standing figure from its feet: at h 100 the hip is 47 up and the head radius is 8.5.
void Person(QPainter& p, QPointF feet, double h, const PersonLook& look) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const QPen ink(QColor(16, 10, 14), std::max(1.0, h / 60.0));
  const double x = feet.x(), y = feet.y();
  const double headR = h * 0.085, shoulderW = h * 0.13, hip = y - h * 0.47;
  p.setPen(ink);
  // Legs, or a skirt over shorter legs.
  p.setBrush(look.legs);
  if (look.skirt) {
    QPolygonF skirt({{x - shoulderW * 0.7, hip - h * 0.02}, {x + shoulderW * 0.7, hip - h * 0.02},
                     {x + shoulderW * 1.1, hip + h * 0.2}, {x - shoulderW * 1.1, hip + h * 0.2}});
    // The legs begin 0.02 h above the skirt's hem and are drawn first, so the skirt hides their
    // upper ends.
    p.drawRect(QRectF(x - shoulderW * 0.55, hip + h * 0.18, shoulderW * 0.35, h * 0.3));
    p.drawRect(QRectF(x + shoulderW * 0.2, hip + h * 0.18, shoulderW * 0.35, h * 0.3));
    p.setBrush(look.top.darker(130));
    p.drawPolygon(skirt);
  } else {
    p.drawRect(QRectF(x - shoulderW * 0.75, hip, shoulderW * 0.65, h * 0.47));
    p.drawRect(QRectF(x + shoulderW * 0.1, hip, shoulderW * 0.65, h * 0.47));
  }
  // Body and arms.
  p.setBrush(look.top);
  // Chosen so that the head, 2.1 radii tall, ends exactly h above the feet; the hair rises
  // slightly higher.
  const double neck = y - h + headR * 2.1;
  p.drawRoundedRect(QRectF(x - shoulderW, neck, shoulderW * 2, hip - neck + h * 0.03), shoulderW * 0.4,
                    shoulderW * 0.4);
  if (look.armsUp) {
    p.drawRect(QRectF(x - shoulderW * 1.35, neck - h * 0.22, shoulderW * 0.45, h * 0.3));
    p.drawRect(QRectF(x + shoulderW * 0.9, neck - h * 0.22, shoulderW * 0.45, h * 0.3));
  } else {
    p.drawRect(QRectF(x - shoulderW * 1.35, neck + h * 0.02, shoulderW * 0.45, h * 0.32));
    p.drawRect(QRectF(x + shoulderW * 0.9, neck + h * 0.02, shoulderW * 0.45, h * 0.32));
  }
  // Head with hair on top.
  p.setBrush(look.skin);
  p.drawEllipse(QPointF(x, neck - headR), headR, headR * 1.1);
  p.setBrush(look.hair);
  p.drawChord(QRectF(x - headR * 1.05, neck - headR * 2.25, headR * 2.1, headR * 2.0), 0, 180 * 16);
  p.restore();
}

// The same seed gives the same person. Each number passed to below() matches the length of its
// table and must change with it.
PersonLook RandomLook(uint32_t seed) {
  Rng r(seed);
  static const QColor skins[] = {QColor(244, 200, 160), QColor(222, 174, 130), QColor(190, 140, 100),
                                 QColor(250, 214, 180)};
  static const QColor hairs[] = {QColor(30, 24, 20), QColor(90, 50, 20), QColor(200, 160, 60), QColor(60, 60, 70),
                                 QColor(150, 40, 20)};
  static const QColor tops[] = {QColor(200, 40, 40), QColor(40, 90, 200), QColor(240, 220, 60), QColor(40, 160, 80),
                                QColor(230, 230, 230), QColor(160, 60, 170), QColor(240, 130, 30), QColor(60, 60, 70)};
  static const QColor legs[] = {QColor(40, 50, 110), QColor(30, 30, 36), QColor(120, 100, 70), QColor(90, 90, 100)};
  // Braces evaluate their items from left to right, which fixes the order of the random draws; a
  // plain function call would not.
  PersonLook l{skins[r.below(4)], hairs[r.below(5)], tops[r.below(8)], legs[r.below(4)]};
  l.skirt = r.below(4) == 0;
  l.armsUp = r.below(5) == 0;
  return l;
}

// `dir` is 1 for right and -1 for left and multiplies the sideways offsets, so the figure mirrors
// itself. Any nonzero `phase` swaps the leading leg.
void Runner(QPainter& p, QPointF feet, double h, const PersonLook& look, int dir, int phase) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const double x = feet.x(), y = feet.y(), limb = std::max(2.5, h * 0.085);
  const double hip = y - h * 0.48, neck = y - h * 0.82, headR = h * 0.085;
  const double lean = dir * h * 0.06;
  const QColor ink(16, 10, 14);
  // Draws a bent limb through three points, the ink 2 wider than the colour so a rim of 1 shows on
  // both sides.
  auto stroke = [&](QColor c, double w, QPointF a, QPointF b, QPointF d) {
    p.setPen(QPen(ink, w + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({a, b, d}));
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({a, b, d}));
  };
  // Near and far limbs use opposite signs. For h 50, dir 1 and phase 0 the near foot is 5 ahead on
  // the ground, the far one 13 behind and lifted by 3.
  const double s = phase ? -1 : 1;  // which leg is forward
  const QPointF hipP(x + lean * 0.3, hip), shoulder(x + lean, neck + h * 0.04);
  // The far leg and arm first, a shade darker.
  stroke(look.legs.darker(130), limb, hipP, QPointF(x - s * dir * h * 0.12, hip + h * 0.24),
         QPointF(x - s * dir * h * 0.26, y - h * 0.06));
  stroke(look.top.darker(130), limb * 0.8, shoulder, QPointF(x + s * dir * h * 0.12, neck + h * 0.2),
         QPointF(x + s * dir * h * 0.2, neck + h * 0.1));
  // Body.
  p.setPen(QPen(ink, limb * 1.9 + 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(hipP, shoulder);
  p.setPen(QPen(look.top, limb * 1.9, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(hipP, shoulder);
  // The near leg and arm.
  stroke(look.legs, limb, hipP, QPointF(x + s * dir * h * 0.14, hip + h * 0.2), QPointF(x + s * dir * h * 0.1, y));
  stroke(look.top.lighter(110), limb * 0.8, shoulder, QPointF(x - s * dir * h * 0.1, neck + h * 0.22),
         QPointF(x - s * dir * h * 0.2, neck + h * 0.28));
  // Head and hair.
  p.setPen(QPen(ink, 1.2));
  p.setBrush(look.skin);
  // The head is carried further forward than the shoulder, continuing the body's lean.
  const QPointF head(x + lean * 1.3, neck - headR * 0.9);
  p.drawEllipse(head, headR, headR * 1.1);
  p.setBrush(look.hair);
  p.drawChord(QRectF(head.x() - headR * 1.05, head.y() - headR * 1.2, headR * 2.1, headR * 1.9), 0, 180 * 16);
  p.restore();
}

}  // namespace scenery
