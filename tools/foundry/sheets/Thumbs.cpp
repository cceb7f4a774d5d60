// The free-battle panel's thumbnails: the six opponents' heads (32x32) and
// the six stages in miniature (77x52).
#include <QPainterPath>

#include "assets/FrontRegions.h"
#include "tools/foundry/sheets/TITLE_Art.h"

using namespace foundry::front;

namespace {

struct HeadLook {
  QColor skin, hair, eyes, back;
  int hairStyle;  // 0 short, 1 long, 2 spiky, 3 none (tentacles), 4 horned helm
};

constexpr int kOppW = iv::ThumbOpponentW, kStageW = iv::ThumbStageW, kStageH = iv::ThumbStageH;

QImage Head(const HeadLook& l) {
  QImage img(32, 32, QImage::Format_RGB32);
  img.fill(l.back);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(Qt::black, 1));
  if (l.hairStyle == 1) {  // long hair behind the face
    p.setBrush(l.hair);
    p.drawRoundedRect(QRectF(5, 5, 22, 26), 8, 8);
  }
  if (l.hairStyle == 3) {  // an octopus: tentacles below a round head
    p.setBrush(l.skin);
    for (int i = 0; i < 4; ++i) p.drawEllipse(QRectF(3 + i * 7, 22, 6, 10));
    p.drawEllipse(QRectF(4, 1, 24, 26));
  } else {
    p.setBrush(l.skin);
    p.drawEllipse(QRectF(8, 7, 16, 20));
  }
  p.setBrush(l.hair);
  if (l.hairStyle == 0 || l.hairStyle == 1) p.drawChord(QRectF(7, 4, 18, 14), 0, 180 * 16);
  if (l.hairStyle == 2) {
    QPolygonF spikes;
    spikes << QPointF(6, 14) << QPointF(8, 2) << QPointF(12, 8) << QPointF(16, 0) << QPointF(20, 8)
           << QPointF(24, 2) << QPointF(26, 14);
    p.drawPolygon(spikes);
    p.setBrush(QColor(40, 80, 220));
    p.drawRect(QRectF(8, 11, 16, 3));  // headband
  }
  if (l.hairStyle == 4) {
    QPolygonF helm;
    helm << QPointF(6, 18) << QPointF(7, 6) << QPointF(16, 3) << QPointF(25, 6) << QPointF(26, 18)
         << QPointF(22, 12) << QPointF(10, 12);
    p.drawPolygon(helm);
    p.setBrush(QColor(230, 220, 200));
    p.drawPolygon(QPolygonF() << QPointF(7, 8) << QPointF(1, 0) << QPointF(10, 5));
    p.drawPolygon(QPolygonF() << QPointF(25, 8) << QPointF(31, 0) << QPointF(22, 5));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(l.eyes);
  const int ey = l.hairStyle == 3 ? 13 : 16;
  p.drawEllipse(QPointF(13, ey), 1.8, 1.5);
  p.drawEllipse(QPointF(19, ey), 1.8, 1.5);
  p.setPen(QPen(QColor(60, 0, 0), 1));
  p.drawLine(QPointF(13, ey + 6), QPointF(19, ey + 6));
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
  const HeadLook looks[6] = {
      {QColor(140, 220, 120), QColor(150, 60, 200), QColor(255, 255, 0), QColor(30, 0, 60), 1},    // Viv-Ivuvavu
      {QColor(250, 210, 180), QColor(250, 220, 60), QColor(40, 120, 220), QColor(120, 0, 0), 0},   // Jennifer
      {QColor(230, 70, 60), QColor(230, 70, 60), QColor(255, 255, 255), QColor(10, 40, 90), 3},    // Takomatu
      {QColor(240, 200, 160), QColor(20, 20, 20), QColor(20, 20, 20), QColor(60, 60, 60), 2},      // Kumeo
      {QColor(250, 220, 200), QColor(50, 20, 40), QColor(200, 0, 90), QColor(230, 120, 170), 1},   // Iyokotu
      {QColor(90, 90, 110), QColor(40, 30, 50), QColor(255, 30, 0), QColor(0, 0, 0), 4},           // Vendrel
  };
  const char* names[6] = {"Viv-Ivuvavu", "Jennifer", "Takomatu", "Kumeo", "Iyokotu", "Vendrel"};
  const char* stages[6] = {"sea", "street", "building", "train", "forest", "bridge"};
  QPainter p(&c.image());
  for (int i = 0; i < 6; ++i) {
    p.drawImage(kOppW * i, 0, Head(looks[i]));
    c.mark(names[i], kOppW * i, 0, kOppW, iv::ThumbOpponentH);
    p.drawImage(kStageW * i, iv::ThumbStageY, Stage(i));
    c.mark(stages[i], kStageW * i, iv::ThumbStageY, kStageW, kStageH);
  }
}
