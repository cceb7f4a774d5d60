#include "tools/foundry/scenery/Motorbike.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "tools/foundry/scenery/Folk.h"

namespace scenery {

namespace {

const QColor Ink(12, 10, 14);

void Wheel(QPainter& p, QPointF c, double r, int frame, bool disc) {
  p.setPen(QPen(Ink, 1.5));
  p.setBrush(QColor(28, 28, 32));
  p.drawEllipse(c, r, r);
  // The tyre's tread catches the street light along its top.
  p.setPen(QPen(QColor(90, 90, 100), 1.2));
  p.drawArc(QRectF(c.x() - r + 1.5, c.y() - r + 1.5, 2 * r - 3, 2 * r - 3), 40 * 16, 100 * 16);
  QRadialGradient rim(c + QPointF(-r * 0.2, -r * 0.2), r * 0.8);
  rim.setColorAt(0, QColor(235, 235, 245));
  rim.setColorAt(1, QColor(120, 120, 135));
  p.setPen(QPen(Ink, 1));
  p.setBrush(rim);
  p.drawEllipse(c, r * 0.62, r * 0.62);
  p.setBrush(QColor(40, 40, 48));
  p.drawEllipse(c, r * 0.5, r * 0.5);
  if (disc) {
    p.setBrush(QColor(170, 170, 180));
    p.drawEllipse(c, r * 0.34, r * 0.34);
  }
  // Three alloy spokes, a third of a turn apart, turning frame by frame.
  p.setPen(QPen(QColor(200, 200, 212), 2.2, Qt::SolidLine, Qt::RoundCap));
  for (int s = 0; s < 3; ++s) {
    const double a = (s * 120 + frame * 40) * M_PI / 180;
    p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * r * 0.5);
  }
  p.setPen(QPen(Ink, 1));
  p.setBrush(QColor(90, 90, 100));
  p.drawEllipse(c, r * 0.12, r * 0.12);
}

}  // namespace

