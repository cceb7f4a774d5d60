// Iyokotu's sheet: a small round forest creature with big ears, a dark eye
// mask, a ringed bushy tail and a leaf on her crown. She burrows into the
// ground, swoops down from above and spins like a top. Her base set faces
// left. Her crouching punch, a two-pawed jab from her knees, is also the
// story's begging frame; her guard and her tucked jump are its bowed frames.
#include <cmath>

#include "assets/IyobmpRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/kit/Effects.h"
#include "tools/foundry/kit/Fighter.h"
#include "tools/foundry/kit/Sprite.h"
#include "tools/foundry/sheets/Looks.h"

namespace kit {

Look IyokotuLook() {
  Look L;
  L.style = Style::Critter;
  L.pants = MakeTone(QColor(204, 128, 62));   // fur
  L.top = MakeTone(QColor(246, 230, 196));    // belly, muzzle, tail tip
  L.hair = MakeTone(QColor(122, 70, 40));     // ears, tail, eye mask
  L.band = MakeTone(QColor(96, 190, 64));     // the leaf, the tail's rings
  L.shoes = MakeTone(QColor(96, 60, 42));     // paws
  L.glove = MakeTone(QColor(244, 240, 226));  // claws
  L.outline = QColor(34, 20, 14);
  L.eye = QColor(28, 18, 16);
  L.thigh = 14, L.shin = 13, L.foot = 9, L.torso = 23, L.upperArm = 11, L.foreArm = 10, L.headR = 12.5;
  L.limb = 1.05;
  L.chest = 1.3;
  return L;
}

}  // namespace kit

