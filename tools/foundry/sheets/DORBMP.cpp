// The hero's sheet: Dorrik in every pose, both facings. The pieces the fight
// and the story borrow from the same sheet (sparks, marks, balloons, digits,
// name plates, shadows) are painted by DORBMPPieces.cpp.
#include "assets/DorbmpRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/kit/Effects.h"
#include "tools/foundry/kit/Fighter.h"
#include "tools/foundry/kit/Sprite.h"

namespace dorbmp {
void PaintPieces(foundry::SheetCanvas& c);
}

namespace {

using kit::Face;
using kit::Hand;
using kit::Pose;

// On his own sheet he is drawn with a deeper chest than in the small pictures.
kit::Look Dorrik() {
  kit::Look L = kit::DorrikLook();
  L.chest = 1.1;
  return L;
}

// The same figure lit by a shock: every colour turns to crackling blue-white.
kit::Look Shocked(kit::Look L, bool bright) {
  const QColor a = bright ? QColor(250, 250, 200) : QColor(120, 200, 255);
  const QColor b = bright ? QColor(90, 170, 255) : QColor(250, 250, 160);
  for (kit::Tone* t : {&L.skin, &L.top, &L.jacket, &L.pants, &L.shoes, &L.glove, &L.trim}) *t = {a, b};
  for (kit::Tone* t : {&L.hair, &L.band, &L.sole}) *t = {b, kit::MakeTone(b).shade};
  L.outline = QColor(20, 30, 90);
  L.eye = QColor(20, 30, 90);
  return L;
}

Pose Stance() {
  Pose s;
  s.hip = {45, 62};
  s.torso = 10;
  s.head = -6;
  s.armNear = {48, 164};
  s.armFar = {28, 152};
  s.legNear = {30, 2, 96};
  s.legFar = {-26, -16, 82};
  s.hairFlow = 0.2;
  return s;
}

Pose Walk(int k) {
  Pose s = Stance();
  // A boxer's shuffle: the legs scissor while the guard stays up.
  static constexpr double nearThigh[4] = {30, 14, -10, 8};
  static constexpr double nearShin[4] = {2, -14, -18, -4};
  static constexpr double farThigh[4] = {-26, -8, 20, 4};
  static constexpr double farShin[4] = {-16, -26, 4, -22};
  static constexpr double hipY[4] = {62, 60.5, 62, 60.5};
  s.legNear = {nearThigh[k], nearShin[k], 95};
  s.legFar = {farThigh[k], farShin[k], 86};
  s.hip.setY(hipY[k]);
  s.armNear.upper += (k % 2) * 4;
  s.armFar.upper -= (k % 2) * 4;
  s.hairFlow = 0.2 + 0.15 * (k % 2);
  return s;
}

Pose Crouch() {
  Pose s;
  s.hip = {44, 82};
  s.torso = 24;
  s.head = -16;
  s.armNear = {55, 165};
  s.armFar = {35, 150};
  s.legNear = {74, -36, 92};
  s.legFar = {16, -88, -30};
  s.hairFlow = 0.3;
  return s;
}

Pose Punch() {
  Pose s;
  s.hip = {56, 62};
  s.torso = 24;
  s.head = -18;
  s.armNear = {88, 90};
  s.armFar = {40, 150};
  s.legNear = {38, 4, 96};
  s.legFar = {-32, -36, 80};
  s.face = Face::Shout;
  s.hairFlow = 0.6;
  return s;
}

Pose Kick() {
  Pose s;
  s.hip = {58, 60};
  s.torso = -24;
  s.head = 20;
  s.armNear = {60, 160};
  s.armFar = {-60, -10};
  s.legNear = {104, 98, 170};
  s.legFar = {-8, 4, 92};
  s.face = Face::Shout;
  s.hairFlow = 0.5;
  return s;
}

Pose CrouchPunch() {
  Pose s = Crouch();
  s.hip = {48, 82};
  s.torso = 34;
  s.head = -28;
  s.armNear = {88, 92};
  s.armFar = {30, 140};
  s.face = Face::Shout;
  return s;
}

Pose CrouchKick() {
  Pose s;
  s.hip = {46, 86};
  s.torso = -6;
  s.head = 6;
  s.armNear = {40, 150};
  s.armFar = {-30, -20};
  s.handFar = Hand::Open;
  s.legNear = {82, 88, 168};
  s.legFar = {10, -90, -40};
  s.face = Face::Shout;
  s.hairFlow = 0.5;
  return s;
}

Pose Jump() {
  Pose s;
  s.hip = {50, 64};
  s.torso = 6;
  s.head = -8;
  s.armNear = {120, 170};
  s.armFar = {-40, 20};
  s.legNear = {78, -20, 80};
  s.legFar = {-6, -12, 70};
  s.hairFlow = 1.0;
  return s;
}

Pose Charge(bool second) {
  Pose s;
  s.hip = {46, 64};
  s.torso = -4;
  s.head = 8;
  s.armNear = {-50, 30};
  s.armFar = {-38, 42};
  s.handNear = s.handFar = Hand::Open;
  s.legNear = {36, -6, 96};
  s.legFar = {-30, -30, 80};
  s.face = second ? Face::Shout : Face::Calm;
  s.hairFlow = second ? 0.9 : 0.6;
  return s;
}

Pose Release() {
  Pose s;
  s.hip = {52, 64};
  s.torso = 20;
  s.head = -18;
  s.armNear = {88, 88};
  s.armFar = {80, 84};
  s.handNear = s.handFar = Hand::Open;
  s.legNear = {40, 4, 96};
  s.legFar = {-38, -44, 76};
  s.face = Face::Shout;
  s.hairFlow = 1.0;
  return s;
}

Pose Guard() {
  Pose s;
  s.hip = {42, 64};
  s.torso = -8;
  s.head = 18;
  s.armNear = {30, 140};
  s.armFar = {58, 160};
  s.legNear = {26, -8, 95};
  s.legFar = {-24, -18, 84};
  s.hairFlow = 0.4;
  return s;
}

Pose Hit() {
  Pose s;
  s.hip = {48, 62};
  s.torso = -22;
  s.head = -28;
  s.armNear = {50, 80};
  s.armFar = {-40, 10};
  s.handNear = s.handFar = Hand::Open;
  s.legNear = {22, -2, 100};
  s.legFar = {-20, -14, 86};
  s.face = Face::Hurt;
  s.hairFlow = 0.9;
  return s;
}

Pose Lying() {
  Pose s;
  s.hip = {86, 48};
  s.torso = -92;
  s.head = 10;
  s.armNear = {70, 95};
  s.armFar = {-150, -120};
  s.handNear = s.handFar = Hand::Open;
  s.legNear = {78, 96, 160};
  s.legFar = {84, 90, 170};
  s.face = Face::Hurt;
  s.hairFlow = 0.6;
  return s;
}

Pose RisingSpin() {
  Pose s;
  s.hip = {46, 80};
  s.torso = 14;
  s.head = -4;
  s.armNear = {146, 166};
  s.armFar = {-30, 40};
  s.legNear = {84, 0, 80};
  s.legFar = {-6, -14, 60};
  s.face = Face::Shout;
  s.hairFlow = 1.0;
  return s;
}

Pose ThrowGrab() {
  Pose s;
  s.hip = {48, 62};
  s.torso = 16;
  s.head = -10;
  s.armNear = {82, 70};
  s.armFar = {92, 78};
  s.handNear = s.handFar = Hand::Open;
  s.legNear = {30, -2, 96};
  s.legFar = {-26, -24, 82};
  s.face = Face::Shout;
  return s;
}

Pose ThrowToss() {
  Pose s;
  s.hip = {46, 62};
  s.torso = -26;
  s.head = 16;
  s.armNear = {150, -120};
  s.armFar = {165, -110};
  s.legNear = {34, 6, 96};
  s.legFar = {-30, -32, 82};
  s.face = Face::Shout;
  s.hairFlow = 0.8;
  return s;
}

Pose SpinMid(bool back) {
  Pose s;
  s.hip = {45, 60};
  s.torso = 4;
  s.head = 0;
  s.armNear = {70, 40};
  s.armFar = {-70, -40};
  s.legNear = {70, -10, 80};
  s.legFar = {30, -30, 70};
  s.scaleX = back ? 0.55 : -0.55;
  s.back = back;
  s.hairFlow = 1.0;
  return s;
}

Pose ShockPose(bool alt) {
  Pose s;
  s.hip = {48, 62};
  s.torso = alt ? -10 : 4;
  s.head = alt ? 20 : -10;
  s.armNear = {alt ? 120.0 : 100.0, alt ? 160.0 : 140.0};
  s.armFar = {alt ? 160.0 : 150.0, alt ? -170.0 : 170.0};
  s.handNear = s.handFar = Hand::Open;
  s.legNear = {28, 10, 100};
  s.legFar = {-26, -16, 80};
  s.face = Face::Hurt;
  s.hairFlow = 1.0;
  return s;
}

// Victory cells are 130 high with the feet on the bottom row.
Pose Tall(Pose s) {
  s.hip.ry() += 20;
  return s;
}

Pose VictoryTurn(int k) {
  Pose s = Tall(Stance());
  s.legNear = {10, -2, 92};
  s.legFar = {-10, -4, 88};
  s.hairFlow = 0.9;
  switch (k) {
    case 0:
      s.armFar = {165, 176};
      s.armNear = {20, 60};
      s.face = Face::Grin;
      break;
    case 1:
      s.scaleX = 0.5;
      s.armNear = {120, 150};
      s.armFar = {-120, -150};
      s.face = Face::Grin;
      break;
    case 2:
      s.scaleX = -1;
      s.back = true;
      s.armFar = {165, 176};
      s.armNear = {20, 60};
      break;
    default:
      // Also the sigh: a half turn with the head hung and a hand behind it.
      s.scaleX = 0.85;
      s.torso = 12;
      s.head = 26;
      s.armNear = {150, -110};
      s.handNear = Hand::Open;
      s.armFar = {-10, 10};
      s.face = Face::Hurt;
      s.hairFlow = 0.1;
      break;
  }
  return s;
}

Pose VictoryPose(int n) {
  Pose s = Tall(Stance());
  s.hairFlow = 1.0;
  switch (n) {
    case 6:  // double biceps
      s.torso = 0;
      s.head = -6;
      s.armNear = {92, 178};
      s.armFar = {-100, 172};
      s.legNear = {22, 0, 95};
      s.legFar = {-22, -4, 85};
      s.face = Face::Grin;
      break;
    case 7:  // pointing to the sky
      s.torso = -8;
      s.head = 14;
      s.armFar = {160, 176};
      s.handFar = Hand::Point;
      s.armNear = {-20, 70};
      s.legNear = {16, -2, 95};
      s.legFar = {-14, -6, 85};
      s.face = Face::Shout;
      break;
    default:  // fist held high, the other at the hip
      s.torso = -4;
      s.head = -10;
      s.armFar = {170, 178};
      s.armNear = {10, 80};
      s.legNear = {24, 0, 95};
      s.legFar = {-22, -8, 85};
      s.face = Face::Grin;
      break;
  }
  return s;
}

// --- effects drawn into the fighter's own cell -----------------------------

void ChargeGlow(QPainter& p, QPointF c, bool big) {
  kit::EnergyBall(p, c, big ? 9 : 6, 0.1, QColor(90, 160, 255), QColor(170, 220, 255), QColor(255, 255, 255),
                  QColor(20, 40, 120));
  if (big) {
    kit::Dice d(7);
    for (int i = 0; i < 4; ++i) {
      const double a = i * 1.57 + 0.4;
      kit::Lightning(p, c + QPointF(std::cos(a) * 8, std::sin(a) * 8), c + QPointF(std::cos(a) * 17, std::sin(a) * 17), 3,
                     2, d, QColor(220, 240, 255), QColor(40, 80, 200), 1.2);
    }
  }
}

void PalmFlash(QPainter& p, QPointF c) {
  kit::Starburst(p, c, 15, 6, 6, 10, QColor(80, 150, 255), QColor(190, 230, 255), QColor(255, 255, 255),
                 QColor(20, 40, 120));
}

void SpinStreaks(QPainter& p, QPointF c, double rx, double ry) {
  kit::SpinArc(p, c, rx, ry, 200, 120, QColor(210, 230, 255), 2.4);
  kit::SpinArc(p, c, rx * 0.8, ry * 0.9, 20, 110, QColor(170, 200, 255), 2.0);
}

// Speed lines trailing a fist or a foot, so the blow reads at a glance.
void SpeedLines(QPainter& p, QPointF tip, double length) {
  p.save();
  p.setPen(QPen(QColor(235, 240, 255), 1.6, Qt::SolidLine, Qt::RoundCap));
  for (int i = -1; i <= 1; i += 2) {
    const double y = tip.y() + i * 7.5;
    p.drawLine(QPointF(tip.x() - 6 - length, y), QPointF(tip.x() - 6, y));
  }
  p.restore();
}

void ShockBolts(QPainter& p, int w, int h, std::uint32_t seed) {
  kit::Dice d(seed);
  for (int i = 0; i < 6; ++i) {
    const QPointF a(d.range(12, w - 12), d.range(10, h - 30));
    const QPointF b = a + QPointF(d.range(-18, 18), d.range(-18, 18));
    kit::Lightning(p, a, b, 4, 3, d, QColor(255, 255, 190), QColor(40, 90, 230), 1.3);
  }
}

}  // namespace

