// Jennifer's sheet: the slimmest fighter of all, a haughty queen of the
// night street in a crimson corset, black thigh boots, long gloves and a
// tiara over long golden hair. She struts with a hand on her hip, strikes in
// quick alternating blows and rolls across the field like a thrown blade.
// Her base set faces left; the set 529 px to the right faces right.
#include <cmath>

#include "assets/JenbmpRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/kit/Effects.h"
#include "tools/foundry/kit/Fighter.h"
#include "tools/foundry/kit/Sprite.h"
#include "tools/foundry/sheets/Looks.h"

namespace kit {

Look JenniferLook() {
  Look L;
  L.style = Style::Queen;
  L.skin = MakeTone(QColor(250, 222, 206));
  L.hair = MakeTone(QColor(250, 210, 92));
  L.top = MakeTone(QColor(196, 20, 54));
  L.jacket = MakeTone(QColor(64, 30, 90));  // the collar
  L.pants = MakeTone(QColor(92, 40, 96));  // dark tights
  L.shoes = MakeTone(QColor(44, 36, 56));
  L.sole = MakeTone(QColor(200, 170, 60));
  L.glove = MakeTone(QColor(98, 40, 140));
  L.trim = MakeTone(QColor(240, 196, 70));
  L.band = MakeTone(QColor(90, 220, 240));  // the jewels
  L.pantsStripe = L.shoes;
  L.eye = QColor(50, 20, 60);
  L.thigh = 25, L.shin = 25, L.foot = 10, L.torso = 27, L.upperArm = 16, L.foreArm = 15, L.headR = 7.6;
  L.limb = 0.72;
  L.chest = 0.78;
  return L;
}

}  // namespace kit

