/*
 * Paints a cartoon octopus from QPainterPath shapes: tapering tentacles, a tilted head with face,
 * towel and hard hat, and loose speed arcs. DrawArm samples a cubic curve through Bez and BezD and
 * builds its outline from the normals. DrawHead places its parts by offsets from the head's
 * centre, which On and TiltedEllipse turn into picture coordinates, and paints from back to front,
 * so the order of calls decides what hides what. Arms, head and hat share the one palette in Tako.
 */
#include "tools/foundry/sheets/TAKBMPOcto.h"

#include <QPolygonF>
#include <QTransform>
#include <cmath>

namespace tako {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The four weights add up to 1, so the point is a blend of the control points: t = 0 gives the
// root, t = 1 the tip, and t = 0.5 weighs them 1/8, 3/8, 3/8, 1/8.
QPointF Bez(const Arm& a, double t) {
  const double u = 1 - t;
  return a.a * (u * u * u) + a.c1 * (3 * u * u * t) + a.c2 * (3 * u * t * t) + a.b * (t * t * t);
}
// The derivative of Bez by t. Its length varies along the curve, so callers pass it through Unit
// before building a normal from it.
QPointF BezD(const Arm& a, double t) {
  const double u = 1 - t;
  return (a.c1 - a.a) * (3 * u * u) + (a.c2 - a.c1) * (6 * u * t) + (a.b - a.c2) * (3 * t * t);
}
QPointF Unit(QPointF d) {
  // The floor keeps the division finite where control points coincide. A zero vector then comes
  // back as zero, not as a unit vector.
  const double l = std::max(1e-6, std::hypot(d.x(), d.y()));
  return d / l;
}
kit::Tone Dim(const kit::Tone& t) { return {t.base.darker(125), t.shade.darker(125)}; }

// Rotates (x, y) by the head's tilt about its centre.
QPointF On(const Head& h, double x, double y) {
  // Qt's y axis points down, so a positive tilt turns clockwise on screen: at 90 degrees an offset
  // of (10, 0) lands 10 below the centre.
  const double r = h.tilt * kPi / 180;
  return h.c + QPointF(x * std::cos(r) - y * std::sin(r), x * std::sin(r) + y * std::cos(r));
}

QPainterPath TiltedEllipse(const Head& h, double cx, double cy, double rx, double ry) {
  QPainterPath e;
  e.addEllipse(QPointF(0, 0), rx, ry);
  QTransform t;
  // Qt applies the later call first: the ellipse turns about its own centre at the origin and is
  // then moved into place. Swapped, it would swing round the picture's corner.
  t.translate(On(h, cx, cy).x(), On(h, cx, cy).y());
  t.rotate(h.tilt);
  return t.map(e);
}

// The point at is already in picture coordinates, and the eye's own offsets stay upright however
// the head tilts. Shut, happy and dizzy eyes return early, so they get no white, pupil or brow.
void Eye(QPainter& p, const Head& h, QPointF at, double size, double lookX) {
  const Colours& k = Tako();
  const double r = size;
  switch (h.eyes) {
    case Eyes::Shut:
    case Eyes::Happy: {
      p.setPen(QPen(k.outline, 1.8, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      const QRectF box(at.x() - r, at.y() - r * 0.7, r * 2, r * 1.4);
      if (h.eyes == Eyes::Happy) {
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. This one
        // runs from 20 to 160 over the top of the box; the shut eye runs from 200 to 340 along its
        // bottom.
        p.drawArc(box, 20 * 16, 140 * 16);
      } else {
        p.drawArc(box, 200 * 16, 140 * 16);
      }
      return;
    }
    case Eyes::Dizzy: {
      p.setPen(QPen(k.outline, 1.6, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
      p.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
      return;
    }
    default: break;
  }
  // Alarm enlarges the white while the pupil shrinks: at size 7 the white's half-height goes from
  // 7 to 9.45 and the pupil's from 3.36 to 2.24.
  const double grow = h.eyes == Eyes::Wide ? 1.35 : 1.0;
  QPainterPath white;
  white.addEllipse(at, r * 0.85 * grow, r * grow);
  kit::FillShaded(p, white, {k.eyeWhite, QColor(210, 206, 196)}, k.outline, 0.6, 1.2);
  QPainterPath pupil;
  const double pr = h.eyes == Eyes::Wide ? r * 0.32 : r * 0.48;
  pupil.addEllipse(at + QPointF(lookX * r * 0.3, r * 0.1), pr * 0.8, pr);
  p.fillPath(pupil, k.pupil);
  p.setPen(QPen(QColor(255, 255, 255), 1.0));
  p.drawPoint(at + QPointF(lookX * r * 0.3 + pr * 0.3, -pr * 0.3));
  // A heavy brow: a working man's frown, or raised in alarm.
  p.setPen(QPen(k.skin.shade.darker(150), 2.2, Qt::SolidLine, Qt::RoundCap));
  // Smaller y is higher, so the angry brow falls towards the right, the way he faces, while the
  // ordinary one rises slightly that way.
  if (h.eyes == Eyes::Angry)
    p.drawLine(at + QPointF(-r, -r * 1.5), at + QPointF(r, -r * 1.0));
  else if (h.eyes == Eyes::Wide)
    p.drawArc(QRectF(at.x() - r, at.y() - r * 2.3, r * 2, r), 30 * 16, 120 * 16);
  else
    p.drawLine(at + QPointF(-r, -r * 1.25), at + QPointF(r, -r * 1.45));
}

void Towel(QPainter& p, const Head& h) {
  const Colours& k = Tako();
  const QPainterPath band = TiltedEllipse(h, 0, h.ry * 0.86, h.rx * 0.86, h.ry * 0.2);
  kit::FillShaded(p, band, k.towel, k.outline, 0.8);
  p.save();
  // The stripe is drawn to the full head width, wider than the band, and the clip trims it to the
  // band's curve. The restore lifts the clip again before the knot and face are painted.
  p.setClipPath(band);
  p.setPen(QPen(k.stripe.base, 2.0));
  p.drawLine(On(h, -h.rx, h.ry * 0.86), On(h, h.rx, h.ry * 0.86));
  p.restore();
  if (!h.front) {
    // The knot and its two ends behind him.
    QPainterPath knot = TiltedEllipse(h, -h.rx * 0.8, h.ry * 0.82, 4, 4);
    QPainterPath ends;
    QPolygonF e;
    e << On(h, -h.rx * 0.8, h.ry * 0.8) << On(h, -h.rx * 1.25, h.ry * 0.95) << On(h, -h.rx * 1.2, h.ry * 1.1)
      << On(h, -h.rx * 0.8, h.ry * 0.95) << On(h, -h.rx * 1.05, h.ry * 1.3) << On(h, -h.rx * 0.95, h.ry * 1.35)
      << On(h, -h.rx * 0.7, h.ry * 0.95);
    ends.addPolygon(e);
    ends.closeSubpath();
    // Joining knot and ends first gives them a single silhouette, so no outline runs between them.
    kit::FillShaded(p, ends.united(knot), k.towel, k.outline, 0.8);
  }
}

}  // namespace

// Built on the first call and kept for the whole run, so the reference stays valid. The values are
// matched to the fields of Colours by position: two swapped tones would still compile.
const Colours& Tako() {
  static const Colours k{kit::MakeTone(QColor(230, 86, 60)),  kit::MakeTone(QColor(255, 206, 170)),
                         kit::MakeTone(QColor(252, 206, 40)), kit::MakeTone(QColor(34, 150, 70)),
                         kit::MakeTone(QColor(244, 244, 236)), kit::MakeTone(QColor(60, 100, 200)),
                         {QColor(52, 30, 84), QColor(20, 10, 40)}, QColor(44, 16, 22),
                         QColor(252, 250, 240),               QColor(24, 12, 16)};
  return k;
}

void DrawArm(QPainter& p, const Arm& arm) {
  const Colours& k = Tako();
  const kit::Tone skin = arm.far ? Dim(k.skin) : k.skin;
  const int n = 30;
  QPolygonF left, right;
  for (int i = 0; i <= n; ++i) {
    const double t = double(i) / n;
    const QPointF c = Bez(arm, t), d = Unit(BezD(arm, t)), nn(-d.y(), d.x());
    // The exponent below 1 thins the arm sooner than a straight taper: from 7 to 1.6, the
    // half-width midway is about 4.0 instead of 4.3.
    const double w = arm.w0 + (arm.w1 - arm.w0) * std::pow(t, 0.85);
    left << c + nn * w;
    right << c - nn * w;
  }
  QPolygonF poly = left;
  // The right edge is walked backwards, so the polygon goes out along one side and home along the
  // other instead of crossing itself.
  for (int i = right.size() - 1; i >= 0; --i) poly << right[i];
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  path.addPolygon(poly);
  path.closeSubpath();
  path.addEllipse(arm.a, arm.w0, arm.w0);
  path.addEllipse(arm.b, arm.w1, arm.w1);
  if (arm.curl) {
    const QPointF d = Unit(BezD(arm, 1)), nn(-d.y(), d.x());
    const double r = arm.w1 + 2.6;
    // The coil lies on the side away from the suckers, which use the opposite sign. With w1 = 1.6,
    // r is 4.2 and the ring reaches from 2.8 to 5.8 about this centre.
    const QPointF c = arm.b + nn * (r * arm.suckerSide) + d * 1.0;
    QPainterPath ring;
    ring.addEllipse(c, r + 1.6, r + 1.6);
    QPainterPath hole;
    hole.addEllipse(c, r - 1.4, r - 1.4);
    path.addPath(ring.subtracted(hole));
  }
  path = path.simplified();
  kit::FillShaded(p, path, skin, k.outline, 1.4);
  // Suckers along the underside.
  const kit::Tone suck = arm.far ? Dim(k.sucker) : k.sucker;
  // At most eight suckers, at t = 0.12 to 0.82. The row ends early once the arm is thinner than
  // 2.2.
  for (double t = 0.12; t < 0.9; t += 0.1) {
    const QPointF c = Bez(arm, t), d = Unit(BezD(arm, t)), nn(-d.y(), d.x());
    const double w = arm.w0 + (arm.w1 - arm.w0) * std::pow(t, 0.85);
    if (w < 2.2) break;
    QPainterPath s;
    // Offset 0.62 plus radius 0.38 makes 1, so a sucker just touches the arm's edge without
    // passing it.
    s.addEllipse(c - nn * (w * 0.62 * arm.suckerSide), w * 0.38, w * 0.38);
    kit::FillShaded(p, s, suck, skin.shade.darker(130), 0.4, 0.8);
  }
}

// After the translate, c is the middle of the brim and the dome rises above it; w is the dome's
// width, and the brim is 1.28 times as wide.
void DrawHat(QPainter& p, QPointF c, double w, double angle) {
  const Colours& k = Tako();
  p.save();
  p.translate(c);
  p.rotate(angle);
  QPainterPath dome;
  dome.moveTo(-w * 0.5, 0);
  dome.cubicTo(-w * 0.5, -w * 0.62, w * 0.5, -w * 0.62, w * 0.5, 0);
  dome.closeSubpath();
  QPainterPath brim;
  brim.addRoundedRect(QRectF(-w * 0.64, -2.5, w * 1.28, 5), 2.5, 2.5);
  kit::FillShaded(p, dome.united(brim), k.hat, k.outline, 1.2);
  // A ridge over the crown and the green safety cross.
  p.setPen(QPen(k.hat.shade, 2.0));
  // The dome's curve peaks at three quarters of its control height, 0.465 w, so the ridge starts
  // just under the top.
  p.drawLine(QPointF(0, -w * 0.46), QPointF(0, -2.5));
  const double s = w * 0.12;
  QPainterPath cross;
  cross.addRect(QRectF(-w * 0.26 - s * 0.35, -w * 0.25 - s, s * 0.7, s * 2));
  cross.addRect(QRectF(-w * 0.26 - s, -w * 0.25 - s * 0.35, s * 2, s * 0.7));
  p.fillPath(cross.simplified(), k.cross.base);
  p.restore();
}

void DrawHead(QPainter& p, const Head& h) {
  const Colours& k = Tako();
  // The mantle: a big egg, fuller at the back of the crown.
  QPainterPath mantle = TiltedEllipse(h, 0, 0, h.rx, h.ry);
  // The second ellipse reaches 1.08 rx behind the centre and 1.07 ry above it, just past the first
  // one.
  if (!h.front) mantle = mantle.united(TiltedEllipse(h, -h.rx * 0.2, -h.ry * 0.25, h.rx * 0.88, h.ry * 0.82));
  kit::FillShaded(p, mantle, k.skin, k.outline, 2.4, 1.4);
  // Spots on his crown.
  for (const QPointF& s : {QPointF(-0.35, -0.55), QPointF(-0.1, -0.7), QPointF(-0.55, -0.2), QPointF(0.2, -0.45)}) {
    if (h.front && s.x() < -0.5) continue;
    QPainterPath spot = TiltedEllipse(h, s.x() * h.rx, s.y() * h.ry, 3.2, 2.6);
    p.fillPath(spot, k.skin.shade);
  }
  Towel(p, h);
  // Face.
  if (h.front) {
    Eye(p, h, On(h, -h.rx * 0.36, h.ry * 0.3), 7, 0);
    Eye(p, h, On(h, h.rx * 0.36, h.ry * 0.3), 7, 0);
  } else {
    Eye(p, h, On(h, h.rx * 0.52, h.ry * 0.28), 7, 1);
  }
  const QPointF m = h.front ? On(h, 0, h.ry * 0.62) : On(h, h.rx * 0.9, h.ry * 0.55);
  switch (h.mouth) {
    case Mouth::Tube:
    case Mouth::Blow: {
      // His pursed funnel, pointing forwards; blowing, it flares.
      const double r = h.mouth == Mouth::Blow ? 5.2 : 3.8;
      QPainterPath tube;
      if (h.front) {
        tube.addEllipse(m, r, r);
      } else {
        tube = kit::Capsule(m - QPointF(4, 0), m + QPointF(5, 0), r * 0.8, r);
      }
      kit::FillShaded(p, tube, k.skin, k.outline, 1.0);
      QPainterPath hole;
      // In side view the hole sits on the tube's front end, so the offset of 5 must match the one
      // given to Capsule.
      hole.addEllipse(h.front ? m : m + QPointF(5, 0), r * 0.45, r * 0.6);
      p.fillPath(hole, QColor(90, 20, 30));
      break;
    }
    case Mouth::Open: {
      QPainterPath o;
      o.addEllipse(m, 4.4, 5.2);
      kit::FillShaded(p, o, {QColor(130, 20, 40), QColor(90, 10, 30)}, k.outline, 0.5);
      break;
    }
    case Mouth::Grin: {
      p.setPen(QPen(k.outline, 1.8, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(m.x() - 7, m.y() - 6, 14, 10), 200 * 16, 140 * 16);
      break;
    }
  }
  if (h.sweat) {
    QPainterPath drop;
    // Only the drop's position follows the tilt; its curves use plain offsets, so it hangs
    // upright.
    const QPointF d = On(h, -h.rx * 0.1, -h.ry * 0.2);
    drop.moveTo(d + QPointF(0, -6));
    drop.cubicTo(d + QPointF(5, 1), d + QPointF(3, 5), d + QPointF(0, 5));
    drop.cubicTo(d + QPointF(-3, 5), d + QPointF(-5, 1), d + QPointF(0, -6));
    kit::FillShaded(p, drop, kit::MakeTone(QColor(150, 210, 255)), k.outline, 0.6);
  }
  // The hat comes last to cover the crown. The lift is added before On turns the offset, so the
  // hat rises along the head's own axis.
  if (h.hat) DrawHat(p, On(h, h.front ? 0 : -h.rx * 0.08, -h.ry * 0.72 - h.hatLift), h.rx * 1.5, h.tilt);
}

void Swish(QPainter& p, QPointF c, double r, double from, double span) {
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 250, 230), 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int(from * 16), int(span * 16));
  p.setPen(QPen(QColor(200, 220, 255), 1.4, Qt::SolidLine, Qt::RoundCap));
  // The inner arc starts 10 degrees later and covers 80% of the span: from 30 with span 100, the
  // outer runs to 130 and the inner from 40 to 120.
  p.drawArc(QRectF(c.x() - r * 0.8, c.y() - r * 0.8, 1.6 * r, 1.6 * r), int((from + 10) * 16), int(span * 0.8 * 16));
  p.restore();
}

}  // namespace tako
