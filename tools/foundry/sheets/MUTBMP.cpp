// Viv-Ivuvavu's sheet: a wiry, rubber-limbed former stage star in a magenta
// leotard, striped tights and a wild green ponytail. Her base set faces left;
// the set 529 px to the right faces right. Her victory is a little ballet
// number, since she once danced the prima role.
#include <cmath>

#include "assets/MutbmpRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/kit/Effects.h"
#include "tools/foundry/kit/Fighter.h"
#include "tools/foundry/kit/Sprite.h"
#include "tools/foundry/sheets/Looks.h"

namespace kit {

// Later statements copy earlier ones: band takes trim and jacket takes top, so those two must be
// set first. The lengths on the thigh line are in cell pixels; LimbBody uses L.torso to find the
// shoulder.
Look VivLook() {
  Look L;
  L.style = Style::Stretcher;
  L.skin = MakeTone(QColor(246, 208, 190));
  L.hair = MakeTone(QColor(70, 210, 90));
  L.top = MakeTone(QColor(214, 40, 156));
  L.pants = MakeTone(QColor(112, 52, 170));
  L.pantsStripe = MakeTone(QColor(170, 240, 70));
  L.shoes = MakeTone(QColor(252, 178, 36));
  L.sole = MakeTone(QColor(120, 40, 20));
  L.glove = MakeTone(QColor(150, 226, 70));
  L.trim = MakeTone(QColor(255, 226, 60));
  L.band = L.trim;
  L.jacket = L.top;
  L.eye = QColor(40, 10, 50);
  L.thigh = 29, L.shin = 29, L.foot = 12, L.torso = 31, L.upperArm = 19, L.foreArm = 18, L.headR = 8;
  L.limb = 0.8;
  L.chest = 0.86;
  return L;
}

}  // namespace kit

