// Kumeo, Iyokotu and Vendrel: the three opponents met last.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "tools/foundry/scenery/Kit.h"
#include "tools/foundry/sheets/FACEPortraitKit.h"
#include "tools/foundry/sheets/Looks.h"

namespace faces::paint {

// Kumeo as he fights: the stocky build, the tall black quiff, the yellow
// headband, the red jacket open over a dark shirt.
void DrawKumeo(QPainter& p) {
  const kit::Look L = kit::KumeoLook();
  const Face f{L.skin.base, 1.2, 168, 48};
  // The red jacket with its collar turned up, silver piping on the edges.
  Shoulders(p, L.jacket.base, L.jacket.shade, 96);
  QPainterPath shirt;
  shirt.moveTo(76, 160);
  shirt.lineTo(124, 160);
  shirt.lineTo(116, 200);
  shirt.lineTo(84, 200);
  shirt.closeSubpath();
  Fill(p, shirt, Shade(L.top.base, L.top.shade, 80, 120), 2.5);
  QPainterPath collar;
  collar.moveTo(72, 158);
  collar.lineTo(90, 200);
  collar.lineTo(66, 200);
  collar.lineTo(46, 166);
  collar.lineTo(52, 140);
  collar.closeSubpath();
  Fill(p, collar, L.jacket.base.lighter(118), 2.5);
  Fill(p, OtherSide(collar), L.jacket.shade, 2.5);
  p.setPen(QPen(L.trim.base, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(88, 198), QPointF(71, 160));
  p.drawLine(QPointF(112, 198), QPointF(129, 160));
  Neck(p, f, 22);
  Head(p, f);
  // The quiff: cropped short at the sides, swept up high off the brow and
  // rolled forward at its crest, in glossy black locks.
  QPainterPath quiff;
  quiff.moveTo(52, 104);
  quiff.lineTo(48, 84);
  quiff.cubicTo(44, 62, 52, 46, 62, 40);
  quiff.cubicTo(58, 20, 76, 6, 100, 4);
  quiff.cubicTo(122, 2, 150, 6, 170, 22);
  quiff.lineTo(150, 24);
  quiff.cubicTo(158, 30, 160, 36, 158, 44);
  quiff.lineTo(146, 40);
  quiff.cubicTo(152, 56, 154, 80, 148, 104);
  quiff.lineTo(142, 84);
  quiff.cubicTo(120, 72, 80, 72, 58, 84);
  quiff.closeSubpath();
  Hair(p, f, quiff, L.hair.base.lighter(170), L.hair.base, QColor(140, 150, 190));
  // The locks of the roll, and its gloss.
  p.save();
  p.setClipPath(quiff);
  p.setPen(QPen(L.hair.shade.darker(160), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 4; ++i) {
    QPainterPath lock;
    lock.moveTo(62 + 16 * i, 74 - 2 * i);
    lock.cubicTo(60 + 16 * i, 50, 80 + 18 * i, 20, 118 + 14 * i, 10 + 4 * i);
    p.drawPath(lock);
  }
  p.setPen(QPen(QColor(170, 180, 220), 3, Qt::SolidLine, Qt::RoundCap));
  QPainterPath gloss;
  gloss.moveTo(76, 40);
  gloss.cubicTo(86, 20, 110, 12, 136, 14);
  p.drawPath(gloss);
  p.restore();
  // The yellow headband across the forehead, its tails flying to the right.
  QPainterPath band;
  band.moveTo(50, 78);
  band.quadTo(100, 62, 150, 78);
  band.lineTo(150, 90);
  band.quadTo(100, 74, 50, 90);
  band.closeSubpath();
  QPainterPath tails;
  tails.moveTo(148, 80);
  tails.cubicTo(166, 74, 176, 64, 192, 60);
  tails.lineTo(186, 74);
  tails.cubicTo(174, 80, 164, 88, 150, 90);
  tails.moveTo(148, 84);
  tails.cubicTo(168, 90, 178, 98, 190, 110);
  tails.lineTo(176, 110);
  tails.cubicTo(168, 102, 160, 96, 150, 92);
  Fill(p, tails, L.band.shade, 2.5);
  Fill(p, band, Shade(L.band.base, L.band.shade), 2.5);
  // Two locks escaped from the quiff, falling over the band.
  QPainterPath locks;
  locks.moveTo(70, 72);
  locks.cubicTo(64, 84, 66, 94, 74, 102);
  locks.cubicTo(74, 92, 78, 84, 84, 76);
  locks.closeSubpath();
  locks.moveTo(84, 70);
  locks.cubicTo(82, 80, 86, 88, 92, 94);
  locks.cubicTo(92, 86, 94, 80, 98, 72);
  locks.closeSubpath();
  Fill(p, locks, Shade(L.hair.base.lighter(170), L.hair.base), 2.2);
  Brows(p, 92, 5, Ink, 6.5);
  Eyes2(p, 104, Eyes::Fierce, QColor(70, 40, 24), 21);
  Nose(p, f, 122);
  MouthAt(p, 146, Mouth::Grin, 14);
}

// Iyokotu as she fights: a round forest beast with big ears, a dark mask
// round her eyes, a pale muzzle, a leaf on her crown and a ringed tail.
void DrawIyokotu(QPainter& p) {
  const kit::Look L = kit::IyokotuLook();
  const QColor fur = L.pants.base, furDark = L.pants.shade, pale = L.top.base, dark = L.hair.base;
  // The ringed tail curling up behind her shoulder.
  QPainterPath tail;
  tail.moveTo(132, 196);
  tail.cubicTo(176, 190, 196, 150, 186, 108);
  tail.cubicTo(180, 82, 160, 74, 150, 86);
  tail.cubicTo(164, 100, 166, 140, 128, 168);
  tail.closeSubpath();
  Fill(p, tail, Shade(dark.lighter(125), dark, 130, 195), 3);
  p.save();
  p.setClipPath(tail);
  p.setPen(QPen(L.hair.shade.darker(140), 9, Qt::SolidLine, Qt::FlatCap));
  for (double y : {170.0, 140.0, 112.0}) p.drawLine(QPointF(130, y + 16), QPointF(196, y - 10));
  p.restore();
  QPainterPath tip;
  tip.addEllipse(QPointF(164, 86), 14, 11);
  Fill(p, tip.intersected(tail.united(tip)), pale, 2.5);
  // The round furry body with its pale chest.
  QPainterPath body;
  body.moveTo(22, 200);
  body.cubicTo(20, 160, 50, 146, 100, 146);
  body.cubicTo(150, 146, 180, 160, 178, 200);
  body.closeSubpath();
  Fill(p, body, Shade(fur, furDark, 20, 180), 3);
  QPainterPath chest;
  chest.addEllipse(QRectF(62, 150, 76, 70));
  Fill(p, chest.intersected(body), pale, 2.2);
  // Big ears, the far side darker, pale inside.
  for (bool right : {false, true}) {
    QPainterPath ear;
    ear.moveTo(52, 66);
    ear.cubicTo(34, 40, 36, 10, 52, 6);
    ear.cubicTo(70, 10, 86, 30, 86, 46);
    ear.closeSubpath();
    QPainterPath inner;
    inner.moveTo(58, 56);
    inner.cubicTo(46, 40, 46, 22, 54, 18);
    inner.cubicTo(66, 24, 76, 34, 76, 46);
    inner.closeSubpath();
    Fill(p, right ? OtherSide(ear) : ear, Shade(fur, furDark), 3);
    Fill(p, right ? OtherSide(inner) : inner, pale.darker(108), 1.8);
  }
  // The head, wider than a man's, with cheek tufts.
  QPainterPath head;
  head.moveTo(100, 30);
  head.cubicTo(150, 30, 170, 64, 166, 100);
  head.lineTo(184, 112);
  head.lineTo(164, 118);
  head.lineTo(178, 134);
  head.lineTo(154, 134);
  head.cubicTo(140, 156, 120, 164, 100, 164);
  head.cubicTo(80, 164, 60, 156, 46, 134);
  head.lineTo(22, 134);
  head.lineTo(36, 118);
  head.lineTo(16, 112);
  head.lineTo(34, 100);
  head.cubicTo(30, 64, 50, 30, 100, 30);
  head.closeSubpath();
  Fill(p, head, Shade(fur, furDark, 30, 170), 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 60));
  p.drawEllipse(QPointF(82, 50), 22, 8);
  // The dark mask across both eyes.
  QPainterPath mask;
  mask.moveTo(40, 102);
  mask.cubicTo(48, 80, 80, 78, 100, 92);
  mask.cubicTo(120, 78, 152, 80, 160, 102);
  mask.cubicTo(150, 122, 124, 120, 100, 108);
  mask.cubicTo(76, 120, 50, 122, 40, 102);
  mask.closeSubpath();
  Fill(p, mask, L.hair.shade, 2);
  // Round bright eyes in it.
  for (double ex : {72.0, 128.0}) {
    p.setPen(InkPen(2));
    p.setBrush(QColor(252, 250, 240));
    p.drawEllipse(QPointF(ex, 100), 13, 14);
    QRadialGradient g(ex + 2, 101, 10);
    g.setColorAt(0, QColor(90, 60, 40));
    g.setColorAt(1, L.eye);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(ex + 2, 101), 9, 10.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(ex + 5, 96), 3.6, 3.6);
    p.drawEllipse(QPointF(ex - 2, 105), 1.6, 1.6);
  }
  // The pale muzzle, the black button nose and a small smile with a fang.
  QPainterPath muzzle;
  muzzle.addEllipse(QPointF(100, 134), 30, 22);
  Fill(p, muzzle, Shade(pale, pale.darker(118), 70, 130), 2.4);
  QPainterPath nose;
  nose.addEllipse(QPointF(100, 122), 9, 6.5);
  Fill(p, nose, L.outline, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawEllipse(QPointF(97, 120), 3, 1.8);
  p.setPen(InkPen(2.2));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(100, 128), QPointF(100, 138));
  QPainterPath smile;
  smile.moveTo(86, 138);
  smile.quadTo(93, 146, 100, 138);
  smile.quadTo(107, 146, 114, 138);
  p.drawPath(smile);
  QPainterPath fang;
  fang.moveTo(104, 141);
  fang.lineTo(108, 141);
  fang.lineTo(106, 147);
  fang.closeSubpath();
  Fill(p, fang, QColor(255, 255, 255), 1);
  Blush(p);
  // The leaf on her crown.
  QPainterPath leaf;
  leaf.moveTo(100, 36);
  leaf.cubicTo(90, 20, 96, 6, 114, 2);
  leaf.cubicTo(120, 18, 114, 30, 100, 36);
  leaf.closeSubpath();
  Fill(p, leaf, Shade(L.band.base, L.band.shade, 92, 120), 2.2);
  p.setPen(QPen(L.band.shade.darker(130), 1.6));
  p.drawLine(QPointF(100, 36), QPointF(112, 8));
}

// Vendrel as he fights: the horned helm with its glowing eyes and gold
// crest, dark plate with gold rims, the chest gem and the crimson cape.
void DrawVendrel(QPainter& p) {
  const kit::Look L = kit::VendrelLook();
  const QColor plate = L.top.base, plateDark = L.top.shade, gold = L.trim.base, helm = L.hair.base;
  // A fire aura behind him.
  QPainterPath aura = Spikes(100, 120, 66, 84, 16, 28, -0.5, M_PI + 0.5, 99);
  QRadialGradient fire(100, 120, 120);
  fire.setColorAt(0, QColor(255, 240, 120));
  fire.setColorAt(0.5, QColor(255, 130, 20));
  fire.setColorAt(1, QColor(200, 20, 10));
  Fill(p, aura, fire, 0);
  // The crimson cape behind his shoulders.
  QPainterPath cape;
  cape.moveTo(6, 200);
  cape.cubicTo(8, 160, 30, 134, 60, 128);
  cape.lineTo(140, 128);
  cape.cubicTo(170, 134, 192, 160, 194, 200);
  cape.closeSubpath();
  Fill(p, cape, Shade(L.jacket.base, L.jacket.shade, 6, 194), 3);
  // The breastplate with the gem, and the gorget under the jaw.
  QPainterPath chest;
  chest.moveTo(50, 200);
  chest.lineTo(54, 156);
  chest.quadTo(100, 140, 146, 156);
  chest.lineTo(150, 200);
  chest.closeSubpath();
  Fill(p, chest, Shade(plate, plateDark, 50, 150), 3);
  p.setPen(QPen(gold, 3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(100, 152), QPointF(100, 198));
  QPainterPath gem;
  gem.addEllipse(QPointF(100, 180), 9, 9);
  Fill(p, gem, QRadialGradient(98, 177, 10), 0);
  {
    QRadialGradient g(97, 177, 10);
    g.setColorAt(0, L.band.base.lighter(160));
    g.setColorAt(1, L.band.shade);
    p.setPen(QPen(gold, 3));
    p.setBrush(g);
    p.drawEllipse(QPointF(100, 180), 9, 9);
  }
  // Pauldrons, gold-rimmed, with a stud each.
  for (bool right : {false, true}) {
    QPainterPath pad;
    pad.moveTo(14, 190);
    pad.cubicTo(10, 150, 34, 132, 66, 136);
    pad.cubicTo(78, 150, 74, 176, 58, 194);
    pad.closeSubpath();
    QPainterPath rim;
    rim.moveTo(16, 184);
    rim.cubicTo(14, 152, 36, 140, 64, 142);
    Fill(p, right ? OtherSide(pad) : pad, Shade(plate.lighter(115), plateDark, 10, 80), 3);
    p.setPen(QPen(gold, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(right ? OtherSide(rim) : rim);
    p.setPen(InkPen(1.5));
    p.setBrush(gold);
    p.drawEllipse(QPointF(right ? 160 : 40, 164), 5, 5);
  }
  // The jaw below the helm, grey as old iron.
  QPainterPath jaw;
  jaw.moveTo(62, 110);
  jaw.lineTo(138, 110);
  jaw.cubicTo(140, 136, 124, 158, 100, 160);
  jaw.cubicTo(76, 158, 60, 136, 62, 110);
  jaw.closeSubpath();
  Fill(p, jaw, Shade(QColor(176, 168, 186), QColor(112, 104, 130), 62, 138), 3);
  MouthAt(p, 142, Mouth::Smirk, 13);
  // Horns sweeping out from the helm and up.
  for (bool right : {false, true}) {
    QPainterPath horn;
    horn.moveTo(60, 70);
    horn.cubicTo(34, 66, 18, 48, 20, 12);
    horn.cubicTo(30, 34, 46, 46, 70, 50);
    horn.closeSubpath();
    Fill(p, right ? OtherSide(horn) : horn, Shade(L.skin.base, L.skin.shade, 18, 70), 3);
    p.setPen(QPen(L.skin.shade, 1.6));
    p.setBrush(Qt::NoBrush);
    for (double t : {0.3, 0.55}) {
      const QPointF a(60 - 30 * t, 70 - 18 * t - 12 * t), b(70 - 26 * t, 50 - 10 * t);
      p.drawLine(right ? QPointF(200 - a.x(), a.y()) : a, right ? QPointF(200 - b.x(), b.y()) : b);
    }
  }
  // The helm: a dome with a brow ridge, cheek guards and a gold crest.
  QPainterPath dome;
  dome.moveTo(54, 122);
  dome.cubicTo(44, 60, 62, 30, 100, 28);
  dome.cubicTo(138, 30, 156, 60, 146, 122);
  dome.lineTo(130, 126);
  dome.lineTo(126, 108);
  dome.lineTo(74, 108);
  dome.lineTo(70, 126);
  dome.closeSubpath();
  Fill(p, dome, Shade(helm.lighter(130), helm, 50, 150), 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 50));
  p.drawEllipse(QPointF(84, 48), 16, 7);
  QPainterPath crest;
  crest.moveTo(94, 30);
  crest.lineTo(100, 22);
  crest.lineTo(106, 30);
  crest.lineTo(104, 76);
  crest.lineTo(96, 76);
  crest.closeSubpath();
  Fill(p, crest, Shade(gold.lighter(120), L.trim.shade, 94, 106), 2);
  // The visor's slit and the eyes glowing in it.
  QPainterPath slit;
  slit.moveTo(62, 86);
  slit.lineTo(138, 86);
  slit.lineTo(132, 100);
  slit.lineTo(68, 100);
  slit.closeSubpath();
  Fill(p, slit, QColor(10, 6, 14), 2);
  for (double ex : {82.0, 118.0}) {
    QRadialGradient g(ex, 93, 12);
    g.setColorAt(0, QColor(255, 250, 200));
    g.setColorAt(0.35, L.eye);
    g.setColorAt(1, QColor(L.eye.red(), L.eye.green(), L.eye.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(ex, 93), 13, 7);
    p.setBrush(QColor(255, 250, 210));
    QPainterPath e;
    e.moveTo(ex - 9, ex < 100 ? 90 : 94);
    e.lineTo(ex + 9, ex < 100 ? 94 : 90);
    e.lineTo(ex + (ex < 100 ? 7 : -7), 97);
    e.closeSubpath();
    p.drawPath(e);
  }
  p.setPen(QPen(gold, 2.4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(60, 84), QPointF(140, 84));
}

}  // namespace faces::paint
