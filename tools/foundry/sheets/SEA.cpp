// Stage 1: a beach at sunrise. The sun comes up out of the sea, surfers
// wait on the sand, a lighthouse stands on the point; the fighters stand on
// the firm wet sand near the water.
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "assets/SeaRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/scenery/Animate.h"
#include "tools/foundry/scenery/Folk.h"
#include "tools/foundry/scenery/Kit.h"
#include "tools/foundry/scenery/StageMarks.h"

namespace {

using namespace scenery;

// Paints one beach picture in layers from back to front, then produces the frames of its moving
// parts from the same layers. The sheet function at the end puts all the painters into one lambda,
// which PaintAnimatedStage and SpotFrames both receive through the stage object. Only the
// lighthouse and the surfers ask for a frame number, each under a part's name; the rest takes no
// frame, and its scattered details come from generators built afresh with fixed seeds. Horizon is
// the row where sky meets water, and the sun, the sea and the ripples are all placed from it.
constexpr int Horizon = 168;

void Sky(QPainter& p) {
  QLinearGradient g(0, 0, 0, Horizon);
  g.setColorAt(0, QColor(40, 30, 90));
  g.setColorAt(0.35, QColor(140, 60, 120));
  g.setColorAt(0.7, QColor(250, 130, 80));
  g.setColorAt(1, QColor(255, 220, 140));
  p.fillRect(0, 0, 750, Horizon, g);
  Stars(p, QRect(0, 0, 750, 40), 40, 11);
  // The sun, half out of the water, with a soft glow.
  QRadialGradient glow(470, Horizon, 160);
  glow.setColorAt(0, QColor(255, 250, 200, 230));
  glow.setColorAt(0.3, QColor(255, 200, 120, 120));
  glow.setColorAt(1, QColor(255, 160, 100, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  // The ellipse reaches down to y 308, well past the horizon. Its lower half needs no clipping
  // because Sea and then Beach fill opaquely over it, so Sky has to be painted first.
  p.drawEllipse(QPointF(470, Horizon), 200, 140);
  p.setBrush(QColor(255, 246, 200));
  // The centre is 6 rows below the horizon and the radius is 38, so the disc's top is at y 136 and
  // 32 rows of it stay visible once the sea is filled in.
  p.drawEllipse(QPointF(470, Horizon + 6), 38, 38);
  // Long clouds lit pink from below by the rising sun.
  Rng rng(3);
  for (int i = 0; i < 11; ++i) {
    // Each value is its own declaration, so the generator is read in a fixed order. Adding or
    // moving a draw here changes every later cloud as well.
    const double x = rng.below(800) - 40, y = 26 + rng.below(96), w = 80 + rng.below(120);
    QLinearGradient cg(0, y - 12, 0, y + 8);
    cg.setColorAt(0, QColor(110, 50, 110));
    cg.setColorAt(0.6, QColor(220, 110, 130));
    cg.setColorAt(1, QColor(255, 190, 140));
    p.setBrush(cg);
    QPainterPath cloud;
    cloud.addRoundedRect(QRectF(x, y, w, 8), 4, 4);
    for (int k = 0; k < 5; ++k) {
      // The puffs divide the body's width less 16 into five steps. A cloud 96 wide starts them at
      // 8, 24, 40, 56 and 72 from its left end, before the random shift.
      const double bx = x + 8 + k * (w - 16) / 5.0 + rng.below(8), r = 6 + rng.below(8);
      cloud.addEllipse(QPointF(bx, y + 2), r * 1.4, r);
    }
    p.drawPath(cloud.simplified());
  }
}

void Sea(QPainter& p) {
  QLinearGradient g(0, Horizon, 0, 230);
  g.setColorAt(0, QColor(230, 140, 110));
  g.setColorAt(0.2, QColor(90, 80, 140));
  g.setColorAt(1, QColor(30, 60, 120));
  p.fillRect(0, Horizon, 750, 62, g);
  // The sun's path on the water and the ripples across it.
  Rng rng(5);
  p.setPen(Qt::NoPen);
  for (int y = Horizon + 2; y < 226; y += 3) {
    // The streaks spread wider towards the viewer: about 12 either side of x 470 on the first row,
    // y 170, and about 82 on the last, y 224.
    const double spread = 10 + (y - Horizon) * 1.3;
    for (int k = 0; k < 3; ++k) {
      const double w = 6 + rng.below(int(spread));
      // The alpha falls by 3 a row, from 194 at y 170 to 32 at y 224. The floor of 0 only comes
      // into play from 67 rows below the horizon, if the loop is ever made longer.
      p.setBrush(QColor(255, 230, 170, std::max(0, 200 - (y - Horizon) * 3)));
      p.drawRect(QRectF(470 - spread + rng.below(int(2 * spread)), y, w, 1.5));
    }
    p.setBrush(QColor(150, 170, 230, 70));
    for (int k = 0; k < 6; ++k) p.drawRect(QRectF(rng.below(750), y, 10 + rng.below(30), 1));
  }
  // Breakers rolling in.
  for (int row = 0; row < 3; ++row) {
    const double y = 204 + row * 7;
    QPainterPath wave;
    wave.moveTo(0, y);
    // A quadratic curve rises half as far as its control point, so the crests stand 2.5 pixels
    // high in the first row and 3.5 in the third. The last arc ends at x 780, past the picture's
    // edge, so no gap shows on the right.
    for (int x = 0; x <= 750; x += 30) wave.quadTo(x + 15, y - 5 - row, x + 30, y);
    wave.lineTo(750, y + 4);
    wave.lineTo(0, y + 4);
    p.setBrush(QColor(230, 240, 255, 170 - row * 30));
    p.drawPath(wave);
  }
}

void Beach(QPainter& p) {
  // Wet sand where the fighters stand, dry sand behind, a foam line.
  QLinearGradient g(0, 224, 0, 336);
  g.setColorAt(0, QColor(200, 150, 110));
  g.setColorAt(0.3, QColor(222, 176, 120));
  g.setColorAt(1, QColor(180, 130, 90));
  // The sand starts at y 226 and covers the last four rows of the sea, which runs to 230, so the
  // two always overlap.
  p.fillRect(0, 226, 750, 110, g);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  QPainterPath foam;
  foam.moveTo(0, 226);
  // The scallops hang down to y 229, half way to their control points, while the band's straight
  // upper edge at 222 lies over the water. This hides the hard line between sea and sand.
  for (int x = 0; x <= 750; x += 25) foam.quadTo(x + 12, 232, x + 25, 226);
  foam.lineTo(750, 222);
  foam.lineTo(0, 222);
  p.drawPath(foam);
  Rng rng(9);
  for (int i = 0; i < 500; ++i) {
    const int v = rng.below(40);
    // One random value lifts all three channels, so the grains differ in brightness and stay
    // sand-coloured.
    p.setBrush(QColor(150 + v, 110 + v, 70 + v / 2));
    p.drawRect(rng.below(750), 232 + rng.below(104), 2, 1);
  }
  // Footprints and a few shells near the ground line.
  for (int i = 0; i < 18; ++i) {
    p.setBrush(QColor(160, 112, 80));
    // With the random shift the prints stay between y 318 and 331, so even the lowest, with its
    // radius of 2, ends inside the sand.
    p.drawEllipse(QPointF(30 + i * 40 + rng.below(10), 318 + rng.below(14)), 4, 2);
  }
}

// The frame must be 0 or 1, since it indexes the gull table directly. Beach is painted later and
// covers whatever reaches y 226 or lower.
void Lighthouse(QPainter& p, int frame) {
  // The rocky point with the lighthouse; its beam swings from side to side
  // and the gulls wheel, all inside the spot the animation copies.
  p.setPen(QPen(QColor(30, 20, 40), 1.5));
  p.setBrush(QColor(70, 50, 80));
  p.drawPolygon(QPolygonF({{560, 174}, {590, 150}, {630, 146}, {680, 156}, {720, 172}}));
  p.setBrush(QColor(245, 240, 230));
  p.drawPolygon(QPolygonF({{620, 150}, {624, 118}, {636, 118}, {640, 150}}));
  p.setBrush(QColor(210, 40, 40));
  p.drawRect(QRectF(622, 128, 16, 6));
  p.drawRect(QRectF(621, 140, 18, 6));
  p.setBrush(QColor(40, 40, 50));
  p.drawRect(QRectF(621, 110, 18, 8));
  p.setBrush(QColor(255, 250, 160));
  p.drawEllipse(QPointF(630, 113), 4, 3);
  // Both ends lie 46 pixels from the lamp at x 630, so the swing is even. The gulls stay between
  // those ends too; anything that moves further out would leave the copied spot.
  const double end = frame ? 584 : 676;
  // The beam stays below the spot's top row, so its swing leaves no seam.
  QPolygonF beam({{630, 113}, {end, 111}, {end, 124}});
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 250, 200, 90));
  p.drawPolygon(beam);
  p.setPen(QPen(QColor(40, 30, 50), 1.6));
  p.setBrush(Qt::NoBrush);
  const QPointF gulls[2][3] = {{{600, 126}, {664, 120}, {650, 136}}, {{606, 122}, {658, 126}, {644, 131}}};
  for (QPointF g : gulls[frame]) {
    const double lift = frame ? 2.5 : 0;  // wings up, then down
    // Qt counts arc angles in sixteenths of a degree, so 180 * 16 draws the upper half of the
    // ellipse. The lift raises the top of the box and leaves its bottom at y + 5, which makes the
    // wing taller instead of moving the bird.
    p.drawArc(QRectF(g.x() - 6, g.y() - lift, 6, 5 + lift), 0, 180 * 16);
    p.drawArc(QRectF(g.x(), g.y() - lift, 6, 5 + lift), 0, 180 * 16);
  }
}

// The foot stands at (x, base) and the lean moves only the crown. A palm at 220 with base 256,
// height 120 and lean -20 has its crown at (200, 136).
void Palm(QPainter& p, double x, double base, double h, double lean) {
  QPainterPath trunk;
  trunk.moveTo(x - 5, base);
  trunk.cubicTo(x - 4, base - h * 0.5, x + lean - 3, base - h * 0.8, x + lean - 2, base - h);
  trunk.lineTo(x + lean + 3, base - h);
  trunk.cubicTo(x + lean + 2, base - h * 0.8, x + 4, base - h * 0.5, x + 6, base);
  trunk.closeSubpath();
  p.setPen(QPen(QColor(40, 20, 20), 1.5));
  p.setBrush(QColor(120, 80, 50));
  p.drawPath(trunk);
  const QPointF top(x + lean, base - h);
  for (int i = 0; i < 7; ++i) {
    // The seven leaves fan out in steps of 30 degrees from left to right over the top. The 22
    // added to each tip makes the outer ones droop about 19 and 25 pixels below the crown, while
    // the middle one ends about 4 above it.
    const double a = -M_PI + i * M_PI / 6 + 0.1;
    const QPointF tip(top.x() + 50 * std::cos(a), top.y() + 26 * std::sin(a) + 22);
    QPainterPath leaf;
    leaf.moveTo(top);
    leaf.quadTo(QPointF((top.x() + tip.x()) / 2, top.y() - 14), tip);
    leaf.quadTo(QPointF((top.x() + tip.x()) / 2, top.y() + 2), top);
    p.setBrush(QColor(30, 110, 60));
    p.drawPath(leaf);
  }
}

void Surfboard(QPainter& p, QRectF r, QColor c, bool upright) {
  // A board with its stringer down the middle and a stripe near the nose.
  QLinearGradient g(r.left(), r.top(), upright ? r.right() : r.left(), upright ? r.top() : r.bottom());
  g.setColorAt(0, c.lighter(140));
  g.setColorAt(0.5, c);
  g.setColorAt(1, c.darker(150));
  p.setPen(QPen(QColor(20, 20, 30), 1.5));
  p.setBrush(g);
  const double round = upright ? r.width() / 2 : r.height() / 2;
  // A standing board gets a vertical radius twice the horizontal one, which draws its ends out
  // into points: 6.5 by 13 for a board 13 wide. A lying one gets plain round ends.
  p.drawRoundedRect(r, round, upright ? r.width() : round);
  p.setPen(QPen(c.lighter(170), 1.2));
  if (upright) {
    p.drawLine(QPointF(r.center().x(), r.top() + 5), QPointF(r.center().x(), r.bottom() - 5));
    p.setPen(QPen(QColor(250, 250, 250), 2));
    p.drawLine(QPointF(r.left() + 2, r.top() + 16), QPointF(r.right() - 2, r.top() + 16));
  } else {
    p.drawLine(QPointF(r.left() + 6, r.center().y()), QPointF(r.right() - 6, r.center().y()));
    p.setPen(QPen(QColor(20, 30, 90), 2));
    p.drawLine(QPointF(r.left() + 12, r.top() + 2), QPointF(r.left() + 12, r.bottom() - 2));
  }
}

void Surfers(QPainter& p, int talk, int crouch) {
  // The pair talking by their boards at (10, 190), the dark-haired one
  // making his point with his hand; one crouching at his board at
  // (130, 220), waxing it with long strokes.
  using namespace scenery::folk;
  Surfboard(p, QRectF(14, 196, 13, 88), QColor(240, 90, 60), true);
  Surfboard(p, QRectF(84, 200, 12, 84), QColor(60, 170, 230), true);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 80, 60, 90));
  p.drawEllipse(QPointF(52, 288), 26, 3);
  const Look talker{QColor(206, 146, 98), QColor(34, 26, 20), QColor(40, 70, 170), QColor(250, 160, 40),
                    QColor(206, 146, 98), QColor(250, 250, 250), Hair::Short, true, true};
  Joints a = StandingPose(40, 288, 84, 0, talk ? 1 : 0);
  a.headFacing = 1;
  // The last argument is true for exactly one of the pair, and it changes over to the other when
  // talk changes.
  Figure(p, a, 84, 0, talker, talk == 1);
  Look listener{QColor(236, 184, 140), QColor(226, 186, 70), QColor(236, 80, 120), QColor(40, 150, 150),
                QColor(236, 184, 140), QColor(0, 0, 0, 0), Hair::Long, true, true};
  Joints b = StandingPose(66, 288, 80, 0, 0);
  b.headFacing = -1;
  Figure(p, b, 80, 0, listener, talk == 0);
  // The crouching surfer in his wetsuit: one knee down on the sand behind
  // his board, leaning over it, the wax block in his hand.
  Surfboard(p, QRectF(133, 268, 54, 10), QColor(250, 214, 50), false);
  const double g = 271, h = 58;
  Joints c;
  c.hip = {174, g - 15};
  c.neck = {160, g - 33};
  c.head = {154, g - 38};
  // The shoulders are worked out from the neck, so the neck must be set first.
  c.shoulderN = c.shoulderF = c.neck + QPointF(1, 2);
  c.kneeN = {162, g - 2};
  c.footN = {179, g - 1};
  c.kneeF = {158, g - 20};
  c.footF = {161, g - 1};
  c.elbowF = {162, g - 13};
  c.handF = {156, g - 4};
  c.elbowN = crouch ? QPointF(150, g - 15) : QPointF(156, g - 14);
  // Only the near arm depends on the frame. The hand slides 9 pixels, from x 149 to 140, at one
  // height, so it stays on the board.
  c.handN = crouch ? QPointF(140, g - 5) : QPointF(149, g - 5);
  const Look wetsuit{QColor(200, 140, 90), QColor(28, 24, 22), QColor(40, 52, 84), QColor(40, 52, 84),
                     QColor(200, 140, 90), QColor(60, 200, 200), Hair::Crop};
  Figure(p, c, h, -1, wetsuit);
  p.setPen(QPen(QColor(20, 20, 30), 1));
  p.setBrush(QColor(250, 250, 250));
  // The wax block takes its place from the hand joint and is drawn after the figure, so it follows
  // the stroke and lies on top of the hand.
  p.drawRoundedRect(QRectF(c.handN.x() - 4, c.handN.y() - 1, 6, 4), 1, 1);
}

