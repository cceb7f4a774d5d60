// The ending's seven pictures, 320x268 each: Dorrik with each opponent in
// opponent order, in their fight looks and on their stages' grounds, the
// fight behind them, then Dorrik alone on the road out of the vale.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "assets/EndingRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/kit/Effects.h"
#include "tools/foundry/kit/Fighter.h"
#include "tools/foundry/sheets/Looks.h"
#include "tools/foundry/sheets/TAKBMPOcto.h"

namespace {

using kit::Face;
using kit::Hand;
using kit::Pose;

// Each scene draws as if its picture began at (0, 0) and uses W and H for its right and bottom
// edges. The sheet function moves it to its place.
constexpr int W = iv::EngraPictureW, H = iv::EngraPictureH;
const QColor Ink(20, 12, 16);

// A fighter of the kit standing with his feet at (x, ground), s times the
// fight sheet's size, facing right or left.
void Figure(QPainter& p, const kit::Look& L, const Pose& pose, double x, double ground, double s, bool faceLeft) {
  p.save();
  p.translate(x, ground);
  p.scale(faceLeft ? -s : s, s);
  // Qt applies the last transform first: the kit's point (50, 108) goes to the origin, is scaled,
  // and then lands on (x, ground). With x 95, ground 240 and s 1.75, a point at height 62 comes to
  // 240 - 46 * 1.75 = 159.5. The negative scale for facing left mirrors the figure about the kit's
  // x of 50, so x stays its middle line.
  p.translate(-50, -108);
  kit::DrawFighter(p, L, pose);
  p.restore();
}

// Only the rows above the horizon are filled. What lies below is left to the scene, which paints
// its ground or its hills over it.
void Sky(QPainter& p, QColor top, QColor bottom, double horizon) {
  QLinearGradient g(0, 0, 0, horizon);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(QRectF(0, 0, W, horizon), g);
}

// The colours are passed near first, but the gradient starts at the horizon with the far one and
// reaches the near one at the picture's bottom edge.
void Ground(QPainter& p, QColor near, QColor far, double horizon) {
  QLinearGradient g(0, horizon, 0, H);
  g.setColorAt(0, far);
  g.setColorAt(1, near);
  p.fillRect(QRectF(0, horizon, W, H - horizon), g);
}

void Frame(QPainter& p) {
  // The scene leaves its last brush set on the painter, and drawRect would fill the whole picture
  // with it if it weren't cleared here.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(200, 170, 90), 3));
  // A pen is centred on its line, so 3 pixels of width at an inset of 1.5 cover exactly the
  // outermost 3 pixels on each side, with nothing lost to the clip.
  p.drawRect(QRectF(1.5, 1.5, W - 3, H - 3));
  p.setPen(QPen(Ink, 1));
  p.drawRect(QRectF(4, 4, W - 9, H - 9));
}

// The pen and brush stay set on the painter afterwards. Callers that want a shape without an
// outline have to set NoPen again, and others rely on the ink pen still being there.
void Fill(QPainter& p, const QPainterPath& path, QBrush brush, double pen = 2) {
  p.setPen(QPen(Ink, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(brush);
  p.drawPath(path);
}

// The base that other poses start from. It is returned by value, so a scene can change single
// fields without touching another figure, and fields not set here keep the kit's defaults.
Pose Standing() {
  Pose s;
  s.hip = {45, 62};
  s.torso = 6;
  s.armNear = {20, 60};
  s.armFar = {-10, 40};
  s.legNear = {14, 4, 92};
  s.legFar = {-12, -8, 84};
  return s;
}

Pose Thumbs() {  // Dorrik's grin, a thumb up
  Pose s = Standing();
  s.armNear = {70, 170};
  s.handNear = Hand::Point;
  s.face = Face::Grin;
  return s;
}

Pose Shrug() {
  Pose s = Standing();
  // The far arm takes the near arm's angles with the sign turned, so both arms go out to the sides
  // alike.
  s.armNear = {60, 140};
  s.armFar = {-60, -140};
  s.handNear = s.handFar = Hand::Open;
  s.face = Face::Sly;
  return s;
}

// --- the opponents ----------------------------------------------------------

kit::Look DorrikLook() { return kit::DorrikLook(); }

// Takomatu seen from the front, as his own painter draws him: the big red
// mantle in its hard hat, his arms spread on the ground.
void Takomatu(QPainter& p, double cx, double ground, double s) {
  p.save();
  p.translate(cx, ground);
  p.scale(s, s);
  // The point (75, 150) of the octopus drawing is put on (cx, ground), in the same way as Figure
  // does it for the kit's fighters.
  p.translate(-75, -150);
  for (int i = 0; i < 6; ++i) {
    // The six arms run from -2.5 to 2.5 about the middle, and each point fans out by a larger
    // factor than the one before. The outermost tips lie 2.5 * 36 = 90 units to either side. At
    // the factory's cx of 215 and scale of 1.3 that is x 98 and x 332, so the right tip leaves the
    // 320 wide picture and is clipped.
    const double side = i - 2.5;
    tako::Arm arm;
    arm.a = {75 + side * 9, 92};
    arm.c1 = {75 + side * 16, 118};
    arm.c2 = {75 + side * 30, 150};
    arm.b = {75 + side * 36, 140};
    arm.w0 = 9;
    // The sign changes at the middle, so the suckers of the left and right arms mirror each other.
    // The far arms, 1 and 4, are a mirrored pair too.
    arm.suckerSide = side < 0 ? 1 : -1;
    arm.curl = true;
    arm.far = i == 1 || i == 4;
    tako::DrawArm(p, arm);
  }
  // The head is drawn after the arms so that it covers their roots.
  tako::Head h;
  h.c = {75, 58};
  h.front = true;
  h.tilt = 0;
  h.eyes = tako::Eyes::Happy;
  h.mouth = tako::Mouth::Grin;
  tako::DrawHead(p, h);
  p.restore();
}

// Iyokotu beside her burrow, as she fights but with her paws pressed
// together: she begs, and the hero cannot say no.
void Iyokotu(QPainter& p, double cx, double ground, double s) {
  QPainterPath mound;
  mound.moveTo(cx + 6 * s, ground);
  mound.cubicTo(cx + 14 * s, ground - 20 * s, cx + 74 * s, ground - 20 * s, cx + 86 * s, ground);
  mound.closeSubpath();
  Fill(p, mound, QBrush(QColor(110, 72, 40)));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 18, 10));
  p.drawEllipse(QPointF(cx + 46 * s, ground - 7 * s), 24 * s, 6 * s);
  Pose beg;
  beg.hip = {48, 81};
  beg.torso = 4;
  beg.head = 10;  // her head tipped, eyes up at him
  beg.armNear = {30, 115};
  beg.armFar = {22, 108};
  beg.handNear = beg.handFar = Hand::Open;
  beg.legNear = {14, 0, 90};
  beg.legFar = {-12, -6, 86};
  beg.face = Face::Grin;
  beg.hairFlow = 0.6;
  Figure(p, kit::IyokotuLook(), beg, cx, ground, s, true);
}

// Vendrel's cockatiel: grey, with a yellow crest and orange cheeks.
void Cockatiel(QPainter& p, QPointF at, double s) {
  p.save();
  // The given point is the centre of the body. On the bridge, at (176, 214) and scale 1.5, the
  // crest's tip comes to (185, 163) and the tail's to (161, 253).
  p.translate(at);
  p.scale(s, s);
  QPainterPath body;
  body.addEllipse(QPointF(0, 0), 9, 12);
  Fill(p, body, QBrush(QColor(150, 150, 160)), 1.2);
  QPainterPath tail;
  tail.moveTo(-3, 10);
  tail.lineTo(-10, 26);
  tail.lineTo(2, 11);
  Fill(p, tail, QBrush(QColor(120, 120, 130)), 1.2);
  QPainterPath head;
  head.addEllipse(QPointF(2, -13), 7, 7);
  Fill(p, head, QBrush(QColor(250, 230, 80)), 1.2);
  QPainterPath crest;
  crest.moveTo(0, -19);
  crest.cubicTo(-2, -30, 4, -32, 6, -34);
  crest.cubicTo(4, -28, 6, -24, 5, -18);
  Fill(p, crest, QBrush(QColor(250, 220, 60)), 1.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 130, 40));
  p.drawEllipse(QPointF(5, -11), 2.6, 2.2);
  p.setBrush(Ink);
  p.drawEllipse(QPointF(4, -15), 1.2, 1.2);
  p.restore();
}

