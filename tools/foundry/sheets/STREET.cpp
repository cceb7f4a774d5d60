// Stage 2: a noisy night street. Neon signs, a giant billboard face, a
// hotel, an alley with a lamp, a woman smoking in a doorway, a scooter, a
// rubbish bin; the fighters stand on the road, with onlookers' heads along
// the bottom edge.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "assets/StreetRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/scenery/Animate.h"
#include "tools/foundry/scenery/Folk.h"
#include "tools/foundry/scenery/Kit.h"
#include "tools/foundry/scenery/Motorbike.h"
#include "tools/foundry/scenery/StageMarks.h"

namespace {

using namespace scenery;

void Neon(QPainter& p, const QPainterPath& path, QColor col, double w = 3) {
  for (int k = 3; k >= 1; --k) {
    QColor glow = col;
    glow.setAlpha(50);
    p.setPen(QPen(glow, w + k * 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  p.setPen(QPen(col.lighter(160), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}

void NeonText(QPainter& p, const QString& t, const QRectF& box, int size, QColor col) {
  Neon(p, TextPath(t, BannerFont(size), box), col, 1.5);
}

void Building(QPainter& p, double x, double y, double w, QColor wall, uint32_t seed) {
  p.setPen(Qt::NoPen);
  QLinearGradient g(x, 0, x + w, 0);
  g.setColorAt(0, wall.lighter(120));
  g.setColorAt(1, wall.darker(130));
  p.setBrush(g);
  p.drawRect(QRectF(x, y, w, 250 - y));
  WindowGrid(p, int(x + 6), int(y + 8), int((w - 8) / 14), int((230 - y) / 18), 9, 12, 5, QColor(250, 220, 120),
             QColor(30, 30, 50), seed, 45);
}

void Sky(QPainter& p) {
  VerticalGradient(p, QRect(0, 0, 750, 200), QColor(10, 6, 30), QColor(60, 20, 70));
  Stars(p, QRect(0, 0, 750, 60), 60, 21);
  // The skyline far behind.
  Rng rng(2);
  p.setPen(Qt::NoPen);
  for (int x = 0; x < 750; x += 30 + rng.below(20)) {
    const int h = 60 + rng.below(80);
    p.setBrush(QColor(24, 16, 44));
    p.drawRect(x, 200 - h, 34, h);
  }
}

void Billboard(QPainter& p, int earring) {
  // A huge face on the billboard at the top left; the animation swings her earring.
  p.setPen(QPen(QColor(10, 10, 10), 2));
  p.setBrush(QColor(30, 30, 40));
  p.drawRect(QRectF(4, 2, 150, 70));
  QLinearGradient g(0, 4, 0, 70);
  g.setColorAt(0, QColor(250, 120, 160));
  g.setColorAt(1, QColor(130, 40, 120));
  p.setBrush(g);
  p.drawRect(QRectF(8, 6, 142, 62));
  p.setBrush(QColor(250, 210, 180));
  p.drawEllipse(QRectF(40, 8, 50, 64));
  p.setBrush(QColor(30, 20, 30));
  p.drawChord(QRectF(34, 2, 62, 48), 0, 180 * 16);
  p.drawEllipse(QPointF(56, 36), 3, 2);
  p.drawEllipse(QPointF(74, 36), 3, 2);
  p.setBrush(QColor(220, 30, 60));
  p.drawEllipse(QPointF(65, 54), 7, 3);
  // Her earring swings inside its spot (90, 11) 35x23.
  p.setPen(QPen(QColor(250, 220, 60), 2));
  p.setBrush(Qt::NoBrush);
  const double swing[] = {0, 4, -3};
  p.drawLine(QPointF(100, 13), QPointF(103 + swing[earring] * 0.5, 15));
  p.drawEllipse(QPointF(103 + swing[earring], 23), 5, 7);
  p.setBrush(QColor(255, 250, 200));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(103 + swing[earring], 30), 1.5 + (earring == 1), 1.5 + (earring == 1));
  NeonText(p, "LIP", QRectF(110, 30, 38, 22), 16, QColor(80, 220, 255));
}

// The smoke of the woman in the doorway, rising in its spot (40, 160) 50x30.
void Smoke(QPainter& p, int k) {
  p.setPen(QPen(QColor(200, 200, 200, 160), 2));
  p.drawLine(QPointF(72, 176), QPointF(76 + k, 168 - k * 2));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 220, 230, 120));
  const QPointF puffs[3][2] = {{{80, 166}, {84, 163}}, {{79, 168}, {85, 164}}, {{82, 170}, {86, 162}}};
  for (int i = 0; i < 2; ++i) p.drawEllipse(puffs[k][i], 3 + i + k * 0.5, 2 + i);
  p.setBrush(QColor(255, 120, 40));
  p.drawEllipse(QPointF(72, 176), 1.6, 1.6);
}

// The lamp's bulb and its inner halo flicker; the wide glow stays.
void AlleyLamp(QPainter& p, int k) {
  p.setPen(Qt::NoPen);
  if (k == 0) {
    QRadialGradient halo(255, 174, 16);
    halo.setColorAt(0, QColor(255, 250, 210, 200));
    halo.setColorAt(1, QColor(255, 230, 160, 0));
    p.setBrush(halo);
    p.drawEllipse(QPointF(255, 174), 16, 14);
  }
  p.setBrush(k ? QColor(150, 130, 90) : QColor(255, 244, 190));
  p.drawEllipse(QPointF(255, 170), 6, 5);
}

// The alley scene. A young man stands up from behind the crates, looks
// round and runs off to the left, while the man in the cloak beside the
// alley raises his arms and spreads it open like a bat's wings. Everything
// that changes lies above row 187: the motorbikes' lanes start there, and
// their save and restore, which frame the scene's drawing, must find the
// same picture below that row in every frame.
void Passer(QPainter& p, int frame, double lane) {
  using namespace scenery::folk;
  if (frame == 0) return;
  const Look look{QColor(236, 194, 150), QColor(30, 22, 18), QColor(60, 150, 90), QColor(50, 60, 110),
                  QColor(30, 30, 30), QColor(230, 230, 210), Hair::Short};
  const double h = 47;
  // Kept clear of the spot's edges, and of its left two columns, which the
  // cloaked man's spot draws over.
  static const double xs[] = {0, 284, 274, 262, 250};
  if (frame <= 2) {
    // First only his head over the crates, then up on his feet, looking
    // down the street the way he will run.
    Joints j = StandingPose(xs[frame], lane + (frame == 1 ? 34 : 22), h, 0, 0);
    j.headFacing = frame == 1 ? 0 : -1;
    Figure(p, j, h, 0, look, frame == 2);
  } else {
    Figure(p, RunningPose(xs[frame], lane + 24, h, -1, frame - 3), h, -1, look);
  }
}

void CloakedMan(QPainter& p, int frame, double lane) {
  using namespace scenery::folk;
  const QColor ink(10, 10, 14), cloak(34, 32, 48), lining(190, 24, 44), skin(226, 208, 196);
  const double cx = 219;
  p.setPen(QPen(ink, 1.2));
  // The cloak's body, shaded, down past the lane's top to its static hem.
  QLinearGradient g(cx - 13, 0, cx + 13, 0);
  g.setColorAt(0, cloak.lighter(150));
  g.setColorAt(0.5, cloak);
  g.setColorAt(1, cloak.darker(160));
  p.setBrush(g);
  p.drawPolygon(QPolygonF({{cx - 7, 180}, {cx + 7, 180}, {cx + 11, lane + 2}, {cx - 11, lane + 2}}));
  if (frame > 0) {
    // Arms up holding the cloak's edges out; the red lining shows between
    // his hands and the body, narrowing back to the closed hem at the lane.
    const double reach = frame == 1 ? 8 : 11, handY = frame == 1 ? 179 : 171;
    for (double sd : {-1.0, 1.0}) {
      const QPointF shoulder(cx + sd * 6, 181), hand(cx + sd * reach, handY);
      QPainterPath wing;
      wing.moveTo(shoulder);
      wing.lineTo(hand);
      wing.quadTo(QPointF(cx + sd * (reach + 1), 183), QPointF(cx + sd * 11, lane + 1));
      wing.lineTo(cx + sd * 8, lane + 1);
      wing.closeSubpath();
      p.setBrush(lining);
      p.drawPath(wing);
      p.setPen(QPen(lining.lighter(140), 1));
      p.drawLine(QPointF(cx + sd * 7, 183), QPointF(cx + sd * (reach - 1.5), handY + 3));
      p.setPen(QPen(ink, 1.2));
      p.setBrush(skin);
      p.drawEllipse(hand, 1.8, 1.8);
    }
    // Inside it, a white shirt front and a black tie.
    p.setBrush(QColor(236, 236, 240));
    p.drawPolygon(QPolygonF({{cx - 3, 181}, {cx + 3, 181}, {cx + 2, lane + 1}, {cx - 2, lane + 1}}));
    p.setPen(QPen(ink, 1.6));
    p.drawLine(QPointF(cx, 182), QPointF(cx, lane));
    p.setPen(QPen(ink, 1.2));
  } else {
    // Wrapped up, his hand clutching the cloak shut at his chest.
    p.setPen(QPen(cloak.lighter(170), 1));
    p.drawLine(QPointF(cx + 1, 182), QPointF(cx + 2, lane));
    p.setPen(QPen(ink, 1));
    p.setBrush(skin);
    p.drawEllipse(QPointF(cx + 1, 184), 1.8, 1.6);
  }
  // A high collar behind the head, the pale face and slicked black hair.
  p.setPen(QPen(ink, 1.2));
  p.setBrush(frame > 0 ? lining : cloak.darker(120));
  p.drawPolygon(QPolygonF({{cx - 7, 181}, {cx - 8, 171}, {cx - 3, 176}, {cx + 3, 176}, {cx + 8, 171}, {cx + 7, 181}}));
  const Look face{skin, QColor(16, 14, 20), cloak, cloak, cloak, QColor(0, 0, 0, 0), Hair::Short};
  Head(p, QPointF(cx, 174), 4.4, 0, face, frame == 2);
}

void Alley(QPainter& p, int passer, int cloaked) {
  constexpr double Lane = 187;
  p.save();
  p.setClipRect(QRectF(0, 0, 750, Lane), Qt::IntersectClip);
  Passer(p, passer, Lane);
  CloakedMan(p, cloaked, Lane);
  p.restore();
  // Below the lane's top nothing moves: the crates, and the cloak falling
  // in folds to his shoes.
  {
    QLinearGradient g(207, 0, 231, 0);
    g.setColorAt(0, QColor(34, 32, 48).lighter(150));
    g.setColorAt(0.5, QColor(34, 32, 48));
    g.setColorAt(1, QColor(34, 32, 48).darker(160));
    p.setPen(QPen(QColor(10, 10, 14), 1.2));
    p.setBrush(QColor(20, 18, 22));
    p.drawRoundedRect(QRectF(210, 226, 8, 5), 2, 2);
    p.drawRoundedRect(QRectF(220, 226, 8, 5), 2, 2);
    p.setBrush(g);
    p.drawPolygon(QPolygonF({{208, Lane}, {230, Lane}, {234, 227}, {226, 229}, {219, 227}, {212, 229}, {204, 227}}));
    p.setPen(QPen(QColor(70, 66, 90), 1));
    for (double x : {213.0, 220.0, 226.0}) p.drawLine(QPointF(x, Lane + 3), QPointF(x + (x - 219) * 0.3, 225));
  }
  for (int i = 0; i < 3; ++i) {
    p.setBrush(QColor(130 - i * 10, 90, 50));
    p.drawRect(QRectF(236 + i * 20, Lane, 19, 22));
    p.setPen(QPen(QColor(80, 50, 30), 1));
    p.drawLine(QPointF(236 + i * 20, Lane + 11), QPointF(255 + i * 20, Lane + 11));
    p.setPen(QPen(QColor(10, 10, 10), 1.5));
  }
}

// A few stars over the roof at (484, 17), 19x22, twinkling in turn.
void Twinkle(QPainter& p, int k) {
  const QPointF stars[] = {{488, 22}, {497, 29}, {490, 35}};
  for (int i = 0; i < 3; ++i) {
    const bool bright = i == k;
    p.setPen(QPen(QColor(255, 255, 220, bright ? 230 : 90), 1));
    const double r = bright ? 3.5 : 1.5;
    p.drawLine(stars[i] - QPointF(r, 0), stars[i] + QPointF(r, 0));
    p.drawLine(stars[i] - QPointF(0, r), stars[i] + QPointF(0, r));
  }
}

// The yellow "24H" sign at (423, 20), 45x26, with lights chasing round it.
void PaintYellowSign(QPainter& p, int k) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 10, 10));
  p.drawRect(QRectF(423, 20, 45, 26));
  p.save();
  p.setClipRect(QRect(423, 20, 45, 26), Qt::IntersectClip);
  NeonText(p, "24H", QRectF(427, 23, 37, 20), 14, QColor(255, 230, 60));
  p.restore();
  for (int i = 0; i < 12; ++i) {
    const QPointF at = i < 6 ? QPointF(426 + i * 7.8, 22) : QPointF(426 + (i - 6) * 7.8, 44);
    p.setBrush((i + k) % 4 == 0 ? QColor(255, 255, 200) : QColor(150, 110, 20));
    p.drawEllipse(at, 1.3, 1.3);
  }
}

