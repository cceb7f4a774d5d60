#pragma once
// The status panel's stored picture PANEL (636x428), the picture of
// Picture1 behind everything: captions, frames, name plates, life-bar
// frames, the round lamps' places and the clock box's background. The
// game draws faces, plates, bars, lamps and digits into the spots below.

namespace iv::panel {

struct Rect {
  const char* label;
  int x, y, w, h;
};

inline constexpr int SheetW = 636, SheetH = 428;

inline constexpr Rect PlayField{"play field", 10, 65, 616, 315};
inline constexpr Rect HeroFace{"hero face", 12, 15, 32, 32};
inline constexpr Rect OpponentFace{"opp face", 592, 15, 32, 32};
// Only the opponent's plate is drawn at run time; the hero's is part of
// the panel, on the mirrored place.
inline constexpr Rect HeroPlate{"DORRIK", 52, 0, 138, 22};
inline constexpr Rect OpponentPlate{"opp plate", 446, 0, 138, 22};
// Life bars: filled boxes (56,22)-(280,44) and (355,22)-(579,44), corners included.
inline constexpr Rect HeroLife{"hero life", 56, 22, 225, 23};
inline constexpr Rect OpponentLife{"opp life", 355, 22, 225, 23};
inline constexpr Rect Lamps[4] = {
    {"L2", 266, 7, 7, 7}, {"L1", 277, 7, 7, 7}, {"L1", 352, 7, 7, 7}, {"L2", 363, 7, 7, 7},
};
inline constexpr Rect TimeCaption{"TIME", 296, 2, 49, 16};
// TIMP's own background: the clock box shows this when it is cleared.
inline constexpr Rect ClockBox{"clock box", 296, 19, 49, 29};
// The mode select copies the Level or Stage label here; the digit follows.
inline constexpr Rect LevelPlace{"level label", 208, 395, 103, 25};
inline constexpr Rect LevelDigit{"lv", 289, 398, 15, 18};
inline constexpr Rect RoundCaption{"ROUND", 325, 395, 70, 25};
inline constexpr Rect RoundDigit{"rd", 398, 398, 15, 18};
inline constexpr Rect ScoreCaption{"SCORE", 430, 395, 74, 25};
inline constexpr Rect ScoreDigits{"score", 506, 398, 105, 18};

inline constexpr Rect All[] = {
    PlayField, HeroFace, OpponentFace, HeroPlate, OpponentPlate, HeroLife, OpponentLife,
    Lamps[0], Lamps[1], Lamps[2], Lamps[3], TimeCaption, ClockBox, LevelPlace, LevelDigit,
    RoundCaption, RoundDigit, ScoreCaption, ScoreDigits,
};

}  // namespace iv::panel
