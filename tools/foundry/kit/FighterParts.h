#pragma once
// The geometry the fighter drawings share: body frames, solved joints and
// small shape helpers. Each build of figure (Fighter.cpp, FighterBuilds.cpp)
// draws its own limbs, body and head on them.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <initializer_list>

#include "tools/foundry/kit/Fighter.h"

namespace kit::parts {

constexpr double kPi = 3.14159265358979323846;

QColor Darker(QColor c, double k);
Tone Far(const Tone& t);  // the limb on the far side, a little darker

// A frame on the body: origin, an "up" axis and a "forward" axis.
struct Frame {
  QPointF o, up, fw;
  QPointF at(double forward, double upward) const { return o + fw * forward + up * upward; }
  QPointF pt(double x, double yDown) const { return at(x, -yDown); }
};

Frame HeadFrame(QPointF centre, double angle);
QPainterPath Poly(const Frame& f, std::initializer_list<QPointF> pts, double s);
QPainterPath Ellipse(const Frame& f, double cx, double cy, double rx, double ry);

struct Joints {
  QPointF hip, shoulderN, shoulderF, neck, head;
  QPointF kneeN, ankleN, toeN, kneeF, ankleF, toeF;
  QPointF elbowN, wristN, elbowF, wristF;
  Frame body;
};

Joints Solve(const Look& L, const Pose& P);

// The other builds, dispatched by DrawFighter on the look's style.
void DrawCritter(QPainter& p, const Look& L, const Pose& P, const Joints& j);
void DrawWarlord(QPainter& p, const Look& L, const Pose& P, const Joints& j);

}  // namespace kit::parts
