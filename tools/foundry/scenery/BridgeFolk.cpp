/*
 * Paints spectators, passers-by and firework pictures with plain QPainter shapes, computed from
 * the arguments alone and keeping nothing between calls. The upright walkers share WalkingPerson,
 * which builds a profile figure from a height, a foot line and a swing; those going left are drawn
 * facing right inside FacingLeft. Spectator and SpectatorFeet both take their scale from
 * HeightFor, so a caller asking for the feet gets the line the figure stands on before any hop.
 * The bursts run through Sparks with fixed seeds.
 */
#include "tools/foundry/scenery/BridgeFolk.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace scenery::bridge {

namespace {
const QColor Ink(16, 10, 14);

// The tallest figure that fits both ways: the divisors are the shares of its height that must lie
// in the spot, 0.38 across, and 1.08 down for a whole figure or 0.47 for an upper body. A 40x48
// upper-body spot gives min(47 / 0.47, 38 / 0.38) = 100.
double HeightFor(const QRect& s, bool whole) {
  return whole ? std::min((s.height() - 3) / 1.08, (s.width() - 2) / 0.38)
               : std::min((s.height() - 1) / 0.47, (s.width() - 2) / 0.38);
}

// The ink line is 1.2 wider than the coloured one laid over it, which leaves a rim of 0.6 on
// either side. The coloured pen stays set on the painter afterwards, so a shape drawn next is
// stroked with it unless another pen is chosen.
void Limb(QPainter& p, QPointF from, QPointF to, double w, QColor c) {
  p.setPen(QPen(Ink, w + 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
  p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
}

// A person walking in profile, facing right, feet at (x, feet). `stride`
// -1..1 swings the legs and arms.
struct Walk {
  // The walkers fill this by position, and the first five members are all colours: reordering them
  // would still compile but swap skin, hair and clothes.
  QColor skin, hair, top, legs, shoes = QColor(30, 24, 24);
  bool skirt = false;
  double girth = 1;
};
// The top of the hair lies 1.028 h above the feet (0.83 h to the neck plus 2.2 head radii), so h
// must stay a little under the foot line to keep the head in the frame. The woman's 100 with feet
// at 104 leaves about 1 pixel.
void WalkingPerson(QPainter& p, double x, double feet, double h, double stride, const Walk& w) {
  const double hip = feet - h * 0.48, neck = feet - h * 0.83, head = h * 0.09;
  // The swing is an angle in radians: a full stride of 1 turns a limb by 0.45, about 26 degrees.
  const double leg = h * 0.48, step = 0.45 * stride;
  const double lw = std::max(2.5, h * 0.07) * w.girth;
  // Far leg and arm, then the body, then the near ones.
  auto legAt = [&](double a, QColor c) {
    const QPointF knee(x + std::sin(a) * leg * 0.5, hip + std::cos(a) * leg * 0.5);
    // The foot moves sideways only; its height is fixed at the foot line, so the walker never
    // sinks or floats between frames.
    const QPointF foot(x + std::sin(a) * leg * 0.98, feet - 1);
    Limb(p, {x, hip}, knee, lw, c);
    Limb(p, knee, foot, lw * 0.9, c);
    p.setPen(QPen(Ink, 1));
    p.setBrush(w.shoes);
    p.drawRoundedRect(QRectF(foot.x() - lw * 0.4, feet - lw * 0.8, lw * 1.7, lw * 0.8), 1, 1);
  };
  auto armAt = [&](double a, QColor c) {
    const QPointF sh(x, neck + h * 0.04);
    const QPointF hand(x + std::sin(a) * h * 0.3, sh.y() + std::cos(a) * h * 0.3);
    Limb(p, sh, hand, lw * 0.8, c);
  };
  // Each arm swings against the leg on its own side, hence the opposite signs. At stride 0 the
  // near limbs fall exactly over the far ones, and the darker far colour shows only when they
  // part.
  legAt(-step, w.legs.darker(125));
  armAt(step, w.top.darker(125));
  p.setPen(QPen(Ink, 1.2));
  p.setBrush(w.top);
  p.drawRoundedRect(QRectF(x - h * 0.08 * w.girth, neck, h * 0.16 * w.girth, hip - neck + h * 0.04), 3, 3);
  if (w.skirt) {
    p.setBrush(w.top.darker(140));
    p.drawPolygon(QPolygonF({{x - h * 0.08, hip - 2}, {x + h * 0.08, hip - 2}, {x + h * 0.14, hip + h * 0.17},
                             {x - h * 0.14, hip + h * 0.17}}));
  }
  legAt(step, w.legs);
  armAt(-step, w.top);
  p.setPen(QPen(Ink, 1.2));
  p.setBrush(w.skin);
  p.drawEllipse(QPointF(x + head * 0.2, neck - head), head, head * 1.1);
  p.setBrush(w.hair);
  // Qt counts angles in sixteenths of a degree, anticlockwise from the right: 30 to 230 degrees
  // covers the crown and the back of the head and leaves the face free.
  p.drawChord(QRectF(x - head * 0.9, neck - head * 2.2, head * 2.1, head * 2.0), 30 * 16, 200 * 16);
  p.setBrush(Ink);
  p.drawEllipse(QPointF(x + head * 0.7, neck - head * 1.1), 1, 1);
}

// Mirrors what `draw` paints about the middle of a w-wide frame.
template <class F>
void FacingLeft(QPainter& p, double w, F draw) {
  // The two transforms together send x to w - x: the boxer, drawn at 30 in a 64-wide frame, ends
  // up at 34. Passing a width other than the frame's would shift the picture sideways.
  p.save();
  p.translate(w, 0);
  p.scale(-1, 1);
  draw();
  p.restore();
}

// Frames 0 and 2 are opposite strides and frame 1 is the passing position. Callers scale these
// values down when a full stride would leave their frame.
const double Stride[3] = {-1, 0, 1};

// `flat` squeezes the burst's height, so a big one fits its box whole.
void Sparks(QPainter& p, QPointF c, double r0, double r1, int n, QColor col, double width, uint32_t seed,
            double flat = 0.9) {
  // The generator is local and starts from the caller's seed, so a burst looks the same however
  // many others were painted before it. Every ray takes its angle jitter first and its length
  // second; another draw in between would reshape the whole burst.
  Rng rng(seed);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n + rng.unit() * 0.1;
    const double rr = r1 * (0.85 + 0.15 * rng.unit());
    p.setPen(QPen(col, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() + r0 * std::cos(a), c.y() + r0 * std::sin(a) * flat),
               QPointF(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a) * flat));
    p.setPen(Qt::NoPen);
    p.setBrush(col.lighter(140));
    p.drawEllipse(QPointF(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a) * flat), width, width);
  }
}
}  // namespace

