#pragma once
// Animation frames for the stage sheets, cut from the stage's own painting:
// the stage is painted again with one part in another frame and the frame
// is taken from the place where the game copies it, so frame 0 is the stage
// itself and only what moves differs. Masked sprites are applied to a
// sheet exactly as the game draws them.
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "assets/StageRegions.h"

namespace scenery {

// Which frame each animated part shows; a part not named shows frame 0.
class Frames {
 public:
  Frames() = default;
  Frames(const std::string& part, int k) { parts_[part] = k; }
  int operator()(const std::string& part) const {
    const auto it = parts_.find(part);
    return it == parts_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, int> parts_;
};

// A stage painting with its animated parts, and the grain laid over it.
struct AnimatedStage {
  std::function<void(QPainter&, const Frames&)> paint;
  int grain = 3;
  uint32_t grainSeed = 1;
  // The visible 750x336 stage with those frames.
  QImage render(const Frames& frames) const;
};

// The stage, every part at frame 0, onto the sheet's top left.
void PaintAnimatedStage(QImage& sheet, const AnimatedStage& stage);
// The spot's frames 0..count-1, each cut at the spot's place from the stage
// painted with `part` in that frame.
void SpotFrames(QImage& sheet, const AnimatedStage& stage, const iv::stage::Spot& spot, const std::string& part,
                int count);
// Paints frame k of a sprite.
using FramePainter = std::function<void(QPainter&, int)>;

// A masked draw on the sheet as the game makes it: the mask with SRCAND,
// then the picture with SRCINVERT.
void ApplySprite(QImage& img, int x, int y, const iv::stage::Sprite& s, int k);
// Frames of a moving sprite, each with its own silhouette (a restore wipes
// the last one before the next is drawn). `draw` paints frame k in the
// sprite's own w x h coordinates.
void SpriteFrames(QImage& sheet, const iv::stage::Sprite& s, int count, const FramePainter& draw);
// Frames of a sprite drawn over itself without a restore: every frame keeps
// frame 0's silhouette, so each draw covers the last one exactly. A frame's
// drawing is laid over frame 0's and clipped to its shape.
void OneSilhouetteFrames(QImage& sheet, const iv::stage::Sprite& s, int count, const FramePainter& draw);

}  // namespace scenery
