// Takomatu's sheet: the big octopus of the building site, in every pose of
// his move set and of his story scenes. His side-view pictures are drawn
// facing right and mirrored for the base set, which faces left; the flight
// and the victory are seen from the front, the same whatever the facing.
#include <cmath>

#include "assets/TakbmpRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/kit/Effects.h"
#include "tools/foundry/kit/Sprite.h"
#include "tools/foundry/sheets/TAKBMPOcto.h"

namespace {

using tako::Arm;
using tako::Eyes;
using tako::Head;
using tako::Mouth;

constexpr double Ground = 146;

// Drawn facing right; he stands on the floor unless told otherwise.
QImage Cell(const iv::SheetSprite& r, const kit::CellDraw& draw, unsigned mayTouch = kit::SideBottom) {
  return kit::RenderInside(r.w, r.h, draw, tako::Tako().outline, mayTouch);
}

// The six lower arms he stands and walks on, rooted under the towel. A
// phase shuffles them; lift raises their tips off the ground.
void Legs(QPainter& p, QPointF base, double spread, double phase, double lift = 0, double ground = Ground) {
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 6; ++i) {
      const bool far = i % 2 == 1;
      if (far != (pass == 0)) continue;
      const double off = i - 2.5;
      const QPointF root = base + QPointF(off * 9, 0);
      const double wave = std::sin(phase + i * 1.3) * 7;
      const QPointF tip(root.x() + off * spread + wave, ground - lift * (0.6 + 0.4 * std::cos(phase + i)));
      const double side = off < 0 ? -1 : 1;
      Arm a;
      a.a = root;
      a.c1 = root + QPointF(off * 3, (tip.y() - root.y()) * 0.5);
      a.c2 = tip + QPointF(-side * 10, -14);
      a.b = tip + QPointF(side * 6, -2);
      a.w0 = 7.5;
      a.w1 = 2.2;
      a.suckerSide = off < 0 ? 1 : -1;
      a.curl = i == 0 || i == 5;
      a.far = far;
      tako::DrawArm(p, a);
    }
  }
}

// One of the two upper arms, from its root by the towel out to a tip.
void UpperArm(QPainter& p, QPointF root, QPointF c1, QPointF c2, QPointF tip, bool far, bool curl = true,
              double w0 = 7.0) {
  Arm a;
  a.a = root;
  a.c1 = c1;
  a.c2 = c2;
  a.b = tip;
  a.w0 = w0;
  a.w1 = 2.4;
  a.far = far;
  a.curl = curl;
  a.suckerSide = -1;
  tako::DrawArm(p, a);
}

// --- Side views ---------------------------------------------------------

void Walk(QPainter& p, int k) {
  const double bob[3] = {0, -3, -1};
  Head h;
  h.c = {72, 54 + bob[k]};
  h.rx = 40;
  h.ry = 36;
  h.tilt = -8;
  const QPointF base(74, 90 + bob[k]);
  // The far arm swings a hammer-less fist, the near one balances him.
  const double sw = (k - 1) * 10;
  UpperArm(p, base + QPointF(14, -2), base + QPointF(40, 0), base + QPointF(48, 20 + sw), base + QPointF(40 + sw, 30),
           true);
  Legs(p, base, 5 + k, k * 2.1);
  tako::DrawHead(p, h);
  UpperArm(p, base + QPointF(-10, 0), base + QPointF(-30, 10), base + QPointF(-44, 24 - sw), base + QPointF(-36, 34 - sw),
           false);
}

// Both upper arms high over his head, as if holding a load there: rising,
// and in the story his carrying frame A and his raised frame.
void Rising(QPainter& p) {
  Head h;
  h.c = {100, 72};
  h.rx = 38;
  h.ry = 36;
  h.tilt = -4;
  h.eyes = Eyes::Open;
  const QPointF base(100, 104);
  UpperArm(p, base + QPointF(18, -6), QPointF(150, 70), QPointF(150, 30), QPointF(142, 20), true, true);
  Legs(p, base, 3, 0.7, 26, 148);
  tako::DrawHead(p, h);
  UpperArm(p, base + QPointF(-22, -4), QPointF(46, 80), QPointF(48, 36), QPointF(60, 20), false, true);
}

