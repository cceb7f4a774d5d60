// Stage 4: inside a commuter train. Windows with the country flying past,
// hanging straps, benches full of passengers (a man reading, a dozing man,
// a drunk asleep across the seat), a couple by the left door and a woman
// at the right-hand door; the fighters stand on the floor of the car.
#include <QLinearGradient>
#include <cmath>
#include <string>
#include <vector>

#include "assets/TrainRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/scenery/Animate.h"
#include "tools/foundry/scenery/Folk.h"
#include "tools/foundry/scenery/Kit.h"
#include "tools/foundry/scenery/StageMarks.h"

namespace {

using namespace scenery;

const QColor InkC(16, 12, 16);

// The window panes, from the table the animation copies the views by.
std::vector<QRect> PaneRects() {
  std::vector<QRect> out;
  for (const auto& pn : iv::stage::train::Panes) out.emplace_back(pn.x, pn.y, pn.w, pn.h);
  return out;
}

void View(QPainter& p) {
  // The country outside: sky, a far ridge, fields and poles.
  for (const QRect& r : PaneRects()) {
    p.save();
    p.setClipRect(r);
    VerticalGradient(p, QRect(r.x(), 128, r.width(), 64), QColor(130, 190, 250), QColor(220, 240, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 140, 110));
    p.drawEllipse(QPointF(r.x() + 20, 186), 60, 20);
    p.setBrush(QColor(120, 170, 80));
    p.drawRect(r.x(), 178, r.width(), 20);
    // Houses and a telegraph pole flying past.
    for (int hx = (r.x() * 7) % 23 - 10; hx < r.width(); hx += 34) {
      p.setBrush(QColor(240, 230, 210));
      p.drawRect(r.x() + hx, 168, 14, 10);
      p.setBrush(QColor(170, 60, 50));
      p.drawPolygon(QPolygonF({QPointF(r.x() + hx - 2, 168), QPointF(r.x() + hx + 7, 162), QPointF(r.x() + hx + 16, 168)}));
    }
    p.setBrush(QColor(90, 70, 50));
    p.drawRect(r.x() + r.width() / 2, 140, 2, 50);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRect(r.x() + 2, r.y() + 2, 3, r.height());
    p.restore();
  }
}

void Car(QPainter& p, const Frames& fr) {
  // Ceiling with light panels and adverts, then the wall and luggage racks.
  VerticalGradient(p, QRect(0, 0, 750, 70), QColor(230, 230, 220), QColor(190, 190, 180));
  p.setPen(Qt::NoPen);
  for (int x = 20; x < 750; x += 150) {
    p.setBrush(QColor(255, 255, 245));
    p.drawRect(x, 8, 110, 10);
    p.setBrush(QColor(200, 200, 190));
    p.drawRect(x - 2, 18, 114, 3);
  }
  static const QColor ads[] = {QColor(250, 80, 80), QColor(60, 140, 240), QColor(250, 200, 40), QColor(100, 200, 120)};
  for (int i = 0; i < 5; ++i) {
    const int x = 40 + i * 145;
    p.setPen(QPen(InkC, 1.2));
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(x, 28, 90, 40);
    p.setBrush(ads[i % 4]);
    p.drawRect(x + 4, 32, 40, 32);
    static const char* const lines[] = {"SALE", "NEW!", "ONSEN", "BEER", "FILM"};
    QFont af("DejaVu Sans");
    af.setPixelSize(11);
    af.setBold(true);
    p.setFont(af);
    p.setPen(ads[(i + 1) % 4].darker(150));
    p.drawText(QRect(x + 46, 30, 42, 18), Qt::AlignCenter, lines[i]);
    p.setPen(QPen(QColor(120, 120, 120), 1.5));
    for (int l = 0; l < 2; ++l) p.drawLine(x + 50, 54 + l * 6, x + 86, 54 + l * 6);
  }
  VerticalGradient(p, QRect(0, 70, 750, 230), QColor(210, 220, 200), QColor(170, 184, 160));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(170, 170, 170));
  p.drawRect(0, 80, 750, 4);
  // Window frames round the panes.
  for (const QRect& r : PaneRects()) {
    p.setBrush(QColor(120, 126, 120));
    p.drawRect(r.adjusted(-3, -3, 3, 3));
  }
  View(p);
  // A window post where the last two panes' views would come from beyond
  // the sheet's right edge: that part of the copy is skipped, the post stays.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 126, 120));
  p.drawRect(743, 133, 7, 58);
  p.setBrush(QColor(170, 176, 170));
  p.drawRect(744, 133, 2, 58);
  // The rail the straps hang from.
  p.setPen(QPen(QColor(200, 200, 210), 3));
  p.drawLine(0, 88, 750, 88);
  // The straps sway with the train, each a little out of step.
  for (int x = 96; x < 750; x += 40) {
    if (x > 455 && x < 666) continue;
    const int k = x < 455 ? fr("strapsL") : fr("strapsR");
    const double sway = ((k + x / 40) % 3 - 1) * 2.5;
    p.setPen(QPen(QColor(230, 230, 235), 2));
    p.drawLine(QPointF(x, 91), QPointF(x + sway * 0.8, 108));
    p.setPen(QPen(QColor(250, 250, 250), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(x + sway, 114), 5, 6);
  }
  // The sign above the middle door (476, 97).
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 20, 30));
  p.drawRect(472, 94, 141, 20);
  QFont f("IPAGothic");
  f.setPixelSize(12);
  p.setFont(f);
  p.setPen(QColor(255, 140, 40));
  p.drawText(QRect(476, 97, 133, 14), Qt::AlignCenter, QString::fromUtf8("つぎは　てつやま"));
  // Benches below the windows.
  for (auto [x0, x1] : {std::pair{75, 455}, std::pair{610, 750}}) {
    p.setPen(QPen(InkC, 1.5));
    p.setBrush(QColor(50, 80, 170));
    p.drawRoundedRect(QRectF(x0, 196, x1 - x0, 40), 6, 6);
    p.setBrush(QColor(40, 60, 140));
    p.drawRect(QRectF(x0, 234, x1 - x0, 18));
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(QRectF(x0, 252, x1 - x0, 30));
  }
  // The right-hand door: a grey door with its window.
  p.setPen(QPen(InkC, 1.5));
  p.setBrush(QColor(160, 165, 170));
  p.drawRect(QRectF(456, 120, 160, 170));
  p.setBrush(QColor(130, 135, 140));
  p.drawLine(QPointF(536, 120), QPointF(536, 290));
  // The left door the couple stands by.
  p.setBrush(QColor(160, 165, 170));
  p.drawRect(QRectF(10, 120, 60, 170));
  // Grab poles by the doors.
  for (int x : {80, 446, 626}) {
    p.setPen(QPen(QColor(120, 120, 130), 5));
    p.drawLine(x, 84, x, 284);
    p.setPen(QPen(QColor(240, 240, 250), 2));
    p.drawLine(x - 1, 84, x - 1, 284);
  }
  // Floor.
  VerticalGradient(p, QRect(0, 282, 750, 54), QColor(150, 130, 110), QColor(110, 90, 76));
  p.setPen(QPen(QColor(120, 100, 86), 1));
  for (int x = -200; x < 950; x += 50) p.drawLine(x, 282, x + (x - 375) / 3, 336);
  p.setPen(QPen(QColor(230, 200, 60), 3));
  p.drawLine(0, 286, 750, 286);
}