namespace {

using kit::Face;
using kit::Hand;
using kit::Pose;

Pose Stance() {
  Pose s;
  s.hip = {48, 81};
  s.torso = 6;
  s.head = -4;
  s.armNear = {60, 120};
  s.armFar = {40, 110};
  s.handNear = s.handFar = Hand::Open;
  s.legNear = {16, 0, 90};
  s.legFar = {-14, -6, 86};
  s.hairFlow = 0.2;
  return s;
}

Pose Walk(int k) {
  Pose s = Stance();
  // A bouncy waddle: short steps, the whole body bobbing.
  static constexpr double nearThigh[4] = {24, 6, -16, 4};
  static constexpr double nearShin[4] = {4, -10, -18, -2};
  static constexpr double farThigh[4] = {-18, 0, 22, 6};
  static constexpr double farShin[4] = {-18, -20, 6, -12};
  static constexpr double hipY[4] = {81, 78, 81, 78};
  s.legNear = {nearThigh[k], nearShin[k], 90};
  s.legFar = {farThigh[k], farShin[k], 86};
  s.hip.setY(hipY[k]);
  s.torso = 6 + (k % 2) * 4;
  s.armNear = {60.0 - (k % 2) * 20, 120.0 - (k % 2) * 10};
  s.armFar = {40.0 + (k % 2) * 20, 110.0};
  s.hairFlow = 0.2 + 0.3 * (k % 2);
  return s;
}

Pose Crouch() {
  Pose s = Stance();
  s.hip = {46, 94};
  s.torso = 30;
  s.head = -24;
  s.legNear = {80, -30, 92};
  s.legFar = {40, -60, 80};
  s.armNear = {80, 120};
  s.armFar = {60, 100};
  s.hairFlow = 0.4;
  return s;
}

// A lunging jab. The landing in the air at a round's end shows the left 100
// columns of this cell in either facing, so the whole figure, tail and paw,
// lies in columns 31 to 98 of the cell drawn facing right.
Pose Punch() {
  Pose s = Stance();
  s.hip = {59, 81};
  s.torso = 20;
  s.head = -20;
  s.armNear = {96, 110};
  s.armFar = {-30, 30};
  s.legNear = {34, 0, 90};
  s.legFar = {-30, -30, 80};
  s.face = Face::Shout;
  s.hairFlow = 0.0;
  return s;
}

Pose Kick() {
  Pose s = Stance();
  s.hip = {52, 78};
  s.torso = -22;
  s.head = 16;
  s.armNear = {50, 140};
  s.armFar = {-60, -20};
  s.legNear = {92, 92, 150};
  s.legFar = {-4, 0, 88};
  s.face = Face::Shout;
  s.hairFlow = 0.6;
  return s;
}

// Up on her knees with both paws thrust out together: a jab, or a plea.
Pose KneelingJab() {
  Pose s = Crouch();
  s.hip = {50, 92};
  s.torso = 14;
  s.head = -10;
  s.armNear = {112, 96};
  s.armFar = {106, 92};
  s.handNear = s.handFar = Hand::Fist;
  s.legNear = {86, -6, 100};
  s.legFar = {30, -70, -20};
  s.face = Face::Shout;
  return s;
}

Pose Sweep() {
  Pose s = Crouch();
  s.hip = {48, 96};
  s.torso = -10;
  s.head = 8;
  s.armNear = {10, 40};
  s.armFar = {-40, -10};
  s.legNear = {88, 90, 160};
  s.legFar = {20, -70, -30};
  s.face = Face::Shout;
  s.hairFlow = 0.9;
  return s;
}

// Tucked with the head bowed: her jump, and a bow.
Pose Tucked() {
  Pose s = Stance();
  s.hip = {46, 78};
  s.torso = 40;
  s.head = 16;
  s.armNear = {40, 100};
  s.armFar = {30, 90};
  s.legNear = {70, -10, 80};
  s.legFar = {40, -30, 70};
  s.face = Face::Grin;
  s.hairFlow = 0.8;
  return s;
}

Pose Guard() {
  Pose s = Stance();
  s.hip = {44, 82};
  s.torso = 30;
  s.head = 20;
  s.armNear = {130, 170};
  s.armFar = {120, 160};
  s.handNear = s.handFar = Hand::Fist;
  s.legNear = {22, -10, 90};
  s.legFar = {-20, -20, 84};
  s.face = Face::Grin;
  return s;
}

Pose Hit() {
  Pose s = Stance();
  s.hip = {54, 80};
  s.torso = -30;
  s.head = -20;
  s.armNear = {120, 160};
  s.armFar = {-70, -40};
  s.legNear = {30, 4, 96};
  s.legFar = {-24, -10, 84};
  s.face = Face::Hurt;
  s.hairFlow = 1.0;
  return s;
}

Pose Grab(int step) {
  Pose s = Stance();
  if (step == 0) {
    s.hip.rx() += 4;
    s.torso = 24;
    s.head = -14;
    s.armNear = {88, 80};
    s.armFar = {96, 86};
    s.face = Face::Shout;
  } else {
    s.hip.rx() += 3;
    s.torso = -26;
    s.head = 18;
    s.armNear = {150, -160};
    s.armFar = {170, -150};
    s.face = Face::Grin;
    s.hairFlow = 0.9;
  }
  return s;
}

// Flat on her front with her paws flung out ahead: on her back her tail
// would stand through the floor, here it curls up over her back.
Pose Lying() {
  Pose s;
  s.hip = {42, 33};
  s.torso = 92;
  s.head = -50;
  s.armNear = {100, 96};
  s.armFar = {82, 90};
  s.handNear = s.handFar = Hand::Open;
  s.legNear = {-84, -92, -170};
  s.legFar = {-78, -96, -160};
  s.face = Face::Hurt;
  s.hairFlow = -0.9;
  return s;
}

// Swooping down head first, paws out, tail streaming.
Pose Dive() {
  Pose s;
  s.hip = {46, 46};
  s.torso = 96;
  s.head = -40;
  s.armNear = {130, 120};
  s.armFar = {120, 110};
  s.handNear = s.handFar = Hand::Open;
  s.legNear = {-70, -90, -60};
  s.legFar = {-80, -100, -70};
  s.face = Face::Shout;
  s.hairFlow = 1.0;
  return s;
}

// A top spinning on one foot, arms out, turned a third at a time.
Pose Spin(int m) {
  Pose s = Stance();
  s.hip = {65, 78};
  s.torso = 0;
  s.head = 0;
  s.armNear = {100, 95};
  s.armFar = {-100, -95};
  s.legNear = {4, 0, 90};
  s.legFar = {40, -40, 60};
  s.face = Face::Shout;
  s.hairFlow = 1.0;
  static constexpr double squeeze[3] = {1.0, 0.45, -0.7};
  s.scaleX = squeeze[m];
  s.back = m == 2;
  return s;
}

Pose Victory(int k) {
  Pose s = Stance();
  s.hairFlow = 0.7;
  switch (k) {
    case 0:  // paws together, a pleased clap
      s.torso = -4;
      s.armNear = {110, 150};
      s.armFar = {100, 140};
      s.face = Face::Grin;
      break;
    case 1:  // a hop with both paws up
      s.hip.ry() -= 6;
      s.torso = -6;
      s.head = 10;
      s.armNear = {160, 170};
      s.armFar = {150, 176};
      s.legNear = {40, -20, 80};
      s.legFar = {10, -40, 60};
      s.face = Face::Shout;
      break;
    case 2:  // her back to the field, wagging the tail
      s.scaleX = -1;
      s.back = true;
      s.hairFlow = 1.0;
      break;
    case 3:  // a little bow
      s = Tucked();
      s.hip = {46, 81};
      s.legNear = {16, 0, 90};
      s.legFar = {-14, -6, 86};
      break;
    default:  // on tiptoe, arms flung wide, in a 130-high cell
      s.hip = {50, 99};
      s.torso = -8;
      s.head = 14;
      s.armNear = {130, 150};
      s.armFar = {-140, -160};
      s.legNear = {8, 0, 20};
      s.legFar = {-8, 0, 20};
      s.face = Face::Shout;
      s.hairFlow = 1.0;
      break;
  }
  return s;
}

// The ground heaving round her as she digs: a ring of clods and spray.
QImage Ripple(int t) {
  return kit::RenderCell(100, 50, [t](QPainter& p) {
    const kit::Tone earth = kit::MakeTone(QColor(132, 92, 54));
    const kit::Tone clod = kit::MakeTone(QColor(96, 66, 40));
    QPainterPath mound;
    mound.addEllipse(QPointF(50, 40), 46, 9);
    kit::FillShaded(p, mound, earth, QColor(40, 26, 16));
    kit::Dice d(31 + t);
    for (int i = 0; i < 9; ++i) {
      const double x = 8 + i * 10.5 + d.range(-3, 3);
      const double y = 34 - (t == 0 ? 1 : -1) * ((i % 2) ? 10 : 2) - d.range(0, 14);
      QPainterPath c;
      c.addEllipse(QPointF(x, y), d.range(2.5, 4.5), d.range(2.0, 3.5));
      kit::FillShaded(p, c, clod, QColor(40, 26, 16), 0.8);
    }
    p.setPen(QPen(QColor(90, 180, 70), 1.6));
    for (int i = 0; i < 5; ++i) {
      const double x = 14 + i * 18 + t * 6;
      p.drawLine(QPointF(x, 36), QPointF(x - 2 + t * 4, 30));
    }
  });
}

void SpinWind(QPainter& p, int m) {
  kit::SpinArc(p, QPointF(65, 62), 44, 16, 190 + 40 * m, 150, QColor(230, 220, 170), 2.2);
  kit::SpinArc(p, QPointF(65, 86), 36, 10, 20 + 40 * m, 140, QColor(200, 230, 160), 2.0);
}

}  // namespace

