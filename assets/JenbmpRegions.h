#pragma once
// Where Jennifer's pictures lie in her sheet JENBMP (1060 x 1210). The set
// facing left is at the listed x; a faced region is also present
// FacingOffset px further right for the set facing right.
#include "assets/DorbmpRegions.h"

namespace iv {

inline constexpr int JenbmpW = 1060, JenbmpH = 1210;

inline constexpr SheetSprite JenWalk[4] = {
    {"walk 0", 0, 0, 100, 110, 0, 110, kMasked, true},
    {"walk 1", 100, 0, 100, 110, 100, 110, kMasked, true},
    {"walk 2", 200, 0, 100, 110, 200, 110, kMasked, true},
    {"walk 3", 300, 0, 100, 110, 300, 110, kMasked, true},
};
// Also her landing from a jump.
inline constexpr SheetSprite JenCrouch{"crouch", 400, 0, 100, 110, 400, 110, kMasked, true};
// Rising and falling; also the airborne picture of her round-end landings.
inline constexpr SheetSprite JenAir{"air", 0, 220, 100, 110, 0, 330, kMasked, true};
inline constexpr SheetSprite JenGuard{"guard", 100, 220, 100, 110, 100, 330, kMasked, true};
// The clean hit knocks her on to her seat: the story's seated frame.
inline constexpr SheetSprite JenHit{"hit/seated", 200, 220, 100, 110, 200, 330, kMasked, true};
// The two-frame blows, 130 wide, drawn at oppX - oppShiftX.
inline constexpr SheetSprite JenPunch{"punch", 300, 220, 130, 110, 300, 330, kMasked, true};
inline constexpr SheetSprite JenKick{"kick", 0, 440, 130, 110, 0, 550, kMasked, true};
inline constexpr SheetSprite JenCrouchKick{"c.kick", 130, 440, 130, 110, 130, 550, kMasked, true};
inline constexpr SheetSprite JenCrouchPunch{"c.punch", 260, 440, 130, 110, 260, 550, kMasked, true};
// The flurry's two blows, by the toggle in oppShotX.
inline constexpr SheetSprite JenFlurry[2] = {
    {"flurry 0", 0, 710, 130, 110, 0, 820, kMasked, true},
    {"flurry 1", 130, 710, 130, 110, 130, 820, kMasked, true},
};
inline constexpr SheetSprite JenRush{"rush", 260, 710, 150, 60, 260, 770, kMasked, true};
// Knock-down, KO and thrown; also the story's lying picture.
inline constexpr SheetSprite JenKnockDown{"down", 0, 660, 150, 50, 150, 660, kMasked, true};
// Victory pictures 1 to 4, which the story shows as her poses A to D. Pose B
// is a hop, clear of the rows above her shadow strip.
inline constexpr SheetSprite JenVictory[4] = {
    {"vic A", 410, 440, 100, 110, 410, 550, kMasked, true},
    {"vic B", 410, 660, 100, 110, 410, 770, kMasked, true},
    {"vic C", 0, 930, 100, 110, 100, 930, kMasked, true},
    {"vic D", 200, 930, 100, 110, 300, 930, kMasked, true},
};
// Grab step s: picture at x + 200 s, mask 100 px to its right.
inline constexpr SheetSprite JenGrab[2] = {
    {"grab 0", 0, 1040, 100, 110, 100, 1040, kMasked, true},
    {"grab 1", 200, 1040, 100, 110, 300, 1040, kMasked, true},
};

// Shadow: 100 x 13 rows from y 883 down, one per height step above ground;
// the 13 rows above it stay white for a fighter sunk one step.
inline constexpr int JenShadowX = 414, JenShadowY = 883, JenShadowRows = 16;
inline constexpr SheetSprite JenShadowStrip{"shadow", 414, 883, 100, 13 * 16, 0, 0, kMaskOnly, false};

inline constexpr SheetSprite kJenbmpRegions[] = {
    JenWalk[0], JenWalk[1], JenWalk[2], JenWalk[3], JenCrouch, JenAir, JenGuard, JenHit, JenPunch, JenKick,
    JenCrouchKick, JenCrouchPunch, JenFlurry[0], JenFlurry[1], JenRush, JenKnockDown, JenVictory[0],
    JenVictory[1], JenVictory[2], JenVictory[3], JenGrab[0], JenGrab[1], JenShadowStrip,
};

}  // namespace iv
