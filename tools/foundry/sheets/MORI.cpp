// Stage 5: a forest of monsters. Giant stone heads stand among twisted
// trees; water pours from the big head's mouth into a pool and a stream.
// Through two gaps in the trees a far layer of sky, clouds and mountains
// shows; it lies below the stage in the sheet and stays still on screen.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "assets/ForestRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/scenery/ForestFolk.h"
#include "tools/foundry/scenery/Animate.h"
#include "tools/foundry/scenery/Kit.h"
#include "tools/foundry/scenery/StageMarks.h"

namespace {

using namespace scenery;
const QColor InkC(14, 10, 16);

const QColor StreamBlue(70, 140, 190);
QPainterPath Stream() {
  QPainterPath stream;
  stream.moveTo(186, 238);
  stream.cubicTo(240, 226, 300, 208, 430, 206);
  stream.lineTo(440, 216);
  stream.cubicTo(310, 220, 250, 240, 192, 250);
  stream.closeSubpath();
  return stream;
}

void PaintFarLayer(QPainter& p, const QRect& r) {
  p.setClipRect(r);
  // Dusk sky, clouds, a range of blue mountains and a pale moon.
  QLinearGradient g(0, r.top(), 0, r.bottom());
  g.setColorAt(0, QColor(60, 40, 110));
  g.setColorAt(0.6, QColor(200, 110, 140));
  g.setColorAt(1, QColor(250, 190, 150));
  p.fillRect(r, g);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 250, 220));
  p.drawEllipse(QPointF(r.left() + 300, r.top() + 60), 18, 18);
  Rng rng(51);
  for (int i = 0; i < 12; ++i) {
    p.setBrush(QColor(250, 200, 210, 160));
    const double x = r.left() + rng.below(750), y = r.top() + 30 + rng.below(80);
    p.drawRoundedRect(QRectF(x, y, 60 + rng.below(80), 8), 4, 4);
  }
  QPainterPath range;
  range.moveTo(r.left(), r.bottom());
  for (int x = 0; x <= 750; x += 30) range.lineTo(r.left() + x, r.top() + 120 + rng.below(50) - (x % 90 == 0 ? 30 : 0));
  range.lineTo(r.right() + 1, r.bottom());
  range.closeSubpath();
  p.setBrush(QColor(80, 80, 140));
  p.drawPath(range);
  QPainterPath near;
  near.moveTo(r.left(), r.bottom());
  for (int x = 0; x <= 750; x += 20) near.lineTo(r.left() + x, r.top() + 160 + rng.below(25));
  near.lineTo(r.right() + 1, r.bottom());
  p.setBrush(QColor(50, 60, 100));
  p.drawPath(near);
}

void StoneHead(QPainter& p, double cx, double top, double w, double h, bool mouthOpen) {
  QLinearGradient g(cx - w / 2, 0, cx + w / 2, 0);
  g.setColorAt(0, QColor(150, 150, 130));
  g.setColorAt(0.6, QColor(110, 112, 96));
  g.setColorAt(1, QColor(60, 62, 54));
  p.setPen(QPen(InkC, 2.5));
  p.setBrush(g);
  QPainterPath head;
  head.moveTo(cx - w / 2, top + h);
  head.lineTo(cx - w / 2 + 4, top + h * 0.2);
  head.quadTo(cx, top - h * 0.12, cx + w / 2 - 4, top + h * 0.2);
  head.lineTo(cx + w / 2, top + h);
  head.closeSubpath();
  p.drawPath(head);
  // Heavy brow, deep eyes, a long nose and the mouth.
  p.setBrush(QColor(40, 40, 36));
  p.drawRect(QRectF(cx - w * 0.34, top + h * 0.3, w * 0.22, h * 0.1));
  p.drawRect(QRectF(cx + w * 0.12, top + h * 0.3, w * 0.22, h * 0.1));
  p.setBrush(QColor(250, 230, 80));
  p.drawEllipse(QPointF(cx - w * 0.23, top + h * 0.35), 3, 2);
  p.drawEllipse(QPointF(cx + w * 0.23, top + h * 0.35), 3, 2);
  p.setBrush(QColor(90, 92, 80));
  p.drawPolygon(QPolygonF({{cx - w * 0.06, top + h * 0.3}, {cx + w * 0.06, top + h * 0.3}, {cx + w * 0.1, top + h * 0.62},
                           {cx - w * 0.1, top + h * 0.62}}));
  p.setBrush(mouthOpen ? QColor(20, 20, 24) : QColor(60, 60, 54));
  p.drawRoundedRect(QRectF(cx - w * 0.25, top + h * 0.7, w * 0.5, h * (mouthOpen ? 0.18 : 0.06)), 3, 3);
  // Moss on the crown.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 120, 50, 200));
  p.drawEllipse(QPointF(cx - w * 0.1, top + h * 0.08), w * 0.3, h * 0.06);
}