void BeachHut(QPainter& p, double x) {
  p.setPen(QPen(QColor(40, 20, 20), 1.5));
  p.setBrush(QColor(240, 240, 230));
  p.drawRect(QRectF(x, 200, 70, 52));
  for (int i = 0; i < 5; ++i) {
    p.setBrush(i % 2 ? QColor(240, 240, 230) : QColor(60, 140, 220));
    p.drawRect(QRectF(x + i * 14, 200, 14, 14));
  }
  p.setBrush(QColor(200, 60, 50));
  p.drawPolygon(QPolygonF({{x - 8, 200}, {x + 35, 178}, {x + 78, 200}}));
  p.setBrush(QColor(90, 60, 40));
  p.drawRect(QRectF(x + 26, 222, 18, 30));
  p.setPen(QColor(30, 20, 20));
  QFont f("DejaVu Sans");
  // A size in pixels keeps the lettering the same whatever the image's resolution setting, so it
  // still fits the 10-pixel strip under the awning.
  f.setPixelSize(9);
  f.setBold(true);
  p.setFont(f);
  p.drawText(QRectF(x, 214, 70, 10), Qt::AlignCenter, "SURF");
}

void Umbrella(QPainter& p, double x, double base, QColor a, QColor b) {
  p.setPen(QPen(QColor(40, 30, 30), 2));
  p.drawLine(QPointF(x, base), QPointF(x + 6, base - 56));
  p.setPen(QPen(QColor(40, 20, 20), 1.5));
  for (int i = 0; i < 6; ++i) {
    p.setBrush(i % 2 ? a : b);
    QPainterPath seg;
    seg.moveTo(x + 6, base - 66);
    seg.lineTo(x + 6 - 40 + i * 13.3, base - 48 + (i == 0 || i == 5 ? 2 : 0));
    // Neighbouring panels must give their shared corner the same height or the canopy splits.
    // Panels 4 and 5 both put theirs at base - 46.
    seg.lineTo(x + 6 - 40 + (i + 1) * 13.3, base - 48 + (i == 4 || i == 5 ? 2 : 0));
    seg.closeSubpath();
    p.drawPath(seg);
  }
  p.setBrush(b);
  p.drawRect(QRectF(x - 30, base - 4, 44, 6));
}

