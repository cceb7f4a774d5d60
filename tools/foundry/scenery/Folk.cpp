/*
 * Draws a shaded, ink-outlined person from a set of joints. RunningPose and StandingPose turn a
 * position, a ground line and a height into Joints; Figure paints those from the far limbs to the
 * near arm, through Arm, Leg, Torso and Head. Sizes are fractions of the height, with floors for
 * thin parts, so a pose can be used at different scales. A facing of -1, 0 or 1 serves as a sign
 * on sideways offsets, 0 being turned towards the viewer. Light fixes the lit side of limbs and
 * torso, while the head has gradients of its own.
 */
#include "tools/foundry/scenery/Folk.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace scenery::folk {

namespace {

const QColor Ink(18, 12, 16);
// The light comes from the upper left on every stage.
const QPointF Light(-0.6, -0.8);

QPointF Unit(QPointF v) {
  const double l = std::hypot(v.x(), v.y());
  // A zero vector has no direction, so two joints on the same point get a fixed one instead of a
  // division by zero.
  return l > 0 ? v / l : QPointF(0, 1);
}
// The side of the segment a-b facing the light, as a unit normal.
QPointF LitNormal(QPointF a, QPointF b) {
  const QPointF d = Unit(b - a);
  QPointF n(-d.y(), d.x());
  // The flip makes the result independent of the order of a and b. A vertical segment gives (-1,
  // 0), its left side, and a horizontal one gives (0, -1), its top.
  if (n.x() * Light.x() + n.y() * Light.y() < 0) n = -n;
  return n;
}

void Stroke(QPainter& p, QPointF a, QPointF b, double w, QColor c) {
  p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(a, b);
}

// A two-part limb (upper a-b, lower b-c) in one colour, outlined once, so
// the joint stays smooth; then its shadow and its lit edge.
void Limb(QPainter& p, QPointF a, QPointF b, QPointF c, double wa, double wb, QColor col) {
  // Both ink strokes come before both colours: inking the lower part after the upper one was
  // filled would draw a dark ring across the joint. The extra width of 2 leaves a rim of 1 on each
  // side.
  Stroke(p, a, b, wa + 2, Ink);
  Stroke(p, b, c, wb + 2, Ink);
  Stroke(p, a, b, wa, col);
  Stroke(p, b, c, wb, col);
  const QPointF n1 = LitNormal(a, b), n2 = LitNormal(b, c);
  // The shading stays inside the limb, whose edge is at 0.5 of its width from the axis: the shadow
  // covers 0.10 to 0.46 on the dark side and the light 0.15 to 0.37 on the other. Changing an
  // offset or a width alone can push it over the ink rim.
  Stroke(p, a - n1 * wa * 0.28, b - n1 * wa * 0.28, wa * 0.36, col.darker(145));
  Stroke(p, b - n2 * wb * 0.28, c - n2 * wb * 0.28, wb * 0.36, col.darker(145));
  Stroke(p, a + n1 * wa * 0.26, b + n1 * wa * 0.26, wa * 0.22, col.lighter(135));
  Stroke(p, b + n2 * wb * 0.26, c + n2 * wb * 0.26, wb * 0.22, col.lighter(135));
}

QPointF Lerp(QPointF a, QPointF b, double t) { return a + (b - a) * t; }

// `shade` is a QColor::darker factor: 100 leaves colours as they are, and 125, which Figure passes
// for the far side, dims them. The floor of 2.2 takes over for figures under 40 high.
void Arm(QPainter& p, QPointF sh, QPointF el, QPointF hand, double h, const Look& look, double shade) {
  const double w = std::max(2.2, h * 0.055);
  const QColor top = look.top.darker(shade), skin = look.skin.darker(shade);
  Limb(p, sh, el, hand, w, w * 0.85, look.bareArms ? skin : top);
  if (look.bareArms) {
    // A short sleeve over the shoulder.
    const QPointF end = Lerp(sh, el, 0.45);
    // The sleeve's ink and colour are both a little wider than the arm's, so they cover its
    // outline. It ends 45% of the way to the elbow.
    Stroke(p, sh, end, w + 2.2, Ink);
    Stroke(p, sh, end, w + 0.4, top);
  } else if (look.trim.alpha() > 0) {
    // A fully transparent trim means no stripe. The stripe stops at 80% of the forearm, so it does
    // not run into the hand.
    Stroke(p, sh, el, std::max(1.0, w * 0.22), look.trim.darker(shade));
    Stroke(p, el, Lerp(el, hand, 0.8), std::max(1.0, w * 0.22), look.trim.darker(shade));
  }
  // A bare arm is already skin-coloured to its round end, so only a sleeved one needs a separate
  // hand.
  if (!look.bareArms) {
    // A bare hand out of the sleeve.
    p.setPen(QPen(Ink, 1));
    p.setBrush(skin);
    p.drawEllipse(hand, w * 0.5, w * 0.5);
  }
}

void Leg(QPainter& p, QPointF hip, QPointF knee, QPointF foot, double h, int facing, const Look& look, double shade) {
  const double w = std::max(2.6, h * 0.072);
  const QColor legs = look.legs.darker(shade), skin = look.skin.darker(shade);
  Limb(p, hip, knee, foot, w, w * 0.8, look.bareLegs ? skin : legs);
  if (look.bareLegs) {
    // Shorts to above the knee.
    const QPointF end = Lerp(hip, knee, 0.7);
    Stroke(p, hip, end, w + 3, Ink);
    Stroke(p, hip, end, w + 1.2, legs);
    Stroke(p, hip + QPointF(-w * 0.2, 0), end + QPointF(-w * 0.2, 0), w * 0.3, legs.lighter(130));
  } else if (look.trim.alpha() > 0) {
    Stroke(p, hip, knee, std::max(1.0, w * 0.2), look.trim.darker(shade));
    Stroke(p, knee, foot, std::max(1.0, w * 0.2), look.trim.darker(shade));
  }
  // The shoe, its toe towards where the figure faces, with a pale sole.
  const double len = h * 0.085, ht = h * 0.034;
  // Facing the viewer, the shoe still points slightly right instead of lying centred under the
  // foot. With h = 100 it is 8.5 long: facing right it runs from 1.7 behind the foot joint to 6.8
  // ahead of it.
  const double dir = facing == 0 ? 0.3 : facing;
  // The shoe's bottom is half of ht, or 0.017 h, below the foot joint. The poses put a standing
  // foot 0.02 h above the ground, so the sole ends just on it.
  const QRectF shoe(foot.x() - len * 0.5 + dir * len * 0.3, foot.y() - ht * 0.75, len, ht * 1.25);
  p.setPen(QPen(Ink, 1));
  p.setBrush(look.shoes.darker(shade));
  p.drawRoundedRect(shoe, ht * 0.6, ht * 0.6);
  // Shoes in the exact colour of the skin count as bare feet and get no sole.
  if (look.shoes != look.skin) {
    p.setPen(QPen(QColor(235, 235, 230).darker(shade), 1));
    p.drawLine(QPointF(shoe.left() + 1, shoe.bottom() - 0.5), QPointF(shoe.right() - 1, shoe.bottom() - 0.5));
  }
}

void Torso(QPainter& p, const Joints& j, double h, int facing, const Look& look) {
  // The outline is built along the spine and across it, not along x and y, so the torso leans with
  // a runner. For an upright spine `up` is (0, -1) and `side` points right.
  const QPointF up = Unit(j.neck - j.hip);
  const QPointF side(-up.y(), up.x());
  // Seen side on the chest is narrow; turned towards us, broad.
  const double sw = facing == 0 ? h * 0.125 : h * 0.075, hw = facing == 0 ? h * 0.085 : h * 0.06;
  const QPointF neck = j.neck + up * h * 0.01;
  QPainterPath body;
  body.moveTo(neck + side * sw * 0.5);
  body.quadTo(neck + side * sw * 1.05, neck + side * sw - up * h * 0.06);
  body.cubicTo(Lerp(neck, j.hip, 0.5) + side * sw * 0.95, j.hip + side * hw * 1.05, j.hip + side * hw);
  body.lineTo(j.hip - side * hw);
  body.cubicTo(j.hip - side * hw * 1.05, Lerp(neck, j.hip, 0.5) - side * sw * 0.95, neck - side * sw - up * h * 0.06);
  body.quadTo(neck - side * sw * 1.05, neck - side * sw * 0.5);
  body.closeSubpath();
  const QPointF mid = Lerp(neck, j.hip, 0.5);
  // The gradient runs through the middle of the torso along Light, so its bright end is at the
  // upper left whichever way the body leans.
  LitShape(p, body, look.top, mid + Light * sw, mid - Light * sw, 1.2);
  // A belt or the top's hem at the hips, and a collar.
  p.setPen(QPen(look.top.darker(170), std::max(1.0, h * 0.012)));
  p.drawLine(j.hip + side * hw * 0.9 + up * h * 0.02, j.hip - side * hw * 0.9 + up * h * 0.02);
  if (look.trim.alpha() > 0 && facing == 0) {
    p.setPen(QPen(look.trim, std::max(1.0, h * 0.012)));
    p.drawLine(neck, Lerp(neck, j.hip, 0.9));
  }
}

}  // namespace