namespace {

using kit::Face;
using kit::Hand;
using kit::Pose;

// Her usual stance: upright, chin high, one gloved hand on her hip.
Pose Stance() {
  Pose s;
  s.hip = {48, 57};
  s.torso = 2;
  s.head = -8;
  s.armNear = {-30, 40};
  s.handNear = Hand::Open;
  s.armFar = {40, 150};
  s.handFar = Hand::Fist;
  s.legNear = {18, 4, 100};
  s.legFar = {-12, -6, 88};
  s.face = Face::Sly;
  s.hairFlow = 0.2;
  return s;
}

// A catwalk strut: one foot crossing in front of the other.
Pose Walk(int k) {
  Pose s = Stance();
  static constexpr double nearThigh[4] = {28, 6, -22, 14};
  static constexpr double nearShin[4] = {6, -30, -10, 2};
  static constexpr double farThigh[4] = {-22, 4, 28, -6};
  static constexpr double farShin[4] = {-10, -34, 6, -12};
  static constexpr double hipY[4] = {57, 55.5, 57, 56};
  s.legNear = {nearThigh[k], nearShin[k], 100};
  s.legFar = {farThigh[k], farShin[k], 90};
  s.hip.setY(hipY[k]);
  s.hairFlow = 0.25 + 0.2 * (k % 2);
  if (k == 3) {
    // Her chance frame: a toss of the hair, hand flicking it back.
    s.armFar = {150, -120};
    s.handFar = Hand::Open;
    s.head = -16;
    s.hairFlow = 1.0;
    s.face = Face::Grin;
  }
  return s;
}

Pose Crouch() {
  Pose s;
  s.hip = {44, 80};
  s.torso = 22;
  s.head = -16;
  s.armNear = {60, 150};
  s.armFar = {40, 140};
  s.handNear = s.handFar = Hand::Open;
  s.legNear = {78, -30, 96};
  s.legFar = {20, -86, -30};
  s.face = Face::Sly;
  s.hairFlow = 0.5;
  return s;
}

// A tucked jump, knees to her chest.
Pose Air() {
  Pose s;
  s.hip = {50, 60};
  s.torso = 14;
  s.head = -10;
  s.armNear = {110, 160};
  s.armFar = {150, -150};
  s.handNear = s.handFar = Hand::Open;
  s.legNear = {100, -20, 80};
  s.legFar = {80, -40, 60};
  s.face = Face::Sly;
  s.hairFlow = 0.9;
  return s;
}

Pose Guard() {
  Pose s = Stance();
  s.torso = -8;
  s.head = 10;
  s.armNear = {70, 170};
  s.armFar = {84, 164};
  s.handNear = s.handFar = Hand::Fist;
  s.legNear = {26, 6, 100};
  s.legFar = {-22, -10, 88};
  s.face = Face::Calm;
  return s;
}

// Knocked on to her seat, leaning back on one hand, the other to her head:
// the clean hit, and the story's seated frame.
Pose Seated() {
  Pose s;
  s.hip = {38, 98};
  s.torso = -24;
  s.head = 4;
  s.armFar = {-150, -170};
  s.handFar = Hand::Open;
  s.armNear = {130, -110};
  s.handNear = Hand::Open;
  s.legNear = {84, 92, 160};
  s.legFar = {126, 30, 110};
  s.face = Face::Hurt;
  s.hairFlow = 0.5;
  return s;
}

Pose Punch() {
  Pose s;
  s.hip = {56, 57};
  s.torso = 18;
  s.head = -16;
  s.armNear = {90, 92};
  s.armFar = {40, 150};
  s.legNear = {34, 4, 100};
  s.legFar = {-28, -30, 84};
  s.face = Face::Shout;
  s.hairFlow = 0.7;
  return s;
}

Pose Kick() {
  Pose s;
  s.hip = {54, 58};
  s.torso = -26;
  s.head = 22;
  s.armNear = {-40, 20};
  s.handNear = Hand::Open;
  s.armFar = {60, 150};
  s.legNear = {112, 102, 176};
  s.legFar = {-6, 2, 92};
  s.face = Face::Shout;
  s.hairFlow = 0.6;
  return s;
}

Pose CrouchPunch() {
  Pose s = Crouch();
  s.hip = {48, 80};
  s.torso = 30;
  s.head = -24;
  s.armNear = {92, 94};
  s.handNear = Hand::Fist;
  s.face = Face::Shout;
  return s;
}

Pose CrouchKick() {
  Pose s;
  s.hip = {44, 86};
  s.torso = -10;
  s.head = 8;
  s.armNear = {30, 150};
  s.armFar = {-30, -20};
  s.handFar = Hand::Open;
  s.legNear = {84, 88, 170};
  s.legFar = {14, -92, -40};
  s.face = Face::Shout;
  s.hairFlow = 0.6;
  return s;
}

// The flurry's two blows: a low palm and a high one, with the after-images
// of the blows before them.
Pose FlurryBlow(int t) {
  Pose s = Punch();
  s.hip = {54, 57};
  if (t == 0) {
    s.torso = 24;
    s.armNear = {110, 100};
    s.armFar = {70, 120};
  } else {
    s.torso = 10;
    s.armNear = {62, 140};
    s.armFar = {120, 120};
  }
  s.handNear = s.handFar = Hand::Open;
  s.hairFlow = 0.9;
  return s;
}

void AfterImages(QPainter& p, const kit::Look& L, int t) {
  const QColor ghost(255, 190, 220), streak(255, 240, 250);
  const double ys[2][3] = {{46, 62, 78}, {14, 28, 44}};
  for (int i = 0; i < 3; ++i) {
    const QPointF tip(104 + 6 * (i % 2), ys[t][i]);
    p.setPen(QPen(streak, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tip - QPointF(30, 0), tip - QPointF(8, 0));
    QPainterPath palm;
    palm.addEllipse(tip, 5.5, 4.6);
    kit::FillShaded(p, palm, {ghost, L.glove.base}, L.outline);
  }
}

// The rolling rush: stretched out flat like a thrown blade, spinning.
Pose RushDive() {
  Pose s;
  s.hip = {62, 30};
  s.spin = 90;  // head first
  s.torso = 0;
  s.head = -6;
  s.armNear = {176, 178};
  s.armFar = {170, -178};
  s.handNear = s.handFar = Hand::Open;
  s.legNear = {6, 0, 20};
  s.legFar = {-6, 10, 30};
  s.face = Face::Grin;
  s.hairFlow = 1.0;
  return s;
}

void RollStreaks(QPainter& p) {
  for (int i = 0; i < 3; ++i) {
    kit::SpinArc(p, QPointF(58 + 22 * i, 30), 12, 24, 60, 240, QColor(255, 200, 230), 2.2);
  }
  p.setPen(QPen(QColor(255, 240, 250), 1.6, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 4; ++i) p.drawLine(QPointF(2, 14 + 10 * i), QPointF(22 + 4 * (i % 2), 14 + 10 * i));
}

Pose Lying() {
  Pose s;
  s.hip = {82, 36};
  s.torso = -96;
  s.head = 14;
  s.armNear = {-140, -80};
  s.armFar = {-70, -110};
  s.handNear = s.handFar = Hand::Open;
  s.legNear = {84, 94, 170};
  s.legFar = {88, 92, 176};
  s.face = Face::Hurt;
  s.hairFlow = 0.3;
  return s;
}

Pose Grab(int step) {
  Pose s = Stance();
  if (step == 0) {
    s.hip.rx() -= 6;
    s.torso = 20;
    s.head = -12;
    s.armNear = {86, 80};
    s.armFar = {98, 86};
    s.handNear = s.handFar = Hand::Open;
    s.face = Face::Shout;
  } else {
    s.torso = -26;
    s.head = 20;
    s.armNear = {140, 170};
    s.armFar = {176, -150};
    s.handNear = s.handFar = Hand::Fist;
    s.legNear = {30, 8, 100};
    s.face = Face::Grin;
    s.hairFlow = 0.9;
  }
  return s;
}

// Victory, poses A to D: a toss of the hair, a little hop, her "ohoho"
// behind a gloved hand, and arms folded with her chin in the air.
Pose Victory(int n) {
  Pose s = Stance();
  s.hairFlow = 0.8;
  switch (n) {
    case 0:
      s.armFar = {160, -110};
      s.handFar = Hand::Open;
      s.head = -14;
      s.face = Face::Grin;
      break;
    case 1:  // off the ground, clear of the rows above her shadow
      s.hip = {50, 44};
      s.torso = 6;
      s.armNear = {120, 160};
      s.armFar = {168, -170};
      s.handNear = s.handFar = Hand::Open;
      s.legNear = {20, 60, 130};
      s.legFar = {-30, -80, -10};
      s.face = Face::Grin;
      s.hairFlow = 1.0;
      break;
    case 2:
      s.torso = -10;
      s.head = 16;
      s.armFar = {60, 178};
      s.handFar = Hand::Open;
      s.face = Face::Shout;
      break;
    default:
      s.torso = -4;
      s.head = -20;
      s.armNear = {40, 100};
      s.armFar = {30, 96};
      s.handNear = s.handFar = Hand::Fist;
      s.legNear = {12, 2, 100};
      s.legFar = {-8, -4, 90};
      s.face = Face::Sly;
      break;
  }
  return s;
}

// A laugh in the air beside pose C.
void Laugh(QPainter& p) {
  p.setPen(QPen(QColor(255, 150, 200), 1.6));
  p.drawArc(QRectF(70, 12, 10, 10), 0, 180 * 16);
  p.drawArc(QRectF(80, 4, 10, 10), 0, 180 * 16);
  p.drawArc(QRectF(86, 18, 8, 8), 0, 180 * 16);
}

// Her shadow: one dithered ellipse per height step, shrinking as she rises.
QImage Shadow() {
  QImage img(100, 13 * iv::JenShadowRows, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  for (int n = 0; n < iv::JenShadowRows; ++n) {
    const double rx = std::max(10.0, 30 - n * 1.3), ry = std::max(2.5, 5.0 - n * 0.18);
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x < 100; ++x) {
        const double dx = (x + 0.5 - 50) / rx, dy = (y + 0.5 - 6.5) / ry;
        const double d = dx * dx + dy * dy;
        const bool solid = d < 0.45 && n < 3;
        if (d < 1.0 && (solid || (x + y) % 2 == 0)) img.setPixel(x, 13 * n + y, qRgba(0, 0, 0, 255));
      }
  }
  return img;
}

}  // namespace

FOUNDRY_SHEET(JENBMP) {
  const kit::Look L = kit::JenniferLook();
  auto faced = [&](const iv::SheetSprite& r, const QImage& cell) { kit::PlaceFaced(c, r, cell, false); };
  auto fig = [&](const iv::SheetSprite& r, const Pose& pose, const kit::CellDraw& extra = {},
                 const kit::CellDraw& behind = {}) { return kit::FighterInside(r.w, r.h, L, pose, extra, behind); };

  for (int k = 0; k < 4; ++k) faced(iv::JenWalk[k], fig(iv::JenWalk[k], Walk(k)));
  faced(iv::JenCrouch, fig(iv::JenCrouch, Crouch()));
  faced(iv::JenAir, fig(iv::JenAir, Air()));
  faced(iv::JenGuard, fig(iv::JenGuard, Guard()));
  faced(iv::JenHit, fig(iv::JenHit, Seated()));
  faced(iv::JenPunch, fig(iv::JenPunch, Punch()));
  faced(iv::JenKick, fig(iv::JenKick, Kick()));
  faced(iv::JenCrouchPunch, fig(iv::JenCrouchPunch, CrouchPunch()));
  faced(iv::JenCrouchKick, fig(iv::JenCrouchKick, CrouchKick()));
  for (int t = 0; t < 2; ++t)
    faced(iv::JenFlurry[t], fig(iv::JenFlurry[t], FlurryBlow(t), {}, [&L, t](QPainter& p) { AfterImages(p, L, t); }));
  faced(iv::JenRush, fig(iv::JenRush, RushDive(), {}, RollStreaks));
  faced(iv::JenKnockDown, fig(iv::JenKnockDown, Lying()));
  for (int n = 0; n < 4; ++n)
    faced(iv::JenVictory[n], fig(iv::JenVictory[n], Victory(n), n == 2 ? kit::CellDraw(Laugh) : kit::CellDraw()));
  for (int s = 0; s < 2; ++s) faced(iv::JenGrab[s], fig(iv::JenGrab[s], Grab(s)));
  // The rows above the shadow strip stay white: a fighter sunk one step
  // below the ground reads them.
  QPainter(&c.image()).fillRect(iv::JenShadowX, iv::JenShadowY - 13, iv::JenShadowStrip.w, 13, Qt::white);
  kit::Place(c, iv::JenShadowStrip, Shadow());
}
