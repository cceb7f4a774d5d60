#pragma once
// Where the hero's pictures lie in his sheet DORBMP (1460 x 1233). The foundry
// paints to this table and the game reads from it. A faced region exists at
// its x for the set facing right and FacingOffset px further right for the set
// facing left; the others have fixed columns.

#include "assets/Facing.h"

namespace iv {

enum class SpriteKind {
  Masked,    // picture on black, mask (black shape on white) at maskX, maskY
  MaskOnly,  // a mask with no picture: shadows, the dimming pattern
  Copy,      // copied opaque: digits, name plates, the crumpled sheet
};

struct SheetSprite {
  const char* name;
  int x, y, w, h;
  int maskX, maskY;  // the mask's top-left (Masked only)
  SpriteKind kind;
  bool faced;        // also present FacingOffset px to the right
};

inline constexpr int DorbmpW = 1460, DorbmpH = 1233;

inline constexpr SpriteKind kMasked = SpriteKind::Masked;
inline constexpr SpriteKind kMaskOnly = SpriteKind::MaskOnly;
inline constexpr SpriteKind kCopy = SpriteKind::Copy;

// --- fighting poses (f = heroFacing added to x and maskX) ------------------
inline constexpr SheetSprite DorWalk[4] = {
    {"walk 0", 0, 0, 100, 110, 0, 110, kMasked, true},
    {"walk 1", 100, 0, 100, 110, 100, 110, kMasked, true},
    {"walk 2", 200, 0, 100, 110, 200, 110, kMasked, true},
    {"walk 3", 300, 0, 100, 110, 300, 110, kMasked, true},
};
inline constexpr SheetSprite DorCrouch{"crouch", 400, 0, 100, 110, 400, 110, kMasked, true};
inline constexpr SheetSprite DorPunch{"punch", 0, 220, 130, 110, 0, 330, kMasked, true};
inline constexpr SheetSprite DorKick{"kick", 130, 220, 130, 110, 130, 330, kMasked, true};
inline constexpr SheetSprite DorCrouchPunch{"c.punch", 260, 220, 130, 110, 260, 330, kMasked, true};
inline constexpr SheetSprite DorCrouchKick{"c.kick", 390, 220, 130, 110, 390, 330, kMasked, true};
inline constexpr SheetSprite DorJump{"jump", 0, 440, 100, 160, 100, 440, kMasked, true};
inline constexpr SheetSprite DorCharge[2] = {
    {"charge a", 200, 440, 130, 110, 200, 550, kMasked, true},
    {"charge b", 200, 660, 130, 110, 200, 770, kMasked, true},
};
inline constexpr SheetSprite DorRelease{"release", 330, 440, 130, 110, 330, 550, kMasked, true};
inline constexpr SheetSprite DorShot{"shot", 460, 440, 63, 70, 460, 510, kMasked, true};
inline constexpr SheetSprite DorGuard{"guard", 0, 600, 100, 110, 0, 710, kMasked, true};
inline constexpr SheetSprite DorHit{"hit", 100, 600, 100, 110, 100, 710, kMasked, true};
inline constexpr SheetSprite DorLying{"lying", 200, 940, 150, 60, 200, 1000, kMasked, true};
inline constexpr SheetSprite DorRisingSpin{"rising spin", 0, 940, 100, 160, 100, 940, kMasked, true};
inline constexpr SheetSprite DorThrow[2] = {
    {"throw 0", 0, 1100, 100, 110, 100, 1100, kMasked, true},
    {"throw 1", 200, 1100, 100, 110, 300, 1100, kMasked, true},
};

// --- spin kick: the same frames whatever the facing ------------------------
// Frames 1 and 3 are the kick pictures of the two facing sets.
inline constexpr SheetSprite DorSpinKick2{"spin 2", 430, 660, 90, 110, 430, 770, kMasked, false};
inline constexpr SheetSprite DorSpinKick4{"spin 4", 330, 660, 100, 110, 330, 770, kMasked, false};

// --- shocked, victory turn and poses (fixed columns) -----------------------
inline constexpr SheetSprite DorShock[2] = {
    {"shock R", 1058, 910, 100, 110, 1158, 910, kMasked, false},
    {"shock L", 1258, 910, 100, 110, 1358, 910, kMasked, false},
};
inline constexpr SheetSprite DorVictoryTurn[4] = {
    {"turn 0", 1058, 0, 100, 130, 1158, 0, kMasked, false},
    {"turn 1", 1058, 130, 100, 130, 1158, 130, kMasked, false},
    {"turn 2", 1058, 260, 100, 130, 1158, 260, kMasked, false},
    {"turn 3 / sigh", 1058, 390, 100, 130, 1158, 390, kMasked, false},
};
// Poses 6..8; the left-facing column pair lies 200 px further right.
inline constexpr int DorVictoryLeftOffset = 200;
inline constexpr SheetSprite DorVictoryPose[3] = {
    {"pose 6", 1058, 520, 100, 130, 1158, 520, kMasked, false},
    {"pose 7", 1058, 650, 100, 130, 1158, 650, kMasked, false},
    {"pose 8", 1058, 780, 100, 130, 1158, 780, kMasked, false},
};
inline constexpr SheetSprite DorVictoryPoseLeft[3] = {
    {"pose 6 L", 1258, 520, 100, 130, 1358, 520, kMasked, false},
    {"pose 7 L", 1258, 650, 100, 130, 1358, 650, kMasked, false},
    {"pose 8 L", 1258, 780, 100, 130, 1358, 780, kMasked, false},
};

// --- shadow strip: one 100 x 13 row per pixel of camera height -------------
// Row for scrollY s: y = 27 + 13 x (20 - s); rows cover s = 22 down to -1.
inline constexpr int DorShadowX = 1303, DorShadowW = 100, DorShadowH = 13;
inline constexpr int DorShadowHomeY = 27, DorShadowTopScroll = 22, DorShadowBottomScroll = -1;
inline constexpr SheetSprite DorShadowStrip{"shadow strip", 1303, 1, 100, 312, 0, 0, kMaskOnly, false};

// --- effects and marks -----------------------------------------------------
inline constexpr SheetSprite DorHitSpark{"hit spark", 454, 940, 75, 70, 454, 1010, kMasked, false};
inline constexpr SheetSprite DorClashSpark{"clash spark", 379, 940, 75, 70, 379, 1010, kMasked, false};
inline constexpr SheetSprite DorExclamation{"!", 1273, 1021, 75, 75, 1273, 1096, kMasked, false};
inline constexpr SheetSprite DorQuestion{"?", 1349, 1021, 75, 75, 1349, 1096, kMasked, false};
inline constexpr SheetSprite DorSweat{"sweat", 1425, 1045, 30, 30, 1425, 1075, kMasked, false};

// --- speech balloons -------------------------------------------------------
inline constexpr SheetSprite DorBalloonHero{"talk hero", 906, 662, 152, 98, 906, 760, kMasked, false};
inline constexpr SheetSprite DorBalloonOpp{"talk opp", 906, 858, 152, 98, 906, 956, kMasked, false};
inline constexpr SheetSprite DorBalloonShout{"shout", 1258, 323, 152, 98, 1258, 421, kMasked, false};

// --- story props -----------------------------------------------------------
// The blanket's left 50 columns are the tissue box.
inline constexpr SheetSprite DorBlanket{"blanket", 951, 1118, 160, 89, 1111, 1118, kMasked, false};
inline constexpr int DorTissueBoxW = 50;
inline constexpr SheetSprite DorCrumpledSheet{"sheet", 531, 862, 83, 60, 0, 0, kCopy, false};

// --- status panel pieces ---------------------------------------------------
inline constexpr int DorSmallDigitX = 729, DorSmallDigitY = 917, DorSmallDigitW = 15, DorSmallDigitH = 18;
inline constexpr int DorBigDigitX = 952, DorBigDigitY = 1055, DorBigDigitMaskY = 1081;
inline constexpr int DorBigDigitPitch = 23, DorBigDigitW = 22, DorBigDigitH = 26;
inline constexpr SheetSprite DorSmallDigits{"small digits", 729, 917, 150, 18, 0, 0, kCopy, false};
inline constexpr SheetSprite DorBigDigits{"big digits", 952, 1055, 229, 26, 952, 1081, kMasked, false};
// Opponent n's 138 x 22 plate at (138 x (n - 1), 1210).
inline constexpr int DorNamePlateW = 138, DorNamePlateH = 22, DorNamePlateY = 1210;
inline constexpr SheetSprite DorNamePlates{"name plates", 0, 1210, 828, 22, 0, 0, kCopy, false};
// Combined with SRCAND over an unchosen thumbnail (32 x 32 or 77 x 52).
inline constexpr SheetSprite DorDimming{"dimming", 0, 874, 77, 52, 0, 0, kMaskOnly, false};

// Every region once, for the foundry's checks and the tests.
inline constexpr SheetSprite kDorbmpRegions[] = {
    DorWalk[0], DorWalk[1], DorWalk[2], DorWalk[3], DorCrouch, DorPunch, DorKick, DorCrouchPunch, DorCrouchKick,
    DorJump, DorCharge[0], DorCharge[1], DorRelease, DorShot, DorGuard, DorHit, DorLying, DorRisingSpin,
    DorThrow[0], DorThrow[1], DorSpinKick2, DorSpinKick4, DorShock[0], DorShock[1], DorVictoryTurn[0],
    DorVictoryTurn[1], DorVictoryTurn[2], DorVictoryTurn[3], DorVictoryPose[0], DorVictoryPose[1],
    DorVictoryPose[2], DorVictoryPoseLeft[0], DorVictoryPoseLeft[1], DorVictoryPoseLeft[2], DorShadowStrip,
    DorHitSpark, DorClashSpark, DorExclamation, DorQuestion, DorSweat, DorBalloonHero, DorBalloonOpp,
    DorBalloonShout, DorBlanket, DorCrumpledSheet, DorSmallDigits, DorBigDigits, DorNamePlates, DorDimming,
};

}  // namespace iv
