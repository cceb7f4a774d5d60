#include "fight/FrameTick.h"

#include "fight/Hero.h"
#include "opponents/Opponent.h"

namespace iv {

void SheetBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop rop) {
  const bool inside = sx >= 0 && sy >= 0 && sx + w <= src.width() && sy + h <= src.height();
  // XOR with black changes nothing, so only copies and masks need the black.
  if (!inside && rop != Rop::SrcInvert) {
    for (int j = 0; j < h; ++j) {
      const int ty = dy + j, y = sy + j;
      if (ty < 0 || ty >= dst.height()) continue;
      const bool rowInside = y >= 0 && y < src.height();
      Pixel* d = dst.row(ty);
      for (int i = 0; i < w; ++i) {
        const int tx = dx + i, x = sx + i;
        if (tx < 0 || tx >= dst.width()) continue;
        if (rowInside && x >= 0 && x < src.width()) continue;
        d[tx] = Black;
      }
    }
  }
  BitBlt(dst, dx, dy, w, h, src, sx, sy, rop);
}

void FrameTick(Game& g) {
  // 1. Paused: the screen keeps the last frame, PAUSE over it.
  if (g.c.Paused == 1) return;
  // 2. Show what the last tick composed (and what the shots drew since);
  // step 3 paints over every pixel, so nothing needs copying back.
  g.s.PP.refreshBeforeRedraw();
  // 3. The backdrop wipes everything; PP is 616 wide, so 2 columns fall off.
  SheetBlt(g.s.PP, 0, 0, CameraW, CameraH, g.s.BACK, g.f.scrollX, g.f.scrollY, Rop::SrcCopy);
  // 4. and 5. The opponent is drawn over the hero.
  HeroStep(g);
  OpponentStep(g);
}

}  // namespace iv
