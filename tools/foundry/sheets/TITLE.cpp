// The title sheet: the sea-and-sky backdrop, the two gulls with their wing
// frames, and the parade of six caption pictures with their masks.
#include <QRandomGenerator>
#include <cmath>

#include "assets/FrontRegions.h"
#include "tools/foundry/sheets/TITLE_Art.h"

using namespace foundry::front;

namespace {

// Fills the 640 by 480 backdrop from back to front: sky, stars, sun, cloud, lightning, sea, then
// the cliff and rocks. Later layers hide parts of earlier ones, so the order matters.
void PaintBackdrop(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  // The fixed seed makes repeated runs scatter things alike. Stars, clouds, glints and foam draw
  // from this one sequence, so an extra draw early on shifts everything random after it.
  QRandomGenerator rng(1997);
  const int horizon = 292;
  // A storm sky burning at the horizon.
  QLinearGradient sky(0, 0, 0, horizon);
  sky.setColorAt(0.0, QColor(12, 6, 30));
  sky.setColorAt(0.35, QColor(70, 20, 60));
  sky.setColorAt(0.7, QColor(190, 60, 40));
  sky.setColorAt(1.0, QColor(255, 170, 60));
  p.fillRect(0, 0, 640, horizon, sky);
  // A few stars high up.
  for (int i = 0; i < 70; ++i) {
    const int x = rng.bounded(640), y = rng.bounded(110);
    // The upper bound is exclusive, so a star's alpha lies between 80 and 249: faint at the least,
    // but never invisible.
    p.setPen(QColor(255, 255, 255, 80 + rng.bounded(170)));
    p.drawPoint(x, y);
  }
  // The setting sun, half drowned.
  QRadialGradient glow(320, horizon, 220);
  // The glow's alpha falls to 0 at radius 220, so it melts into the sky at its sides without a
  // visible rim.
  glow.setColorAt(0, QColor(255, 230, 140, 230));
  glow.setColorAt(0.3, QColor(255, 140, 40, 120));
  glow.setColorAt(1, QColor(255, 80, 20, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(320, horizon), 220, 170);
  p.setBrush(QColor(255, 236, 170));
  // A full disc centred on the horizon. The opaque sea painted later covers its lower half, which
  // is what makes it look sunk.
  p.drawEllipse(QPointF(320, horizon), 58, 58);
  // Banks of storm cloud, lit from below.
  for (int band = 0; band < 4; ++band) {
    const int y0 = 40 + band * 48;
    for (int i = 0; i < 16; ++i) {
      // Centres run from -30 to 669, so some clouds hang over the picture's sides and the banks do
      // not stop short of them.
      const qreal cx = rng.bounded(700) - 30, cy = y0 + rng.bounded(30);
      const qreal rx = 50 + rng.bounded(70), ry = 14 + rng.bounded(14);
      QLinearGradient cg(0, cy - ry, 0, cy + ry);
      cg.setColorAt(0, QColor(30 + band * 10, 14 + band * 6, 40, 230));
      // The underside warms with each lower band, its red going from 150 to 225. The lowest cloud
      // can reach y = 184 + 29 + 27 = 240, still clear of the horizon.
      cg.setColorAt(1, QColor(150 + band * 25, 60 + band * 15, 50, 200));
      p.setBrush(cg);
      p.drawEllipse(QPointF(cx, cy), rx, ry);
    }
  }
  // A lightning bolt over the sea.
  QPainterPath bolt;
  // Right of where the title logo stands, so it never cuts the name.
  bolt.moveTo(600, 40);
  bolt.lineTo(585, 100);
  bolt.lineTo(602, 104);
  bolt.lineTo(578, 180);
  bolt.lineTo(595, 182);
  bolt.lineTo(572, 248);
  // The bolt is an open path, and drawPath would fill it as if closed, so the brush left from the
  // clouds must go first.
  p.setBrush(Qt::NoBrush);
  // Two strokes of the same path: a wide, faint one for the glow, then a thin bright one on top as
  // the core.
  p.setPen(QPen(QColor(180, 200, 255, 90), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(bolt);
  p.setPen(QPen(QColor(250, 250, 255), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(bolt);
  // The sea, dark with a burning road of light.
  QLinearGradient sea(0, horizon, 0, 480);
  sea.setColorAt(0, QColor(60, 30, 60));
  sea.setColorAt(0.4, QColor(20, 20, 50));
  sea.setColorAt(1, QColor(5, 8, 25));
  p.setPen(Qt::NoPen);
  p.fillRect(0, horizon, 640, 480 - horizon, sea);
  for (int y = horizon + 2; y < 480; y += 3) {
    // Depth goes from about 0.01 at the first row to 0.97 at the last, so the road of light widens
    // from about 32 to 186 either side of the middle as it nears the viewer.
    const qreal depth = (y - horizon) / 190.0;
    const qreal half = 30 + depth * 160;
    for (int k = 0; k < 3; ++k) {
      // The literal must stay 2.0: it picks the floating-point overload, giving offsets from -1 up
      // to 1. With a plain 2 the draw would be just 0 or 1.
      const qreal x = 320 + (rng.bounded(2.0) - 1.0) * half;
      const qreal len = 6 + rng.bounded(20) * (1 - depth * 0.5);
      // Glints fade towards the viewer, from an alpha of almost 200 at the horizon to about 64 at
      // the bottom.
      p.setBrush(QColor(255, 180 + rng.bounded(60), 90, int(200 * (1 - depth * 0.7))));
      p.drawRect(QRectF(x, y, len, 1.5));
    }
    p.setBrush(QColor(120, 100, 160, 40));
    p.drawRect(QRectF(rng.bounded(640), y, 12 + rng.bounded(30), 1));
  }
  // The cliff of Ironvale on the left with its iron keep.
  QPainterPath cliff;
  cliff.moveTo(0, 170);
  cliff.lineTo(40, 160);
  cliff.lineTo(70, 186);
  cliff.lineTo(96, 200);
  cliff.lineTo(118, 260);
  cliff.lineTo(140, 300);
  cliff.lineTo(170, 360);
  cliff.lineTo(150, 420);
  cliff.lineTo(0, 430);
  cliff.closeSubpath();
  p.setBrush(QColor(14, 8, 18));
  p.drawPath(cliff);
  p.setBrush(QColor(20, 12, 24));
  p.drawRect(18, 92, 30, 72);   // tower
  p.drawRect(10, 84, 46, 12);   // battlement
  // Five merlons at x = 10 to 50, 6 wide with gaps of 4. The last ends at 56, flush with the
  // battlement, and their feet at y = 84 rest on its top.
  for (int x = 10; x < 56; x += 10) p.drawRect(x, 76, 6, 8);
  p.drawRect(56, 124, 26, 44);
  p.drawRect(52, 118, 34, 8);
  p.setBrush(QColor(255, 190, 80));
  p.drawRect(29, 108, 6, 10);   // lit windows
  p.drawRect(66, 136, 5, 8);
  // Rocks on the right and foam at their feet.
  QPainterPath rocks;
  rocks.moveTo(640, 250);
  rocks.lineTo(600, 262);
  rocks.lineTo(585, 300);
  rocks.lineTo(560, 330);
  rocks.lineTo(545, 400);
  rocks.lineTo(640, 420);
  rocks.closeSubpath();
  p.setBrush(QColor(12, 8, 16));
  p.drawPath(rocks);
  p.setBrush(QColor(230, 220, 255, 120));
  // The ranges follow the foot of the cliff, between (170, 360) and (150, 420); the next loop does
  // the same for the rocks. Moving either outline means moving its foam too.
  for (int i = 0; i < 40; ++i) p.drawEllipse(QPointF(150 + rng.bounded(40), 360 + rng.bounded(60)), 3, 1.5);
  for (int i = 0; i < 40; ++i) p.drawEllipse(QPointF(540 + rng.bounded(40), 330 + rng.bounded(70)), 3, 1.5);
}

// A gull, wings up (frame 0) or down (frame 1), facing left or right.
QImage Gull(int wing, bool facingLeft) {
  // The same 100 by 60 is written again in the marks of the sheet function, so the two must change
  // together.
  QImage img = Layer(100, 60);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  if (!facingLeft) {
    // The gull is drawn facing left, and this mirrors x to 100 - x: the beak's tip goes from 8 to
    // 92. Without the shift, the flipped bird would fall outside the picture.
    p.translate(100, 0);
    p.scale(-1, 1);
  }
  const QColor body(245, 245, 250), grey(150, 155, 170), dark(40, 40, 50);
  QPainterPath wingPath;
  // Both wings share one path, with a second moveTo to separate them. They are painted before the
  // body, which then covers their roots.
  if (wing == 0) {
    wingPath.moveTo(40, 32);
    wingPath.cubicTo(52, 10, 70, 4, 92, 2);
    wingPath.cubicTo(80, 14, 66, 26, 58, 34);
    wingPath.moveTo(46, 32);
    wingPath.cubicTo(40, 12, 30, 6, 14, 4);
    wingPath.cubicTo(24, 16, 32, 28, 40, 36);
  } else {
    wingPath.moveTo(40, 32);
    wingPath.cubicTo(56, 40, 76, 50, 94, 58);
    wingPath.cubicTo(78, 46, 66, 38, 58, 30);
    wingPath.moveTo(46, 32);
    wingPath.cubicTo(38, 44, 28, 52, 14, 58);
    wingPath.cubicTo(26, 44, 34, 36, 40, 30);
  }
  p.setPen(QPen(dark, 1.5));
  p.setBrush(grey);
  p.drawPath(wingPath);
  // Body, head and beak, the head towards the left.
  p.setBrush(body);
  p.drawEllipse(QRectF(26, 26, 44, 14));
  p.drawEllipse(QRectF(18, 22, 16, 14));
  p.setBrush(QColor(255, 190, 40));
  QPolygonF beak;
  beak << QPointF(19, 28) << QPointF(8, 31) << QPointF(19, 32);
  p.drawPolygon(beak);
  p.setBrush(dark);
  p.drawEllipse(QPointF(24, 27), 1.6, 1.6);
  QPolygonF tail;
  tail << QPointF(68, 30) << QPointF(82, 26) << QPointF(80, 36) << QPointF(68, 36);
  p.setBrush(body);
  p.drawPolygon(tail);
  return img;
}

// A plate: a dark translucent-looking board with a metal rim.
void Plate(QPainter& p, const QRectF& r, QColor face = QColor(20, 16, 40)) {
  // RollUp, EnjoyTheShow and CreditCard do not switch on antialiasing themselves, so they rely on
  // calling Plate before they draw anything else.
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(230, 200, 120), 3));
  QLinearGradient g(0, r.top(), 0, r.bottom());
  g.setColorAt(0, face.lighter(160));
  g.setColorAt(1, face);
  p.setBrush(g);
  // A pen 3 wide spreads 1.5 to either side of its line, so the inset of 2 keeps the rim whole
  // when the plate fills its picture.
  p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 10, 10);
  p.setPen(QPen(QColor(120, 90, 40), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(6, 6, -6, -6), 7, 7);
}

QImage RollUp() {
  QImage img = Layer(227, 145);
  QPainter p(&img);
  Plate(p, QRectF(0, 0, 227, 145), QColor(60, 10, 10));
  Lettering l{GameFont("Liberation Sans", 30, true, true), QBrush(FireGradient(20, 60)), Qt::black, 2.5};
  DrawLettering(p, "STEP UP", QRectF(0, 14, 227, 40), l);
  // The same Lettering is reused for the smaller lines: just font and fill change, and the black
  // outline of 2.5 carries over.
  l.font = GameFont("Liberation Sans", 20, true, true);
  l.fill = QBrush(QColor(255, 255, 255));
  DrawLettering(p, "TO THE SCREEN,", QRectF(0, 56, 227, 28), l);
  DrawLettering(p, "CHALLENGER!", QRectF(0, 84, 227, 28), l);
  p.setFont(GameFont("IPAPGothic", 13, false));
  p.setPen(QColor(255, 220, 120));
  p.drawText(QRectF(0, 114, 227, 20), Qt::AlignCenter, QString::fromUtf8("モニターの前に集まれ！"));
  return img;
}

QImage EnjoyTheShow() {
  QImage img = Layer(250, 110);
  QPainter p(&img);
  Plate(p, QRectF(0, 0, 250, 110), QColor(10, 30, 70));
  Lettering l{GameFont("Liberation Sans", 34, true, true), QBrush(SteelGradient(18, 58)), QColor(10, 10, 30), 3};
  DrawLettering(p, "ENJOY", QRectF(0, 10, 250, 48), l);
  l.font = GameFont("Liberation Sans", 26, true, true);
  l.fill = QBrush(FireGradient(60, 92));
  DrawLettering(p, "THE SHOW!", QRectF(0, 56, 250, 40), l);
  return img;
}

// The names share the height under the heading equally, so a card can hold any number that fits.
// The list must not be empty, because the height is divided by its size.
QImage CreditCard(int w, int h, const char* heading, const std::vector<const char*>& lines) {
  QImage img = Layer(w, h);
  QPainter p(&img);
  Plate(p, QRectF(0, 0, w, h));
  Lettering l{GameFont("Liberation Sans", 20, true, true), QBrush(FireGradient(12, 36)), Qt::black, 2};
  DrawLettering(p, heading, QRectF(0, 10, w, 30), l);
  p.setPen(QPen(QColor(230, 200, 120), 1));
  p.drawLine(30, 44, w - 30, 44);
  p.setFont(GameFont("Liberation Sans", 16, true));
  p.setPen(QColor(240, 240, 255));
  // Whole-number division: a height of 160 with three lines gives 33 each, so rows start at 52, 85
  // and 118 and end at 151, inside the plate.
  const int lineH = (h - 60) / int(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    p.drawText(QRectF(0, 52 + lineH * int(i), w, lineH), Qt::AlignCenter, lines[i]);
  return img;
}

QImage TitleLogo() {
  QImage img = Layer(360, 280);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  // A burst of flame-coloured rays behind the name.
  QPainterPath burst;
  const QPointF c(180, 104);
  for (int i = 0; i < 28; ++i) {
    // Each ray fills half of its 1/28 share of the circle, about 6.4 of 12.9 degrees, which leaves
    // equal gaps between rays.
    const qreal a0 = i * M_PI * 2 / 28, a1 = a0 + M_PI / 28;
    const qreal r0 = (i % 2) ? 118 : 96;
    burst.moveTo(c);
    // The long rays reach 118 * 1.45 = 171 sideways and 118 * 0.85 = 100 up or down, which from
    // (180, 104) just stays inside the 360 by 280 picture.
    burst.lineTo(c + QPointF(std::cos(a0) * r0 * 1.45, std::sin(a0) * r0 * 0.85));
    burst.lineTo(c + QPointF(std::cos(a1) * r0 * 1.45, std::sin(a1) * r0 * 0.85));
    burst.closeSubpath();
  }
  QRadialGradient bg(c, 150);
  bg.setColorAt(0, QColor(255, 230, 120));
  bg.setColorAt(0.5, QColor(240, 110, 20));
  bg.setColorAt(1, QColor(150, 20, 10));
  p.setPen(Qt::NoPen);
  p.setBrush(bg);
  p.drawPath(burst);
  // The name in steel, italic and heavy, with a deep red shadow.
  Lettering name{GameFont("Liberation Sans", 84, true, true), QBrush(SteelGradient(66, 140)), QColor(10, 10, 20), 4};
  name.shadow = QPointF(5, 6);
  name.shadowColour = QColor(120, 0, 0);
  name.stretch = 0.78;
  DrawLettering(p, "IRONVALE", QRectF(0, 58, 360, 92), name);
  // The Japanese name beneath, in white on a red band.
  p.setBrush(QColor(170, 0, 0));
  p.setPen(QPen(Qt::black, 2));
  QPolygonF band;
  // The lower edge sits 10 to the left of the upper one, so the band slants like the italic name
  // above it.
  band << QPointF(40, 164) << QPointF(330, 164) << QPointF(320, 196) << QPointF(30, 196);
  p.drawPolygon(band);
  Lettering kana{GameFont("IPAPGothic", 26, true), QBrush(Qt::white), Qt::black, 2};
  DrawLettering(p, QString::fromUtf8("アイアンベイル"), QRectF(30, 164, 300, 32), kana);
  // The prompt and the maker's line.
  Lettering prompt{GameFont("Liberation Sans", 18, true), QBrush(QColor(255, 240, 120)), Qt::black, 2.5};
  DrawLettering(p, "CLICK OR PRESS ANY KEY", QRectF(0, 208, 360, 30), prompt);
  Lettering maker{GameFont("Liberation Sans", 12, true), QBrush(Qt::white), Qt::black, 1.5};
  DrawLettering(p, "(C) 1997 ANVILWORKS", QRectF(0, 246, 360, 22), maker);
  return img;
}

}  // namespace

// Lays out the finished sheet: the backdrop first, then the gulls and parade pictures stamped with
// their masks. Each region is also marked with a label, using the same coordinates as the stamp.
FOUNDRY_SHEET(TITLE) {
  QImage& sheet = c.image();
  {
    // The inner block ends this painter before StampMasked is given the same image, since Qt
    // allows one active painter at a time on an image.
    QPainter p(&sheet);
    PaintBackdrop(p);
  }
  c.mark("background", 0, 0, 640, 480);
  for (int w = 0; w < 2; ++w) {
    // The wing frames are stacked, the second TitleFlyerH below the first, and a picture shares
    // its y with its mask.
    const int y = iv::TitleBirdY + iv::TitleFlyerH * w;
    StampMasked(sheet, Gull(w, true), {iv::TitleBirdAPicX, y}, {iv::TitleBirdAMaskX, y});
    StampMasked(sheet, Gull(w, false), {iv::TitleBirdBPicX, y}, {iv::TitleBirdBMaskX, y});
    c.mark("bird A " + std::to_string(w), iv::TitleBirdAPicX, y, 100, 60);
    c.mark("mask A", iv::TitleBirdAMaskX, y, 100, 60);
    c.mark("bird B " + std::to_string(w), iv::TitleBirdBPicX, y, 100, 60);
    c.mark("mask B", iv::TitleBirdBMaskX, y, 100, 60);
  }
  // The order here must match TitleParade, because the loop pairs the two by index. The marked
  // width and height come from that table and not from these images, so a picture resized here
  // needs its entry changed as well.
  const QImage parade[6] = {
      RollUp(),
      EnjoyTheShow(),
      CreditCard(300, 160, "SCENARIO & CHARACTERS", {"Tetsuro Kanabe", "Mika Oyamadori", "Ren Hagaishi"}),
      CreditCard(300, 140, "PROGRAMMING", {"Shinpei Furuhagane", "Kota Ibarame"}),
      CreditCard(300, 170, "SPECIAL THANKS", {"The Anvilworks crew", "Every test player", "And you!"}),
      TitleLogo(),
  };
  for (int i = 0; i < 6; ++i) {
    const iv::ParadePicture& pp = iv::TitleParade[i];
    StampMasked(sheet, parade[i], {pp.picX, pp.picY}, {pp.maskX, pp.maskY});
    c.mark("parade " + std::to_string(i), pp.picX, pp.picY, pp.w, pp.h);
    c.mark("mask " + std::to_string(i), pp.maskX, pp.maskY, pp.w, pp.h);
  }
}
