#pragma once
// Shaded people for the scenery: a figure is a set of joints, and its limbs
// are tapered, outlined and lit from one side, so a runner, a surfer on his
// knees and a man in a cloak all come from the same hand.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

namespace scenery::folk {

enum class Hair { Short, Crop, Long, Cap, Hood };

struct Look {
  QColor skin, hair, top, legs, shoes = QColor(40, 34, 34);
  QColor trim = QColor(0, 0, 0, 0);  // a stripe down the sleeves and legs, if any
  Hair hairStyle = Hair::Short;
  bool bareArms = false, bareLegs = false;
  QColor band = QColor(0, 0, 0, 0);  // a headband, if any
};

// Where the body's joints are. "Near" is the side towards the viewer, drawn
// over the body; "far" is drawn behind it, a shade darker.
struct Joints {
  QPointF head, neck, hip;
  QPointF shoulderN, elbowN, handN, shoulderF, elbowF, handF;
  QPointF kneeN, footN, kneeF, footF;
  int headFacing = 2;  // where the head turns, if not where the body faces
};

// A shape filled with its colour lit at `lit` and in shadow at `dark`,
// outlined in ink `outline` px wide.
void LitShape(QPainter& p, const QPainterPath& shape, QColor c, QPointF lit, QPointF dark, double outline);
// One tapered limb from a (width wa) to b (width wb), lit from the left.
void Segment(QPainter& p, QPointF a, QPointF b, double wa, double wb, QColor c);
// A head of radius r turned towards `facing` (-1 left, 1 right, 0 towards
// the viewer), with its hair and face; `mouthOpen` for talking or shouting.
void Head(QPainter& p, QPointF centre, double r, int facing, const Look& look, bool mouthOpen = false);
// The whole figure; `h` is its standing height, which sets the limbs'
// thickness, and `facing` turns the head and the feet.
void Figure(QPainter& p, const Joints& j, double h, int facing, const Look& look, bool mouthOpen = false);

// A runner in mid-stride towards `dir`, feet on `ground` at x; phase 0 and
// 1 are the two halves of the stride.
Joints RunningPose(double x, double ground, double h, int dir, int phase);
// Standing, turned towards `facing`; `gesture` 0 arms down, 1 the near
// hand raised beside the face as he talks, 2 both hands up.
Joints StandingPose(double x, double ground, double h, int facing, int gesture);

}  // namespace scenery::folk
