#pragma once
// Where Viv-Ivuvavu's pictures lie in her sheet MUTBMP (1060 x 1230). The
// set facing left is at the listed x; a faced region is also present
// FacingOffset px further right for the set facing right.
#include "assets/DorbmpRegions.h"

namespace iv {

inline constexpr int MutbmpW = 1060, MutbmpH = 1230;

inline constexpr SheetSprite MutWalk[4] = {
    {"walk 0", 0, 0, 100, 130, 0, 130, kMasked, true},
    {"walk 1", 100, 0, 100, 130, 100, 130, kMasked, true},
    {"walk 2", 200, 0, 100, 130, 200, 130, kMasked, true},
    {"walk 3", 300, 0, 100, 130, 300, 130, kMasked, true},
};
inline constexpr SheetSprite MutCrouch{"crouch", 400, 0, 100, 130, 400, 130, kMasked, true};
// The bodies of the stretching fist and leg, standing and crouching.
inline constexpr SheetSprite MutFist{"fist", 0, 260, 100, 130, 0, 390, kMasked, true};
inline constexpr SheetSprite MutLeg{"leg", 100, 260, 100, 130, 100, 390, kMasked, true};
inline constexpr SheetSprite MutCrouchFist{"c.fist", 200, 260, 100, 130, 200, 390, kMasked, true};
inline constexpr SheetSprite MutCrouchLeg{"c.leg", 300, 260, 100, 130, 300, 390, kMasked, true};
inline constexpr SheetSprite MutGuard{"guard", 400, 260, 100, 130, 400, 390, kMasked, true};
inline constexpr SheetSprite MutHit{"hit", 0, 520, 100, 130, 100, 520, kMasked, true};
// Shock pictures A and B; in the left-facing set they are also the fuming frames.
inline constexpr SheetSprite MutShock[2] = {
    {"shock A", 200, 520, 100, 130, 200, 650, kMasked, true},
    {"shock B", 300, 520, 100, 130, 300, 650, kMasked, true},
};
inline constexpr SheetSprite MutKnockDown{"down", 0, 850, 150, 50, 0, 900, kMasked, true};
// Grab step s: picture at x + 200 s, mask 100 px to its right.
inline constexpr SheetSprite MutGrab[2] = {
    {"grab 0", 0, 1080, 100, 130, 100, 1080, kMasked, true},
    {"grab 1", 200, 1080, 100, 130, 300, 1080, kMasked, true},
};

// Limb strips, 150 x 50: the left-facing strip starts at x 0 with the tip at
// its left end; the right-facing strip ends at x 718 with the tip at its right
// end. A limb oppShiftX wide shows the strip's outer oppShiftX columns. The
// limb runs along the strip's upper rows, where the tip's 30 x 24 attack box
// lies.
inline constexpr int MutLimbMaxW = 150, MutLimbH = 50, MutLimbRightEnd = 718;
inline constexpr SheetSprite MutFistStripL{"fist strip L", 0, 650, 150, 50, 0, 700, kMasked, false};
inline constexpr SheetSprite MutLegStripL{"leg strip L", 0, 750, 150, 50, 0, 800, kMasked, false};
inline constexpr SheetSprite MutFistStripR{"fist strip R", 568, 650, 150, 50, 568, 700, kMasked, false};
inline constexpr SheetSprite MutLegStripR{"leg strip R", 568, 750, 150, 50, 568, 800, kMasked, false};

// Victory, the same whatever the facing.
inline constexpr SheetSprite MutLanded{"landed", 0, 950, 100, 130, 100, 950, kMasked, false};
inline constexpr SheetSprite MutVictorySpin[2] = {
    {"spin a", 400, 950, 100, 130, 500, 950, kMasked, false},
    {"spin b", 200, 950, 100, 130, 300, 950, kMasked, false},
};
inline constexpr SheetSprite MutVictory[5] = {
    {"vic 2", 600, 950, 100, 130, 700, 950, kMasked, false},
    {"vic 3", 800, 950, 100, 130, 900, 950, kMasked, false},
    {"vic 4", 200, 780, 100, 130, 300, 780, kMasked, false},
    {"vic 5", 400, 740, 100, 130, 929, 740, kMasked, false},
    {"vic 6", 729, 780, 100, 130, 829, 780, kMasked, false},
};

// Shadow: 100 x 13 rows from y 525 down, one per height step above ground.
inline constexpr int MutShadowX = 411, MutShadowY = 525, MutShadowRows = 16;
inline constexpr SheetSprite MutShadowStrip{"shadow", 411, 525, 100, 13 * 16, 0, 0, kMaskOnly, false};

inline constexpr SheetSprite kMutbmpRegions[] = {
    MutWalk[0], MutWalk[1], MutWalk[2], MutWalk[3], MutCrouch, MutFist, MutLeg, MutCrouchFist, MutCrouchLeg,
    MutGuard, MutHit, MutShock[0], MutShock[1], MutKnockDown, MutGrab[0], MutGrab[1], MutFistStripL,
    MutLegStripL, MutFistStripR, MutLegStripR, MutLanded, MutVictorySpin[0], MutVictorySpin[1], MutVictory[0],
    MutVictory[1], MutVictory[2], MutVictory[3], MutVictory[4], MutShadowStrip,
};

}  // namespace iv
