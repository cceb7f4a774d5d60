// The maker-logo intro's sheet: seven frames of the mascot's face coming
// through television snow (and an eighth slot), the lines of the opening
// card, the maker's logo and the credit line, all on white.
#include <QRandomGenerator>

#include "assets/FrontRegions.h"
#include "tools/foundry/sheets/MakerLogo.h"
#include "tools/foundry/sheets/TITLE_Art.h"

using namespace foundry::front;

namespace {

constexpr int W = iv::RogoFrameW, H = iv::RogoFrameH;

// The mascot: an iron helmet with a T visor and burning eyes.
void PaintHelmet(QPainter& p, qreal eyeGlow) {
  p.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient steel(30, 0, 182, 0);
  steel.setColorAt(0, QColor(60, 66, 80));
  steel.setColorAt(0.35, QColor(205, 212, 225));
  steel.setColorAt(0.5, QColor(250, 250, 255));
  steel.setColorAt(0.7, QColor(140, 150, 170));
  steel.setColorAt(1, QColor(40, 44, 56));
  QPainterPath helm;
  helm.moveTo(106, 26);
  helm.cubicTo(160, 26, 184, 70, 184, 120);
  helm.lineTo(180, 178);
  helm.cubicTo(170, 206, 140, 222, 106, 226);
  helm.cubicTo(72, 222, 42, 206, 32, 178);
  helm.lineTo(28, 120);
  helm.cubicTo(28, 70, 52, 26, 106, 26);
  p.setPen(QPen(QColor(15, 15, 20), 3));
  p.setBrush(steel);
  p.drawPath(helm);
  // The crest ridge and rivets.
  p.setBrush(QColor(180, 30, 20));
  p.drawRect(QRectF(100, 14, 12, 60));
  p.setBrush(QColor(230, 230, 240));
  for (int i = 0; i < 6; ++i) {
    p.drawEllipse(QPointF(46 + i * 2, 96 + i * 18), 3, 3);
    p.drawEllipse(QPointF(166 - i * 2, 96 + i * 18), 3, 3);
  }
  // The T visor, dark, with the eyes glowing in it.
  QPainterPath visor;
  visor.setFillRule(Qt::WindingFill);
  visor.addRect(QRectF(52, 104, 108, 22));
  visor.addRect(QRectF(96, 104, 20, 84));
  p.setBrush(QColor(10, 8, 12));
  p.drawPath(visor);
  QRadialGradient eye(0, 0, 16);
  eye.setColorAt(0, QColor(255, 255, 200, int(255 * eyeGlow)));
  eye.setColorAt(0.4, QColor(255, 80, 20, int(230 * eyeGlow)));
  eye.setColorAt(1, QColor(255, 0, 0, 0));
  for (qreal ex : {74.0, 138.0}) {
    p.save();
    p.translate(ex, 115);
    p.setPen(Qt::NoPen);
    p.setBrush(eye);
    p.drawEllipse(QPointF(0, 0), 22, 12);
    p.restore();
  }
  // A scar of a hammer blow.
  p.setPen(QPen(QColor(40, 40, 50), 2));
  p.drawLine(QPointF(140, 150), QPointF(160, 170));
  p.drawLine(QPointF(146, 148), QPointF(150, 158));
}

// Frame k (0..6): snow fading away as the face comes through.
QImage FaceFrame(int k) {
  QImage img(W, H, QImage::Format_RGB32);
  QPainter p(&img);
  // A television set's screen, rounded, in a grey cabinet.
  p.fillRect(0, 0, W, H, QColor(255, 255, 255));
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(30, 30, 30), 3));
  p.setBrush(QColor(90, 90, 96));
  p.drawRoundedRect(QRectF(2, 2, W - 4, H - 4), 18, 18);
  const QRectF screen(14, 14, W - 28, H - 28);
  QPainterPath clip;
  clip.addRoundedRect(screen, 26, 26);
  p.setClipPath(clip);
  QLinearGradient back(0, 0, 0, H);
  back.setColorAt(0, QColor(20, 10, 40));
  back.setColorAt(1, QColor(90, 20, 20));
  p.fillRect(screen, back);
  const qreal clear = k / 6.0;  // 0 all snow, 1 clean picture
  if (k >= 2) PaintHelmet(p, clear);
  p.setRenderHint(QPainter::Antialiasing, false);
  // Snow over it, thinner frame by frame.
  QRandomGenerator rng(700 + k);
  const int density = int(100 * (1 - clear) * (1 - clear));
  for (int y = 14; y < H - 14; ++y)
    for (int x = 14; x < W - 14; ++x)
      if (int(rng.bounded(100)) < density) {
        const int v = rng.bounded(256);
        p.setPen(QColor(v, v, v));
        p.drawPoint(x, y);
      }
  // Scan lines, and a rolling bar until the picture settles.
  p.setPen(QColor(0, 0, 0, 60));
  for (int y = 14; y < H - 14; y += 2) p.drawLine(14, y, W - 14, y);
  if (k < 6) p.fillRect(QRectF(14, 30 + k * 30, W - 28, 10), QColor(255, 255, 255, 70));
  p.setClipping(false);
  p.setPen(QPen(QColor(20, 20, 20), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(screen, 26, 26);
  return img;
}

// A line of the opening card: black lettering centred in its strip on white.
void CardLine(QPainter& p, const iv::SheetRect& r, const QString& text, const QFont& font, qreal stretch = 1.0) {
  Lettering l{font, QBrush(QColor(10, 10, 10)), Qt::white, 0};
  l.stretch = stretch;
  DrawLettering(p, text, QRectF(r.x, r.y, r.w, r.h), l);
}

}  // namespace