// For an upper body the feet lie well below the spot. With a 40x48 spot h is 100, so they are 105
// below its top, while the spot ends 57 above them, higher than the hips at 47. For a whole figure
// QRect::bottom() is the last row inside the spot.
double SpectatorFeet(const QRect& s, bool whole) {
  const double h = HeightFor(s, whole);
  return whole ? s.bottom() : s.top() + 1 + 1.04 * h;
}

void Spectator(QPainter& p, const QRect& spot, const PersonLook& look, int pose, bool whole) {
  const double h = HeightFor(spot, whole);
  // Only a whole figure may hop: in an upper-body spot the legs are outside it, and moving them
  // would break the rule that the body is the same in every pose.
  const double x = spot.center().x() + 0.5, hop = whole && pose == 2 ? 2 : 0;
  const double feet = SpectatorFeet(spot, whole) - hop;
  const double headR = h * 0.085, sw = h * 0.13, hip = feet - h * 0.47, neck = feet - h * 0.82;
  const double lw = std::max(1.5, h * 0.06);
  p.save();
  // A whole figure is clipped from the start. Otherwise the clip waits until the body is painted,
  // because setClipRect would cut off the legs below the spot.
  if (whole) p.setClipRect(spot);
  // The body: the same in every pose, so it may reach out of the spot.
  p.setPen(QPen(Ink, std::max(1.0, h / 60)));
  p.setBrush(look.legs);
  p.drawRect(QRectF(x - sw * 0.75, hip, sw * 0.65, feet - hip));
  p.drawRect(QRectF(x + sw * 0.1, hip, sw * 0.65, feet - hip));
  p.setBrush(look.top);
  p.drawRoundedRect(QRectF(x - sw, neck, sw * 2, hip - neck + h * 0.03), sw * 0.4, sw * 0.4);
  // Head and arms: only inside the spot.
  p.setClipRect(spot);
  const QPointF ls(x - sw * 0.85, neck + lw), rs(x + sw * 0.85, neck + lw);
  // Here `side` points inwards, from the shoulder to the middle, while for `up` it points
  // outwards. The left hand goes 0.15 sw past the middle and the right hand as far the other way,
  // so the hands overlap.
  auto clap = [&](QPointF sh, double side) {
    const QPointF elbow(sh.x() + side * sw * 0.5, sh.y() + h * 0.13);
    const QPointF hand(x + side * sw * 0.15, sh.y() + h * 0.06);
    Limb(p, sh, elbow, lw, look.top);
    Limb(p, elbow, hand, lw * 0.9, look.skin);
  };
  // Raised arms stay nearly upright, so the hands keep inside the spot.
  auto up = [&](QPointF sh, double side, double lean) {
    const QPointF hand(sh.x() + side * sw * (0.2 + lean), sh.y() - h * 0.2);
    Limb(p, sh, hand, lw, look.top);
    p.setPen(Qt::NoPen);
    p.setBrush(look.skin);
    p.drawEllipse(hand, lw * 0.7, lw * 0.7);
  };
  switch (pose) {
    case 0: clap(ls, 1); clap(rs, -1); break;
    case 1: up(ls, -1, 0); up(rs, 1, 0); break;
    default: clap(ls, 1); up(rs, 1, 0.15); break;
  }
  const double tilt = pose == 2 ? 1 : 0;
  // Limb and the hand circles have changed the pen and brush, so the outline is set again before
  // the head.
  p.setPen(QPen(Ink, std::max(1.0, h / 60)));
  p.setBrush(look.skin);
  p.drawEllipse(QPointF(x + tilt, neck - headR), headR, headR * 1.1);
  p.setBrush(look.hair);
  p.drawChord(QRectF(x + tilt - headR * 1.05, neck - headR * 2.25, headR * 2.1, headR * 2.0), 0, 180 * 16);
  if (pose == 1) {  // a cheering open mouth
    p.setBrush(Ink);
    p.drawEllipse(QPointF(x + tilt, neck - headR * 0.5), headR * 0.3, headR * 0.25);
  }
  p.restore();
}

