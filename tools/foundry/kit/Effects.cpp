/*
 * Paints bursts, flames, bolts and arcs through the caller's QPainter, and builds one shadow image
 * from its two arguments alone. The painting functions put their pen and brush changes between
 * save and restore, so the painter comes back as it was. Burst and ball are layered from the back:
 * an outlined outer shape, then smaller shapes without a pen. The only state that outlives a call
 * is the Dice seed, so the order of calls sharing one Dice decides the pixels.
 */
#include "tools/foundry/kit/Effects.h"

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace kit {
namespace {
constexpr double kPi = 3.14159265358979323846;

QPainterPath Star(QPointF c, double rOut, double rIn, int points, double turn) {
  QPolygonF poly;
  for (int i = 0; i < points * 2; ++i) {
    // Rays and valleys alternate every half step: with 8 points they lie 22.5 degrees apart.
    const double a = turn * kPi / 180 + i * kPi / points;
    // Alternate long and short rays so the burst looks hand drawn.
    const double r = (i % 2 == 0) ? rOut * ((i / 2) % 2 ? 0.78 : 1.0) : rIn;
    poly << c + QPointF(std::cos(a) * r, std::sin(a) * r);
  }
  QPainterPath path;
  path.addPolygon(poly);
  path.closeSubpath();
  return path;
}
}  // namespace

double Dice::next() {
  // The unsigned product wraps, which keeps the sequence repeatable. The top 24 bits over 2^24
  // stay just below 1.
  s_ = s_ * 1664525u + 1013904223u;
  return double(s_ >> 8) / double(1u << 24);
}

void Starburst(QPainter& p, QPointF c, double rOut, double rIn, int points, double turn, QColor outer, QColor inner,
               QColor core, QColor outline) {
  p.save();
  p.setPen(QPen(outline, 1.2));
  p.setBrush(outer);
  p.drawPath(Star(c, rOut, rIn, points, turn));
  p.setPen(Qt::NoPen);
  p.setBrush(inner);
  // Half a step of extra turn puts the inner rays in the outer valleys.
  p.drawPath(Star(c, rOut * 0.62, rIn * 0.6, points, turn + 180.0 / points));
  p.setBrush(core);
  p.drawEllipse(c, rIn * 0.55, rIn * 0.55);
  p.restore();
}

void EnergyBall(QPainter& p, QPointF c, double r, double tail, QColor glow, QColor mid, QColor core, QColor outline) {
  p.save();
  // Tail: three tongues of flame behind the ball.
  QPainterPath flame;
  flame.moveTo(c + QPointF(0, -r));
  flame.cubicTo(c + QPointF(-tail * 0.4, -r * 1.3), c + QPointF(-tail * 0.8, -r * 0.9), c + QPointF(-tail, -r * 0.55));
  flame.cubicTo(c + QPointF(-tail * 0.7, -r * 0.3), c + QPointF(-tail * 0.6, -r * 0.1), c + QPointF(-tail * 0.95, 0));
  flame.cubicTo(c + QPointF(-tail * 0.6, r * 0.15), c + QPointF(-tail * 0.7, r * 0.35), c + QPointF(-tail, r * 0.6));
  flame.cubicTo(c + QPointF(-tail * 0.7, r * 1.0), c + QPointF(-tail * 0.4, r * 1.3), c + QPointF(0, r));
  flame.closeSubpath();
  p.setPen(QPen(outline, 1.2));
  p.setBrush(glow);
  // Uniting tail and ball gives one outline round both, with no line where they meet.
  p.drawPath(flame.united([&] {
    QPainterPath e;
    e.addEllipse(c, r, r);
    return e;
  }()));
  p.setPen(Qt::NoPen);
  p.setBrush(mid);
  p.drawEllipse(c + QPointF(-r * 0.1, 0), r * 0.72, r * 0.72);
  QPainterPath inner;
  inner.moveTo(c + QPointF(0, -r * 0.5));
  inner.quadTo(c + QPointF(-tail * 0.6, -r * 0.4), c + QPointF(-tail * 0.75, 0));
  inner.quadTo(c + QPointF(-tail * 0.6, r * 0.4), c + QPointF(0, r * 0.5));
  inner.closeSubpath();
  p.drawPath(inner);
  p.setBrush(core);
  p.drawEllipse(c + QPointF(r * 0.05, -r * 0.05), r * 0.42, r * 0.42);
  p.restore();
}

void Lightning(QPainter& p, QPointF a, QPointF b, int segments, double jitter, Dice& dice, QColor colour,
               QColor edge, double width) {
  QPolygonF line;
  const QPointF d = b - a;
  // The floor avoids dividing by zero when a equals b.
  const double len = std::max(0.1, std::hypot(d.x(), d.y()));
  const QPointF n(-d.y() / len, d.x() / len);
  line << a;
  // Only inner points move, so the bolt still meets a and b. Five segments take four dice draws.
  for (int i = 1; i < segments; ++i) line << a + d * (double(i) / segments) + n * dice.range(-jitter, jitter);
  line << b;
  p.save();
  p.setBrush(Qt::NoBrush);
  // The wider stroke goes first and shows as a 1 px edge on both sides.
  p.setPen(QPen(edge, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(line);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(line);
  p.restore();
}

void SpinArc(QPainter& p, QPointF c, double rx, double ry, double fromDeg, double spanDeg, QColor colour,
             double width) {
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  // Qt counts arcs in sixteenths of a degree, so 90 becomes 1440.
  p.drawArc(QRectF(c.x() - rx, c.y() - ry, rx * 2, ry * 2), int(fromDeg * 16), int(spanDeg * 16));
  p.restore();
}

QImage ShadowStrip(int w, int rows) {
  QImage img(w, 13 * rows, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  for (int n = 0; n < rows; ++n) {
    // Row 5 gives 28 by 4.5; both floors are reached at row 15.
    const double rx = std::max(12.0, 36 - n * 1.6), ry = std::max(2.5, 5.5 - n * 0.2);
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x < w; ++x) {
        const double dx = (x + 0.5 - w / 2.0) / rx, dy = (y + 0.5 - 6.5) / ry;
        const double d = dx * dx + dy * dy;
        // The first three rows have a solid core; elsewhere the ellipse is a checkerboard.
        const bool solid = d < 0.45 && n < 3;
        if (d < 1.0 && (solid || (x + y) % 2 == 0)) img.setPixel(x, 13 * n + y, qRgba(0, 0, 0, 255));
      }
  }
  return img;
}

}  // namespace kit