void LifeguardChair(QPainter& p, double x, double base) {
  p.setPen(QPen(QColor(30, 20, 20), 2));
  p.setBrush(QColor(250, 250, 250));
  p.drawLine(QPointF(x, base), QPointF(x + 10, base - 60));
  p.drawLine(QPointF(x + 30, base), QPointF(x + 20, base - 60));
  for (int y = 12; y < 60; y += 14) p.drawLine(QPointF(x + 2, base - y), QPointF(x + 28, base - y));
  p.setBrush(QColor(220, 40, 40));
  p.drawRect(QRectF(x + 4, base - 72, 22, 12));
  p.setBrush(QColor(250, 220, 60));
  p.drawPolygon(QPolygonF({{x + 15, base - 100}, {x + 15, base - 80}, {x + 34, base - 90}}));
  p.drawLine(QPointF(x + 15, base - 100), QPointF(x + 15, base - 72));
}

// The three figures of the runner group, in white training clothes with
// the club's stripe, running to the left.
void RunnerGroup(QPainter& p, int frame) {
  using namespace scenery::folk;
  static const Look looks[] = {
      {QColor(230, 180, 140), QColor(30, 24, 20), QColor(246, 246, 250), QColor(236, 236, 242),
       QColor(200, 40, 40), QColor(220, 40, 40), Hair::Short},
      {QColor(200, 140, 96), QColor(60, 40, 20), QColor(244, 244, 250), QColor(232, 232, 240),
       QColor(40, 60, 170), QColor(220, 40, 40), Hair::Crop, false, false, QColor(220, 40, 40)},
      {QColor(240, 200, 160), QColor(20, 20, 24), QColor(250, 250, 246), QColor(238, 238, 238),
       QColor(200, 40, 40), QColor(220, 40, 40), Hair::Long},
  };
  for (int i = 0; i < 3; ++i) {
    const double h = 82 + (i % 2) * 8, x = 36 + i * 60, ground = 99 - (i % 2) * 2;
    // Adding i to the frame puts the middle runner on the opposite step from the other two, so the
    // group does not run in unison.
    Figure(p, RunningPose(x, ground, h, -1, (frame + i) % 2), h, -1, looks[i], i == 1);
  }
}

}  // namespace