void Woman(QPainter& p, int frame) {
  // A short step: her 36-wide frame holds her feet whole.
  WalkingPerson(p, 18, 104, 100, Stride[frame % 3] * 0.33,
                {QColor(246, 206, 170), QColor(140, 60, 30), QColor(230, 80, 140), QColor(246, 206, 170),
                 QColor(200, 30, 60), true});
}

void GreenMan(QPainter& p, int frame) {
  WalkingPerson(p, 22, 119, 114, Stride[frame % 3] * 0.46,
                {QColor(226, 180, 140), QColor(30, 24, 20), QColor(40, 150, 70), QColor(50, 50, 70)});
}

void Chubby(QPainter& p, int frame) {
  FacingLeft(p, 69, [&] {
    // A girth of 2.6 widens limbs, shoes and torso but not the height. The shoes are then about 28
    // long, and the stride of 0.58 keeps the front one inside the 69-wide frame, ending near 66.
    WalkingPerson(p, 34, 95, 90, Stride[frame % 3] * 0.58,
                  {QColor(240, 196, 150), QColor(60, 40, 30), QColor(240, 200, 60), QColor(90, 70, 50),
                   QColor(40, 30, 30), false, 2.6});
  });
}

void Boxer(QPainter& p, int frame) {
  FacingLeft(p, 64, [&] {
    // The top has the colour of the skin, which makes him bare-chested.
    WalkingPerson(p, 30, 99, 94, Stride[frame % 3],
                  {QColor(200, 140, 100), QColor(20, 20, 20), QColor(200, 140, 100), QColor(30, 60, 200),
                   QColor(250, 250, 250), false, 1.4});
    // Gloves up, a red pair, and a towel round the neck.
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(QColor(220, 30, 30));
    // In frame 1 one glove rises by 2 and the other drops by 2, since the offset is added to one
    // and subtracted from the other.
    const double bob = frame == 1 ? -2 : 0;
    p.drawEllipse(QRectF(38, 22 + bob, 12, 11));
    p.drawEllipse(QRectF(44, 30 - bob, 12, 11));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(22, 22, 16, 4));
  });
}

