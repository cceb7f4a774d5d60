// Stage 6: a bridge at night beside a fairground. A roller coaster and a
// swinging pirate ship light up the park behind, spectators crowd the
// bridge railing, fireworks burst in the sky; the fighters stand on the
// bridge deck under its lamps.
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/BridgeRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/scenery/BridgeFolk.h"
#include "tools/foundry/scenery/Animate.h"
#include "tools/foundry/scenery/Kit.h"
#include "tools/foundry/scenery/StageMarks.h"

namespace {

using namespace scenery;
namespace bridgefolk = scenery::bridge;
const QColor InkC(10, 8, 14);

QRect At(const iv::stage::Spot& s) { return QRect(s.x, s.y, s.w, s.h); }

void Sky(QPainter& p) {
  VerticalGradient(p, QRect(0, 0, 750, 240), QColor(6, 6, 30), QColor(40, 20, 70));
  Stars(p, QRect(0, 0, 750, 160), 120, 61);
  // A firework already blooming over the far end of the park.
  p.setPen(Qt::NoPen);
  Rng rng(6);
  for (auto [cx, cy, col] : {std::tuple{90.0, 30.0, QColor(120, 255, 160)}}) {
    for (int i = 0; i < 28; ++i) {
      const double a = 2 * M_PI * i / 28, r = 20 + rng.below(14);
      p.setPen(QPen(col, 2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(cx + r * 0.4 * std::cos(a), cy + r * 0.4 * std::sin(a)),
                 QPointF(cx + r * std::cos(a), cy + r * std::sin(a)));
    }
  }
}

void Park(QPainter& p, int ship, int coaster) {
  // Far hills of lights, the Ferris wheel, the coaster (153, 0) and the
  // pirate ship (414, 55).
  Rng rng(7);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 200; ++i) {
    static const QColor lights[] = {QColor(255, 230, 120), QColor(255, 120, 120), QColor(120, 220, 255),
                                    QColor(255, 255, 255)};
    p.setBrush(lights[rng.below(4)]);
    p.drawRect(rng.below(750), 120 + rng.below(40), 2, 2);
  }
  // Ferris wheel on the right.
  const QPointF hub(680, 80);
  p.setPen(QPen(QColor(200, 200, 230), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(hub, 64, 64);
  for (int i = 0; i < 12; ++i) {
    const double a = 2 * M_PI * i / 12;
    const QPointF rim(hub.x() + 64 * std::cos(a), hub.y() + 64 * std::sin(a));
    p.setPen(QPen(QColor(160, 160, 200), 1));
    p.drawLine(hub, rim);
    p.setPen(QPen(InkC, 1));
    p.setBrush(i % 3 == 0 ? QColor(255, 80, 80) : (i % 3 == 1 ? QColor(255, 220, 60) : QColor(80, 200, 255)));
    p.drawRect(QRectF(rim.x() - 5, rim.y(), 10, 8));
  }
  p.setPen(QPen(QColor(200, 200, 230), 3));
  p.drawLine(hub, QPointF(650, 170));
  p.drawLine(hub, QPointF(710, 170));
  // The roller coaster's track and a train of cars on it.
  QPainterPath track;
  track.moveTo(153, 90);
  track.cubicTo(190, 0, 220, 0, 240, 60);
  track.cubicTo(260, 110, 290, 10, 324, 40);
  p.setPen(QPen(QColor(250, 250, 255), 3));
  p.setBrush(Qt::NoBrush);
  p.drawPath(track);
  p.setPen(QPen(QColor(140, 140, 170), 1.5));
  for (int x = 156; x < 324; x += 10) p.drawLine(QPointF(x, 170), QPointF(x, 60 + 30 * std::sin(x * 0.05)));
  // The train of cars, further along the track in each frame.
  p.save();
  p.setClipRect(At(iv::stage::bridge::Coaster));
  p.setPen(QPen(InkC, 1));
  for (int i = 0; i < 4; ++i) {
    p.setBrush(i == 0 ? QColor(250, 210, 40) : QColor(240, 40, 40));
    const QPointF at = track.pointAtPercent(0.2 + coaster * 0.19 - i * 0.035);
    p.drawRoundedRect(QRectF(at.x() - 5, at.y() - 6, 10, 7), 2, 2);
    p.setBrush(QColor(250, 220, 190));
    p.drawEllipse(QPointF(at.x(), at.y() - 8), 2, 2);
  }
  p.restore();
  // The pirate ship on its A-frame, swinging from left to right.
  p.setPen(QPen(QColor(200, 200, 220), 4));
  p.drawLine(QPointF(491, 58), QPointF(446, 128));
  p.drawLine(QPointF(491, 58), QPointF(536, 128));
  p.save();
  p.setClipRect(At(iv::stage::bridge::Ship));
  p.translate(491, 60);
  p.rotate((ship - 1) * 24.0);
  p.setPen(QPen(QColor(180, 180, 200), 3));
  p.drawLine(QPointF(0, 0), QPointF(-20, 38));
  p.drawLine(QPointF(0, 0), QPointF(20, 38));
  p.setPen(QPen(InkC, 2));
  p.setBrush(QColor(150, 80, 40));
  QPainterPath hull;
  hull.moveTo(-38, 36);
  hull.quadTo(0, 46, 38, 36);
  hull.lineTo(30, 48);
  hull.quadTo(0, 56, -30, 48);
  hull.closeSubpath();
  p.drawPath(hull);
  p.setPen(QPen(InkC, 1.5));
  p.drawLine(QPointF(0, 42), QPointF(0, 14));
  p.setBrush(QColor(240, 230, 200));
  p.drawPolygon(QPolygonF({{1, 15}, {1, 38}, {20, 36}}));
  p.setBrush(QColor(30, 30, 30));
  p.drawPolygon(QPolygonF({{0, 14}, {-10, 17}, {0, 20}}));  // the black flag
  p.setPen(QPen(QColor(255, 230, 120), 2));
  for (int x = -32; x <= 32; x += 8) p.drawPoint(QPointF(x, 45 + 0.002 * x * x));
  p.restore();
  // Park buildings and a gate with bulbs.
  p.setPen(Qt::NoPen);
  for (int x = 0; x < 750; x += 70) {
    p.setBrush(QColor(40 + (x % 3) * 10, 30, 60));
    p.drawRect(x, 140, 60, 40);
    p.setBrush(QColor(255, 200, 100));
    p.drawRect(x + 8, 150, 10, 8);
    p.drawRect(x + 36, 150, 10, 8);
  }
}

// The spectators who fidget, one at each crowd spot. Those standing in the
// spot (on the deck, on the rail, the two up the lamp post) are whole
// figures; the others show their upper bodies in it.
bool Whole(const iv::stage::Spot& s) { return s.y + s.h >= 240 || s.y < 140; }
bool InFront(const iv::stage::Spot& s) {
  return bridgefolk::SpectatorFeet(At(s), Whole(s)) >= 262 || s.y < 140;
}

void Spectators(QPainter& p, int pose, bool front) {
  using iv::stage::bridge::Crowd;
  std::vector<int> order;
  for (int i = 0; i < int(std::size(Crowd)); ++i)
    if (InFront(Crowd[i]) == front) order.push_back(i);
  // Farther ones first: those whose feet are higher up the picture.
  std::stable_sort(order.begin(), order.end(), [](int a, int b) {
    return bridgefolk::SpectatorFeet(At(Crowd[a]), Whole(Crowd[a])) <
           bridgefolk::SpectatorFeet(At(Crowd[b]), Whole(Crowd[b]));
  });
  for (int i : order) {
    PersonLook look = RandomLook(1000 + i);
    look.top = look.top.darker(115);
    bridgefolk::Spectator(p, At(Crowd[i]), look, pose, Whole(Crowd[i]));
  }
}

void Bridge(QPainter& p, int pose) {
  // The river under the bridge, glinting with the park's lights.
  VerticalGradient(p, QRect(0, 170, 750, 30), QColor(20, 20, 50), QColor(10, 10, 30));
  Rng rng(9);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 80; ++i) {
    p.setBrush(QColor(255, 200 + rng.below(55), 120, 120));
    p.drawRect(rng.below(750), 172 + rng.below(26), 6 + rng.below(10), 1);
  }
  // Lamp posts along the bridge.
  for (int x : {60, 300, 560}) {
    p.setPen(QPen(QColor(60, 60, 80), 5));
    p.drawLine(x, 262, x, 96);
    p.setPen(QPen(QColor(60, 60, 80), 3));
    p.drawLine(x - 14, 100, x + 14, 100);
    QRadialGradient halo(x, 92, 40);
    halo.setColorAt(0, QColor(255, 240, 180, 160));
    halo.setColorAt(1, QColor(255, 240, 180, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(x, 92), 40, 40);
    p.setBrush(QColor(255, 250, 210));
    p.drawEllipse(QPointF(x - 14, 96), 6, 7);
    p.drawEllipse(QPointF(x + 14, 96), 6, 7);
  }
  // The crowd at the railing, in two rows, toned down by the night so the
  // fighters stand out in front of them.
  const QImage crowd = Layer(750, 336, [&](QPainter& q) {
    Rng r(19);
    for (int i = 0; i < 30; ++i) Person(q, {12.0 + i * 25 + r.below(8), 246}, 64 + r.below(12), RandomLook(700 + i));
    for (int i = 0; i < 22; ++i) {
      const double x = 20 + i * 33 + r.below(10);
      Person(q, {x, 262}, 84 + r.below(26), RandomLook(900 + i));
    }
    q.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    q.fillRect(0, 0, 750, 336, QColor(14, 10, 50, 110));
  });
  p.drawImage(0, 0, crowd);
  Spectators(p, pose, false);
  // The stone balustrade in front of their legs.
  p.setPen(QPen(InkC, 1.5));
  p.setBrush(QColor(170, 150, 150));
  p.drawRect(QRectF(0, 226, 750, 8));
  for (int x = 0; x < 750; x += 16) {
    p.setBrush(QColor(130, 110, 120));
    p.drawRoundedRect(QRectF(x + 3, 234, 10, 22), 4, 4);
  }
  p.setBrush(QColor(150, 130, 130));
  p.drawRect(QRectF(0, 256, 750, 8));
  // The deck: stone paving under lamplight.
  VerticalGradient(p, QRect(0, 264, 750, 72), QColor(90, 80, 100), QColor(50, 44, 60));
  p.setPen(QPen(QColor(40, 34, 50), 1));
  for (int y : {274, 288, 306, 326}) p.drawLine(0, y, 750, y);
  for (int x = -300; x < 1050; x += 60) p.drawLine(QPointF(375 + (x - 375) * 0.6, 264), QPointF(x, 336));
  p.setPen(QPen(QColor(230, 200, 80), 3));
  p.drawLine(0, 266, 750, 266);
  for (int x : {60, 300, 560}) {
    QRadialGradient pool(x, 300, 80);
    pool.setColorAt(0, QColor(255, 220, 150, 90));
    pool.setColorAt(1, QColor(255, 220, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(pool);
    p.drawEllipse(QPointF(x, 300), 100, 30);
  }
  Spectators(p, pose, true);
}

// The whole stage with the rides and the crowd at their frames.
const AnimatedStage Stage{[](QPainter& p, const Frames& f) {
                            Sky(p);
                            Park(p, f("ship"), f("coaster"));
                            Bridge(p, f("crowd"));
                          },
                          3, 6};

}  // namespace

FOUNDRY_SHEET(TANAKA) {
  using namespace iv::stage;
  using namespace iv::stage::bridge;
  QImage& img = c.image();
  PaintAnimatedStage(img, Stage);
  SpotFrames(img, Stage, Coaster, "coaster", CoasterLast + 1);
  SpotFrames(img, Stage, Ship, "ship", ShipLast + 1);
  // The crowd's spots overlap here and there; all of them take one pose, so
  // each is cut from the same painting of that pose.
  for (const Spot& spot : Crowd) SpotFrames(img, Stage, spot, "crowd", CrowdPoses);

  using WalkFn = void (*)(QPainter&, int);
  const WalkFn left[3] = {bridgefolk::Woman, bridgefolk::Cat, bridgefolk::GreenMan};
  const WalkFn right[3] = {bridgefolk::Chubby, bridgefolk::Boxer, bridgefolk::Policeman};
  for (int i = 0; i < 3; ++i) {
    SpriteFrames(img, FromLeft[i].sprite, WalkerFrames, left[i]);
    SpriteFrames(img, FromRight[i].sprite, WalkerFrames, right[i]);
  }
  auto still = [](void (*draw)(QPainter&)) { return [draw](QPainter& p, int) { draw(p); }; };
  SpriteFrames(img, Rocket.sprite, 1, still(bridgefolk::Rocket));
  SpriteFrames(img, FlashPic.sprite, 1, still(bridgefolk::Flash));
  SpriteFrames(img, BurstPic.sprite, 1, still(bridgefolk::SmallBurst));
  SpriteFrames(img, BigBurstPic.sprite, 3, bridgefolk::BigBurst);
  SpriteFrames(img, FadingPic.sprite, 1, still(bridgefolk::Fading));

  stagemarks::MarkStage(c, 5, false);
  stagemarks::MarkSpot(c, Ship, ShipLast + 1);
  stagemarks::MarkSpot(c, Coaster, CoasterLast + 1);
  for (const Spot& spot : Crowd) stagemarks::MarkSpot(c, spot, CrowdPoses);
  for (const Walker* side : {FromLeft, FromRight})
    for (int i = 0; i < 3; ++i) {
      stagemarks::MarkSprite(c, side[i].sprite, WalkerFrames);
      c.mark(side[i].save.label, side[i].save.x, side[i].save.y, side[i].save.w, side[i].save.h);
    }
  for (const InBox& b : {Rocket, FlashPic, BurstPic, FadingPic}) stagemarks::MarkSprite(c, b.sprite, 1);
  stagemarks::MarkSprite(c, BigBurstPic.sprite, 3);
  for (const Rect& r : {BoxSaveA, BoxSaveB}) c.mark(r.label, r.x, r.y, r.w, r.h);
}
