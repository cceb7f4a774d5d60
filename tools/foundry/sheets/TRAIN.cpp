// Stage 4: inside a commuter train. Windows with the country flying past,
// hanging straps, benches full of passengers (a man reading, a dozing man,
// a drunk asleep across the seat), a couple by the left door and a woman
// at the right-hand door; the fighters stand on the floor of the car.
#include <QLinearGradient>

#include "assets/StageRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/scenery/Kit.h"
#include "tools/foundry/scenery/StageMarks.h"

namespace {

using namespace scenery;

const QColor InkC(16, 12, 16);

// The window panes, as the animation copies the view into them.
const QRect Panes[] = {
    {0, 133, 37, 55},   {68, 138, 6, 43},   {81, 138, 11, 52},  {108, 136, 63, 16}, {108, 157, 64, 30},
    {182, 135, 65, 16}, {182, 156, 65, 32}, {261, 135, 63, 16}, {261, 156, 63, 31}, {335, 134, 65, 16},
    {335, 155, 65, 31}, {411, 135, 24, 53}, {480, 130, 48, 56}, {555, 131, 48, 54}, {648, 138, 6, 53},
    {661, 138, 12, 53}, {688, 136, 62, 16}, {688, 156, 62, 32},
};

void View(QPainter& p) {
  // The country outside: sky, a far ridge, fields and poles.
  for (const QRect& r : Panes) {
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

void Car(QPainter& p) {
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
  for (const QRect& r : Panes) {
    p.setBrush(QColor(120, 126, 120));
    p.drawRect(r.adjusted(-3, -3, 3, 3));
  }
  View(p);
  // The rail the straps hang from.
  p.setPen(QPen(QColor(200, 200, 210), 3));
  p.drawLine(0, 88, 750, 88);
  for (int x = 96; x < 750; x += 40) {
    if (x > 455 && x < 666) continue;
    p.setPen(QPen(QColor(230, 230, 235), 2));
    p.drawLine(x, 88, x, 108);
    p.setPen(QPen(QColor(250, 250, 250), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(x, 114), 5, 6);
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

// A passenger sitting on the bench: torso against the back, knees toward us.
void Seated(QPainter& p, double x, const PersonLook& l) {
  p.setPen(QPen(InkC, 1.2));
  p.setBrush(l.legs.darker(110));
  p.drawRect(QRectF(x - 11, 244, 9, 34));
  p.drawRect(QRectF(x + 2, 244, 9, 34));
  p.setBrush(QColor(30, 24, 20));
  p.drawRoundedRect(QRectF(x - 13, 276, 12, 6), 2, 2);
  p.drawRoundedRect(QRectF(x + 1, 276, 12, 6), 2, 2);
  p.setBrush(l.legs);
  p.drawRoundedRect(QRectF(x - 13, 232, 26, 14), 4, 4);
  p.setBrush(l.top);
  p.drawRoundedRect(QRectF(x - 14, 190, 28, 46), 6, 6);
  p.drawRect(QRectF(x - 18, 194, 6, 32));
  p.drawRect(QRectF(x + 12, 194, 6, 32));
  p.setBrush(l.skin);
  p.drawEllipse(QPointF(x, 178), 9, 10);
  p.setBrush(l.hair);
  p.drawChord(QRectF(x - 10, 166, 20, 18), 0, 180 * 16);
}

void Passengers(QPainter& p) {
  Rng rng(4);
  // Seated passengers along the benches, facing the aisle.
  const struct { double x; uint32_t look; } seated[] = {{112, 11}, {170, 12}, {212, 13}, {300, 14}, {342, 15}, {688, 16}, {724, 17}};
  for (const auto& s : seated) Seated(p, s.x, RandomLook(s.look));
  // The man reading a paper (99, 201).
  p.setPen(QPen(InkC, 1.2));
  p.setBrush(QColor(240, 240, 230));
  p.drawRect(QRectF(100, 204, 38, 28));
  p.setPen(QPen(QColor(120, 120, 120), 1));
  for (int y = 208; y < 230; y += 4) p.drawLine(104, y, 134, y);
  // The drunk asleep across the seat (412, 217).
  p.setPen(QPen(InkC, 1.2));
  p.setBrush(QColor(110, 80, 60));
  p.drawRoundedRect(QRectF(360, 226, 88, 18), 8, 8);
  p.setBrush(QColor(240, 170, 150));
  p.drawEllipse(QPointF(438, 224), 10, 9);
  p.setBrush(QColor(250, 250, 250));
  p.drawRect(QRectF(426, 214, 18, 5));
  // The couple by the left door is drawn by the caller after the patch is taken.
  // The woman at the right-hand door (460, 150).
  Person(p, {484, 290}, 140, {QColor(250, 214, 186), QColor(60, 30, 20), QColor(220, 120, 170), QColor(40, 40, 60), true});
  (void)rng;
}

void Couple(QPainter& p) {
  Person(p, {28, 278}, 120, {QColor(240, 200, 160), QColor(30, 24, 20), QColor(80, 80, 90), QColor(30, 30, 40)});
  Person(p, {52, 278}, 108, {QColor(250, 214, 186), QColor(120, 60, 20), QColor(250, 220, 80), QColor(60, 90, 160), true});
}

void Can(QPainter& p, int x, int y) {
  p.setPen(QPen(InkC, 1));
  p.setBrush(QColor(220, 40, 40));
  p.drawRoundedRect(QRectF(x + 2, y + 5, 20, 10), 3, 3);
  p.setBrush(QColor(200, 200, 210));
  p.drawEllipse(QRectF(x + 18, y + 5, 5, 10));
}

}  // namespace

FOUNDRY_SHEET(TRAIN) {
  using namespace iv::stage;
  QImage& img = c.image();
  PaintStage(img, [](QPainter& p) {
    Car(p);
    Passengers(p);
  });
  Grain(img, QRect(0, 0, 750, 336), 2, 4);
  // Clean patches first, then what stands on them.
  CopyArea(img, TrainDoorPatch.x, TrainDoorPatch.y, img,
           QRect(TrainDoorPlace.x, TrainDoorPlace.y, TrainDoorPlace.w, TrainDoorPlace.h));
  CopyArea(img, TrainCanBuffer.x, TrainCanBuffer.y, img,
           QRect(TrainCanPlace.x, TrainCanPlace.y, TrainCanPlace.w, TrainCanPlace.h));
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The pair stays inside the patch: its place (12, 154) 57x125 less the
    // two columns and two rows the patch does not cover.
    p.setClipRect(QRect(TrainDoorPlace.x, 154, 12 + 57 - TrainDoorPlace.x, TrainDoorPlace.y + TrainDoorPlace.h - 154));
    Couple(p);
    p.setClipping(false);
    Can(p, TrainCanPlace.x, TrainCanPlace.y);
  }
  stagemarks::MarkStage(c, 3);
  for (const Rect& r : {TrainDoorPatch, TrainCanBuffer}) c.mark(r.label, r.x, r.y, r.w, r.h);
}