namespace foundry::front {

void PaintMakerLogo(QPainter& p, const iv::SheetRect& r) {
  p.setRenderHint(QPainter::Antialiasing, true);
  // An anvil with a spark.
  QPainterPath anvil;
  const qreal x = r.x + 6, y = r.y + 6;
  anvil.moveTo(x, y);
  anvil.lineTo(x + 44, y);
  anvil.lineTo(x + 52, y + 4);
  anvil.lineTo(x + 40, y + 10);
  anvil.lineTo(x + 34, y + 16);
  anvil.lineTo(x + 38, y + 26);
  anvil.lineTo(x + 10, y + 26);
  anvil.lineTo(x + 14, y + 16);
  anvil.lineTo(x + 6, y + 10);
  anvil.closeSubpath();
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(QColor(40, 50, 70));
  p.drawPath(anvil);
  p.setBrush(QColor(255, 140, 0));
  p.setPen(Qt::NoPen);
  QPolygonF spark;
  spark << QPointF(x + 58, y - 4) << QPointF(x + 62, y + 4) << QPointF(x + 70, y + 2) << QPointF(x + 63, y + 8)
        << QPointF(x + 66, y + 16) << QPointF(x + 59, y + 10) << QPointF(x + 52, y + 14) << QPointF(x + 56, y + 6);
  p.drawPolygon(spark);
  Lettering l{GameFont("Liberation Sans", 30, true, true), QBrush(QColor(190, 20, 10)), Qt::black, 1.5};
  l.stretch = 0.92;
  DrawLettering(p, "ANVILWORKS", QRectF(r.x + 70, r.y, r.w - 72, r.h), l);
}

}  // namespace foundry::front

FOUNDRY_SHEET(ROGO) {
  QImage& sheet = c.image();
  sheet.fill(Qt::white);
  for (int k = 0; k < iv::RogoFrameSlots; ++k) {
    // The eighth slot holds the clean face again: the last window ends on it.
    Stamp(sheet, FaceFrame(k < 7 ? k : 6), {W * k, 0});
    c.mark(k < 7 ? "face " + std::to_string(k) : "slot 8 (= face 6)", W * k, 0, W, H);
  }
  QPainter p(&sheet);
  CardLine(p, iv::RogoPresents, "ANVILWORKS  presents", GameFont("Liberation Serif", 28, false, true));
  CardLine(p, iv::RogoHeroName, "DORRIK HALDANE", GameFont("Liberation Sans", 24, true), 0.95);
  CardLine(p, iv::RogoSmallWord, "in", GameFont("Liberation Serif", 22, false, true));
  CardLine(p, iv::RogoGameTitle, "IRONVALE", GameFont("Liberation Sans", 30, true, true), 1.0);
  PaintMakerLogo(p, iv::RogoMakerLogo);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::black);
  p.setFont(GameFont("Liberation Sans", 13, true));
  const iv::SheetRect& cr = iv::RogoCredit;
  p.drawText(QRectF(cr.x, cr.y + 4, cr.w, 20), Qt::AlignCenter, QString::fromUtf8("© 1997 ANVILWORKS"));
  p.setFont(GameFont("Liberation Sans", 11, false));
  p.drawText(QRectF(cr.x, cr.y + 24, cr.w, 18), Qt::AlignCenter, "ALL RIGHTS RESERVED");
  p.end();
  c.mark("presents", iv::RogoPresents.x, iv::RogoPresents.y, iv::RogoPresents.w, iv::RogoPresents.h);
  c.mark("hero", iv::RogoHeroName.x, iv::RogoHeroName.y, iv::RogoHeroName.w, iv::RogoHeroName.h);
  c.mark("in", iv::RogoSmallWord.x, iv::RogoSmallWord.y, iv::RogoSmallWord.w, iv::RogoSmallWord.h);
  c.mark("title", iv::RogoGameTitle.x, iv::RogoGameTitle.y, iv::RogoGameTitle.w, iv::RogoGameTitle.h);
  c.mark("maker", iv::RogoMakerLogo.x, iv::RogoMakerLogo.y, iv::RogoMakerLogo.w, iv::RogoMakerLogo.h);
  c.mark("credit", cr.x, cr.y, cr.w, cr.h);
}
