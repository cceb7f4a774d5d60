#pragma once
// The night street's animation on STREET: two motorbikes, the spots along
// the bottom edge, the signs and lights, and the scene in the alley.
#include "assets/StageRegions.h"

namespace iv::stage::street {

// Walker A, the rider in the white helmet, from right to left.
inline constexpr int WalkerAY = 192, WalkerAEntry = 750, WalkerAGone = -193;
inline constexpr Rect WalkerASave{"walker A save", 750, 0, 162, 100};
inline constexpr Sprite WalkerA{"walker A", 162, 100, 1525, 100, 1525, 0, 162, 0};
// Walker B, the rider in red, from left to right.
inline constexpr int WalkerBY = 187, WalkerBEntry = -200, WalkerBGone = 750;
inline constexpr Rect WalkerBSave{"walker B save", 912, 0, 154, 94};
inline constexpr Sprite WalkerB{"walker B", 154, 94, 1217, 94, 1217, 0, 154, 0};
inline constexpr int WalkerStep = 10;

// The five figures along the bottom edge, by flickerSpot 1..5 (6 is the
// first again), each with two frames.
inline constexpr Spot EdgeSpots[] = {
    {"bald head", 64, 322, 44, 13, 988, 295, 0, 13},
    {"dark shape", 155, 321, 43, 15, 1032, 295, 0, 15},
    {"red-haired head", 311, 313, 37, 23, 999, 222, 37, 0},
    {"olive shape", 373, 325, 33, 11, 938, 325, 33, 0},
    {"weed", 472, 323, 29, 13, 1072, 90, 29, 0},
};
inline constexpr int EdgeSpotFor(int flickerSpot) { return flickerSpot == 6 ? 0 : flickerSpot - 1; }

// Two spots on the same random frame as the bottom edge.
inline constexpr Spot RandomSpots[] = {
    {"alley lamp", 230, 160, 50, 40, 938, 245, 0, 40},
    {"neon burst", 260, 100, 50, 50, 999, 122, 0, 50},
};
// Seven spots on the 3-frame cycle.
inline constexpr Spot CycleSpots[] = {
    {"smoker", 40, 160, 50, 30, 1072, 0, 0, 30},
    {"scooter", 50, 240, 40, 30, 1122, 0, 0, 30},
    {"hotel sign", 200, 30, 61, 41, 938, 122, 0, 41},
    {"bin", 572, 190, 29, 50, 988, 245, 29, 0},
    {"earring", 90, 11, 35, 23, 1049, 122, 0, 23},
    {"column lights", 164, 76, 57, 18, 1075, 245, 0, 18},
    // 19 px wide, 20 px apart.
    {"stars", 484, 17, 19, 22, 1075, 299, 20, 0},
};
// The yellow sign on its 4-frame cycle.
inline constexpr Spot YellowSign{"yellow sign", 423, 20, 45, 26, 1162, 0, 0, 26};

// The alley scene: the passer-by's five frames and the cloaked figure's three.
inline constexpr Spot PasserBy{"passer-by", 232, 161, 64, 68, 1153, 188, 64, 0};
inline constexpr Spot Cloaked{"cloaked figure", 199, 164, 35, 71, 1153, 256, 35, 0};

}  // namespace iv::stage::street
