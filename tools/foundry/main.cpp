// foundry OUTDIR [CONTACTDIR]: paints every registered sheet to OUTDIR/NAME.png
// and its contact sheet to CONTACTDIR/NAME.contact.png.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "assets/Sheets.h"
#include "tools/foundry/Foundry.h"

namespace foundry {

SheetCanvas::SheetCanvas(int w, int h, QColor background) : image_(w, h, QImage::Format_RGB32) {
  image_.fill(background);
}

// The list is created on first use, so Registrar objects built during static initialisation in
// other source files can add to it in whatever order they run.
std::vector<Painter>& Painters() {
  static std::vector<Painter> all;
  return all;
}

Registrar::Registrar(const char* sheetName, PaintFn paint) { Painters().push_back({sheetName, std::move(paint)}); }

QImage ContactSheet(const SheetCanvas& canvas) {
  // The copy keeps frames and labels off the sheet itself.
  QImage img = const_cast<SheetCanvas&>(canvas).image().copy();
  QPainter p(&img);
  QFont f("Liberation Sans");
  f.setPixelSize(10);
  p.setFont(f);
  for (const auto& r : canvas.regions()) {
    p.setPen(QColor(255, 0, 255));
    // A one-pixel pen draws a rectangle one pixel wider and taller than its size, so the 1 taken
    // off keeps the frame inside the region.
    p.drawRect(r.rect.adjusted(0, 0, -1, -1));
    // At least 40 px wide, so a narrow region still has room for some of its name.
    const QRect label(r.rect.x() + 1, r.rect.y() + 1, std::max(40, r.rect.width() - 2), 12);
    p.fillRect(QRect(label.topLeft(), QSize(p.fontMetrics().horizontalAdvance(QString::fromStdString(r.label)) + 4, 12)),
               QColor(0, 0, 0, 180));
    p.setPen(Qt::yellow);
    p.drawText(label.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(r.label));
  }
  return img;
}

}  // namespace foundry

int main(int argc, char** argv) {
  // Must exist before the painters run, as Qt needs it for fonts and text.
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: foundry OUTDIR [CONTACTDIR]\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  const QString contact = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  QDir().mkpath(out);
  if (!contact.isEmpty()) QDir().mkpath(contact);
  int failures = 0;
  for (const auto& painter : foundry::Painters()) {
    const iv::SheetInfo* info = iv::FindSheet(painter.name);
    if (!info) {
      std::fprintf(stderr, "foundry: %s is not in the sheet table\n", painter.name.c_str());
      // An unknown name is counted and skipped, so the other sheets are still painted.
      ++failures;
      continue;
    }
    // The size comes from the sheet table, not from the painter.
    foundry::SheetCanvas canvas(info->width, info->height);
    painter.paint(canvas);
    const QString name = QString::fromStdString(painter.name);
    if (!canvas.image().save(out + "/" + name + ".png", "PNG")) ++failures;
    if (!contact.isEmpty()) foundry::ContactSheet(canvas).save(contact + "/" + name + ".contact.png", "PNG");
  }
  // 1 means a sheet was unknown or could not be saved; 2 is kept for a missing argument.
  return failures ? 1 : 0;
}