void Cat(QPainter& p, int frame) {
  // A black-and-white cat trotting right, ears and paws inside its frame.
  const double s = Stride[frame % 3] * 5;
  // The ear tips are drawn at y = 0, so the shift down leaves room for them and their outline at
  // the top edge.
  p.translate(0, 1.5);
  p.setPen(QPen(Ink, 1.2));
  p.setBrush(QColor(40, 36, 40));
  // The far legs go in before the body and the near ones after it. The far hind leg moves with the
  // near foreleg, and the other pair moves against them, as in a trot.
  p.drawRect(QRectF(12 + s, 18, 4, 9));
  p.drawRect(QRectF(36 - s, 18, 4, 9));
  p.setBrush(QColor(245, 245, 245));
  p.drawRoundedRect(QRectF(8, 9, 36, 13), 6, 6);
  p.setBrush(QColor(40, 36, 40));
  p.drawEllipse(QRectF(14, 9, 16, 9));
  p.drawRect(QRectF(17 - s, 18, 4, 9));
  p.drawRect(QRectF(31 + s, 18, 4, 9));
  QPainterPath tail;
  tail.moveTo(9, 13);
  tail.quadTo(3, 8 + s, 5.5, 2);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Ink, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(tail);
  p.setPen(QPen(Ink, 1.2));
  p.setBrush(QColor(245, 245, 245));
  p.drawEllipse(QRectF(40, 3, 13, 12));
  p.drawPolygon(QPolygonF({{41, 6}, {42, 0}, {46, 4}}));
  p.drawPolygon(QPolygonF({{48, 4}, {52, 0}, {52, 7}}));
  p.setBrush(QColor(80, 200, 80));
  p.drawEllipse(QRectF(48, 7, 3, 3));
}

void Policeman(QPainter& p, int frame) {
  FacingLeft(p, 96, [&] {
    // The moped, its wheels turning, and its rider in blue with a white cap.
    auto wheel = [&](QPointF c) {
      p.setPen(QPen(Ink, 3));
      p.setBrush(QColor(60, 60, 66));
      p.drawEllipse(c, 13, 13);
      p.setPen(QPen(QColor(200, 200, 210), 1.2));
      for (int i = 0; i < 3; ++i) {
        // Three diameters lie 60 degrees apart and turn 20 degrees a frame, so after three frames
        // the spokes fall on the same places and the loop has no jump. The angle grows clockwise
        // here, which suits a moped facing right and is mirrored with it.
        const double a = M_PI * (i / 3.0 + frame / 9.0);
        p.drawLine(QPointF(c.x() + 10 * std::cos(a), c.y() + 10 * std::sin(a)),
                   QPointF(c.x() - 10 * std::cos(a), c.y() - 10 * std::sin(a)));
      }
    };
    wheel({18, 105});
    wheel({78, 105});
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(QColor(240, 240, 245));
    QPainterPath body;
    body.moveTo(14, 96);
    body.lineTo(30, 78);
    body.lineTo(62, 78);
    body.lineTo(70, 60);
    body.lineTo(76, 60);
    body.lineTo(84, 96);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(40, 40, 48));
    p.drawRect(QRectF(26, 72, 32, 8));  // seat
    p.setPen(QPen(Ink, 3));
    p.drawLine(QPointF(74, 60), QPointF(70, 40));  // handlebar post
    p.drawLine(QPointF(66, 40), QPointF(78, 38));
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(QColor(255, 230, 120));
    p.drawEllipse(QRectF(78, 42, 7, 6));  // lamp
    p.setBrush(QColor(220, 30, 30));
    p.drawEllipse(QRectF(68, 30 + (frame == 1 ? 1 : 0), 6, 5));  // the siren light
    // The rider, seated.
    const QColor blue(30, 50, 130);
    Limb(p, {40, 72}, {58, 74}, 7, blue);
    Limb(p, {58, 74}, {62, 94}, 6, blue);
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(blue);
    p.drawRoundedRect(QRectF(32, 38, 18, 36), 4, 4);
    Limb(p, {46, 44}, {66, 42}, 5, blue);
    p.setBrush(QColor(230, 190, 150));
    p.drawEllipse(QRectF(34, 22, 15, 16));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(32, 18, 19, 6));
    p.setBrush(QColor(20, 20, 60));
    p.drawRect(QRectF(40, 22, 14, 3));  // peak of the cap
    p.setBrush(Ink);
    p.drawEllipse(QRectF(44, 28, 2, 2));
  });
}

