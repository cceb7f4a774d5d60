#include "tools/foundry/scenery/ForestFolk.h"

#include <QPainterPath>
#include <cmath>

namespace scenery::forest {

namespace {
const QColor Ink(18, 12, 10);

void Leg(QPainter& p, QPointF hip, double swing, double len, double w, QColor c) {
  p.save();
  p.translate(hip);
  p.rotate(swing);
  p.setBrush(c);
  p.drawRoundedRect(QRectF(-w / 2, 0, w, len), w / 2, w / 2);
  p.setBrush(c.darker(160));
  p.drawEllipse(QRectF(-w / 2 - 1, len - 4, w + 4, 6));
  p.restore();
}

// A wing seen from the side, raised by `lift` (-1 down .. 1 up).
void Wing(QPainter& p, QPointF root, double span, double lift, bool left) {
  const double dir = left ? -1 : 1;
  QPainterPath w;
  w.moveTo(root);
  w.quadTo(root + QPointF(dir * span * 0.5, -span * 0.6 * lift - 2), root + QPointF(dir * span, -span * 0.8 * lift));
  w.quadTo(root + QPointF(dir * span * 0.5, -span * 0.3 * lift + 3), root + QPointF(0, 3));
  w.closeSubpath();
  p.drawPath(w);
}
}  // namespace

void Bear(QPainter& p, int frame, int usableW) {
  p.setClipRect(QRect(0, 0, usableW, 92));
  const double swing[3] = {-18, 0, 18};
  const double s = swing[frame % 3];
  const QColor fur(92, 58, 34), furDark(62, 38, 22);
  p.setPen(QPen(Ink, 1.6));
  // Far legs first, then the body, then the near legs.
  Leg(p, {22, 56}, -s, 30, 11, furDark);
  Leg(p, {66, 56}, s, 30, 11, furDark);
  QPainterPath body;
  body.moveTo(8, 58);
  body.cubicTo(6, 34, 24, 22, 48, 24);
  body.cubicTo(64, 24, 72, 28, 76, 40);
  body.cubicTo(80, 54, 74, 66, 60, 68);
  body.lineTo(20, 68);
  body.cubicTo(12, 68, 8, 64, 8, 58);
  p.setBrush(fur);
  p.drawPath(body);
  Leg(p, {28, 60}, s, 28, 12, fur);
  Leg(p, {62, 60}, -s, 28, 12, fur);
  // Head low and forward, a short snout, small round ears.
  const double bob = frame == 1 ? -2 : 0;
  p.setBrush(fur);
  p.drawEllipse(QRectF(68, 30 + bob, 22, 20));
  p.drawEllipse(QRectF(70, 26 + bob, 7, 7));
  p.setBrush(QColor(150, 110, 80));
  p.drawEllipse(QRectF(82, 38 + bob, 10, 9));
  p.setBrush(Ink);
  p.drawEllipse(QRectF(88, 39 + bob, 3.5, 3));
  p.setBrush(QColor(250, 200, 40));
  p.drawEllipse(QRectF(79, 34 + bob, 3.5, 3.5));
  // A monster's bear: a crest of spines along its back.
  p.setBrush(QColor(180, 60, 40));
  for (int i = 0; i < 5; ++i) {
    const double x = 24 + i * 9;
    p.drawPolygon(QPolygonF({{x, 26.0 - (i == 2 ? 1 : 0)}, {x + 4, 14.0 + (i % 2) * 3}, {x + 8, 25.0}}));
  }
}

void Plane(QPainter& p) {
  // A small red propeller plane, far off, flying right.
  p.setPen(QPen(Ink, 1.2));
  p.setBrush(QColor(210, 50, 40));
  QPainterPath fuselage;
  fuselage.moveTo(6, 20);
  fuselage.cubicTo(20, 14, 50, 13, 62, 17);
  fuselage.cubicTo(67, 19, 67, 23, 62, 25);
  fuselage.cubicTo(50, 27, 20, 26, 6, 22);
  fuselage.closeSubpath();
  p.drawPath(fuselage);
  p.drawPolygon(QPolygonF({{6, 21}, {2, 8}, {12, 9}, {18, 19}}));  // fin
  p.setBrush(QColor(240, 230, 210));
  p.drawPolygon(QPolygonF({{26, 21}, {46, 21}, {38, 36}, {30, 36}}));  // near wing
  p.drawPolygon(QPolygonF({{30, 17}, {42, 17}, {38, 8}, {33, 8}}));    // far wing
  p.setBrush(QColor(120, 200, 240));
  p.drawEllipse(QRectF(48, 14, 8, 5));
  p.setBrush(QColor(60, 60, 60));
  p.drawRect(QRectF(66, 12, 2, 18));  // propeller
}

void Flock(QPainter& p, int frame) {
  // Five birds in a loose V; all of them beat their wings together.
  const double lift[3] = {1, 0, -0.8};
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::black);
  const QPointF birds[5] = {{8, 12}, {17, 7}, {26, 15}, {33, 24}, {14, 25}};
  for (const QPointF& b : birds) {
    p.drawEllipse(b, 2.2, 1.4);
    Wing(p, b, 5, lift[frame % 3], true);
    Wing(p, b, 5, lift[frame % 3], false);
  }
}

