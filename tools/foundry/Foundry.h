#pragma once
// The foundry's frame: each sheet is painted by one function registered
// under the sheet's name; the canvas records labelled regions for the
// contact sheet.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>
#include <string>
#include <vector>

namespace foundry {

struct Region {
  std::string label;
  QRect rect;
};

class SheetCanvas {
 public:
  SheetCanvas(int w, int h, QColor background = Qt::black);
  QImage& image() { return image_; }
  // Names a region for the contact sheet.
  void mark(const std::string& label, QRect r) { regions_.push_back({label, r}); }
  void mark(const std::string& label, int x, int y, int w, int h) { mark(label, QRect(x, y, w, h)); }
  const std::vector<Region>& regions() const { return regions_; }

 private:
  QImage image_;
  std::vector<Region> regions_;
};

using PaintFn = std::function<void(SheetCanvas&)>;

struct Registrar {
  Registrar(const char* sheetName, PaintFn paint);
};

struct Painter {
  std::string name;
  PaintFn paint;
};
std::vector<Painter>& Painters();

// The contact sheet: the picture with every region outlined and labelled.
QImage ContactSheet(const SheetCanvas& canvas);

}  // namespace foundry

#define FOUNDRY_CAT2(a, b) a##b
#define FOUNDRY_CAT(a, b) FOUNDRY_CAT2(a, b)
// FOUNDRY_SHEET(DORBMP) { ...paint on c... }
#define FOUNDRY_SHEET(NAME)                                                              \
  static void FOUNDRY_CAT(Paint_, NAME)(foundry::SheetCanvas & c);                      \
  static const foundry::Registrar FOUNDRY_CAT(registrar_, NAME)(#NAME, FOUNDRY_CAT(Paint_, NAME)); \
  static void FOUNDRY_CAT(Paint_, NAME)(foundry::SheetCanvas & c)
