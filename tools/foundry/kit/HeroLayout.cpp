// The hero's layout of fighting poses: Dorrik's sheet and Kumeo's, his old
// arcade playmate who learnt the same moves, are painted by the same pose
// drawing, each with his own look and build.
#include "tools/foundry/kit/HeroLayout.h"

#include <cmath>

#include "assets/DorbmpRegions.h"
#include "tools/foundry/kit/Effects.h"
#include "tools/foundry/kit/Sprite.h"

namespace kit::hero {

using kit::Face;
using kit::Hand;

// Face, hands and any other field not set here keep the defaults Pose starts with. Walk copies
// this pose, so a change to the hip's x, the torso, the head or the arms also shows in its four
// frames.
kit::Pose Stance() {
  kit::Pose s;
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

// k indexes the five tables without a check, so it must be 0 to 3. Frame 0 has the same thigh and
// shin values as Stance; the limbs then swing from there and the last frame leads back to it.
kit::Pose Walk(int k) {
  kit::Pose s = Stance();
  // A boxer's shuffle: the legs scissor while the guard stays up.
  static constexpr double nearThigh[4] = {30, 14, -10, 8};
  static constexpr double nearShin[4] = {2, -14, -18, -4};
  static constexpr double farThigh[4] = {-26, -8, 20, 4};
  static constexpr double farShin[4] = {-16, -26, 4, -22};
  static constexpr double hipY[4] = {62, 60.5, 62, 60.5};
  s.legNear = {nearThigh[k], nearShin[k], 95};
  s.legFar = {farThigh[k], farShin[k], 86};
  // Cell y grows downwards, so 60.5 lifts the hip 1.5 px on frames 1 and 3. The x of 45 stays as
  // Stance set it.
  s.hip.setY(hipY[k]);
  // k % 2 is 1 on the two raised frames, so the upper arms shift by 4 in opposite senses and the
  // hair goes from 0.2 to 0.35 in step with the hip.
  s.armNear.upper += (k % 2) * 4;
  s.armFar.upper -= (k % 2) * 4;
  s.hairFlow = 0.2 + 0.15 * (k % 2);
  return s;
}

// CrouchPunch starts from this pose and keeps its legs and hair, so new leg values here change
// both cells.
kit::Pose Crouch() {
  kit::Pose s;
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

// The painter calls this again to find the near hand for the speed lines. It must return the same
// values on each call, or the lines would come away from the fist.
kit::Pose Punch() {
  kit::Pose s;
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

kit::Pose Kick() {
  kit::Pose s;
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

// Only the upper body changes: the hip slides from x 44 to 48 at the same height while the legs
// stay where Crouch put them.
kit::Pose CrouchPunch() {
  kit::Pose s = Crouch();
  s.hip = {48, 82};
  s.torso = 34;
  s.head = -28;
  s.armNear = {88, 92};
  s.armFar = {30, 140};
  s.face = Face::Shout;
  return s;
}

// Built from a fresh Pose and not from Crouch, so changes there do not reach it; the hip also sits
// lower, at 86 against 82.
kit::Pose CrouchKick() {
  kit::Pose s;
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

kit::Pose Jump() {
  kit::Pose s;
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

// Both frames share hip and limbs and differ only in face and hair. The glow is centred between
// the hands, so it stays on one spot while it grows from the first frame to the second.
kit::Pose Charge(bool second) {
  kit::Pose s;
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

// The palm flash is painted at a fixed point of the cell, not worked out from the hands. Moving
// the hip, torso or arms here means moving that point in PaintFightingPoses too.
kit::Pose Release() {
  kit::Pose s;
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

kit::Pose Guard() {
  kit::Pose s;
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

// The one pose where head and torso have the same sign; the others give the head an opposite value
// or zero.
kit::Pose Hit() {
  kit::Pose s;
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

kit::Pose Lying() {
  kit::Pose s;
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

// The streaks behind this pose have a fixed centre in the painter, so they do not follow if the
// hip moves.
kit::Pose RisingSpin() {
  kit::Pose s;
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

kit::Pose ThrowGrab() {
  kit::Pose s;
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

kit::Pose ThrowToss() {
  kit::Pose s;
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

// Both views use the same limbs; only the back flag and the sign of scaleX tell them apart, and
// the two must change together.
kit::Pose SpinMid(bool back) {
  kit::Pose s;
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

namespace {

// c is the middle of the glow in cell pixels. The big form adds four bolts about a quarter turn
// apart (1.57 radians), the first at 0.4, each running from 8 px to 17 px off the centre.
void ChargeGlow(QPainter& p, QPointF c, bool big, const Aura& a) {
  kit::EnergyBall(p, c, big ? 9 : 6, 0.1, a.outer, a.mid, a.core, a.edge);
  if (big) {
    // Made anew on each call with the same number, so no state carries over from one cell to the
    // next.
    kit::Dice d(7);
    for (int i = 0; i < 4; ++i) {
      const double t = i * 1.57 + 0.4;
      kit::Lightning(p, c + QPointF(std::cos(t) * 8, std::sin(t) * 8), c + QPointF(std::cos(t) * 17, std::sin(t) * 17), 3,
                     2, d, a.bolt, a.boltEdge, 1.2);
    }
  }
}

void PalmFlash(QPainter& p, QPointF c, const Aura& a) {
  kit::Starburst(p, c, 15, 6, 6, 10, a.flash, a.flashMid, a.core, a.edge);
}

// The second arc lies inside the first: radii of 40 and 60 give it 32 and 54. The colours are
// fixed here and do not come from the Aura, so each look gets the same streaks.
void SpinStreaks(QPainter& p, QPointF c, double rx, double ry) {
  kit::SpinArc(p, c, rx, ry, 200, 120, QColor(210, 230, 255), 2.4);
  kit::SpinArc(p, c, rx * 0.8, ry * 0.9, 20, 110, QColor(170, 200, 255), 2.0);
}

// Speed lines trailing a fist or a foot, so the blow reads at a glance.
void SpeedLines(QPainter& p, QPointF tip, double length) {
  // The save and restore keep this pen from leaking into whatever is painted next on the same
  // cell.
  p.save();
  p.setPen(QPen(QColor(235, 240, 255), 1.6, Qt::SolidLine, Qt::RoundCap));
  for (int i = -1; i <= 1; i += 2) {
    const double y = tip.y() + i * 7.5;
    p.drawLine(QPointF(tip.x() - 6 - length, y), QPointF(tip.x() - 6, y));
  }
  p.restore();
}

}  // namespace

// Each pose is drawn once facing right at the size of its region, as Place requires, and
// PlaceFaced then mirrors the finished cell. Extras therefore use right-facing cell coordinates
// whatever baseFacesRight says.
void PaintFightingPoses(foundry::SheetCanvas& c, const Look& L, bool baseFacesRight, const Aura& aura) {
  auto faced = [&](const iv::SheetSprite& r, const QImage& cell) { kit::PlaceFaced(c, r, cell, baseFacesRight); };
  const auto cellOf = [&](const iv::SheetSprite& r, const Pose& pose, const kit::CellDraw& extra = {},
                          const kit::CellDraw& behind = {}) {
    return kit::FighterCell(r.w, r.h, L, pose, extra, behind);
  };

  for (int k = 0; k < 4; ++k) faced(iv::DorWalk[k], cellOf(iv::DorWalk[k], Walk(k)));
  faced(iv::DorCrouch, cellOf(iv::DorCrouch, Crouch()));
  faced(iv::DorPunch, cellOf(iv::DorPunch, Punch(),
                            [&](QPainter& p) { SpeedLines(p, kit::HandAt(L, Punch(), true), 14); }));
  faced(iv::DorKick, cellOf(iv::DorKick, Kick()));
  faced(iv::DorCrouchPunch, cellOf(iv::DorCrouchPunch, CrouchPunch(),
                                  [&](QPainter& p) { SpeedLines(p, kit::HandAt(L, CrouchPunch(), true), 14); }));
  faced(iv::DorCrouchKick, cellOf(iv::DorCrouchKick, CrouchKick()));
  faced(iv::DorJump, cellOf(iv::DorJump, Jump()));
  for (int t = 0; t < 2; ++t)
    faced(iv::DorCharge[t], cellOf(iv::DorCharge[t], Charge(t == 1), [&](QPainter& p) {
            // Averaging the near and far hand puts the glow midway between them, so it follows the
            // arms if Charge changes.
            ChargeGlow(p, (kit::HandAt(L, Charge(t == 1), true) + kit::HandAt(L, Charge(t == 1), false)) / 2, t == 1,
                       aura);
          }));
  faced(iv::DorRelease, cellOf(iv::DorRelease, Release(), [&](QPainter& p) { PalmFlash(p, QPointF(110, 41), aura); }));
  faced(iv::DorGuard, cellOf(iv::DorGuard, Guard()));
  faced(iv::DorHit, cellOf(iv::DorHit, Hit()));
  faced(iv::DorLying, cellOf(iv::DorLying, Lying()));
  // The empty third argument leaves out the overlay, so the streaks go in as the layer behind the
  // body.
  faced(iv::DorRisingSpin, cellOf(iv::DorRisingSpin, RisingSpin(), {},
                                  [](QPainter& p) { SpinStreaks(p, QPointF(50, 78), 40, 60); }));
  faced(iv::DorThrow[0], cellOf(iv::DorThrow[0], ThrowGrab()));
  faced(iv::DorThrow[1], cellOf(iv::DorThrow[1], ThrowToss()));

  // The flying spin kick's middle frames: the body half turned, back and front.
  kit::Place(c, iv::DorSpinKick2, cellOf(iv::DorSpinKick2, [] {
               // Placed with Place and not through faced, so this frame and the next go on the
               // sheet once, unmirrored, and ignore baseFacesRight.
               Pose s = SpinMid(true);
               // Moves the hip from x 45 to 40 for this frame only. The streak centre is 5 px
               // further left as well, 45 against 50 in the front view, so body and streaks stay
               // aligned.
               s.hip.rx() -= 5;
               return s;
             }(), {}, [](QPainter& p) { SpinStreaks(p, QPointF(45, 58), 38, 30); }));
  kit::Place(c, iv::DorSpinKick4, cellOf(iv::DorSpinKick4, SpinMid(false), {},
                                         [](QPainter& p) { SpinStreaks(p, QPointF(50, 58), 42, 30); }));
}

}  // namespace kit::hero