// The rubbish bin at (572, 190); someone inside lifts the lid to peep out.
void Bin(QPainter& p, int k) {
  p.setPen(QPen(QColor(10, 10, 10), 1.5));
  if (k > 0) {
    const double top = k == 1 ? 201 : 197;
    p.setBrush(QColor(20, 16, 20));
    p.drawRect(QRectF(575, top, 23, 206 - top));
    p.setBrush(QColor(230, 190, 150));
    if (k == 2) p.drawChord(QRectF(579, top + 1, 15, 14), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(583, top + 4), 1.8, 1.5);
    p.drawEllipse(QPointF(590, top + 4), 1.8, 1.5);
    p.setBrush(QColor(10, 10, 10));
    p.drawEllipse(QPointF(583 + (k - 1), top + 4), 0.8, 0.8);
    p.drawEllipse(QPointF(590 + (k - 1), top + 4), 0.8, 0.8);
    p.setPen(QPen(QColor(10, 10, 10), 1.5));
  }
  p.setBrush(QColor(90, 110, 100));
  p.drawRect(QRectF(574, 206, 25, 34));
  p.setBrush(QColor(120, 140, 130));
  const double lid[] = {200, 193, 191};
  p.save();
  p.translate(573, lid[k] + 3);
  p.rotate(k == 2 ? -14 : 0);
  p.drawRect(QRectF(-1, -3, 29, 7));
  p.restore();
}

