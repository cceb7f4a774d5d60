#pragma once
// The six stage sheets. The top-left 750x336 of each is the stage as seen;
// the spare area right of it (and below it on the taller sheets) holds the
// animation frames, masks, clean patches and save-under buffers, laid out
// as the stage animation reads them. The foundry paints the stage, the
// pieces a round build needs (the drum can, the forest's far layer, the
// train's clean patches) and keeps every other spare area free.

namespace iv::stage {

struct Rect {
  const char* label;
  int x, y, w, h;
};
struct Sheet {
  const char* name;
  int w, h;
};
// A spot: a w x h place on the stage whose frame k is copied from
// (fx + stepX k, fy + stepY k).
struct Spot {
  const char* label;
  int x, y, w, h;
  int fx, fy, stepX, stepY;
  constexpr int frameX(int k) const { return fx + stepX * k; }
  constexpr int frameY(int k) const { return fy + stepY * k; }
};
// A masked sprite of w x h whose frame k has its mask at (maskX + stepX k,
// maskY + stepY k) and its picture at (picX + stepX k, picY + stepY k).
struct Sprite {
  const char* label;
  int w, h;
  int maskX, maskY, picX, picY, stepX, stepY;
};

inline constexpr int VisibleW = 750, VisibleH = 336;
// Feet of a standing fighter in the sheet with the camera at rest
// (ground 176 + body 110 on the play field, camera 20 down).
inline constexpr int RestScrollX = 70, RestScrollY = 20;
inline constexpr int FeetY = 176 + 110 + RestScrollY;
// The camera's reach: x 2..130, y 8..20, a 618x315 window.
inline constexpr int ViewLeft = 2, ViewRight = 130 + 618, ViewTop = 8;

inline constexpr Sheet Sheets[6] = {
    {"SEA", 1350, 336}, {"STREET", 1850, 336}, {"KOJO", 1350, 336},
    {"TRAIN", 800, 750}, {"MORI", 1350, 536},  {"TANAKA", 1444, 750},
};

// --- building site: the drum can (round build and FIGHT draw it) -----------
inline constexpr Rect CanStart{"can", 470, 195, 94, 93};
inline constexpr Rect CanBuffer{"can under", 1052, 128, 94, 93};
inline constexpr Rect CanPicture{"can", 1153, 128, 94, 93};
inline constexpr Rect CanMask{"can mask", 1247, 128, 94, 93};
// The tipped can's mask lies one row lower than its picture.
inline constexpr Rect TippedPicture{"tipped", 1153, 220, 94, 93};
inline constexpr Rect TippedMask{"tipped mask", 1247, 221, 94, 93};
// The sign rests on its frame 2, which is how the stage shows it.
inline constexpr Rect SignPlace{"sign", 622, 20, 128, 128};
inline constexpr Rect SignRest{"sign rest", 1006, 0, 128, 128};

// --- train: the clean patches the round build relies on -------------------
inline constexpr Rect TrainCanPlace{"can", 389, 280, 25, 17};
inline constexpr Rect TrainCanBuffer{"can floor", 567, 486, 25, 17};
inline constexpr Rect TrainDoorPlace{"door", 14, 152, 57, 125};
inline constexpr Rect TrainDoorPatch{"door patch", 0, 432, 57, 125};

// --- monster forest: the far layer and the two windows that show it -------
inline constexpr Rect FarLayer{"far layer", 0, 336, 750, 200};
struct FarWindow {
  Rect target;
  int sourceX, sourceY;  // minus the camera: the far layer keeps its place
};
inline constexpr FarWindow FarWindows[2] = {
    {{"far window", 180, 84, 233, 132}, 280, 413},
    {{"far window", 517, 120, 72, 69}, 617, 413},
};

// The spare areas each stage's animation reads or writes, by the bounding
// box of each set of frames. Left free this round.
inline constexpr Rect SeaSpare[] = {
    {"runner save", 750, 0, 193, 104},   {"runners", 963, 0, 193, 208},
    {"runner masks", 1156, 0, 193, 208}, {"surfers", 963, 208, 180, 100},
    {"crouch", 1143, 208, 120, 60},      {"lighthouse", 1143, 268, 200, 60},
};
inline constexpr Rect StreetSpare[] = {
    {"walker A save", 750, 0, 162, 100}, {"walker B save", 912, 0, 154, 94},
    {"bald", 988, 295, 44, 26},          {"shape", 1032, 295, 43, 30},
    {"red head", 999, 222, 74, 23},      {"olive", 938, 325, 66, 11},
    {"weed", 1072, 90, 58, 13},          {"lamp", 938, 245, 50, 80},
    {"neon", 999, 122, 50, 100},         {"smoker", 1072, 0, 50, 90},
    {"scooter", 1122, 0, 40, 90},        {"hotel", 938, 122, 61, 123},
    {"bin", 988, 245, 87, 50},           {"earring", 1049, 122, 35, 69},
    {"column", 1075, 245, 57, 54},       {"stars", 1075, 299, 59, 22},
    {"yellow sign", 1162, 0, 45, 104},   {"passer-by", 1153, 188, 320, 68},
    {"cloaked", 1153, 256, 105, 71},     {"walker B", 1217, 0, 308, 94},
    {"walker B masks", 1217, 94, 308, 94}, {"walker A", 1525, 0, 324, 100},
    {"walker A masks", 1525, 100, 324, 100},
};
inline constexpr Rect KojoSpare[] = {
    {"sign frames", 750, 0, 512, 128},   {"cars", 750, 128, 152, 93},
    {"cars R", 750, 221, 64, 54},        {"cars L", 750, 275, 54, 48},
    {"far cars", 902, 128, 26, 84},      {"cloud", 814, 221, 47, 78},
    {"dangler", 861, 221, 46, 105},      {"window clouds", 907, 260, 237, 76},
    {"billboard", 928, 176, 123, 37},    {"door", 907, 221, 108, 39},
    {"v-sign", 928, 128, 58, 48},        {"at window", 986, 128, 66, 22},
    {"people", 1015, 221, 92, 30},
};
inline constexpr Rect TrainSpare[] = {
    {"hands", 750, 123, 48, 137},        {"head", 750, 260, 48, 37},
    {"head mask", 750, 385, 48, 37},     {"stickers", 750, 521, 50, 25},
    {"sticker masks", 750, 546, 50, 25}, {"straps L", 0, 336, 370, 96},
    {"straps R", 666, 336, 84, 96},      {"jeans", 399, 409, 141, 67},
    {"shoes", 460, 336, 84, 38},         {"legs R", 567, 432, 183, 54},
    {"red head", 486, 518, 174, 35},     {"face R", 660, 495, 30, 58},
    {"collar", 373, 350, 87, 56},        {"reader", 460, 374, 126, 35},
    {"dozer", 586, 336, 72, 87},         {"drunk", 399, 476, 117, 42},
    {"back", 399, 518, 87, 20},          {"can", 540, 409, 25, 102},
    {"sign text", 0, 557, 709, 14},      {"door pair", 57, 432, 342, 125},
    {"scenery", 0, 572, 800, 76},        {"tiles", 0, 651, 792, 76},
};
inline constexpr Rect MoriSpare[] = {
    {"bear save", 1045, 282, 100, 92},   {"plane save", 1276, 456, 73, 40},
    {"flock save", 1045, 375, 40, 35},   {"flyer save", 1048, 415, 40, 40},
    {"rabbit save", 1272, 0, 60, 60},    {"plane", 1130, 456, 146, 40},
    {"flock", 849, 159, 80, 105},        {"tree", 867, 297, 178, 132},
    {"trees", 1001, 0, 144, 282},        {"head", 929, 159, 72, 138},
    {"fall", 750, 0, 147, 89},           {"pool", 897, 0, 79, 105},
    {"trickle", 976, 0, 25, 90},         {"ripple", 856, 89, 41, 36},
    {"ripple", 897, 105, 48, 30},        {"ripple", 897, 135, 71, 24},
    {"bear", 1145, 180, 200, 276},       {"flyer", 890, 493, 240, 40},
    {"rabbit", 1145, 0, 120, 180},
};
inline constexpr Rect TanakaSpare[] = {
    {"woman", 0, 427, 108, 210},         {"cat", 0, 637, 168, 62},
    {"green man", 420, 427, 138, 240},   {"chubby", 144, 427, 207, 192},
    {"boxer", 750, 0, 192, 100},         {"boxer masks", 558, 547, 192, 100},
    {"police", 1006, 0, 288, 240},       {"ship", 750, 317, 154, 228},
    {"coaster", 904, 317, 171, 380},     {"bursts", 1294, 0, 150, 720},
    {"rocket", 852, 698, 56, 43},        {"flash", 0, 711, 58, 31},
    {"burst", 183, 672, 184, 76},        {"crowd", 0, 336, 719, 91},
    {"crowd", 1075, 317, 168, 131},      {"crowd", 1075, 448, 165, 45},
    {"crowd", 1075, 493, 129, 112},      {"crowd", 750, 545, 150, 77},
    {"crowd", 750, 622, 93, 28},         {"crowd", 750, 650, 87, 38},
    {"crowd", 750, 688, 102, 62},        {"crowd", 719, 336, 31, 84},
    {"woman save", 108, 427, 36, 105},   {"cat save", 168, 637, 56, 31},
    {"green save", 558, 427, 46, 120},   {"chubby save", 351, 427, 69, 96},
    {"boxer save", 942, 0, 64, 100},     {"police save", 604, 427, 96, 120},
    {"fw A save", 1078, 610, 150, 90},   {"fw B save", 568, 657, 150, 90},
};

struct SpareList {
  const Rect* rects;
  int count;
};
template <int N>
constexpr SpareList List(const Rect (&r)[N]) { return {r, N}; }
// By stage number 1..6 (index 0..5), in the order of Sheets.
inline constexpr SpareList Spare[6] = {List(SeaSpare), List(StreetSpare), List(KojoSpare),
                                       List(TrainSpare), List(MoriSpare), List(TanakaSpare)};

}  // namespace iv::stage
