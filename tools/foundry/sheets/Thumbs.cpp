// The free-battle panel's thumbnails: the six opponents' heads (32x32) and
// the six stages in miniature (77x52).
#include <QPainterPath>

#include "assets/FrontRegions.h"
#include "tools/foundry/sheets/Looks.h"
#include "tools/foundry/sheets/TAKBMPOcto.h"
#include "tools/foundry/sheets/TITLE_Art.h"

using namespace foundry::front;

namespace {

struct HeadLook {
  QColor skin, hair, eyes, back, shirt;
  int hairStyle;  // 0 short, 1 hood, 2 spiky, 3 octopus
  bool ponytail = false, topknot = false, mask = false;
  bool longHair = false;  // loose, down past the shoulders
  QColor tiara = QColor();  // a gold tiara, with its jewel's colour
};

constexpr int kOppW = iv::ThumbOpponentW, kStageW = iv::ThumbStageW, kStageH = iv::ThumbStageH;

// A small head in the look of the opponent's portrait.
QImage Head(const HeadLook& l) {
  QImage img(32, 32, QImage::Format_RGB32);
  img.fill(l.back);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(l.shirt);
  p.drawChord(QRectF(3, 24, 26, 18), 0, 180 * 16);  // shoulders
  if (l.hairStyle == 1) {  // a hood round the face
    p.setBrush(l.hair);
    p.drawRoundedRect(QRectF(5, 3, 22, 27), 9, 9);
  }
  if (l.longHair) {
    p.setBrush(l.hair);
    p.drawRoundedRect(QRectF(6, 6, 20, 25), 8, 8);
  }
  if (l.ponytail) {
    p.setBrush(l.hair);
    p.drawEllipse(QRectF(21, 8, 8, 16));
  }
  if (l.hairStyle == 3) {  // an octopus: tentacles below a round head
    p.setBrush(l.skin);
    for (int i = 0; i < 4; ++i) p.drawEllipse(QRectF(4 + i * 6, 20, 5, 11));
    p.drawEllipse(QRectF(5, 1, 22, 23));
  } else {
    p.setBrush(l.skin);
    p.drawEllipse(QRectF(9, 8, 14, 18));
  }
  p.setBrush(l.hair);
  if (l.hairStyle == 0) p.drawChord(QRectF(8, 5, 16, 12), 0, 180 * 16);
  if (l.topknot) p.drawEllipse(QRectF(13, 1, 6, 6));
  if (l.tiara.isValid()) {
    QPolygonF crown;
    crown << QPointF(10, 8) << QPointF(11, 4) << QPointF(13.5, 6) << QPointF(16, 2) << QPointF(18.5, 6)
          << QPointF(21, 4) << QPointF(22, 8);
    p.setBrush(QColor(240, 196, 70));
    p.drawPolygon(crown);
    p.setPen(Qt::NoPen);
    p.setBrush(l.tiara);
    p.drawEllipse(QPointF(16, 5.5), 1.3, 1.3);
    p.setPen(QPen(Qt::black, 1));
  }
  if (l.hairStyle == 2) {
    QPolygonF spikes;
    spikes << QPointF(6, 15) << QPointF(5, 5) << QPointF(10, 8) << QPointF(12, 1) << QPointF(16, 6)
           << QPointF(20, 1) << QPointF(22, 8) << QPointF(27, 5) << QPointF(26, 15) << QPointF(16, 11);
    p.drawPolygon(spikes);
  }
  if (l.mask) {
    p.setBrush(l.hair.lighter(130));
    p.drawRoundedRect(QRectF(10, 18, 12, 8), 3, 3);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(l.eyes);
  const int ey = l.hairStyle == 3 ? 12 : 16;
  p.drawEllipse(QPointF(13.5, ey), 1.6, 1.4);
  p.drawEllipse(QPointF(18.5, ey), 1.6, 1.4);
  if (!l.mask) {
    p.setPen(QPen(QColor(90, 20, 20), 1));
    p.drawLine(QPointF(14, ey + 5), QPointF(18, ey + 5));
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, 31, 31);
  return img;
}

// Takomatu by his fight sheet's own painter: hard hat, towel, tube mouth.
QImage Octopus(QColor back) {
  QImage img(32, 32, QImage::Format_RGB32);
  img.fill(back);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.translate(16, 18);
  p.scale(0.33, 0.33);
  p.translate(-75, -52);
  tako::Head h;
  h.front = true;
  h.c = {75, 52};
  h.rx = 38;
  h.ry = 35;
  h.tilt = 0;
  h.eyes = tako::Eyes::Angry;
  h.mouth = tako::Mouth::Tube;
  tako::DrawHead(p, h);
  p.resetTransform();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, 31, 31);
  return img;
}

QImage Stage(int n) {
  QImage img(kStageW, kStageH, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF all(0, 0, kStageW, kStageH);
  QLinearGradient sky(0, 0, 0, kStageH);
  switch (n) {
    case 0: {  // sunrise sea
      sky.setColorAt(0, QColor(250, 150, 80));
      sky.setColorAt(0.55, QColor(255, 220, 140));
      p.fillRect(all, sky);
      p.setBrush(QColor(255, 240, 180));
      p.setPen(Qt::NoPen);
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
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, kStageW - 1, kStageH - 1);
  return img;
}

}  // namespace

FOUNDRY_SHEET(THUMBS) {
  const QColor skin(245, 205, 170);
  const kit::Look jen = kit::JenniferLook();
  const HeadLook looks[6] = {
      {skin, QColor(60, 200, 60), QColor(150, 40, 170), QColor(90, 30, 130), QColor(120, 40, 170), 2},  // Viv-Ivuvavu
      {jen.skin.base, jen.hair.base, jen.eye, QColor(110, 30, 90), jen.top.base, 0, false, false, false, true,
       jen.band.base},  // Jennifer
      {QColor(235, 110, 130), QColor(235, 110, 130), QColor(250, 230, 60), QColor(20, 30, 70), QColor(235, 110, 130), 3},
      {skin, QColor(25, 25, 25), QColor(20, 20, 20), QColor(110, 110, 120), QColor(240, 240, 240), 0, false, true},  // Kumeo
      {skin, QColor(20, 120, 120), QColor(150, 60, 200), QColor(10, 50, 60), QColor(20, 100, 110), 1, false, false, true},
      {QColor(240, 225, 215), QColor(235, 235, 240), QColor(200, 0, 0), QColor(230, 90, 20), QColor(180, 20, 20), 2},
  };

  const char* names[6] = {"Viv-Ivuvavu", "Jennifer", "Takomatu", "Kumeo", "Iyokotu", "Vendrel"};
  const char* stages[6] = {"sea", "street", "building", "train", "forest", "bridge"};
  QPainter p(&c.image());
  for (int i = 0; i < 6; ++i) {
    p.drawImage(kOppW * i, 0, i == 2 ? Octopus(looks[i].back) : Head(looks[i]));
    c.mark(names[i], kOppW * i, 0, kOppW, iv::ThumbOpponentH);
    p.drawImage(kStageW * i, iv::ThumbStageY, Stage(i));
    c.mark(stages[i], kStageW * i, iv::ThumbStageY, kStageW, kStageH);
  }
}
