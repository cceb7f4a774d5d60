// Stage 3: a building site seen from a rooftop at dusk. An elevated road
// full of cars crosses the city behind, a crane hangs a sign at the right,
// a worker dangles from a pole; the fighters stand on the concrete roof by
// a drum can that a knock-back sends flying.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "assets/SiteRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/scenery/Animate.h"
#include "tools/foundry/scenery/Kit.h"
#include "tools/foundry/scenery/StageMarks.h"

namespace {

using namespace scenery;

void Sky(QPainter& p, int drift) {
  QLinearGradient g(0, 0, 0, 200);
  g.setColorAt(0, QColor(50, 80, 170));
  g.setColorAt(0.35, QColor(120, 130, 200));
  g.setColorAt(0.7, QColor(245, 160, 110));
  g.setColorAt(1, QColor(250, 210, 160));
  p.fillRect(0, 0, 750, 220, g);
  p.setPen(Qt::NoPen);
  Rng rng(8);
  for (int i = 0; i < 9; ++i) {
    const double x = rng.below(750), y = 4 + rng.below(50);
    p.setBrush(QColor(255, 240, 230, 200));
    for (int k = 0; k < 4; ++k) p.drawEllipse(QPointF(x + k * 12, y + (k % 2) * 4), 14, 8);
  }
  // The small cloud that drifts in its spot (248, 0) 47x26.
  p.save();
  p.setClipRect(QRect(248, 0, 47, 26), Qt::IntersectClip);
  p.setBrush(QColor(255, 250, 245, 230));
  for (int k = 0; k < 3; ++k) p.drawEllipse(QPointF(258 + drift * 5 + k * 9, 12 + (k % 2) * 3), 8, 6);
  p.restore();
}

void City(QPainter& p, const Frames& fr) {
  Rng rng(12);
  p.setPen(Qt::NoPen);
  // Far towers in haze.
  for (int x = -10; x < 760; x += 26 + rng.below(20)) {
    const int h = 70 + rng.below(90);
    p.setBrush(QColor(150, 150, 180));
    p.drawRect(x, 180 - h, 30, h + 40);
  }
  // Nearer blocks with windows.
  for (int x = 0; x < 760; x += 60 + rng.below(30)) {
    const int top = 110 + rng.below(60);
    p.setBrush(QColor(110 + rng.below(30), 100, 120));
    p.drawRect(x, top, 56, 150);
    WindowGrid(p, x + 4, top + 6, 5, 8, 7, 8, 3, QColor(250, 230, 160), QColor(70, 70, 100), x, 35);
  }
  // The glass tower whose big window shows clouds passing (497, 57).
  QLinearGradient glass(497, 0, 576, 0);
  glass.setColorAt(0, QColor(120, 170, 220));
  glass.setColorAt(1, QColor(60, 90, 150));
  p.setBrush(QColor(70, 80, 110));
  p.drawRect(490, 40, 94, 220);
  p.setBrush(glass);
  p.drawRect(497, 57, 79, 76);
  {
    // Clouds passing in the big window, wrapping round inside it.
    p.save();
    p.setClipRect(QRect(497, 57, 79, 76), Qt::IntersectClip);
    p.setBrush(QColor(255, 255, 255, 150));
    const double shift = fr("window") * 26;
    for (double dx : {0.0, 79.0, -79.0}) {
      p.drawEllipse(QPointF(520 + shift + dx, 80), 14, 6);
      p.drawEllipse(QPointF(548 + shift + dx, 104), 18, 7);
      p.drawEllipse(QPointF(506 + shift + dx, 120), 10, 4);
    }
    p.restore();
  }
  WindowGrid(p, 497, 140, 7, 6, 9, 10, 2, QColor(180, 210, 240), QColor(60, 80, 120), 77, 60);
  // The upper deck of the elevated road, further back at the right.
  p.setBrush(QColor(100, 100, 112));
  p.drawRect(400, 81, 350, 6);
  p.setBrush(QColor(160, 160, 170));
  p.drawRect(400, 79, 350, 3);
  for (int x = 410; x < 750; x += 70) {
    p.setBrush(QColor(90, 90, 100));
    p.drawRect(x, 87, 6, 10);
  }
  // The main deck across the middle.
  p.setBrush(QColor(90, 90, 100));
  p.drawRect(0, 100, 750, 10);
  p.setBrush(QColor(150, 150, 160));
  p.drawRect(0, 97, 750, 4);
  for (int x = 20; x < 750; x += 90) {
    p.setBrush(QColor(80, 80, 90));
    p.drawRect(x, 110, 10, 80);
  }
  // Traffic: still cars where nothing moves, and in each spot of the
  // animation cars that move on by a car's length in three frames.
  static const QColor cars[] = {QColor(220, 40, 40), QColor(250, 250, 250), QColor(40, 80, 200), QColor(250, 200, 40),
                                QColor(40, 40, 40)};
  auto car = [&](double x, double bottom, int colour, double len = 22) {
    p.setPen(QPen(QColor(20, 20, 24), 1));
    p.setBrush(cars[colour % 5]);
    p.drawRoundedRect(QRectF(x, bottom - 8, len, 7), 3, 3);
    p.setBrush(QColor(150, 200, 230));
    p.drawRect(QRectF(x + len * 0.25, bottom - 7, len * 0.45, 2.5));
    p.setPen(Qt::NoPen);
  };
  auto lane = [&](QRect spot, double bottom, double speed, int k, int seed, double len = 22) {
    p.save();
    p.setClipRect(spot, Qt::IntersectClip);
    for (int i = -2; i < spot.width() / 30 + 2; ++i)
      car(spot.x() + i * 36 + k * speed, bottom, seed + ((i % 5) + 5), len);
    p.restore();
  };
  for (int i = 0; i < 16; ++i) {
    const double x = 6 + i * 46 + rng.below(12);
    const int colour = rng.below(5);
    if ((x > 150 && x < 390)) continue;
    car(x, 97, colour);
  }
  lane(QRect(228, 70, 152, 31), 97, 12, fr("cars"), 1);
  lane(QRect(176, 90, 54, 16), 97, 12, fr("carsLeft"), 3);
  lane(QRect(435, 64, 64, 18), 79, -12, fr("carsRight"), 2, 18);
  for (double x : {412.0, 520.0, 580.0, 700.0}) car(x, 79, int(x) / 7, 18);
  {
    // A lorry on the upper deck, far right.
    p.save();
    p.setClipRect(QRect(631, 61, 26, 28), Qt::IntersectClip);
    const double x = 626 + fr("carsFar") * 8;
    p.setPen(QPen(QColor(20, 20, 24), 1));
    p.setBrush(QColor(240, 240, 235));
    p.drawRect(QRectF(x - 22, 64, 22, 14));
    p.setBrush(QColor(60, 140, 90));
    p.drawRect(QRectF(x, 68, 9, 10));
    p.setBrush(QColor(150, 200, 230));
    p.drawRect(QRectF(x + 4, 69, 4, 4));
    p.restore();
  }
}

void Crane(QPainter& p, int swing) {
  // A tower crane's arm reaching in from the right, with the hanging sign
  // at (622, 20): frames 0..3 of its swing, frame 2 at rest as the stage
  // shows it. It turns about its hook inside its 128x128 place.
  p.setPen(QPen(QColor(200, 150, 20), 3));
  for (int x = 600; x < 760; x += 16) {
    p.drawLine(x, 4, x + 16, 14);
    p.drawLine(x + 16, 4, x, 14);
  }
  p.drawLine(600, 4, 760, 4);
  p.drawLine(600, 14, 760, 14);
  static const double angle[] = {11, -8, 0, 4};
  p.save();
  p.setClipRect(QRect(622, 15, 128, 133), Qt::IntersectClip);
  p.translate(702, 16);
  p.rotate(angle[swing]);
  p.translate(-702, -16);
  p.setPen(QPen(QColor(40, 40, 40), 2));
  p.drawLine(702, 16, 702, 44);
  p.setPen(QPen(QColor(20, 20, 20), 2));
  p.setBrush(QColor(250, 220, 40));
  p.drawRect(QRectF(664, 44, 76, 56));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(20, 20, 20), 5));
  p.save();
  p.setClipRect(QRectF(664, 44, 76, 56), Qt::IntersectClip);
  for (int x = 656; x < 744; x += 18) p.drawLine(x, 100, x + 14, 44);
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 250, 240));
  p.drawRect(QRectF(670, 58, 64, 28));
  QFont f("DejaVu Sans");
  f.setPixelSize(14);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(200, 20, 20));
  p.drawText(QRectF(670, 58, 64, 28), Qt::AlignCenter, QString::fromUtf8("安全第一"));
  p.restore();
  p.setPen(QPen(QColor(40, 40, 40), 2));
  p.drawLine(702, 14, 702, 16);
}