// The guard: arms crossed high over his crown, standing firm. In the story
// it is his carrying frame B and his upright frame.
void Guard(QPainter& p) {
  Head h;
  h.c = {100, 72};
  h.rx = 38;
  h.ry = 36;
  h.tilt = -2;
  h.eyes = Eyes::Angry;
  const QPointF base(100, 104);
  UpperArm(p, base + QPointF(18, -6), QPointF(146, 60), QPointF(120, 20), QPointF(70, 22), true, true);
  Legs(p, base, 3, 2.4, 0, Ground);
  tako::DrawHead(p, h);
  UpperArm(p, base + QPointF(-22, -4), QPointF(48, 60), QPointF(84, 16), QPointF(136, 22), false, true);
}

// Squashed low, arms spread: crouching, falling and landing.
void Crouch(QPainter& p) {
  Head h;
  h.c = {74, 86};
  h.rx = 44;
  h.ry = 30;
  h.tilt = -4;
  const QPointF base(74, 112);
  UpperArm(p, base + QPointF(16, -2), QPointF(130, 110), QPointF(146, 126), QPointF(140, 140), true);
  Legs(p, base, 12, 1.0, 0, Ground);
  tako::DrawHead(p, h);
  UpperArm(p, base + QPointF(-16, 0), QPointF(20, 110), QPointF(6, 126), QPointF(12, 140), false);
}

// Struck: thrown back, eyes wide, arms flung up; the story's startled frame.
void Hit(QPainter& p) {
  Head h;
  h.c = {66, 60};
  h.rx = 38;
  h.ry = 35;
  h.tilt = -26;
  h.eyes = Eyes::Wide;
  h.mouth = Mouth::Open;
  h.sweat = true;
  const QPointF base(78, 94);
  UpperArm(p, base + QPointF(10, -4), QPointF(120, 70), QPointF(134, 30), QPointF(124, 14), true);
  Legs(p, base, 9, 3.1, 8, Ground);
  tako::DrawHead(p, h);
  UpperArm(p, base + QPointF(-12, -2), QPointF(30, 70), QPointF(12, 36), QPointF(22, 16), false);
}

// The wind-up: leaning back, the striking arm coiled behind him.
void WindUp(QPainter& p) {
  Head h;
  h.c = {70, 56};
  h.rx = 40;
  h.ry = 36;
  h.tilt = -18;
  h.eyes = Eyes::Angry;
  h.mouth = Mouth::Blow;
  const QPointF base(74, 92);
  UpperArm(p, base + QPointF(10, -2), QPointF(110, 80), QPointF(120, 110), QPointF(106, 120), true);
  Legs(p, base, 7, 1.8);
  tako::DrawHead(p, h);
  UpperArm(p, base + QPointF(-8, -2), QPointF(30, 70), QPointF(8, 40), QPointF(20, 24), false, true, 8);
}

// Leaning into the strike: the striking arm runs off the front edge, where
// the tentacle piece carries it on.
void Strike(QPainter& p) {
  Head h;
  h.c = {66, 56};
  h.rx = 40;
  h.ry = 36;
  h.tilt = 12;
  h.eyes = Eyes::Angry;
  h.mouth = Mouth::Blow;
  const QPointF base(70, 92);
  UpperArm(p, base + QPointF(-14, 0), QPointF(24, 100), QPointF(14, 120), QPointF(22, 132), true);
  Legs(p, base, 8, 0.4);
  tako::DrawHead(p, h);
  UpperArm(p, base + QPointF(8, -4), QPointF(110, 70), QPointF(130, 62), QPointF(156, 62), false, false, 9);
}

