#pragma once
// Where the banner letters lie in the letters sheet MOJI (652x890). Each
// picture stands on black; its mask (black shape on white) lies beside or
// below it. The foundry paints to this table and the game reads from it.

namespace iv::moji {

struct Sprite {
  const char* label;
  int picX, picY, maskX, maskY, w, h;
};

inline constexpr int SheetW = 652, SheetH = 890;

inline constexpr Sprite Pause{"PAUSE", 0, 0, 0, 68, 200, 68};
inline constexpr Sprite Fight{"FIGHT!", 0, 136, 0, 216, 300, 80};
inline constexpr Sprite Win{"You win!!", 0, 296, 0, 376, 350, 80};
inline constexpr Sprite Lose{"You Lose...", 0, 456, 0, 536, 350, 80};
inline constexpr Sprite TimeUp{"TIME UP", 0, 616, 0, 696, 300, 80};
inline constexpr Sprite Draw{"Draw...", 351, 640, 351, 720, 300, 80};
// Round n (1..4) at (351, 160n - 160), mask 80 below; round 4 is the final.
inline constexpr Sprite Rounds[4] = {
    {"Round 1", 351, 0, 351, 80, 300, 80},
    {"Round 2", 351, 160, 351, 240, 300, 80},
    {"Round 3", 351, 320, 351, 400, 300, 80},
    {"Final Round", 351, 480, 351, 560, 300, 80},
};
constexpr const Sprite& RoundBanner(int n) { return Rounds[n - 1]; }

// The bonus lines carry the words and "x10"; the figures are drawn into
// their gaps at run time, so the gaps stay black in the picture.
inline constexpr Sprite VitalityLine{"VITALITY BONUS x10", 0, 799, 313, 799, 313, 25};
inline constexpr Sprite TimerLine{"TIMER BONUS x10", 0, 824, 313, 824, 313, 25};
inline constexpr Sprite Perfect{"PERFECT!!", 0, 851, 313, 851, 229, 35};
inline constexpr Sprite Thousand{"1000", 228, 859, 541, 859, 85, 31};
inline constexpr Sprite Equals{"=", 211, 780, 231, 780, 20, 17};

// Inside a bonus line (relative to its left edge): the two-digit figure
// drawn at x 309 of the play field when the line stands at x 111; the big
// digits are 22x26, so the gap runs over the line's whole height.
struct Gap {
  int x, w;
};
inline constexpr Gap BonusFigureGap{309 - 111, 2 * 23};
// "x10" follows the figure and ends before the line's right edge.
inline constexpr Gap BonusTimesTen{BonusFigureGap.x + BonusFigureGap.w + 2, 313 - (BonusFigureGap.x + BonusFigureGap.w + 2)};

// Rows and columns that two neighbouring pieces share, which must stay empty
// in both: PERFECT and 1000 share column 228 (pictures) and 541 (masks);
// the Draw mask's last row 799 is the bonus-line masks' first row.
inline constexpr int SharedPictureColumn = 228, SharedMaskColumn = 541, SharedRow = 799;

inline constexpr Sprite All[] = {
    Pause, Fight, Win, Lose, TimeUp, Draw, Rounds[0], Rounds[1], Rounds[2], Rounds[3],
    VitalityLine, TimerLine, Perfect, Thousand, Equals,
};

}  // namespace iv::moji
