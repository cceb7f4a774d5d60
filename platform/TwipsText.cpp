/*
 * Turns twip positions and point sizes into whole pixels and hands the text to a TextRenderer.
 * PrintWithPen makes a font from the pen and goes on through PrintAtTwips, which rounds both
 * coordinates.
 */
#include "platform/TwipsText.h"

#include <cmath>

namespace iv {

int TwipsToPixels(double twips, int twipsPerPixel) {
  if (twipsPerPixel <= 0) return 0;
  // std::round would take -0.5 to -1, away from zero; adding a half and flooring moves every half
  // the same way.
  return int(std::floor(twips / twipsPerPixel + 0.5));
}

// 9 points at 15 twips per pixel are 180 twips, so 12 pixels.
int FontPixelHeight(double points, int twipsPerPixel) {
  // 20 twips to the point.
  return TwipsToPixels(points * 20, twipsPerPixel);
}

int CharCount(const std::string& utf8) {
  int n = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped, so a three-byte kana counts once.
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

void PrintAtTwips(TextRenderer& text, Surface& target, double xTwips, double yTwips, int twipsPerPixelX,
                  int twipsPerPixelY, const std::string& utf8, const Font& font, Pixel colour) {
  if (utf8.empty()) return;
  text.draw(target, TwipsToPixels(xTwips, twipsPerPixelX), TwipsToPixels(yTwips, twipsPerPixelY), utf8, font, colour);
}

void PrintWithPen(TextRenderer& text, Surface& target, const TextPen& pen, int twipsPerPixelX, int twipsPerPixelY,
                  const std::string& utf8) {
  const Font font{pen.fontName, FontPixelHeight(pen.fontPoints, twipsPerPixelY), false};
  PrintAtTwips(text, target, pen.currentX, pen.currentY, twipsPerPixelX, twipsPerPixelY, utf8, font, pen.foreColour);
}

}  // namespace iv