// A passenger sitting on the bench: torso against the back, knees toward
// us; the head is left to a sprite where the animation draws one.
void Seated(QPainter& p, double x, const PersonLook& l, bool head = true, int legs = 0) {
  p.setPen(QPen(InkC, 1.2));
  p.setBrush(l.legs.darker(110));
  const double spread = legs == 1 ? 3 : 0, cross = legs == 2 ? 6 : 0;
  p.drawRect(QRectF(x - 11 - spread, 244, 9, 34));
  p.drawRect(QRectF(x + 2 + spread - cross, 244 - cross * 0.5, 9, 34 - cross));
  p.setBrush(QColor(30, 24, 20));
  p.drawRoundedRect(QRectF(x - 13 - spread, 276, 12, 6), 2, 2);
  p.drawRoundedRect(QRectF(x + 1 + spread - cross, 276 - cross * 1.5, 12, 6), 2, 2);
  p.setBrush(l.legs);
  p.drawRoundedRect(QRectF(x - 13, 232, 26, 14), 4, 4);
  p.setBrush(l.top);
  p.drawRoundedRect(QRectF(x - 14, 190, 28, 46), 6, 6);
  p.drawRect(QRectF(x - 18, 194, 6, 32));
  p.drawRect(QRectF(x + 12, 194, 6, 32));
  if (!head) return;
  p.setBrush(l.skin);
  p.drawEllipse(QPointF(x, 178), 9, 10);
  p.setBrush(l.hair);
  p.drawChord(QRectF(x - 10, 166, 20, 18), 0, 180 * 16);
}

