#pragma once
// The building site's animation on KOJO: the spots, the door one-shot, the
// swinging sign and the drum can (its places are in StageRegions.h, which
// the round build shares).
#include "assets/StageRegions.h"

namespace iv::stage::site {

// Eight spots on the 3-frame cycle.
inline constexpr Spot CycleSpots[] = {
    {"cloud", 248, 0, 47, 26, 814, 221, 0, 26},
    {"dangling worker", 58, 117, 46, 35, 861, 221, 0, 35},
    {"window clouds", 497, 57, 79, 76, 907, 260, 79, 0},
    {"cars", 228, 70, 152, 31, 750, 128, 0, 31},
    {"cars right", 435, 64, 64, 18, 750, 221, 0, 18},
    {"cars far right", 631, 61, 26, 28, 902, 128, 0, 28},
    {"cars left", 176, 90, 54, 16, 750, 275, 0, 16},
    {"billboard figure", 10, 204, 41, 37, 928, 176, 41, 0},
};
// The door one-shot: frames 0..2, then the rest frame, which is frame 0.
inline constexpr Spot Door{"door", 667, 210, 36, 39, 907, 221, 36, 0};
inline constexpr int DoorFrames = 3;
// Three spots on the 2-frame cycle.
inline constexpr Spot TwoFrameSpots[] = {
    {"vertical sign", 334, 209, 29, 48, 928, 128, 29, 0},
    {"figure at a window", 188, 173, 33, 22, 986, 128, 33, 0},
    {"people in a window", 105, 200, 46, 30, 1015, 221, 46, 0},
};
// The hanging sign: four frames of its swing, then its rest picture.
inline constexpr Spot Sign{"sign", SignPlace.x, SignPlace.y, 128, 128, 750, 0, 128, 0};
inline constexpr int SignFrames = 4;

// A fighter high in a jump near the right sets the sign swinging.
inline constexpr int SignReachX = 530, SignJumpY = 128, SignStepAhead = 16;

// The drum can.
inline constexpr Sprite UprightCan{"can", 94, 93, CanMask.x, CanMask.y, CanPicture.x, CanPicture.y, 0, 0};
inline constexpr Sprite TippedCan{"tipped can", 94, 93, TippedMask.x, TippedMask.y, TippedPicture.x, TippedPicture.y,
                                  0, 0};
inline constexpr int CanStandY = 195;   // the roof it stands on
inline constexpr int CanAboveY = -93;   // waiting above the stage
inline constexpr int CanGoneY = 350;    // off the roof's foot
inline constexpr int CanDropX = 350, CanDropRange = 250;
inline constexpr int CanFlyX = 16, CanFlyY = 32, CanFallY = 32;

enum CanState : int { CanStanding = 0, CanFlying = 1, CanWaiting = 2 };

}  // namespace iv::stage::site
