// The free-battle panel's thumbnails: the six opponents' heads (32x32) and
// the six stages in miniature (77x52).
#include <QPainterPath>

#include "assets/FrontRegions.h"
#include "tools/foundry/sheets/FACEPortraits.h"
#include "tools/foundry/sheets/TITLE_Art.h"

using namespace foundry::front;

namespace {

// Paints one sheet holding a row of opponents' heads and a row of stage miniatures. The sheet body
// runs a single index over both rows: PortraitHead and Stage each return a finished image with its
// own white frame, which is copied to column i and then marked with a name over the same
// rectangle. Sizes come from the iv constants, so a cell's image, its place and its mark change
// together. The scenes inside Stage are mostly fixed coordinates for a 77 by 52 picture and do not
// scale with those constants.
constexpr int kOppW = iv::ThumbOpponentW, kStageW = iv::ThumbStageW, kStageH = iv::ThumbStageH;

// A head cut from the opponent's big portrait, on the ground his small face
// in the status panel has: the same look at every size.
QImage PortraitHead(faces::Who who) {
  const QColor band = faces::Band(who);
  QImage img(kOppW, iv::ThumbOpponentH, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, iv::ThumbOpponentH);
  g.setColorAt(0, band.lighter(160));
  g.setColorAt(1, band.darker(150));
  p.fillRect(img.rect(), g);
  p.drawImage(1, 2, faces::Head(who, 30));
  // Drawn after the head so that the frame lies on top of it. A one-pixel outline covers one pixel
  // more than the rectangle's width and height, hence the minus one: 31 reaches columns 0 to 31.
  p.setPen(QPen(Qt::white, 1));
  p.drawRect(0, 0, kOppW - 1, iv::ThumbOpponentH - 1);
  return img;
}

// Any number outside 0 to 4 gives the bridge, which the sheet asks for as 5. A new RGB32 image has
// undefined pixels, so each case first fills all of it and then paints from back to front.
QImage Stage(int n) {
  QImage img(kStageW, kStageH, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF all(0, 0, kStageW, kStageH);
  QLinearGradient sky(0, 0, 0, kStageH);
  switch (n) {
    case 0: {  // sunrise sea
      sky.setColorAt(0, QColor(250, 150, 80));
      // 0.55 of 52 is about 28.6, so the sky is palest at the horizon, where the sea begins at 28.
      sky.setColorAt(0.55, QColor(255, 220, 140));
      p.fillRect(all, sky);
      p.setBrush(QColor(255, 240, 180));
      p.setPen(Qt::NoPen);
      // The centre lies on the waterline, so the sea painted next hides the lower half of the sun.
      p.drawEllipse(QPointF(38, 28), 9, 9);
      p.fillRect(QRectF(0, 28, kStageW, 14), QColor(40, 90, 160));
      p.fillRect(QRectF(0, 42, kStageW, 10), QColor(230, 200, 140));
      break;
    }
    case 1: {  // night street
      p.fillRect(all, QColor(15, 15, 40));
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 6; ++i) {
        p.setBrush(QColor(30 + i * 5, 30, 60));
        // Roofs stand at 8, 14 and 20 in turn. The walls end at 48 to 60, and the road painted
        // later from 42 down gives them a common foot. It also covers the third window of the
        // lowest houses, at 14 + 12 + 16 = 42.
        p.drawRect(QRectF(i * 13, 8 + (i % 3) * 6, 12, 40));
        p.setBrush(QColor(255, 220, 80));
        for (int w = 0; w < 3; ++w) p.drawRect(QRectF(i * 13 + 3, 14 + (i % 3) * 6 + w * 8, 3, 3));
      }
      p.setBrush(QColor(255, 60, 160));
      p.drawRect(QRectF(50, 12, 20, 6));
      p.fillRect(QRectF(0, 42, kStageW, 10), QColor(50, 50, 60));
      break;
    }
    case 2: {  // building site
      sky.setColorAt(0, QColor(120, 170, 230));
      sky.setColorAt(1, QColor(220, 230, 240));
      p.fillRect(all, sky);
      p.setPen(QPen(QColor(200, 120, 20), 2));
      // Uprights fall at 8, 22, 36, 50 and 64, so the floors drawn from 8 to 64 end on the outer
      // two.
      for (int x = 8; x < 70; x += 14) p.drawLine(x, 8, x, 44);
      for (int y = 10; y < 44; y += 10) p.drawLine(8, y, 64, y);
      p.setPen(QPen(QColor(240, 200, 0), 2));
      p.drawLine(70, 4, 70, 44);
      p.drawLine(40, 6, 76, 6);
      p.fillRect(QRectF(0, 44, kStageW, 8), QColor(140, 110, 80));
      break;
    }
    case 3: {  // train roof at speed
      sky.setColorAt(0, QColor(90, 150, 220));
      sky.setColorAt(1, QColor(200, 220, 240));
      p.fillRect(all, sky);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(80, 140, 60));
      p.drawRect(QRectF(0, 22, kStageW, 10));
      p.setBrush(QColor(230, 190, 40));
      p.drawRect(QRectF(0, 30, kStageW, 14));
      p.setBrush(QColor(60, 60, 140));
      // The sixth window starts at 74 and is cut off by the image edge at 77.
      for (int x = 4; x < 77; x += 14) p.drawRect(QRectF(x, 33, 9, 6));
      p.fillRect(QRectF(0, 44, kStageW, 8), QColor(60, 50, 40));
      p.setPen(QPen(QColor(255, 255, 255, 180), 1));
      for (int y = 6; y < 20; y += 5) p.drawLine(10 + y, y, 30 + y, y);
      break;
    }
    case 4: {  // forest of monsters
      p.fillRect(all, QColor(20, 40, 30));
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 6; ++i) {
        p.setBrush(QColor(20, 70 + i * 10, 40));
        p.drawEllipse(QPointF(i * 14 + 4, 14 + (i % 2) * 6), 12, 14);
        p.setBrush(QColor(60, 40, 20));
        p.drawRect(QRectF(i * 14 + 2, 22, 4, 22));
      }
      p.setBrush(QColor(255, 240, 0));
      // The eyes must follow the trees: the third trunk covers x 30 to 34 and would hide part of
      // them.
      p.drawEllipse(QPointF(30, 30), 2, 2);
      p.drawEllipse(QPointF(36, 30), 2, 2);
      p.fillRect(QRectF(0, 44, kStageW, 8), QColor(40, 30, 20));
      break;
    }
    default: {  // the bridge at dusk
      sky.setColorAt(0, QColor(60, 30, 90));
      sky.setColorAt(1, QColor(230, 110, 60));
      p.fillRect(all, sky);
      p.setPen(QPen(QColor(180, 30, 30), 3));
      p.drawLine(14, 4, 14, 40);
      p.drawLine(62, 4, 62, 40);
      p.setPen(QPen(QColor(200, 60, 60), 1));
      p.drawLine(0, 10, 14, 4);
      p.drawLine(14, 4, 38, 30);
      p.drawLine(38, 30, 62, 4);
      p.drawLine(62, 4, 77, 10);
      p.fillRect(QRectF(0, 38, kStageW, 5), QColor(120, 90, 70));
      p.fillRect(QRectF(0, 43, kStageW, 9), QColor(30, 40, 80));
      break;
    }
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::white, 1));
  // The scenes leave their last brush set, and drawRect would fill the whole picture with it.
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, kStageW - 1, kStageH - 1);
  return img;
}

}  // namespace

FOUNDRY_SHEET(THUMBS) {
  const faces::Who who[6] = {faces::Who::Viv,   faces::Who::Jennifer, faces::Who::Takomatu,
                             faces::Who::Kumeo, faces::Who::Iyokotu,  faces::Who::Vendrel};
  const char* names[6] = {"Viv-Ivuvavu", "Jennifer", "Takomatu", "Kumeo", "Iyokotu", "Vendrel"};
  // Labels go by position: stages[i] names what Stage(i) paints and names[i] the head of who[i],
  // so reordering one means reordering its partner.
  const char* stages[6] = {"sea", "street", "building", "train", "forest", "bridge"};
  QPainter p(&c.image());
  for (int i = 0; i < 6; ++i) {
    p.drawImage(kOppW * i, 0, PortraitHead(who[i]));
    c.mark(names[i], kOppW * i, 0, kOppW, iv::ThumbOpponentH);
    p.drawImage(kStageW * i, iv::ThumbStageY, Stage(i));
    c.mark(stages[i], kStageW * i, iv::ThumbStageY, kStageW, kStageH);
  }
}
