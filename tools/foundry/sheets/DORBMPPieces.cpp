// The rest of the hero's sheet: the hero shot, sparks, story marks, speech
// balloons, story props, the status panel's digits and name plates, and the
// masks that only darken (shadow strip, dimming pattern).
#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QTransform>
#include <cmath>

#include "assets/DorbmpRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/kit/Effects.h"
#include "tools/foundry/kit/Sprite.h"

namespace dorbmp {
namespace {

// Builds each picture as its own QImage, and PaintPieces at the end hands every one to the kit
// together with the sheet region it belongs to. Most builders pass a painting lambda to
// kit::RenderCell with a fixed cell size, while the name plates, shadow strip and dimming pattern
// fill an ARGB32 image themselves. The builders share only this ink colour and the bold font
// helper, so none relies on another having run. Cell sizes are literals here while regions come
// from the header, so a change to one has to be checked against the other.
const QColor kInk(24, 16, 30);

// Sized in pixels rather than points, so the glyphs do not change with the paint device's
// resolution.
QFont Bold(int px, bool italic = false) {
  QFont f("Liberation Sans");
  f.setPixelSize(px);
  f.setBold(true);
  f.setItalic(italic);
  return f;
}

QImage Shot() {
  return kit::RenderCell(63, 70, [](QPainter& p) {
    kit::EnergyBall(p, QPointF(40, 35), 17, 38, QColor(60, 120, 255), QColor(150, 210, 255), QColor(255, 255, 255),
                    QColor(20, 30, 110));
    // The dice start from a constant. The three bolts leave the ball's centre for points 10 to 20
    // right of it and up to 20 above or below.
    kit::Dice d(3);
    for (int i = 0; i < 3; ++i)
      kit::Lightning(p, QPointF(40, 35), QPointF(40 + d.range(10, 20), 35 + d.range(-20, 20)), 3, 3, d,
                     QColor(230, 245, 255), QColor(40, 90, 220), 1.2);
  });
}

QImage HitSpark() {
  return kit::RenderCell(75, 70, [](QPainter& p) {
    kit::Starburst(p, QPointF(37, 35), 33, 12, 8, 8, QColor(255, 150, 30), QColor(255, 235, 90),
                   QColor(255, 255, 240), QColor(120, 30, 10));
  });
}

QImage ClashSpark() {
  return kit::RenderCell(75, 70, [](QPainter& p) {
    kit::Starburst(p, QPointF(37, 35), 34, 14, 10, 0, QColor(120, 90, 255), QColor(140, 220, 255),
                   QColor(255, 255, 255), QColor(30, 20, 110));
    p.setPen(QPen(QColor(255, 255, 255), 2));
    // Without clearing the brush, the ellipse would be filled with whatever brush is current and
    // cover the burst; only its ring is wanted.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(37, 35), 19, 17);
  });
}

QImage Exclamation() {
  return kit::RenderCell(75, 75, [](QPainter& p) {
    QPainterPath bar;
    bar.moveTo(30, 6);
    bar.lineTo(48, 6);
    bar.lineTo(42, 48);
    bar.lineTo(34, 48);
    bar.closeSubpath();
    // The dot joins the bar's path, so a single drawPath gives both the same fill and outline. The
    // bar ends at y 48 and the dot starts at 54, so they stay apart.
    bar.addEllipse(QPointF(38, 61), 7, 7);
    p.setPen(QPen(kInk, 3));
    p.setBrush(QColor(255, 220, 40));
    p.drawPath(bar.simplified());
    // Little shock lines around it.
    p.setPen(QPen(QColor(255, 120, 40), 3, Qt::SolidLine, Qt::RoundCap));
    // The four lines mirror each other about x = 38, the centre of the dot: 14 pairs with 62, and
    // 10 with 66.
    p.drawLine(QPointF(14, 14), QPointF(22, 22));
    p.drawLine(QPointF(62, 14), QPointF(54, 22));
    p.drawLine(QPointF(10, 36), QPointF(20, 36));
    p.drawLine(QPointF(66, 36), QPointF(56, 36));
  });
}

QImage Question() {
  return kit::RenderCell(75, 75, [](QPainter& p) {
    QFont f = Bold(66);
    QPainterPath q;
    // The point is the left end of the text's baseline, not its top corner. Going through a path
    // lets the glyph take both an ink outline and a fill; drawText would use the pen colour alone.
    q.addText(QPointF(18, 64), f, "?");
    p.setPen(QPen(kInk, 3));
    p.setBrush(QColor(120, 220, 255));
    p.drawPath(q);
  });
}

QImage Sweat() {
  return kit::RenderCell(30, 30, [](QPainter& p) {
    QPainterPath drop;
    drop.moveTo(15, 2);
    drop.cubicTo(18, 10, 25, 15, 25, 20);
    drop.cubicTo(25, 26, 20, 28, 15, 28);
    drop.cubicTo(10, 28, 5, 26, 5, 20);
    // Ends on the starting tip at (15, 2), which closes the outline without closeSubpath.
    drop.cubicTo(5, 15, 12, 10, 15, 2);
    p.setPen(QPen(QColor(20, 40, 90), 1.6));
    p.setBrush(QColor(140, 200, 255));
    p.drawPath(drop);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 250, 255));
    p.drawEllipse(QPointF(11, 19), 2.5, 4);
  });
}

