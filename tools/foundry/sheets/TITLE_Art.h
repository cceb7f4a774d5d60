#pragma once
// Drawing helpers shared by the front end's sheets: masked stamps (picture on
// black, mask black on white, both from one drawing) and bold game lettering.
#include <QLinearGradient>
#include <QPainterPath>

#include "tools/foundry/Foundry.h"

namespace foundry::front {

inline QImage Layer(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  return img;
}

// The art's opaque pixels become the picture (on black) at pic and the black
// shape of the mask (on white) at mask. Alpha is cut at one half, so the
// picture and its mask always agree pixel for pixel.
inline void StampMasked(QImage& sheet, const QImage& art, QPoint pic, QPoint mask) {
  for (int y = 0; y < art.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(art.constScanLine(y));
    for (int x = 0; x < art.width(); ++x) {
      const bool on = qAlpha(row[x]) >= 128;
      const QRgb c = on ? qRgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x])) : qRgb(0, 0, 0);
      // A picture pixel of pure black inside the shape still shows black.
      sheet.setPixel(pic.x() + x, pic.y() + y, c);
      sheet.setPixel(mask.x() + x, mask.y() + y, on ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
  }
}

inline void Stamp(QImage& sheet, const QImage& art, QPoint at) {
  QPainter p(&sheet);
  p.drawImage(at, art);
}

inline QFont GameFont(const char* family, int px, bool bold = true, bool italic = false) {
  QFont f(family);
  f.setPixelSize(px);
  f.setBold(bold);
  f.setItalic(italic);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

// Lettering as a path: a thick dark outline, an optional drop shadow, then
// the fill, centred in the rectangle.
struct Lettering {
  QFont font;
  QBrush fill;
  QColor outline = Qt::black;
  qreal outlineWidth = 3;
  QPointF shadow{0, 0};
  QColor shadowColour = QColor(0, 0, 0);
  qreal stretch = 1.0;  // horizontal scale of the letters
};

inline QPainterPath TextPath(const QString& text, const QFont& font, const QRectF& box, qreal stretch) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  QTransform t;
  t.scale(stretch, 1.0);
  path = t.map(path);
  const QRectF b = path.boundingRect();
  path.translate(box.center() - b.center());
  return path;
}

inline void DrawLettering(QPainter& p, const QString& text, const QRectF& box, const Lettering& l) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  QPainterPath path = TextPath(text, l.font, box, l.stretch);
  if (!l.shadow.isNull()) {
    QPainterPath s = path.translated(l.shadow);
    p.setPen(QPen(l.shadowColour, l.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(l.shadowColour);
    p.drawPath(s);
  }
  if (l.outlineWidth > 0) {
    p.setPen(QPen(l.outline, l.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(l.outline);
    p.drawPath(path);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(l.fill);
  p.drawPath(path);
  p.restore();
}

// The steel of the game's name: bright at the top, a dark band, then light.
inline QLinearGradient SteelGradient(qreal top, qreal bottom) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0.0, QColor(255, 255, 255));
  g.setColorAt(0.35, QColor(170, 190, 215));
  g.setColorAt(0.5, QColor(50, 60, 90));
  g.setColorAt(0.62, QColor(120, 140, 170));
  g.setColorAt(1.0, QColor(235, 240, 255));
  return g;
}

inline QLinearGradient FireGradient(qreal top, qreal bottom) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0.0, QColor(255, 250, 170));
  g.setColorAt(0.45, QColor(255, 190, 30));
  g.setColorAt(1.0, QColor(210, 40, 10));
  return g;
}

}  // namespace foundry::front
