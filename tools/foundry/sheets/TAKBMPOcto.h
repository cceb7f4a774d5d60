#pragma once
// Takomatu's own painter: a big red octopus of the building site, in a
// yellow hard hat and a towel tied round where his head meets his arms. He
// is no humanoid, so he has his own body and tentacles rather than the
// fighter kit's joints. Every picture is drawn facing right (side view) or
// straight at the viewer (front view).
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <vector>

#include "tools/foundry/kit/Fighter.h"

namespace tako {

struct Colours {
  kit::Tone skin, sucker, hat, cross, towel, stripe, ink;
  QColor outline, eyeWhite, pupil;
};
const Colours& Tako();

// A tentacle along a cubic curve from its root a to its tip b, tapering
// from w0 to w1 half-widths; suckers run along one side (+1 or -1).
struct Arm {
  QPointF a, c1, c2, b;
  double w0 = 7, w1 = 1.6;
  int suckerSide = 1;
  bool curl = false;  // the tip rolls up into a small coil
  bool far = false;   // further from the viewer: drawn darker
};
void DrawArm(QPainter& p, const Arm& arm);

enum class Eyes { Open, Wide, Shut, Dizzy, Happy, Angry };
enum class Mouth { Tube, Blow, Open, Grin };

// The head (mantle) with its face, hard hat and towel.
struct Head {
  QPointF c{75, 55};
  double rx = 40, ry = 38;
  double tilt = -10;  // degrees; + leans forwards
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Tube;
  bool front = false;  // seen from the front
  bool hat = true;
  double hatLift = 0;  // the hat raised off his head (a greeting, a bow)
  bool sweat = false;
};
void DrawHead(QPainter& p, const Head& h);
// The hard hat alone, its crown at c, as when it has fallen off.
void DrawHat(QPainter& p, QPointF c, double w, double angle);

// Speed arcs and impact lines.
void Swish(QPainter& p, QPointF c, double r, double from, double span);

}  // namespace tako