void Rocket(QPainter& p) {
  p.setPen(Qt::NoPen);
  QLinearGradient trail(14, 18, 14, 43);
  trail.setColorAt(0, QColor(255, 220, 120));
  trail.setColorAt(1, QColor(255, 120, 40, 0));
  p.setBrush(trail);
  p.drawPolygon(QPolygonF({{11, 16}, {17, 16}, {15, 43}, {13, 43}}));
  p.setPen(QPen(Ink, 1));
  p.setBrush(QColor(240, 60, 60));
  p.drawRect(QRectF(11, 5, 6, 12));
  p.setBrush(QColor(250, 230, 90));
  p.drawPolygon(QPolygonF({{11, 5}, {14, 1.5}, {17, 5}}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 220));
  p.drawEllipse(QPointF(14, 19), 3, 3);
}

void Flash(QPainter& p) {
  p.setPen(Qt::NoPen);
  QRadialGradient g(14.5, 15.5, 15);
  // The glow fades to full transparency at radius 15, about where the ellipse ends, so no hard
  // edge shows.
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(0.4, QColor(255, 250, 180));
  g.setColorAt(1, QColor(255, 200, 80, 0));
  p.setBrush(g);
  p.drawEllipse(QPointF(14.5, 15.5), 14, 15);
  p.setPen(QPen(QColor(255, 255, 230), 1.5));
  p.drawLine(QPointF(14.5, 2.5), QPointF(14.5, 28.5));
  p.drawLine(QPointF(2.5, 15.5), QPointF(26.5, 15.5));
}

void SmallBurst(QPainter& p) {
  Sparks(p, {46, 38}, 6, 34, 18, QColor(255, 230, 120), 2, 11);
  Sparks(p, {46, 38}, 2, 16, 10, QColor(255, 255, 255), 1.5, 12);
}

void BigBurst(QPainter& p, int kind) {
  static const QColor outer[3] = {QColor(255, 80, 160), QColor(90, 200, 255), QColor(140, 255, 120)};
  static const QColor inner[3] = {QColor(255, 240, 120), QColor(255, 255, 255), QColor(255, 160, 60)};
  // A flatness of 0.58 limits the 68-long rays to about 39 up and down, so the burst keeps between
  // 5 and 85 in height. The colours wrap at three kinds, but the seed uses the kind itself, so the
  // rays differ too.
  Sparks(p, {75, 45}, 14, 68, 30, outer[kind % 3], 2.2, 20 + kind, 0.58);
  Sparks(p, {75, 45}, 4, 34, 16, inner[kind % 3], 1.8, 30 + kind, 0.7);
}

void Fading(QPainter& p) {
  Rng rng(40);
  p.setPen(Qt::NoPen);
  // Embers drifting down from where the burst was.
  for (int i = 0; i < 70; ++i) {
    const double a = rng.unit() * 2 * M_PI, r = 30 + rng.unit() * 40;
    // The ring is squeezed to 0.52 of its height like the big burst and sits 5 below that burst's
    // centre, so the embers seem to have sunk.
    const QPointF at(75 + r * std::cos(a), 46 + r * std::sin(a) * 0.52 + 4);
    p.setPen(QPen(QColor(200, 110, 60, 200), 1.2));
    p.drawLine(at, at - QPointF(0, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200 + rng.below(55), 150));
    p.drawEllipse(at, 1.8, 1.8);
  }
}

}  // namespace scenery::bridge