void LitShape(QPainter& p, const QPainterPath& shape, QColor c, QPointF lit, QPointF dark, double outline) {
  QLinearGradient g(lit, dark);
  g.setColorAt(0, c.lighter(140));
  g.setColorAt(0.45, c);
  g.setColorAt(1, c.darker(160));
  p.setPen(QPen(Ink, outline));
  p.setBrush(g);
  p.drawPath(shape);
}

void Segment(QPainter& p, QPointF a, QPointF b, double wa, double wb, QColor c) {
  // Splitting at the midpoint lets a straight piece reuse the limb shading. The width changes from
  // wa to wb there in one step, not as a taper.
  Limb(p, a, Lerp(a, b, 0.5), b, wa, wb, c);
}

// c is the centre of the face and r its half width; the face is 1.12 times as tall as it is wide.
// The layers depend on their order: hood or long hair behind, then face, hair, cap or band, ear
// and features.
void Head(QPainter& p, QPointF c, double r, int facing, const Look& look, bool mouthOpen) {
  p.save();
  const double ry = r * 1.12;
  const QRectF face(c.x() - r, c.y() - ry, 2 * r, 2 * ry);
  // Used as a factor, it mirrors the profile for -1 and cancels the sideways offsets for 0, so one
  // formula serves all three views.
  const double f = facing;
  // A hood lies behind the head and frames the face.
  if (look.hairStyle == Hair::Hood) {
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(look.hair);
    // The hood is larger than the face and shifted away from where it looks, so the face painted
    // next leaves a rim of cloth that is wider at the back.
    p.drawEllipse(QPointF(c.x() - f * r * 0.25, c.y() - r * 0.15), r * 1.45, ry * 1.4);
  }
  if (look.hairStyle == Hair::Long) {
    // Long hair falls behind the head to the shoulders.
    p.setPen(QPen(Ink, 1));
    p.setBrush(look.hair.darker(115));
    QPainterPath back;
    if (facing == 0) {
      back.moveTo(c.x() - r * 1.05, c.y() - r * 0.2);
      back.lineTo(c.x() - r * 1.2, c.y() + ry * 1.8);
      back.lineTo(c.x() + r * 1.2, c.y() + ry * 1.8);
      back.lineTo(c.x() + r * 1.05, c.y() - r * 0.2);
    } else {
      back.moveTo(c.x() - f * r * 0.1, c.y() - ry * 0.6);
      back.lineTo(c.x() - f * r * 1.1, c.y() - ry * 0.4);
      back.lineTo(c.x() - f * r * 1.35, c.y() + ry * 1.7);
      back.lineTo(c.x() - f * r * 0.15, c.y() + ry * 1.4);
    }
    back.closeSubpath();
    p.drawPath(back);
  }
  // The ear, then the face lit from the upper left.
  QRadialGradient skin(c + QPointF(-r * 0.35, -r * 0.4), r * 1.6);
  skin.setColorAt(0, look.skin.lighter(112));
  skin.setColorAt(0.6, look.skin);
  skin.setColorAt(1, look.skin.darker(135));
  p.setPen(QPen(Ink, 1.1));
  p.setBrush(skin);
  p.drawEllipse(face);
  if (facing != 0) {
    // The nose breaks the outline in profile.
    QPainterPath nose;
    nose.moveTo(c.x() + f * r * 0.85, c.y() - r * 0.15);
    nose.lineTo(c.x() + f * r * 1.22, c.y() + r * 0.28);
    nose.lineTo(c.x() + f * r * 0.88, c.y() + r * 0.36);
    p.drawPath(nose);
    p.setPen(Qt::NoPen);
    // An outline-free patch of skin wipes out the piece of face outline that would otherwise cut
    // the nose off from the cheek. The gradient is fixed in the painter's coordinates, so the
    // patch matches the face under it.
    p.drawEllipse(QPointF(c.x() + f * r * 0.8, c.y() + r * 0.1), r * 0.2, r * 0.25);
  }
  // The hair, clipped to a cap over the skull.
  if (look.hairStyle != Hair::Hood) {
    p.save();
    QPainterPath skull;
    skull.addEllipse(QRectF(c.x() - r * 1.1, c.y() - ry * 1.18, r * 2.2, ry * 2.2));
    QPainterPath region;
    // The hairline, as a share of ry from the centre, negative being up. For r = 10 cropped hair
    // ends about 6.2 above the centre and the other styles 3.4.
    const double line = look.hairStyle == Hair::Crop ? -0.55 : -0.3;
    if (facing == 0) {
      region.addRect(QRectF(c.x() - r * 1.3, c.y() - ry * 1.4, r * 2.6, ry * (1.4 + line)));
      if (look.hairStyle == Hair::Long || look.hairStyle == Hair::Short) {
        // From the front, long and short hair also runs down both temples, to a little below the
        // middle of the face.
        region.addRect(QRectF(c.x() - r * 1.3, c.y() - ry, r * 0.38, ry * 1.1));
        region.addRect(QRectF(c.x() + r * 0.92, c.y() - ry, r * 0.38, ry * 1.1));
      }
    } else {
      // In profile the hair sweeps down behind the ear.
      QPainterPath cap;
      cap.moveTo(c.x() + f * r * 1.3, c.y() + ry * line);
      cap.lineTo(c.x() + f * r * 0.2, c.y() + ry * line);
      cap.lineTo(c.x() - f * r * 0.05, c.y() + ry * 0.55);
      cap.lineTo(c.x() - f * r * 1.3, c.y() + ry * 0.55);
      cap.lineTo(c.x() - f * r * 1.3, c.y() - ry * 1.4);
      cap.lineTo(c.x() + f * r * 1.3, c.y() - ry * 1.4);
      cap.closeSubpath();
      region.addPath(cap);
    }
    // The region is drawn generously past the head and cut back here. Because the result is a path
    // of its own, the pen also inks the hairline, which a painter clip would leave bare.
    const QPainterPath hair = skull.intersected(region);
    QLinearGradient hg(c.x(), c.y() - ry * 1.2, c.x(), c.y() + ry * 0.5);
    hg.setColorAt(0, look.hair.lighter(150));
    hg.setColorAt(0.35, look.hair);
    hg.setColorAt(1, look.hair.darker(140));
    p.setPen(QPen(Ink, 1));
    p.setBrush(hg);
    p.drawPath(hair);
    p.restore();
  }
  if (look.hairStyle == Hair::Cap) {
    // A peaked cap over cropped hair.
    p.setPen(QPen(Ink, 1));
    // A cap takes the band's colour when there is one, otherwise the top's. The band is therefore
    // not drawn again as a headband, which is left to the else branch.
    p.setBrush(look.band.alpha() > 0 ? look.band : look.top);
    p.drawChord(QRectF(c.x() - r * 1.05, c.y() - ry * 1.2, r * 2.1, ry * 1.5), 0, 180 * 16);
    const double peak = facing == 0 ? 0.9 : 1.6;
    p.drawRoundedRect(QRectF(c.x() + (facing == 0 ? -r * 0.9 : f > 0 ? r * 0.2 : -r * peak), c.y() - ry * 0.5,
                             r * (facing == 0 ? 1.8 : peak), std::max(1.5, r * 0.28)),
                      1, 1);
  } else if (look.band.alpha() > 0) {
    p.setPen(QPen(look.band, std::max(1.6, r * 0.32)));
    p.drawLine(QPointF(c.x() - r * 0.95, c.y() - ry * 0.42), QPointF(c.x() + r * 0.95, c.y() - ry * 0.42));
  }
  // The ear, on the side of the head in profile.
  if (facing != 0 && look.hairStyle != Hair::Hood) {
    p.setPen(QPen(look.skin.darker(160), 1));
    p.setBrush(look.skin.darker(110));
    // It comes after the hair, which in profile reaches down past this spot and would hide it.
    p.drawEllipse(QPointF(c.x() - f * r * 0.12, c.y() + r * 0.12), r * 0.2, r * 0.3);
  }
  // Eyes, brows and mouth.
  const double eyeR = std::max(0.9, r * 0.15);
  auto eye = [&](double ex) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 245));
    p.drawEllipse(QPointF(ex, c.y() - r * 0.05), eyeR * 1.3, eyeR);
    p.setBrush(Ink);
    // The pupil moves towards the side the head faces, and stays centred from the front.
    p.drawEllipse(QPointF(ex + f * eyeR * 0.4, c.y() - r * 0.05), eyeR * 0.75, eyeR * 0.9);
    p.setPen(QPen(look.hair.darker(140), std::max(0.8, r * 0.12)));
    p.drawLine(QPointF(ex - eyeR * 1.4, c.y() - r * 0.38), QPointF(ex + eyeR * 1.4, c.y() - r * 0.42));
  };
  if (facing == 0) {
    eye(c.x() - r * 0.4);
    eye(c.x() + r * 0.4);
    p.setPen(QPen(look.skin.darker(150), 1));
    p.drawLine(QPointF(c.x(), c.y() + r * 0.05), QPointF(c.x() + r * 0.08, c.y() + r * 0.3));
  } else {
    eye(c.x() + f * r * 0.5);
  }
  const QPointF mouth(c.x() + f * r * 0.55, c.y() + r * 0.6);
  if (mouthOpen) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 20, 30));
    p.drawEllipse(mouth, r * (facing == 0 ? 0.3 : 0.2), r * 0.2);
  } else {
    p.setPen(QPen(look.skin.darker(170), std::max(0.8, r * 0.12)));
    p.drawLine(mouth - QPointF(r * 0.22, 0), mouth + QPointF(r * 0.22, 0));
  }
  p.restore();
}

