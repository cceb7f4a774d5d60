#pragma once
// The monster forest's animation on MORI: the far layer below the stage seen
// through two gaps in the trees, the water of the stone heads, the bear or
// the aeroplane from the left and the far flock, the flyer or the rabbit
// from the right.
#include "assets/StageRegions.h"

namespace iv::stage::forest {

// Creatures move 8 px a tick: those from the left enter at -100, those from
// the right at 750.
inline constexpr int Step = 8;
inline constexpr int LeftEntry = -100, RightEntry = 750;
inline constexpr int SpawnChance = 7, SpawnDraw = 2;  // rand(7) = 2

enum LeftKind { LeftNone, LeftBear, LeftPlane };
enum RightKind { RightNone, RightFlock, RightFlyer, RightRabbit };

// The bear walks on the ground; the aeroplane flies in the far layer, at a
// height drawn afresh for each crossing.
inline constexpr int BearY = 205, BearGone = 750;
inline constexpr int PlaneGone = 780;
inline constexpr int DeepTop = 417, DeepRange = 90;  // 417..506
inline constexpr Rect BearSave{"bear save", 1045, 282, 100, 92};
inline constexpr Rect PlaneSave{"plane save", 1276, 456, 73, 40};
inline constexpr Sprite Bear{"bear", 100, 92, 1245, 180, 1145, 180, 0, 92};
inline constexpr Sprite Plane{"plane", 73, 40, 1203, 456, 1130, 456, 0, 0};
// The bear's frames leave their last columns empty: its last drawing, at
// x 756 and never restored, lies over the far flock's pictures there.
inline constexpr int BearLastX = 756, BearEmptyFrom = 93;

// From the right: the far flock (black silhouettes in the far layer), the
// flyer (a bird that wanders up and down) and the rabbit on the ground.
inline constexpr int FlockGone = -69, FlyerGone = -64, RabbitGone = -64;
inline constexpr int RabbitY = 245;
inline constexpr int FlyerEntryY = 190, FlyerTop = 92, FlyerBottom = 250;
inline constexpr int FlyerCountdown = 10;  // rand(10) ticks on one course
inline constexpr Rect FlockSave{"flock save", 1045, 375, 40, 35};
inline constexpr Rect FlyerSave{"flyer save", 1048, 415, 40, 40};
inline constexpr Rect RabbitSave{"rabbit save", 1272, 0, 60, 60};
inline constexpr Sprite Flock{"flock", 40, 35, 889, 159, 849, 159, 0, 35};
inline constexpr Sprite Flyer{"flyer", 40, 40, 890, 493, 1010, 493, 40, 0};
inline constexpr Sprite Rabbit{"rabbit", 60, 60, 1205, 0, 1145, 0, 0, 60};

// The trees and stone heads in front of the two windows (FarWindows), drawn
// over the far layer each tick; the first window needs two of them.
struct Cover {
  int x, y;
  Sprite sprite;
};
inline constexpr Cover Covers[] = {
    {324, 84, {"tree", 89, 132, 956, 297, 867, 297, 0, 0}},
    {180, 84, {"trees", 144, 141, 1001, 141, 1001, 0, 0, 0}},
    {517, 120, {"head", 72, 69, 929, 228, 929, 159, 0, 0}},
};

// The water, three frames each.
inline constexpr int WaterFrames = 3;
inline constexpr Spot Water[] = {
    {"waterfall", 443, 178, 49, 89, 750, 0, 49, 0},
    {"pool", 349, 236, 79, 35, 897, 0, 0, 35},
    {"trickle", 241, 206, 25, 30, 976, 0, 0, 30},
    {"ripples", 201, 227, 41, 12, 856, 89, 0, 12},
    {"ripples", 289, 213, 48, 10, 897, 105, 0, 10},
    {"ripples", 339, 208, 71, 8, 897, 135, 0, 8},
};
inline constexpr int CreatureFrames = 3;

}  // namespace iv::stage::forest
