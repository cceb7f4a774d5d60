#pragma once
// Effects and small pictures shared by the fighter sheets: sparks, energy
// balls, lightning, motion streaks, marks and balloons. All deterministic.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <cstdint>

namespace kit {

// A fixed-seed generator so every build paints the same pixels.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : s_(seed ? seed : 1) {}
  double next();  // [0, 1)
  double range(double a, double b) { return a + (b - a) * next(); }

 private:
  std::uint32_t s_;
};

// A many-pointed burst: outer colour, then an inner burst and a core.
void Starburst(QPainter& p, QPointF c, double rOut, double rIn, int points, double turn, QColor outer, QColor inner,
               QColor core, QColor outline);
// A glowing ball with a flame tail streaming to the left.
void EnergyBall(QPainter& p, QPointF c, double r, double tail, QColor glow, QColor mid, QColor core, QColor outline);
// A jagged bolt from a to b.
void Lightning(QPainter& p, QPointF a, QPointF b, int segments, double jitter, Dice& dice, QColor colour,
               QColor edge, double width);
// Curved speed streaks round a centre (spins and flips).
void SpinArc(QPainter& p, QPointF c, double rx, double ry, double fromDeg, double spanDeg, QColor colour,
             double width);

// A fighter's shadow strip, w wide and 13 px a row: one dithered ellipse per
// height step, shrinking as the fighter rises.
QImage ShadowStrip(int w, int rows);

}  // namespace kit
