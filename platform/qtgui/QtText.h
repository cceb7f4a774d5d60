#pragma once
#include "platform/System.h"

namespace iv {

// Text through QPainter straight onto a surface's pixels, antialiasing off.
class QtText : public TextRenderer {
 public:
  void draw(Surface& target, int x, int y, const std::string& utf8, const Font& font, Pixel colour) override;
  int width(const std::string& utf8, const Font& font) override;
};

// PNG sheets through QImage.
class QtSheetLoader : public SheetLoader {
 public:
  bool load(const std::string& path, Surface& out) override;
  bool check(const std::string& path, int width, int height) override;
};

// The Debian font that stands in for a family the game names.
const char* FontStandIn(const std::string& family);

}  // namespace iv
