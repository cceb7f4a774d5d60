#pragma once
// Where Kumeo's pictures lie in his sheet KUMBMP (1260 x 1210). He learnt
// his moves beside the hero, and his fighting poses lie where the hero's lie
// in DORBMP, with the roles of the facings swapped: the set at the listed x
// faces left, the set FacingOffset px further right faces right. The stone
// he throws lies where the hero's shot does.
#include "assets/DorbmpRegions.h"

namespace iv {

inline constexpr int KumbmpW = 1260, KumbmpH = 1210;

// The victory pose: pictures in column 1058, masks in 1158, rows from a
// base of 0 facing left and KumVictoryRightBase facing right. Frames a and
// b alternate, c follows, and d is 160 high, drawn 50 px higher.
inline constexpr int KumVictoryRightBase = 550;
inline constexpr SheetSprite KumVictory[2][4] = {
    {{"vic a L", 1058, 0, 100, 130, 1158, 0, kMasked, false},
     {"vic b L", 1058, 130, 100, 130, 1158, 130, kMasked, false},
     {"vic c L", 1058, 260, 100, 130, 1158, 260, kMasked, false},
     {"vic d L", 1058, 390, 100, 160, 1158, 390, kMasked, false}},
    {{"vic a R", 1058, 550, 100, 130, 1158, 550, kMasked, false},
     {"vic b R", 1058, 680, 100, 130, 1158, 680, kMasked, false},
     {"vic c R", 1058, 810, 100, 130, 1158, 810, kMasked, false},
     {"vic d R", 1058, 940, 100, 160, 1158, 940, kMasked, false}},
};

// Shadow: 100 x 13 rows, the one at y 763 on the ground; each step up takes
// the row 13 px lower. The 13 rows above it stay white: one sunk a step
// below the ground line casts none.
inline constexpr int KumShadowX = 940, KumShadowY = 763, KumShadowRows = 21;
inline constexpr SheetSprite KumShadowStrip{"shadow", 940, 763, 100, 13 * 21, 0, 0, kMaskOnly, false};

inline constexpr SheetSprite kKumbmpRegions[] = {
    DorWalk[0], DorWalk[1], DorWalk[2], DorWalk[3], DorCrouch, DorPunch, DorKick, DorCrouchPunch, DorCrouchKick,
    DorJump, DorCharge[0], DorCharge[1], DorRelease, DorShot, DorGuard, DorHit, DorLying, DorRisingSpin,
    DorThrow[0], DorThrow[1], DorSpinKick2, DorSpinKick4, KumVictory[0][0], KumVictory[0][1], KumVictory[0][2],
    KumVictory[0][3], KumVictory[1][0], KumVictory[1][1], KumVictory[1][2], KumVictory[1][3], KumShadowStrip,
};

}  // namespace iv