void Figure(QPainter& p, const Joints& j, double h, int facing, const Look& look, bool mouthOpen) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  // Painter's order, far to near: the torso covers the tops of both legs, the head covers the end
  // of the neck, and the near arm comes last so that a raised hand can pass before body and face.
  Arm(p, j.shoulderF, j.elbowF, j.handF, h, look, 125);
  Leg(p, j.hip, j.kneeF, j.footF, h, facing, look, 125);
  Leg(p, j.hip, j.kneeN, j.footN, h, facing, look, 100);
  Torso(p, j, h, facing, look);
  const double r = h * 0.066;
  Stroke(p, j.neck, j.head, h * 0.05 + 2, Ink);
  Stroke(p, j.neck, j.head, h * 0.05, look.skin.darker(115));
  // A headFacing of 2 means the head follows the body; any other value turns it on its own.
  // Neither pose function sets it, so it keeps what Joints starts with.
  Head(p, j.head, r, j.headFacing == 2 ? facing : j.headFacing, look, mouthOpen);
  Arm(p, j.shoulderN, j.elbowN, j.handN, h, look, 100);
  p.restore();
}

// x is the hip's position and ground the y the feet work from; dir must be 1 or -1, since 0 would
// fold the stride onto one line. With x = 100, ground = 200, h = 100 and dir = 1 the hip is at
// (100, 150) and the neck at (107, 118), leaning forward.
Joints RunningPose(double x, double ground, double h, int dir, int phase) {
  const double f = dir;
  Joints j;
  j.hip = {x, ground - h * 0.5};
  j.neck = {x + f * h * 0.07, ground - h * 0.82};
  j.head = {x + f * h * 0.1, ground - h * 0.9};
  const QPointF sh = j.neck + QPointF(-f * h * 0.01, h * 0.03);
  // The leg in front swings through high, the one behind pushes off.
  const QPointF kneeFwd(x + f * h * 0.17, ground - h * 0.32), footFwd(x + f * h * 0.06, ground - h * 0.1);
  const QPointF kneeBack(x - f * h * 0.08, ground - h * 0.26), footBack(x - f * h * 0.27, ground - h * 0.04);
  // The arms swing against the legs, bent at the elbow.
  const QPointF elbowFwd = sh + QPointF(f * h * 0.08, h * 0.12), handFwd = elbowFwd + QPointF(f * h * 0.09, -h * 0.06);
  const QPointF elbowBack = sh + QPointF(-f * h * 0.11, h * 0.08), handBack = elbowBack + QPointF(-f * h * 0.01, h * 0.11);
  j.shoulderN = j.shoulderF = sh;
  if (phase == 0) {
    // Near leg forward goes with near arm back. In the example the front foot is at (106, 190),
    // still in the air, and the rear one at (73, 196), near the ground.
    j.kneeN = kneeFwd, j.footN = footFwd, j.kneeF = kneeBack, j.footF = footBack;
    j.elbowN = elbowBack, j.handN = handBack, j.elbowF = elbowFwd, j.handF = handFwd;
    return j;
  }
  // Half a stride on: the near leg bears him under his hips, the far one
  // swings through folded behind it, and the arms pass his sides.
  const QPointF lift(0, -h * 0.025);
  // Hip, neck, head and shoulders rise together by 0.025 h, while knees and feet are still
  // measured from the ground. The body bobs and the supporting foot stays down.
  j.hip += lift, j.neck += lift, j.head += lift;
  const QPointF s2 = sh + lift;
  j.shoulderN = j.shoulderF = s2;
  j.kneeN = QPointF(x + f * h * 0.07, ground - h * 0.27);
  j.footN = QPointF(x - f * h * 0.01, ground - h * 0.02);
  j.kneeF = QPointF(x + f * h * 0.02, ground - h * 0.31);
  j.footF = QPointF(x - f * h * 0.17, ground - h * 0.2);
  j.elbowN = s2 + QPointF(f * h * 0.03, h * 0.13);
  j.handN = j.elbowN + QPointF(f * h * 0.1, -h * 0.03);
  j.elbowF = s2 + QPointF(-f * h * 0.06, h * 0.12);
  j.handF = j.elbowF + QPointF(f * h * 0.02, h * 0.08);
  return j;
}