// The red scooter parked at (50, 240), its indicator blinking.
void Scooter(QPainter& p, int k) {
  p.setPen(QPen(QColor(10, 10, 10), 1.5));
  p.setBrush(QColor(20, 20, 20));
  p.drawEllipse(QPointF(56, 266), 6, 6);
  p.drawEllipse(QPointF(86, 266), 6, 6);
  p.setBrush(QColor(220, 30, 30));
  p.drawPolygon(QPolygonF({{50, 262}, {60, 248}, {80, 250}, {90, 262}, {84, 264}, {56, 264}}));
  p.drawRect(QRectF(80, 240, 4, 12));
  p.setPen(Qt::NoPen);
  const QColor blink[] = {QColor(120, 70, 10), QColor(255, 170, 30), QColor(255, 230, 120)};
  p.setBrush(blink[k]);
  p.drawEllipse(QPointF(85, 243), 2.5, 2);
  p.drawEllipse(QPointF(52, 256), 2, 2);
}

// The small figures lying along the bottom edge, each stirring between its
// two frames: a bald head, a dark shape, a red-haired head, a small olive
// turtle and a weed in a crack.
void EdgeFigures(QPainter& p, const Frames& fr) {
  p.setPen(QPen(QColor(10, 10, 10), 1.2));
  p.setBrush(QColor(60, 60, 80));
  p.drawRoundedRect(QRectF(56, 332, 58, 10), 4, 4);
  const int bald = fr("bald");
  p.setBrush(QColor(230, 190, 150));
  p.drawEllipse(QRectF(70 + bald * 3, 323 - bald * 1, 30, 16));
  p.setBrush(QColor(250, 230, 210));
  p.drawEllipse(QRectF(78 + bald * 4, 326 - bald, 8, 4));
  const int shape = fr("shape");
  p.setBrush(QColor(30, 26, 40));
  p.drawRoundedRect(QRectF(156 + shape * 2, 322 + shape, 39 - shape * 2, 18), 8, 8);
  p.setBrush(QColor(200, 200, 60));
  p.drawEllipse(QPointF(170 + shape * 12, 328 + shape), 1.5, 1.5);
  const int red = fr("redhead");
  p.setBrush(QColor(200, 60, 30));
  p.drawEllipse(QRectF(314, 314, 30, 26));
  p.setBrush(QColor(240, 200, 160));
  p.drawEllipse(QRectF(red ? 318 : 320, 324, red ? 22 : 18, 14));
  if (red) {
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(QPointF(325, 330), 1.2, 1.2);
    p.drawEllipse(QPointF(333, 330), 1.2, 1.2);
  }
  const int olive = fr("olive");
  p.setBrush(QColor(110, 120, 60));
  p.drawRoundedRect(QRectF(374 + olive * 3, 326, 27, 10), 5, 5);
  p.setBrush(QColor(140, 150, 80));
  p.drawEllipse(QPointF(olive ? 404 : 376, 331), 3, 2.5);
  p.setPen(QPen(QColor(60, 130, 50), 2, Qt::SolidLine, Qt::RoundCap));
  const int weed = fr("weed");
  for (int k = 0; k < 5; ++k)
    p.drawLine(QPointF(486, 336), QPointF(476 + k * 5 + (weed ? 4 : 0), 324 + (k % 2) * 4 + weed));
}

