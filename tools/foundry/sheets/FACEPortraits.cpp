#include "tools/foundry/sheets/FACEPortraits.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "tools/foundry/scenery/Kit.h"
#include "tools/foundry/sheets/Looks.h"
#include "tools/foundry/sheets/TAKBMPOcto.h"

namespace faces {
namespace {

const QColor Ink(20, 12, 16);

QPen InkPen(double w) { return QPen(Ink, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void Fill(QPainter& p, const QPainterPath& path, const QBrush& brush, double outline = 2.5) {
  p.setPen(outline > 0 ? InkPen(outline) : QPen(Qt::NoPen));
  p.setBrush(brush);
  p.drawPath(path);
}

QLinearGradient Shade(QColor light, QColor dark, double x0 = 40, double x1 = 170) {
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

QPainterPath HeadPath(const Face& f) {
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

void Shoulders(QPainter& p, QColor cloth, QColor clothDark, double width = 92) {
  QPainterPath s;
  s.moveTo(100 - width, 200);
  s.cubicTo(100 - width, 176, 100 - width * 0.7, 164, 72, 160);
  s.lineTo(128, 160);
  s.cubicTo(100 + width * 0.7, 164, 100 + width, 176, 100 + width, 200);
  s.closeSubpath();
  Fill(p, s, Shade(cloth, clothDark, 20, 180), 3);
}

void Neck(QPainter& p, const Face& f, double w = 20) {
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

void Head(QPainter& p, const Face& f) {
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

void Blush(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 110, 120, 90));
  p.drawEllipse(QPointF(74, 124), 9, 5);
  p.drawEllipse(QPointF(126, 124), 9, 5);
}

enum class Eyes { Fierce, Sly, Bright, Calm, Narrow, Glare };

void Eye(QPainter& p, double cx, double cy, bool left, Eyes kind, QColor iris) {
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

void Eyes2(QPainter& p, double cy, Eyes kind, QColor iris, double spread = 21) {
  Eye(p, 100 - spread, cy, true, kind, iris);
  Eye(p, 100 + spread, cy, false, kind, iris);
}

void Brows(QPainter& p, double cy, double angle, QColor col, double thick = 5) {
  p.setPen(QPen(col, thick, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(66, cy - angle), QPointF(92, cy + angle));
  p.drawLine(QPointF(134, cy - angle), QPointF(108, cy + angle));
}

void Nose(QPainter& p, const Face& f, double y = 118) {
  p.setPen(QPen(f.skin.darker(170), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(103, y - 8), QPointF(106, y + 6));
  p.drawLine(QPointF(106, y + 6), QPointF(99, y + 8));
}

enum class Mouth { Grit, Grin, Smirk, Smile, Flat, Snarl };

void MouthAt(QPainter& p, double y, Mouth m, double w = 14) {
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
QPainterPath Spikes(double cx, double cy, double rx, double ry, int count, double len, double from, double to,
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
void HairShadow(QPainter& p, const Face& f, const QPainterPath& hair) {
  p.save();
  p.setClipPath(HeadPath(f));
  p.setPen(Qt::NoPen);
  p.setBrush(f.skin.darker(130));
  p.drawPath(hair.translated(3, 8));
  p.restore();
}

void HairGloss(QPainter& p, const QPainterPath& hair, QColor col) {
  p.save();
  p.setClipPath(hair);
  p.setPen(QPen(col.lighter(170), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(60, 40, 70, 40), 40 * 16, 100 * 16);
  p.restore();
}

// A head of hair in two tones: its shadow on the brow, the shaded fill, then
// a gloss (in the light tone unless one is given).
void Hair(QPainter& p, const Face& f, const QPainterPath& hair, QColor light, QColor dark, QColor gloss = QColor()) {
  HairShadow(p, f, hair);
  Fill(p, hair, Shade(light, dark), 3);
  HairGloss(p, hair, gloss.isValid() ? gloss : light);
}

// Portraits are drawn about the middle column: the same shape on the other side.
QPainterPath OtherSide(const QPainterPath& path) { return QTransform(-1, 0, 0, 1, 200, 0).map(path); }

// ---------------------------------------------------------------------------

// In the colours of his fight sheet.
void DrawDorrik(QPainter& p) {
  const kit::Look L = kit::DorrikLook();
  const Face f{L.skin.base, 1.05, 166, 47};
  // Open blue jacket over a white shirt.
  Shoulders(p, L.jacket.base, L.jacket.shade);
  QPainterPath shirt;
  shirt.moveTo(74, 160);
  shirt.lineTo(126, 160);
  shirt.lineTo(118, 200);
  shirt.lineTo(82, 200);
  shirt.closeSubpath();
  Fill(p, shirt, L.top.base, 2.5);
  QPainterPath lapelL, lapelR;
  lapelL.moveTo(70, 160);
  lapelL.lineTo(88, 200);
  lapelL.lineTo(66, 200);
  lapelL.lineTo(52, 170);
  lapelL.closeSubpath();
  lapelR = OtherSide(lapelL);
  Fill(p, lapelL, L.jacket.base.lighter(140), 2.5);
  Fill(p, lapelR, L.jacket.shade, 2.5);
  Neck(p, f);
  Head(p, f);
  // Dark brown spiky hair swept up, a few strands over the brow.
  const QPainterPath hair = Spikes(100, 86, 50, 44, 11, 26, -0.25, M_PI + 0.25, 7);
  QPainterPath fringe;
  fringe.moveTo(52, 92);
  fringe.lineTo(64, 70);
  fringe.lineTo(70, 92);
  fringe.lineTo(82, 66);
  fringe.lineTo(90, 86);
  fringe.lineTo(104, 64);
  fringe.lineTo(112, 84);
  fringe.lineTo(126, 66);
  fringe.lineTo(132, 90);
  fringe.lineTo(148, 92);
  fringe.lineTo(150, 60);
  fringe.lineTo(50, 60);
  fringe.closeSubpath();
  const QPainterPath all = hair.united(fringe);
  Hair(p, f, all, L.hair.base.lighter(170), L.hair.base);
  // The red headband across the forehead, its tails flying to the right.
  QPainterPath band;
  band.moveTo(50, 74);
  band.quadTo(100, 58, 150, 74);
  band.lineTo(150, 86);
  band.quadTo(100, 70, 50, 86);
  band.closeSubpath();
  QPainterPath tails;
  tails.moveTo(148, 76);
  tails.cubicTo(168, 70, 178, 58, 196, 52);
  tails.lineTo(190, 66);
  tails.cubicTo(176, 74, 166, 84, 150, 86);
  tails.moveTo(148, 80);
  tails.cubicTo(170, 86, 180, 92, 194, 104);
  tails.lineTo(180, 104);
  tails.cubicTo(170, 96, 160, 92, 150, 88);
  Fill(p, tails, L.band.shade, 2.5);
  Fill(p, band, Shade(L.band.base, L.band.shade), 2.5);
  Brows(p, 86, 5, Ink, 5.5);
  Eyes2(p, 100, Eyes::Fierce, QColor(90, 60, 30));
  Nose(p, f);
  MouthAt(p, 141, Mouth::Grit, 12);
  // A sticking plaster on the cheek: he fights in the street.
  p.save();
  p.translate(126, 122);
  p.rotate(-20);
  Fill(p, [] { QPainterPath r; r.addRoundedRect(-9, -4, 18, 8, 3, 3); return r; }(), QColor(236, 200, 160), 1.6);
  p.restore();
}

void DrawViv(QPainter& p) {
  const Face f{QColor(226, 206, 170), 0.85, 162, 42};
  // A tight purple bodysuit with a high yellow collar; long thin neck.
  Shoulders(p, QColor(130, 50, 170), QColor(70, 20, 100), 80);
  QPainterPath collar;
  collar.moveTo(76, 162);
  collar.lineTo(124, 162);
  collar.lineTo(132, 176);
  collar.lineTo(68, 176);
  collar.closeSubpath();
  Fill(p, collar, QColor(250, 210, 40), 2.5);
  Neck(p, f, 14);
  // Wild green hair in tufts that stick out sideways like springs.
  QPainterPath back = Spikes(100, 92, 46, 44, 9, 34, -0.6, M_PI + 0.6, 21);
  Fill(p, back, Shade(QColor(80, 200, 90), QColor(30, 110, 50)), 3);
  Head(p, f);
  QPainterPath fringe;
  fringe.moveTo(56, 94);
  fringe.cubicTo(60, 50, 140, 50, 144, 94);
  fringe.lineTo(134, 76);
  fringe.lineTo(124, 88);
  fringe.lineTo(114, 72);
  fringe.lineTo(100, 86);
  fringe.lineTo(88, 70);
  fringe.lineTo(78, 88);
  fringe.lineTo(66, 76);
  fringe.closeSubpath();
  Hair(p, f, fringe, QColor(90, 210, 100), QColor(40, 120, 60));
  Brows(p, 84, 3, QColor(40, 110, 50), 3.5);
  Blush(p);
  Eyes2(p, 100, Eyes::Sly, QColor(200, 40, 150), 19);
  Nose(p, f, 118);
  MouthAt(p, 138, Mouth::Grin, 16);
  // Sparks of her shock around the head.
  p.setPen(QPen(QColor(255, 255, 120), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  for (const auto& z : {QPolygonF({{22, 40}, {34, 54}, {26, 58}, {40, 74}}),
                        QPolygonF({{178, 36}, {166, 52}, {176, 56}, {160, 72}}),
                        QPolygonF({{14, 120}, {30, 126}, {22, 134}, {38, 140}})})
    p.drawPolyline(z);
}

// In her fight look: long loose golden hair over her shoulders, a gold
// tiara with a jewel, a crimson leotard with a high purple collar.
void DrawJennifer(QPainter& p) {
  const kit::Look L = kit::JenniferLook();
  const Face f{L.skin.base, 0.88, 163, 44};
  // The hair behind her, falling past her shoulders on both sides.
  QPainterPath mane;
  mane.moveTo(100, 34);
  mane.cubicTo(28, 30, 30, 120, 38, 196);
  mane.lineTo(70, 196);
  mane.cubicTo(62, 150, 60, 120, 66, 96);
  mane.lineTo(134, 96);
  mane.cubicTo(140, 120, 138, 150, 130, 196);
  mane.lineTo(162, 196);
  mane.cubicTo(170, 120, 172, 30, 100, 34);
  mane.closeSubpath();
  Fill(p, mane, Shade(L.hair.base, L.hair.shade, 40, 170), 3);
  Shoulders(p, L.top.base, L.top.shade, 84);
  // The high collar.
  QPainterPath collar;
  collar.moveTo(72, 150);
  collar.cubicTo(74, 176, 126, 176, 128, 150);
  collar.lineTo(122, 166);
  collar.quadTo(100, 180, 78, 166);
  collar.closeSubpath();
  Fill(p, collar, Shade(L.jacket.base.lighter(130), L.jacket.base, 70, 130), 2);
  p.setPen(InkPen(1.5));
  p.setBrush(L.band.base);
  p.drawEllipse(QPointF(100, 172), 5, 5);
  Neck(p, f, 16);
  Head(p, f);
  // The fringe swept to one side, and the locks framing her face.
  QPainterPath hair;
  hair.moveTo(54, 112);
  hair.cubicTo(44, 30, 156, 30, 146, 112);
  hair.lineTo(140, 84);
  hair.cubicTo(122, 78, 104, 66, 96, 58);
  hair.cubicTo(90, 74, 74, 82, 60, 86);
  hair.closeSubpath();
  Hair(p, f, hair, L.hair.base, L.hair.shade);
  for (int side = -1; side <= 1; side += 2) {
    QPainterPath lock;
    lock.moveTo(100 + side * 46, 92);
    lock.cubicTo(100 + side * 52, 130, 100 + side * 44, 160, 100 + side * 50, 190);
    lock.lineTo(100 + side * 40, 176);
    lock.cubicTo(100 + side * 38, 150, 100 + side * 42, 124, 100 + side * 40, 100);
    lock.closeSubpath();
    Fill(p, lock, Shade(L.hair.base, L.hair.shade, 100 + side * 52, 100 + side * 38), 2);
  }
  // The tiara: three gold points over the fringe, a jewel in the middle.
  QPainterPath tiara;
  tiara.moveTo(66, 60);
  tiara.lineTo(74, 40);
  tiara.lineTo(84, 52);
  tiara.lineTo(100, 26);
  tiara.lineTo(116, 52);
  tiara.lineTo(126, 40);
  tiara.lineTo(134, 60);
  tiara.quadTo(100, 50, 66, 60);
  tiara.closeSubpath();
  Fill(p, tiara, Shade(L.trim.base.lighter(120), L.trim.shade, 66, 134), 2);
  p.setPen(InkPen(1.5));
  p.setBrush(L.band.base);
  p.drawEllipse(QPointF(100, 46), 5, 6);
  p.setBrush(L.band.base.lighter(130));
  p.drawEllipse(QPointF(74, 50), 2.5, 2.5);
  p.drawEllipse(QPointF(126, 50), 2.5, 2.5);
  Brows(p, 86, 0.5, L.hair.shade.darker(140), 3);
  Blush(p);
  Eyes2(p, 101, Eyes::Bright, L.eye.lighter(220), 20);
  // Eyelashes.
  p.setPen(InkPen(2.2));
  p.drawLine(QPointF(64, 96), QPointF(58, 92));
  p.drawLine(QPointF(136, 96), QPointF(142, 92));
  Nose(p, f, 120);
  MouthAt(p, 140, Mouth::Smile, 11);
}

// Drawn by his fight sheet's own painter, twice its size: the hard hat, the
// towel and the tube mouth come from the same strokes as in the fight.
void DrawTakomatu(QPainter& p) {
  p.save();
  p.translate(100, 110);
  p.scale(1.9, 1.9);
  p.translate(-75, -55);
  // Four arms below the towel make his shoulders, curling out to the sides.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 4; ++i) {
      const bool far = i == 1 || i == 2;
      if (far != (pass == 0)) continue;
      const double off = i - 1.5, side = off < 0 ? -1 : 1;
      tako::Arm a;
      a.a = QPointF(75 + off * 14, 80);
      a.c1 = a.a + QPointF(off * 6, 18);
      a.b = QPointF(75 + off * (far ? 14 : 22), far ? 104 : 100);
      a.c2 = a.b + QPointF(-side * 6, -14);
      a.w0 = 8;
      a.w1 = 2.4;
      a.far = far;
      a.curl = true;
      a.suckerSide = side < 0 ? 1 : -1;
      tako::DrawArm(p, a);
    }
  tako::Head h;
  h.front = true;
  h.c = {75, 52};
  h.rx = 38;
  h.ry = 35;
  h.tilt = 0;
  h.eyes = tako::Eyes::Angry;
  h.mouth = tako::Mouth::Tube;
  tako::DrawHead(p, h);
  p.restore();
}

// Kumeo as he fights: the stocky build, the tall black quiff, the yellow
// headband, the red jacket open over a dark shirt.
void DrawKumeo(QPainter& p) {
  const kit::Look L = kit::KumeoLook();
  const Face f{L.skin.base, 1.2, 168, 48};
  // The red jacket with its collar turned up, silver piping on the edges.
  Shoulders(p, L.jacket.base, L.jacket.shade, 96);
  QPainterPath shirt;
  shirt.moveTo(76, 160);
  shirt.lineTo(124, 160);
  shirt.lineTo(116, 200);
  shirt.lineTo(84, 200);
  shirt.closeSubpath();
  Fill(p, shirt, Shade(L.top.base, L.top.shade, 80, 120), 2.5);
  QPainterPath collar;
  collar.moveTo(72, 158);
  collar.lineTo(90, 200);
  collar.lineTo(66, 200);
  collar.lineTo(46, 166);
  collar.lineTo(52, 140);
  collar.closeSubpath();
  Fill(p, collar, L.jacket.base.lighter(118), 2.5);
  Fill(p, OtherSide(collar), L.jacket.shade, 2.5);
  p.setPen(QPen(L.trim.base, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(88, 198), QPointF(71, 160));
  p.drawLine(QPointF(112, 198), QPointF(129, 160));
  Neck(p, f, 22);
  Head(p, f);
  // The quiff: cropped short at the sides, swept up high off the brow and
  // rolled forward at its crest, in glossy black locks.
  QPainterPath quiff;
  quiff.moveTo(52, 104);
  quiff.lineTo(48, 84);
  quiff.cubicTo(44, 62, 52, 46, 62, 40);
  quiff.cubicTo(58, 20, 76, 6, 100, 4);
  quiff.cubicTo(122, 2, 150, 6, 170, 22);
  quiff.lineTo(150, 24);
  quiff.cubicTo(158, 30, 160, 36, 158, 44);
  quiff.lineTo(146, 40);
  quiff.cubicTo(152, 56, 154, 80, 148, 104);
  quiff.lineTo(142, 84);
  quiff.cubicTo(120, 72, 80, 72, 58, 84);
  quiff.closeSubpath();
  Hair(p, f, quiff, L.hair.base.lighter(170), L.hair.base, QColor(140, 150, 190));
  // The locks of the roll, and its gloss.
  p.save();
  p.setClipPath(quiff);
  p.setPen(QPen(L.hair.shade.darker(160), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 4; ++i) {
    QPainterPath lock;
    lock.moveTo(62 + 16 * i, 74 - 2 * i);
    lock.cubicTo(60 + 16 * i, 50, 80 + 18 * i, 20, 118 + 14 * i, 10 + 4 * i);
    p.drawPath(lock);
  }
  p.setPen(QPen(QColor(170, 180, 220), 3, Qt::SolidLine, Qt::RoundCap));
  QPainterPath gloss;
  gloss.moveTo(76, 40);
  gloss.cubicTo(86, 20, 110, 12, 136, 14);
  p.drawPath(gloss);
  p.restore();
  // The yellow headband across the forehead, its tails flying to the right.
  QPainterPath band;
  band.moveTo(50, 78);
  band.quadTo(100, 62, 150, 78);
  band.lineTo(150, 90);
  band.quadTo(100, 74, 50, 90);
  band.closeSubpath();
  QPainterPath tails;
  tails.moveTo(148, 80);
  tails.cubicTo(166, 74, 176, 64, 192, 60);
  tails.lineTo(186, 74);
  tails.cubicTo(174, 80, 164, 88, 150, 90);
  tails.moveTo(148, 84);
  tails.cubicTo(168, 90, 178, 98, 190, 110);
  tails.lineTo(176, 110);
  tails.cubicTo(168, 102, 160, 96, 150, 92);
  Fill(p, tails, L.band.shade, 2.5);
  Fill(p, band, Shade(L.band.base, L.band.shade), 2.5);
  // Two locks escaped from the quiff, falling over the band.
  QPainterPath locks;
  locks.moveTo(70, 72);
  locks.cubicTo(64, 84, 66, 94, 74, 102);
  locks.cubicTo(74, 92, 78, 84, 84, 76);
  locks.closeSubpath();
  locks.moveTo(84, 70);
  locks.cubicTo(82, 80, 86, 88, 92, 94);
  locks.cubicTo(92, 86, 94, 80, 98, 72);
  locks.closeSubpath();
  Fill(p, locks, Shade(L.hair.base.lighter(170), L.hair.base), 2.2);
  Brows(p, 92, 5, Ink, 6.5);
  Eyes2(p, 104, Eyes::Fierce, QColor(70, 40, 24), 21);
  Nose(p, f, 122);
  MouthAt(p, 146, Mouth::Grin, 14);
}

// Iyokotu as she fights: a round forest beast with big ears, a dark mask
// round her eyes, a pale muzzle, a leaf on her crown and a ringed tail.
void DrawIyokotu(QPainter& p) {
  const kit::Look L = kit::IyokotuLook();
  const QColor fur = L.pants.base, furDark = L.pants.shade, pale = L.top.base, dark = L.hair.base;
  // The ringed tail curling up behind her shoulder.
  QPainterPath tail;
  tail.moveTo(132, 196);
  tail.cubicTo(176, 190, 196, 150, 186, 108);
  tail.cubicTo(180, 82, 160, 74, 150, 86);
  tail.cubicTo(164, 100, 166, 140, 128, 168);
  tail.closeSubpath();
  Fill(p, tail, Shade(dark.lighter(125), dark, 130, 195), 3);
  p.save();
  p.setClipPath(tail);
  p.setPen(QPen(L.hair.shade.darker(140), 9, Qt::SolidLine, Qt::FlatCap));
  for (double y : {170.0, 140.0, 112.0}) p.drawLine(QPointF(130, y + 16), QPointF(196, y - 10));
  p.restore();
  QPainterPath tip;
  tip.addEllipse(QPointF(164, 86), 14, 11);
  Fill(p, tip.intersected(tail.united(tip)), pale, 2.5);
  // The round furry body with its pale chest.
  QPainterPath body;
  body.moveTo(22, 200);
  body.cubicTo(20, 160, 50, 146, 100, 146);
  body.cubicTo(150, 146, 180, 160, 178, 200);
  body.closeSubpath();
  Fill(p, body, Shade(fur, furDark, 20, 180), 3);
  QPainterPath chest;
  chest.addEllipse(QRectF(62, 150, 76, 70));
  Fill(p, chest.intersected(body), pale, 2.2);
  // Big ears, the far side darker, pale inside.
  for (bool right : {false, true}) {
    QPainterPath ear;
    ear.moveTo(52, 66);
    ear.cubicTo(34, 40, 36, 10, 52, 6);
    ear.cubicTo(70, 10, 86, 30, 86, 46);
    ear.closeSubpath();
    QPainterPath inner;
    inner.moveTo(58, 56);
    inner.cubicTo(46, 40, 46, 22, 54, 18);
    inner.cubicTo(66, 24, 76, 34, 76, 46);
    inner.closeSubpath();
    Fill(p, right ? OtherSide(ear) : ear, Shade(fur, furDark), 3);
    Fill(p, right ? OtherSide(inner) : inner, pale.darker(108), 1.8);
  }
  // The head, wider than a man's, with cheek tufts.
  QPainterPath head;
  head.moveTo(100, 30);
  head.cubicTo(150, 30, 170, 64, 166, 100);
  head.lineTo(184, 112);
  head.lineTo(164, 118);
  head.lineTo(178, 134);
  head.lineTo(154, 134);
  head.cubicTo(140, 156, 120, 164, 100, 164);
  head.cubicTo(80, 164, 60, 156, 46, 134);
  head.lineTo(22, 134);
  head.lineTo(36, 118);
  head.lineTo(16, 112);
  head.lineTo(34, 100);
  head.cubicTo(30, 64, 50, 30, 100, 30);
  head.closeSubpath();
  Fill(p, head, Shade(fur, furDark, 30, 170), 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 60));
  p.drawEllipse(QPointF(82, 50), 22, 8);
  // The dark mask across both eyes.
  QPainterPath mask;
  mask.moveTo(40, 102);
  mask.cubicTo(48, 80, 80, 78, 100, 92);
  mask.cubicTo(120, 78, 152, 80, 160, 102);
  mask.cubicTo(150, 122, 124, 120, 100, 108);
  mask.cubicTo(76, 120, 50, 122, 40, 102);
  mask.closeSubpath();
  Fill(p, mask, L.hair.shade, 2);
  // Round bright eyes in it.
  for (double ex : {72.0, 128.0}) {
    p.setPen(InkPen(2));
    p.setBrush(QColor(252, 250, 240));
    p.drawEllipse(QPointF(ex, 100), 13, 14);
    QRadialGradient g(ex + 2, 101, 10);
    g.setColorAt(0, QColor(90, 60, 40));
    g.setColorAt(1, L.eye);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(ex + 2, 101), 9, 10.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(ex + 5, 96), 3.6, 3.6);
    p.drawEllipse(QPointF(ex - 2, 105), 1.6, 1.6);
  }
  // The pale muzzle, the black button nose and a small smile with a fang.
  QPainterPath muzzle;
  muzzle.addEllipse(QPointF(100, 134), 30, 22);
  Fill(p, muzzle, Shade(pale, pale.darker(118), 70, 130), 2.4);
  QPainterPath nose;
  nose.addEllipse(QPointF(100, 122), 9, 6.5);
  Fill(p, nose, L.outline, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawEllipse(QPointF(97, 120), 3, 1.8);
  p.setPen(InkPen(2.2));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(100, 128), QPointF(100, 138));
  QPainterPath smile;
  smile.moveTo(86, 138);
  smile.quadTo(93, 146, 100, 138);
  smile.quadTo(107, 146, 114, 138);
  p.drawPath(smile);
  QPainterPath fang;
  fang.moveTo(104, 141);
  fang.lineTo(108, 141);
  fang.lineTo(106, 147);
  fang.closeSubpath();
  Fill(p, fang, QColor(255, 255, 255), 1);
  Blush(p);
  // The leaf on her crown.
  QPainterPath leaf;
  leaf.moveTo(100, 36);
  leaf.cubicTo(90, 20, 96, 6, 114, 2);
  leaf.cubicTo(120, 18, 114, 30, 100, 36);
  leaf.closeSubpath();
  Fill(p, leaf, Shade(L.band.base, L.band.shade, 92, 120), 2.2);
  p.setPen(QPen(L.band.shade.darker(130), 1.6));
  p.drawLine(QPointF(100, 36), QPointF(112, 8));
}

// Vendrel as he fights: the horned helm with its glowing eyes and gold
// crest, dark plate with gold rims, the chest gem and the crimson cape.
void DrawVendrel(QPainter& p) {
  const kit::Look L = kit::VendrelLook();
  const QColor plate = L.top.base, plateDark = L.top.shade, gold = L.trim.base, helm = L.hair.base;
  // A fire aura behind him.
  QPainterPath aura = Spikes(100, 120, 66, 84, 16, 28, -0.5, M_PI + 0.5, 99);
  QRadialGradient fire(100, 120, 120);
  fire.setColorAt(0, QColor(255, 240, 120));
  fire.setColorAt(0.5, QColor(255, 130, 20));
  fire.setColorAt(1, QColor(200, 20, 10));
  Fill(p, aura, fire, 0);
  // The crimson cape behind his shoulders.
  QPainterPath cape;
  cape.moveTo(6, 200);
  cape.cubicTo(8, 160, 30, 134, 60, 128);
  cape.lineTo(140, 128);
  cape.cubicTo(170, 134, 192, 160, 194, 200);
  cape.closeSubpath();
  Fill(p, cape, Shade(L.jacket.base, L.jacket.shade, 6, 194), 3);
  // The breastplate with the gem, and the gorget under the jaw.
  QPainterPath chest;
  chest.moveTo(50, 200);
  chest.lineTo(54, 156);
  chest.quadTo(100, 140, 146, 156);
  chest.lineTo(150, 200);
  chest.closeSubpath();
  Fill(p, chest, Shade(plate, plateDark, 50, 150), 3);
  p.setPen(QPen(gold, 3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(100, 152), QPointF(100, 198));
  QPainterPath gem;
  gem.addEllipse(QPointF(100, 180), 9, 9);
  Fill(p, gem, QRadialGradient(98, 177, 10), 0);
  {
    QRadialGradient g(97, 177, 10);
    g.setColorAt(0, L.band.base.lighter(160));
    g.setColorAt(1, L.band.shade);
    p.setPen(QPen(gold, 3));
    p.setBrush(g);
    p.drawEllipse(QPointF(100, 180), 9, 9);
  }
  // Pauldrons, gold-rimmed, with a stud each.
  for (bool right : {false, true}) {
    QPainterPath pad;
    pad.moveTo(14, 190);
    pad.cubicTo(10, 150, 34, 132, 66, 136);
    pad.cubicTo(78, 150, 74, 176, 58, 194);
    pad.closeSubpath();
    QPainterPath rim;
    rim.moveTo(16, 184);
    rim.cubicTo(14, 152, 36, 140, 64, 142);
    Fill(p, right ? OtherSide(pad) : pad, Shade(plate.lighter(115), plateDark, 10, 80), 3);
    p.setPen(QPen(gold, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(right ? OtherSide(rim) : rim);
    p.setPen(InkPen(1.5));
    p.setBrush(gold);
    p.drawEllipse(QPointF(right ? 160 : 40, 164), 5, 5);
  }
  // The jaw below the helm, grey as old iron.
  QPainterPath jaw;
  jaw.moveTo(62, 110);
  jaw.lineTo(138, 110);
  jaw.cubicTo(140, 136, 124, 158, 100, 160);
  jaw.cubicTo(76, 158, 60, 136, 62, 110);
  jaw.closeSubpath();
  Fill(p, jaw, Shade(QColor(176, 168, 186), QColor(112, 104, 130), 62, 138), 3);
  MouthAt(p, 142, Mouth::Smirk, 13);
  // Horns sweeping out from the helm and up.
  for (bool right : {false, true}) {
    QPainterPath horn;
    horn.moveTo(60, 70);
    horn.cubicTo(34, 66, 18, 48, 20, 12);
    horn.cubicTo(30, 34, 46, 46, 70, 50);
    horn.closeSubpath();
    Fill(p, right ? OtherSide(horn) : horn, Shade(L.skin.base, L.skin.shade, 18, 70), 3);
    p.setPen(QPen(L.skin.shade, 1.6));
    p.setBrush(Qt::NoBrush);
    for (double t : {0.3, 0.55}) {
      const QPointF a(60 - 30 * t, 70 - 18 * t - 12 * t), b(70 - 26 * t, 50 - 10 * t);
      p.drawLine(right ? QPointF(200 - a.x(), a.y()) : a, right ? QPointF(200 - b.x(), b.y()) : b);
    }
  }
  // The helm: a dome with a brow ridge, cheek guards and a gold crest.
  QPainterPath dome;
  dome.moveTo(54, 122);
  dome.cubicTo(44, 60, 62, 30, 100, 28);
  dome.cubicTo(138, 30, 156, 60, 146, 122);
  dome.lineTo(130, 126);
  dome.lineTo(126, 108);
  dome.lineTo(74, 108);
  dome.lineTo(70, 126);
  dome.closeSubpath();
  Fill(p, dome, Shade(helm.lighter(130), helm, 50, 150), 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 50));
  p.drawEllipse(QPointF(84, 48), 16, 7);
  QPainterPath crest;
  crest.moveTo(94, 30);
  crest.lineTo(100, 22);
  crest.lineTo(106, 30);
  crest.lineTo(104, 76);
  crest.lineTo(96, 76);
  crest.closeSubpath();
  Fill(p, crest, Shade(gold.lighter(120), L.trim.shade, 94, 106), 2);
  // The visor's slit and the eyes glowing in it.
  QPainterPath slit;
  slit.moveTo(62, 86);
  slit.lineTo(138, 86);
  slit.lineTo(132, 100);
  slit.lineTo(68, 100);
  slit.closeSubpath();
  Fill(p, slit, QColor(10, 6, 14), 2);
  for (double ex : {82.0, 118.0}) {
    QRadialGradient g(ex, 93, 12);
    g.setColorAt(0, QColor(255, 250, 200));
    g.setColorAt(0.35, L.eye);
    g.setColorAt(1, QColor(L.eye.red(), L.eye.green(), L.eye.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(ex, 93), 13, 7);
    p.setBrush(QColor(255, 250, 210));
    QPainterPath e;
    e.moveTo(ex - 9, ex < 100 ? 90 : 94);
    e.lineTo(ex + 9, ex < 100 ? 94 : 90);
    e.lineTo(ex + (ex < 100 ? 7 : -7), 97);
    e.closeSubpath();
    p.drawPath(e);
  }
  p.setPen(QPen(gold, 2.4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(60, 84), QPointF(140, 84));
}

}  // namespace

void Portrait(QPainter& p, Who who) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  switch (who) {
    case Who::Dorrik: DrawDorrik(p); break;
    case Who::Viv: DrawViv(p); break;
    case Who::Jennifer: DrawJennifer(p); break;
    case Who::Takomatu: DrawTakomatu(p); break;
    case Who::Kumeo: DrawKumeo(p); break;
    case Who::Iyokotu: DrawIyokotu(p); break;
    case Who::Vendrel: DrawVendrel(p); break;
  }
  p.restore();
}

QImage Head(Who who, int size) {
  // The square round each head, with what makes him himself inside it:
  // Takomatu's whole dome, Kumeo's quiff, Iyokotu's ears, Vendrel's horns.
  QRect crop(38, 30, 124, 124);
  switch (who) {
    case Who::Takomatu: crop = QRect(22, 10, 156, 156); break;
    case Who::Kumeo: crop = QRect(30, 4, 148, 148); break;
    case Who::Iyokotu: crop = QRect(22, 2, 156, 156); break;
    case Who::Vendrel: crop = QRect(16, 6, 168, 168); break;
    default: break;
  }
  return scenery::Layer(200, 230, [who](QPainter& p) { Portrait(p, who); })
      .copy(crop)
      .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QColor Band(Who who) {
  switch (who) {
    case Who::Dorrik: return QColor(40, 80, 200);
    case Who::Viv: return QColor(120, 40, 160);
    case Who::Jennifer: return QColor(210, 50, 70);
    case Who::Takomatu: return QColor(150, 50, 80);
    case Who::Kumeo: return QColor(90, 90, 100);
    case Who::Iyokotu: return QColor(40, 120, 60);
    case Who::Vendrel: return QColor(160, 20, 20);
  }
  return Qt::gray;
}

void VsBurst(QPainter& p) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  // A jagged star of light, then the two letters across it.
  QPainterPath star;
  const int points = 14;
  scenery::Rng rng(5);
  for (int i = 0; i <= 2 * points; ++i) {
    const double a = M_PI * i / points;
    const double r = (i % 2 == 0) ? 96 - rng.below(14) : 46 + rng.below(10);
    const QPointF pt(100 + r * std::cos(a), 110 + r * 1.1 * std::sin(a));
    if (i == 0) star.moveTo(pt); else star.lineTo(pt);
  }
  star.closeSubpath();
  QRadialGradient g(100, 110, 100);
  g.setColorAt(0, QColor(255, 255, 230));
  g.setColorAt(0.4, QColor(255, 220, 60));
  g.setColorAt(1, QColor(240, 80, 10));
  p.setPen(QPen(QColor(120, 20, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPath(star);
  const QPainterPath vs = scenery::TextPath("VS", scenery::BannerFont(96, "DejaVu Sans", true), QRectF(10, 40, 180, 140));
  scenery::Banner(p, vs, scenery::BannerStyle{QColor(255, 90, 90), QColor(170, 0, 20), QColor(30, 0, 0),
                                              QColor(255, 255, 255), 6, -0.1});
  p.restore();
}

}  // namespace faces
