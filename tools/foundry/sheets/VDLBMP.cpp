// Vendrel's sheet: the boss, a towering warlord in dark plate with a horned
// helm, glowing eyes, gold trim and a crimson cape. He hurls fire from his
// palms, calls a pillar of flame out of the ground under the hero, rushes
// with a flurry of blows and somersaults across the field. His base set
// faces left. His victory is a long gloating laugh; its last four rows are
// also the story's frames of him reeling in shock.
#include <cmath>

#include "assets/VdlbmpRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/kit/Effects.h"
#include "tools/foundry/kit/Fighter.h"
#include "tools/foundry/kit/Sprite.h"
#include "tools/foundry/sheets/Looks.h"

namespace kit {

// Gives the boss his colours and proportions and paints his sheet cell by cell. The pose functions
// return limb settings, most of them a copy of Stance or Crouch with some fields replaced. The
// sheet body pairs each pose with a region, has kit::FighterCell draw it at that region's size and
// places the result. Effects are passed in as painter callbacks; those that ask kit::HandAt for a
// palm must use the same look and pose as the figure, or the fire leaves the hand. The fireball
// and the ground blasts are cells of their own, with no figure in them.
Look VendrelLook() {
  Look L;
  L.style = Style::Warlord;
  L.top = MakeTone(QColor(86, 74, 120));     // breastplate, pauldrons
  L.jacket = MakeTone(QColor(150, 22, 44));  // cape
  L.pants = MakeTone(QColor(44, 38, 56));    // the mail beneath
  L.shoes = MakeTone(QColor(128, 122, 150)); // greaves
  L.glove = MakeTone(QColor(74, 66, 96));    // gauntlets
  L.trim = MakeTone(QColor(222, 176, 58));   // gold
  L.hair = MakeTone(QColor(62, 56, 84));     // helm
  L.skin = MakeTone(QColor(236, 226, 196));  // horns
  L.band = MakeTone(QColor(236, 40, 60));    // the gem
  L.eye = QColor(255, 96, 40);
  L.outline = QColor(16, 10, 24);
  L.thigh = 24, L.shin = 24, L.foot = 12, L.torso = 32, L.upperArm = 18, L.foreArm = 17, L.headR = 9.2;
  L.limb = 1.35;
  L.chest = 1.5;
  return L;
}

}  // namespace kit

