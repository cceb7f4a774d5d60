// The faces sheet: big faces for the VS intro and the free-battle portrait,
// the VS burst, flame tiles, small panel faces, the wait-screen tile, the
// loading plate and the panel's Level and Stage labels.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "assets/FaceRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/scenery/Kit.h"
#include "tools/foundry/sheets/FACEPortraits.h"

namespace {

using faces::Who;
using iv::face::Rect;
using iv::face::Sprite;

// The colour is taken from faces::Band when the table is built, so the name band and the small
// face share one source for it.
struct Fighter {
  Who who;
  const char* name;
  QColor band;  // the colour of the name band and the small face's ground
};
constexpr int FighterCount = 7;
// The order is a contract: entry 0 goes to HeroBig, entries 1 to 6 go to OpponentFace(n), and the
// same index picks the SmallFaces rectangle. Moving a row puts a fighter in another's place.
const Fighter Fighters[FighterCount] = {
    {Who::Dorrik, "DORRIK", faces::Band(Who::Dorrik)},       {Who::Viv, "VIV-IVUVAVU", faces::Band(Who::Viv)},
    {Who::Jennifer, "JENNIFER", faces::Band(Who::Jennifer)}, {Who::Takomatu, "TAKOMATU", faces::Band(Who::Takomatu)},
    {Who::Kumeo, "KUMEO", faces::Band(Who::Kumeo)},          {Who::Iyokotu, "IYOKOTU", faces::Band(Who::Iyokotu)},
    {Who::Vendrel, "VENDREL", faces::Band(Who::Vendrel)},
};

// The name band under a big face: a bevelled plate with the name in gold.
void NameBand(QPainter& p, const Fighter& f) {
  // Coordinates are local to the 200x230 cell: the plate ends at y 227, and half of its 3 px
  // outline reaches 228.5, still inside.
  const QRectF plate(6, 200, 188, 27);
  QLinearGradient g(0, plate.top(), 0, plate.bottom());
  g.setColorAt(0, f.band.lighter(150));
  g.setColorAt(0.5, f.band);
  g.setColorAt(1, f.band.darker(200));
  p.setPen(QPen(QColor(10, 6, 6), 3));
  p.setBrush(g);
  p.drawRoundedRect(plate, 5, 5);
  p.setPen(QPen(QColor(255, 255, 255, 140), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(plate.adjusted(3, 3, -3, -3), 3, 3);
  // A hyphen at index 3 picks out the one long name, VIV-IVUVAVU, whose 11 letters get size 17
  // instead of 21. A name needs at least three characters, so that index 3 is no further than its
  // terminator.
  const QPainterPath name = scenery::TextPath(f.name, scenery::BannerFont(f.name[3] == '-' ? 17 : 21), plate);
  scenery::Banner(p, name, scenery::BannerStyle{QColor(255, 250, 170), QColor(230, 150, 20), QColor(20, 8, 0),
                                                QColor(255, 255, 255), 2.5, -0.15});
}

void BigFace(foundry::SheetCanvas& c, const Sprite& s, const Fighter& f) {
  // The band is painted after the bust, so it covers whatever strokes reach below y 200, such as
  // the ends of Takomatu's arms.
  scenery::MaskedSprite(c.image(), s.picX, s.picY, s.maskX, s.maskY, s.w, s.h, [&](QPainter& p) {
    faces::Portrait(p, f.who);
    NameBand(p, f);
  });
  c.mark(s.label, s.picX, s.picY, s.w, s.h);
  c.mark(std::string(s.label) + " mask", s.maskX, s.maskY, s.w, s.h);
}

// A small panel face: the big face's head scaled into 32x32 on its colour.
void PaintSmallFace(QImage& sheet, const Rect& r, const Fighter& f) {
  // Head crops the full portrait before scaling, so changes to a bust show here too. The name band
  // stays out because Portrait does not draw it.
  const QImage head = faces::Head(f.who, 30);
  QPainter p(&sheet);
  QLinearGradient g(0, r.y, 0, r.y + r.h);
  g.setColorAt(0, f.band.lighter(160));
  g.setColorAt(1, f.band.darker(150));
  p.fillRect(QRect(r.x, r.y, r.w, r.h), g);
  p.drawImage(r.x + 1, r.y + 2, head);
  p.setPen(QColor(250, 230, 150));
  // A one-pixel outline covers one pixel more than the size it is given, hence the minus one.
  // Drawn last, it also covers the head's bottom row: 30 rows starting at r.y + 2 end at r.y + 31,
  // the frame's own row.
  p.drawRect(r.x, r.y, r.w - 1, r.h - 1);
}

// Traces a closed flame from its left foot up to the tip at cx + lean and down to the right foot.
// Since y grows downward, top must be less than base. The foot's curve sags 2 px at its middle,
// half the control point's offset of 4.
QPainterPath Tongue(double cx, double base, double top, double w, double lean) {
  QPainterPath tongue;
  tongue.moveTo(cx - w, base);
  tongue.cubicTo(cx - w - 2, base - (base - top) * 0.5, cx + lean - 4, top + 12, cx + lean, top);
  tongue.cubicTo(cx + lean + 4, top + 12, cx + w + 2, base - (base - top) * 0.5, cx + w, base);
  tongue.quadTo(cx, base + 4, cx - w, base);
  return tongue;
}

void Flame(QPainter& p, int t) {
  // The seed depends on the tile alone, so a tile repeats its shape from run to run while the four
  // tiles use different seeds.
  scenery::Rng rng(400 + t);
  // Three tongues licking upward, each leaning with the draught: a red
  // outer flame round a yellow-white core.
  for (int k = 0; k < 3; ++k) {
    // The random draws run in the order cx, base, top, w, lean. Adding or swapping one changes the
    // rest of this tongue and those after it.
    const double cx = 12 + k * 13 + rng.below(6), base = 44 - rng.below(4);
    const double top = 2 + rng.below(16), w = 9 + rng.below(6), lean = rng.range(-8, 8);
    QLinearGradient outer(0, top, 0, base);
    outer.setColorAt(0, QColor(200, 20, 0));
    outer.setColorAt(0.6, QColor(250, 110, 10));
    outer.setColorAt(1, QColor(255, 170, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(outer);
    p.drawPath(Tongue(cx, base, top, w, lean));
    // The gradient spans the outer flame's height, but the core starts 45% of the way down. With
    // top 4 and base 44 its tip is at 22, where the colour is already 45% of the way to the pale
    // end.
    QLinearGradient core(0, top, 0, base);
    core.setColorAt(0, QColor(255, 200, 40));
    core.setColorAt(1, QColor(255, 255, 210));
    p.setBrush(core);
    p.drawPath(Tongue(cx + lean * 0.2, base - 2, top + (base - top) * 0.45, w * 0.5, lean * 0.5));
  }
}

// The wait screen's tile: a dark steel plate with a rivet and a groove, so
// that the repeated tile reads as a riveted wall.
void PaintWaitTile(QImage& sheet, const Rect& r) {
  QPainter p(&sheet);
  QLinearGradient g(r.x, r.y, r.x + r.w, r.y + r.h);
  g.setColorAt(0, QColor(46, 56, 92));
  g.setColorAt(1, QColor(22, 26, 50));
  p.fillRect(QRect(r.x, r.y, r.w, r.h), g);
  p.setPen(QColor(70, 84, 130));
  p.drawLine(r.x, r.y, r.x + r.w - 1, r.y);
  p.drawLine(r.x, r.y, r.x, r.y + r.h - 1);
  p.setPen(QColor(12, 14, 30));
  p.drawLine(r.x, r.y + r.h - 1, r.x + r.w - 1, r.y + r.h - 1);
  p.drawLine(r.x + r.w - 1, r.y, r.x + r.w - 1, r.y + r.h - 1);
  // Smoothing starts only after the edge lines, which keeps them one pixel wide and within the
  // tile.
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 120, 60));
  p.drawEllipse(QPointF(r.x + 11, r.y + 10.5), 3, 3);
  p.setBrush(QColor(250, 220, 140));
  p.drawEllipse(QPointF(r.x + 10.3, r.y + 9.8), 1.2, 1.2);
}

// A panel label with the strength digit's slot left plain at its right.
void Label(QImage& sheet, const Rect& r, const QString& word) {
  QPainter p(&sheet);
  const QRect box(r.x, r.y, r.w, r.h);
  QLinearGradient g(0, r.y, 0, r.y + r.h);
  g.setColorAt(0, QColor(70, 76, 96));
  g.setColorAt(1, QColor(30, 32, 44));
  p.fillRect(box, g);
  const auto slot = iv::face::LabelDigitSlot;
  // The slot is measured from the label's corner. The dark ground adds 2 px on each side, and the
  // frame below uses +3 rather than +4 so that it lands on the ground's outermost pixels.
  p.fillRect(QRect(r.x + slot.x - 2, r.y + slot.y - 2, slot.w + 4, slot.h + 4), QColor(8, 8, 14));
  p.setPen(QColor(110, 118, 150));
  p.drawRect(QRect(r.x + slot.x - 2, r.y + slot.y - 2, slot.w + 3, slot.h + 3));
  p.setRenderHint(QPainter::Antialiasing, true);
  // The word's box runs from 4 to slot.x - 6, leaving 4 px before the slot's frame. It needs
  // slot.x above 10 to have any width.
  const QPainterPath text =
      scenery::TextPath(word, scenery::BannerFont(17), QRectF(r.x + 4, r.y + 1, slot.x - 10, r.h - 2));
  scenery::Banner(p, text, scenery::BannerStyle{QColor(255, 250, 170), QColor(230, 150, 20), QColor(10, 4, 0),
                                                QColor(255, 240, 200), 2, -0.15});
}

// The now-loading plate, painted whole and cut into its two pieces.
void LoadingPlate(QImage& sheet, const Rect& top, const Rect& bottom) {
  QImage plate(241, 52, QImage::Format_RGB32);
  plate.fill(Qt::black);
  {
    // The inner block ends this painter before the plate is read for copying.
    QPainter p(&plate);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, 0, 0, 52);
    g.setColorAt(0, QColor(120, 130, 170));
    g.setColorAt(0.5, QColor(40, 46, 80));
    g.setColorAt(1, QColor(20, 22, 40));
    p.setPen(QPen(QColor(250, 220, 120), 2));
    p.setBrush(g);
    // With a 2 px pen, this inset of 1 makes the outline reach exactly to the edges of the 241x52
    // plate; the corners outside the curve stay black.
    p.drawRoundedRect(QRectF(1, 1, 239, 50), 6, 6);
    scenery::Banner(p, scenery::TextPath("NOW LOADING", scenery::BannerFont(22), QRectF(4, 2, 233, 26)),
                    scenery::BannerStyle{QColor(255, 255, 255), QColor(120, 200, 255), QColor(0, 10, 40),
                                         QColor(200, 240, 255), 2.5, -0.2});
    // Qt substitutes another font if this one is not installed, so the lettering depends on the
    // machine.
    QFont jp("IPAPGothic");
    jp.setPixelSize(15);
    jp.setBold(true);
    p.setFont(jp);
    p.setPen(QColor(0, 0, 0));
    p.drawText(QRect(1, 29, 241, 22), Qt::AlignCenter, QString::fromUtf8("しばらくお待ちください"));
    p.setPen(QColor(255, 236, 150));
    p.drawText(QRect(0, 28, 241, 22), Qt::AlignCenter, QString::fromUtf8("しばらくお待ちください"));
  }
  scenery::CopyArea(sheet, top.x, top.y, plate, QRect(0, 0, 241, top.h));
  // The lower piece starts at the row where the upper one stopped, so the two heights must total
  // 52 to use the whole plate.
  scenery::CopyArea(sheet, bottom.x, bottom.y, plate, QRect(0, top.h, 241, bottom.h));
}

}  // namespace

FOUNDRY_SHEET(FACE) {
  using namespace iv::face;
  BigFace(c, HeroBig, Fighters[0]);
  for (int n = 1; n <= 6; ++n) BigFace(c, OpponentFace(n), Fighters[n]);
  scenery::MaskedSprite(c.image(), VsBurst.picX, VsBurst.picY, VsBurst.maskX, VsBurst.maskY, VsBurst.w, VsBurst.h,
                        [](QPainter& p) { faces::VsBurst(p); });
  c.mark("VS", VsBurst.picX, VsBurst.picY, VsBurst.w, VsBurst.h);
  c.mark("VS mask", VsBurst.maskX, VsBurst.maskY, VsBurst.w, VsBurst.h);
  for (int t = 0; t < 4; ++t) {
    const Sprite& s = Flames[t];
    scenery::MaskedSprite(c.image(), s.picX, s.picY, s.maskX, s.maskY, s.w, s.h, [t](QPainter& p) { Flame(p, t); });
    c.mark(s.label, s.picX, s.picY, s.w, s.h);
    c.mark("mask", s.maskX, s.maskY, s.w, s.h);
  }
  for (int n = 0; n < FighterCount; ++n) PaintSmallFace(c.image(), SmallFaces[n], Fighters[n]);
  PaintWaitTile(c.image(), WaitTile);
  Label(c.image(), LevelLabel, "LEVEL");
  Label(c.image(), StageLabel, "STAGE");
  LoadingPlate(c.image(), LoadingTop, LoadingBottom);
  // The painters that take a Rect set no marks themselves, unlike the masked sprites above, which
  // are marked as they are painted.
  for (const Rect& r : AllRects) c.mark(r.label, r.x, r.y, r.w, r.h);
}
