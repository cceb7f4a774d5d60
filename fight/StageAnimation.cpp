/*
 * Draws the moving parts of a stage's background, with BACK as both source and target. The tick
 * picks the current stage's routine, which calls the helpers here; these work out rectangles and
 * frame offsets and all end in one blit that reports to a watcher first.
 */
#include "fight/StageAnimation.h"

namespace iv {

namespace stage {

namespace {
// Empty until a watcher is set; the reference lets WatchTransfers replace it in place.
std::function<void(const Transfer&)>& Watcher() {
  static std::function<void(const Transfer&)> watcher;
  return watcher;
}

void Blt(Game& g, Transfer::Kind kind, int dx, int dy, int w, int h, int sx, int sy, Rop rop) {
  if (Watcher()) Watcher()({kind, sx, sy, dx, dy, w, h});
  BitBlt(g.s.BACK, dx, dy, w, h, g.s.BACK, sx, sy, rop);
}
}  // namespace

void WatchTransfers(std::function<void(const Transfer&)> watcher) { Watcher() = std::move(watcher); }

void Copy(Game& g, int dx, int dy, int w, int h, int sx, int sy) {
  Blt(g, Transfer::Copy, dx, dy, w, h, sx, sy, Rop::SrcCopy);
}

void MaskedDraw(Game& g, int dx, int dy, int w, int h, int maskX, int maskY, int picX, int picY) {
  // The AND blackens the figure's shape and keeps what the mask leaves white; the XOR then fills
  // that black, so the order matters.
  Blt(g, Transfer::Mask, dx, dy, w, h, maskX, maskY, Rop::SrcAnd);
  Blt(g, Transfer::Picture, dx, dy, w, h, picX, picY, Rop::SrcInvert);
}

// Must run before the element is drawn, or Restore would paste the element back.
void Save(Game& g, int x, int y, const Rect& b) { Blt(g, Transfer::Save, b.x, b.y, b.w, b.h, x, y, Rop::SrcCopy); }

void Restore(Game& g, int x, int y, const Rect& b) {
  Blt(g, Transfer::Restore, x, y, b.w, b.h, b.x, b.y, Rop::SrcCopy);
}

void CopySpot(Game& g, const Spot& s, int k) { Copy(g, s.x, s.y, s.w, s.h, s.frameX(k), s.frameY(k)); }

void DrawSprite(Game& g, int x, int y, const Sprite& s, int k) {
  // Mask and picture advance together: with stepX 40, frame 2 reads both 80 columns further on.
  MaskedDraw(g, x, y, s.w, s.h, s.maskX + s.stepX * k, s.maskY + s.stepY * k, s.picX + s.stepX * k,
             s.picY + s.stepY * k);
}

}  // namespace stage

void StageAnimationTick(Game& g) {
  // Animation Off or paused: nothing drawn, nothing changed, so every element
  // goes on from where it stood when the tick runs again.
  if (g.menu.AOFF.checked || g.c.Paused == 1) return;
  switch (g.c.StageNo) {
    case 2: stage::AnimateStreet(g); break;
    case 3: stage::AnimateSite(g); break;
    case 4: stage::AnimateTrain(g); break;
    case 5: stage::AnimateForest(g); break;
    case 6: stage::AnimateBridge(g); break;
    // Stage 1, and any number outside 2 to 6.
    default: stage::AnimateSea(g); break;
  }
}

}  // namespace iv
