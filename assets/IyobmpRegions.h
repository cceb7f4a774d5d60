#pragma once
// Where Iyokotu's pictures lie in her sheet IYOBMP (1050 x 1210). The set
// facing left is at the listed x; a faced region is also present
// FacingOffset px further right for the set facing right. Her sink draws
// the top rows of walk frame 2; her victory and time-up landing in the air
// shows the punch. Several pictures also serve the story scenes: the
// crouching punch as her begging frame, the guard and the rising picture
// as her bowed frames.
#include "assets/DorbmpRegions.h"

namespace iv {

inline constexpr int IyobmpW = 1050, IyobmpH = 1210;

inline constexpr SheetSprite IyoWalk[4] = {
    {"walk 0", 0, 0, 100, 110, 0, 110, kMasked, true},
    {"walk 1", 100, 0, 100, 110, 100, 110, kMasked, true},
    {"walk 2", 200, 0, 100, 110, 200, 110, kMasked, true},
    {"walk 3", 300, 0, 100, 110, 300, 110, kMasked, true},
};
inline constexpr SheetSprite IyoCrouch{"crouch", 400, 0, 100, 110, 400, 110, kMasked, true};
inline constexpr SheetSprite IyoPunch{"punch", 0, 220, 130, 110, 0, 330, kMasked, true};
inline constexpr SheetSprite IyoKick{"kick", 130, 220, 130, 110, 130, 330, kMasked, true};
inline constexpr SheetSprite IyoCrouchPunch{"c.punch / beg", 260, 220, 130, 110, 260, 330, kMasked, true};
inline constexpr SheetSprite IyoSweep{"sweep", 390, 220, 130, 110, 390, 330, kMasked, true};
inline constexpr SheetSprite IyoRising{"rising / bow B", 0, 440, 100, 110, 0, 550, kMasked, true};
inline constexpr SheetSprite IyoGuard{"guard / bow A", 100, 440, 100, 110, 100, 550, kMasked, true};
inline constexpr SheetSprite IyoHit{"hit", 200, 440, 100, 110, 200, 550, kMasked, true};
inline constexpr SheetSprite IyoGrab[2] = {
    {"grab 0", 300, 440, 100, 110, 300, 550, kMasked, true},
    {"grab 1", 400, 440, 100, 110, 400, 550, kMasked, true},
};
inline constexpr SheetSprite IyoKnockDown{"down", 0, 660, 130, 50, 0, 710, kMasked, true};
inline constexpr SheetSprite IyoDive{"dive", 130, 660, 140, 100, 130, 760, kMasked, true};
// The ripple of the ground round her while she sinks, two pictures in turn.
inline constexpr SheetSprite IyoRipple[2] = {
    {"ripple 0", 370, 660, 100, 50, 370, 710, kMasked, false},
    {"ripple 1", 370, 760, 100, 50, 370, 810, kMasked, false},
};
// The spinning rush, frame m at x + 130 m.
inline constexpr SheetSprite IyoRush[3] = {
    {"rush 0", 0, 860, 130, 110, 0, 970, kMasked, true},
    {"rush 1", 130, 860, 130, 110, 130, 970, kMasked, true},
    {"rush 2", 260, 860, 130, 110, 260, 970, kMasked, true},
};
// Victory, the same whatever the facing, on row 1080.
inline constexpr SheetSprite IyoVictory[5] = {
    {"vic 0", 0, 1080, 100, 110, 100, 1080, kMasked, false},
    {"vic 1", 200, 1080, 100, 110, 300, 1080, kMasked, false},
    {"vic 2", 400, 1080, 100, 110, 500, 1080, kMasked, false},
    {"vic 3", 600, 1080, 100, 110, 700, 1080, kMasked, false},
    {"vic 4", 800, 1080, 100, 130, 900, 1080, kMasked, false},
};

// Shadow rows from y 687 (on the ground) down, one a step up; the 13 rows
// above stay white.
inline constexpr int IyoShadowX = 270, IyoShadowY = 687, IyoShadowRows = 13;
inline constexpr SheetSprite IyoShadowStrip{"shadow", 270, 687, 100, 13 * 13, 0, 0, kMaskOnly, false};

inline constexpr SheetSprite kIyobmpRegions[] = {
    IyoWalk[0], IyoWalk[1], IyoWalk[2], IyoWalk[3], IyoCrouch, IyoPunch, IyoKick, IyoCrouchPunch, IyoSweep,
    IyoRising, IyoGuard, IyoHit, IyoGrab[0], IyoGrab[1], IyoKnockDown, IyoDive, IyoRipple[0], IyoRipple[1],
    IyoRush[0], IyoRush[1], IyoRush[2], IyoVictory[0], IyoVictory[1], IyoVictory[2], IyoVictory[3],
    IyoVictory[4], IyoShadowStrip,
};

}  // namespace iv