void Rooftop(QPainter& p, const Frames& fr) {
  // The steel skeleton of the next floor going up behind the roof edge:
  // orange girders, a few planks and scaffold pipes at the sides.
  const QColor girder(230, 110, 30), girderDark(150, 60, 20);
  for (int x = 0; x <= 760; x += 76) {
    p.setPen(QPen(girderDark, 7));
    p.drawLine(x, 150, x, 248);
    p.setPen(QPen(girder, 4));
    p.drawLine(x, 150, x, 248);
  }
  for (int y : {150, 198}) {
    p.setPen(QPen(girderDark, 7));
    p.drawLine(0, y, 750, y);
    p.setPen(QPen(girder, 4));
    p.drawLine(0, y, 750, y);
  }
  p.setPen(QPen(girderDark, 2));
  for (int x = 0; x < 750; x += 76) {
    p.drawLine(x, 150, x + 38, 198);
    p.drawLine(x + 76, 150, x + 38, 198);
  }
  p.setPen(QPen(QColor(40, 30, 20), 1));
  p.setBrush(QColor(200, 160, 100));
  for (int x : {80, 300, 540}) p.drawRect(QRectF(x, 192, 60, 6));
  p.setPen(QPen(QColor(150, 150, 160), 2));
  for (int x = 700; x < 750; x += 12) p.drawLine(x, 120, x, 248);
  for (int y = 126; y < 248; y += 24) p.drawLine(700, y, 750, y);
  // A worker in a hard hat walking a beam.
  Person(p, {452, 196}, 40, {QColor(230, 180, 140), QColor(250, 220, 30), QColor(40, 90, 200), QColor(50, 50, 60)});
  // The rooftop pole with a worker dangling from it (58, 117).
  p.setPen(QPen(QColor(120, 120, 130), 4));
  p.drawLine(40, 260, 40, 110);
  p.drawLine(40, 112, 100, 112);
  {
    // The worker swings on his rope inside his spot (58, 117) 46x35.
    static const double swing[] = {0, 9, -9};
    p.save();
    p.setClipRect(QRect(58, 117, 46, 35), Qt::IntersectClip);
    p.translate(80, 117);
    p.rotate(swing[fr("dangler")]);
    p.translate(-80, -117);
    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    p.drawLine(80, 112, 80, 124);
    Person(p, {80, 150}, 29, {QColor(230, 180, 140), QColor(250, 220, 40), QColor(240, 130, 30), QColor(40, 60, 140), false, true});
    p.restore();
    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    p.drawLine(80, 112, 80, 117);
  }
  // The billboard with a figure on it (10, 204).
  p.setPen(QPen(QColor(20, 20, 20), 2));
  p.setBrush(QColor(240, 240, 230));
  p.drawRect(QRectF(4, 198, 56, 48));
  {
    // The figure on the billboard waves, inside (10, 204) 41x37.
    const int k = fr("billboard");
    static const double arm[] = {-30, -70, -110};
    p.setBrush(QColor(230, 60, 40));
    p.drawEllipse(QPointF(30, 214), 7, 7);
    p.drawRect(QRectF(23, 222, 14, 16));
    p.setPen(QPen(QColor(230, 60, 40), 4, Qt::SolidLine, Qt::RoundCap));
    const double a = arm[k] * M_PI / 180;
    p.drawLine(QPointF(37, 224), QPointF(37 + 10 * std::cos(a), 224 + 10 * std::sin(a)));
    p.drawLine(QPointF(23, 224), QPointF(16, 234));
    p.setPen(QPen(QColor(20, 20, 20), 2));
  }
  // The vertical sign with lights (334, 209), a window with a figure (188, 173)
  // and people in a window (105, 200).
  p.setBrush(QColor(40, 30, 60));
  p.drawRect(QRectF(334, 209, 29, 47));
  p.setPen(Qt::NoPen);
  const int lights = fr("vsign");
  for (int i = 0; i < 4; ++i) {
    p.setBrush((i + lights) % 2 ? QColor(255, 80, 80) : QColor(255, 240, 120));
    p.drawEllipse(QPointF(348, 216 + i * 11), 4, 4);
  }
  p.setBrush(QColor(250, 230, 170));
  p.drawRect(QRectF(188, 173, 33, 21));
  p.drawRect(QRectF(105, 200, 46, 30));
  {
    p.save();
    p.setClipRect(QRect(188, 173, 33, 21), Qt::IntersectClip);
    Person(p, {205.0 - 8 * fr("atWindow"), 197}, 22, RandomLook(3));
    p.restore();
    p.save();
    p.setClipRect(QRect(105, 200, 46, 30), Qt::IntersectClip);
    const int k = fr("people");
    PersonLook a = RandomLook(4), b = RandomLook(5);
    b.armsUp = k == 1;
    Person(p, {118.0 + 3 * k, 230}, 26, a);
    Person(p, {136, 230}, 24, b);
    p.restore();
  }
  // The far doorway at (667, 210).
  p.setBrush(QColor(60, 50, 50));
  p.drawRect(QRectF(660, 200, 50, 60));
  p.setBrush(QColor(20, 14, 14));
  p.drawRect(QRectF(667, 210, 36, 39));
  if (const int k = fr("door")) {
    // Someone comes out of the doorway and goes down the steps.
    p.save();
    p.setClipRect(QRect(667, 210, 36, 39), Qt::IntersectClip);
    Person(p, {685.0 + (k - 1) * 4, 246.0 + (k - 1) * 10}, 30, RandomLook(9));
    p.restore();
  }
  // The roof edge: a parapet, then the concrete deck with stains and a drain.
  p.setBrush(QColor(150, 146, 140));
  p.drawRect(QRectF(0, 246, 750, 16));
  p.setBrush(QColor(110, 106, 100));
  p.drawRect(QRectF(0, 258, 750, 4));
  VerticalGradient(p, QRect(0, 262, 750, 74), QColor(170, 166, 156), QColor(120, 116, 108));
  Rng rng(41);
  p.setPen(QPen(QColor(100, 96, 90), 1));
  for (int x = 0; x < 750; x += 75) p.drawLine(x, 262, x - 30, 336);
  p.drawLine(0, 300, 750, 300);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 30; ++i) {
    p.setBrush(QColor(90, 86, 80, 80));
    p.drawEllipse(QPointF(rng.below(750), 270 + rng.below(60)), 6 + rng.below(14), 2 + rng.below(4));
  }
  // Cones and a pile of pipes.
  for (double x : {24.0, 620.0}) {
    p.setPen(QPen(QColor(20, 20, 20), 1.2));
    p.setBrush(QColor(250, 110, 20));
    p.drawPolygon(QPolygonF({{x, 300}, {x + 8, 272}, {x + 16, 300}}));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(x + 5, 282, 6, 4));
  }
  p.setPen(QPen(QColor(30, 30, 30), 1.2));
  for (int i = 0; i < 5; ++i) {
    p.setBrush(QColor(90, 120, 150));
    p.drawEllipse(QPointF(680 + (i % 3) * 14 + (i / 3) * 7, 292 - (i / 3) * 12), 7, 7);
  }
}