void Flyer(QPainter& p, int frame) {
  // A big-eyed forest bird flying left, wings up, level and down.
  const double lift[3] = {1, 0.1, -0.9};
  p.setPen(QPen(Ink, 1.2));
  p.setBrush(QColor(90, 60, 150));
  Wing(p, {22, 20}, 15, lift[frame % 3], false);
  p.setBrush(QColor(60, 160, 200));
  p.drawEllipse(QRectF(8, 14, 24, 13));
  p.drawPolygon(QPolygonF({{30, 19}, {37, 14}, {37, 26}}));  // tail, clear of the cell's edge
  p.setBrush(QColor(250, 200, 40));
  p.drawPolygon(QPolygonF({{9, 18}, {1, 21}, {9, 23}}));  // beak
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(10, 15, 6, 6));
  p.setBrush(Ink);
  p.drawEllipse(QRectF(11.5, 16.5, 3, 3));
  p.setBrush(QColor(120, 90, 190));
  Wing(p, {20, 19}, 16, lift[frame % 3], true);
}

void Rabbit(QPainter& p, int frame) {
  // A white rabbit with one horn, hopping left: crouched, leaping, landing.
  const double rise[3] = {0, -10, -4};
  const double stretch[3] = {0, 3, 1.5};  // kept inside the cell, tail and all
  const double y = rise[frame % 3];
  const double e = stretch[frame % 3];
  p.translate(-3, 6);
  p.setPen(QPen(Ink, 1.4));
  p.setBrush(QColor(245, 245, 240));
  p.drawEllipse(QRectF(22 - e / 2, 30 + y, 28 + e, 20));     // body
  p.drawEllipse(QRectF(44 + e / 2, 36 + y, 12 + e, 8));      // hind leg
  p.drawEllipse(QRectF(10, 24 + y, 18, 16));                 // head
  p.drawEllipse(QRectF(18, 4 + y + e / 2, 6, 22 - e / 2));   // ears
  p.drawEllipse(QRectF(24, 6 + y + e / 2, 6, 20 - e / 2));
  p.drawEllipse(QRectF(16 - e / 2, 46 + y, 10, 6));          // fore paw
  p.setBrush(QColor(240, 170, 180));
  p.drawEllipse(QRectF(20, 8 + y + e / 2, 2.5, 14 - e / 2));
  p.setBrush(QColor(220, 40, 40));
  p.drawEllipse(QRectF(14, 29 + y, 4, 4));  // red eye
  p.setBrush(QColor(250, 220, 120));
  p.drawPolygon(QPolygonF({{12, 26 + y}, {6, 14 + y}, {15, 24 + y}}));  // horn
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(48 + e, 30 + y, 7, 7));  // tail
}

}  // namespace scenery::forest