// --- the seven pictures -----------------------------------------------------

void SeaScene(QPainter& p) {  // 0: Viv-Ivuvavu on the beach
  Sky(p, QColor(90, 170, 240), QColor(200, 235, 255), 130);
  // The sea fills the 50 rows between the sky's end at 130 and the sand's start at 180. The three
  // bands must meet, so a horizon can't be moved alone.
  p.fillRect(QRectF(0, 130, W, 50), QColor(30, 110, 190));
  p.setPen(QPen(QColor(230, 245, 255), 2));
  // The seven wave strokes are 20 long and 45 apart, and their heights cycle through 150, 158 and
  // 166 so that they don't form rows.
  for (int i = 0; i < 7; ++i) p.drawLine(QPointF(20 + i * 45, 150 + (i % 3) * 8), QPointF(40 + i * 45, 150 + (i % 3) * 8));
  Ground(p, QColor(230, 200, 130), QColor(245, 225, 160), 180);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 250, 210));
  p.drawEllipse(QPointF(260, 50), 24, 24);
  // This pose starts from the kit's defaults and not from Standing, so it sets hip, torso, arms
  // and legs itself.
  Pose viv;
  viv.hip = {48, 60};
  viv.torso = -6;
  viv.head = 12;
  viv.armNear = {150, 175};
  viv.armFar = {-140, -170};
  viv.handNear = viv.handFar = Hand::Open;
  viv.legNear = {4, 0, 150};  // on her toes: a curtsy of the stage star
  viv.legFar = {-40, -90, -60};
  viv.face = Face::Grin;
  viv.hairFlow = 0.8;
  Figure(p, kit::VivLook(), viv, 215, 240, 1.75, true);
  Figure(p, DorrikLook(), Shrug(), 95, 240, 1.75, false);
}