void Storefronts(QPainter& p, const Frames& fr) {
  // Left: a bar with a doorway where a woman smokes, and the scooter below.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 30, 40));
  p.drawRect(QRectF(0, 140, 110, 110));
  p.setBrush(QColor(250, 200, 120));
  p.drawRect(QRectF(36, 156, 58, 72));
  Person(p, {64, 228}, 66, {QColor(250, 210, 180), QColor(180, 30, 60), QColor(150, 20, 80), QColor(20, 20, 30), true});
  Smoke(p, fr("smoker"));
  Neon(p, [] { QPainterPath a; a.addRect(4, 146, 28, 60); return a; }(), QColor(255, 60, 120), 2);
  NeonText(p, "BAR", QRectF(4, 150, 28, 52), 11, QColor(255, 240, 120));
  // The hotel with its sign.
  Building(p, 150, 20, 110, QColor(70, 60, 90), 5);
  p.setPen(QPen(QColor(20, 10, 10), 2));
  p.setBrush(QColor(40, 10, 20));
  p.drawRect(QRectF(200, 30, 61, 41));
  {
    // The two words light in turn, then together.
    const int k = fr("hotel");
    p.save();
    p.setClipRect(QRect(200, 30, 61, 41), Qt::IntersectClip);
    NeonText(p, "HOTEL", QRectF(202, 32, 57, 18), 13, k == 2 ? QColor(90, 30, 30) : QColor(255, 80, 80));
    NeonText(p, "ROSE", QRectF(202, 50, 57, 18), 13, k == 1 ? QColor(90, 70, 30) : QColor(255, 200, 80));
    p.restore();
  }
  // The column of lights at (164, 76).
  {
    // The lights chase along it.
    static const QColor chase[] = {QColor(255, 240, 120), QColor(80, 240, 255), QColor(255, 80, 160)};
    for (int i = 0; i < 6; ++i) {
      p.setPen(Qt::NoPen);
      p.setBrush(chase[(i + fr("column")) % 3]);
      p.drawEllipse(QPointF(170 + i * 9, 85), 3.5, 3.5);
    }
  }
  // The alley: a narrow dark gap with a lamp and a cloaked figure.
  VerticalGradient(p, QRect(196, 140, 100, 110), QColor(16, 10, 24), QColor(40, 30, 40));
  QRadialGradient lamp(255, 176, 60);
  lamp.setColorAt(0, QColor(255, 230, 150, 200));
  lamp.setColorAt(1, QColor(255, 200, 100, 0));
  p.setBrush(lamp);
  p.drawEllipse(QPointF(255, 176), 60, 50);
  p.setPen(QPen(QColor(20, 20, 20), 3));
  p.drawLine(QPointF(255, 170), QPointF(255, 250));
  AlleyLamp(p, fr("lamp"));
  Alley(p, fr("passer"), fr("cloaked"));
  // The burst-shaped neon sign over the alley.
  {
    // It flashes between two colourings, all inside its 50x50 spot.
    const int k = fr("neon");
    QPainterPath burst;
    for (int i = 0; i <= 16; ++i) {
      const double a = M_PI * i / 8, r = i % 2 ? 10 : 17;
      const QPointF pt(285 + r * std::cos(a), 125 + r * std::sin(a));
      if (i == 0) burst.moveTo(pt); else burst.lineTo(pt);
    }
    p.save();
    p.setClipRect(QRect(260, 100, 50, 50), Qt::IntersectClip);
    Neon(p, burst, k ? QColor(255, 80, 200) : QColor(255, 230, 40), 2);
    NeonText(p, "SALE", QRectF(272, 118, 26, 14), 9, k ? QColor(255, 240, 80) : QColor(255, 60, 60));
    p.restore();
  }

  // Right half: a game centre, a pachinko hall and a karaoke box.
  Building(p, 300, 60, 120, QColor(50, 40, 80), 8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 10, 40));
  p.drawRect(QRectF(306, 150, 108, 100));
  NeonText(p, "GAME", QRectF(310, 150, 100, 30), 24, QColor(80, 255, 120));
  NeonText(p, "CENTER", QRectF(310, 178, 100, 22), 17, QColor(80, 200, 255));
  p.setBrush(QColor(255, 240, 200));
  p.drawRect(QRectF(316, 206, 88, 44));
  for (int i = 0; i < 4; ++i) {
    p.setBrush(QColor(40, 40, 60));
    p.drawRect(QRectF(320 + i * 22, 214, 16, 36));
    p.setBrush(QColor(100 + i * 40, 220, 255 - i * 40));
    p.drawRect(QRectF(322 + i * 22, 218, 12, 9));
  }
  // Stars twinkle over its roof, where the yellow sign stands on its frame.
  Twinkle(p, fr("stars"));
  Building(p, 420, 46, 140, QColor(80, 50, 60), 13);
  p.setPen(QPen(QColor(20, 16, 20), 2));
  p.drawLine(QPointF(430, 46), QPointF(430, 40));
  p.drawLine(QPointF(461, 46), QPointF(461, 40));
  PaintYellowSign(p, fr("yellow"));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 0, 20));
  p.drawRect(QRectF(430, 100, 124, 44));
  NeonText(p, "PACHINKO", QRectF(432, 102, 120, 40), 19, QColor(255, 90, 200));
  p.setBrush(QColor(250, 220, 150));
  p.drawRect(QRectF(440, 180, 104, 70));
  for (int i = 0; i < 5; ++i) {
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(QRectF(444 + i * 20, 186, 14, 26));
  }
  Building(p, 560, 40, 190, QColor(40, 50, 80), 17);
  p.setBrush(QColor(10, 20, 40));
  p.drawRect(QRectF(600, 80, 130, 40));
  NeonText(p, "KARAOKE", QRectF(602, 82, 126, 36), 20, QColor(120, 200, 255));
  p.setBrush(QColor(20, 14, 30));
  p.drawRect(QRectF(560, 170, 190, 80));
  Bin(p, fr("bin"));
  // Vending machines glowing in the dark.
  for (int i = 0; i < 3; ++i) {
    p.setBrush(i == 1 ? QColor(220, 40, 40) : QColor(40, 120, 220));
    p.drawRect(QRectF(640 + i * 34, 186, 30, 62));
    p.setBrush(QColor(255, 255, 220));
    p.drawRect(QRectF(644 + i * 34, 192, 22, 22));
  }
}

