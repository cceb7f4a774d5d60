#pragma once
// The train's animation on TRAIN: the views through the windows from the
// scenery strip, the landscape and station tiles, the passengers, the sign
// text, the door pair and the rolling can (its places are in
// StageRegions.h, which the round build shares).
#include "assets/StageRegions.h"

namespace iv::stage::train {

// The 18 panes: each shows the scenery strip at its own place plus 445 rows,
// moved by the camera's height and a pixel of shake.
struct Pane {
  int x, y, w, h, sourceX;
  static constexpr int SourceDY = 445;
};
inline constexpr Pane Panes[] = {
    {0, 133, 37, 55, 57},    {68, 138, 6, 43, 127},   {81, 138, 11, 52, 138},  {108, 136, 63, 16, 165},
    {108, 157, 64, 30, 165}, {182, 135, 65, 16, 239}, {182, 156, 65, 32, 239}, {261, 135, 63, 16, 319},
    {261, 156, 63, 31, 319}, {335, 134, 65, 16, 392}, {335, 155, 65, 31, 392}, {411, 135, 24, 53, 468},
    {480, 130, 48, 56, 537}, {555, 131, 48, 54, 612}, {648, 138, 6, 53, 705},  {661, 138, 12, 53, 716},
    {688, 136, 62, 16, 745}, {688, 156, 62, 32, 745},
};
inline constexpr int ShakeBase = 7;  // trainShakeY = scrollY - 7 + rand(2)

// The scenery strip scrolls 4 px right a tick; a new tile enters at its left
// every 14 ticks, a landscape tile or the next of the station's six.
inline constexpr Rect Scenery{"scenery", 0, 572, 800, 76};
inline constexpr int ScrollStep = 4;
inline constexpr int TileW = 56, TileH = 76, TileRow = 651, TileTicks = 14;
inline constexpr int LandscapeTiles = 8;
inline constexpr int StationTiles = 6, StationRightX = 736;  // right end first

// Window stickers and the head of the woman at the right-hand door, drawn
// every tick.
inline constexpr Sprite StickerA{"sticker", 25, 25, 750, 546, 750, 521, 0, 0};
inline constexpr Sprite StickerB{"sticker", 25, 25, 775, 546, 775, 521, 0, 0};
struct Placed {
  int x, y;
  const Sprite* sprite;
};
inline constexpr Placed Stickers[] = {{492, 150, &StickerA}, {0, 150, &StickerB}, {568, 150, &StickerB}};
inline constexpr Sprite DoorWomanHead{"door woman's head", 48, 37, 750, 385, 750, 260, 0, 0};
inline constexpr int DoorWomanX = 460, DoorWomanY = 150;

// The passengers and straps, in the order drawn; each goes by the 3-frame
// cycle a or by the pose c of the last tick.
struct Passenger {
  enum By { CycleA, PoseC } by;
  bool masked;
  int x, y;
  Spot copy;      // when copied
  Sprite sprite;  // when drawn masked
};
inline constexpr Passenger Passengers[] = {
    {Passenger::PoseC, false, 0, 0, {"door woman's hands", 459, 195, 48, 45, 750, 123, 0, 46}, {}},
    {Passenger::CycleA, false, 0, 0, {"straps left", 85, 90, 370, 32, 0, 336, 0, 32}, {}},
    {Passenger::CycleA, false, 0, 0, {"straps right", 666, 90, 84, 32, 666, 336, 0, 32}, {}},
    {Passenger::PoseC, false, 0, 0, {"legs in jeans", 151, 227, 47, 67, 399, 409, 47, 0}, {}},
    {Passenger::CycleA, false, 0, 0, {"shoes", 66, 247, 28, 38, 460, 336, 28, 0}, {}},
    {Passenger::PoseC, false, 0, 0, {"legs right", 661, 227, 61, 54, 567, 432, 61, 0}, {}},
    {Passenger::CycleA, true, 197, 175, {}, {"red-haired head", 29, 35, 515, 518, 486, 518, 58, 0}},
    {Passenger::CycleA, true, 677, 174, {}, {"face right", 30, 29, 660, 524, 660, 495, 0, 0}},
    {Passenger::PoseC, true, 107, 170, {}, {"blue collar head", 29, 28, 373, 378, 373, 350, 29, 0}},
    {Passenger::PoseC, false, 0, 0, {"man reading", 99, 201, 42, 35, 460, 374, 42, 0}, {}},
    {Passenger::CycleA, true, 146, 168, {}, {"dozing head", 36, 29, 622, 336, 586, 336, 0, 29}},
    {Passenger::CycleA, false, 0, 0, {"drunk", 412, 217, 39, 42, 399, 476, 39, 0}, {}},
    {Passenger::PoseC, false, 0, 0, {"drunk's back", 358, 228, 29, 20, 399, 518, 29, 0}, {}},
};

// The rolling can: 2 px a tick in each axis at random, inside these bounds
// (x + sx below 1280 and x + 2 sx above 380; y + sy below 600 and y + 2 sy
// above 266). Past the visible stage it is drawn unseen in the spare area or
// clipped away outside the picture.
inline constexpr Sprite RollingCan{"rolling can", 25, 17, 540, 426, 540, 409, 0, 34};
inline constexpr int CanMaxX = 1280, CanMinX = 380, CanMaxY = 600, CanMinY = 266;

// The sign above the middle door: a 133 px window into the 709 px text.
inline constexpr int SignTextRow = 557, SignTextLast = 576, SignTextStep = 2;
inline constexpr Rect SignWindow{"sign window", 476, 97, 133, 14};

// The door pair, drawn over the door patch.
inline constexpr Sprite DoorPair{"door pair", 57, 125, 114, 432, 57, 432, 114, 0};
inline constexpr int DoorPairX = 12, DoorPairY = 154;

}  // namespace iv::stage::train