void StreetScene(QPainter& p) {  // 1: Jennifer in the night street
  Sky(p, QColor(10, 10, 40), QColor(50, 30, 80), 170);
  p.setPen(QPen(Ink, 1));
  const int heights[6] = {90, 130, 70, 110, 150, 95};
  for (int i = 0; i < 6; ++i) {
    // Each house stands on the horizon at 170 and is 52 wide in steps of 56, which leaves 4 pixels
    // between them. The first starts at -6 and the last ends at 326, so the row runs off the
    // picture on both sides.
    const QRectF b(i * 56 - 6, 170 - heights[i], 52, heights[i]);
    p.setBrush(QColor(30 + i * 6, 30, 60));
    p.drawRect(b);
    p.setPen(Qt::NoPen);
    for (int wy = int(b.top()) + 8; wy < 160; wy += 16)
      for (int wx = int(b.left()) + 6; wx < b.right() - 8; wx += 14) {
        // Windows whose coordinates add up to a multiple of 3 are dark, so about two in three are
        // lit and the pattern is the same on every run. In the first house's top row, at y 88, the
        // sums 88, 102 and 116 give lit, dark, lit.
        p.setBrush((wx + wy) % 3 ? QColor(255, 220, 120) : QColor(60, 60, 90));
        p.drawRect(QRectF(wx, wy, 7, 9));
      }
    // The windows were drawn without a pen, so the ink is set again for the next house's outline.
    p.setPen(QPen(Ink, 1));
  }
  p.setBrush(QColor(255, 60, 160));
  p.drawRoundedRect(QRectF(120, 40, 70, 20), 4, 4);
  Ground(p, QColor(40, 40, 50), QColor(70, 70, 90), 170);
  Pose jen;
  jen.hip = {48, 60};
  jen.torso = -8;
  jen.head = 18;  // chin up
  jen.armNear = {-30, 30};
  jen.armFar = {-50, 10};
  jen.handNear = Hand::Open;
  jen.legNear = {10, 2, 92};
  jen.legFar = {-4, -2, 86};
  jen.face = Face::Sly;
  jen.hairFlow = 0.7;
  Figure(p, kit::JenniferLook(), jen, 220, 245, 1.75, true);
  Pose d = Standing();
  // The fields changed here override Standing's; the legs, hip and torso stay as they are there.
  d.face = Face::Hurt;
  d.armNear = {100, 160};  // scratching his head
  d.armFar = {-20, 30};
  Figure(p, DorrikLook(), d, 95, 245, 1.75, false);
}

void FactoryScene(QPainter& p) {  // 2: Takomatu at the building site
  Sky(p, QColor(250, 150, 60), QColor(255, 220, 140), 160);
  p.setPen(QPen(QColor(90, 50, 30), 4));
  // The posts stand at 20, 90, 160, 230 and 300, and each pair of braces spans the 70 pixels to
  // the next. The last pair reaches x 370 and is cut at the picture's edge.
  for (int x = 20; x < W; x += 70) {
    p.drawLine(QPointF(x, 20), QPointF(x, 160));
    p.drawLine(QPointF(x, 40), QPointF(x + 70, 100));
    p.drawLine(QPointF(x + 70, 40), QPointF(x, 100));
  }
  // The two beams run at 40 and 100, the heights where the braces start and end, and so tie the
  // bays together.
  p.drawLine(QPointF(0, 40), QPointF(W, 40));
  p.drawLine(QPointF(0, 100), QPointF(W, 100));
  Ground(p, QColor(120, 90, 70), QColor(160, 130, 100), 160);
  Takomatu(p, 215, 246, 1.3);
  // Dorrik is drawn after Takomatu because the leftmost arm's tip, at x 98, reaches the place
  // where he stands.
  Figure(p, DorrikLook(), Thumbs(), 80, 244, 1.7, false);
}

