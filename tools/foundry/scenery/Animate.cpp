/*
 * Builds animation frames on a sprite sheet from painter callbacks. Spot frames repaint a whole
 * stage with one part changed and copy out a rectangle, while sprite frames go through a
 * transparent layer that WriteFrame splits into a picture and a mask. In both cases frame k has
 * its own place on the sheet, for sprites the base position plus k steps. ApplySprite reads such a
 * picture and mask back and combines them with the image beneath.
 */
#include "tools/foundry/scenery/Animate.h"

#include "tools/foundry/scenery/Kit.h"

namespace scenery {

using iv::stage::Sprite;
using iv::stage::Spot;

QImage AnimatedStage::render(const Frames& frames) const {
  QImage img(iv::stage::VisibleW, iv::stage::VisibleH, QImage::Format_RGB32);
  img.fill(Qt::black);
  PaintStage(img, [&](QPainter& p) { paint(p, frames); });
  // The seed is the same on each render, so two frames get identical noise and differ only where
  // the painting differs.
  Grain(img, img.rect(), grain, grainSeed);
  return img;
}

void PaintAnimatedStage(QImage& sheet, const AnimatedStage& stage) {
  CopyArea(sheet, 0, 0, stage.render(Frames()), QRect(0, 0, iv::stage::VisibleW, iv::stage::VisibleH));
}

void SpotFrames(QImage& sheet, const AnimatedStage& stage, const Spot& spot, const std::string& part, int count) {
  for (int k = 0; k < count; ++k)
    CopyArea(sheet, spot.frameX(k), spot.frameY(k), stage.render(Frames(part, k)), QRect(spot.x, spot.y, spot.w, spot.h));
}

void ApplySprite(QImage& img, int x, int y, const Sprite& s, int k) {
  const int mx = s.maskX + s.stepX * k, my = s.maskY + s.stepY * k;
  const int px = s.picX + s.stepX * k, py = s.picY + s.stepY * k;
  const QImage src = img.copy();  // read as the sheet stood before the draw
  for (int j = 0; j < s.h; ++j)
    for (int i = 0; i < s.w; ++i) {
      // A pixel is skipped if its target, mask or picture position lies outside the image.
      if (!img.rect().contains(x + i, y + j) || !src.rect().contains(mx + i, my + j) ||
          !src.rect().contains(px + i, py + j))
        continue;
      // A white mask keeps the background and a black one clears it. With mask 000000 and picture
      // C02010 the result is C02010; with mask FFFFFF and picture 000000 the background stays.
      const QRgb d = img.pixel(x + i, y + j) & src.pixel(mx + i, my + j);
      img.setPixel(x + i, y + j, 0xFF000000u | ((d ^ src.pixel(px + i, py + j)) & 0xFFFFFFu));
    }
}

namespace {

// Writes one frame: the picture where the shape is, black elsewhere, and
// the mask black on white.
void WriteFrame(QImage& sheet, const Sprite& s, int k, const QImage& colours, const QImage& shape) {
  const int mx = s.maskX + s.stepX * k, my = s.maskY + s.stepY * k;
  const int px = s.picX + s.stepX * k, py = s.picY + s.stepY * k;
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) {
      // The mask has no half tones, so soft edges are cut here: alpha 127 is outside, 128 inside.
      const bool in = qAlpha(shape.pixel(x, y)) >= 128;
      const QRgb c = colours.pixel(x, y);
      if (sheet.rect().contains(px + x, py + y))
        sheet.setPixel(px + x, py + y, in ? qRgb(qRed(c), qGreen(c), qBlue(c)) : qRgb(0, 0, 0));
      if (sheet.rect().contains(mx + x, my + y)) sheet.setPixel(mx + x, my + y, in ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
}

}  // namespace

void SpriteFrames(QImage& sheet, const Sprite& s, int count, const FramePainter& draw) {
  for (int k = 0; k < count; ++k) {
    const QImage layer = Layer(s.w, s.h, [&](QPainter& p) { draw(p, k); });
    WriteFrame(sheet, s, k, layer, layer);
  }
}

void OneSilhouetteFrames(QImage& sheet, const Sprite& s, int count, const FramePainter& draw) {
  const QImage base = Layer(s.w, s.h, [&](QPainter& p) { draw(p, 0); });
  for (int k = 0; k < count; ++k) {
    QImage layer = base;
    // Frame 0 is already in the base; painting it again would blend its soft edges twice.
    if (k > 0) {
      QPainter p(&layer);
      p.setRenderHint(QPainter::Antialiasing, true);
      draw(p, k);
    }
    // Where frame 0 has no shape, neither has this one.
    WriteFrame(sheet, s, k, layer, base);
  }
}

}  // namespace scenery