namespace {

using kit::Face;
using kit::Hand;
using kit::Pose;

// Poses that begin with a copy of this one inherit whatever they do not set, so a change here
// shows elsewhere: Cast(false) keeps this hip and these legs, and the first seven victory pictures
// keep the legs.
Pose Stance() {
  Pose s;
  s.hip = {48, 60};
  s.torso = 8;
  s.head = -6;
  s.armNear = {30, 70};
  s.armFar = {20, 60};
  s.legNear = {24, 4, 96};
  s.legFar = {-22, -10, 84};
  s.face = Face::Sly;
  s.hairFlow = 0.3;
  return s;
}

// k must be 0 to 3, as it indexes the tables directly. Legs and hip come from the tables, the rest
// from whether k is odd: the near arm then goes from {30, 70} to {16, 60}, the far arm from {20,
// 60} to {34, 60}, and the flow from 0.3 to 0.55.
Pose Walk(int k) {
  Pose s = Stance();
  // A slow, heavy stride; the cape swings with it.
  static constexpr double nearThigh[4] = {24, 8, -14, 6};
  static constexpr double nearShin[4] = {4, -10, -14, -2};
  static constexpr double farThigh[4] = {-22, -6, 18, 2};
  static constexpr double farShin[4] = {-10, -22, 6, -18};
  static constexpr double hipY[4] = {60, 59.5, 60, 59.5};
  s.legNear = {nearThigh[k], nearShin[k], 96};
  s.legFar = {farThigh[k], farShin[k], 86};
  s.hip.setY(hipY[k]);
  s.armNear = {30.0 - (k % 2) * 14, 70.0 - (k % 2) * 10};
  s.armFar = {20.0 + (k % 2) * 14, 60.0};
  s.hairFlow = 0.3 + 0.25 * (k % 2);
  return s;
}

// The hip sits 18 lower than in Stance. CrouchPunch copies this pose and keeps its legs and flow,
// so changing the legs here moves that blow too; CrouchKick sets its own.
Pose Crouch() {
  Pose s = Stance();
  s.hip = {42, 78};
  s.torso = 26;
  s.head = -20;
  s.armNear = {60, 110};
  s.armFar = {40, 90};
  s.legNear = {76, -34, 92};
  s.legFar = {16, -86, -30};
  s.hairFlow = 0.2;
  return s;
}

Pose Air() {
  Pose s = Stance();
  s.hip = {47, 60};
  s.torso = 10;
  s.head = -12;
  s.armNear = {85, 100};
  s.armFar = {-50, 10};
  s.legNear = {88, -6, 90};
  s.legFar = {36, -60, 30};
  s.face = Face::Shout;
  s.hairFlow = 1.0;
  return s;
}

Pose Punch() {
  Pose s = Stance();
  s.hip = {56, 60};
  s.torso = 22;
  s.head = -18;
  s.armNear = {90, 90};
  s.armFar = {40, 130};
  s.legNear = {38, 4, 96};
  s.legFar = {-32, -36, 80};
  s.face = Face::Shout;
  s.hairFlow = 0.7;
  return s;
}

Pose Kick() {
  Pose s = Stance();
  s.hip = {52, 58};
  s.torso = -26;
  s.head = 22;
  s.armNear = {60, 150};
  s.armFar = {-60, -10};
  s.legNear = {120, 116, 178};
  s.legFar = {-6, 2, 92};
  s.face = Face::Shout;
  s.hairFlow = 0.6;
  return s;
}

Pose CrouchPunch() {
  Pose s = Crouch();
  s.hip = {48, 78};
  s.torso = 30;
  s.head = -24;
  s.armNear = {96, 96};
  s.armFar = {30, 120};
  s.face = Face::Shout;
  return s;
}

Pose CrouchKick() {
  Pose s = Crouch();
  s.hip = {44, 82};
  s.torso = -8;
  s.head = 8;
  s.armNear = {40, 150};
  s.armFar = {-30, -20};
  s.legNear = {84, 88, 168};
  s.legFar = {10, -90, -40};
  s.face = Face::Shout;
  s.hairFlow = 0.6;
  return s;
}

// Both pictures share the same limbs and differ only in face and flow, so the hands stay put while
// the fire between them grows.
Pose Charge(bool second) {
  Pose s = Stance();
  s.hip = {44, 60};
  s.torso = -6;
  s.head = 10;
  s.armNear = {-40, 40};
  s.armFar = {-30, 50};
  s.handNear = s.handFar = Hand::Open;
  s.legNear = {34, -4, 96};
  s.legFar = {-30, -30, 80};
  s.face = second ? Face::Shout : Face::Sly;
  s.hairFlow = second ? 1.0 : 0.6;
  return s;
}

Pose Release() {
  Pose s = Stance();
  s.hip = {50, 60};
  s.torso = 20;
  s.head = -16;
  s.armNear = {90, 88};
  s.armFar = {82, 84};
  s.handNear = s.handFar = Hand::Open;
  s.legNear = {40, 4, 96};
  s.legFar = {-38, -44, 76};
  s.face = Face::Shout;
  s.hairFlow = 1.0;
  return s;
}

Pose Guard() {
  Pose s = Stance();
  s.hip = {44, 60};
  s.torso = -6;
  s.head = 16;
  s.armNear = {30, 150};
  s.armFar = {50, 160};
  s.legNear = {26, -8, 95};
  s.legFar = {-24, -18, 84};
  s.face = Face::Calm;
  return s;
}

Pose Hit() {
  Pose s = Stance();
  s.hip = {48, 60};
  s.torso = -22;
  // Torso and head are both negative here. In Stance (8 and -6) or Punch (22 and -18) the head
  // counters the lean; in this pose it goes back with the body.
  s.head = -26;
  s.armNear = {60, 90};
  s.armFar = {-40, 10};
  s.handNear = s.handFar = Hand::Open;
  s.legNear = {22, -2, 100};
  s.legFar = {-20, -14, 86};
  s.face = Face::Hurt;
  s.hairFlow = 0.9;
  return s;
}

Pose Lying() {
  // Starts from an empty Pose and not from Stance, so nothing of the standing figure carries over
  // and any field not set here has Pose's own default.
  Pose s;
  s.hip = {92, 38};
  s.torso = -92;
  s.head = 10;
  s.armNear = {70, 95};
  s.armFar = {-150, -120};
  s.handNear = s.handFar = Hand::Open;
  s.legNear = {80, 96, 160};
  s.legFar = {86, 92, 170};
  s.face = Face::Hurt;
  s.hairFlow = 0.2;
  return s;
}

// Casting: one palm raised and burning, then both driven at the ground.
Pose Cast(bool down) {
  Pose s = Stance();
  if (!down) {
    s.torso = -10;
    s.head = 12;
    s.armFar = {108, 128};
    s.handFar = Hand::Open;
    s.armNear = {60, 40};
    s.handNear = Hand::Open;
    s.face = Face::Shout;
  } else {
    // The hip sinks by 4 and the legs spread to carry the bend, while the raised picture leaves
    // both as Stance has them.
    s.hip = {48, 64};
    s.torso = 30;
    s.head = -10;
    s.armNear = {40, 20};
    s.armFar = {30, 10};
    s.handNear = s.handFar = Hand::Open;
    s.legNear = {40, -10, 96};
    s.legFar = {-34, -40, 80};
    s.face = Face::Shout;
  }
  s.hairFlow = 0.9;
  return s;
}

Pose Grab(int step) {
  Pose s = Stance();
  if (step == 0) {
    // Moves the hip from 48 back to 40 for the reach. Any step other than 0 is the throw, which
    // keeps the hip at 48 and leans back with both arms up.
    s.hip.rx() -= 8;
    s.torso = 18;
    s.head = -12;
    s.armNear = {84, 72};
    s.armFar = {94, 80};
    s.handNear = s.handFar = Hand::Open;
    s.face = Face::Shout;
  } else {
    s.torso = -26;
    s.head = 18;
    s.armNear = {150, -120};
    s.armFar = {165, -110};
    s.face = Face::Grin;
    s.hairFlow = 0.8;
  }
  return s;
}

// The somersault: tucked and turned a quarter further each picture, the
// hip set so the turned figure clears its cell.
Pose Flip(double spin, double hipY) {
  Pose s = Stance();
  // The tucked limbs are the same in all three pictures; only spin and hipY vary. The sheet passes
  // -60 with 63, -180 with 50 and -290 with 56, so the hip is highest when he is upside down and
  // his body hangs below it. The arcs behind him are centred on this same x of 65.
  s.hip = {65, hipY};
  s.torso = 30;
  s.head = -20;
  s.armNear = {60, 90};
  s.armFar = {50, 80};
  s.legNear = {120, -20, 80};
  s.legFar = {100, -30, 70};
  s.face = Face::Shout;
  s.hairFlow = 1.0;
  s.spin = spin;
  return s;
}

// The rush: a blur of blows, elbow first, then a shoulder charge.
Pose Rush(bool second) {
  Pose s = Stance();
  s.hip = {58, 60};
  s.face = Face::Shout;
  s.hairFlow = 1.0;
  if (!second) {
    s.torso = 30;
    s.head = -24;
    s.armNear = {100, 20};
    s.armFar = {90, 90};
    s.legNear = {50, 10, 96};
    s.legFar = {-40, -50, 76};
  } else {
    // Replaces the hip set before the branch, carrying him 4 further forward for the second
    // picture.
    s.hip = {62, 60};
    s.torso = 36;
    s.head = -30;
    s.armNear = {60, 140};
    s.armFar = {120, 100};
    s.legNear = {44, 0, 96};
    s.legFar = {-46, -56, 72};
  }
  return s;
}

// Victory cells are 130 high with the feet on the bottom row.
Pose Victory(int k) {
  Pose s = Stance();
  // Takes Stance's 60 to 80 to suit the taller cell. The cases below change only the hip's x, so
  // this height holds for all eight pictures.
  s.hip.ry() += 20;
  s.hairFlow = 0.8;
  switch (k) {
    case 0:  // arms folded
      s.torso = -2;
      s.armNear = {50, -70};
      s.armFar = {40, -60};
      s.face = Face::Sly;
      break;
    case 1:  // a chuckle, the head tipped
      s.torso = -4;
      s.head = 16;
      // The arms are exactly those of the picture before, so between the two only the head, the
      // slight lean and the face move.
      s.armNear = {50, -70};
      s.armFar = {40, -60};
      s.face = Face::Grin;
      break;
    case 2:  // a gauntlet raised and clenched
      s.torso = -6;
      s.head = 6;
      s.armNear = {110, 178};
      s.armFar = {20, 60};
      s.face = Face::Shout;
      break;
    case 3:  // the cape swept round
      s.torso = 6;
      s.head = -6;
      s.armNear = {100, 70};
      s.armFar = {-120, -150};
      s.hairFlow = 0.0;
      s.face = Face::Sly;
      break;
    case 4:  // head thrown back, arms flung wide
      s.torso = -20;
      s.head = -30;
      s.armNear = {130, 160};
      s.armFar = {-130, -160};
      s.handNear = s.handFar = Hand::Open;
      s.face = Face::Shout;
      break;
    case 5:  // doubled forward, roaring
      s.hip.rx() -= 2;
      s.torso = 23;
      s.head = -30;
      s.armNear = {40, 70};
      s.armFar = {30, 60};
      s.handNear = s.handFar = Hand::Open;
      s.face = Face::Shout;
      break;
    case 6:  // both fists high
      s.torso = -10;
      s.head = 10;
      s.armNear = {160, 176};
      s.armFar = {150, 172};
      s.face = Face::Shout;
      break;
    // Reached with k = 7, the last picture the sheet asks for, and the one case that replaces the
    // legs as well.
    default:  // reeling back, a hand up before the helm
      s.hip.rx() += 4;
      s.torso = -30;
      s.head = 20;
      s.armNear = {100, 170};
      s.handNear = Hand::Open;
      s.armFar = {-60, -20};
      s.handFar = Hand::Open;
      s.legNear = {34, 10, 100};
      s.legFar = {-30, -4, 84};
      s.face = Face::Hurt;
      break;
  }
  return s;
}

// Kept in the order outer, middle, core, edge, which is how the kit's effect calls below take
// them; Blast uses the first three as its layers from back to front.
const QColor kFireOuter(230, 60, 20), kFireMid(255, 160, 40), kFireCore(255, 250, 200), kFireEdge(90, 10, 10);

// The 0.2 after the radius stands where Fireball passes 38, which makes this a ball resting in the
// hand and not one in flight.
void PalmFire(QPainter& p, QPointF c, double r) { kit::EnergyBall(p, c, r, 0.2, kFireOuter, kFireMid, kFireCore, kFireEdge); }

QImage Fireball() {
  // The cell size is written out here, and in Blast too, while figures take theirs from the
  // region. Resizing either region means changing these numbers as well.
  return kit::RenderCell(63, 60, [](QPainter& p) {
    kit::EnergyBall(p, QPointF(42, 30), 16, 38, kFireOuter, kFireMid, kFireCore, kFireEdge);
  });
}

// A column of fire bursting out of the ground, base on the bottom row.
QImage Blast(int t) {
  return kit::RenderCell(79, 80, [t](QPainter& p) {
    // The seed depends only on t, so each picture has its own flames. Flames and rocks draw from
    // the same dice in turn, so adding or removing a draw changes every shape after it.
    kit::Dice d(51 + t);
    for (int layer = 0; layer < 3; ++layer) {
      static const QColor colours[3] = {kFireOuter, kFireMid, kFireCore};
      // Each layer is narrower and starts lower than the one before, so the colours nest. At t = 0
      // the half-widths are 34, 24 and 14 and the tops 4, 18 and 32; at t = 1 each top is 6 lower,
      // as the fire sinks.
      const double w = 34 - layer * 10, top = 4 + layer * 14 + t * 6;
      QPolygonF flame;
      flame << QPointF(39.5 - w, 80);
      const int tongues = 5;
      for (int i = 0; i <= tongues * 2; ++i) {
        const double x = 39.5 - w + (2 * w) * i / (tongues * 2);
        // Even points are tips and odd ones the notches between, so five tongues give 11 points.
        // The 0.8 factor lowers the tips towards the sides: in the outer layer at t = 0 the edge
        // tip is 34 * 0.8 = 27.2 lower than one at the centre would be.
        const double peak = (i % 2 == 0) ? top + d.range(0, 10) + std::abs(x - 39.5) * 0.8 : top + 20 + d.range(0, 12);
        // Keeps the notches above the base at 80. With t no more than 1 the limit is not reached,
        // since the lowest notch is 38 + 20 + 12 = 70, but it would cut in from t = 3.
        flame << QPointF(x, std::min(76.0, peak));
      }
      flame << QPointF(39.5 + w, 80);
      QPainterPath path;
      path.addPolygon(flame);
      // Filling would close the shape by itself, but the outline drawn for the first layer needs
      // the bottom edge closed explicitly.
      path.closeSubpath();
      p.fillPath(path, colours[layer]);
      if (layer == 0) {
        p.setPen(QPen(kFireEdge, 1.2));
        p.drawPath(path);
      }
    }
    // Rocks thrown up with it.
    for (int i = 0; i < 4; ++i) {
      QPainterPath rock;
      rock.addEllipse(QPointF(d.range(6, 73), d.range(8, 40)), 2.6, 2.2);
      kit::FillShaded(p, rock, kit::MakeTone(QColor(110, 96, 84)), kFireEdge, 0.6, 0.8);
    }
  });
}

void Blur(QPainter& p, double y0, int lines) {
  p.setPen(QPen(QColor(240, 220, 200), 1.8, Qt::SolidLine, Qt::RoundCap));
  // Lines lie 11 apart and end at x 28 and 32 in turn, which leaves a ragged edge. They stay left
  // of the hip, at 58 or 62 in Rush.
  for (int i = 0; i < lines; ++i) p.drawLine(QPointF(5, y0 + 11 * i), QPointF(28 + 4 * (i % 2), y0 + 11 * i));
}

}  // namespace

