#pragma once
// Where Vendrel's pictures lie in his sheet VDLBMP (1258 x 1330). The set
// facing left is at the listed x; a faced region is also present
// FacingOffset px further right for the set facing right. The rush shows
// the punch and the kick between its own two frames; the somersault ends in
// the crouch. The story scenes read the cast and blast pictures as his
// casting frames and the victory rows 520 to 910 as his shock frames.
#include "assets/DorbmpRegions.h"

namespace iv {

inline constexpr int VdlbmpW = 1258, VdlbmpH = 1330;

inline constexpr SheetSprite VdlWalk[4] = {
    {"walk 0", 0, 0, 100, 110, 0, 110, kMasked, true},
    {"walk 1", 100, 0, 100, 110, 100, 110, kMasked, true},
    {"walk 2", 200, 0, 100, 110, 200, 110, kMasked, true},
    {"walk 3", 300, 0, 100, 110, 300, 110, kMasked, true},
};
inline constexpr SheetSprite VdlCrouch{"crouch", 400, 0, 100, 110, 400, 110, kMasked, true};
inline constexpr SheetSprite VdlPunch{"punch", 0, 220, 130, 110, 0, 330, kMasked, true};
inline constexpr SheetSprite VdlKick{"kick", 130, 220, 130, 110, 130, 330, kMasked, true};
inline constexpr SheetSprite VdlCrouchPunch{"c.punch", 260, 220, 130, 110, 260, 330, kMasked, true};
inline constexpr SheetSprite VdlCrouchKick{"c.kick", 390, 220, 130, 110, 390, 330, kMasked, true};
inline constexpr SheetSprite VdlAir{"air", 0, 440, 100, 110, 100, 440, kMasked, true};
inline constexpr SheetSprite VdlCharge[2] = {
    {"charge a", 200, 440, 100, 110, 200, 550, kMasked, true},
    {"charge b", 200, 660, 100, 110, 200, 770, kMasked, true},
};
inline constexpr SheetSprite VdlRelease{"release", 300, 440, 130, 110, 300, 550, kMasked, true};
inline constexpr SheetSprite VdlFireball{"fireball", 430, 440, 63, 60, 430, 500, kMasked, true};
inline constexpr SheetSprite VdlGuard{"guard", 0, 550, 100, 110, 0, 660, kMasked, true};
inline constexpr SheetSprite VdlHit{"hit", 100, 550, 100, 110, 100, 660, kMasked, true};
inline constexpr SheetSprite VdlKnockDown{"down", 0, 770, 150, 60, 0, 830, kMasked, true};
inline constexpr SheetSprite VdlCast{"cast / casting A", 300, 660, 100, 110, 300, 770, kMasked, true};
inline constexpr SheetSprite VdlBlastPose{"blast / casting B", 400, 660, 100, 110, 400, 770, kMasked, true};
// The eruption under the hero, two pictures in turn, the same whatever the facing.
inline constexpr SheetSprite VdlBlast[2] = {
    {"blast 0", 330, 890, 79, 80, 330, 970, kMasked, false},
    {"blast 1", 409, 890, 79, 80, 409, 970, kMasked, false},
};
inline constexpr SheetSprite VdlGrab[2] = {
    {"grab 0", 0, 890, 100, 110, 0, 1000, kMasked, true},
    {"grab 1", 100, 890, 100, 110, 100, 1000, kMasked, true},
};
inline constexpr SheetSprite VdlSomersault{"flip up", 200, 890, 130, 110, 200, 1000, kMasked, true};
inline constexpr SheetSprite VdlTuck{"flip tuck", 0, 1110, 130, 110, 130, 1110, kMasked, true};
inline constexpr SheetSprite VdlUnroll{"flip down", 260, 1110, 130, 110, 390, 1110, kMasked, true};
inline constexpr SheetSprite VdlRush[2] = {
    {"rush a", 0, 1220, 130, 110, 130, 1220, kMasked, true},
    {"rush b", 260, 1220, 130, 110, 390, 1220, kMasked, true},
};
// Victory, the same whatever the facing: pictures in column 1058, masks in 1158.
inline constexpr SheetSprite VdlVictory[8] = {
    {"vic 0", 1058, 0, 100, 130, 1158, 0, kMasked, false},
    {"vic 130", 1058, 130, 100, 130, 1158, 130, kMasked, false},
    {"vic 260", 1058, 260, 100, 130, 1158, 260, kMasked, false},
    {"vic 390", 1058, 390, 100, 130, 1158, 390, kMasked, false},
    {"vic 520 / shock", 1058, 520, 100, 130, 1158, 520, kMasked, false},
    {"vic 650 / shock", 1058, 650, 100, 130, 1158, 650, kMasked, false},
    {"vic 780 / shock", 1058, 780, 100, 130, 1158, 780, kMasked, false},
    {"vic 910 / shock", 1058, 910, 100, 130, 1158, 910, kMasked, false},
};

// Shadow rows from y 1067 (on the ground) down, one a step up; the 13 rows
// above stay white, for the frame he lands below his ground after a
// somersault.
inline constexpr int VdlShadowX = 1058, VdlShadowY = 1067, VdlShadowRows = 20;
inline constexpr SheetSprite VdlShadowStrip{"shadow", 1058, 1067, 100, 13 * 20, 0, 0, kMaskOnly, false};

inline constexpr SheetSprite kVdlbmpRegions[] = {
    VdlWalk[0], VdlWalk[1], VdlWalk[2], VdlWalk[3], VdlCrouch, VdlPunch, VdlKick, VdlCrouchPunch,
    VdlCrouchKick, VdlAir, VdlCharge[0], VdlCharge[1], VdlRelease, VdlFireball, VdlGuard, VdlHit,
    VdlKnockDown, VdlCast, VdlBlastPose, VdlBlast[0], VdlBlast[1], VdlGrab[0], VdlGrab[1], VdlSomersault,
    VdlTuck, VdlUnroll, VdlRush[0], VdlRush[1], VdlVictory[0], VdlVictory[1], VdlVictory[2], VdlVictory[3],
    VdlVictory[4], VdlVictory[5], VdlVictory[6], VdlVictory[7], VdlShadowStrip,
};

}  // namespace iv
