/*
 * Draws and measures text with Qt fonts directly in a surface's pixels, and decodes PNG sheets
 * into surfaces. Drawing and measuring build their font through the same helper, so a measured
 * width matches what is drawn.
 */
#include "platform/qtgui/QtText.h"

#include "platform/PngCheck.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace iv {
namespace {

QFont MakeFont(const Font& font) {
  QFont f(QString::fromUtf8(FontStandIn(font.family)));
  // Qt rejects pixel sizes of 0 or less, so such heights become 1.
  f.setPixelSize(std::max(1, font.pixelHeight));
  f.setBold(font.bold);
  f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

}  // namespace

// An unmatched family returns the argument's own buffer, so the pointer is good only while that
// string lives.
const char* FontStandIn(const std::string& family) {
  if (family == "Arial") return "Liberation Sans";
  if (family == "Times New Roman") return "Liberation Serif";
  // Must precede the plain Gothic test: "MS PGothic" also contains "Gothic".
  if (family == "IPAPGothic" || family.find("PGothic") != std::string::npos || family.find("Ｐゴシック") != std::string::npos)
    return "IPAPGothic";
  if (family == "IPAGothic" || family.find("Gothic") != std::string::npos || family.find("ゴシック") != std::string::npos)
    return "IPAGothic";
  return family.c_str();
}

void QtText::draw(Surface& target, int x, int y, const std::string& utf8, const Font& font, Pixel colour) {
  if (target.empty()) return;
  // Wraps the surface's memory without copying, so the painter writes straight into it; rows must
  // be contiguous, four bytes a pixel.
  QImage img(reinterpret_cast<uchar*>(target.pixels().data()), target.width(), target.height(),
             target.width() * 4, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QFont f = MakeFont(font);
  p.setFont(f);
  p.setPen(QColor::fromRgb(colour));
  // drawText takes a baseline, while y is the text's top: y 10 with ascent 12 draws at 22.
  p.drawText(x, y + QFontMetrics(f).ascent(), QString::fromUtf8(utf8.c_str()));
  p.end();
  target.markForIdlePaint();
}

int QtText::width(const std::string& utf8, const Font& font) {
  return QFontMetrics(MakeFont(font)).horizontalAdvance(QString::fromUtf8(utf8.c_str()));
}

bool QtSheetLoader::check(const std::string& path, int width, int height) {
  return PngIntact(path, width, height);
}

// On a failed decode, out is left untouched.
bool QtSheetLoader::load(const std::string& path, Surface& out) {
  QImage img;
  if (!img.load(QString::fromUtf8(path.c_str()), "PNG")) return false;
  img = img.convertToFormat(QImage::Format_RGB32);
  out.resize(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y) {
    const auto* src = reinterpret_cast<const Pixel*>(img.constScanLine(y));
    Pixel* dst = out.row(y);
    // Forces the top byte opaque: 0x00123456 becomes 0xFF123456.
    for (int x = 0; x < img.width(); ++x) dst[x] = src[x] | 0xFF000000u;
  }
  return true;
}

}  // namespace iv