// Talk balloon: a white oval with a tail pointing down towards the speaker.
QImage TalkBalloon(bool hero) {
  return kit::RenderCell(152, 98, [hero](QPainter& p) {
    QPainterPath b;
    b.addEllipse(QRectF(3, 6, 146, 66));
    QPainterPath tail;
    if (hero) {
      // Both tails begin and end inside the oval, whose lower edge is at y 72, so the union below
      // leaves no gap. The hero's tip leans left to x 44, the opponent's right to x 104.
      tail.moveTo(58, 62);
      tail.quadTo(56, 84, 44, 95);
      tail.quadTo(70, 84, 80, 64);
    } else {
      tail.moveTo(72, 64);
      tail.quadTo(92, 82, 104, 95);
      tail.quadTo(100, 80, 96, 62);
    }
    tail.closeSubpath();
    p.setPen(QPen(kInk, 2.4));
    p.setBrush(QColor(255, 255, 255));
    // United first, because drawing the two paths separately would leave an ink line where the
    // tail meets the oval.
    p.drawPath(b.united(tail));
    p.setPen(QPen(QColor(210, 220, 235), 2));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. From
    // 200 through 320 degrees is the lower inside edge, a soft shade.
    p.drawArc(QRectF(14, 14, 124, 52), 200 * 16, 120 * 16);
  });
}

// Shout balloon: a spiky white burst, its body wide enough for a line of
// nine characters, and of thirteen when widened.
QImage ShoutBalloon() {
  return kit::RenderCell(152, 98, [](QPainter& p) {
    QPolygonF poly;
    const int spikes = 18;
    const double kPi = 3.14159265358979323846;
    for (int i = 0; i < spikes * 2; ++i) {
      const double a = i * kPi / spikes;
      const bool out = i % 2 == 0;
      const double rx = out ? 72 : 64, ry = out ? 46 : 34;
      // Every third spike keeps its full length and the others shrink to 0.93, so the burst looks
      // uneven. For i = 0 the tip lies 72 out; for i = 2 the horizontal radius is about 67, still
      // beyond the valleys' 64.
      const double wob = out ? ((i / 2) % 3 == 0 ? 1.0 : 0.93) : 1.0;
      poly << QPointF(76 + std::cos(a) * rx * wob, 48 + std::sin(a) * ry * wob);
    }
    p.setPen(QPen(kInk, 2.4));
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(poly);
  });
}

// The blanket over the two sleepers, with the tissue box in its left 50 columns.
QImage Blanket() {
  return kit::RenderCell(160, 89, [](QPainter& p) {
    // Tissue box.
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(120, 190, 230));
    p.drawRect(QRectF(6, 58, 38, 28));
    p.setBrush(QColor(250, 250, 255));
    QPainterPath tissue;
    tissue.moveTo(18, 58);
    tissue.cubicTo(16, 46, 30, 50, 24, 40);
    tissue.cubicTo(34, 46, 32, 52, 32, 58);
    tissue.closeSubpath();
    p.drawPath(tissue);
    p.setPen(QPen(QColor(255, 255, 255), 2));
    p.drawLine(QPointF(10, 70), QPointF(40, 70));
    // Quilt with two lumps.
    QPainterPath q;
    q.moveTo(54, 86);
    // No control point lies left of x 52, and a Bezier curve stays within its control points, so
    // the quilt keeps clear of the tissue box's columns.
    q.cubicTo(52, 50, 74, 28, 92, 36);
    q.cubicTo(104, 20, 126, 16, 140, 34);
    q.cubicTo(156, 44, 158, 70, 156, 86);
    q.closeSubpath();
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(220, 90, 120));
    p.drawPath(q);
    p.save();
    // The slanted stripes and the hem line overshoot the quilt and are cut at its outline. The
    // restore below drops the clip again.
    p.setClipPath(q);
    p.setPen(QPen(QColor(255, 200, 210), 3));
    for (int x = 40; x < 180; x += 16) p.drawLine(QPointF(x, 90), QPointF(x + 30, 10));
    p.setPen(QPen(QColor(160, 50, 80), 2));
    p.drawLine(QPointF(54, 78), QPointF(156, 78));
    p.restore();
  });
}

