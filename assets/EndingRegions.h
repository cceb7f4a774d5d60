#pragma once
// Where the ending's pictures lie in the sheets of Form14 (ENMOJI, ENGRA,
// ENSTAFF), and the roll offsets at which the ending changes its picture.
// The foundry paints to these tables and the game reads from them.
#include "assets/FrontRegions.h"

namespace iv {

// --- ENMOJI: the two captions, one above the other ---------------------------
inline constexpr SheetRect EnmojiEpilogue{0, 0, 492, 138};  // four lines of epilogue
inline constexpr SheetRect EnmojiCredit{0, 138, 492, 155};  // the maker's credit and logo
// The epilogue rises and scrolls 4 px a tick with nothing cleared behind it:
// its last rows are black and wipe out the trail of the copy before.
inline constexpr int EnmojiEpilogueBlackRows = 8;

// --- ENGRA: seven pictures side by side ---------------------------------------
// Picture p at (320 p, 0): one scene with each opponent in opponent order
// (p = 0..5), then the hero alone (p = 6).
inline constexpr int EngraPictureW = 320, EngraPictureH = 268, EngraPictures = 7;

// --- ENSTAFF: the staff roll ---------------------------------------------------
inline constexpr int EnstaffW = 250, EnstaffH = 1716;
// The roll rises 2 px a tick and its end comes into view over black: its
// last rows are black and wipe out the trail of the copy before.
inline constexpr int EnstaffBlackRows = 8;

// Roll offsets of the pictures: TIPIC is cleared at clearAt and picture p
// drawn at drawAt, one tick later.
struct EndingPicturePoint {
  int clearAt, drawAt;
};
inline constexpr EndingPicturePoint EndingPicturePoints[EngraPictures] = {
    {0, 2}, {284, 286}, {570, 572}, {856, 858}, {1112, 1114}, {1398, 1400}, {1684, 1686},
};

}  // namespace iv