FOUNDRY_SHEET(IYOBMP) {
  const kit::Look L = kit::IyokotuLook();
  auto faced = [&](const iv::SheetSprite& r, const QImage& cell) { kit::PlaceFaced(c, r, cell, false); };
  auto fig = [&](const iv::SheetSprite& r, const Pose& pose) { return kit::FighterCell(r.w, r.h, L, pose); };

  for (int k = 0; k < 4; ++k) faced(iv::IyoWalk[k], fig(iv::IyoWalk[k], Walk(k)));
  faced(iv::IyoCrouch, fig(iv::IyoCrouch, Crouch()));
  faced(iv::IyoPunch, fig(iv::IyoPunch, Punch()));
  faced(iv::IyoKick, fig(iv::IyoKick, Kick()));
  faced(iv::IyoCrouchPunch, fig(iv::IyoCrouchPunch, KneelingJab()));
  faced(iv::IyoSweep, kit::FighterCell(130, 110, L, Sweep(), {}, [](QPainter& p) {
          p.setPen(QPen(QColor(170, 130, 80), 2.0, Qt::SolidLine, Qt::RoundCap));
          for (int i = 0; i < 3; ++i) p.drawLine(QPointF(8 + 6 * i, 104 - 3 * i), QPointF(30 + 6 * i, 106 - 3 * i));
        }));
  faced(iv::IyoRising, fig(iv::IyoRising, Tucked()));
  faced(iv::IyoGuard, fig(iv::IyoGuard, Guard()));
  faced(iv::IyoHit, fig(iv::IyoHit, Hit()));
  for (int s = 0; s < 2; ++s) faced(iv::IyoGrab[s], fig(iv::IyoGrab[s], Grab(s)));
  faced(iv::IyoKnockDown, fig(iv::IyoKnockDown, Lying()));
  faced(iv::IyoDive, kit::FighterCell(140, 100, L, Dive(), {}, [](QPainter& p) {
          p.setPen(QPen(QColor(230, 230, 210), 1.8, Qt::SolidLine, Qt::RoundCap));
          for (int i = 0; i < 3; ++i) p.drawLine(QPointF(6 + 8 * i, 10 + 10 * i), QPointF(34 + 8 * i, 30 + 10 * i));
        }));
  for (int t = 0; t < 2; ++t) kit::Place(c, iv::IyoRipple[t], Ripple(t));
  for (int m = 0; m < 3; ++m)
    faced(iv::IyoRush[m], kit::FighterCell(130, 110, L, Spin(m), {}, [m](QPainter& p) { SpinWind(p, m); }));
  for (int k = 0; k < 5; ++k) kit::Place(c, iv::IyoVictory[k], fig(iv::IyoVictory[k], Victory(k)));
  kit::PlaceShadow(c, iv::IyoShadowStrip, iv::IyoShadowRows);
}
