// The start-up window's please-wait picture.
#include "tools/foundry/Foundry.h"

// Paints straight onto the sheet's image from back to front: sky, sun, ground, then the lettering.
FOUNDRY_SHEET(WAITPIC) {
  QPainter p(&c.image());
  QLinearGradient sky(0, 0, 0, 200);
  sky.setColorAt(0, QColor(20, 24, 60));
  sky.setColorAt(1, QColor(120, 40, 30));
  p.fillRect(0, 0, 300, 200, sky);
  p.setRenderHint(QPainter::Antialiasing, true);
  // A low sun behind the word.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 170, 60));
  p.drawEllipse(QPoint(150, 118), 56, 56);
  // Starts at the sun's centre line, y 118, and so hides its lower half.
  p.fillRect(0, 118, 300, 82, QColor(30, 20, 30));
  QFont big("Liberation Sans");
  // Pixel sizes keep the text the same height whatever the screen's resolution.
  big.setPixelSize(40);
  big.setBold(true);
  big.setItalic(true);
  p.setFont(big);
  p.setPen(QColor(40, 10, 0));
  // The dark copy goes first, 4 right and 4 down, to make a shadow under the bright one.
  p.drawText(QRect(4, 44, 300, 50), Qt::AlignCenter, "IRONVALE");
  p.setPen(QColor(255, 236, 180));
  p.drawText(QRect(0, 40, 300, 50), Qt::AlignCenter, "IRONVALE");
  QFont small("IPAPGothic");
  small.setPixelSize(16);
  p.setFont(small);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 140, 300, 24), Qt::AlignCenter, QString::fromUtf8("しばらくお待ちください"));
  small.setPixelSize(12);
  p.setFont(small);
  p.setPen(QColor(200, 200, 200));
  p.drawText(QRect(0, 168, 300, 20), Qt::AlignCenter, "NOW LOADING...");
  p.end();
  c.mark("please wait", 0, 0, 300, 200);
}
