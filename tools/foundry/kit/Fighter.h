#pragma once
// The articulated fighter: a side-view figure built from joint angles, drawn
// facing right with two-tone shading; the sheets mirror whole cells for the
// other facing.
//
// Angles are in degrees. A limb angle of 0 points straight down, 90 points
// forwards (towards the facing), 180 straight up and -90 backwards; each
// segment's angle is absolute, not relative to its parent. The torso angle
// leans the body forwards (+) or backwards (-) about the hip.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

namespace kit {

struct Tone {
  QColor base, shade;
};
Tone MakeTone(QColor base);  // shade is a darker, slightly cooler base

// Brawler: jacket, loose trousers, headband. Stretcher: leotard, striped
// tights, ponytail. Queen: a leotard with a high collar, thigh boots and
// long hair falling behind under a tiara.
enum class Style { Brawler, Stretcher, Queen };

struct Look {
  Style style = Style::Brawler;
  Tone skin, hair, top, jacket, pants, pantsStripe, shoes, sole, band, glove, trim;
  QColor outline{24, 16, 30};
  QColor eye{30, 20, 20};
  // Proportions in pixels.
  double thigh = 23, shin = 23, foot = 11, torso = 30, upperArm = 17, foreArm = 16, headR = 8.5;
  double limb = 1.0;   // thickness scale of arms and legs
  double chest = 1.0;  // depth scale of the torso
};

struct Limb {
  double upper = 0, lower = 0, end = 90;  // end: foot or hand direction
};

enum class Face { Calm, Shout, Hurt, Grin, Sly };
enum class Hand { Fist, Open, Point };

struct Pose {
  QPointF hip{50, 62};
  double torso = 0, head = 0;
  Limb armNear{10, 60}, armFar{-10, 40};
  Limb legNear{8, 0}, legFar{-8, -4};
  Hand handNear = Hand::Fist, handFar = Hand::Fist;
  Face face = Face::Calm;
  double spin = 0;     // turns the whole figure about the hip
  double scaleX = 1;   // squeezes the figure for turning frames (negative: mirrored)
  bool back = false;   // seen from behind: no face
  double hairFlow = 0; // how far hair and headband tails stream backwards (0..1)
};

// Dorrik's colours, the same wherever he is painted: white shirt under a blue
// jacket, red headband and soles, bare fists.
Look DorrikLook();

void DrawFighter(QPainter& p, const Look& look, const Pose& pose);
// Where a hand of the pose ends up in the cell (before spin and squeeze), so
// effects can be drawn in it.
QPointF HandAt(const Look& look, const Pose& pose, bool nearHand);

// Small helpers the sheets share.
QPointF Dir(double degrees);  // unit vector of a limb angle
void FillShaded(QPainter& p, const QPainterPath& path, const Tone& tone, QColor outline, double light = 1.6,
                double pen = 1.0);
QPainterPath Capsule(QPointF a, QPointF b, double ra, double rb);

}  // namespace kit