void TrainScene(QPainter& p) {  // 3: Kumeo on the train, side by side at a game cabinet
  p.fillRect(QRectF(0, 0, W, H), QColor(200, 196, 170));
  p.setPen(QPen(Ink, 1.5));
  for (int i = 0; i < 3; ++i) {
    QLinearGradient view(0, 30, 0, 110);
    view.setColorAt(0, QColor(120, 180, 240));
    view.setColorAt(1, QColor(90, 160, 90));
    p.setBrush(view);
    p.drawRoundedRect(QRectF(14 + i * 104, 30, 88, 80), 8, 8);
  }
  p.setPen(QPen(QColor(120, 110, 90), 2));
  for (int x = 40; x < W; x += 60) {
    p.drawLine(QPointF(x, 0), QPointF(x, 14));
    p.drawEllipse(QPointF(x, 20), 6, 6);
  }
  p.fillRect(QRectF(0, 200, W, H - 200), QColor(110, 100, 90));
  // A little game cabinet between them: the game they played as boys.
  QPainterPath cab;
  cab.addRect(QRectF(132, 120, 56, 110));
  Fill(p, cab, QBrush(QColor(40, 40, 120)));
  p.setBrush(QColor(20, 30, 20));
  p.drawRect(QRectF(140, 130, 40, 32));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 255, 140));
  p.drawRect(QRectF(146, 146, 8, 10));
  p.setBrush(QColor(255, 120, 120));
  p.drawRect(QRectF(166, 140, 8, 16));
  p.setBrush(QColor(230, 30, 30));
  p.drawEllipse(QPointF(148, 178), 4, 4);
  p.drawEllipse(QPointF(172, 178), 4, 4);
  Pose k = Standing();
  k.armNear = {80, 100};
  k.armFar = {70, 90};
  k.face = Face::Grin;
  Figure(p, kit::KumeoLook(), k, 235, 250, 1.75, true);
  Pose d = Standing();
  d.armNear = {80, 100};
  d.armFar = {70, 90};
  d.face = Face::Grin;
  Figure(p, DorrikLook(), d, 85, 250, 1.75, false);
}

void ForestScene(QPainter& p) {  // 4: Iyokotu in the monster forest
  // Down to the ground, so no black band shows between the trunks.
  Sky(p, QColor(20, 40, 30), QColor(60, 90, 60), 180);
  for (int i = 0; i < 7; ++i) {
    const double x = i * 50 + (i % 2) * 12;
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(QColor(60, 40, 30));
    p.drawRect(QRectF(x + 14, 60, 14, 120));
    p.setBrush(QColor(30 + i * 5, 90 + (i % 3) * 15, 40));
    p.drawEllipse(QPointF(x + 21, 60), 34, 40);
  }
  Ground(p, QColor(50, 80, 30), QColor(80, 110, 50), 180);
  p.setPen(QPen(Ink, 1.2));
  for (const QPointF& m : {QPointF(40, 230), QPointF(290, 220), QPointF(270, 245)}) {
    p.setBrush(QColor(240, 230, 210));
    p.drawRect(QRectF(m.x() - 3, m.y() - 10, 6, 10));
    p.setBrush(QColor(220, 40, 60));
    p.drawChord(QRectF(m.x() - 12, m.y() - 22, 24, 20), 0, 180 * 16);
  }
  Iyokotu(p, 215, 244, 1.75);
  Pose d = Standing();
  d.legNear = {70, -30, 60};  // crouched down to her level
  d.legFar = {50, -40, 50};
  d.hip = {45, 78};
  d.armNear = {80, 60};
  d.handNear = Hand::Open;
  d.face = Face::Sly;
  Figure(p, DorrikLook(), d, 110, 244, 1.7, false);
}