// The punch tentacle: thrust straight out, the tip coiled into a fist.
void TentaclePunch(QPainter& p) {
  Arm a;
  a.a = {-8, 42};
  a.c1 = {30, 40};
  a.c2 = {70, 34};
  a.b = {100, 34};
  a.w0 = 9;
  a.w1 = 5;
  a.curl = true;
  a.suckerSide = -1;
  tako::DrawArm(p, a);
  kit::Starburst(p, QPointF(108, 34), 11, 5, 8, 12, QColor(255, 220, 90), QColor(255, 255, 200), QColor(255, 255, 255),
                 tako::Tako().outline);
  p.setPen(QPen(QColor(255, 250, 230), 1.6, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(20 + 14 * i, 56 + 5 * i), QPointF(44 + 14 * i, 56 + 5 * i));
}

// The kick tentacle: a low whip sweeping round in an arc.
void TentacleKick(QPainter& p) {
  Arm a;
  a.a = {-8, 30};
  a.c1 = {40, 20};
  a.c2 = {96, 36};
  a.b = {84, 70};
  a.w0 = 9;
  a.w1 = 3;
  a.curl = true;
  a.suckerSide = 1;
  tako::DrawArm(p, a);
  tako::Swish(p, QPointF(42, 52), 34, 300, 80);
}

void KnockDown(QPainter& p) {
  Head h;
  h.c = {62, 70};
  h.rx = 40;
  h.ry = 34;
  h.tilt = -78;
  h.eyes = Eyes::Dizzy;
  h.mouth = Mouth::Open;
  h.hat = false;
  // His arms sprawl out along the ground, fanned and curling.
  static constexpr double tipX[6] = {200, 150, 214, 128, 176, 112};
  static constexpr double tipY[6] = {100, 84, 78, 102, 96, 88};
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 6; ++i) {
      if ((i % 2 == 1) != (pass == 0)) continue;
      Arm a;
      a.a = {94, 60.0 + i * 6};
      a.c1 = {118, 56.0 + i * 9};
      a.c2 = {tipX[i] - 24, tipY[i] - 14 + (i % 3) * 8};
      a.b = {tipX[i], tipY[i]};
      a.w0 = 7;
      a.w1 = 2;
      a.far = i % 2 == 1;
      a.curl = i % 2 == 0;
      a.suckerSide = i % 2 == 0 ? -1 : 1;
      tako::DrawArm(p, a);
    }
  tako::DrawHead(p, h);
  tako::DrawHat(p, QPointF(196, 104), 40, 24);
  // Stars round his head.
  for (int i = 0; i < 3; ++i)
    kit::Starburst(p, QPointF(30 + 24 * i, 20 + 6 * (i % 2)), 5, 2, 5, 10 * i, QColor(255, 230, 80),
                   QColor(255, 255, 200), QColor(255, 255, 255), tako::Tako().outline);
}

// The ink blob, flying right, its splash trailing behind.
void Ink(QPainter& p) {
  const tako::Colours& k = tako::Tako();
  QPainterPath blob;
  blob.addEllipse(QPointF(58, 36), 26, 22);
  blob.addEllipse(QPointF(30, 40), 12, 10);
  blob.addEllipse(QPointF(14, 30), 7, 6);
  blob.addEllipse(QPointF(6, 46), 4, 4);
  blob.addEllipse(QPointF(40, 60), 6, 6);
  kit::FillShaded(p, blob.simplified(), k.ink, QColor(140, 110, 200), 2.0, 1.2);
  QPainterPath shine;
  shine.addEllipse(QPointF(66, 26), 7, 4);
  p.fillPath(shine, QColor(170, 150, 230));
  QPainterPath dot;
  dot.addEllipse(QPointF(74, 24), 2, 2);
  p.fillPath(dot, QColor(240, 236, 255));
}

// Grab: both upper arms out to seize, then swung up to throw.
void Grab(QPainter& p, int step) {
  Head h;
  h.c = {70, 56};
  h.rx = 40;
  h.ry = 36;
  h.tilt = step == 0 ? 14 : -20;
  h.eyes = Eyes::Angry;
  h.mouth = step == 0 ? Mouth::Blow : Mouth::Grin;
  const QPointF base(74, 92);
  if (step == 0) {
    UpperArm(p, base + QPointF(10, -4), QPointF(120, 70), QPointF(140, 60), QPointF(146, 44), true);
    Legs(p, base, 8, 0.9);
    tako::DrawHead(p, h);
    UpperArm(p, base + QPointF(-4, -2), QPointF(110, 100), QPointF(140, 86), QPointF(146, 72), false);
  } else {
    UpperArm(p, base + QPointF(10, -4), QPointF(100, 40), QPointF(70, 6), QPointF(30, 8), true);
    Legs(p, base, 8, 2.6);
    tako::DrawHead(p, h);
    UpperArm(p, base + QPointF(-8, -2), QPointF(30, 40), QPointF(14, 10), QPointF(36, 4), false);
    tako::Swish(p, QPointF(70, 40), 50, 40, 120);
  }
}

// --- Front views -----------------------------------------------------------