void Road(QPainter& p, const Frames& fr) {
  // Pavement, kerb, then the wet road with neon reflections.
  VerticalGradient(p, QRect(0, 248, 750, 14), QColor(90, 80, 100), QColor(60, 54, 70));
  p.fillRect(0, 262, 750, 4, QColor(150, 150, 160));
  VerticalGradient(p, QRect(0, 266, 750, 70), QColor(40, 36, 50), QColor(24, 20, 30));
  Rng rng(31);
  p.setPen(Qt::NoPen);
  static const QColor glows[] = {QColor(255, 60, 120, 70), QColor(80, 255, 120, 60), QColor(80, 200, 255, 70),
                                 QColor(255, 230, 60, 60)};
  for (int i = 0; i < 60; ++i) {
    p.setBrush(glows[rng.below(4)]);
    p.drawRect(QRectF(rng.below(750), 268 + rng.below(40), 4 + rng.below(20), 1 + rng.below(2)));
  }
  // The red scooter parked on the pavement at (50, 240).
  Scooter(p, fr("scooter"));

  // A manhole and a puddle holding the neon.
  p.setPen(QPen(QColor(20, 18, 24), 1.5));
  p.setBrush(QColor(70, 66, 80));
  p.drawEllipse(QPointF(520, 318), 26, 7);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 90, 200, 60));
  p.drawEllipse(QPointF(250, 284), 40, 5);
  // Lane marks.
  p.setBrush(QColor(220, 220, 200));
  for (int x = 10; x < 750; x += 80) p.drawRect(QRectF(x, 298, 40, 3));
  // Small figures lying along the bottom edge, where the animation makes
  // them stir: a bald head, a dark shape, a red-haired head, a small olive
  // shape and a weed in a crack.
  EdgeFigures(p, fr);
}

}  // namespace