void Motorbike(QPainter& p, double w, double h, int dir, const BikeLook& look, int frame) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  if (dir < 0) {
    p.translate(w, 0);
    p.scale(-1, 1);
  }
  // Drawn facing right in a 162 x 100 frame.
  p.scale(w / 162.0, h / 100.0);
  const double r = 17, wy = 81, rear = 39, front = 123;
  // The exhaust's puff behind, growing as it drifts.
  p.setPen(QPen(QColor(150, 150, 160), 1));
  p.setBrush(QColor(200, 200, 210));
  p.drawEllipse(QPointF(18 - frame * 5, 70 - frame), 4 + frame * 2, 3 + frame);
  Wheel(p, {rear, wy}, r, frame, false);
  Wheel(p, {front, wy}, r, frame + 1, true);
  // Swingarm, fork and exhaust in steel.
  p.setPen(QPen(Ink, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(rear, wy), QPointF(70, 70));
  p.setPen(QPen(QColor(150, 150, 165), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(rear, wy), QPointF(70, 70));
  p.setPen(QPen(Ink, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(front, wy), QPointF(116, 50));
  p.setPen(QPen(QColor(210, 210, 222), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(front, wy), QPointF(116, 50));
  p.setPen(QPen(Ink, 1.2));
  p.setBrush(QColor(180, 180, 192));
  p.drawRoundedRect(QRectF(28, 64, 42, 7), 3.5, 3.5);
  // The engine in the frame.
  p.setBrush(QColor(56, 56, 64));
  p.drawRoundedRect(QRectF(62, 58, 32, 22), 4, 4);
  p.setPen(QPen(QColor(110, 110, 122), 1));
  for (int i = 0; i < 4; ++i) p.drawLine(QPointF(66, 62 + i * 4), QPointF(90, 62 + i * 4));
  // The fairing, lit from above, with a stripe along it.
  QPainterPath fairing;
  fairing.moveTo(26, 50);
  fairing.lineTo(58, 52);
  fairing.quadTo(70, 42, 96, 42);
  fairing.quadTo(122, 42, 138, 54);
  fairing.quadTo(142, 60, 136, 66);
  fairing.lineTo(112, 70);
  fairing.quadTo(104, 58, 94, 60);
  fairing.lineTo(64, 58);
  fairing.quadTo(44, 60, 30, 58);
  fairing.closeSubpath();
  folk::LitShape(p, fairing, look.body, {0, 42}, {0, 70}, 1.5);
  p.setPen(QPen(QColor(245, 245, 250), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(72, 51), QPointF(132, 58));
  p.setPen(QPen(look.body.lighter(190), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(78, 45), QPointF(116, 45));
  // Headlight, tail light, the tinted screen.
  p.setPen(QPen(Ink, 1));
  p.setBrush(QColor(255, 250, 200));
  p.drawEllipse(QPointF(136, 58), 4, 3);
  p.setBrush(QColor(230, 30, 30));
  p.drawRoundedRect(QRectF(25, 50, 5, 4), 1, 1);
  p.setBrush(QColor(120, 150, 180));
  p.drawPolygon(QPolygonF({{118, 44}, {124, 30}, {130, 33}, {130, 47}}));
  p.setPen(QPen(QColor(210, 230, 250), 1));
  p.drawLine(QPointF(122, 42), QPointF(125, 34));
  // The seat.
  p.setPen(QPen(Ink, 1));
  p.setBrush(QColor(30, 28, 32));
  p.drawRoundedRect(QRectF(44, 46, 28, 7), 3, 3);
  // The rider tucked down over the tank: boot on the peg, knee at the tank,
  // arms out to the bars.
  using namespace folk;
  const double bob = frame ? 1 : 0;
  const QPointF hip(58, 45 + bob), knee(84, 52 + bob), foot(74, 68), shoulder(94, 28 + bob);
  Segment(p, hip, knee, 9, 8, look.legs);
  Segment(p, knee, foot, 8, 6.5, look.legs);
  p.setPen(QPen(Ink, 1));
  p.setBrush(QColor(24, 22, 26));
  p.drawRoundedRect(QRectF(70, 64, 12, 7), 2.5, 2.5);  // boot
  // The jacket: a hunched back from the seat to the shoulders, the chest
  // down over the tank.
  QPainterPath back;
  back.moveTo(hip + QPointF(-6, 4));
  back.cubicTo(hip + QPointF(-8, -8), shoulder + QPointF(-22, -2), shoulder + QPointF(-2, -8));
  back.quadTo(shoulder + QPointF(8, -6), shoulder + QPointF(7, 4));
  back.quadTo(shoulder + QPointF(2, 12), hip + QPointF(18, 4));
  back.quadTo(hip + QPointF(8, 8), hip + QPointF(-6, 4));
  LitShape(p, back, look.jacket, shoulder + QPointF(0, -8), hip + QPointF(0, 6), 1.4);
  p.setPen(QPen(look.jacket.lighter(170), 1.2));
  p.drawLine(hip + QPointF(0, -2), shoulder + QPointF(-8, -4));
  Segment(p, shoulder, QPointF(106, 42 + bob), 7, 6, look.jacket.lighter(110));
  Segment(p, QPointF(106, 42 + bob), QPointF(117, 44), 6, 5, look.jacket.lighter(110));
  p.setPen(QPen(Ink, 1));
  p.setBrush(QColor(30, 30, 34));
  p.drawEllipse(QPointF(118, 44), 3.2, 3.2);  // glove on the bar
  // The helmet, its visor dark with the street's lights in it.
  const QPointF head(106, 20 + bob);
  QRadialGradient hg(head + QPointF(-3, -4), 14);
  hg.setColorAt(0, look.helmet.lighter(150));
  hg.setColorAt(0.5, look.helmet);
  hg.setColorAt(1, look.helmet.darker(160));
  p.setPen(QPen(Ink, 1.5));
  p.setBrush(hg);
  p.drawEllipse(head, 11, 10);
  QPainterPath visor;
  visor.moveTo(head + QPointF(2, -4));
  visor.quadTo(head + QPointF(11, -4), head + QPointF(11, 3));
  visor.lineTo(head + QPointF(4, 4));
  visor.closeSubpath();
  p.setBrush(QColor(30, 40, 70));
  p.drawPath(visor);
  p.setPen(QPen(QColor(160, 200, 255), 1.2));
  p.drawLine(head + QPointF(5, -2), head + QPointF(9, -2));
  p.setPen(QPen(look.helmet.darker(130), 1.5));
  p.drawArc(QRectF(head.x() - 9, head.y() - 8, 14, 16), 100 * 16, 120 * 16);
  p.restore();
}

}  // namespace scenery