const PersonLook Collar{QColor(236, 196, 160), QColor(40, 30, 24), QColor(60, 90, 190), QColor(50, 50, 60)};
const PersonLook Dozer{QColor(228, 184, 150), QColor(70, 60, 50), QColor(140, 140, 150), QColor(60, 90, 160)};
const PersonLook RedHair{QColor(246, 206, 176), QColor(200, 60, 30), QColor(240, 240, 230), QColor(40, 40, 50)};
const PersonLook RightWoman{QColor(250, 214, 186), QColor(40, 24, 20), QColor(240, 160, 60), QColor(190, 60, 90), true};
const PersonLook DoorWoman{QColor(250, 214, 186), QColor(60, 30, 20), QColor(220, 120, 170), QColor(40, 40, 60), true};

void PaintPassengers(QPainter& p, const Frames& fr) {
  Seated(p, 121, Collar, false);
  Seated(p, 164, Dozer, false, fr("jeans"));
  {
    PersonLook l = RedHair;
    Seated(p, 211, l, false);
  }
  Seated(p, 300, RandomLook(14));
  Seated(p, 342, RandomLook(15));
  Seated(p, 692, RightWoman, false, fr("legsR"));
  Seated(p, 724, RandomLook(17));
  // The blue-collar man reads a paper (99, 201), turning a page.
  {
    const int k = fr("reader");
    p.setPen(QPen(InkC, 1.2));
    p.setBrush(QColor(240, 240, 230));
    const double drop = k == 2 ? 3 : 0;
    p.drawRect(QRectF(100, 204 + drop, 38, 28));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    for (double y = 208 + drop; y < 230 + drop; y += 4) p.drawLine(QPointF(104, y), QPointF(117, y));
    for (double y = 208 + drop; y < 230 + drop; y += 4) p.drawLine(QPointF(121, y), QPointF(134, y));
    p.setPen(QPen(InkC, 1));
    p.drawLine(QPointF(119, 204 + drop), QPointF(119, 232 + drop));
    if (k == 1) {
      p.setBrush(QColor(250, 250, 244));
      p.drawPolygon(QPolygonF({{119, 204}, {132, 202}, {132, 230}, {119, 232}}));
    }
    p.setBrush(Collar.skin);
    p.drawEllipse(QPointF(101, 218 + drop), 3, 4);
    p.drawEllipse(QPointF(137, 218 + drop), 3, 4);
  }
  // The drunk asleep across the seat: his head end (412, 217) blows a
  // bubble as he snores, his feet (358, 228) twitch.
  p.setPen(QPen(InkC, 1.2));
  p.setBrush(QColor(110, 80, 60));
  p.drawRoundedRect(QRectF(368, 226, 80, 18), 8, 8);
  {
    const int feet = fr("back");
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(QRectF(359 + feet, 230 - (feet == 2 ? 2 : 0), 14, 10), 3, 3);
    p.setBrush(QColor(30, 24, 20));
    p.drawRoundedRect(QRectF(359 + feet * 0.5, 238 - feet, 8, 7), 2, 2);
    p.drawRoundedRect(QRectF(366 + feet, 239, 8, 7), 2, 2);
  }
  {
    const int k = fr("drunk");
    p.setBrush(QColor(240, 170, 150));
    p.drawEllipse(QPointF(438, 225 - (k == 1 ? 1 : 0)), 10, 9);
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(426, 214 - (k == 1 ? 1 : 0), 18, 5));
    p.setPen(QPen(InkC, 1));
    p.drawLine(QPointF(432, 224), QPointF(436, 224));
    if (k > 0) {
      p.setPen(QPen(QColor(150, 200, 240), 1));
      p.setBrush(QColor(200, 230, 255, 170));
      p.drawEllipse(QPointF(441, 238 + k), 2.5 + k * 2, 2.5 + k * 2);
    }
  }
  // A schoolboy in his black uniform and cap standing by the left door,
  // tapping a foot. He is short enough that the window views over his
  // place (down to row 189) never paint over his head.
  {
    const PersonLook look{QColor(236, 196, 156), QColor(30, 30, 30), QColor(30, 32, 44), QColor(30, 32, 44)};
    Person(p, {86, 284}, 92, look);
    p.setPen(QPen(InkC, 1));
    p.setBrush(QColor(24, 26, 36));
    p.drawChord(QRectF(78.5, 192, 15, 11), 0, 180 * 16);
    p.drawRect(QRectF(85, 196, 10, 2.5));
    p.setBrush(QColor(230, 190, 60));
    for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(86, 212 + i * 7), 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(InkC);
    p.drawEllipse(QPointF(83.5, 202), 0.9, 1.1);
    p.drawEllipse(QPointF(88.5, 202), 0.9, 1.1);
    p.setPen(QPen(QColor(160, 80, 70), 1));
    p.drawLine(QPointF(84.5, 206), QPointF(87.5, 206));
    const int k = fr("shoes");
    p.setPen(QPen(InkC, 1.2));
    p.setBrush(QColor(30, 24, 20));
    p.drawRoundedRect(QRectF(72, 280, 12, 5), 2, 2);
    p.save();
    p.translate(88, 284);
    p.rotate(k == 1 ? -12 : k == 2 ? -5 : 0);
    p.drawRoundedRect(QRectF(0, -4, 12, 5), 2, 2);
    p.restore();
  }
  // The woman at the right-hand door (460, 150); her head is a sprite,
  // her hands (459, 195) hold a phone.
  Person(p, {484, 290}, 140, DoorWoman);
  {
    const int k = fr("hands");
    p.setPen(QPen(InkC, 1.2));
    p.setBrush(DoorWoman.top);
    static const QPointF phone[] = {{482, 214}, {486, 204}, {478, 222}};
    p.drawRect(QRectF(466, 200, 6, 30));
    p.drawPolygon(QPolygonF({{496, 200}, {502, 200}, phone[k] + QPointF(6, 6), phone[k] + QPointF(0, 6)}));
    p.setBrush(DoorWoman.skin);
    p.drawEllipse(phone[k] + QPointF(3, 6), 4, 3.5);
    p.drawEllipse(QPointF(469, 232), 3.5, 3);
    p.setBrush(QColor(40, 40, 50));
    p.drawRoundedRect(QRectF(phone[k].x() - 1, phone[k].y() - 4, 7, 10), 1.5, 1.5);
    p.setBrush(QColor(120, 200, 255));
    p.drawRect(QRectF(phone[k].x(), phone[k].y() - 3, 5, 6));
  }
}

