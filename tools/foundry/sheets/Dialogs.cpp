// The small dialogs' pictures: the "Quit?" and "Goto Title?" speech bubbles
// of the confirmation, the small running Dorrik beside them, and the
// program's icon (an iron shield with a red headband across it).
#include "assets/DialogRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/kit/Fighter.h"

namespace {

constexpr QColor kDialogGrey(192, 192, 192);

QRect RectOf(const iv::DialogRect& r) { return QRect(r.x, r.y, r.w, r.h); }

// A rounded bubble with its tail pointing up at the runner.
void Bubble(QPainter& p, const iv::DialogRect& r, const QString& words, int fontPx) {
  // A clear pixel all round: the outline's soft edge stays inside the picture.
  const QRectF body(r.x + 2.5, r.y + 8.5, r.w - 5, r.h - 11);
  QPainterPath path;
  path.addRoundedRect(body, 10, 10);
  QPainterPath tail;
  const double cx = r.x + r.w / 2.0;
  tail.moveTo(cx - 6, body.top() + 1);
  tail.lineTo(cx + 2, r.y + 2);
  tail.lineTo(cx + 6, body.top() + 1);
  tail.closeSubpath();
  path = path.united(tail);
  p.setPen(QPen(QColor(20, 20, 40), 1.5));
  p.setBrush(QColor(255, 252, 230));
  p.drawPath(path);
  QFont f("Liberation Sans");
  f.setPixelSize(fontPx);
  f.setBold(true);
  f.setItalic(true);
  p.setFont(f);
  p.setPen(QColor(200, 30, 30));
  p.drawText(body, Qt::AlignCenter, words);
}

void Runner(QPainter& p, const iv::DialogRect& r) {
  const kit::Look L = kit::DorrikLook();
  kit::Pose run;
  run.torso = 18;
  run.armNear = {60, 120};
  run.armFar = {-50, 10};
  run.legNear = {70, -10};
  run.legFar = {-40, -100};
  run.face = kit::Face::Grin;
  run.hairFlow = 1;
  // The figure is drawn in a 100x110 cell and shrunk into the small square.
  p.save();
  p.translate(r.x, r.y);
  p.scale(r.w / 100.0, r.h / 110.0 * 1.05);
  p.translate(0, -4);
  kit::DrawFighter(p, L, run);
  p.restore();
}

void Icon(QPainter& p, const iv::DialogRect& r) {
  const QRectF box(r.x, r.y, r.w, r.h);
  QPainterPath shield;
  shield.moveTo(box.center().x(), box.bottom() - 1);
  shield.cubicTo(box.left() + 2, box.bottom() - 8, box.left() + 2, box.top() + 10, box.left() + 3, box.top() + 4);
  shield.lineTo(box.right() - 3, box.top() + 4);
  shield.cubicTo(box.right() - 2, box.top() + 10, box.right() - 2, box.bottom() - 8, box.center().x(), box.bottom() - 1);
  QLinearGradient steel(box.topLeft(), box.bottomRight());
  steel.setColorAt(0, QColor(220, 226, 236));
  steel.setColorAt(0.5, QColor(120, 130, 150));
  steel.setColorAt(1, QColor(60, 64, 80));
  p.setPen(QPen(QColor(20, 20, 30), 1.5));
  p.setBrush(steel);
  p.drawPath(shield);
  // The headband across it, tails flying.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(228, 32, 28));
  p.drawRect(QRectF(box.left() + 3, box.top() + 12, r.w - 6, 5));
  QPainterPath tails;
  tails.moveTo(box.right() - 4, box.top() + 13);
  tails.lineTo(box.right(), box.top() + 9);
  tails.lineTo(box.right(), box.top() + 14);
  p.drawPath(tails);
  QFont f("Liberation Serif");
  f.setPixelSize(15);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(250, 240, 200));
  p.drawText(QRectF(box.left(), box.top() + 16, r.w, 15), Qt::AlignCenter, "IV");
}

}  // namespace

FOUNDRY_SHEET(DIALOGS) {
  QPainter p(&c.image());
  // The dialogs' own grey, so every picture sits on it without a seam.
  p.fillRect(c.image().rect(), kDialogGrey);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  Bubble(p, iv::DialogQuitBubble, "Quit?", 17);
  Bubble(p, iv::DialogTitleBubble, "Goto Title?", 15);
  Runner(p, iv::DialogRunner);
  Icon(p, iv::DialogIcon);
  p.end();
  c.mark("Quit?", RectOf(iv::DialogQuitBubble));
  c.mark("Goto Title?", RectOf(iv::DialogTitleBubble));
  c.mark("runner", RectOf(iv::DialogRunner));
  c.mark("icon", RectOf(iv::DialogIcon));
}
