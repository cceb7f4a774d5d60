#pragma once
// The stage backgrounds' animation on Timer6: people, signs, vehicles and
// creatures drawn into BACK behind the fighters, one stage at a time.
#include <functional>

#include "assets/StageRegions.h"
#include "shell/Game.h"

namespace iv {

// Timer6's tick, every 100 ms from FIGHT to the end of the round.
void StageAnimationTick(Game& g);

// Each stage's part of the tick; everything they draw goes from BACK to BACK.
namespace stage {
void AnimateSea(Game& g);
void AnimateStreet(Game& g);
void AnimateSite(Game& g);
void AnimateTrain(Game& g);
void AnimateForest(Game& g);
void AnimateBridge(Game& g);

// The four drawing operations, all within BACK and clipped to it: a part of
// a rectangle outside the picture is skipped.
void Copy(Game& g, int dx, int dy, int w, int h, int sx, int sy);
void MaskedDraw(Game& g, int dx, int dy, int w, int h, int maskX, int maskY, int picX, int picY);
// A moving element's target area (x, y) into its save-under buffer, and back.
// The buffer's size is the element's.
void Save(Game& g, int x, int y, const Rect& buffer);
void Restore(Game& g, int x, int y, const Rect& buffer);

// A spot's frame k copied onto its place; a sprite's frame k drawn masked.
void CopySpot(Game& g, const Spot& s, int k);
void DrawSprite(Game& g, int x, int y, const Sprite& s, int k);

// rand(N): a value 0..N-1.
inline int Rand(Game& g, int n) { return g.RandomBelow(n); }
// To flip: 1 from 0, 0 from anything else.
inline i16 Flipped(i16 v) { return v == 0 ? 1 : 0; }

// Every transfer as it is made, for the tests that watch the stages: what
// was read (the source) and what was written (the target). A masked draw is
// two transfers, its mask and then its picture.
struct Transfer {
  enum Kind { Copy, Mask, Picture, Save, Restore } kind;
  int sx, sy, dx, dy, w, h;
};
void WatchTransfers(std::function<void(const Transfer&)> watcher);
}  // namespace stage

}  // namespace iv