// The couple by the left door in the pair's cell (57x125): feet on its row
// 122, inside its columns 2..56, the rows and columns the door patch covers.
void Couple(QPainter& p, int pose) {
  // A couple chatting by the door, side on to each other, so both stand
  // whole inside the columns and rows the clean patch covers: she laughs,
  // then he throws up his hands.
  using namespace scenery::folk;
  p.setClipRect(QRect(2, 0, 55, 123));
  const Look man{QColor(240, 200, 160), QColor(30, 24, 20), QColor(80, 80, 96), QColor(30, 30, 40),
                 QColor(60, 36, 24), QColor(0, 0, 0, 0), Hair::Short};
  const Look woman{QColor(250, 214, 186), QColor(120, 60, 20), QColor(250, 214, 80), QColor(60, 90, 160),
                   QColor(200, 40, 60), QColor(0, 0, 0, 0), Hair::Long};
  Figure(p, StandingPose(19, 121, 116, 1, pose == 2 ? 2 : 0), 116, 1, man, pose == 2);
  Figure(p, StandingPose(pose == 1 ? 38 : 40, 121, 104, -1, 0), 104, -1, woman, pose == 1);
}

void RollingCanFrame(QPainter& p, int k) {
  // An empty drink can lying on its side, its label turning as it rolls.
  p.setPen(QPen(InkC, 1));
  p.setBrush(QColor(220, 40, 40));
  p.drawRoundedRect(QRectF(2, 4, 20, 10), 3, 3);
  p.setBrush(QColor(250, 250, 250));
  p.drawRect(QRectF(4 + k * 5, 5, 4, 8));
  p.setBrush(QColor(200, 200, 210));
  p.drawEllipse(QRectF(18, 4, 5, 10));
}