namespace {

using kit::Face;
using kit::Hand;
using kit::Pose;

// Recolours a copy, so the caller's look is untouched. Sole, band and jacket are not in the list,
// and since band and jacket hold their own copies of trim and top, they keep their normal colours.
kit::Look Charged(kit::Look L, bool bright) {
  const QColor a = bright ? QColor(255, 255, 190) : QColor(150, 230, 255);
  const QColor b = bright ? QColor(230, 110, 255) : QColor(60, 130, 255);
  for (kit::Tone* t : {&L.skin, &L.top, &L.pants, &L.shoes, &L.glove, &L.trim}) *t = {a, b};
  // The same colour goes in twice, so the stripes show no shading, unlike the two-colour tones set
  // above.
  L.pantsStripe = {b, b};
  L.hair = {b, kit::MakeTone(b).shade};
  L.outline = QColor(30, 20, 90);
  return L;
}

// The base pose for walking, standing strikes, guard, hit, shock, grab and landing, so a change
// here moves them all. Angles are in degrees. A torso of 0 is upright and positive leans right; a
// limb angle of 0 hangs straight down, 90 points right and 180 straight up. Legs list thigh, shin,
// foot.
Pose Stance() {
  Pose s;
  s.hip = {48, 66};
  s.torso = 12;
  s.head = -10;
  s.armNear = {70, 130};
  s.armFar = {50, 115};
  s.handNear = s.handFar = Hand::Open;
  s.legNear = {24, -8, 118};
  s.legFar = {-20, -16, 104};
  s.face = Face::Sly;
  s.hairFlow = 0.3;
  return s;
}

// k must be 0 to 3, as it indexes the four-entry tables directly. Whatever is not set here, such
// as torso, head and face, comes from Stance.
Pose Walk(int k) {
  Pose s = Stance();
  // A sneaking tiptoe with claws out, bobbing on every step.
  static constexpr double nearThigh[4] = {24, 10, -10, 6};
  static constexpr double nearShin[4] = {-8, -28, -14, -4};
  static constexpr double farThigh[4] = {-20, -6, 18, 2};
  static constexpr double farShin[4] = {-16, -30, -6, -26};
  // y grows downwards, so 63 on the odd frames lifts her three pixels above the stance height of
  // 66.
  static constexpr double hipY[4] = {66, 63, 66, 63};
  s.legNear = {nearThigh[k], nearShin[k], 118};
  s.legFar = {farThigh[k], farShin[k], 104};
  s.hip.setY(hipY[k]);
  // The arms also change on odd frames only: the near arm goes from 70, 130 to 82, 110 while the
  // far arm goes from 50, 115 to 40, 130.
  s.armNear = {70.0 + (k % 2) * 12, 130.0 - (k % 2) * 20};
  s.armFar = {50.0 - (k % 2) * 10, 115.0 + (k % 2) * 15};
  s.hairFlow = 0.3 + 0.3 * (k % 2);
  return s;
}

// Built from an empty pose rather than from Stance, so changes to the stance do not reach it. The
// hip drops 32 pixels, and the far shin at -90 lies flat behind her.
Pose Crouch() {
  Pose s;
  s.hip = {46, 98};
  s.torso = 26;
  s.head = -22;
  s.armNear = {80, 140};
  s.armFar = {60, 120};
  s.handNear = s.handFar = Hand::Open;
  s.legNear = {76, -48, 100};
  s.legFar = {18, -90, -40};
  s.face = Face::Sly;
  s.hairFlow = 0.4;
  return s;
}

// The body of a stretching limb: the limb runs off the cell's front edge,
// where the separate strip picture carries it on.
void LimbToEdge(QPainter& p, const kit::Look& L, QPointF from, QPointF to, double radius, bool leg) {
  const QPainterPath limb = kit::Capsule(from, to, radius, radius);
  kit::FillShaded(p, limb, leg ? L.pants : L.glove, L.outline);
  const QPointF d = to - from;
  // The floor of 0.1 avoids dividing by zero when both ends fall on the same point.
  const double len = std::max(0.1, std::hypot(d.x(), d.y()));
  // u runs along the limb and n across it, so the bands stay square to the limb at whatever angle
  // it leaves.
  const QPointF u = d / len, n(-u.y(), u.x());
  p.save();
  // The bands reach 8 pixels to either side, well past the limb's radius; the clip trims them to
  // its outline, and restore then lifts it.
  p.setClipPath(limb);
  p.setPen(leg ? QPen(L.pantsStripe.base, 2.4, Qt::SolidLine, Qt::FlatCap) : QPen(L.glove.shade, 1.0));
  for (double k = leg ? 8 : 10; k < len; k += leg ? 7 : 8) p.drawLine(from + u * k - n * 8, from + u * k + n * 8);
  p.restore();
}

// Where the limb leaves the body cell: its strip is drawn at these heights
// below oppY, with the limb's tip in the strip's top rows.
constexpr double kLimbY = 14;
// With kLimbY added, the standing punch leaves at 30, the standing kick at 53, the crouching punch
// at 62 and the crouching kick at 89.
double LimbExitY(bool leg, bool crouching) { return (leg ? (crouching ? 75 : 39) : (crouching ? 48 : 16)) + kLimbY; }

QImage LimbBody(const kit::Look& L, bool leg, bool crouching) {
  constexpr double kDeg = 180 / 3.14159265358979323846;
  Pose s = crouching ? Crouch() : Stance();
  s.face = Face::Shout;
  s.hairFlow = 0.8;
  if (!leg) {
    s.hip = crouching ? QPointF(42, 98) : QPointF(44, 68);
    s.torso = crouching ? 18 : 14;
  } else {
    // A negative torso leans her back, away from the kicking leg. Hip and torso must both be final
    // before root is worked out below.
    s.hip = crouching ? QPointF(42, 100) : QPointF(44, 64);
    s.torso = crouching ? -10 : -18;
    s.head = 14;
    s.legFar = crouching ? kit::Limb{30, -80, -40} : kit::Limb{-6, 0, 100};
    s.armNear = {40, 120};
  }
  const double t = s.torso / kDeg;
  // A kick starts at the hip, a punch 86% of the way up the torso. For the standing punch, hip 44,
  // 68 and torso 14 give a shoulder near 50.4, 42.1.
  const QPointF root = leg ? s.hip : s.hip + QPointF(std::sin(t), -std::cos(t)) * (L.torso * 0.86);
  // x is 104 in a cell 100 wide, so the limb's rounded end falls outside and the edge cuts it
  // flat.
  const QPointF exit(104, LimbExitY(leg, crouching));
  // Taking x before y gives the pose's own convention, 0 down and 90 right. The standing punch
  // comes to about 103 degrees, slightly above level, and the pose's own limb is turned to the
  // same line.
  const double a = std::atan2(exit.x() - root.x(), exit.y() - root.y()) * kDeg;
  if (leg)
    s.legNear = {a, a, a};
  else
    s.armNear = {a, a};
  // The radii 4.4 and 3.4 equal those at the left end of LimbStrip's leg and arm, so the thickness
  // matches where the pictures meet.
  return kit::FighterCell(100, 130, L, s, [&](QPainter& p) { LimbToEdge(p, L, root, exit, leg ? 4.4 : 3.4, leg); });
}

// The stretching limb itself, tip at the right end.
QImage LimbStrip(const kit::Look& L, bool leg) {
  return kit::RenderCell(150, 50, [&](QPainter& p) {
    const double y = kLimbY;
    if (!leg) {
      // Starting at -6 keeps the rounded end off the picture, leaving a flat cut at the left edge
      // to meet the body.
      kit::FillShaded(p, kit::Capsule(QPointF(-6, y), QPointF(136, y), 3.4, 3.6), L.glove, L.outline);
      p.setPen(QPen(L.glove.shade, 1.0));
      for (double x = 2; x < 132; x += 8) p.drawLine(QPointF(x, y - 2.4), QPointF(x, y + 2.4));
      QPainterPath fist;
      fist.addRoundedRect(QRectF(130, y - 8, 17, 16), 6, 6);
      kit::FillShaded(p, fist, L.glove, L.outline);
      p.setPen(QPen(L.outline, 1.0));
      p.drawLine(QPointF(141, y - 7), QPointF(141, y + 7));
      p.drawLine(QPointF(136, y - 3), QPointF(146, y - 3));
      // Drawn last, the cuff covers the join between arm and fist.
      kit::FillShaded(p, kit::Capsule(QPointF(127, y - 1), QPointF(131, y - 1), 4.6, 4.6), L.trim, L.outline);
    } else {
      const QPainterPath tube = kit::Capsule(QPointF(-6, y), QPointF(124, y), 4.4, 4.8);
      kit::FillShaded(p, tube, L.pants, L.outline);
      p.save();
      p.setClipPath(tube);
      p.setPen(QPen(L.pantsStripe.base, 2.4, Qt::SolidLine, Qt::FlatCap));
      for (double x = -2; x < 128; x += 7) p.drawLine(QPointF(x, y - 6), QPointF(x - 2, y + 6));
      p.restore();
      QPolygonF boot;
      // The toe's highest point is y - 14, which is row 0 while kLimbY is 14; a smaller kLimbY
      // would cut it off.
      boot << QPointF(116, y - 6) << QPointF(136, y - 7) << QPointF(141, y - 14) << QPointF(148, y - 13)
           << QPointF(148, y + 8) << QPointF(116, y + 6);
      QPainterPath bp;
      bp.addPolygon(boot);
      // addPolygon leaves the path open, so it is closed here to give the outline its last side.
      bp.closeSubpath();
      kit::FillShaded(p, bp, L.shoes, L.outline);
      p.setPen(QPen(L.sole.base, 2.0));
      p.drawLine(QPointF(146.5, y - 12), QPointF(146.5, y + 7));
    }
  });
}

// A little hop back on the block: her feet stay clear of the rows above her
// shadow strip, which the guard's mask would otherwise reach into.
Pose Guard() {
  Pose s = Stance();
  s.hip.ry() -= 8;
  s.torso = -6;
  s.head = 12;
  s.armNear = {72, 172};
  s.armFar = {86, 166};
  s.handNear = s.handFar = Hand::Fist;
  s.face = Face::Calm;
  return s;
}

Pose Hit() {
  Pose s = Stance();
  s.hip = {58, 66};
  s.torso = -28;
  s.head = -24;
  s.armNear = {-30, 20};
  s.armFar = {-55, -10};
  s.legNear = {26, 0, 110};
  s.legFar = {-22, -10, 100};
  s.face = Face::Hurt;
  s.hairFlow = 1.0;
  return s;
}

Pose ShockPose(bool alt) {
  Pose s = Stance();
  s.torso = alt ? -4 : 6;
  s.head = alt ? 10 : -10;
  // The near arm pumps between the two frames while the far arm swings past straight up, from 160
  // to 170 and on to -170 for the forearm.
  s.armNear = {alt ? 120.0 : 100.0, alt ? 150.0 : 135.0};
  s.armFar = {alt ? 170.0 : 160.0, alt ? -170.0 : 176.0};
  s.legNear = {26, 0, 115};
  s.legFar = {-26, -6, 105};
  s.face = Face::Grin;
  s.hairFlow = 1.0;
  return s;
}

// Sparks round her, kept between her hair and the floor.
void Crackle(QPainter& p, std::uint32_t seed) {
  kit::Dice d(seed);
  for (int i = 0; i < 9; ++i) {
    // Each bolt runs outwards, starting 16 to 26 from the centre and ending 12 to 22 further on.
    // At the limit of 48, stretched by 1.2 vertically, the end points stay within x 2 to 98 and y
    // 8 to 124 of the 100x130 cell.
    const double a = d.range(0, 6.283), r0 = d.range(16, 26), r1 = r0 + d.range(12, 22);
    const QPointF c(50, 66);
    kit::Lightning(p, c + QPointF(std::cos(a) * r0, std::sin(a) * r0 * 1.2),
                   c + QPointF(std::cos(a) * r1, std::sin(a) * r1 * 1.2), 4, 3, d, QColor(255, 255, 180),
                   QColor(90, 60, 240), 1.4);
  }
}

// Torso near -90 and legs near 90 lay her out flat, head to the left and feet to the right, which
// is why the caller gives her a 150x50 cell.
Pose Lying() {
  Pose s;
  s.hip = {72, 40};
  s.torso = -94;
  s.head = 16;
  s.armNear = {-130, -70};
  s.armFar = {-60, -100};
  s.handNear = s.handFar = Hand::Open;
  s.legNear = {80, 96, 170};
  s.legFar = {86, 92, 175};
  s.face = Face::Hurt;
  s.hairFlow = 0.4;
  return s;
}

// Step 0 lunges with both arms out level; any other step leans back with the fists overhead.
Pose Grab(int step) {
  Pose s = Stance();
  if (step == 0) {
    s.hip.rx() -= 8;
    s.torso = 18;
    s.head = -14;
    s.armNear = {84, 76};
    s.armFar = {96, 82};
    s.face = Face::Shout;
  } else {
    s.torso = -24;
    s.head = 18;
    s.armNear = {130, 160};
    s.armFar = {176, -150};
    s.handNear = s.handFar = Hand::Fist;
    s.face = Face::Grin;
    s.hairFlow = 0.9;
  }
  return s;
}

// Also the starting point for VictoryPose, so its legs carry over into the laugh. Upper arms back
// and forearms forward put the hands at her hips.
Pose Landed() {
  Pose s = Stance();
  s.torso = 0;
  s.head = -6;
  s.armNear = {-20, 60};
  s.armFar = {-30, 50};
  s.legNear = {10, -2, 110};
  s.legFar = {-10, -4, 100};
  s.face = Face::Grin;
  return s;
}

// Both frames share one pose, standing on a straight far leg with the near knee raised. The back
// frame is flipped and seen from behind, so alternating the two reads as a turn.
Pose Pirouette(bool back) {
  Pose s;
  s.hip = {50, 64};
  s.torso = 0;
  s.head = -4;
  s.armNear = {96, 70};
  s.armFar = {168, -150};
  s.handNear = Hand::Open;
  s.legFar = {0, 0, 10};
  s.legNear = {80, -80, 30};
  s.face = Face::Grin;
  s.hairFlow = 1.0;
  if (back) {
    s.scaleX = -1;
    s.back = true;
  }
  return s;
}

// Expects 2 to 6; 6 has no case of its own and takes the default.
Pose VictoryPose(int n) {
  Pose s = Landed();
  s.hairFlow = 1.0;
  switch (n) {
    case 2:  // arabesque
      s.hip = {56, 66};
      s.torso = 40;
      s.head = -36;
      s.armNear = {145, 135};
      s.armFar = {-120, -110};
      s.legFar = {-135, -150, -165};
      s.legNear = {-2, 0, 10};
      break;
    case 3:  // arms up in a V on her toes
      s.armNear = {118, 140};
      s.armFar = {172, 176};
      s.handNear = s.handFar = Hand::Open;
      s.legNear = {6, 0, 12};
      s.legFar = {-6, 0, 8};
      // The legs are nearly straight here, so the hip rises four pixels to leave room for them.
      s.hip.ry() -= 4;
      break;
    case 4:  // a curtsy
      s.hip = {50, 70};
      s.torso = 36;
      s.head = -6;
      s.armNear = {36, 40};
      s.armFar = {-60, -80};
      s.legNear = {30, -20, 110};
      s.legFar = {-40, -50, 100};
      break;
    case 5:  // a mocking laugh, hand to her mouth
      s.torso = -16;
      s.head = 18;
      s.armNear = {60, 170};
      s.armFar = {-30, 50};
      s.face = Face::Shout;
      break;
    default:  // the final pose: hand on hip, finger to the sky
      s.torso = -6;
      s.head = 12;
      s.armFar = {168, 176};
      s.handFar = Hand::Point;
      s.armNear = {-30, 60};
      s.legNear = {22, -6, 112};
      s.legFar = {-4, 0, 100};
      s.face = Face::Grin;
      break;
  }
  return s;
}

}  // namespace

