#pragma once
// The brushes the big portraits are drawn with: one ink, one way of shading,
// one face built of skull, eyes, brows, nose, mouth and hair, so that every
// portrait reads as the same hand's.
#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>

namespace faces::paint {

inline const QColor Ink{20, 12, 16};

inline QPen InkPen(double w) { return QPen(Ink, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

inline void Fill(QPainter& p, const QPainterPath& path, const QBrush& brush, double outline = 2.5) {
  p.setPen(outline > 0 ? InkPen(outline) : QPen(Qt::NoPen));
  p.setBrush(brush);
  p.drawPath(path);
}

inline QLinearGradient Shade(QColor light, QColor dark, double x0 = 40, double x1 = 170) {
  QLinearGradient g(x0, 0, x1, 0);
  g.setColorAt(0, light.lighter(115));
  g.setColorAt(0.64, light);
  g.setColorAt(0.66, dark);
  g.setColorAt(1, dark.darker(115));
  return g;
}

struct Face {
  QColor skin;
  double jaw = 1.0;   // width of the jaw relative to the skull
  double chin = 165;  // y of the chin
  double width = 48;  // half width of the skull
};

inline QPainterPath HeadPath(const Face& f) {
  const double l = 100 - f.width, r = 100 + f.width;
  const double jl = 100 - f.width * 0.55 * f.jaw, jr = 100 + f.width * 0.55 * f.jaw;
  QPainterPath h;
  h.moveTo(l, 96);
  h.cubicTo(l, 40, r, 40, r, 96);
  h.cubicTo(r, 122, jr + 12, 140, jr, f.chin - 10);
  h.cubicTo(jr - 6, f.chin, jl + 6, f.chin, jl, f.chin - 10);
  h.cubicTo(jl - 12, 140, l, 122, l, 96);
  h.closeSubpath();
  return h;
}

inline void Shoulders(QPainter& p, QColor cloth, QColor clothDark, double width = 92) {
  QPainterPath s;
  s.moveTo(100 - width, 200);
  s.cubicTo(100 - width, 176, 100 - width * 0.7, 164, 72, 160);
  s.lineTo(128, 160);
  s.cubicTo(100 + width * 0.7, 164, 100 + width, 176, 100 + width, 200);
  s.closeSubpath();
  Fill(p, s, Shade(cloth, clothDark, 20, 180), 3);
}

inline void Neck(QPainter& p, const Face& f, double w = 20) {
  QPainterPath n;
  n.addRect(100 - w, 128, 2 * w, 42);
  Fill(p, n, Shade(f.skin, f.skin.darker(135), 100 - w, 100 + w), 2.5);
  // The jaw's shadow on the neck.
  p.setPen(Qt::NoPen);
  p.setBrush(f.skin.darker(150));
  QPainterPath sh;
  sh.moveTo(100 - w, 140);
  sh.quadTo(100, 162, 100 + w, 140);
  sh.lineTo(100 + w, 130);
  sh.lineTo(100 - w, 130);
  p.drawPath(sh);
}

inline void Head(QPainter& p, const Face& f) {
  // Ears first, so the skull overlaps them.
  for (double ex : {100 - f.width - 2, 100 + f.width + 2}) {
    QPainterPath e;
    e.addEllipse(QPointF(ex, 106), 8, 13);
    Fill(p, e, f.skin.darker(110), 2.2);
  }
  const QPainterPath h = HeadPath(f);
  Fill(p, h, Shade(f.skin, f.skin.darker(128), 100 - f.width, 100 + f.width), 3);
  // A cheek blush and a highlight on the brow, in the flat style of cel art.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 60));
  p.drawEllipse(QPointF(84, 76), 18, 8);
}

inline void Blush(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 110, 120, 90));
  p.drawEllipse(QPointF(74, 124), 9, 5);
  p.drawEllipse(QPointF(126, 124), 9, 5);
}

enum class Eyes { Fierce, Sly, Bright, Calm, Narrow, Glare };

inline void Eye(QPainter& p, double cx, double cy, bool left, Eyes kind, QColor iris) {
  const double w = kind == Eyes::Bright ? 15 : (kind == Eyes::Narrow ? 13 : 14);
  const double h = kind == Eyes::Bright ? 11 : (kind == Eyes::Narrow || kind == Eyes::Glare ? 5.5 : 8);
  const double tilt = (kind == Eyes::Fierce || kind == Eyes::Glare) ? 3.5 : (kind == Eyes::Sly ? -2 : 0);
  const double inner = left ? cx + w : cx - w, outer = left ? cx - w : cx + w;
  QPainterPath white;
  white.moveTo(outer, cy - tilt * 0.3);
  white.quadTo(cx, cy - h - tilt, inner, cy + tilt * 0.2);
  white.quadTo(cx, cy + h * 0.8, outer, cy - tilt * 0.3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 250, 245));
  p.drawPath(white);
  p.save();
  p.setClipPath(white);
  const double ir = kind == Eyes::Bright ? 8 : 6.5;
  QRadialGradient g(cx, cy, ir);
  g.setColorAt(0, iris.lighter(160));
  g.setColorAt(1, iris.darker(140));
  p.setBrush(g);
  p.drawEllipse(QPointF(cx + (left ? 2 : -2), cy), ir * 0.8, ir);
  p.setBrush(Ink);
  p.drawEllipse(QPointF(cx + (left ? 2 : -2), cy), ir * 0.35, ir * 0.5);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(cx + (left ? 4 : 0), cy - 3), 2.2, 2.2);
  p.restore();
  // The upper lid: a heavy ink stroke, as the old sprites had.
  QPainterPath lid;
  lid.moveTo(outer - (left ? 2 : -2), cy - tilt * 0.3 + 1);
  lid.quadTo(cx, cy - h - tilt - 1, inner, cy + tilt * 0.2);
  p.setPen(InkPen(3.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(lid);
}

inline void Eyes2(QPainter& p, double cy, Eyes kind, QColor iris, double spread = 21) {
  Eye(p, 100 - spread, cy, true, kind, iris);
  Eye(p, 100 + spread, cy, false, kind, iris);
}

inline void Brows(QPainter& p, double cy, double angle, QColor col, double thick = 5) {
  p.setPen(QPen(col, thick, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(66, cy - angle), QPointF(92, cy + angle));
  p.drawLine(QPointF(134, cy - angle), QPointF(108, cy + angle));
}

inline void Nose(QPainter& p, const Face& f, double y = 118) {
  p.setPen(QPen(f.skin.darker(170), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(103, y - 8), QPointF(106, y + 6));
  p.drawLine(QPointF(106, y + 6), QPointF(99, y + 8));
}

enum class Mouth { Grit, Grin, Smirk, Smile, Flat, Snarl };

inline void MouthAt(QPainter& p, double y, Mouth m, double w = 14) {
  p.setBrush(Qt::NoBrush);
  switch (m) {
    case Mouth::Grit: {
      QPainterPath t;
      t.addRoundedRect(QRectF(100 - w, y - 5, 2 * w, 10), 3, 3);
      Fill(p, t, QColor(250, 250, 240), 2.4);
      p.setPen(InkPen(1.2));
      for (double x = 100 - w + 5; x < 100 + w; x += 5) p.drawLine(QPointF(x, y - 5), QPointF(x, y + 5));
      p.drawLine(QPointF(100 - w, y), QPointF(100 + w, y));
      break;
    }
    case Mouth::Grin:
    case Mouth::Snarl: {
      QPainterPath t;
      t.moveTo(100 - w - 4, y - 4);
      t.quadTo(100, y + (m == Mouth::Grin ? 4 : -2), 100 + w + 4, y - 6);
      t.quadTo(100, y + 16, 100 - w - 4, y - 4);
      Fill(p, t, QColor(120, 20, 30), 2.4);
      QPainterPath teeth;
      teeth.moveTo(100 - w, y - 2);
      teeth.quadTo(100, y + 4, 100 + w, y - 4);
      teeth.lineTo(100 + w - 2, y + 1);
      teeth.quadTo(100, y + 7, 100 - w + 2, y + 2);
      teeth.closeSubpath();
      Fill(p, teeth, QColor(250, 250, 240), 0);
      break;
    }
    case Mouth::Smirk:
      p.setPen(InkPen(3));
      p.drawLine(QPointF(100 - w, y + 1), QPointF(100 + w * 0.3, y + 1));
      p.drawLine(QPointF(100 + w * 0.3, y + 1), QPointF(100 + w, y - 4));
      break;
    case Mouth::Smile: {
      QPainterPath t;
      t.moveTo(100 - w, y - 2);
      t.quadTo(100, y + 12, 100 + w, y - 2);
      t.quadTo(100, y + 4, 100 - w, y - 2);
      Fill(p, t, QColor(160, 40, 50), 2.2);
      break;
    }
    case Mouth::Flat:
      p.setPen(InkPen(3));
      p.drawLine(QPointF(100 - w * 0.8, y), QPointF(100 + w * 0.8, y));
      break;
  }
}

// Spiky hair: a fan of triangles over the skull.
inline QPainterPath Spikes(double cx, double cy, double rx, double ry, int count, double len, double from, double to,
                    uint32_t seed) {
  scenery::Rng rng(seed);
  QPainterPath path;
  path.moveTo(cx + rx * std::cos(from), cy - ry * std::sin(from));
  for (int i = 0; i < count; ++i) {
    const double a0 = from + (to - from) * i / count, a1 = from + (to - from) * (i + 1) / count;
    const double am = (a0 + a1) / 2 + (rng.unit() - 0.5) * 0.15;
    const double l = len * (0.7 + 0.5 * rng.unit());
    path.lineTo(cx + (rx + l) * std::cos(am), cy - (ry + l) * std::sin(am));
    path.lineTo(cx + rx * std::cos(a1), cy - ry * std::sin(a1));
  }
  path.lineTo(cx, cy);
  path.closeSubpath();
  return path;
}

// The shadow a fringe casts on the forehead, in one flat darker tone.
inline void HairShadow(QPainter& p, const Face& f, const QPainterPath& hair) {
  p.save();
  p.setClipPath(HeadPath(f));
  p.setPen(Qt::NoPen);
  p.setBrush(f.skin.darker(130));
  p.drawPath(hair.translated(3, 8));
  p.restore();
}

inline void HairGloss(QPainter& p, const QPainterPath& hair, QColor col) {
  p.save();
  p.setClipPath(hair);
  p.setPen(QPen(col.lighter(170), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(60, 40, 70, 40), 40 * 16, 100 * 16);
  p.restore();
}

// A head of hair in two tones: its shadow on the brow, the shaded fill, then
// a gloss (in the light tone unless one is given).
inline void Hair(QPainter& p, const Face& f, const QPainterPath& hair, QColor light, QColor dark, QColor gloss = QColor()) {
  HairShadow(p, f, hair);
  Fill(p, hair, Shade(light, dark), 3);
  HairGloss(p, hair, gloss.isValid() ? gloss : light);
}

// Portraits are drawn about the middle column: the same shape on the other side.
inline QPainterPath OtherSide(const QPainterPath& path) { return QTransform(-1, 0, 0, 1, 200, 0).map(path); }

// ---------------------------------------------------------------------------

// Each portrait in a 200x230 cell, about its middle column.
void DrawKumeo(QPainter& p);
void DrawIyokotu(QPainter& p);
void DrawVendrel(QPainter& p);

}  // namespace faces::paint