void Tree(QPainter& p, double x, double base, double w, double h, uint32_t seed) {
  Rng rng(seed);
  QPainterPath trunk;
  trunk.moveTo(x - w / 2, base);
  trunk.cubicTo(x - w / 3, base - h / 2, x - w / 2 + rng.below(10), base - h * 0.8, x - w / 4, base - h);
  trunk.lineTo(x + w / 4, base - h);
  trunk.cubicTo(x + w / 2 - rng.below(10), base - h * 0.8, x + w / 3, base - h / 2, x + w / 2, base);
  trunk.closeSubpath();
  QLinearGradient g(x - w / 2, 0, x + w / 2, 0);
  g.setColorAt(0, QColor(110, 80, 60));
  g.setColorAt(1, QColor(40, 26, 20));
  p.setPen(QPen(InkC, 2));
  p.setBrush(g);
  p.drawPath(trunk);
  // A face in the bark: this is a forest of monsters.
  p.setBrush(QColor(250, 200, 40));
  p.drawEllipse(QPointF(x - w * 0.15, base - h * 0.55), 3, 4);
  p.drawEllipse(QPointF(x + w * 0.15, base - h * 0.55), 3, 4);
  p.setBrush(QColor(20, 10, 10));
  p.drawChord(QRectF(x - w * 0.2, base - h * 0.45, w * 0.4, 14), 180 * 16, 180 * 16);
}

void Canopy(QPainter& p, const QRect& r, uint32_t seed) {
  Rng rng(seed);
  p.setPen(QPen(QColor(10, 30, 16), 1.5));
  for (int i = 0; i < 60; ++i) {
    const int v = rng.below(40);
    p.setBrush(QColor(30 + v, 80 + v, 40 + v / 2));
    p.drawEllipse(QPointF(r.left() + rng.below(r.width()), r.top() + rng.below(r.height())), 20 + rng.below(20),
                  12 + rng.below(12));
  }
}

void ForestBack(QPainter& p) {
  // Dark woods far behind: layers of trunks fading into green gloom.
  VerticalGradient(p, QRect(0, 0, 750, 240), QColor(16, 34, 28), QColor(40, 70, 44));
  Rng rng(13);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 40; ++i) {
    const int v = rng.below(20);
    p.setBrush(QColor(24 + v, 44 + v, 34 + v));
    p.drawRect(QRectF(rng.below(750), 40, 8 + rng.below(16), 200));
  }
}

// Leaves hanging over an edge, so a gap reads as an opening in the wood.
void Leaves(QPainter& p, const QRectF& band, int count, uint32_t seed) {
  Rng rng(seed);
  p.setPen(QPen(QColor(8, 24, 12), 1.2));
  for (int i = 0; i < count; ++i) {
    const int v = rng.below(50);
    p.setBrush(QColor(30 + v, 90 + v, 40 + v / 2));
    p.drawEllipse(QPointF(band.left() + rng.below(int(band.width())), band.top() + rng.below(int(band.height()))),
                  8 + rng.below(10), 5 + rng.below(6));
  }
}

