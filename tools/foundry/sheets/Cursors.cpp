// The pointer pictures: Image1, the menu pointer (a gauntlet's pointing
// finger), and HANA, the ending's flower. Each 32x32 with its mask below it.
#include <QPainterPath>

#include "assets/FrontRegions.h"
#include "tools/foundry/sheets/TITLE_Art.h"

using namespace foundry::front;

namespace {

QImage Gauntlet() {
  QImage img = Layer(32, 32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  QPainterPath hand;
  hand.moveTo(2, 2);     // the fingertip is the hot spot
  hand.lineTo(8, 1);
  hand.lineTo(20, 13);
  hand.lineTo(27, 14);
  hand.lineTo(30, 22);
  hand.lineTo(24, 30);
  hand.lineTo(14, 29);
  hand.lineTo(9, 20);
  hand.lineTo(1, 8);
  hand.closeSubpath();
  // The gradient runs from the top left corner to the bottom right, so the fingertip is brightest
  // and the wrist end darkest.
  QLinearGradient steel(0, 0, 32, 32);
  steel.setColorAt(0, QColor(250, 250, 255));
  steel.setColorAt(0.6, QColor(150, 160, 185));
  steel.setColorAt(1, QColor(70, 80, 100));
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(steel);
  p.drawPath(hand);
  p.setPen(QPen(QColor(40, 40, 60), 1));
  p.drawLine(QPointF(12, 17), QPointF(22, 18));
  p.drawLine(QPointF(13, 22), QPointF(24, 23));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 30, 20));
  p.drawRect(QRectF(18, 26, 8, 4));
  return img;
}

QImage Flower() {
  QImage img = Layer(32, 32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(120, 0, 40), 1));
  p.setBrush(QColor(255, 120, 170));
  for (int i = 0; i < 5; ++i) {
    p.save();
    p.translate(16, 16);
    // The turn is about the cell's centre because the translate comes first. The five petals land
    // at 0, 72, 144, 216 and 288 degrees, and save and restore keep one turn from adding to the
    // next.
    p.rotate(i * 72);
    p.drawEllipse(QRectF(-5, -15, 10, 13));
    p.restore();
  }
  // Drawn after the petals, whose inner ends stop 2 px from the centre, so the 4.5 px disc covers
  // them.
  p.setBrush(QColor(255, 220, 40));
  p.drawEllipse(QPointF(16, 16), 4.5, 4.5);
  return img;
}

}  // namespace

FOUNDRY_SHEET(CURSORS) {
  // The fill has to come first, as it would wipe out anything already stamped.
  c.image().fill(Qt::white);
  // Picture and mask share their column; only the row differs, 0 for the picture and CursorMaskY
  // for the mask.
  StampMasked(c.image(), Gauntlet(), {iv::CursorImage1X, 0}, {iv::CursorImage1X, iv::CursorMaskY});
  StampMasked(c.image(), Flower(), {iv::CursorHanaX, 0}, {iv::CursorHanaX, iv::CursorMaskY});
  c.mark("Image1", iv::CursorImage1X, 0, iv::CursorSize, iv::CursorSize);
  c.mark("mask", iv::CursorImage1X, iv::CursorMaskY, iv::CursorSize, iv::CursorSize);
  c.mark("HANA", iv::CursorHanaX, 0, iv::CursorSize, iv::CursorSize);
  c.mark("mask", iv::CursorHanaX, iv::CursorMaskY, iv::CursorSize, iv::CursorSize);
}
