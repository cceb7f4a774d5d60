/*
 * Turns a Look and a Pose into a painted side-view figure. Solve walks from the hip along each
 * limb and yields joint positions, which the part painters join up with capsules, polygons and
 * ellipses. Most parts end in FillShaded, which lays down the shade, the lit area and then the
 * outline. DrawFighter fixes the painting order, so that near parts cover far ones, and it alone
 * applies spin and squeeze. HandAt runs the same Solve, so effects placed with it follow the drawn
 * arm.
 */
#include "tools/foundry/kit/Fighter.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <cmath>
#include <vector>

namespace kit {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Scales a colour towards black but lets blue keep a little more: with k 0.78, a grey of 100
// becomes 78, 78, 84. Keep k at or below 1, because only blue is capped at 255.
QColor Darker(QColor c, double k) {
  return QColor(int(c.red() * k), int(c.green() * k), int(std::min(255.0, c.blue() * k + 6)));
}
// Dims both tones by the same factor, so a far limb keeps its shading contrast while it recedes
// behind the near one.
Tone Far(const Tone& t) { return {Darker(t.base, 0.78), Darker(t.shade, 0.78)}; }

// A frame on the body: origin, an "up" axis and a "forward" axis.
struct Frame {
  // The axes are unit vectors at right angles, in screen space where y grows downwards. An upright
  // frame therefore has up (0, -1) and fw (1, 0).
  QPointF o, up, fw;
  QPointF at(double forward, double upward) const { return o + fw * forward + up * upward; }
  // Takes y downwards, as a drawing on paper would, so a negative y lies above the origin. Mixing
  // this up with at() flips a shape upside down.
  QPointF pt(double x, double yDown) const { return at(x, -yDown); }
};

// A positive angle leans the frame forwards: at 90 degrees up becomes (1, 0) and forward becomes
// (0, 1).
Frame HeadFrame(QPointF centre, double angle) {
  const double r = angle * kPi / 180;
  return {centre, QPointF(std::sin(r), -std::cos(r)), QPointF(std::cos(r), std::sin(r))};
}

// Builds a closed polygon from points given in units of s, x forwards and y down. With s at a head
// radius of 8.5, the point {1.0, -0.62} lands 8.5 px ahead of the origin and 5.27 px above it, so
// head shapes grow with headR.
QPainterPath Poly(const Frame& f, std::initializer_list<QPointF> pts, double s) {
  QPolygonF poly;
  for (const QPointF& q : pts) poly << f.pt(q.x() * s, q.y() * s);
  QPainterPath path;
  path.addPolygon(poly);
  path.closeSubpath();
  return path;
}

QPainterPath Ellipse(const Frame& f, double cx, double cy, double rx, double ry) {
  QPainterPath e;
  e.addEllipse(QPointF(0, 0), rx, ry);
  // The ellipse's x axis is mapped onto forward and its y axis onto down. It is shaped round (0,
  // 0) first and moved afterwards, so the turn does not swing it away from its centre.
  QTransform t(f.fw.x(), f.fw.y(), -f.up.x(), -f.up.y(), 0, 0);
  QPainterPath out = t.map(e);
  return out.translated(f.pt(cx, cy));
}

// Joint positions in cell pixels, before spin and squeeze. Names ending in F belong to the limbs
// that DrawFighter paints with far set. The body frame is kept so that torso shapes lean with the
// pose.
struct Joints {
  QPointF hip, shoulderN, shoulderF, neck, head;
  QPointF kneeN, ankleN, toeN, kneeF, ankleF, toeF;
  QPointF elbowN, wristN, elbowF, wristF;
  Frame body;
};

// Each limb segment starts where the last one ended but uses its own absolute angle. Changing a
// thigh angle therefore moves the shin without turning it.
Joints Solve(const Look& L, const Pose& P) {
  Joints j;
  const double t = P.torso * kPi / 180;
  j.body = {P.hip, QPointF(std::sin(t), -std::cos(t)), QPointF(std::cos(t), std::sin(t))};
  j.hip = P.hip;
  j.shoulderN = j.body.at(0, L.torso * 0.86);
  // The far shoulder sits 1.5 px back and slightly higher than the near one, so two arms with
  // equal angles do not hide each other completely.
  j.shoulderF = j.body.at(-1.5, L.torso * 0.88);
  j.neck = j.body.at(1, L.torso);
  // The head angle is added to the torso angle, so unlike the limbs the head is posed relative to
  // the body. DrawHead builds its frame from the same sum, and the two must agree.
  const Frame hf = HeadFrame(j.neck, P.torso + P.head);
  j.head = hf.at(0.6, L.headR * 0.95);
  j.kneeN = P.hip + Dir(P.legNear.upper) * L.thigh;
  j.ankleN = j.kneeN + Dir(P.legNear.lower) * L.shin;
  j.toeN = j.ankleN + Dir(P.legNear.end) * L.foot;
  // DrawFighter works out this same offset hip for the far leg. Change both together, or the drawn
  // thigh will start away from the point its knee was solved from.
  const QPointF hipF = j.body.at(-1.5, 0);
  j.kneeF = hipF + Dir(P.legFar.upper) * L.thigh;
  j.ankleF = j.kneeF + Dir(P.legFar.lower) * L.shin;
  j.toeF = j.ankleF + Dir(P.legFar.end) * L.foot;
  j.elbowN = j.shoulderN + Dir(P.armNear.upper) * L.upperArm;
  j.wristN = j.elbowN + Dir(P.armNear.lower) * L.foreArm;
  j.elbowF = j.shoulderF + Dir(P.armFar.upper) * L.upperArm;
  j.wristF = j.elbowF + Dir(P.armFar.lower) * L.foreArm;
  return j;
}

// Paints bands across the line from a to b and lets the clip trim them to the limb. IntersectClip
// narrows a clip the painter may already have instead of replacing it.
void Stripes(QPainter& p, const QPainterPath& clip, QPointF a, QPointF b, QColor c, double gap, double width) {
  p.save();
  p.setClipPath(clip, Qt::IntersectClip);
  const QPointF d = b - a;
  const double len = std::hypot(d.x(), d.y());
  // A shorter line has no usable direction, so it gets no stripes and the division below never
  // sees zero.
  if (len > 0.1) {
    const QPointF u = d / len, n(-u.y(), u.x());
    QPen pen(c, width);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    // Starting half a gap in keeps the first band off the joint. A 23 px segment with a gap of 7
    // gets bands at 3.5, 10.5 and 17.5. Each reaches 12 px to both sides, beyond the limb's edge.
    for (double s = gap * 0.5; s < len; s += gap) {
      const QPointF m = a + u * s;
      p.drawLine(m - n * 12, m + n * 12);
    }
  }
  p.restore();
}

// Paints trousers first, then what the style wears over them, and the shoe last so that it covers
// the ankle. Widths scale with limb, but the shoe is in fixed pixels and follows only the foot's
// length and direction.
void DrawLeg(QPainter& p, const Look& L, QPointF hip, QPointF knee, QPointF ankle, QPointF toe, bool far) {
  const double w = L.limb;
  const Tone pants = far ? Far(L.pants) : L.pants;
  const Tone shoes = far ? Far(L.shoes) : L.shoes;
  QPainterPath thigh = Capsule(hip, knee, 6.6 * w, 5.2 * w);
  QPainterPath shin = Capsule(knee, ankle, 5.0 * w, 3.6 * w);
  if (L.style == Style::Brawler) {
    // Loose trousers: the shin flares a little at the hem.
    shin = shin.united(Capsule(knee + (ankle - knee) * 0.75, ankle, 4.4 * w, 4.6 * w));
  }
  // One outline round the whole leg, so the knee reads as a bend, not a joint.
  FillShaded(p, thigh.united(shin), pants, L.outline);
  if (L.style == Style::Stretcher) {
    const QColor stripe = far ? Darker(L.pantsStripe.base, 0.78) : L.pantsStripe.base;
    Stripes(p, thigh, hip, knee, stripe, 7, 2.6);
    // Taking the thigh out of the shin's clip stops two sets of stripes from crossing where the
    // capsules overlap at the knee.
    Stripes(p, shin.subtracted(thigh), knee, ankle, stripe, 7, 2.6);
    // Boots to mid-shin.
    QPainterPath boot = Capsule(knee + (ankle - knee) * 0.45, ankle, 4.6 * w, 4.2 * w);
    FillShaded(p, boot, shoes, L.outline);
  } else if (L.style == Style::Queen) {
    // Thigh boots with a turned-down top and a seam up the front.
    const QPointF top = hip + (knee - hip) * 0.5;
    // Both halves are united before filling, so the bent boot has no outline across the knee. It
    // starts halfway up the thigh.
    QPainterPath boot = Capsule(top, knee, 5.6 * w, 5.1 * w).united(Capsule(knee, ankle, 5.0 * w, 3.7 * w));
    FillShaded(p, boot, shoes, L.outline);
    QPen rim(far ? Darker(L.trim.base, 0.78) : L.trim.base, 2.0);
    p.setPen(rim);
    const QPointF t = knee - hip;
    const double tl = std::max(0.1, std::hypot(t.x(), t.y()));
    const QPointF tn(-t.y() / tl, t.x() / tl);
    // tn is the thigh's unit normal, so the rim lies square across the boot top however the leg is
    // raised.
    p.drawLine(top - tn * 5.4 * w, top + tn * 5.4 * w);
    p.setPen(QPen(far ? Darker(shoes.base, 0.7) : shoes.base.lighter(135), 1.0));
    // The seam stops short of both joints: on a 23 px shin it runs from about 3.5 to 20.7 px below
    // the knee.
    p.drawLine(knee + (ankle - knee) * 0.15, ankle - (ankle - knee) * 0.1);
  } else {
    // The cuff sits 86% down the shin, about 19.8 px of 23, just above the shoe.
    const QPointF hemA = knee + (ankle - knee) * 0.86;
    QPen cuff(far ? Darker(L.trim.base, 0.78) : L.trim.base, 2.0);
    p.setPen(cuff);
    const QPointF d = ankle - knee;
    const double len = std::max(0.1, std::hypot(d.x(), d.y()));
    const QPointF n(-d.y() / len, d.x() / len);
    p.drawLine(hemA - n * 4.3 * w, hemA + n * 4.3 * w);
  }
  // The shoe: a rounded wedge from heel to toe with a light sole.
  const QPointF along = toe - ankle;
  const double fl = std::max(0.1, std::hypot(along.x(), along.y()));
  const QPointF u = along / fl, dn(-u.y(), u.x());
  // Of the two normals this picks the one pointing down the screen, so the sole stays underneath
  // when the foot points backwards. For u (-1, 0), dn is (0, -1) and is flipped to (0, 1).
  const QPointF down = dn.y() > 0 ? dn : -dn;
  QPolygonF shoe;
  // The points run from the upper heel down to the sole, along to the toe and back over the
  // instep. The small u offsets push heel and toe past the joints.
  shoe << ankle - u * 3.5 - down * 2.5 << ankle - u * 4.0 + down * 3.2 << toe + u * 1.5 + down * 3.2
       << toe + u * 2.2 + down * 0.5 << toe - u * 2.0 - down * 2.6;
  QPainterPath sp;
  sp.addPolygon(shoe);
  sp.closeSubpath();
  FillShaded(p, sp, shoes, L.outline);
  QPen sole(far ? Darker(L.sole.base, 0.8) : L.sole.base, 1.6);
  p.setPen(sole);
  p.drawLine(ankle - u * 3.6 + down * 2.6, toe + u * 1.6 + down * 2.6);
}

// dir must be a unit vector, since the offsets here are multiples of it; DrawArm passes the
// forearm's direction. The hand thus always continues the forearm.
void DrawHand(QPainter& p, const Look& L, QPointF wrist, QPointF dir, Hand hand, bool far) {
  const Tone glove = far ? Far(L.glove) : L.glove;
  const double k = L.limb;
  const QPointF c = wrist + dir * 3.2 * k;
  QPainterPath h;
  if (hand == Hand::Fist) {
    h.addEllipse(c, 4.6 * k, 4.6 * k);
  } else if (hand == Hand::Open) {
    const QPointF n(-dir.y(), dir.x());
    QPolygonF palm;
    palm << wrist + n * 3 * k << wrist + (dir * 7 + n * 3.4) * k << wrist + dir * 8.5 * k
         << wrist + (dir * 7 - n * 3.2) * k << wrist - n * 3 * k;
    h.addPolygon(palm);
    h.closeSubpath();
    // The thumb is united with the palm so that the hand gets a single outline.
    h = h.united(Capsule(wrist + n * 2 * k, wrist + (n * 5 + dir * 3) * k, 1.6 * k, 1.4 * k));
  } else {
    h.addEllipse(c, 3.6 * k, 3.6 * k);
    h = h.united(Capsule(c, c + dir * 5 * k, 1.5 * k, 1.2 * k));
  }
  FillShaded(p, h, glove, L.outline);
}

// Paints from shoulder to hand, so each piece overlaps the end of the one before it. Cuffs, wraps
// and gloves are further capsules laid over the bare arm.
void DrawArm(QPainter& p, const Look& L, QPointF s, QPointF e, QPointF w, Hand hand, bool far) {
  const double k = L.limb;
  const Tone sleeve = L.style == Style::Brawler ? L.jacket : L.skin;
  const Tone upperTone = far ? Far(sleeve) : sleeve;
  const Tone skin = far ? Far(L.skin) : L.skin;
  // A jacket sleeve is thicker than a bare arm. The elbow end is 0.8 thinner, so the sleeve tapers
  // from 5.4 to 4.6 and the bare arm from 4.0 to 3.2.
  const double us = L.style == Style::Brawler ? 5.4 : 4.0;
  FillShaded(p, Capsule(s, e, us * k, (us - 0.8) * k), upperTone, L.outline);
  FillShaded(p, Capsule(e, w, 3.9 * k, 3.0 * k), skin, L.outline);
  const QPointF d = w - e;
  // With elbow and wrist at the same point the floor leaves dir as a zero vector instead of
  // dividing by zero.
  const double len = std::max(0.1, std::hypot(d.x(), d.y()));
  const QPointF dir = d / len;
  if (L.style == Style::Brawler) {
    // Rolled-up sleeve cuff at the elbow.
    FillShaded(p, Capsule(e - (e - s) * 0.12, e + dir * 1.5, 4.9 * k, 4.4 * k), far ? Far(L.jacket) : L.jacket,
               L.outline);
    // Hand wraps.
    FillShaded(p, Capsule(w - dir * 3.5, w, 3.3 * k, 3.3 * k), far ? Far(L.trim) : L.trim, L.outline);
  } else {
    // Long gloves to the elbow.
    FillShaded(p, Capsule(e + dir * 5, w, 3.6 * k, 3.2 * k), far ? Far(L.glove) : L.glove, L.outline);
  }
  DrawHand(p, L, w, dir, hand, far);
}

void DrawTorso(QPainter& p, const Look& L, const Pose& P, const Joints& j) {
  const Frame& f = j.body;
  const double s = L.torso / 30.0, c = L.chest;
  // The first number is height above the hip and the second is distance forwards, the reverse of
  // Poly's order. Heights are in thirtieths of the torso, so T(15, 4) is halfway up and 4 px ahead
  // at chest scale 1.
  auto T = [&](double a, double b) { return f.at(b * c, a * s); };
  auto path = [&](std::initializer_list<QPointF> pts) {
    QPolygonF poly;
    for (const QPointF& q : pts) poly << T(q.x(), q.y());
    QPainterPath pp;
    pp.addPolygon(poly);
    pp.closeSubpath();
    return pp;
  };
  // Pelvis, in the trousers or the leotard.
  QPainterPath pelvis = Ellipse(f, 0, -1, 8.5 * c, 6.5);
  // The outline climbs the back, where the second number is negative, crosses the shoulders and
  // comes down the front.
  const QPainterPath body = path({{-1, -8}, {8, -7.5}, {17, -9}, {25, -9.5}, {30, -6}, {32, 1}, {30, 6},
                                  {25, 10.5}, {19, 10.5}, {13, 7.5}, {6, 7.5}, {-1, 8}});
  if (L.style == Style::Brawler) {
    FillShaded(p, pelvis, L.pants, L.outline);
    FillShaded(p, body, L.top, L.outline);
    // Muscle lines on the bare chest and stomach.
    p.setPen(QPen(L.top.shade, 1.0));
    p.drawLine(T(21, 5), T(19, 10));
    p.drawLine(T(12, 4), T(12, 7));
    // The open jacket: back and sides, with a flared hem and a raised collar.
    const double flare = 3 + 4 * P.hairFlow;
    // Only the rear hem point uses the flare: it moves from 12.5 behind the spine at rest to 16.5
    // at full flow. The front edge stops near 3, which leaves the chest painted beneath it in
    // view.
    const QPainterPath jacket = path({{-2, -9.5 - flare}, {7, -8.5}, {17, -10}, {25, -10.5}, {31, -7},
                                      {33.5, -1}, {33, 3}, {28, 2}, {22, 3.5}, {15, 2}, {8, 3}, {-2, 3.5}});
    FillShaded(p, jacket, L.jacket, L.outline);
    p.setPen(QPen(L.jacket.shade, 1.0));
    p.drawLine(T(14, -4), T(2, -5));
    // Belt.
    QPainterPath belt = path({{1.5, -8.6}, {4.5, -8.6}, {4.5, 8.0}, {1.5, 8.2}});
    FillShaded(p, belt, L.trim, L.outline, 0.8);
  } else {
    // Leotard over hips and body, with a lightning trim.
    FillShaded(p, pelvis, L.top, L.outline);
    const QPainterPath suit = path({{-1, -7}, {8, -6}, {17, -7}, {25, -8}, {30, -5}, {31, 1}, {29, 5},
                                    {24, 8.5}, {19, 8}, {13, 6}, {6, 6.5}, {-1, 7.5}});
    FillShaded(p, suit, L.top, L.outline);
    if (L.style == Style::Queen) {
      // A corset laced down the front, a jewelled belt and a high collar.
      p.setPen(QPen(L.trim.base, 1.2));
      // Five slanted laces, starting at heights 8, 12, 16, 20 and 24.
      for (double a = 8; a < 26; a += 4) p.drawLine(T(a, 3.5), T(a + 2, 6.5));
      QPainterPath belt = path({{1.5, -7.4}, {4.5, -7.2}, {4.5, 7.0}, {1.5, 7.6}});
      FillShaded(p, belt, L.trim, L.outline, 0.8);
      // Ellipse takes pixels with y down, so the torso scale is applied by hand here. The jewel
      // lands 3 units up, the middle of the belt's 1.5 to 4.5.
      FillShaded(p, Ellipse(f, 6.5 * c, -3 * s, 2.0, 2.0), L.band, L.outline, 0.5);
      QPainterPath collar = path({{27, -8}, {35, -7}, {36, -1}, {31, 1}, {29, -4}});
      FillShaded(p, collar, L.jacket, L.outline);
    } else {
      p.setPen(QPen(L.trim.base, 2.0));
      p.drawPolyline(QPolygonF() << T(28, -5) << T(20, 3) << T(16, -3) << T(6, 6));
    }
    // Bare shoulders and neck above the leotard.
    FillShaded(p, Ellipse(f, 0.5, -29.5 * s, 5.5, 3.8), L.skin, L.outline);
  }
}

// Works from back to front: neck, trailing hair or band tails, skull, ear, top hair, headgear and
// face. Pen and brush are left changed on return; the save and restore in DrawFighter contain
// that.
void DrawHead(QPainter& p, const Look& L, const Pose& P, const Joints& j) {
  const double r = L.headR;
  const Frame h = HeadFrame(j.head, P.torso + P.head);
  // Neck.
  FillShaded(p, Capsule(j.neck, j.head, 3.6, 3.4), L.skin, L.outline);
  const double flow = P.hairFlow;
  if (L.style == Style::Queen) {
    // Long straight hair falling down her back, lifting as she moves.
    QPainterPath mane = Poly(h, {{0.2, -1.15}, {-0.7, -1.2}, {-1.35, -0.6}, {-1.5 - 0.9 * flow, 0.6 - 0.4 * flow},
                                 {-1.8 - 1.6 * flow, 2.1 - 1.0 * flow}, {-1.55 - 1.9 * flow, 3.2 - 1.4 * flow},
                                 {-0.9 - 1.5 * flow, 2.9 - 1.2 * flow}, {-0.8 - 0.9 * flow, 1.9 - 0.6 * flow},
                                 {-0.4, 1.1}, {-0.2, 0.2}},
                             r);
    // The mane goes down before the skull, which then hides its roots. The torso is already
    // painted, so the hair falls over the back.
    FillShaded(p, mane, L.hair, L.outline);
    p.setPen(QPen(L.hair.shade, 1.0));
    p.drawLine(h.pt(-1.0 * r, 0.1 * r), h.pt((-1.3 - 1.2 * flow) * r, (2.4 - 0.9 * flow) * r));
  } else if (L.style == Style::Stretcher) {
    // A high ponytail that fountains up from the crown and whips out behind.
    QPainterPath tail = Poly(h, {{-0.2, -1.1}, {-0.6, -2.1}, {-1.5 - 0.4 * flow, -2.5 + 0.3 * flow},
                                 {-2.6 - 0.6 * flow, -1.9 + 0.5 * flow}, {-3.0 - 0.7 * flow, -0.6 + 0.4 * flow},
                                 {-2.3 - 0.4 * flow, -1.2 + 0.3 * flow}, {-2.4 - 0.5 * flow, -0.1 + 0.2 * flow},
                                 {-1.8 - 0.2 * flow, -1.0}, {-1.0, -0.9}},
                             r);
    FillShaded(p, tail, L.hair, L.outline);
  } else {
    // Headband tails streaming behind.
    const Tone band = L.band;
    // Each flow term pulls a point backwards and most also lift it. At full flow the point {-2.5,
    // 0.5} becomes {-3.6, -0.1}, which for a radius of 8.5 is 30.6 px behind the head's centre and
    // just above it.
    QPainterPath tails = Poly(h, {{-0.8, -0.55}, {-1.7 - flow * 0.9, -0.2 - flow * 0.4}, {-2.5 - flow * 1.1, 0.5 - flow * 0.6},
                                  {-2.2 - flow * 1.1, 0.75 - flow * 0.5}, {-1.6 - flow * 0.6, 0.35}, {-1.9 - flow * 0.8, 1.3 - flow * 0.5},
                                  {-1.6 - flow * 0.7, 1.45 - flow * 0.4}, {-1.0, 0.3}},
                              r);
    FillShaded(p, tails, band, L.outline);
  }
  // Skull and jaw.
  QPainterPath skull = Ellipse(h, 0, 0, r * 0.93, r * 1.02);
  // The polygon adds the profile of the face and chin to the round skull. Uniting them first
  // avoids an outline across the cheek.
  skull = skull.united(Poly(h, {{0.2, 0.2}, {0.98, 0.05}, {1.05, 0.32}, {0.88, 0.5}, {0.9, 0.7}, {0.55, 1.05}, {0.0, 0.95}}, r));
  FillShaded(p, skull, L.skin, L.outline);
  // Ear.
  if (!P.back && L.style == Style::Brawler)
    FillShaded(p, Ellipse(h, -0.12 * r, 0.08 * r, r * 0.2, r * 0.28), L.skin, L.outline, 0.6);
  // Hair.
  QPainterPath hair;
  if (L.style == Style::Brawler) {
    hair = Poly(h, {{0.85, -0.45}, {0.75, -1.0}, {0.35, -1.05}, {0.55, -1.55}, {0.0, -1.1}, {-0.2, -1.7},
                    {-0.45, -1.05}, {-1.05, -1.45}, {-0.95, -0.75}, {-1.6 - 0.3 * flow, -0.7}, {-1.0, -0.2},
                    {-1.35 - 0.2 * flow, 0.25}, {-0.9, 0.35}, {-0.85, 0.8}, {-0.45, 0.45}, {-0.35, -0.05},
                    {0.1, -0.35}, {0.5, -0.3}},
                r);
    // Seen from behind, an extra ellipse of hair covers most of the skull that the face would
    // otherwise occupy.
    if (P.back) hair = hair.united(Ellipse(h, -0.1 * r, -0.1 * r, r * 0.95, r * 0.9));
  } else {
    hair = Poly(h, {{0.9, -0.3}, {0.95, -0.9}, {0.5, -1.3}, {0.65, -1.75}, {0.0, -1.3}, {-0.3, -1.9}, {-0.6, -1.2},
                    {-1.3, -1.4}, {-1.0, -0.6}, {-1.2, 0.2}, {-0.8, 0.9}, {-0.55, 0.35}, {-0.3, -0.1}, {0.3, -0.45}},
                r);
    if (P.back) hair = hair.united(Ellipse(h, -0.1 * r, 0, r, r));
  }
  FillShaded(p, hair, L.hair, L.outline);
  if (L.style == Style::Brawler) {
    // The headband across the forehead.
    QPainterPath band = Poly(h, {{1.0, -0.62}, {1.0, -0.3}, {-1.0, -0.22}, {-1.0, -0.62}}, r);
    // Trimming the band to the head's silhouette makes its straight ends follow the curve of skull
    // and hair.
    band = band.intersected(skull.united(hair));
    FillShaded(p, band, L.band, L.outline, 0.8);
    FillShaded(p, Ellipse(h, -0.92 * r, -0.42 * r, 2.2, 2.0), L.band, L.outline, 0.6);
  } else if (L.style == Style::Queen) {
    // A tiara with three points over the fringe.
    QPainterPath tiara = Poly(h, {{0.75, -0.95}, {0.55, -1.45}, {0.35, -1.05}, {0.1, -1.6}, {-0.15, -1.1},
                                  {-0.4, -1.45}, {-0.5, -0.95}, {0.1, -0.85}},
                              r);
    FillShaded(p, tiara, L.trim, L.outline, 0.6);
    FillShaded(p, Ellipse(h, 0.1 * r, -1.25 * r, 1.4, 1.4), L.band, L.outline, 0.4);
  } else {
    FillShaded(p, Ellipse(h, -0.6 * r, -1.0 * r, 2.4, 2.0), L.trim, L.outline, 0.6);
  }
  // Everything below belongs to the face, so new features that should show from behind must go
  // above this.
  if (P.back) return;
  // Face.
  p.setPen(QPen(L.eye, 1.3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  const QPointF eye = h.pt(0.55 * r, -0.12 * r);
  switch (P.face) {
    case Face::Hurt:
      // These offsets are in screen axes, so the cross keeps its shape while its centre follows
      // the head's tilt.
      p.drawLine(eye + QPointF(-1.5, -1.2), eye + QPointF(1.5, 1.2));
      p.drawLine(eye + QPointF(-1.5, 1.2), eye + QPointF(1.5, -1.2));
      break;
    case Face::Grin:
      p.drawLine(h.pt(0.4 * r, -0.1 * r), h.pt(0.75 * r, -0.16 * r));
      break;
    // Calm, Shout and Sly share this open eye and differ in the mouth.
    default: {
      p.drawLine(h.pt(0.45 * r, -0.08 * r), h.pt(0.72 * r, -0.12 * r));
      p.setPen(QPen(QColor(250, 250, 245), 1.0));
      p.drawPoint(h.pt(0.62 * r, -0.06 * r));
      if (L.style != Style::Brawler) {
        // Long lashes flicked back.
        p.setPen(QPen(L.eye, 1.0));
        p.drawLine(h.pt(0.45 * r, -0.1 * r), h.pt(0.3 * r, -0.3 * r));
      }
    }
  }
  // Brow, set hard for the brawler, arched and sly for the stretcher.
  p.setPen(QPen(L.style == Style::Brawler ? L.hair.shade : L.eye, 1.2));
  if (L.style == Style::Brawler)
    p.drawLine(h.pt(0.35 * r, -0.42 * r), h.pt(0.82 * r, -0.28 * r));
  else
    p.drawLine(h.pt(0.4 * r, -0.35 * r), h.pt(0.8 * r, -0.45 * r));
  // Mouth.
  const QPointF mouth = h.pt(0.72 * r, 0.55 * r);
  if (P.face == Face::Shout || P.face == Face::Hurt) {
    QPainterPath m;
    m.addEllipse(mouth, 1.8, 2.0);
    p.fillPath(m, QColor(120, 20, 30));
  } else {
    p.setPen(QPen(L.style == Style::Brawler ? Darker(L.skin.shade, 0.7) : L.style == Style::Queen ? QColor(170, 10, 40) : QColor(200, 40, 110), 1.1));
    // Grin and Sly lift the rear corner of the mouth by 0.8 px; the other faces that reach this
    // line get a level one.
    const QPointF off = P.face == Face::Grin || P.face == Face::Sly ? QPointF(-1.8, -0.8) : QPointF(-1.6, 0);
    p.drawLine(mouth + off, mouth + QPointF(0.8, 0));
  }
}

}  // namespace

// Blue is cut less than red and green and then raised, which cools the shade. The base (240, 188,
// 138) gives (148, 112, 114).
Tone MakeTone(QColor base) { return {base, QColor(int(base.red() * 0.62), int(base.green() * 0.6), int(std::min(255.0, base.blue() * 0.7 + 18)))}; }

// Sine goes into x and cosine into y because 0 degrees hangs straight down the screen: 0 gives (0,
// 1) and 90 gives (1, 0).
QPointF Dir(double degrees) {
  const double r = degrees * kPi / 180;
  return {std::sin(r), std::cos(r)};
}

// Joins two circles with a four-sided bridge to make a tapered limb. Winding fill keeps the
// overlaps solid, where odd-even fill would punch holes in them.
QPainterPath Capsule(QPointF a, QPointF b, double ra, double rb) {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  path.addEllipse(a, ra, ra);
  path.addEllipse(b, rb, rb);
  const QPointF d = b - a;
  const double len = std::hypot(d.x(), d.y());
  // When the ends coincide there is no direction for a bridge, and the circles alone make the
  // shape.
  if (len > 0.01) {
    const QPointF n(-d.y() / len, d.x() / len);
    QPolygonF quad;
    quad << a + n * ra << b + n * rb << b - n * rb << a - n * ra;
    path.addPolygon(quad);
    path.closeSubpath();
  }
  // Merging the pieces removes the inner edges, so an outline drawn later runs only round the
  // outside.
  return path.simplified();
}

// The lit area is the shape's overlap with a copy of itself moved right and up. At the default
// light of 1.6 the move is 2.24 px, leaving a rim that wide in shade at the lower left. A larger
// light widens the rim. The move is made in the painter's coordinates, so spin turns the light
// with the figure.
void FillShaded(QPainter& p, const QPainterPath& path, const Tone& tone, QColor outline, double light, double pen) {
  p.save();
  p.setPen(Qt::NoPen);
  p.fillPath(path, tone.shade);
  // Light from above and ahead: what the shape still covers when moved
  // towards the light is lit; the rest is the shaded rim.
  const QPainterPath lit = path.intersected(path.translated(light * 1.4, -light * 1.4));
  p.fillPath(lit, tone.base);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(outline, pen));
  // The outline comes last because the pen straddles the edge and the fills would cover its inner
  // half.
  p.drawPath(path);
  p.restore();
}

// Gives a point 3.2 px beyond the wrist along the forearm. At the default limb scale this is the
// centre DrawHand uses for a fist.
QPointF HandAt(const Look& L, const Pose& P, bool nearHand) {
  const Joints j = Solve(L, P);
  const QPointF e = nearHand ? j.elbowN : j.elbowF, w = nearHand ? j.wristN : j.wristF;
  const QPointF d = w - e;
  const double len = std::max(0.1, std::hypot(d.x(), d.y()));
  return w + d / len * 3.2;
}

void DrawFighter(QPainter& p, const Look& L, const Pose& P) {
  p.save();
  // The painter applies these steps to points in reverse: the hip moves to the origin, the figure
  // is squeezed, then turned, then moved back. The hip therefore stays put, and the squeeze runs
  // along the figure's own width even when it is spun.
  p.translate(P.hip);
  p.rotate(P.spin);
  p.scale(P.scaleX, 1);
  p.translate(-P.hip);
  const Joints j = Solve(L, P);
  // The order gives the depth: far limbs, near leg, torso, head, and the near arm over everything.
  DrawArm(p, L, j.shoulderF, j.elbowF, j.wristF, P.handFar, true);
  DrawLeg(p, L, j.body.at(-1.5, 0), j.kneeF, j.ankleF, j.toeF, true);
  DrawLeg(p, L, j.hip, j.kneeN, j.ankleN, j.toeN, false);
  DrawTorso(p, L, P, j);
  DrawHead(p, L, P, j);
  DrawArm(p, L, j.shoulderN, j.elbowN, j.wristN, P.handNear, false);
  p.restore();
}

// pantsStripe stays unset because DrawLeg reads it only for the Stretcher style. Proportions and
// outline keep the defaults in Look.
Look DorrikLook() {
  Look L;
  L.style = Style::Brawler;
  L.skin = MakeTone(QColor(240, 188, 138));
  L.hair = MakeTone(QColor(58, 40, 30));
  L.top = MakeTone(QColor(238, 236, 224));
  L.jacket = MakeTone(QColor(44, 86, 200));
  L.pants = MakeTone(QColor(78, 72, 90));
  L.shoes = MakeTone(QColor(238, 238, 238));
  L.sole = MakeTone(QColor(214, 40, 40));
  L.band = MakeTone(QColor(228, 32, 28));
  // Copied from skin, so it must follow the line that sets skin.
  L.glove = L.skin;
  L.trim = MakeTone(QColor(206, 156, 64));
  return L;
}

}  // namespace kit