QImage CrumpledSheet() {
  return kit::RenderCell(83, 60, [](QPainter& p) {
    QPolygonF s;
    s << QPointF(4, 50) << QPointF(10, 30) << QPointF(22, 34) << QPointF(30, 18) << QPointF(44, 26) << QPointF(58, 14)
      << QPointF(66, 28) << QPointF(78, 30) << QPointF(80, 52) << QPointF(60, 57) << QPointF(40, 54) << QPointF(20, 58);
    p.setPen(QPen(QColor(150, 150, 170), 1.5));
    p.setBrush(QColor(240, 240, 250));
    p.drawPolygon(s);
    p.setPen(QPen(QColor(180, 180, 200), 1.5));
    // Each crease starts just under a notch of the outline, so the folds seem to run down from the
    // rim.
    p.drawLine(QPointF(22, 36), QPointF(30, 50));
    p.drawLine(QPointF(44, 28), QPointF(48, 50));
    p.drawLine(QPointF(64, 30), QPointF(60, 48));
  });
}

QImage Digits(int w, int h, int pitch, int px, bool big) {
  const auto draw = [&](QPainter& p) {
    const QFont f = Bold(px);
    for (int d = 0; d < 10; ++d) {
      QPainterPath t;
      t.addText(0, 0, f, QString::number(d));
      // The fit works from the glyph's real outline, not its font advance, so side bearings take
      // no room in the cell.
      const QRectF b = t.boundingRect();
      // Fit each glyph to its cell, leaving a pixel for the rim of the big set.
      const double m = big ? 1.5 : 0.5;
      const double sx = (w - 2 * m) / b.width(), sy = (h - 2 * m) / b.height();
      QTransform fit;
      // Qt applies these in reverse: the glyph moves to the origin, is scaled, and then goes to
      // its cell. Another order would scale the offsets too.
      fit.translate(pitch * d + m, m);
      // The height always fills the cell, but the width scale is capped at 0.8 of the height scale
      // so a narrow "1" is not stretched. In the big set a glyph 5 wide and 19 high gets min(3.8,
      // 0.97), about 4.8 pixels wide.
      fit.scale(std::min(sx, sy * 0.8), sy);
      fit.translate(-b.left(), -b.top());
      t = fit.map(t);
      // Centres what the cap left narrow; that 4.8 pixel glyph moves right by about 7.1 of the 19
      // available.
      t.translate((w - 2 * m - t.boundingRect().width()) / 2, 0);
      if (big) {
        QLinearGradient g(0, 0, 0, h);
        g.setColorAt(0, QColor(255, 252, 170));
        g.setColorAt(0.45, QColor(255, 184, 40));
        g.setColorAt(1, QColor(214, 54, 18));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
      } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 240, 120));
      }
      p.drawPath(t);
    }
  };
  // The last cell needs no gap after it, hence nine pitches plus one width: 150 for the small set,
  // whose cells touch, and 229 for the big one, which leaves a column between cells.
  return kit::RenderCell(pitch * 9 + w, h, draw, big ? kInk : QColor());
}