FOUNDRY_SHEET(DORBMP) {
  const kit::Look L = Dorrik();
  auto faced = [&](const iv::SheetSprite& r, const QImage& cell) { kit::PlaceFaced(c, r, cell, true); };
  const auto cellOf = [&](const iv::SheetSprite& r, const Pose& pose, const kit::CellDraw& extra = {},
                          const kit::CellDraw& behind = {}) {
    return kit::FighterCell(r.w, r.h, L, pose, extra, behind);
  };

  for (int k = 0; k < 4; ++k) faced(iv::DorWalk[k], cellOf(iv::DorWalk[k], Walk(k)));
  faced(iv::DorCrouch, cellOf(iv::DorCrouch, Crouch()));
  const QImage kick = cellOf(iv::DorKick, Kick());
  faced(iv::DorPunch, cellOf(iv::DorPunch, Punch(),
                            [&](QPainter& p) { SpeedLines(p, kit::HandAt(L, Punch(), true), 14); }));
  faced(iv::DorKick, kick);
  faced(iv::DorCrouchPunch, cellOf(iv::DorCrouchPunch, CrouchPunch(),
                                  [&](QPainter& p) { SpeedLines(p, kit::HandAt(L, CrouchPunch(), true), 14); }));
  faced(iv::DorCrouchKick, cellOf(iv::DorCrouchKick, CrouchKick()));
  faced(iv::DorJump, cellOf(iv::DorJump, Jump()));
  for (int t = 0; t < 2; ++t)
    faced(iv::DorCharge[t], cellOf(iv::DorCharge[t], Charge(t == 1), [&](QPainter& p) {
            ChargeGlow(p, (kit::HandAt(L, Charge(t == 1), true) + kit::HandAt(L, Charge(t == 1), false)) / 2, t == 1);
          }));
  faced(iv::DorRelease, cellOf(iv::DorRelease, Release(), [](QPainter& p) { PalmFlash(p, QPointF(110, 41)); }));
  faced(iv::DorGuard, cellOf(iv::DorGuard, Guard()));
  faced(iv::DorHit, cellOf(iv::DorHit, Hit()));
  faced(iv::DorLying, cellOf(iv::DorLying, Lying()));
  faced(iv::DorRisingSpin, cellOf(iv::DorRisingSpin, RisingSpin(), {},
                                  [](QPainter& p) { SpinStreaks(p, QPointF(50, 78), 40, 60); }));
  faced(iv::DorThrow[0], cellOf(iv::DorThrow[0], ThrowGrab()));
  faced(iv::DorThrow[1], cellOf(iv::DorThrow[1], ThrowToss()));

  // The flying spin kick's middle frames: the body half turned, back and front.
  kit::Place(c, iv::DorSpinKick2, cellOf(iv::DorSpinKick2, [] {
               Pose s = SpinMid(true);
               s.hip.rx() -= 5;
               return s;
             }(), {}, [](QPainter& p) { SpinStreaks(p, QPointF(45, 58), 38, 30); }));
  kit::Place(c, iv::DorSpinKick4, cellOf(iv::DorSpinKick4, SpinMid(false), {},
                                         [](QPainter& p) { SpinStreaks(p, QPointF(50, 58), 42, 30); }));

  for (int s = 0; s < 2; ++s) {
    // The same crackling pose in both facings; only the bolts differ.
    const kit::Look lit = Shocked(L, true);
    QImage cell =
        kit::FighterCell(100, 110, lit, ShockPose(false), [s](QPainter& p) { ShockBolts(p, 100, 110, 11 + s); });
    kit::Place(c, iv::DorShock[s], s == 0 ? cell : kit::Mirrored(cell));
  }
  for (int k = 0; k < 4; ++k) kit::Place(c, iv::DorVictoryTurn[k], cellOf(iv::DorVictoryTurn[k], VictoryTurn(k)));
  for (int n = 0; n < 3; ++n) {
    const QImage cell = cellOf(iv::DorVictoryPose[n], VictoryPose(6 + n));
    kit::Place(c, iv::DorVictoryPose[n], cell);
    kit::Place(c, iv::DorVictoryPoseLeft[n], kit::Mirrored(cell));
  }
  dorbmp::PaintPieces(c);
}
