#pragma once
// Where the faces and captions lie in the faces sheet FACE (1650x492). Big
// faces, the VS burst and the flame tiles are masked sprites (picture on
// black, mask black on white); the small faces, the wait tile, the loading
// plates and the panel labels are copied as they are.

namespace iv::face {

struct Sprite {
  const char* label;
  int picX, picY, maskX, maskY, w, h;
};
struct Rect {
  const char* label;
  int x, y, w, h;
};

inline constexpr int SheetW = 1650, SheetH = 492;

// Big faces, 200x230: the hero at x 0, the VS burst at 200, opponent n
// (1..6) at 200n + 200; masks 230 below.
inline constexpr int BigW = 200, BigH = 230;
inline constexpr Sprite HeroBig{"Dorrik", 0, 0, 0, 230, BigW, BigH};
inline constexpr Sprite VsBurst{"VS", 200, 0, 200, 230, BigW, BigH};
inline constexpr Sprite OpponentBig[6] = {
    {"Viv-Ivuvavu", 400, 0, 400, 230, BigW, BigH}, {"Jennifer", 600, 0, 600, 230, BigW, BigH},
    {"Takomatu", 800, 0, 800, 230, BigW, BigH},    {"Kumeo", 1000, 0, 1000, 230, BigW, BigH},
    {"Iyokotu", 1200, 0, 1200, 230, BigW, BigH},   {"Vendrel", 1400, 0, 1400, 230, BigW, BigH},
};
constexpr const Sprite& OpponentFace(int opponentNo) { return OpponentBig[opponentNo - 1]; }
// The free-battle portrait box shows only the top 197 rows of a big face,
// so the name band below it is seen in the VS intro alone.
inline constexpr int PortraitRows = 197;

// Flame tiles t = 0..3: 50x50 at (1600, 100t), mask 50 below.
inline constexpr Sprite Flames[4] = {
    {"flame 0", 1600, 0, 1600, 50, 50, 50},
    {"flame 1", 1600, 100, 1600, 150, 50, 50},
    {"flame 2", 1600, 200, 1600, 250, 50, 50},
    {"flame 3", 1600, 300, 1600, 350, 50, 50},
};

// Small status-panel faces, 32x32 at (32n, 460): n 0 the hero, 1..6 the opponents.
inline constexpr Rect SmallFaces[7] = {
    {"s Dorrik", 0, 460, 32, 32},    {"s Viv", 32, 460, 32, 32},   {"s Jen", 64, 460, 32, 32},
    {"s Tako", 96, 460, 32, 32},     {"s Kumeo", 128, 460, 32, 32}, {"s Iyo", 160, 460, 32, 32},
    {"s Vendrel", 192, 460, 32, 32},
};
constexpr const Rect& SmallFace(int n) { return SmallFaces[n]; }

inline constexpr Rect WaitTile{"wait tile", 246, 460, 22, 21};
inline constexpr Rect LevelLabel{"Level", 330, 460, 103, 25};
inline constexpr Rect StageLabel{"Stage", 433, 460, 103, 25};
// The now-loading plate is 241x52 on the play field, in two pieces.
inline constexpr Rect LoadingTop{"loading top", 543, 460, 241, 28};
inline constexpr Rect LoadingBottom{"loading bottom", 784, 460, 241, 24};

// Inside a label: the strength digit (15x18) lands at (289, 398) of the
// panel when the label stands at (208, 395), so that spot stays plain.
inline constexpr Rect LabelDigitSlot{"digit", 289 - 208, 398 - 395, 15, 18};

inline constexpr Sprite AllSprites[] = {
    HeroBig, VsBurst, OpponentBig[0], OpponentBig[1], OpponentBig[2], OpponentBig[3],
    OpponentBig[4], OpponentBig[5], Flames[0], Flames[1], Flames[2], Flames[3],
};
inline constexpr Rect AllRects[] = {
    SmallFaces[0], SmallFaces[1], SmallFaces[2], SmallFaces[3], SmallFaces[4], SmallFaces[5],
    SmallFaces[6], WaitTile, LevelLabel, StageLabel, LoadingTop, LoadingBottom,
};

}  // namespace iv::face