Head FrontHead(double y, Eyes eyes, Mouth mouth) {
  Head h;
  h.front = true;
  h.c = {75, y};
  h.rx = 38;
  h.ry = 35;
  h.tilt = 0;
  h.eyes = eyes;
  h.mouth = mouth;
  return h;
}

// Lower arms seen from the front, splayed to both sides.
void FrontLegs(QPainter& p, QPointF base, double spread, double lift, double phase) {
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 6; ++i) {
      const bool far = i == 2 || i == 3;
      if (far != (pass == 0)) continue;
      const double off = i - 2.5, side = off < 0 ? -1 : 1;
      const QPointF root = base + QPointF(off * 8, 0);
      const QPointF tip(75 + off * spread + std::sin(phase + i) * 5, Ground - lift - std::cos(phase + i * 2) * 4);
      Arm a;
      a.a = root;
      a.c1 = root + QPointF(off * 4, 20);
      a.c2 = tip + QPointF(-side * 8, -16);
      a.b = tip + QPointF(side * 4, 0);
      a.w0 = 7;
      a.w1 = 2;
      a.far = far;
      a.curl = !far;
      a.suckerSide = side < 0 ? 1 : -1;
      tako::DrawArm(p, a);
    }
}

// Wing arms for the flight: the two upper arms beat like wings, up to
// down and back over six pictures; the fourth is the downstroke.
void Flight(QPainter& p, int frame) {
  static constexpr double wing[6] = {-60, -30, 0, 30, 55, 10};
  const double a = wing[frame] * 3.14159265358979323846 / 180;
  const Head h = FrontHead(52, frame == 4 ? Eyes::Shut : Eyes::Open, Mouth::Blow);
  FrontLegs(p, QPointF(75, 84), 10, 30, frame * 1.05);
  for (int side = -1; side <= 1; side += 2) {
    const QPointF root(75 + side * 26, 80);
    const QPointF tip(75 + side * (62 * std::cos(a)), 80 + 62 * std::sin(a));
    const QPointF mid(75 + side * (44 * std::cos(a * 0.6)), 80 + 44 * std::sin(a * 0.6) - 12);
    UpperArm(p, root, mid, tip + QPointF(-side * 10, -8), tip, false, true, 8);
  }
  tako::DrawHead(p, h);
  if (frame == 4) {
    tako::Swish(p, QPointF(75, 80), 66, 200, 60);
    tako::Swish(p, QPointF(75, 80), 66, 280, 60);
  }
}

// The victory dance: arms waving to one side, the other, then both up.
void Dance(QPainter& p, int s) {
  const double bob[3] = {0, -4, -8};
  const Head h = FrontHead(58 + bob[s], Eyes::Happy, Mouth::Grin);
  FrontLegs(p, QPointF(75, 90 + bob[s]), 11, s == 2 ? 6 : 0, s * 2.0);
  const double lx[3] = {10, 36, 18}, ly[3] = {30, 70, 10};
  const double rx[3] = {114, 140, 132}, ry[3] = {70, 30, 10};
  UpperArm(p, QPointF(50, 84 + bob[s]), QPointF(30, 80), QPointF(lx[s] - 4, ly[s] + 20), QPointF(lx[s], ly[s]), false);
  UpperArm(p, QPointF(100, 84 + bob[s]), QPointF(120, 80), QPointF(rx[s] + 4, ry[s] + 20), QPointF(rx[s], ry[s]), false);
  tako::DrawHead(p, h);
  // Musical notes.
  p.setPen(QPen(QColor(255, 240, 120), 2.0));
  const QPointF n = s == 1 ? QPointF(20, 20) : QPointF(126, 22);
  p.drawLine(n, n + QPointF(0, -12));
  p.drawLine(n + QPointF(0, -12), n + QPointF(6, -9));
  QPainterPath head;
  head.addEllipse(n + QPointF(-2.5, 0), 3.2, 2.4);
  p.fillPath(head, QColor(255, 240, 120));
}

// The bow: hat lifted in one arm, head dipped, eyes shut.
void Bow(QPainter& p) {
  Head h = FrontHead(70, Eyes::Shut, Mouth::Tube);
  h.ry = 32;
  h.hat = false;
  FrontLegs(p, QPointF(75, 100), 12, 0, 0.5);
  UpperArm(p, QPointF(100, 96), QPointF(130, 90), QPointF(140, 50), QPointF(128, 36), false);
  UpperArm(p, QPointF(50, 96), QPointF(30, 110), QPointF(40, 122), QPointF(58, 120), false);
  tako::DrawHead(p, h);
  tako::DrawHat(p, QPointF(128, 30), 40, 20);
}

