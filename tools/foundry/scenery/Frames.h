#pragma once
// Cutting animation frames out of a stage's own painting: a frame is the
// stage as painted with only the moving part drawn differently, so frame 0
// matches the stage where it lands.
#include <QImage>
#include <QRect>

#include "assets/StageRegions.h"
#include "tools/foundry/scenery/Kit.h"

namespace scenery {

// The painting of one frame of a set of spots: the stage's base picture
// with each spot's moving part painted over it, clipped to the spot, so
// nothing outside the spots ever differs. Overlapping spots cut from one
// such painting agree where they overlap.
using SpotDrawFn = std::function<void(QPainter&, const iv::stage::Spot&, int index)>;
QImage Phase(const QImage& base, const iv::stage::Spot* spots, int count, const SpotDrawFn& draw);
// Copies the spot's place out of `painting` into the spot's frame k.
void CutFrame(QImage& sheet, const QImage& painting, const iv::stage::Spot& spot, int k);
// A masked sprite's frame k painted from one drawing (see MaskedSprite).
void SpriteFrame(QImage& sheet, const iv::stage::Sprite& s, int k, const DrawFn& draw);
// The same drawing painted with every covered pixel black: a silhouette.
void SilhouetteFrame(QImage& sheet, const iv::stage::Sprite& s, int k, const DrawFn& draw);

}  // namespace scenery
