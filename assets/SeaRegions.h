#pragma once
// The sea's animation on SEA: the runner group crossing from right to left
// over the wet sand, and three spots that alternate between two frames.
#include "assets/StageRegions.h"

namespace iv::stage::sea {

inline constexpr int RunnerY = 192;
inline constexpr int RunnerEntry = 750;  // out of sight at the right
inline constexpr int RunnerGone = -193;  // wholly left of the stage
inline constexpr int RunnerStep = 10;
inline constexpr Rect RunnerSave{"runner save", 750, 0, 193, 104};
inline constexpr Sprite Runners{"runners", 193, 104, 1156, 0, 963, 0, 0, 104};

inline constexpr Spot Spots[] = {
    {"surfers talking", 10, 190, 90, 100, 963, 208, 90, 0},
    {"surfer crouching", 130, 220, 60, 60, 1143, 208, 60, 0},
    {"lighthouse", 580, 110, 100, 60, 1143, 268, 100, 0},
};

}  // namespace iv::stage::sea