// Heads drawn over the stage every tick, each in its own cell.
void Head(QPainter& p, QPointF c, double r, const PersonLook& l, int look) {
  p.setPen(QPen(InkC, 1.2));
  p.setBrush(l.hair);
  p.drawEllipse(c + QPointF(0, -1.5), r + 1.5, r + 1.5);
  p.setBrush(l.skin);
  p.drawEllipse(c + QPointF(0, 1), r * 0.85, r * 0.9);
  p.setBrush(l.hair);
  p.drawChord(QRectF(c.x() - r - 1, c.y() - r - 3, 2 * r + 2, r * 1.6), 0, 180 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(InkC);
  const double dx = (look - 1) * 2.5;
  p.drawEllipse(c + QPointF(-3 + dx, 2), 1.1, 1.3);
  p.drawEllipse(c + QPointF(3 + dx, 2), 1.1, 1.3);
  p.setPen(QPen(QColor(160, 60, 60), 1));
  p.drawLine(c + QPointF(-2 + dx, 6.5), c + QPointF(2 + dx, 6.5));
}

// The landscape tiles: a common sky, far hills, fields and trackside gravel,
// so any tile meets any other; each has its own thing in the middle.
void LandscapeBase(QPainter& p, int x0) {
  VerticalGradient(p, QRect(x0, 0, 56, 44), QColor(120, 180, 245), QColor(215, 235, 255));
  p.setPen(Qt::NoPen);
  QPainterPath hills;
  hills.moveTo(x0, 46);
  for (int i = 0; i <= 56; i += 4) hills.lineTo(x0 + i, 40 - 4 * std::sin(M_PI * i / 56.0));
  hills.lineTo(x0 + 56, 46);
  p.setBrush(QColor(110, 150, 160));
  p.drawPath(hills);
  p.setBrush(QColor(120, 176, 80));
  p.drawRect(x0, 46, 56, 24);
  p.setBrush(QColor(100, 156, 66));
  p.drawRect(x0, 58, 56, 3);
  p.setBrush(QColor(130, 118, 100));
  p.drawRect(x0, 70, 56, 6);
}

void LandscapeTile(QPainter& p, int x0, int kind) {
  LandscapeBase(p, x0);
  p.setPen(QPen(InkC, 1));
  const double cx = x0 + 28;
  switch (kind) {
    case 0:  // a farmhouse
      p.setBrush(QColor(245, 236, 215));
      p.drawRect(QRectF(cx - 12, 40, 24, 14));
      p.setBrush(QColor(180, 60, 50));
      p.drawPolygon(QPolygonF({{cx - 16, 40}, {cx, 30}, {cx + 16, 40}}));
      break;
    case 1:  // two trees
      for (double dx : {-10.0, 8.0}) {
        p.setBrush(QColor(100, 70, 40));
        p.drawRect(QRectF(cx + dx - 1.5, 42, 3, 14));
        p.setBrush(QColor(50, 120, 60));
        p.drawEllipse(QPointF(cx + dx, 38), 8, 10);
      }
      break;
    case 2:  // a telegraph pole with wires
      p.setBrush(QColor(90, 70, 50));
      p.drawRect(QRectF(cx - 1.5, 8, 3, 56));
      p.drawRect(QRectF(cx - 8, 12, 16, 2));
      p.setPen(QPen(QColor(60, 60, 60), 1));
      p.drawLine(QPointF(x0, 16), QPointF(cx - 8, 13));
      p.drawLine(QPointF(cx + 8, 13), QPointF(x0 + 56, 16));
      break;
    case 3:  // rice paddies with a farmer
      p.setPen(QPen(QColor(150, 200, 230), 1));
      for (int y = 50; y < 68; y += 4) p.drawLine(QPointF(x0 + 6, y), QPointF(x0 + 50, y));
      Person(p, {cx + 6, 60}, 16, {QColor(230, 190, 150), QColor(230, 210, 120), QColor(60, 90, 160), QColor(40, 40, 60)});
      break;
    case 4:  // a shrine gate
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(220, 60, 40));
      p.drawRect(QRectF(cx - 10, 34, 3, 22));
      p.drawRect(QRectF(cx + 7, 34, 3, 22));
      p.drawRect(QRectF(cx - 14, 32, 28, 3));
      p.drawRect(QRectF(cx - 11, 38, 22, 2));
      break;
    case 5:  // a far factory chimney
      p.setBrush(QColor(170, 160, 160));
      p.drawRect(QRectF(cx - 4, 12, 8, 30));
      p.setBrush(QColor(150, 150, 160));
      p.drawRect(QRectF(cx - 14, 32, 28, 12));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(240, 240, 245, 200));
      p.drawEllipse(QPointF(cx + 4, 8), 6, 4);
      break;
    case 6:  // a river under a small bridge
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(80, 140, 210));
      p.drawPolygon(QPolygonF({{cx - 6, 46}, {cx + 6, 46}, {cx + 14, 70}, {cx - 14, 70}}));
      p.setBrush(QColor(200, 70, 50));
      p.drawRect(QRectF(cx - 16, 50, 32, 3));
      break;
    default:  // a silo and a barn
      p.setBrush(QColor(200, 200, 205));
      p.drawRect(QRectF(cx - 14, 26, 9, 30));
      p.drawEllipse(QRectF(cx - 14, 22, 9, 8));
      p.setBrush(QColor(170, 50, 40));
      p.drawRect(QRectF(cx - 4, 38, 20, 18));
      break;
  }
}

