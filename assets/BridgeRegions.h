#pragma once
// The bridge's animation on TANAKA: the park's pirate ship and roller
// coaster, 21 fidgeting spectators, walkers crossing from either side and
// two fireworks that rise and burst on their own.
#include "assets/StageRegions.h"

namespace iv::stage::bridge {

// Walkers move 8 px a tick: from the left they enter at -100 and are gone
// at 750 or more, from the right they enter at 750 and are gone at their
// kind's limit.
inline constexpr int Step = 8;
inline constexpr int LeftEntry = -100, LeftGone = 750, RightEntry = 750;
inline constexpr int SpawnChance = 15, SpawnDraw = 2;  // rand(15) = 2

struct Walker {
  Sprite sprite;
  int y;
  Rect save;
  int gone;  // from the right: the x at or below which it has left
};
// By kind 1..3 (index 0..2).
inline constexpr Walker FromLeft[] = {
    {{"woman", 36, 105, 0, 532, 0, 427, 36, 0}, 195, {"woman save", 108, 427, 36, 105}, 0},
    {{"cat", 56, 31, 0, 668, 0, 637, 56, 0}, 264, {"cat save", 168, 637, 56, 31}, 0},
    {{"green man", 46, 120, 420, 547, 420, 427, 46, 0}, 180, {"green save", 558, 427, 46, 120}, 0},
};
inline constexpr Walker FromRight[] = {
    {{"chubby", 69, 96, 144, 523, 144, 427, 69, 0}, 200, {"chubby save", 351, 427, 69, 96}, -69},
    {{"boxer", 64, 100, 558, 547, 750, 0, 64, 0}, 200, {"boxer save", 942, 0, 64, 100}, -64},
    {{"policeman", 96, 120, 1006, 120, 1006, 0, 96, 0}, 180, {"police save", 604, 427, 96, 120}, -96},
};
inline constexpr int WalkerFrames = 3;

// The rides: the ship swings 0, 1, 2, 1, ...; the coaster runs 0..3 and back.
inline constexpr Spot Ship{"pirate ship", 414, 55, 154, 76, 750, 317, 0, 76};
inline constexpr Spot Coaster{"roller coaster", 153, 0, 171, 95, 904, 317, 0, 95};
inline constexpr int ShipLast = 2, CoasterLast = 3;

// The crowd: one random pose 0..2 for all of them each tick.
inline constexpr int CrowdPoses = 3;
inline constexpr Spot Crowd[] = {
    {"crowd 1", 651, 144, 29, 30, 0, 336, 29, 0},      {"crowd 2", 698, 226, 27, 31, 87, 336, 27, 0},
    {"crowd 3", 524, 149, 56, 131, 1075, 317, 56, 0},  {"crowd 4", 616, 161, 27, 32, 168, 336, 27, 0},
    {"crowd 5", 585, 180, 21, 43, 750, 545, 21, 0},    {"crowd 6", 470, 166, 50, 34, 750, 588, 50, 0},
    {"crowd 7", 492, 244, 12, 13, 813, 545, 12, 0},    {"crowd 8", 438, 168, 31, 28, 750, 622, 31, 0},
    {"crowd 9", 428, 242, 29, 38, 750, 650, 29, 0},    {"crowd 10", 365, 153, 55, 45, 1075, 448, 55, 0},
    {"crowd 11", 412, 205, 26, 31, 249, 336, 26, 0},   {"crowd 12", 373, 220, 30, 33, 327, 336, 30, 0},
    {"crowd 13", 311, 174, 32, 27, 417, 336, 32, 0},   {"crowd 14", 316, 257, 29, 27, 513, 336, 29, 0},
    {"crowd 15", 233, 147, 35, 33, 600, 336, 35, 0},   {"crowd 16", 260, 179, 27, 27, 600, 369, 27, 0},
    {"crowd 17", 239, 199, 27, 29, 519, 363, 27, 0},   {"crowd 18", 190, 169, 43, 112, 1075, 493, 43, 0},
    {"crowd 19", 161, 167, 31, 28, 719, 336, 0, 28},   {"crowd 20", 52, 68, 28, 24, 750, 688, 28, 0},
    {"crowd 21", 36, 101, 34, 37, 750, 712, 34, 0},
};

// The fireworks: a 150x90 box launched at y 61 over x 329..539, rising 8 px
// a tick until it bursts somewhere from y -3 up to -19.
inline constexpr int BoxW = 150, BoxH = 90;
inline constexpr int LaunchX = 329, LaunchRange = 211, LaunchY = 61, Rise = 8, BurstRange = 20;
inline constexpr Rect BoxSaveA{"fw A save", 1078, 610, BoxW, BoxH};
inline constexpr Rect BoxSaveB{"fw B save", 568, 657, BoxW, BoxH};
enum FireworkState { Idle, Rising, Flash, Burst, BigBurst, BigBurstLast = 6, Fading, Done };
// Pictures within the box, at their offsets from its corner.
struct InBox {
  int dx, dy;
  Sprite sprite;
};
inline constexpr InBox Rocket{61, 23, {"rocket", 28, 43, 880, 698, 852, 698, 0, 0}};
inline constexpr InBox FlashPic{61, 23, {"flash", 29, 31, 29, 711, 0, 711, 0, 0}};
inline constexpr InBox BurstPic{29, 7, {"burst", 92, 76, 275, 672, 183, 672, 0, 0}};
// States 4, 5, 6: pictures at rows 0, 180, 360 with their masks 90 rows below.
inline constexpr InBox BigBurstPic{0, 0, {"big burst", BoxW, BoxH, 1294, 90, 1294, 0, 0, 180}};
inline constexpr InBox FadingPic{0, 0, {"fading", BoxW, BoxH, 1294, 630, 1294, 540, 0, 0}};

}  // namespace iv::stage::bridge
