#include "tools/foundry/sheets/FACEPortraits.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "tools/foundry/scenery/Kit.h"
#include "tools/foundry/sheets/FACEPortraitKit.h"
#include "tools/foundry/sheets/Looks.h"
#include "tools/foundry/sheets/TAKBMPOcto.h"

namespace faces {
namespace {

using namespace paint;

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
  // Painted before Head, so that the skull hides the middle of the fan and only the tufts round it
  // remain. It uses Fill rather than Hair because a forehead shadow belongs to the fringe alone.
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

}  // namespace

// Draws at the origin, so the caller moves the painter to place a cell. The bodies end at y = 200,
// which leaves the bottom of a 230-high cell free. A value outside the enum draws nothing.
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
    // Even steps are tips and odd steps are notches, with a random change in radius to make the
    // star ragged. Neighbouring points are half a tip apart, pi / 14 radians.
    const double r = (i % 2 == 0) ? 96 - rng.below(14) : 46 + rng.below(10);
    // The factor 1.1 stretches the star to suit a cell taller than it is wide: a radius of 96
    // measures 96 across but 105.6 up or down.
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
