#pragma once
// Where Takomatu's pictures lie in his sheet TAKBMP (1060 x 1950). The set
// facing left is at the listed x; a faced region is also present
// FacingOffset px further right for the set facing right.
#include "assets/DorbmpRegions.h"

namespace iv {

inline constexpr int TakbmpW = 1060, TakbmpH = 1950;

inline constexpr SheetSprite TakWalk[3] = {
    {"walk 0", 0, 0, 150, 150, 0, 150, kMasked, true},
    {"walk 1", 150, 0, 150, 150, 150, 150, kMasked, true},
    {"walk 2", 300, 0, 150, 150, 300, 150, kMasked, true},
};
// Rising, tentacles up: facing right it is the story's carrying frame A, and
// in both facings his raised frame.
inline constexpr SheetSprite TakRising{"rising", 0, 300, 150, 150, 0, 450, kMasked, true};
// Crouch, falling, the landing from a jump and the round-end airborne picture.
inline constexpr SheetSprite TakCrouch{"crouch", 150, 300, 150, 150, 150, 450, kMasked, true};
// The clean hit; the story's startled frame.
inline constexpr SheetSprite TakHit{"hit", 300, 300, 150, 150, 300, 450, kMasked, true};
// The wind-up of the tentacles and the ink, and the body they strike from.
inline constexpr SheetSprite TakWindUp{"wind-up", 0, 600, 150, 150, 0, 750, kMasked, true};
inline constexpr SheetSprite TakStrike{"strike", 150, 600, 150, 150, 150, 750, kMasked, true};
inline constexpr SheetSprite TakKnockDown{"down", 300, 600, 220, 110, 300, 710, kMasked, true};
// The ink blob, drawn by the opponent shot's tick.
inline constexpr SheetSprite TakInk{"ink", 300, 820, 91, 75, 391, 820, kMasked, true};
// The tentacles that strike out, drawn at oppX + oppShiftX.
inline constexpr SheetSprite TakTentaclePunch{"t.punch", 300, 895, 120, 80, 300, 975, kMasked, true};
inline constexpr SheetSprite TakTentacleKick{"t.kick", 420, 895, 102, 90, 420, 985, kMasked, true};
// The guard, tentacles crossed overhead: facing right it is the story's
// carrying frame B, and in both facings his upright frame.
inline constexpr SheetSprite TakGuard{"guard", 0, 900, 150, 150, 0, 1050, kMasked, true};
// The bouncing flight's six wing pictures, the same whatever the facing.
inline constexpr SheetSprite TakFlight[6] = {
    {"flight 0", 0, 1200, 150, 150, 0, 1350, kMasked, false},
    {"flight 1", 150, 1200, 150, 150, 150, 1350, kMasked, false},
    {"flight 2", 300, 1200, 150, 150, 300, 1350, kMasked, false},
    {"flight 3", 450, 1200, 150, 150, 450, 1350, kMasked, false},
    {"flight 4", 600, 1200, 150, 150, 600, 1350, kMasked, false},
    {"flight 5", 750, 1200, 150, 150, 750, 1350, kMasked, false},
};
// Victory, the same whatever the facing: three pictures cycled four times,
// then a bow, then the last picture, which stays in BACK.
inline constexpr SheetSprite TakVictoryCycle[3] = {
    {"vic 0", 0, 1500, 150, 150, 150, 1500, kMasked, false},
    {"vic 1", 300, 1500, 150, 150, 450, 1500, kMasked, false},
    {"vic 2", 600, 1500, 150, 150, 750, 1500, kMasked, false},
};
inline constexpr SheetSprite TakVictoryBow{"vic bow", 150, 900, 150, 150, 150, 1050, kMasked, false};
inline constexpr SheetSprite TakVictoryLast{"vic last", 679, 900, 150, 150, 679, 1050, kMasked, false};
inline constexpr SheetSprite TakGrab[2] = {
    {"grab 0", 0, 1650, 150, 150, 0, 1800, kMasked, true},
    {"grab 1", 150, 1650, 150, 150, 150, 1800, kMasked, true},
};

// Shadow: 150 x 13 rows from y 1170 down, one per height step above ground;
// the 13 rows above it stay white for a fighter sunk one step.
inline constexpr int TakShadowX = 907, TakShadowY = 1170, TakShadowRows = 16;
inline constexpr SheetSprite TakShadowStrip{"shadow", 907, 1170, 150, 13 * 16, 0, 0, kMaskOnly, false};

inline constexpr SheetSprite kTakbmpRegions[] = {
    TakWalk[0], TakWalk[1], TakWalk[2], TakRising, TakCrouch, TakHit, TakWindUp, TakStrike, TakKnockDown,
    TakInk, TakTentaclePunch, TakTentacleKick, TakGuard, TakFlight[0], TakFlight[1], TakFlight[2],
    TakFlight[3], TakFlight[4], TakFlight[5], TakVictoryCycle[0], TakVictoryCycle[1], TakVictoryCycle[2],
    TakVictoryBow, TakVictoryLast, TakGrab[0], TakGrab[1], TakShadowStrip,
};

}  // namespace iv