// The station: six tiles, read right end first as it comes in from the
// left, one long platform with its building and name board.
void Station(QPainter& p, int x0) {
  for (int i = 0; i < 6; ++i) LandscapeBase(p, x0 + i * 56);
  p.setPen(QPen(InkC, 1));
  p.setBrush(QColor(170, 170, 176));
  p.drawRect(QRectF(x0 + 10, 56, 316, 13));
  p.setBrush(QColor(240, 220, 80));
  p.drawRect(QRectF(x0 + 10, 67, 316, 2));
  p.setBrush(QColor(200, 190, 170));
  p.drawRect(QRectF(x0 + 60, 34, 200, 22));
  p.setBrush(QColor(90, 110, 140));
  p.drawPolygon(QPolygonF({{x0 + 40.0, 34}, {x0 + 70.0, 20}, {x0 + 250.0, 20}, {x0 + 280.0, 34}}));
  for (int x = 50; x <= 270; x += 44) {
    p.setBrush(QColor(120, 120, 130));
    p.drawRect(QRectF(x0 + x, 34, 3, 22));
  }
  p.setBrush(QColor(250, 250, 250));
  p.drawRect(QRectF(x0 + 130, 38, 60, 12));
  QFont f("IPAGothic");
  f.setPixelSize(10);
  p.setFont(f);
  p.setPen(QColor(20, 40, 120));
  p.drawText(QRectF(x0 + 130, 38, 60, 12), Qt::AlignCenter, QString::fromUtf8("てつやま"));
  for (int i = 0; i < 5; ++i) Person(p, {x0 + 90.0 + i * 33, 56}, 15, RandomLook(40 + i));
}

void PaintScenery(QImage& img) {
  using namespace iv::stage::train;
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setClipRect(QRect(0, TileRow, 800, TileH));
  p.translate(0, TileRow);
  for (int k = 0; k < LandscapeTiles; ++k) LandscapeTile(p, k * TileW, k);
  Station(p, StationRightX - TileW * (StationTiles - 1));
  p.end();
  // The strip as a round starts: tiles in a fixed order.
  static const int order[] = {3, 0, 5, 1, 6, 2, 7, 4, 0, 1, 2, 3, 4, 5, 6};
  for (int i = 0; i < 15; ++i)
    CopyArea(img, i * TileW, Scenery.y, img, QRect(order[i] * TileW, TileRow, TileW, TileH));
  // The three rows below the strip that the lowest panes see at times:
  // trackside gravel, as still as the strip's own gravel looks.
  QPainter g(&img);
  g.fillRect(QRect(0, Scenery.y + Scenery.h, 800, TileRow - Scenery.y - Scenery.h), QColor(130, 118, 100));
}

