#pragma once
// Where the hero's pictures lie in DORBMP (1460x1233). Columns marked "+ f"
// take the facing set (0 facing right, 529 facing left); the rest are fixed.
namespace iv::heropics {

struct Cell {
  int w, h;
  int picX, picY;    // before the facing set is added, where it applies
  int maskX, maskY;
};

// Pictures that take the facing set.
inline constexpr Cell Walk{100, 110, 0, 0, 0, 110};  // walk frame w: + 100w
inline constexpr int WalkFrameStep = 100;
inline constexpr Cell Crouch{100, 110, 400, 0, 400, 110};
inline constexpr Cell Jump{100, 160, 0, 440, 100, 440};
inline constexpr Cell Guard{100, 110, 0, 600, 0, 710};
inline constexpr Cell Hit{100, 110, 100, 600, 100, 710};
inline constexpr Cell Lying{150, 60, 200, 940, 200, 1000};
inline constexpr int LyingDrop = 50;  // drawn 50 px below the cell's top
inline constexpr Cell Punch{130, 110, 0, 220, 0, 330};
inline constexpr Cell Kick{130, 110, 130, 220, 130, 330};
inline constexpr Cell CrouchPunch{130, 110, 260, 220, 260, 330};
inline constexpr Cell CrouchKick{130, 110, 390, 220, 390, 330};
inline constexpr Cell Charge{130, 110, 200, 440, 200, 550};  // + the row offset 0 or 220
inline constexpr Cell Release{130, 110, 330, 440, 330, 550};
inline constexpr Cell RisingSpin{100, 160, 0, 940, 100, 940};
inline constexpr Cell Throw{100, 110, 0, 1100, 100, 1100};  // throw picture s: + 200s
inline constexpr int ThrowFrameStep = 200;
inline constexpr Cell Shot{63, 70, 460, 440, 460, 510};

// Pictures the same for either facing.
inline constexpr Cell SpinKick1{130, 110, 130, 220, 130, 330};
inline constexpr Cell SpinKick2{90, 110, 430, 660, 430, 770};
inline constexpr Cell SpinKick3{130, 110, 659, 220, 659, 330};  // drawn 30 px left of the cell
inline constexpr Cell SpinKick4{100, 110, 330, 660, 330, 770};
inline constexpr Cell HitSpark{75, 70, 454, 940, 454, 1010};
inline constexpr Cell ClashSpark{75, 70, 379, 940, 379, 1010};
inline constexpr Cell ShockRight{100, 110, 1058, 910, 1158, 910};
inline constexpr Cell ShockLeft{100, 110, 1258, 910, 1358, 910};
inline constexpr Cell VictoryTurn{100, 130, 1058, 0, 1158, 0};  // turn picture k: + 130k rows
inline constexpr Cell VictoryPose{100, 130, 1058, 520, 1158, 520};  // pose n 6..8: + 130 (n - 6) rows, + g
inline constexpr int VictoryRow = 130;
inline constexpr int VictoryLift = 20;      // victory pictures stand 20 px higher
inline constexpr int VictoryLeftSet = 200;  // g, the left-facing columns of the poses

// The shadow strip: a 100x13 mask row per pixel of camera height, the row
// for scrollY s at y 27 + 13 (20 - s); the strip holds the heights 22 down
// to -1.
inline constexpr int ShadowX = 1303, ShadowHomeY = 27, ShadowW = 100, ShadowH = 13;
inline constexpr int ShadowTopScroll = 22, ShadowBottomScroll = -1;
inline constexpr int ShadowBaseY = 296;  // drawn at 296 - scrollY

}  // namespace iv::heropics