Joints StandingPose(double x, double ground, double h, int facing, int gesture) {
  const double f = facing;
  Joints j;
  j.hip = {x, ground - h * 0.5};
  j.neck = {x, ground - h * 0.83};
  j.head = {x + f * h * 0.01, ground - h * 0.905};
  // Side on, the far shoulder lies towards where he faces; facing us, the
  // "far" arm is his left, on the right of the picture.
  const double sw = facing == 0 ? h * 0.11 : h * 0.03, side = facing == 0 ? 1 : f;
  j.shoulderN = j.neck + QPointF(-side * sw, h * 0.035);
  j.shoulderF = j.neck + QPointF(side * sw, h * 0.035);
  j.elbowN = j.shoulderN + QPointF(-side * h * 0.03, h * 0.15);
  j.handN = j.elbowN + QPointF(-side * h * 0.005, h * 0.14);
  j.elbowF = j.shoulderF + QPointF(side * h * 0.03, h * 0.15);
  j.handF = j.elbowF + QPointF(side * h * 0.005, h * 0.14);
  // Gesture 1 raises the near hand only and 2 raises both, so this test includes 2. The hanging
  // arm set above is overwritten from the elbow on; with h = 100 the hand ends 84.5 above the
  // ground, about level with the chin.
  if (gesture >= 1) {
    // The near hand comes up beside his face to make a point.
    j.elbowN = j.shoulderN + QPointF(-side * h * 0.08, h * 0.1);
    j.handN = j.elbowN + QPointF(-side * h * 0.01, -h * 0.15);
  }
  if (gesture == 2) {
    j.elbowF = j.shoulderF + QPointF(side * h * 0.08, h * 0.1);
    j.handF = j.elbowF + QPointF(side * h * 0.01, -h * 0.15);
  }
  // The feet stand 0.05 h either side of x and the knees slightly closer. In profile the far foot
  // is therefore the one in front.
  const double stance = h * 0.05;
  j.kneeN = {x - side * stance * 0.8, ground - h * 0.26};
  j.footN = {x - side * stance, ground - h * 0.02};
  j.kneeF = {x + side * stance * 0.8, ground - h * 0.26};
  j.footF = {x + side * stance, ground - h * 0.02};
  return j;
}

}  // namespace scenery::folk
