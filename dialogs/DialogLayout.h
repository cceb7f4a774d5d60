#pragma once
// The option dialogs' controls as plain data: each at its place and size in
// pixels, with its caption and font. The desktop builds its widgets from
// these tables; the dialogs' logic names the same controls.

namespace iv {

enum class ControlKind { Label, Frame, TextBox, Button, CheckBox, OptionButton };
enum class TextAlign { Left, Centre, Right };

struct DialogControl {
  const char* name;
  ControlKind kind;
  const char* caption;  // "&" marks the access key
  int left, top, width, height;
  int fontPixels;       // a font factor k gives 20k pixels
  const char* font;     // "IPAPGothic", "IPAGothic", "Arial", "Times New Roman"
  TextAlign align = TextAlign::Left;
  bool boxed = false;   // a white box with a single border (labels)
  bool isDefault = false;
  bool autoSize = false;  // as wide as its text, from its left edge
};

// Font factor k x TwipsPerPixelX points is a font 20k pixels high.
constexpr int FactorPixels(double k) { return int(20 * k + 0.5); }

}  // namespace iv
