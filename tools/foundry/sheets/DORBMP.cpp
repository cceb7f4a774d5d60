// The hero's sheet: Dorrik in every pose, both facings. The pieces the fight
// and the story borrow from the same sheet (sparks, marks, balloons, digits,
// name plates, shadows) are painted by DORBMPPieces.cpp.
#include "assets/DorbmpRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/kit/Effects.h"
#include "tools/foundry/kit/Fighter.h"
#include "tools/foundry/kit/HeroLayout.h"
#include "tools/foundry/kit/Sprite.h"

namespace dorbmp {
void PaintPieces(foundry::SheetCanvas& c);
}

namespace {

using kit::Face;
using kit::Hand;
using kit::Pose;
using namespace kit::hero;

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
  const auto cellOf = [&](const iv::SheetSprite& r, const Pose& pose) { return kit::FighterInside(r.w, r.h, L, pose); };
  kit::hero::PaintFightingPoses(c, L, true,
                                {QColor(90, 160, 255), QColor(170, 220, 255), QColor(255, 255, 255), QColor(20, 40, 120),
                                 QColor(220, 240, 255), QColor(40, 80, 200), QColor(80, 150, 255), QColor(190, 230, 255)});
  for (int s = 0; s < 2; ++s) {
    // The same crackling pose in both facings; only the bolts differ.
    const kit::Look lit = Shocked(L, true);
    QImage cell =
        kit::FighterInside(100, 110, lit, ShockPose(false), [s](QPainter& p) { ShockBolts(p, 100, 110, 11 + s); });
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
