// The two builds that share only the skeleton with the brawler: a small
// furry forest beast (ears, snout, eye mask, leaf sprout, bushy ringed tail,
// clawed paws) and an armoured warlord (horned helm with glowing eyes,
// pauldrons, spiked gauntlets, breastplate and a cape that streams behind).
#include <QPolygonF>
#include <cmath>

#include "tools/foundry/kit/FighterParts.h"

namespace kit::parts {

namespace {

// The length is floored at 0.1, so two coinciding points give a zero vector instead of a division
// by zero. Anything shorter than 0.1 comes back shorter than one: (0.05, 0) gives (0.5, 0).
QPointF Unit(QPointF d) {
  const double len = std::max(0.1, std::hypot(d.x(), d.y()));
  return d / len;
}

// Takes points in cell pixels, in order round the shape; Poly is the counterpart for points given
// in a body frame.
QPainterPath Blob(std::initializer_list<QPointF> pts) {
  QPolygonF poly;
  for (const QPointF& q : pts) poly << q;
  QPainterPath path;
  path.addPolygon(poly);
  path.closeSubpath();
  return path;
}

// The position is in head radii, x forwards and y down, so it follows the head's tilt. The strokes
// are then offset along the cell's own axes, so cross, arc and brow stay level while the head
// turns. The size matters only for the open eye.
void Eye(QPainter& p, const Frame& h, double r, const Look& L, Face face, QPointF at, double size) {
  const QPointF c = h.pt(at.x() * r, at.y() * r);
  p.setPen(QPen(L.eye, 1.3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  switch (face) {
    case Face::Hurt:
      p.drawLine(c + QPointF(-1.8, -1.6), c + QPointF(1.8, 1.6));
      p.drawLine(c + QPointF(-1.8, 1.6), c + QPointF(1.8, -1.6));
      return;
    case Face::Grin:
      // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this
      // is the upper half of the oval: an eye closed by a smile.
      p.drawArc(QRectF(c.x() - 2.2, c.y() - 1.2, 4.4, 3.2), 0, 180 * 16);
      return;
    default: {
      QPainterPath white;
      white.addEllipse(c, size, size * 1.1);
      p.fillPath(white, QColor(252, 250, 240));
      QPainterPath pupil;
      const double lid = face == Face::Sly ? 0.5 : 0.0;
      // A sly look flattens the pupil: its half-height falls from 0.72 to 0.72 - 0.5 * 0.4 = 0.52
      // of the size.
      pupil.addEllipse(c + QPointF(size * 0.3, size * 0.15), size * 0.62, size * (0.72 - lid * 0.4));
      p.fillPath(pupil, L.eye);
      p.setPen(QPen(QColor(255, 255, 255), 1.0));
      p.drawPoint(c + QPointF(size * 0.45, -size * 0.3));
      if (face == Face::Sly || face == Face::Shout) {
        p.setPen(QPen(L.outline, 1.3));
        // The brow's front end stays put and its rear end moves: 1.5 for a shout makes it slope
        // down to the front, 0.6 for a sly look makes it rise.
        p.drawLine(c + QPointF(-size, -size * (face == Face::Shout ? 1.5 : 0.6)), c + QPointF(size, -size * 0.9));
      }
    }
  }
}

// --- the forest beast -------------------------------------------------------

void CritterTail(QPainter& p, const Look& L, const Pose& P, const Joints& j) {
  const Frame& f = j.body;
  // Flow moves the tail's points back and down in the body frame: the last one goes from 20 behind
  // and 34 up at rest to 29 behind and 24 up at full flow.
  const double flow = P.hairFlow;
  // A plume that sweeps back from the rump and curls up behind the back.
  const QPointF a = f.at(-7, 2), b = f.at(-20 - 6 * flow, 8 - 4 * flow), c = f.at(-27 - 8 * flow, 22 - 8 * flow),
                d = f.at(-20 - 9 * flow, 34 - 10 * flow);
  // The capsules share end points and radii (8, then 9) and are joined into one path, so the
  // outline runs round the plume and not across its joints.
  QPainterPath tail = Capsule(a, b, 5, 8).united(Capsule(b, c, 8, 9)).united(Capsule(c, d, 9, 6));
  FillShaded(p, tail, L.hair, L.outline);
  p.save();
  // The bands reach 12 px to either side, past the plume's widest radius of 9, and the clip trims
  // them to its edge. Without the restore below, the parts drawn next would be clipped too.
  p.setClipPath(tail);
  p.setPen(QPen(Darker(L.hair.shade, 0.7), 4.2, Qt::SolidLine, Qt::FlatCap));
  for (const QPointF& m : {b, (b + c) / 2, c, (c + d) / 2}) {
    // The direction comes from the stretch between b and c for every band, so the four stay
    // parallel even where the tail bends.
    const QPointF n = Unit(QPointF(-(c - b).y(), (c - b).x()));
    p.drawLine(m - n * 12, m + n * 12);
  }
  p.restore();
  // The pale tip.
  FillShaded(p, Capsule(d, d + Unit(d - c) * 2, 5.4, 4.0), L.top, L.outline, 0.8);
}

// The joints arrive solved, so the limb scale changes thickness and not length.
void CritterLeg(QPainter& p, const Look& L, QPointF hip, QPointF knee, QPointF ankle, QPointF toe, bool far) {
  const double w = L.limb;
  const Tone fur = far ? Far(L.pants) : L.pants;
  const Tone paw = far ? Far(L.shoes) : L.shoes;
  FillShaded(p, Capsule(hip, knee, 7.5 * w, 5.8 * w).united(Capsule(knee, ankle, 5.2 * w, 4.0 * w)), fur, L.outline);
  const QPointF u = Unit(toe - ankle);
  QPainterPath foot = Capsule(ankle - u * 1.5, toe, 4.6 * w, 4.2 * w);
  FillShaded(p, foot, paw, L.outline);
  p.setPen(QPen(L.outline, 1.0));
  const QPointF n(-u.y(), u.x());
  // Two short strokes, 1.6 * w to either side of the foot's middle line, split the paw into three
  // toes.
  for (double k : {-1.6, 1.6}) p.drawLine(toe + n * k * w - u * 2.5, toe + n * k * w + u * 1.5);
}

// Here w is the wrist and k the thickness scale, whereas in CritterLeg w is the scale.
void CritterArm(QPainter& p, const Look& L, QPointF s, QPointF e, QPointF w, Hand hand, bool far) {
  const double k = L.limb;
  const Tone fur = far ? Far(L.pants) : L.pants;
  const Tone claw = far ? Far(L.glove) : L.glove;
  FillShaded(p, Capsule(s, e, 5.0 * k, 4.0 * k).united(Capsule(e, w, 4.0 * k, 3.6 * k)), fur, L.outline);
  const QPointF u = Unit(w - e), n(-u.y(), u.x());
  const QPointF c = w + u * 2.5 * k;
  QPainterPath pawPath;
  pawPath.addEllipse(c, 4.4 * k, 4.4 * k);
  FillShaded(p, pawPath, fur, L.outline);
  // Three claws, fanned when the paw is open.
  const double spread = hand == Hand::Fist ? 0.25 : 0.6;
  // The outer claws lean off the forearm's line by about 14 degrees for a fist (0.25) and 31 for
  // an open paw (0.6); Hand::Point takes the open values. Their bases lie 3.6 * k from the paw's
  // centre, within its radius of 4.4 * k, so no gap shows.
  for (int i = -1; i <= 1; ++i) {
    const QPointF dir = Unit(u + n * (spread * i));
    const QPointF base = c + dir * 3.6 * k;
    QPainterPath cl = Blob({base + n * 1.3, base + dir * (hand == Hand::Fist ? 3.5 : 6.0) * k, base - n * 1.3});
    FillShaded(p, cl, claw, L.outline, 0.6, 0.8);
  }
}

void CritterHead(QPainter& p, const Look& L, const Pose& P, const Joints& j) {
  const double r = L.headR;
  // The head's angle is added to the torso's, so a lean tilts the head too unless the pose
  // counters it.
  const Frame h = HeadFrame(j.head, P.torso + P.head);
  // Ears: the far one first, then the near one.
  FillShaded(p, Ellipse(h, 0.15 * r, -0.95 * r, 0.34 * r, 0.46 * r), Far(L.hair), L.outline);
  QPainterPath skull = Ellipse(h, 0, 0, r, r * 0.92);
  skull = skull.united(Ellipse(h, 0.78 * r, 0.28 * r, 0.5 * r, 0.36 * r));  // the snout
  // Fluffy cheeks.
  skull = skull.united(Poly(h, {{-0.2, 0.5}, {-0.5, 1.0}, {0.0, 0.85}, {0.3, 1.05}, {0.45, 0.7}}, r));
  // Snout and cheeks are already part of this path, so one outline encloses them.
  FillShaded(p, skull, L.pants, L.outline);
  FillShaded(p, Ellipse(h, -0.35 * r, -0.9 * r, 0.36 * r, 0.48 * r), L.pants, L.outline);
  if (!P.back) FillShaded(p, Ellipse(h, -0.33 * r, -0.86 * r, 0.18 * r, 0.28 * r), L.top, L.outline, 0.6, 0.6);
  // The leaf she keeps on her crown.
  const QPointF stem = h.pt(0.0, -0.9 * r);
  // Flow drags the tip back from 0.5 to 0.9 of the head radius while the stem stays in place.
  const QPointF tip = h.pt((-0.5 - 0.4 * P.hairFlow) * r, -1.9 * r);
  const QPointF side = Unit(QPointF(-(tip - stem).y(), (tip - stem).x())) * (0.3 * r);
  FillShaded(p, Blob({stem, (stem + tip) / 2 + side, tip, (stem + tip) / 2 - side}), L.band, L.outline, 0.8);
  p.setPen(QPen(L.band.shade, 0.9));
  p.drawLine(stem, tip);
  // What follows belongs to the face; the ears and leaf above show from both sides.
  if (P.back) return;
  // The pale muzzle and the dark mask round the eye.
  FillShaded(p, Ellipse(h, 0.78 * r, 0.42 * r, 0.42 * r, 0.24 * r), L.top, L.outline, 0.6, 0.6);
  p.fillPath(Ellipse(h, 0.45 * r, -0.12 * r, 0.42 * r, 0.3 * r), L.hair.shade);
  Eye(p, h, r, L, P.face, QPointF(0.5, -0.14), 0.2 * r);
  // Nose.
  QPainterPath nose = Ellipse(h, 1.2 * r, 0.14 * r, 0.16 * r, 0.13 * r);
  p.fillPath(nose, L.outline);
  // Mouth.
  const QPointF m = h.pt(0.85 * r, 0.58 * r);
  if (P.face == Face::Shout || P.face == Face::Hurt) {
    QPainterPath mouth;
    mouth.addEllipse(m, 1.8, 2.2);
    p.fillPath(mouth, QColor(150, 30, 50));
  } else {
    p.setPen(QPen(L.outline, 1.0));
    // Starting at 200 and spanning 140 degrees, the arc ends at 340 and is centred on 270, its
    // lowest point, so both ends of the mouth turn up.
    p.drawArc(QRectF(m.x() - 2.2, m.y() - 2.0, 4.4, 3.0), 200 * 16, 140 * 16);
  }
}

void CritterTorso(QPainter& p, const Look& L, const Joints& j) {
  const Frame& f = j.body;
  const double c = L.chest;
  // With a torso of 30 the oval's centre is 14.4 up and its half-height 18.6, so it runs from 4.2
  // below the frame's origin to 33 above. The second ellipse widens the rump.
  QPainterPath body = Ellipse(f, 0, -L.torso * 0.48, 10.5 * c, L.torso * 0.62);
  body = body.united(Ellipse(f, 0, -3, 11 * c, 8));
  FillShaded(p, body, L.pants, L.outline);
  QPainterPath belly = Ellipse(f, 4.5 * c, -L.torso * 0.42, 6 * c, L.torso * 0.48);
  // The patch reaches 4.5 + 6 = 10.5 times the chest scale forwards, as far as the body itself, so
  // the intersection holds it to the silhouette.
  FillShaded(p, belly.intersected(body), L.top, L.outline, 0.8, 0.7);
}

// --- the armoured warlord ---------------------------------------------------

void WarlordCape(QPainter& p, const Look& L, const Pose& P, const Joints& j) {
  const Frame& f = j.body;
  // The length counts from the top of the torso, so the torso cancels out in the hem's height:
  // with the default proportions it hangs 23 + 0.6 * 23 = 36.8 px below the body frame's origin.
  const double flow = P.hairFlow, len = L.torso + L.thigh + L.shin * 0.6;
  // From both shoulders down behind the body; the hem streams back.
  const QPointF top = f.at(-3, L.torso * 0.92), front = f.at(4, L.torso * 0.9);
  const QPointF hemBack = f.at(-16 - 22 * flow, L.torso - len + 10 * flow);
  const QPointF hemMid = f.at(-8 - 14 * flow, L.torso - len - 2 + 8 * flow);
  const QPointF hemFront = f.at(-2 - 6 * flow, L.torso - len + 4);
  // The midpoints between the hem's corners are lifted by 4 and 3 px, which scallops the edge.
  QPainterPath cape = Blob({front, top + QPointF(0, -2), f.at(-10, L.torso * 0.7), f.at(-16 - 10 * flow, 0),
                            hemBack, (hemBack + hemMid) / 2 + f.up * 4, hemMid, (hemMid + hemFront) / 2 + f.up * 3,
                            hemFront, f.at(2, 4)});
  FillShaded(p, cape, L.jacket, L.outline);
  p.save();
  p.setClipPath(cape);
  p.setPen(QPen(L.jacket.shade, 1.4));
  // The folds start 3 px apart and end 6 px apart, or 14 at full flow, so they fan out with the
  // cape.
  for (int i = 1; i <= 3; ++i) p.drawLine(f.at(-3 * i, L.torso * 0.7), f.at(-6 * i - 8 * flow * i, L.torso - len + 12));
  p.restore();
}

void WarlordLeg(QPainter& p, const Look& L, QPointF hip, QPointF knee, QPointF ankle, QPointF toe, bool far) {
  const double w = L.limb;
  const Tone leg = far ? Far(L.pants) : L.pants;
  const Tone greave = far ? Far(L.shoes) : L.shoes;
  const Tone gold = far ? Far(L.trim) : L.trim;
  FillShaded(p, Capsule(hip, knee, 6.4 * w, 5.0 * w), leg, L.outline);
  FillShaded(p, Capsule(knee, ankle, 5.2 * w, 4.6 * w), greave, L.outline);
  const QPointF u = Unit(toe - ankle), n(-u.y(), u.x());
  // The normal flips with the foot: a toe pointing along (1, 0) gives (0, 1), one along (-1, 0)
  // gives (0, -1). Taking the one with positive y keeps the sole towards the bottom of the cell.
  const QPointF down = n.y() > 0 ? n : -n;
  QPainterPath boot = Blob({ankle - u * 4 - down * 4, ankle - u * 4.5 + down * 4, toe + u * 2.5 + down * 3.5,
                            toe + u * 2.5 - down * 0.5, toe - u * 3 - down * 4});
  FillShaded(p, boot, greave, L.outline);
  // Drawn after thigh and greave so that it hides the seam where they meet.
  QPainterPath kneePlate;
  kneePlate.addEllipse(knee, 4.2 * w, 4.2 * w);
  FillShaded(p, kneePlate, gold, L.outline, 1.0);
}

void WarlordArm(QPainter& p, const Look& L, QPointF s, QPointF e, QPointF w, Hand hand, bool far) {
  const double k = L.limb;
  const Tone sleeve = far ? Far(L.pants) : L.pants;
  const Tone gauntlet = far ? Far(L.glove) : L.glove;
  const Tone gold = far ? Far(L.trim) : L.trim;
  FillShaded(p, Capsule(s, e, 5.0 * k, 4.2 * k), sleeve, L.outline);
  FillShaded(p, Capsule(e, w, 4.6 * k, 4.0 * k), gauntlet, L.outline);
  const QPointF u = Unit(w - e), n(-u.y(), u.x());
  // Spikes along the back of the gauntlet.
  for (double t : {0.3, 0.65}) {
    // For a forearm pointing forwards, -n is up. The base sits 3.8 * k off the middle line, inside
    // the gauntlet's radius of 4.0 to 4.6, so the spike stays attached; its tip stands 8.3 * k
    // out.
    const QPointF at = e + (w - e) * t - n * 3.8 * k;
    FillShaded(p, Blob({at - u * 2.2, at - n * 4.5 * k, at + u * 2.2}), gold, L.outline, 0.6, 0.8);
  }
  QPainterPath fist;
  // Hand::Point gets the round fist here, unlike in CritterArm, where it counts as open.
  if (hand == Hand::Open) {
    fist = Blob({w + n * 4 * k, w + (u * 8 + n * 3.5) * k, w + u * 10 * k, w + (u * 8 - n * 3.5) * k, w - n * 4 * k});
  } else {
    fist.addEllipse(w + u * 3.4 * k, 5.0 * k, 5.0 * k);
  }
  FillShaded(p, fist, gauntlet, L.outline);
  // The pauldron over the shoulder.
  {
    QPainterPath pad;
    pad.addEllipse(s + QPointF(0, -1), 8.2 * k, 6.4 * k);
    FillShaded(p, pad, far ? Far(L.top) : L.top, L.outline);
    QPen rim(gold.base, 1.6);
    p.setPen(rim);
    // The rectangle is twice the pad's radii, so the rim retraces the lower edge of the same
    // ellipse.
    p.drawArc(QRectF(s.x() - 8.2 * k, s.y() - 1 - 6.4 * k, 16.4 * k, 12.8 * k), 200 * 16, 140 * 16);
  }
}

void WarlordTorso(QPainter& p, const Look& L, const Joints& j) {
  const Frame& f = j.body;
  const double s = L.torso / 30.0, c = L.chest;
  // T takes the height first and the forward distance second, the reverse of Frame::at. Heights
  // are written for a torso of 30: at 36, T(20, 11) lies 24 up and 11 * c forwards.
  auto T = [&](double a, double b) { return f.at(b * c, a * s); };
  QPainterPath hips = Ellipse(f, 0, -1, 9 * c, 7);
  FillShaded(p, hips, L.pants, L.outline);
  const QPainterPath plate = Blob({T(-1, -8), T(10, -9), T(20, -10), T(28, -10), T(32, -5), T(32, 3), T(28, 9),
                                   T(20, 11), T(12, 8.5), T(4, 8), T(-1, 8)});
  FillShaded(p, plate, L.top, L.outline);
  p.setPen(QPen(L.top.shade, 1.0));
  p.drawLine(T(24, -6), T(24, 8));
  p.drawLine(T(16, 9), T(12, 2));
  // The gold-rimmed gem on his chest and the belt.
  QPainterPath gem;
  gem.addEllipse(T(22, 5), 3.2, 3.2);
  // The trim colour goes in as the outline with a 1.6 pen, which makes the rim.
  FillShaded(p, gem, L.band, L.trim.base, 1.0, 1.6);
  const QPainterPath belt = Blob({T(1.5, -9), T(5.5, -9.5), T(5.5, 8.6), T(1.5, 8.4)});
  FillShaded(p, belt, L.trim, L.outline, 0.8);
}

// The look's fields are put to other uses here: hair colours the helm and skin the horns, while
// the jaw's tones are fixed in the code.
void WarlordHead(QPainter& p, const Look& L, const Pose& P, const Joints& j) {
  const double r = L.headR;
  const Frame h = HeadFrame(j.head, P.torso + P.head);
  FillShaded(p, Capsule(j.neck, j.head, 4.4, 4.0), L.pants, L.outline);
  // Horns sweep up and well forward, low enough to clear his cell's top
  // however he holds his head; the far one a little behind.
  const auto horn = [&](double back, bool far) {
    // Points are in head radii with y down, and back shifts the whole horn rearwards: at a radius
    // of 8.5, 0.55 moves it about 4.7 px.
    const QPainterPath path = Poly(h, {{-0.1 - back, -0.55}, {0.1 - back, -1.25}, {0.6 - back, -1.72},
                                       {1.5 - back, -1.8}, {0.8 - back, -1.45}, {0.45 - back, -0.95},
                                       {0.4 - back, -0.45}},
                                   r);
    FillShaded(p, path, far ? Far(L.skin) : L.skin, L.outline);
  };
  // Painted before the helm, which hides its root; the near horn comes after the helm and lies
  // over it.
  horn(0.55, true);
  // The jaw under the helm.
  QPainterPath jaw = Poly(h, {{0.15, 0.1}, {1.0, 0.1}, {1.05, 0.45}, {0.85, 0.8}, {0.45, 1.08}, {-0.1, 0.9}}, r);
  FillShaded(p, jaw, Tone{QColor(176, 168, 186), QColor(112, 104, 130)}, L.outline);
  QPainterPath helm = Ellipse(h, -0.05 * r, -0.12 * r, r * 1.02, r * 1.0);
  helm = helm.united(Poly(h, {{-0.9, 0.3}, {-0.75, 0.95}, {-0.2, 1.0}, {0.05, 0.3}}, r));  // neck guard
  helm = helm.united(Poly(h, {{0.6, -0.7}, {1.18, -0.2}, {1.05, 0.2}, {0.5, 0.15}}, r));   // brow
  FillShaded(p, helm, L.hair, L.outline);
  // A gold crest along the helm.
  p.setPen(QPen(L.trim.base, 1.6));
  p.drawLine(h.pt(0.8 * r, -0.55 * r), h.pt(-0.2 * r, -1.0 * r));
  horn(0.0, false);
  if (P.back) return;
  // The glowing eyes in the visor's slit.
  const QPointF eye = h.pt(0.75 * r, -0.02 * r);
  // The slit is 3 px wide and the glow at most 2.8 px high, so a dark edge remains round the eye.
  p.setPen(QPen(L.outline, 3.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(h.pt(0.45 * r, -0.02 * r), h.pt(1.08 * r, 0.0));
  QPainterPath glow;
  glow.addEllipse(eye, P.face == Face::Hurt ? 1.2 : 2.0, 1.4);
  p.fillPath(glow, L.eye);
  // Mouth.
  const QPointF m = h.pt(0.8 * r, 0.58 * r);
  if (P.face == Face::Shout || P.face == Face::Hurt) {
    QPainterPath mouth;
    mouth.addEllipse(m, 2.2, 2.0);
    p.fillPath(mouth, QColor(90, 10, 20));
  } else {
    p.setPen(QPen(L.outline, 1.2));
    // A grin lifts the rear corner of the mouth by 1.2 px; otherwise it drops by 0.6.
    p.drawLine(m + QPointF(-2.5, P.face == Face::Grin ? -1.2 : 0.6), m + QPointF(1.2, 0));
  }
}

}  // namespace

// Later parts cover earlier ones, so the order is the depth: tail and far limbs, near leg, torso
// over the tops of the legs, head, then the near arm across it all. Joints holds no far hip, so
// that leg starts 1.5 px behind the body frame's origin. The joints must be solved from this same
// look and pose.
void DrawCritter(QPainter& p, const Look& L, const Pose& P, const Joints& j) {
  CritterTail(p, L, P, j);
  CritterArm(p, L, j.shoulderF, j.elbowF, j.wristF, P.handFar, true);
  CritterLeg(p, L, j.body.at(-1.5, 0), j.kneeF, j.ankleF, j.toeF, true);
  CritterLeg(p, L, j.hip, j.kneeN, j.ankleN, j.toeN, false);
  CritterTorso(p, L, j);
  CritterHead(p, L, P, j);
  CritterArm(p, L, j.shoulderN, j.elbowN, j.wristN, P.handNear, false);
}

// Same depth order as DrawCritter, with the cape at the very back. The near arm must come last so
// that its pauldron lies over the breastplate and helm.
void DrawWarlord(QPainter& p, const Look& L, const Pose& P, const Joints& j) {
  WarlordCape(p, L, P, j);
  WarlordArm(p, L, j.shoulderF, j.elbowF, j.wristF, P.handFar, true);
  WarlordLeg(p, L, j.body.at(-1.5, 0), j.kneeF, j.ankleF, j.toeF, true);
  WarlordLeg(p, L, j.hip, j.kneeN, j.ankleN, j.toeN, false);
  WarlordTorso(p, L, j);
  WarlordHead(p, L, P, j);
  WarlordArm(p, L, j.shoulderN, j.elbowN, j.wristN, P.handNear, false);
}

}  // namespace kit::parts