FOUNDRY_SHEET(STREET) {
  using namespace iv::stage;
  using namespace iv::stage::street;
  QImage& img = c.image();
  const AnimatedStage stage{[](QPainter& p, const Frames& fr) {
                              Sky(p);
                              Storefronts(p, fr);
                              Billboard(p, fr("earring"));
                              Road(p, fr);
                            },
                            3, 2};
  PaintAnimatedStage(img, stage);
  const char* edge[] = {"bald", "shape", "redhead", "olive", "weed"};
  for (int i = 0; i < 5; ++i) SpotFrames(img, stage, EdgeSpots[i], edge[i], 2);
  SpotFrames(img, stage, RandomSpots[0], "lamp", 2);
  SpotFrames(img, stage, RandomSpots[1], "neon", 2);
  const char* cycle[] = {"smoker", "scooter", "hotel", "bin", "earring", "column", "stars"};
  for (int i = 0; i < 7; ++i) SpotFrames(img, stage, CycleSpots[i], cycle[i], 3);
  SpotFrames(img, stage, YellowSign, "yellow", 4);
  SpotFrames(img, stage, PasserBy, "passer", 5);
  SpotFrames(img, stage, Cloaked, "cloaked", 3);
  SpriteFrames(img, WalkerA, 2, [](QPainter& p, int k) {
    Motorbike(p, WalkerA.w, WalkerA.h, -1, {QColor(40, 70, 170), QColor(250, 250, 250), QColor(60, 60, 70)}, k);
  });
  SpriteFrames(img, WalkerB, 2, [](QPainter& p, int k) {
    Motorbike(p, WalkerB.w, WalkerB.h, 1, {QColor(200, 30, 30), QColor(200, 20, 20), QColor(220, 40, 40)}, k);
  });
  stagemarks::MarkStage(c, 1, false);
  for (const Spot& s : EdgeSpots) stagemarks::MarkSpot(c, s, 2);
  for (const Spot& s : RandomSpots) stagemarks::MarkSpot(c, s, 2);
  for (const Spot& s : CycleSpots) stagemarks::MarkSpot(c, s, 3);
  stagemarks::MarkSpot(c, YellowSign, 4);
  stagemarks::MarkSpot(c, PasserBy, 5);
  stagemarks::MarkSpot(c, Cloaked, 3);
  stagemarks::MarkSprite(c, WalkerA, 2);
  stagemarks::MarkSprite(c, WalkerB, 2);
  for (const iv::stage::Rect& r : {WalkerASave, WalkerBSave}) c.mark(r.label, r.x, r.y, r.w, r.h);
}