void BridgeScene(QPainter& p) {  // 5: Vendrel floored on the bridge
  Sky(p, QColor(40, 20, 70), QColor(240, 110, 70), 150);
  p.setPen(QPen(QColor(60, 30, 40), 3));
  p.drawLine(QPointF(60, 10), QPointF(60, 150));
  p.drawLine(QPointF(260, 10), QPointF(260, 150));
  p.setPen(QPen(QColor(60, 30, 40), 2));
  p.drawArc(QRectF(60, 10, 200, 200), 0, 180 * 16);
  for (int x = 70; x < 260; x += 16) p.drawLine(QPointF(x, 110 - std::sin((x - 60) / 200.0 * 3.14159) * 100 + 10), QPointF(x, 150));
  kit::Starburst(p, QPointF(90, 50), 22, 10, 12, 0, QColor(255, 200, 60), QColor(255, 120, 200), Qt::white,
                 QColor(0, 0, 0, 0));
  kit::Starburst(p, QPointF(240, 40), 16, 8, 10, 10, QColor(120, 220, 255), QColor(255, 255, 160), Qt::white,
                 QColor(0, 0, 0, 0));
  Ground(p, QColor(90, 70, 70), QColor(130, 100, 100), 150);
  p.fillRect(QRectF(0, 150, W, 6), QColor(60, 40, 40));
  // Vendrel on his back, his bird on his chest.
  Pose v = Standing();
  v.spin = -90;
  v.face = Face::Hurt;
  v.armNear = {-150, -170};
  v.armFar = {150, 170};
  v.handNear = v.handFar = Hand::Open;
  Figure(p, kit::VendrelLook(), v, 165, 298, 1.6, true);
  Cockatiel(p, QPointF(176, 198), 1.5);
  Pose d = Thumbs();
  Figure(p, DorrikLook(), d, 70, 250, 1.7, false);
}

void RoadScene(QPainter& p) {  // 6: Dorrik alone, walking into the sunrise
  Sky(p, QColor(250, 190, 120), QColor(255, 240, 200), 170);
  // The hills rise from below the horizon at the left: the sky runs on behind them.
  p.fillRect(QRectF(0, 169, W, 21), QColor(255, 240, 200));
  p.setPen(Qt::NoPen);
  QRadialGradient sun(QPointF(160, 170), 80);
  sun.setColorAt(0, QColor(255, 255, 230));
  sun.setColorAt(0.3, QColor(255, 220, 120));
  sun.setColorAt(1, QColor(255, 200, 120, 0));
  p.setBrush(sun);
  p.drawEllipse(QPointF(160, 170), 80, 80);
  QPainterPath hills;
  hills.moveTo(0, 180);
  hills.cubicTo(80, 140, 140, 190, 200, 165);
  hills.cubicTo(250, 150, 290, 170, W, 160);
  hills.lineTo(W, H);
  hills.lineTo(0, H);
  hills.closeSubpath();
  p.setBrush(QColor(110, 80, 90));
  p.drawPath(hills);
  QPainterPath road;
  road.moveTo(150, 175);
  road.lineTo(170, 175);
  road.lineTo(270, H);
  road.lineTo(50, H);
  road.closeSubpath();
  p.setBrush(QColor(170, 140, 120));
  p.drawPath(road);
  // Seen from behind, his jacket over one shoulder.
  Pose d = Standing();
  d.back = true;
  d.armNear = {150, 175};
  d.armFar = {-5, 10};
  d.legNear = {18, 10, 92};
  d.legFar = {-16, -14, 84};
  d.hairFlow = 0.6;
  Figure(p, DorrikLook(), d, 160, 250, 1.8, false);
}

using Scene = void (*)(QPainter&);
// The position is the picture's number on the sheet, and kLabels must keep the same order. If
// iv::EngraPictures grew without a new scene here, the last entry would be a null pointer and the
// drawing loop would call it.
constexpr Scene kScenes[iv::EngraPictures] = {SeaScene,   StreetScene, FactoryScene, TrainScene,
                                              ForestScene, BridgeScene, RoadScene};
constexpr const char* kLabels[iv::EngraPictures] = {"0 Viv-Ivuvavu", "1 Jennifer", "2 Takomatu", "3 Kumeo",
                                                    "4 Iyokotu", "5 Vendrel", "6 Dorrik alone"};

}  // namespace

FOUNDRY_SHEET(ENGRA) {
  for (int k = 0; k < iv::EngraPictures; ++k) {
    // Each picture gets its own painter, so no transform, clip, pen or brush is carried over from
    // the scene before.
    QPainter p(&c.image());
    // The clip is set before the translation and is therefore in sheet coordinates: picture 2 may
    // only touch x 640 to 959. Several scenes draw past their edges and would spill into a
    // neighbour without it.
    p.setClipRect(QRect(W * k, 0, W, H));
    p.translate(W * k, 0);
    p.setRenderHint(QPainter::Antialiasing, true);
    kScenes[k](p);
    // The frame comes last, so it lies over whatever the scene drew at its borders.
    Frame(p);
    p.end();
    c.mark(kLabels[k], W * k, 0, W, H);
  }
}
