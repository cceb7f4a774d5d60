#pragma once
// The fight's frame loop on Timer2, and the block transfers the fighters
// draw with.
#include "shell/Game.h"

namespace iv {

// Timer2's tick: show the frame composed on the last tick, lay the camera
// window of BACK over PP, then let the hero and the opponent draw themselves.
void FrameTick(Game& g);

// BitBlt that reads black wherever the source rectangle leaves its picture
// (a camera window past the stage's edge, a row outside a strip), so a
// stray region never shows stale pixels or reads outside the sheet.
void SheetBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop rop);

// A masked sprite: the mask with SRCAND, then the picture with SRCINVERT.
inline void MaskedSheetBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& sheet, int picX, int picY,
                        int maskX, int maskY) {
  if (SpriteInside(sheet, w, h, picX, picY, maskX, maskY)) {
    MaskedBlt(dst, dx, dy, w, h, sheet, picX, picY, maskX, maskY);
    return;
  }
  SheetBlt(dst, dx, dy, w, h, sheet, maskX, maskY, Rop::SrcAnd);
  SheetBlt(dst, dx, dy, w, h, sheet, picX, picY, Rop::SrcInvert);
}

// The camera window of BACK that each frame starts from.
inline constexpr int CameraW = 618, CameraH = 315;

}  // namespace iv