// The last picture: both arms up in triumph, the hat held high.
void Triumph(QPainter& p) {
  Head h = FrontHead(64, Eyes::Happy, Mouth::Grin);
  FrontLegs(p, QPointF(75, 96), 12, 0, 1.7);
  UpperArm(p, QPointF(50, 90), QPointF(26, 70), QPointF(14, 40), QPointF(22, 18), false);
  UpperArm(p, QPointF(100, 90), QPointF(124, 70), QPointF(136, 40), QPointF(126, 22), false);
  h.hat = false;
  tako::DrawHead(p, h);
  tako::DrawHat(p, QPointF(126, 16), 36, -16);
  for (int i = 0; i < 3; ++i)
    kit::Starburst(p, QPointF(48 + 28 * i, 14 + 8 * (i % 2)), 6, 2.5, 4, 8 * i, QColor(255, 240, 120),
                   QColor(255, 255, 220), QColor(255, 255, 255), tako::Tako().outline);
}

// His shadow: one dithered ellipse per height step, shrinking as he rises.
QImage Shadow() {
  QImage img(150, 13 * iv::TakShadowRows, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  for (int n = 0; n < iv::TakShadowRows; ++n) {
    const double rx = std::max(16.0, 60 - n * 2.6), ry = std::max(2.5, 5.5 - n * 0.2);
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x < 150; ++x) {
        const double dx = (x + 0.5 - 75) / rx, dy = (y + 0.5 - 6.5) / ry;
        const double d = dx * dx + dy * dy;
        const bool solid = d < 0.45 && n < 3;
        if (d < 1.0 && (solid || (x + y) % 2 == 0)) img.setPixel(x, 13 * n + y, qRgba(0, 0, 0, 255));
      }
  }
  return img;
}

}  // namespace

FOUNDRY_SHEET(TAKBMP) {
  auto faced = [&](const iv::SheetSprite& r, const kit::CellDraw& draw, unsigned mayTouch = kit::SideBottom) {
    kit::PlaceFaced(c, r, Cell(r, draw, mayTouch), false);
  };
  auto fixed = [&](const iv::SheetSprite& r, const kit::CellDraw& draw, unsigned mayTouch = kit::SideBottom) {
    kit::Place(c, r, Cell(r, draw, mayTouch));
  };

  for (int k = 0; k < 3; ++k) faced(iv::TakWalk[k], [k](QPainter& p) { Walk(p, k); });
  faced(iv::TakRising, Rising);
  faced(iv::TakCrouch, Crouch);
  faced(iv::TakHit, Hit);
  faced(iv::TakWindUp, WindUp);
  // The striking arm leaves at the front, where the strip drawn over it goes on.
  faced(iv::TakStrike, Strike, kit::SideBottom | kit::SideRight);
  faced(iv::TakKnockDown, KnockDown);
  faced(iv::TakInk, Ink, 0);
  // The strips join the striking body at their back end.
  faced(iv::TakTentaclePunch, TentaclePunch, kit::SideLeft);
  faced(iv::TakTentacleKick, TentacleKick, kit::SideLeft);
  faced(iv::TakGuard, Guard);
  for (int f = 0; f < 6; ++f) fixed(iv::TakFlight[f], [f](QPainter& p) { Flight(p, f); }, 0);
  for (int s = 0; s < 3; ++s) fixed(iv::TakVictoryCycle[s], [s](QPainter& p) { Dance(p, s); });
  fixed(iv::TakVictoryBow, Bow);
  fixed(iv::TakVictoryLast, Triumph);
  for (int s = 0; s < 2; ++s) faced(iv::TakGrab[s], [s](QPainter& p) { Grab(p, s); });
  // The rows above the shadow strip stay white: a fighter sunk one step
  // below the ground reads them.
  QPainter(&c.image()).fillRect(iv::TakShadowX, iv::TakShadowY - 13, iv::TakShadowStrip.w, 13, Qt::white);
  kit::Place(c, iv::TakShadowStrip, Shadow());
}
