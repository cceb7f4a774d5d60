/*
 * Cuts stage frames and paints masked sprite frames, turning a frame number into sheet positions
 * and leaving the pixel work to Kit's helpers.
 */
#include "tools/foundry/scenery/Frames.h"

#include <QPainter>

namespace scenery {

QImage Phase(const QImage& base, const iv::stage::Spot* spots, int count, const SpotDrawFn& draw) {
  QImage out = base.copy();
  QPainter p(&out);
  p.setRenderHint(QPainter::Antialiasing, true);
  for (int i = 0; i < count; ++i) {
    // Save and restore keep one spot's clip and painter settings from leaking into the next.
    p.save();
    p.setClipRect(QRect(spots[i].x, spots[i].y, spots[i].w, spots[i].h));
    draw(p, spots[i], i);
    p.restore();
  }
  return out;
}

void CutFrame(QImage& sheet, const QImage& painting, const iv::stage::Spot& spot, int k) {
  CopyArea(sheet, spot.frameX(k), spot.frameY(k), painting, QRect(spot.x, spot.y, spot.w, spot.h));
}

void SpriteFrame(QImage& sheet, const iv::stage::Sprite& s, int k, const DrawFn& draw) {
  MaskedSprite(sheet, s.picX + s.stepX * k, s.picY + s.stepY * k, s.maskX + s.stepX * k, s.maskY + s.stepY * k, s.w,
               s.h, draw);
}

void SilhouetteFrame(QImage& sheet, const iv::stage::Sprite& s, int k, const DrawFn& draw) {
  // This must run first: it writes the mask that the silhouette keeps, and the fill afterwards
  // blackens only the picture.
  SpriteFrame(sheet, s, k, draw);
  QPainter p(&sheet);
  p.fillRect(QRect(s.picX + s.stepX * k, s.picY + s.stepY * k, s.w, s.h), Qt::black);
}

}  // namespace scenery