void DrumCan(QPainter& p, bool tipped) {
  // A rusty oil drum, 94x93, upright or lying on its side.
  p.save();
  // Upright, it keeps 5 px clear of the far doorway wherever it lands.
  if (!tipped) p.translate(-6, 0);
  if (tipped) {
    p.translate(47, 46.5);
    p.rotate(70);
    p.scale(0.92, 0.92);  // lying, it clears the cell's edges
    p.translate(-47, -46.5);
  }
  QLinearGradient g(20, 0, 74, 0);
  g.setColorAt(0, QColor(60, 90, 140));
  g.setColorAt(0.35, QColor(120, 160, 210));
  g.setColorAt(1, QColor(30, 50, 80));
  p.setPen(QPen(QColor(14, 14, 20), 2.5));
  p.setBrush(g);
  p.drawRect(QRectF(22, 14, 50, 72));
  p.setBrush(QColor(80, 110, 150));
  p.drawEllipse(QRectF(22, 6, 50, 16));
  p.setPen(QPen(QColor(30, 40, 60), 3));
  p.drawLine(QPointF(22, 36), QPointF(72, 36));
  p.drawLine(QPointF(22, 64), QPointF(72, 64));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(160, 80, 30, 180));
  p.drawEllipse(QPointF(60, 74), 7, 5);
  p.drawEllipse(QPointF(34, 50), 4, 6);
  p.setBrush(QColor(250, 210, 40));
  p.drawRect(QRectF(34, 44, 26, 12));
  p.restore();
}

}  // namespace