void ForestFront(QPainter& p) {
  // Ground: mossy earth from the foot of the trees to the front.
  VerticalGradient(p, QRect(0, 204, 750, 132), QColor(60, 90, 44), QColor(40, 56, 28));
  Rng rng(61);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 400; ++i) {
    const int v = rng.below(30);
    p.setBrush(QColor(50 + v, 80 + v, 34 + v / 2));
    p.drawEllipse(QPointF(rng.below(750), 210 + rng.below(126)), 3 + rng.below(4), 1 + rng.below(2));
  }
  // The stream winding out of the pool across the clearing.
  p.setBrush(StreamBlue);
  p.drawPath(Stream());
  p.setBrush(QColor(200, 240, 255, 170));
  for (auto r : {QRectF(201, 231, 41, 3), QRectF(289, 216, 48, 3), QRectF(339, 210, 71, 3)}) p.drawRect(r);
  // Roots and stones along the ground line, mushrooms in the front.
  for (int i = 0; i < 14; ++i) {
    p.setPen(QPen(InkC, 1));
    p.setBrush(QColor(110, 110, 100));
    p.drawEllipse(QPointF(20 + i * 52 + rng.below(20), 276 + rng.below(10)), 10 + rng.below(8), 5 + rng.below(3));
  }
  for (int i = 0; i < 11; ++i) {
    const double x = 20 + rng.below(700), y = 312 + rng.below(20);
    p.setPen(QPen(InkC, 1));
    p.setBrush(QColor(240, 240, 220));
    p.drawRect(QRectF(x - 2, y - 6, 4, 8));
    p.setBrush(i % 2 ? QColor(220, 40, 40) : QColor(160, 80, 200));
    p.drawChord(QRectF(x - 7, y - 12, 14, 12), 0, 180 * 16);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(x - 2, y - 9), 1.5, 1.5);
  }
  // The big trees with faces, two of them framing the gaps in the wood.
  Tree(p, 40, 272, 64, 272, 1);
  Tree(p, 156, 262, 44, 262, 2);
  Tree(p, 430, 250, 34, 250, 3);
  Tree(p, 630, 274, 74, 274, 4);
  Tree(p, 722, 266, 46, 266, 5);
  // The canopy over everything, hanging over the tops of the gaps.
  Canopy(p, QRect(-20, -20, 790, 100), 3);
  Leaves(p, QRectF(176, 74, 240, 22), 26, 7);
  Leaves(p, QRectF(512, 110, 80, 18), 10, 8);
  Leaves(p, QRectF(580, 110, 20, 80), 8, 9);
}

void HeadsAndWater(QPainter& p) {
  // The small head with its trickle (241, 206) and the big head whose mouth
  // pours the waterfall (443, 178) into the pool (349, 236).
  StoneHead(p, 250, 150, 60, 64, true);
  StoneHead(p, 468, 52, 150, 150, true);
  p.setPen(Qt::NoPen);
  QLinearGradient fall(443, 0, 492, 0);
  fall.setColorAt(0, QColor(150, 210, 250));
  fall.setColorAt(0.5, QColor(240, 250, 255));
  fall.setColorAt(1, QColor(120, 190, 240));
  p.setBrush(fall);
  p.drawRect(QRectF(448, 180, 40, 84));
  p.setBrush(QColor(100, 170, 220));
  p.drawEllipse(QRectF(349, 236, 150, 34));
  p.setBrush(QColor(230, 250, 255, 200));
  p.drawEllipse(QRectF(430, 244, 70, 16));
  p.setBrush(QColor(180, 230, 255));
  p.drawRect(QRectF(248, 202, 6, 30));
}

