#pragma once
// Text placed the way the old toolkit placed it on surfaces scaled in twips:
// a pen with a font size in points, a colour and a cursor in twips, printed
// transparently. Counting is by characters (code points), never bytes.
#include <string>

#include "platform/System.h"

namespace iv {

// Twips to pixels. A position that falls on half a pixel goes to the pixel
// on its right (or below), for negative positions too: 30.5 gives 31, -0.5
// gives 0.
int TwipsToPixels(double twips, int twipsPerPixel);

// A font of k x TwipsPerPixelX points is 20k pixels high.
int FontPixelHeight(double points, int twipsPerPixel);

// Characters of a UTF-8 text, one each whatever their width on screen.
int CharCount(const std::string& utf8);

// Prints utf8 with its top-left at (xTwips, yTwips), without a background.
void PrintAtTwips(TextRenderer& text, Surface& target, double xTwips, double yTwips, int twipsPerPixelX,
                  int twipsPerPixelY, const std::string& utf8, const Font& font, Pixel colour);

// A surface's text settings: font name and size, colour and cursor.
struct TextPen {
  std::string fontName = "MS Gothic";
  double fontPoints = 9;
  Pixel foreColour = Black;
  double currentX = 0, currentY = 0;  // twips
};

// Prints at the pen's cursor in the pen's font and colour.
void PrintWithPen(TextRenderer& text, Surface& target, const TextPen& pen, int twipsPerPixelX, int twipsPerPixelY,
                  const std::string& utf8);

}  // namespace iv