FOUNDRY_SHEET(SEA) {
  using namespace iv::stage;
  QImage& img = c.image();
  const AnimatedStage stage{[](QPainter& p, const Frames& fr) {
                              Sky(p);
                              Sea(p);
                              Lighthouse(p, fr("lighthouse"));
                              Beach(p);
                              BeachHut(p, 250);
                              BeachHut(p, 520);
                              Palm(p, 220, 256, 120, -20);
                              Palm(p, 716, 256, 140, 14);
                              Palm(p, 360, 254, 90, 10);
                              Umbrella(p, 440, 262, QColor(250, 250, 250), QColor(230, 60, 90));
                              LifeguardChair(p, 640, 262);
                              Surfers(p, fr("surfers"), fr("crouch"));
                            },
                            3, 1};
  PaintAnimatedStage(img, stage);
  // These names must match the strings the lambda passes to fr, and their order must match
  // sea::Spots, because the loop pairs the two by index.
  const char* parts[] = {"surfers", "crouch", "lighthouse"};
  for (int i = 0; i < 3; ++i) SpotFrames(img, stage, sea::Spots[i], parts[i], 2);
  SpriteFrames(img, sea::Runners, 2, RunnerGroup);
  stagemarks::MarkStage(c, 0, false);
  // The count of 2 repeats the one given to SpotFrames, so the two must change together for the
  // marks to fit the frames drawn.
  for (const Spot& spot : sea::Spots) stagemarks::MarkSpot(c, spot, 2);
  stagemarks::MarkSprite(c, sea::Runners, 2);
  c.mark(sea::RunnerSave.label, sea::RunnerSave.x, sea::RunnerSave.y, sea::RunnerSave.w, sea::RunnerSave.h);
}