void PaintSignText(QImage& img) {
  using namespace iv::stage::train;
  QPainter p(&img);
  p.fillRect(QRect(0, SignTextRow, SignTextLast + SignWindow.w, SignWindow.h), QColor(20, 20, 30));
  QFont f("IPAGothic");
  f.setPixelSize(12);
  p.setFont(f);
  p.setPen(QColor(255, 140, 40));
  p.drawText(QRect(4, SignTextRow, SignTextLast, SignWindow.h), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("つぎは　てつやま　　ＮＥＸＴ　ＴＥＴＳＵＹＡＭＡ　　ドアにご注意ください"));
  p.end();
  // The window wraps from 576 back to 0: the text's end repeats its start.
  CopyArea(img, SignTextLast, SignTextRow, img, QRect(0, SignTextRow, SignWindow.w, SignWindow.h));
}

void Sticker(QPainter& p, QColor ring, QColor fill) {
  p.setPen(QPen(ring, 2.5));
  p.setBrush(fill);
  p.drawEllipse(QRectF(2, 2, 21, 21));
  p.setPen(QPen(ring, 2));
  p.drawLine(QPointF(6, 19), QPointF(19, 6));
}

}  // namespace

FOUNDRY_SHEET(TRAIN) {
  using namespace iv::stage;
  using namespace iv::stage::train;
  QImage& img = c.image();
  const AnimatedStage stage{[](QPainter& p, const Frames& fr) {
                              Car(p, fr);
                              PaintPassengers(p, fr);
                            },
                            2, 4};
  PaintAnimatedStage(img, stage);
  PaintScenery(img);
  PaintSignText(img);
  // The passengers' and straps' frames, before anything is drawn over them.
  const char* parts[] = {"hands", "strapsL", "strapsR", "jeans", "shoes", "legsR", nullptr, nullptr, nullptr,
                         "reader", nullptr, "drunk", "back"};
  for (int i = 0; i < 13; ++i)
    if (parts[i]) SpotFrames(img, stage, Passengers[i].copy, parts[i], 3);
  // The views as the first tick shows them, the camera at rest.
  for (const Pane& pn : Panes)
    CopyArea(img, pn.x, pn.y, img,
             QRect(pn.sourceX, RestScrollY - ShakeBase + pn.y + Pane::SourceDY, std::min(pn.w, 800 - pn.sourceX), pn.h));
  CopyArea(img, SignWindow.x, SignWindow.y, img, QRect(0, SignTextRow, SignWindow.w, SignWindow.h));

  // Sprites drawn over the stage: the heads keep one silhouette across
  // their frames, since nothing restores under them.
  OneSilhouetteFrames(img, Passengers[6].sprite, 3, [](QPainter& p, int k) { Head(p, {14.5, 14}, 9, RedHair, k); });
  OneSilhouetteFrames(img, Passengers[8].sprite, 3, [](QPainter& p, int k) {
    Head(p, {14.5, 13.5}, 8.5, Collar, k);
    p.setPen(QPen(InkC, 1));
    p.setBrush(Collar.top);
    p.drawRect(QRectF(6, 21, 17, 6));
  });
  OneSilhouetteFrames(img, Passengers[10].sprite, 3, [](QPainter& p, int k) {
    // Dozing: the head nods lower each frame, the bubble of Zs grows.
    if (k == 0) {
      p.setPen(QPen(InkC, 1));
      p.setBrush(QColor(250, 250, 250));
      p.drawEllipse(QRectF(21, 2, 13, 11));
      Head(p, {15, 16}, 9, Dozer, 1);
    }
    p.setPen(QPen(InkC, 1));
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(QRectF(21, 2, 13, 11));
    QFont f("DejaVu Sans");
    f.setPixelSize(7 + k);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(21, 2, 13, 11), Qt::AlignCenter, k == 0 ? "z" : k == 1 ? "zz" : "Z");
    p.setPen(Qt::NoPen);
    p.setBrush(Dozer.skin);
    p.drawEllipse(QPointF(15, 18), 7, 6);
    p.setBrush(InkC);
    p.setPen(QPen(InkC, 1));
    p.drawLine(QPointF(11, 17 + k), QPointF(13, 17 + k));
    p.drawLine(QPointF(17, 17 + k), QPointF(19, 17 + k));
  });
  SpriteFrames(img, Passengers[7].sprite, 1, [](QPainter& p, int) {
    Head(p, {15, 15}, 9, RightWoman, 0);
    p.setBrush(RightWoman.hair);
    p.setPen(QPen(InkC, 1));
    p.drawRect(QRectF(4.5, 14, 4, 12));
    p.drawRect(QRectF(21.5, 14, 4, 12));
  });
  SpriteFrames(img, DoorWomanHead, 1, [](QPainter& p, int) {
    p.setPen(QPen(InkC, 1.2));
    p.setBrush(DoorWoman.hair);
    p.drawRoundedRect(QRectF(10, 3, 28, 31), 10, 10);
    Head(p, {24, 15}, 10, DoorWoman, 2);
  });
  SpriteFrames(img, StickerA, 1, [](QPainter& p, int) { Sticker(p, QColor(220, 30, 30), QColor(250, 250, 250)); });
  SpriteFrames(img, StickerB, 1, [](QPainter& p, int) { Sticker(p, QColor(30, 120, 200), QColor(255, 240, 120)); });
  for (const Passenger& ps : Passengers)
    if (ps.masked) ApplySprite(img, ps.x, ps.y, ps.sprite, 0);
  for (const Placed& st : Stickers) ApplySprite(img, st.x, st.y, *st.sprite, 0);
  ApplySprite(img, DoorWomanX, DoorWomanY, DoorWomanHead, 0);

  // The clean door patch, then the couple standing on it.
  CopyArea(img, TrainDoorPatch.x, TrainDoorPatch.y, img,
           QRect(TrainDoorPlace.x, TrainDoorPlace.y, TrainDoorPlace.w, TrainDoorPlace.h));
  SpriteFrames(img, DoorPair, 3, Couple);
  ApplySprite(img, DoorPairX, DoorPairY, DoorPair, 0);
  // The clean floor under the can, then the can lying there.
  CopyArea(img, TrainCanBuffer.x, TrainCanBuffer.y, img,
           QRect(TrainCanPlace.x, TrainCanPlace.y, TrainCanPlace.w, TrainCanPlace.h));
  SpriteFrames(img, RollingCan, 3, RollingCanFrame);
  ApplySprite(img, TrainCanPlace.x, TrainCanPlace.y, RollingCan, 0);
  stagemarks::MarkStage(c, 3, false);
  for (const Passenger& ps : Passengers) {
    if (ps.masked) {
      stagemarks::MarkSprite(c, ps.sprite, ps.sprite.stepX || ps.sprite.stepY ? 3 : 1);
      c.mark(ps.sprite.label, ps.x, ps.y, ps.sprite.w, ps.sprite.h);
    } else {
      stagemarks::MarkSpot(c, ps.copy, 3);
    }
  }
  for (const Sprite* s : {&StickerA, &StickerB, &DoorWomanHead}) stagemarks::MarkSprite(c, *s, 1);
  stagemarks::MarkSprite(c, RollingCan, 3);
  stagemarks::MarkSprite(c, DoorPair, 3);
  for (const Pane& pn : Panes) c.mark("pane", pn.x, pn.y, pn.w, pn.h);
  c.mark("sign text", 0, SignTextRow, SignTextLast + SignWindow.w, SignWindow.h);
  c.mark(Scenery.label, Scenery.x, Scenery.y, Scenery.w, Scenery.h);
  for (int k = 0; k < LandscapeTiles; ++k) c.mark("tile " + std::to_string(k), k * TileW, TileRow, TileW, TileH);
  for (int k = 0; k < StationTiles; ++k)
    c.mark("station " + std::to_string(k), StationRightX - TileW * k, TileRow, TileW, TileH);
  for (const Rect& r : {TrainDoorPatch, TrainCanBuffer, TrainCanPlace, TrainDoorPlace}) c.mark(r.label, r.x, r.y, r.w, r.h);
}