FOUNDRY_SHEET(MUTBMP) {
  const kit::Look L = kit::VivLook();
  auto faced = [&](const iv::SheetSprite& r, const QImage& cell) { kit::PlaceFaced(c, r, cell, false); };
  auto fig = [&](const Pose& pose) { return kit::FighterInside(100, 130, L, pose); };

  for (int k = 0; k < 4; ++k) faced(iv::MutWalk[k], fig(Walk(k)));
  faced(iv::MutCrouch, fig(Crouch()));
  faced(iv::MutFist, LimbBody(L, false, false));
  faced(iv::MutLeg, LimbBody(L, true, false));
  faced(iv::MutCrouchFist, LimbBody(L, false, true));
  faced(iv::MutCrouchLeg, LimbBody(L, true, true));
  faced(iv::MutGuard, fig(Guard()));
  faced(iv::MutHit, fig(Hit()));
  // The second frame takes the charged colours and the alternate pose together, and seeds 21 and
  // 22 give each frame its own sparks.
  for (int s = 0; s < 2; ++s) {
    const kit::Look lit = s == 1 ? Charged(L, true) : L;
    faced(iv::MutShock[s],
          kit::FighterInside(100, 130, lit, ShockPose(s == 1), [s](QPainter& p) { Crackle(p, 21 + s); }));
  }
  faced(iv::MutKnockDown, kit::FighterInside(150, 50, L, Lying()));
  for (int s = 0; s < 2; ++s) faced(iv::MutGrab[s], fig(Grab(s)));

  const QImage fist = LimbStrip(L, false), leg = LimbStrip(L, true);
  kit::Place(c, iv::MutFistStripR, fist);
  kit::Place(c, iv::MutLegStripR, leg);
  // The left-facing strips are the same pictures flipped, so their tips lie at the left end.
  kit::Place(c, iv::MutFistStripL, kit::Mirrored(fist));
  kit::Place(c, iv::MutLegStripL, kit::Mirrored(leg));

  kit::Place(c, iv::MutLanded, fig(Landed()));
  kit::Place(c, iv::MutVictorySpin[0], fig(Pirouette(false)));
  kit::Place(c, iv::MutVictorySpin[1], fig(Pirouette(true)));
  // n runs from 0 to 4 and becomes poses 2 to 6, ending on the finger raised to the sky.
  for (int n = 0; n < 5; ++n) kit::Place(c, iv::MutVictory[n], fig(VictoryPose(2 + n)));
  kit::PlaceShadow(c, iv::MutShadowStrip, iv::MutShadowRows);
}
