#include "fight/FrameTick.h"

#include <algorithm>

#include "fight/Hero.h"
#include "opponents/Opponent.h"

namespace iv {

namespace {

// Black wherever the w x h region at (sx, sy) leaves src.
void BlackOutside(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy) {
  if (sx >= 0 && sy >= 0 && sx + w <= src.width() && sy + h <= src.height()) return;
  for (int j = 0; j < h; ++j) {
    const int ty = dy + j, y = sy + j;
    if (ty < 0 || ty >= dst.height()) continue;
    // The region's columns [in0, in1) lie inside src's row.
    int in0 = 0, in1 = 0;
    if (y >= 0 && y < src.height()) {
      in0 = std::clamp(-sx, 0, w);
      in1 = std::clamp(src.width() - sx, in0, w);
    }
    auto black = [&](int from, int to) {
      from = std::max(from, -dx);
      to = std::min(to, dst.width() - dx);
      if (from < to) std::fill_n(dst.span(ty, dx + from, to - from), to - from, Black);
    };
    black(0, in0);
    black(in1, w);
  }
}

}  // namespace

void SheetBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop rop) {
  // XOR with black changes nothing, so only copies and masks need the black.
  if (rop != Rop::SrcInvert) BlackOutside(dst, dx, dy, w, h, src, sx, sy);
  BitBlt(dst, dx, dy, w, h, src, sx, sy, rop);
}

void FrameTick(Game& g) {
  // 1. Paused: the screen keeps the last frame, PAUSE over it.
  if (g.c.Paused == 1) return;
  // 2. Show what the last tick composed (and what the shots drew since);
  // step 3 paints over every pixel, so nothing needs copying back.
  g.s.PP.refreshBeforeRedraw();
  // 3. The backdrop wipes everything; PP is 616 wide, so 2 columns fall off.
  // Most frames the camera has not moved since this buffer last took its
  // window, so only what the fighters and the stage changed is copied.
  BlackOutside(g.s.PP, 0, 0, CameraW, CameraH, g.s.BACK, g.f.scrollX, g.f.scrollY);
  CopyWindow(g.s.PP, 0, 0, CameraW, CameraH, g.s.BACK, g.f.scrollX, g.f.scrollY);
  // 4. and 5. The opponent is drawn over the hero.
  HeroStep(g);
  OpponentStep(g);
}

}  // namespace iv