FOUNDRY_SHEET(KOJO) {
  using namespace iv::stage;
  using namespace iv::stage::site;
  QImage& img = c.image();
  const AnimatedStage stage{[](QPainter& p, const Frames& fr) {
                              Sky(p, fr("cloud"));
                              City(p, fr);
                              Rooftop(p, fr);
                              Crane(p, fr("sign") == 0 ? 2 : fr("sign") - 1);
                            },
                            3, 3};
  PaintAnimatedStage(img, stage);
  const char* cycle[] = {"cloud", "dangler", "window", "cars", "carsRight", "carsFar", "carsLeft", "billboard"};
  for (int i = 0; i < 8; ++i) SpotFrames(img, stage, CycleSpots[i], cycle[i], 3);
  SpotFrames(img, stage, Door, "door", DoorFrames);
  const char* two[] = {"vsign", "atWindow", "people"};
  for (int i = 0; i < 3; ++i) SpotFrames(img, stage, TwoFrameSpots[i], two[i], 2);
  // The sign's swing frames: part "sign" k + 1 shows swing frame k, so
  // that frame 0 of the part is the stage at rest.
  for (int d = 0; d < SignFrames; ++d)
    CopyArea(img, Sign.frameX(d), Sign.frameY(d), stage.render(Frames("sign", d == 2 ? 0 : d + 1)),
             QRect(Sign.x, Sign.y, Sign.w, Sign.h));
  // The sign's rest picture is the sign as the stage shows it.
  CopyArea(img, SignRest.x, SignRest.y, img, QRect(SignPlace.x, SignPlace.y, SignPlace.w, SignPlace.h));
  // The drum can: the clean roof under its start place goes to its buffer;
  // the stage itself shows no can, the round build draws it from the sheet.
  CopyArea(img, CanBuffer.x, CanBuffer.y, img, QRect(CanStart.x, CanStart.y, CanStart.w, CanStart.h));
  MaskedSprite(img, CanPicture.x, CanPicture.y, CanMask.x, CanMask.y, CanPicture.w, CanPicture.h,
               [](QPainter& p) { DrumCan(p, false); });
  // The tipped can: picture and mask from one drawing, the mask a row lower.
  // Its picture's first row is the upright picture's last, empty in both.
  MaskedSprite(img, TippedPicture.x, TippedPicture.y, TippedMask.x, TippedMask.y, TippedPicture.w, TippedPicture.h,
               [](QPainter& p) { DrumCan(p, true); });
  stagemarks::MarkStage(c, 2, false);
  for (const Spot& s : CycleSpots) stagemarks::MarkSpot(c, s, 3);
  stagemarks::MarkSpot(c, Door, DoorFrames);
  for (const Spot& s : TwoFrameSpots) stagemarks::MarkSpot(c, s, 2);
  stagemarks::MarkSpot(c, Sign, SignFrames);
  for (const Rect& r : {CanStart, CanBuffer, CanPicture, CanMask, TippedPicture, TippedMask, SignRest})
    c.mark(r.label, r.x, r.y, r.w, r.h);
}