FOUNDRY_SHEET(VDLBMP) {
  const kit::Look L = kit::VendrelLook();
  auto faced = [&](const iv::SheetSprite& r, const QImage& cell) { kit::PlaceFaced(c, r, cell, false); };
  // Takes the cell size from the region, so figure and place cannot disagree on it. A callback for
  // behind alone needs an empty {} passed for extra, as the somersault and the rush do.
  auto fig = [&](const iv::SheetSprite& r, const Pose& pose, const kit::CellDraw& extra = {},
                 const kit::CellDraw& behind = {}) { return kit::FighterCell(r.w, r.h, L, pose, extra, behind); };

  for (int k = 0; k < 4; ++k) faced(iv::VdlWalk[k], fig(iv::VdlWalk[k], Walk(k)));
  faced(iv::VdlCrouch, fig(iv::VdlCrouch, Crouch()));
  faced(iv::VdlPunch, fig(iv::VdlPunch, Punch()));
  faced(iv::VdlKick, fig(iv::VdlKick, Kick()));
  faced(iv::VdlCrouchPunch, fig(iv::VdlCrouchPunch, CrouchPunch()));
  faced(iv::VdlCrouchKick, fig(iv::VdlCrouchKick, CrouchKick()));
  faced(iv::VdlAir, fig(iv::VdlAir, Air()));
  for (int t = 0; t < 2; ++t)
    faced(iv::VdlCharge[t], fig(iv::VdlCharge[t], Charge(t == 1), [&](QPainter& p) {
            const Pose pose = Charge(t == 1);
            // The pose is built again to find the hands, and the fire is centred halfway between
            // them, with radius 7 and then 11.
            PalmFire(p, (kit::HandAt(L, pose, true) + kit::HandAt(L, pose, false)) / 2, t == 1 ? 11 : 7);
          }));
  faced(iv::VdlRelease, fig(iv::VdlRelease, Release(), [](QPainter& p) {
          // The burst has a fixed centre and does not ask HandAt, so changing the arms or hip in
          // Release means moving this point too.
          kit::Starburst(p, QPointF(110, 40), 16, 7, 7, 12, kFireOuter, kFireMid, kFireCore, kFireEdge);
        }));
  faced(iv::VdlFireball, Fireball());
  faced(iv::VdlGuard, fig(iv::VdlGuard, Guard()));
  faced(iv::VdlHit, fig(iv::VdlHit, Hit()));
  faced(iv::VdlKnockDown, fig(iv::VdlKnockDown, Lying()));
  // The false given to HandAt picks the far hand, which is the one Cast(false) raises; the false
  // given to Cast is the separate choice of picture.
  faced(iv::VdlCast, fig(iv::VdlCast, Cast(false), [&](QPainter& p) { PalmFire(p, kit::HandAt(L, Cast(false), false), 8); }));
  faced(iv::VdlBlastPose, fig(iv::VdlBlastPose, Cast(true), [&](QPainter& p) {
          const Pose pose = Cast(true);
          PalmFire(p, kit::HandAt(L, pose, true), 6);
          PalmFire(p, kit::HandAt(L, pose, false), 5);
        }));
  for (int t = 0; t < 2; ++t) kit::Place(c, iv::VdlBlast[t], Blast(t));
  for (int s = 0; s < 2; ++s) faced(iv::VdlGrab[s], fig(iv::VdlGrab[s], Grab(s)));
  const auto flipArcs = [](QPainter& p) { kit::SpinArc(p, QPointF(65, 55), 46, 46, 120, 200, QColor(240, 200, 200), 2.2); };
  faced(iv::VdlSomersault, fig(iv::VdlSomersault, Flip(-60, 63), {}, flipArcs));
  faced(iv::VdlTuck, fig(iv::VdlTuck, Flip(-180, 50), {}, flipArcs));
  faced(iv::VdlUnroll, fig(iv::VdlUnroll, Flip(-290, 56), {}, flipArcs));
  for (int r = 0; r < 2; ++r)
    faced(iv::VdlRush[r], fig(iv::VdlRush[r], Rush(r == 1), {}, [r](QPainter& p) { Blur(p, 30 + 6 * r, 4); }));
  // The victory cells go through kit::Place directly, as the blasts do, and not through faced like
  // the fighting poses.
  for (int k = 0; k < 8; ++k) kit::Place(c, iv::VdlVictory[k], fig(iv::VdlVictory[k], Victory(k)));
  kit::PlaceShadow(c, iv::VdlShadowStrip, iv::VdlShadowRows);
}
