// The status panel's stored picture: a riveted steel frame around the play
// field, the fighters' face sockets, name plates and life-bar frames at the
// top, the lamp sockets and the clock box, and the Level, Round and Score
// readouts along the bottom.
#include <QLinearGradient>

#include "assets/PanelRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/scenery/Kit.h"

namespace {

using iv::panel::Rect;

QRect R(const Rect& r) { return QRect(r.x, r.y, r.w, r.h); }

// A sunken well: dark inside, shadow on the top and left, light below and right.
void Well(QPainter& p, const QRect& inner, int border, QColor fill) {
  const QRect outer = inner.adjusted(-border, -border, border, border);
  p.fillRect(outer, QColor(14, 16, 26));
  p.fillRect(QRect(outer.left(), outer.bottom(), outer.width(), 1), QColor(150, 160, 200));
  p.fillRect(QRect(outer.right(), outer.top(), 1, outer.height()), QColor(150, 160, 200));
  p.fillRect(inner, fill);
}

void Rivet(QPainter& p, int x, int y) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 22, 34));
  p.drawEllipse(QPointF(x + 0.8, y + 0.8), 3, 3);
  p.setBrush(QColor(150, 156, 186));
  p.drawEllipse(QPointF(x, y), 2.6, 2.6);
  p.setBrush(QColor(230, 235, 255));
  p.drawEllipse(QPointF(x - 0.8, y - 0.8), 1, 1);
  p.setRenderHint(QPainter::Antialiasing, false);
}

void Caption(QPainter& p, const QString& word, const QRectF& box, int size, QColor top, QColor bottom) {
  p.setRenderHint(QPainter::Antialiasing, true);
  scenery::Banner(p, scenery::TextPath(word, scenery::BannerFont(size), box),
                  scenery::BannerStyle{top, bottom, QColor(8, 4, 0), QColor(255, 245, 210), 2, -0.15});
  p.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace

FOUNDRY_SHEET(PANEL) {
  using namespace iv::panel;
  QImage& img = c.image();
  QPainter p(&img);
  // Brushed steel over the whole panel, a little grain, then the frame.
  scenery::VerticalGradient(p, QRect(0, 0, SheetW, SheetH), QColor(82, 90, 128), QColor(40, 44, 70));
  scenery::VerticalGradient(p, QRect(0, 0, SheetW, 60), QColor(100, 108, 150), QColor(50, 56, 88));
  scenery::VerticalGradient(p, QRect(0, 384, SheetW, 44), QColor(70, 76, 110), QColor(30, 32, 52));
  p.end();
  scenery::Grain(img, img.rect(), 5, 77);
  p.begin(&img);
  for (int x = 0; x < SheetW; x += 4) p.fillRect(QRect(x, 0, 1, SheetH), QColor(255, 255, 255, 6));

  // The play field sits in a deep bevel.
  const QRect field = R(PlayField);
  p.fillRect(field.adjusted(-4, -4, 4, 4), QColor(160, 170, 210));
  p.fillRect(field.adjusted(-4, -4, 3, 3), QColor(12, 12, 20));
  p.fillRect(field.adjusted(-2, -2, 2, 2), QColor(28, 30, 44));
  p.fillRect(field, Qt::black);
  for (int x : {4, 631}) for (int y : {58, 386}) Rivet(p, x, y);
  for (int x = 40; x < 600; x += 80) { Rivet(p, x + 8, 57); Rivet(p, x + 8, 387); }

  // Face sockets.
  for (const Rect* r : {&HeroFace, &OpponentFace}) Well(p, R(*r), 2, QColor(0, 0, 0));
  // Life-bar frames: gold edging with a dark red empty bar inside; the game
  // fills the bar itself.
  for (const Rect* r : {&HeroLife, &OpponentLife}) {
    const QRect bar = R(*r);
    p.fillRect(bar.adjusted(-3, -1, 3, 3), QColor(20, 12, 8));
    p.fillRect(bar.adjusted(-2, 0, 2, 2), QColor(230, 180, 60));
    p.fillRect(bar.adjusted(-1, 0, 1, 1), QColor(120, 70, 20));
    p.fillRect(bar, QColor(90, 0, 0));
  }
  // Name plates: the hero's painted, the opponent's place left as a blank plate.
  for (const Rect* r : {&HeroPlate, &OpponentPlate}) {
    const QRect plate = R(*r);
    QLinearGradient g(0, plate.top(), 0, plate.bottom());
    g.setColorAt(0, QColor(60, 30, 20));
    g.setColorAt(1, QColor(20, 10, 6));
    p.fillRect(plate, g);
    p.setPen(QColor(230, 180, 60));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plate.adjusted(0, 0, -1, -1));
  }
  Caption(p, "DORRIK", QRectF(HeroPlate.x + 4, HeroPlate.y + 1, HeroPlate.w - 8, HeroPlate.h - 5), 15,
          QColor(255, 250, 170), QColor(230, 140, 20));
  // Lamp sockets: a dark ring round each 7x7 lamp.
  for (const Rect& l : Lamps) {
    p.fillRect(QRect(l.x - 2, l.y - 2, l.w + 4, l.h + 4), QColor(10, 10, 16));
    p.fillRect(QRect(l.x - 1, l.y - 1, l.w + 2, l.h + 2), QColor(190, 170, 90));
    p.fillRect(R(l), QColor(192, 192, 192));  // unlit, as the game paints them
  }
  // The clock: the TIME caption over a dark box with faint segment ghosts.
  Caption(p, "TIME", QRectF(TimeCaption.x, TimeCaption.y, TimeCaption.w, TimeCaption.h), 14, QColor(255, 255, 255),
          QColor(120, 200, 255));
  const QRect clock = R(ClockBox);
  p.fillRect(clock.adjusted(-3, -3, 3, 3), QColor(230, 180, 60));
  p.fillRect(clock.adjusted(-2, -2, 2, 2), QColor(14, 10, 6));
  scenery::VerticalGradient(p, clock, QColor(30, 10, 40), QColor(6, 2, 14));
  p.setPen(QColor(48, 24, 60));
  for (int y = clock.top() + 3; y < clock.bottom(); y += 3) p.drawLine(clock.left(), y, clock.right(), y);

  // The bottom readouts. The Level/Stage place is a blank plate until the
  // mode select copies its label there.
  const QRect level = R(LevelPlace);
  p.fillRect(level.adjusted(-2, -2, 2, 2), QColor(12, 12, 20));
  scenery::VerticalGradient(p, level, QColor(70, 76, 96), QColor(30, 32, 44));
  for (const Rect* r : {&LevelDigit, &RoundDigit}) Well(p, R(*r), 2, QColor(0, 0, 0));
  Well(p, R(ScoreDigits), 2, QColor(0, 0, 0));
  Caption(p, "ROUND", QRectF(RoundCaption.x, RoundCaption.y, RoundCaption.w, RoundCaption.h), 17,
          QColor(255, 250, 170), QColor(230, 140, 20));
  Caption(p, "SCORE", QRectF(ScoreCaption.x, ScoreCaption.y, ScoreCaption.w, ScoreCaption.h), 17,
          QColor(255, 250, 170), QColor(230, 140, 20));
  Caption(p, "IRONVALE", QRectF(14, 393, 180, 28), 22, QColor(220, 230, 255), QColor(90, 110, 170));
  p.end();
  for (const Rect& r : All) c.mark(r.label, r.x, r.y, r.w, r.h);
}
