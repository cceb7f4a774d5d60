// Kumeo's sheet: the hero's old arcade playmate, who learnt every move at
// his side. His fighting poses are the hero's own pose drawing, on his own
// stockier build with a tall black quiff, a red jacket over a black shirt,
// jeans and a yellow headband; his charge glows amber and he throws a stone.
// His base set faces left. His victory is a cocky little show: fist pumps,
// a thumbs-up, then pointing to the sky.
#include <cmath>

#include "assets/KumbmpRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/kit/Effects.h"
#include "tools/foundry/kit/Fighter.h"
#include "tools/foundry/kit/HeroLayout.h"
#include "tools/foundry/kit/Sprite.h"
#include "tools/foundry/sheets/Looks.h"

namespace kit {

Look KumeoLook() {
  Look L = DorrikLook();
  L.skin = MakeTone(QColor(224, 166, 116));
  L.glove = L.skin;
  L.hair = MakeTone(QColor(28, 26, 34));
  L.top = MakeTone(QColor(62, 60, 70));
  L.jacket = MakeTone(QColor(206, 38, 36));
  L.pants = MakeTone(QColor(58, 90, 150));
  L.shoes = MakeTone(QColor(36, 34, 40));
  L.sole = MakeTone(QColor(250, 204, 40));
  L.band = MakeTone(QColor(250, 204, 40));
  L.trim = MakeTone(QColor(170, 170, 180));
  L.quiff = true;
  // Shorter in the body and arms, thicker everywhere: a heavyweight.
  L.torso = 28, L.upperArm = 16, L.foreArm = 15, L.headR = 9.2;
  L.limb = 1.25;
  L.chest = 1.35;
  return L;
}

}  // namespace kit

namespace {

using kit::Face;
using kit::Hand;
using kit::Pose;

const kit::hero::Aura kAmber{QColor(255, 150, 40), QColor(255, 210, 110), QColor(255, 255, 220), QColor(120, 50, 10),
                             QColor(255, 240, 170), QColor(200, 90, 20), QColor(255, 130, 30), QColor(255, 220, 120)};

// The stone, flying right, dust streaming behind it.
QImage Stone() {
  return kit::RenderCell(63, 70, [](QPainter& p) {
    p.setPen(QPen(QColor(200, 180, 150), 2.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(4 + 4 * i, 26 + 9 * i), QPointF(26 + 2 * i, 26 + 9 * i));
    QPolygonF rock;
    rock << QPointF(28, 24) << QPointF(40, 16) << QPointF(55, 20) << QPointF(61, 33) << QPointF(57, 47)
         << QPointF(44, 54) << QPointF(31, 50) << QPointF(25, 38);
    QPainterPath path;
    path.addPolygon(rock);
    path.closeSubpath();
    kit::FillShaded(p, path, kit::MakeTone(QColor(150, 140, 128)), QColor(40, 34, 30), 2.4, 1.2);
    p.setPen(QPen(QColor(90, 82, 74), 1.2));
    p.drawLine(QPointF(38, 30), QPointF(46, 36));
    p.drawLine(QPointF(46, 36), QPointF(44, 44));
    p.drawLine(QPointF(50, 26), QPointF(55, 31));
  });
}

// Victory cells are 130 high (d: 160) with the feet on the bottom row.
Pose Tall(Pose s, double by) {
  s.hip.ry() += by;
  return s;
}

Pose Victory(int k) {
  Pose s = Tall(kit::hero::Stance(), 20);
  s.hairFlow = 0.8;
  s.legNear = {20, 0, 95};
  s.legFar = {-20, -6, 86};
  switch (k) {
    case 0:  // fist pump, near arm
      s.torso = -4;
      s.head = -8;
      s.armNear = {150, 178};
      s.armFar = {20, 100};
      s.face = Face::Shout;
      break;
    case 1:  // and the other
      s.torso = 2;
      s.head = -4;
      s.armNear = {30, 110};
      s.armFar = {-150, 178};
      s.face = Face::Grin;
      break;
    case 2:  // a thumbs-up with a wink
      s.torso = -6;
      s.head = 10;
      s.armNear = {70, 150};
      s.handNear = Hand::Point;
      s.armFar = {-20, 60};
      s.face = Face::Grin;
      break;
    default:  // pointing to the sky, feet planted wide
      s = Tall(kit::hero::Stance(), 50);
      s.torso = -10;
      s.head = 16;
      s.armNear = {170, 178};
      s.handNear = Hand::Point;
      s.armFar = {-30, 60};
      s.legNear = {28, 4, 96};
      s.legFar = {-26, -10, 84};
      s.face = Face::Shout;
      s.hairFlow = 1.0;
      break;
  }
  return s;
}

// Flat on his back as the hero lies, but his deeper chest and thicker
// limbs lie higher off the floor, so the cell holds them.
Pose Lying() {
  Pose s = kit::hero::Lying();
  s.hip.ry() -= 10;
  s.head = 30;  // his head rolled towards his chest
  s.hairFlow = 0.1;  // his headband's tails hang loose
  return s;
}

}  // namespace

FOUNDRY_SHEET(KUMBMP) {
  const kit::Look L = kit::KumeoLook();
  kit::hero::PaintFightingPoses(c, L, false, kAmber);
  kit::PlaceFaced(c, iv::DorLying, kit::FighterCell(iv::DorLying.w, iv::DorLying.h, L, Lying()), false);
  kit::PlaceFaced(c, iv::DorShot, Stone(), false);
  for (int k = 0; k < 4; ++k) {
    const iv::SheetSprite& r = iv::KumVictory[1][k];
    const QImage right = kit::FighterCell(r.w, r.h, L, Victory(k));
    kit::Place(c, iv::KumVictory[0][k], kit::Mirrored(right));
    kit::Place(c, r, right);
  }
  kit::PlaceShadow(c, iv::KumShadowStrip, iv::KumShadowRows);
}
