// The mode-select sheet: the screen's caption lines with their masks, and
// the two mode icons in their pressed, unlit and lit forms.
#include <QPainterPath>

#include "assets/FrontRegions.h"
#include "tools/foundry/sheets/TITLE_Art.h"

using namespace foundry::front;

namespace {

// Uses the region's size alone; its positions matter later, in PutCaption(). The picture has to be
// exactly w by h because the same size is marked for both places.
QImage Caption(const iv::SelCaption& r, const QString& text, const Lettering& l) {
  QImage img = Layer(r.w, r.h);
  QPainter p(&img);
  DrawLettering(p, text, QRectF(0, 0, r.w, r.h), l);
  return img;
}

// Draws the text once and hands that one picture to StampMasked with two positions, so the caption
// and its mask cannot differ in outline.
void PutCaption(foundry::SheetCanvas& c, const char* label, const iv::SelCaption& r, const QString& text,
                const Lettering& l) {
  StampMasked(c.image(), Caption(r, text, l), {r.picX, r.picY}, {r.maskX, r.maskY});
  c.mark(label, r.picX, r.picY, r.w, r.h);
  // Made a std::string first because two C strings can't be joined with +.
  c.mark(std::string(label) + " mask", r.maskX, r.maskY, r.w, r.h);
}

// The Scenario icon: a scroll with a sword across it. The Free Battle icon:
// two fists meeting in a burst.
void PaintScenarioArt(QPainter& p, qreal light) {
  p.setRenderHint(QPainter::Antialiasing, true);
  // light must stay within 0 to 1, the range fromHsvF accepts. It moves brightness alone: full
  // light gives 1.0, the unlit 0.15 about 0.62, with hue and saturation unchanged.
  const QColor paper = QColor::fromHsvF(0.11, 0.35, 0.55 + 0.45 * light);
  p.setPen(QPen(QColor(40, 20, 0), 2));
  p.setBrush(paper);
  p.drawRect(QRectF(22, 16, 58, 52));
  p.setBrush(paper.darker(130));
  // The rollers follow the sheet of paper and cover its top and bottom edges.
  p.drawRoundedRect(QRectF(16, 10, 70, 10), 5, 5);
  p.drawRoundedRect(QRectF(16, 64, 70, 10), 5, 5);
  p.setPen(QPen(QColor(80, 50, 20), 2));
  for (int y = 28; y <= 56; y += 7) p.drawLine(30, y, 72, y);
  // The sword.
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(QColor::fromHsvF(0.6, 0.1, 0.6 + 0.4 * light));
  QPolygonF blade;
  // Runs from the lower left to a tip at (82, 12); drawPolygon joins the last point to the first.
  // The guard painted next crosses its foot.
  blade << QPointF(24, 72) << QPointF(76, 14) << QPointF(82, 12) << QPointF(80, 18) << QPointF(28, 76);
  p.drawPolygon(blade);
  p.setBrush(QColor::fromHsvF(0.08, 0.8, 0.5 + 0.5 * light));
  p.drawRect(QRectF(18, 66, 14, 5));
  p.drawLine(QPointF(22, 74), QPointF(14, 82));
}

void PaintFreeBattleArt(QPainter& p, qreal light) {
  p.setRenderHint(QPainter::Antialiasing, true);
  QPainterPath burst;
  const QPointF c(51, 43);
  for (int i = 0; i < 16; ++i) {
    // Sixteen points 22.5 degrees apart, alternating between radius 38 and 20, give eight rays.
    // The factor 0.8 flattens them: point 0 is at (89, 43), point 4 at (51, 73.4).
    const qreal a = i * M_PI / 8, r = (i % 2) ? 20 : 38;
    const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r * 0.8);
    // Without this move the path would begin with a line from (0, 0).
    if (i == 0) burst.moveTo(pt);
    else burst.lineTo(pt);
  }
  burst.closeSubpath();
  p.setPen(QPen(QColor(80, 0, 0), 1.5));
  p.setBrush(QColor::fromHsvF(0.1, 0.9, 0.5 + 0.5 * light));
  p.drawPath(burst);
  const QColor glove = QColor::fromHsvF(0.0, 0.85, 0.45 + 0.55 * light);
  const QColor glove2 = QColor::fromHsvF(0.62, 0.8, 0.4 + 0.55 * light);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(glove);
  // The fists mirror each other about x 51, the centre of the burst, which shows through the gap
  // from 44 to 58.
  p.drawRoundedRect(QRectF(8, 30, 36, 28), 10, 10);
  p.drawRect(QRectF(0, 36, 12, 16));
  p.setBrush(glove2);
  p.drawRoundedRect(QRectF(58, 30, 36, 28), 10, 10);
  p.drawRect(QRectF(90, 36, 12, 16));
  p.setPen(QPen(QColor(0, 0, 0, 150), 1.5));
  for (int i = 1; i < 4; ++i) {
    // Finger lines at y 37, 44 and 51, on the 8 pixels of each fist nearest the other.
    p.drawLine(QPointF(36, 30 + i * 7), QPointF(44, 30 + i * 7));
    p.drawLine(QPointF(58, 30 + i * 7), QPointF(66, 30 + i * 7));
  }
}