QImage NamePlates() {
  static const char* const names[6] = {"VIV-IVUVAVU", "JENNIFER", "TAKOMATU", "KUMEO", "IYOKOTU", "VENDREL"};
  QImage img(828, 22, QImage::Format_ARGB32);
  img.fill(Qt::black);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, true);
  for (int n = 0; n < 6; ++n) {
    const QRectF r(138 * n, 0, 138, 22);
    QLinearGradient g(0, 0, 0, 22);
    g.setColorAt(0, QColor(110, 20, 30));
    g.setColorAt(0.5, QColor(60, 10, 20));
    g.setColorAt(1, QColor(30, 6, 12));
    p.fillRect(r, g);
    p.setPen(QColor(230, 170, 60));
    // Half-pixel offsets centre the one-pixel pen on whole pixels, so antialiasing does not smear
    // the border over two.
    p.drawRect(r.adjusted(0.5, 0.5, -1.5, -1.5));
    const QFont f = Bold(14, true);
    p.setFont(f);
    p.setPen(QColor(20, 0, 0));
    // The dark copy, one pixel right and down, must come first so the light lettering lies over
    // it.
    p.drawText(r.translated(1, 1), Qt::AlignCenter, names[n]);
    p.setPen(QColor(255, 236, 170));
    p.drawText(r, Qt::AlignCenter, names[n]);
  }
  return img;
}

// One dithered ellipse per camera height; the higher the camera has risen,
// the higher the hero, and the smaller and fainter his shadow.
QImage ShadowStrip() {
  const int rows = iv::DorShadowTopScroll - iv::DorShadowBottomScroll + 1;
  QImage img(100, 13 * rows, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  for (int s = iv::DorShadowTopScroll; s >= iv::DorShadowBottomScroll; --s) {
    // Turns a sheet position into a row of this image. Scroll 20 sits at the home position, and
    // each step down lies 13 pixels lower. The region's y must match the topmost scroll's row, or
    // pixels would fall outside the image.
    const int top = iv::DorShadowHomeY + 13 * (20 - s) - iv::DorShadowStrip.y;
    const double rise = std::max(0, 20 - s);
    // A rise of 10 gives radii of 26 and 4.1; the floors of 14 and 2.5 keep a shadow visible
    // however high the camera goes. Scrolls above 20 count as no rise.
    const double rx = std::max(14.0, 40 - rise * 1.4), ry = std::max(2.5, 5.5 - rise * 0.14);
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x < 100; ++x) {
        // Measured from the pixel's centre to the cell's middle and divided by the radii, so d
        // below 1 means inside the ellipse.
        const double dx = (x + 0.5 - 50) / rx, dy = (y + 0.5 - 6.5) / ry;
        const double d = dx * dx + dy * dy;
        const bool core = d < 0.45, edge = d < 1.0 && ((x + y) % 2 == 0);
        // The core is solid while the rise is below 4 and then thins to the same checkerboard as
        // the edge. Pixels are either opaque black or clear, so the fading comes from the pattern,
        // not from alpha.
        if (core ? ((x + y) % 2 == 0 || rise < 4) : edge) img.setPixel(x, top + y, qRgba(0, 0, 0, 255));
      }
  }
  return img;
}

QImage Dimming() {
  QImage img(77, 52, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  for (int y = 0; y < 52; ++y)
    for (int x = 0; x < 77; ++x)
      if ((x + y) % 2 == 0) img.setPixel(x, y, qRgba(0, 0, 0, 255));
  return img;
}

}  // namespace

void PaintPieces(foundry::SheetCanvas& c) {
  kit::PlaceFaced(c, iv::DorShot, Shot(), true);
  kit::Place(c, iv::DorHitSpark, HitSpark());
  kit::Place(c, iv::DorClashSpark, ClashSpark());
  kit::Place(c, iv::DorExclamation, Exclamation());
  kit::Place(c, iv::DorQuestion, Question());
  kit::Place(c, iv::DorSweat, Sweat());
  kit::Place(c, iv::DorBalloonHero, TalkBalloon(true));
  kit::Place(c, iv::DorBalloonOpp, TalkBalloon(false));
  kit::Place(c, iv::DorBalloonShout, ShoutBalloon());
  kit::Place(c, iv::DorBlanket, Blanket());
  kit::Place(c, iv::DorCrumpledSheet, CrumpledSheet());
  kit::Place(c, iv::DorSmallDigits, Digits(15, 18, 15, 17, false));
  kit::Place(c, iv::DorBigDigits, Digits(22, 26, 23, 26, true));
  kit::Place(c, iv::DorNamePlates, NamePlates());
  kit::Place(c, iv::DorShadowStrip, ShadowStrip());
  kit::Place(c, iv::DorDimming, Dimming());
}

}  // namespace dorbmp
