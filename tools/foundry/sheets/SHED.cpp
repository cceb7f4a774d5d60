// The continue sheet: the dither that darkens the last fight picture, the
// shaking "Continue?" title with its mask, the countdown numbers 10 to 0 with
// three frames of a number squashed flat, the CREDIT= plate and the
// GAME OVER picture.
#include "assets/ShedRegions.h"
#include "tools/foundry/sheets/TITLE_Art.h"

using namespace foundry::front;
namespace shed = iv::shed;

namespace {

QRect RectOf(const shed::Rect& r) { return QRect(r.x, r.y, r.w, r.h); }

// One black column in every 16 of each row, the rows' columns spread so that
// each tick's step to the right darkens a scattered sixteenth more. The play
// field's first columns see only the pattern's start, which begins at -10
// and steps to 5: those columns of it are black throughout, so the field's
// left edge is dark from the first tick rather than never.
void Dither(foundry::SheetCanvas& c) {
  // Each row's black column from a small hash, so no diagonal shows.
  auto rowOffset = [](int y) { return int((unsigned(y) * 2654435761u) >> 28); };
  const shed::Rect& d = shed::Dither;
  for (int y = 0; y < d.h; ++y)
    for (int x = 0; x < d.w; ++x) {
      const bool black = x >= 10 && x < 16 ? true : (x + rowOffset(y)) % shed::DitherPeriod == 0;
      c.image().setPixel(d.x + x, d.y + y, black ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
  c.mark("dither (mask)", RectOf(d));
}

void Title(foundry::SheetCanvas& c) {
  const shed::Rect& t = shed::Title;
  QImage art = Layer(t.w, t.h);
  QPainter p(&art);
  Lettering l{GameFont("Liberation Sans", 54, true, true), QBrush(FireGradient(14, 70)), QColor(30, 0, 0), 3};
  l.shadow = QPointF(4, 4);
  l.shadowColour = QColor(120, 0, 0);
  DrawLettering(p, "Continue?", QRectF(4, 2, t.w - 10, t.h - 6), l);
  p.end();
  StampMasked(c.image(), art, {t.x, t.y}, {t.x, shed::TitleMaskY});
  c.mark("Continue? title", RectOf(t));
  c.mark("title mask", t.x, shed::TitleMaskY, t.w, t.h);
}

// A number on black, copied as it is.
QImage NumberBox(const QString& text) {
  QImage img(shed::NumberSize, shed::NumberSize, QImage::Format_RGB32);
  img.fill(Qt::black);
  QPainter p(&img);
  Lettering l{GameFont("Liberation Sans", text.size() > 1 ? 60 : 70, true), QBrush(SteelGradient(8, 74)),
              QColor(150, 0, 0), 3};
  l.stretch = text.size() > 1 ? 0.8 : 1.0;
  DrawLettering(p, text, QRectF(2, 4, 76, 72), l);
  return img;
}

// Frame k of the slap: whatever number it was, it is flattened into a
// pancake of the numbers' steel and red, lower and wider each frame, with
// the blow's marks above it and drops flung out to the sides. It must read
// as no digit at all, because the same three frames serve every number.
QImage SquashBox(int k) {
  QImage img(shed::NumberSize, shed::NumberSize, QImage::Format_RGB32);
  img.fill(Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  constexpr qreal Ground = 75;
  static const qreal height[3] = {34, 19, 9}, halfW[3] = {27, 31, 34};
  const qreal h = height[k], w = halfW[k], cx = 40;
  // A flat underside on the ground and a lumpy dome over it.
  QPainterPath blob;
  blob.moveTo(cx - w, Ground);
  constexpr int Steps = 40;
  for (int i = 0; i <= Steps; ++i) {
    const qreal t = M_PI * i / Steps;  // from the left end over the top
    const qreal lump = 1.0 + 0.06 * std::sin(5 * t + k) * std::sin(t);
    const qreal x = cx - w * std::cos(t) * (1.0 + 0.04 * std::sin(3 * t));
    const qreal y = Ground - h * std::pow(std::sin(t), 0.45) * lump;
    blob.lineTo(x, y);
  }
  blob.closeSubpath();
  p.setPen(QPen(QColor(150, 0, 0), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(150, 0, 0));
  p.drawPath(blob);
  p.setPen(Qt::NoPen);
  p.setBrush(SteelGradient(Ground - h, Ground));
  p.drawPath(blob);
  // A gloss along the top, and a crease where it buckled.
  p.setPen(QPen(QColor(255, 255, 255, 200), std::max<qreal>(1.5, h * 0.08), Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(cx - w * 0.7, Ground - h * 0.9, w * 1.1, h * 0.9), 100 * 16, 60 * 16);
  p.setPen(QPen(QColor(40, 50, 80), 1.5));
  p.drawLine(QPointF(cx - w * 0.45, Ground - h * 0.3), QPointF(cx + w * 0.3, Ground - h * 0.38));
  // The marks of the blow: short strokes over it, pressed flatter too.
  p.setPen(QPen(QColor(240, 230, 190), 2, Qt::SolidLine, Qt::RoundCap));
  const qreal top = Ground - h - 4;
  for (int i = 0; i < 5; ++i) {
    const qreal x = cx + (i - 2) * (w * 0.45);
    const qreal lean = (i - 2) * 3.0;
    p.drawLine(QPointF(x, top), QPointF(x + lean, top - 9 + k * 2));
  }
  // Drops squeezed out at the sides once it is well flattened.
  if (k > 0) {
    p.setPen(QPen(QColor(150, 0, 0), 1.5));
    p.setBrush(QColor(190, 205, 225));
    for (qreal sd : {-1.0, 1.0}) {
      p.drawEllipse(QPointF(cx + sd * (w - 3), Ground - h - 4 - 3 * k), 2 + k * 0.5, 2 + k * 0.5);
      p.drawEllipse(QPointF(cx + sd * (w + 1), Ground - h - 1 - 2 * k), 1.5, 1.5);
    }
  }
  return img;
}

void Numbers(foundry::SheetCanvas& c) {
  QPainter p(&c.image());
  for (int step = 0; step <= 10; ++step) {
    const int x = shed::NumberX(step), y = shed::NumberY(step);
    p.drawImage(x, y, NumberBox(QString::number(10 - step)));
    c.mark(std::to_string(10 - step), x, y, shed::NumberSize, shed::NumberSize);
  }
  for (int k = 0; k < 3; ++k) {
    const int x = shed::SquashX + shed::NumberSize * k;
    p.drawImage(x, shed::SecondRowY, SquashBox(k));
    c.mark("squash " + std::to_string(k), x, shed::SecondRowY, shed::NumberSize, shed::NumberSize);
  }
}

void CreditPlate(foundry::SheetCanvas& c) {
  const shed::Rect& r = shed::CreditPlate;
  QPainter p(&c.image());
  p.fillRect(RectOf(r), Qt::black);
  Lettering l{GameFont("Liberation Sans", 22, true, true), QBrush(QColor(255, 230, 80)), QColor(90, 30, 0), 2};
  // The digit follows at the plate's right edge; the word sits against it.
  DrawLettering(p, "CREDIT=", QRectF(r.x + 2, r.y, r.w - 4, r.h), l);
  c.mark("CREDIT= plate", RectOf(r));
}

void GameOver(foundry::SheetCanvas& c) {
  const shed::Rect& r = shed::GameOver;
  QPainter p(&c.image());
  p.fillRect(RectOf(r), Qt::black);
  Lettering big{GameFont("Liberation Serif", 62, true), QBrush(FireGradient(r.y + 20, r.y + 90)), QColor(60, 0, 0), 3};
  big.shadow = QPointF(4, 4);
  big.shadowColour = QColor(110, 0, 0);
  big.stretch = 0.8;
  DrawLettering(p, "GAME OVER", QRectF(r.x + 4, r.y + 6, r.w - 8, 86), big);
  Lettering dots{GameFont("Liberation Serif", 60, true), QBrush(QColor(200, 40, 20)), QColor(60, 0, 0), 2};
  DrawLettering(p, "...", QRectF(r.x + r.w - 110, r.y + 82, 100, 50), dots);
  c.mark("GAME OVER...", RectOf(r));
}

}  // namespace

FOUNDRY_SHEET(SHED) {
  Title(c);
  Dither(c);
  Numbers(c);
  CreditPlate(c);
  GameOver(c);
}
