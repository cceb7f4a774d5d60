// Stage 2: a noisy night street. Neon signs, a giant billboard face, a
// hotel, an alley with a lamp, a woman smoking in a doorway, a scooter, a
// rubbish bin; the fighters stand on the road, with onlookers' heads along
// the bottom edge.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "assets/StageRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/scenery/Kit.h"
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

void Billboard(QPainter& p) {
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
  p.setPen(QPen(QColor(250, 220, 60), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(103, 22), 5, 7);
  NeonText(p, "LIP", QRectF(110, 30, 38, 22), 16, QColor(80, 220, 255));
}

void Storefronts(QPainter& p) {
  // Left: a bar with a doorway where a woman smokes, and the scooter below.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 30, 40));
  p.drawRect(QRectF(0, 140, 110, 110));
  p.setBrush(QColor(250, 200, 120));
  p.drawRect(QRectF(36, 156, 58, 72));
  Person(p, {64, 228}, 66, {QColor(250, 210, 180), QColor(180, 30, 60), QColor(150, 20, 80), QColor(20, 20, 30), true});
  p.setPen(QPen(QColor(200, 200, 200, 160), 2));
  p.drawLine(QPointF(72, 176), QPointF(84, 160));
  Neon(p, [] { QPainterPath a; a.addRect(4, 146, 28, 60); return a; }(), QColor(255, 60, 120), 2);
  NeonText(p, "BAR", QRectF(4, 150, 28, 52), 11, QColor(255, 240, 120));
  // The hotel with its sign.
  Building(p, 150, 20, 110, QColor(70, 60, 90), 5);
  p.setPen(QPen(QColor(20, 10, 10), 2));
  p.setBrush(QColor(40, 10, 20));
  p.drawRect(QRectF(200, 30, 61, 41));
  NeonText(p, "HOTEL", QRectF(202, 32, 57, 18), 13, QColor(255, 80, 80));
  NeonText(p, "ROSE", QRectF(202, 50, 57, 18), 13, QColor(255, 200, 80));
  // The column of lights at (164, 76).
  for (int i = 0; i < 6; ++i) {
    p.setPen(Qt::NoPen);
    p.setBrush(i % 2 ? QColor(255, 240, 120) : QColor(80, 240, 255));
    p.drawEllipse(QPointF(170 + i * 9, 85), 3.5, 3.5);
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
  p.setBrush(QColor(255, 240, 180));
  p.drawEllipse(QPointF(255, 170), 6, 5);
  p.setPen(QPen(QColor(10, 10, 10), 1.5));
  p.setBrush(QColor(30, 30, 40));
  p.drawPolygon(QPolygonF({{206, 232}, {212, 180}, {222, 172}, {230, 180}, {232, 232}}));
  p.setBrush(QColor(230, 200, 170));
  p.drawEllipse(QPointF(220, 176), 5, 6);
  // The burst-shaped neon sign over the alley.
  QPainterPath burst;
  for (int i = 0; i <= 16; ++i) {
    const double a = M_PI * i / 8, r = i % 2 ? 12 : 22;
    const QPointF pt(285 + r * std::cos(a), 125 + r * std::sin(a));
    if (i == 0) burst.moveTo(pt); else burst.lineTo(pt);
  }
  Neon(p, burst, QColor(255, 230, 40), 2);
  NeonText(p, "SALE", QRectF(268, 116, 34, 18), 10, QColor(255, 60, 60));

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
  Building(p, 420, 10, 140, QColor(80, 50, 60), 13);
  p.setBrush(QColor(30, 10, 10));
  p.drawRect(QRectF(423, 20, 45, 26));
  NeonText(p, "24H", QRectF(425, 20, 41, 26), 16, QColor(255, 230, 60));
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
  // The rubbish bin at (572, 190).
  p.setPen(QPen(QColor(10, 10, 10), 1.5));
  p.setBrush(QColor(90, 110, 100));
  p.drawRect(QRectF(574, 206, 25, 34));
  p.setBrush(QColor(120, 140, 130));
  p.drawRect(QRectF(572, 200, 29, 7));
  // Vending machines glowing in the dark.
  for (int i = 0; i < 3; ++i) {
    p.setBrush(i == 1 ? QColor(220, 40, 40) : QColor(40, 120, 220));
    p.drawRect(QRectF(640 + i * 34, 186, 30, 62));
    p.setBrush(QColor(255, 255, 220));
    p.drawRect(QRectF(644 + i * 34, 192, 22, 22));
  }
}

void Road(QPainter& p) {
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
  p.setPen(QPen(QColor(10, 10, 10), 1.5));
  p.setBrush(QColor(20, 20, 20));
  p.drawEllipse(QPointF(56, 266), 6, 6);
  p.drawEllipse(QPointF(86, 266), 6, 6);
  p.setBrush(QColor(220, 30, 30));
  p.drawPolygon(QPolygonF({{50, 262}, {60, 248}, {80, 250}, {90, 262}, {84, 264}, {56, 264}}));
  p.drawRect(QRectF(80, 240, 4, 12));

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
  p.setPen(QPen(QColor(10, 10, 10), 1.2));
  p.setBrush(QColor(230, 190, 150));
  p.drawEllipse(QRectF(70, 323, 30, 16));
  p.setBrush(QColor(60, 60, 80));
  p.drawRoundedRect(QRectF(56, 332, 58, 10), 4, 4);
  p.setBrush(QColor(30, 26, 40));
  p.drawRoundedRect(QRectF(156, 322, 41, 18), 8, 8);
  p.setBrush(QColor(200, 60, 30));
  p.drawEllipse(QRectF(314, 314, 30, 26));
  p.setBrush(QColor(240, 200, 160));
  p.drawEllipse(QRectF(320, 324, 18, 14));
  p.setBrush(QColor(110, 120, 60));
  p.drawRoundedRect(QRectF(374, 326, 31, 12), 5, 5);
  p.setPen(QPen(QColor(60, 130, 50), 2, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 5; ++k) p.drawLine(QPointF(486, 336), QPointF(476 + k * 5, 324 + (k % 2) * 4));
}

}  // namespace

FOUNDRY_SHEET(STREET) {
  QImage& img = c.image();
  PaintStage(img, [](QPainter& p) {
    Sky(p);
    Storefronts(p);
    Billboard(p);
    Road(p);
  });
  Grain(img, QRect(0, 0, 750, 336), 3, 2);
  stagemarks::MarkStage(c, 1);
}