// The moving part of each water spot at phase a: streaks running down the
// fall, rings spreading over the pool, drops in the trickle, glints
// drifting along the stream.
void WaterOverlay(QPainter& p, int spot, int a) {
  p.setPen(Qt::NoPen);
  switch (spot) {
    case 0:  // the waterfall
      p.setPen(QPen(QColor(255, 255, 255, 210), 2, Qt::SolidLine, Qt::RoundCap));
      for (int x = 451; x < 486; x += 6)
        for (int y = 150 + a * 10 + (x % 4) * 5; y < 270; y += 30) p.drawLine(QPointF(x, y), QPointF(x, y + 11));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(240, 250, 255, 220));
      for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(452 + i * 11 + a * 3, 259 - (i + a) % 3 * 2), 4, 2.5);
      break;
    case 1: {  // the pool
      QPainterPath pool;
      pool.addEllipse(QRectF(349, 236, 150, 34));
      p.setClipPath(pool, Qt::IntersectClip);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(QColor(220, 245, 255, 200), 1.5));
      for (int r = 14 + a * 12; r < 110; r += 36) p.drawEllipse(QPointF(466, 252), r, r * 0.26);
      break;
    }
    case 2:  // the small head's trickle
      p.setBrush(QColor(240, 252, 255));
      for (int y = 206 + a * 10; y < 240; y += 30) p.drawEllipse(QRectF(249, y, 4, 6));
      p.drawEllipse(QRectF(246 + a, 232, 3, 2));
      break;
    default: {  // glints along the stream
      p.setClipPath(Stream(), Qt::IntersectClip);
      p.setBrush(StreamBlue);
      p.drawRect(QRectF(180, 200, 260, 60));
      p.setBrush(QColor(210, 245, 255, 220));
      const QRectF bands[3] = {QRectF(201, 231, 41, 3), QRectF(289, 216, 48, 3), QRectF(339, 210, 71, 3)};
      const QRectF& b = bands[spot - 3];
      for (double x = b.left() - 14 + a * 5; x < b.right(); x += 14) p.drawRoundedRect(QRectF(x, b.top(), 8, 2.5), 1, 1);
      break;
    }
  }
}

bool InWindow(int x, int y) {
  for (const iv::stage::FarWindow& w : iv::stage::FarWindows)
    if (x >= w.target.x && x < w.target.x + w.target.w && y >= w.target.y && y < w.target.y + w.target.h) return true;
  return false;
}

QRect At(const iv::stage::Rect& r) { return QRect(r.x, r.y, r.w, r.h); }

}  // namespace

