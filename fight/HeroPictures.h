#pragma once
// The hero's pictures as the fight draws them, taken from DORBMP's region
// table, the one the foundry paints. Columns of faced regions take the
// facing set (0 facing right, 529 facing left); the rest are fixed.
#include "assets/DorbmpRegions.h"

namespace iv::heropics {

struct Cell {
  int w, h;
  int picX, picY;    // before the facing set is added, where it applies
  int maskX, maskY;
};

constexpr Cell CellOf(const SheetSprite& r, int dx = 0) { return {r.w, r.h, r.x + dx, r.y, r.maskX + dx, r.maskY}; }

// Pictures that take the facing set.
inline constexpr Cell Walk = CellOf(DorWalk[0]);  // walk frame w: + 100w
inline constexpr int WalkFrameStep = DorWalk[1].x - DorWalk[0].x;
inline constexpr Cell Crouch = CellOf(DorCrouch);
inline constexpr Cell Jump = CellOf(DorJump);
inline constexpr Cell Guard = CellOf(DorGuard);
inline constexpr Cell Hit = CellOf(DorHit);
inline constexpr Cell Lying = CellOf(DorLying);
inline constexpr int LyingDrop = 50;  // drawn 50 px below the cell's top
inline constexpr Cell Punch = CellOf(DorPunch);
inline constexpr Cell Kick = CellOf(DorKick);
inline constexpr Cell CrouchPunch = CellOf(DorCrouchPunch);
inline constexpr Cell CrouchKick = CellOf(DorCrouchKick);
inline constexpr Cell Charge = CellOf(DorCharge[0]);  // + the row offset 0 or 220
static_assert(DorCharge[1].y - DorCharge[0].y == 220 && DorCharge[1].maskY - DorCharge[0].maskY == 220);
inline constexpr Cell Release = CellOf(DorRelease);
inline constexpr Cell RisingSpin = CellOf(DorRisingSpin);
inline constexpr Cell Throw = CellOf(DorThrow[0]);  // throw picture s: + 200s
inline constexpr int ThrowFrameStep = DorThrow[1].x - DorThrow[0].x;
static_assert(DorThrow[1].maskX - DorThrow[0].maskX == ThrowFrameStep);
inline constexpr Cell Shot = CellOf(DorShot);

// Pictures the same for either facing: frames 1 and 3 of the spin kick are
// the kick of the set facing right and of the set facing left.
inline constexpr Cell SpinKick1 = CellOf(DorKick);
inline constexpr Cell SpinKick2 = CellOf(DorSpinKick2);
inline constexpr Cell SpinKick3 = CellOf(DorKick, FacingOffset);  // drawn 30 px left of the cell
inline constexpr Cell SpinKick4 = CellOf(DorSpinKick4);
inline constexpr Cell HitSpark = CellOf(DorHitSpark);
inline constexpr Cell ClashSpark = CellOf(DorClashSpark);
inline constexpr Cell ShockRight = CellOf(DorShock[0]);
inline constexpr Cell ShockLeft = CellOf(DorShock[1]);
inline constexpr Cell VictoryTurn = CellOf(DorVictoryTurn[0]);  // turn picture k: + 130k rows
inline constexpr Cell VictoryPose = CellOf(DorVictoryPose[0]);  // pose n 6..8: + 130 (n - 6) rows, + g
inline constexpr int VictoryRow = DorVictoryTurn[1].y - DorVictoryTurn[0].y;
static_assert(DorVictoryPose[1].y - DorVictoryPose[0].y == VictoryRow);
inline constexpr int VictoryLift = 20;                       // victory pictures stand 20 px higher
inline constexpr int VictoryLeftSet = DorVictoryLeftOffset;  // g, the left-facing columns of the poses

// The shadow strip: a 100x13 mask row per pixel of camera height.
inline constexpr int ShadowX = DorShadowX, ShadowHomeY = DorShadowHomeY, ShadowW = DorShadowW, ShadowH = DorShadowH;
inline constexpr int ShadowTopScroll = DorShadowTopScroll, ShadowBottomScroll = DorShadowBottomScroll;
inline constexpr int ShadowBaseY = 296;  // drawn at 296 - scrollY

}  // namespace iv::heropics