// kind 0 pressed, 1 unlit, 2 lit.
QImage Icon(int mode, int kind) {
  QImage img(iv::SelIconW, iv::SelIconH, QImage::Format_RGB32);
  QPainter p(&img);
  const QRect r(0, 0, iv::SelIconW, iv::SelIconH);
  const QColor face = kind == 2 ? QColor(40, 40, 120) : kind == 1 ? QColor(30, 30, 40) : QColor(20, 20, 60);
  p.fillRect(r, face);
  if (kind == 2) {
    // Centred where the burst is. The outer stop is fully transparent, so the glow fades into the
    // plain face.
    QRadialGradient glow(51, 43, 60);
    glow.setColorAt(0, QColor(255, 220, 120, 200));
    glow.setColorAt(1, QColor(40, 40, 120, 0));
    p.fillRect(r, glow);
  }
  // A raised bevel, sunk when pressed, and the art pushed in with it.
  const QColor hi = kind == 0 ? QColor(10, 10, 20) : QColor(220, 220, 240);
  const QColor lo = kind == 0 ? QColor(200, 200, 230) : QColor(10, 10, 20);
  // The saved state confines the 2 pixel shift to the art; the bevel has to stay on the icon's
  // edges.
  p.save();
  if (kind == 0) p.translate(2, 2);
  // Pressed art keeps full light, so it differs from lit by its place, its face colour and the
  // missing glow.
  const qreal light = kind == 1 ? 0.15 : 1.0;
  if (mode == 0) PaintScenarioArt(p, light);
  else PaintFreeBattleArt(p, light);
  p.restore();
  p.setRenderHint(QPainter::Antialiasing, false);
  // Three nested one-pixel frames. The lower and right lines come second and so own the corners
  // they share with the upper and left ones.
  for (int i = 0; i < 3; ++i) {
    p.setPen(hi);
    p.drawLine(i, i, r.width() - 1 - i, i);
    p.drawLine(i, i, i, r.height() - 1 - i);
    p.setPen(lo);
    p.drawLine(i, r.height() - 1 - i, r.width() - 1 - i, r.height() - 1 - i);
    p.drawLine(r.width() - 1 - i, i, r.width() - 1 - i, r.height() - 1 - i);
  }
  return img;
}

}  // namespace

FOUNDRY_SHEET(sel) {
  Lettering big{GameFont("Liberation Sans", 30, true, true), QBrush(SteelGradient(4, 34)), QColor(0, 0, 40), 2.5};
  big.shadow = QPointF(3, 3);
  big.shadowColour = QColor(160, 0, 0);
  big.stretch = 0.95;
  // The select line's mask ends on the welcome line's first row: the welcome
  // line goes on after it, so that row is black in both (nothing on black).
  Lettering sub{GameFont("Liberation Sans", 22, true, true), QBrush(FireGradient(2, 24)), Qt::black, 2};
  PutCaption(c, "select the mode", iv::SelSelectMode, "SELECT THE MODE", sub);
  PutCaption(c, "welcome", iv::SelWelcome, "WELCOME TO IRONVALE!", big);
  Lettering small{GameFont("Liberation Sans", 16, true), QBrush(QColor(255, 255, 255)), QColor(0, 0, 120), 2};
  PutCaption(c, "scenario", iv::SelScenarioCaption, "SCENARIO", small);
  PutCaption(c, "free battle", iv::SelFreeBattleCaption, "FREE BATTLE", small);
  Lettering word{GameFont("Liberation Sans", 15, true, true), QBrush(QColor(255, 210, 60)), Qt::black, 1.5};
  PutCaption(c, "or", iv::SelBetweenWord, "OR", word);
  Lettering hint{GameFont("Liberation Sans", 15, true), QBrush(QColor(140, 255, 160)), Qt::black, 1.5};
  PutCaption(c, "instruction", iv::SelInstruction,
             "Click an icon, or choose with the cursor keys and press Enter", hint);
  Lettering luck{GameFont("Liberation Sans", 19, true, true), QBrush(FireGradient(2, 22)), Qt::black, 2};
  PutCaption(c, "good luck", iv::SelGoodLuck, "GOOD LUCK!", luck);
  // Opened after the captions, as Qt allows one active painter on an image at a time and the
  // caption calls write to this same image.
  QPainter p(&c.image());
  for (int mode = 0; mode < 2; ++mode) {
    // The order must follow Icon()'s kind numbers and the labels below: mode 1 with kind 2 is
    // marked "free battle lit".
    const int xs[3] = {iv::SelIconPressedX[mode], iv::SelIconUnlitX[mode], iv::SelIconLitX[mode]};
    const char* kinds[3] = {"pressed", "unlit", "lit"};
    for (int kind = 0; kind < 3; ++kind) {
      p.drawImage(xs[kind], iv::SelIconY, Icon(mode, kind));
      c.mark(std::string(mode == 0 ? "scenario " : "free battle ") + kinds[kind], xs[kind], iv::SelIconY,
             iv::SelIconW, iv::SelIconH);
    }
  }
}