FOUNDRY_SHEET(MORI) {
  using namespace iv::stage;
  using namespace iv::stage::forest;
  QImage& img = c.image();
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    PaintFarLayer(p, At(FarLayer));
  }
  Grain(img, At(FarLayer), 3, 7);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipRect(QRect(0, 0, VisibleW, VisibleH));
    ForestBack(p);
  }
  // The two gaps in the trees show the far layer as the camera at rest sees it.
  auto farAtRest = [](int x, int y) {
    for (const FarWindow& w : FarWindows)
      if (w.target.x <= x && x < w.target.x + w.target.w && w.target.y <= y && y < w.target.y + w.target.h)
        return QPoint(x - w.target.x + w.sourceX - RestScrollX, y - w.target.y + w.sourceY - RestScrollY);
    return QPoint(x, y);
  };
  // In front of them a pixel is either far sky or forest, never a blend of
  // the two: the covers drawn each tick repaint the forest part exactly.
  QImage front = Layer(VisibleW, VisibleH, [](QPainter& p) {
    ForestFront(p);
    HeadsAndWater(p);
  });
  for (int y = 0; y < VisibleH; ++y)
    for (int x = 0; x < VisibleW; ++x)
      if (InWindow(x, y)) {
        const QRgb f = front.pixel(x, y);
        front.setPixel(x, y, qAlpha(f) >= 128 ? (f | 0xFF000000u) : (f & 0x00FFFFFFu));
      }
  {
    QPainter p(&img);
    p.drawImage(0, 0, front);
  }
  Grain(img, QRect(0, 0, VisibleW, VisibleH), 3, 5);
  for (int y = 0; y < VisibleH; ++y)
    for (int x = 0; x < VisibleW; ++x)
      if (InWindow(x, y) && qAlpha(front.pixel(x, y)) == 0) img.setPixel(x, y, img.pixel(farAtRest(x, y)));

  // The water's three frames, the first of them the stage itself: the
  // painting so far with only the water's moving parts drawn over it.
  const QImage base = img.copy(0, 0, VisibleW, VisibleH);
  const AnimatedStage water{[&base](QPainter& p, const Frames& f) {
                              p.drawImage(0, 0, base);
                              for (int i = 0; i < int(std::size(Water)); ++i) {
                                p.save();
                                p.setClipRect(QRect(Water[i].x, Water[i].y, Water[i].w, Water[i].h));
                                WaterOverlay(p, i, f("water"));
                                p.restore();
                              }
                            },
                            0, 1};
  PaintAnimatedStage(img, water);
  for (const Spot& spot : Water) SpotFrames(img, water, spot, "water", WaterFrames);

  // The covers: the forest in front of the windows, cut from the stage.
  for (const Cover& cv : Covers) {
    const Sprite& s = cv.sprite;
    for (int y = 0; y < s.h; ++y)
      for (int x = 0; x < s.w; ++x) {
        const int sx = cv.x + x, sy = cv.y + y;
        const bool forest = InWindow(sx, sy) && qAlpha(front.pixel(sx, sy)) == 255;
        img.setPixel(s.maskX + x, s.maskY + y, forest ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        img.setPixel(s.picX + x, s.picY + y, forest ? img.pixel(sx, sy) : qRgb(0, 0, 0));
      }
  }

  using scenery::forest::Bear;
  SpriteFrames(img, iv::stage::forest::Bear, CreatureFrames, [](QPainter& p, int k) { Bear(p, k, BearEmptyFrom); });
  SpriteFrames(img, iv::stage::forest::Flock, CreatureFrames, scenery::forest::Flock);
  // The far flock shows as black silhouettes: its picture is all black.
  QPainter(&img).fillRect(QRect(iv::stage::forest::Flock.picX, iv::stage::forest::Flock.picY, iv::stage::forest::Flock.w, iv::stage::forest::Flock.h * CreatureFrames), Qt::black);
  SpriteFrames(img, iv::stage::forest::Flyer, CreatureFrames, scenery::forest::Flyer);
  SpriteFrames(img, iv::stage::forest::Rabbit, CreatureFrames, scenery::forest::Rabbit);
  SpriteFrames(img, iv::stage::forest::Plane, 1, [](QPainter& p, int) { scenery::forest::Plane(p); });

  stagemarks::MarkStage(c, 4, false);
  c.mark("far layer", FarLayer.x, FarLayer.y, FarLayer.w, FarLayer.h);
  for (const FarWindow& w : FarWindows) c.mark(w.target.label, w.target.x, w.target.y, w.target.w, w.target.h);
  for (const Spot& spot : Water) stagemarks::MarkSpot(c, spot, WaterFrames);
  for (const Cover& cv : Covers) stagemarks::MarkSprite(c, cv.sprite, 1);
  for (const Sprite& s : {iv::stage::forest::Bear, iv::stage::forest::Flock, iv::stage::forest::Flyer,
                          iv::stage::forest::Rabbit})
    stagemarks::MarkSprite(c, s, CreatureFrames);
  stagemarks::MarkSprite(c, iv::stage::forest::Plane, 1);
  for (const Rect& r : {BearSave, PlaneSave, FlockSave, FlyerSave, RabbitSave}) c.mark(r.label, r.x, r.y, r.w, r.h);
}
