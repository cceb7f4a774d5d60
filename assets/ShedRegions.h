#pragma once
// Where the continue screen's pictures lie in its sheet SHED: the dither
// that darkens the last fight picture, the Continue? title and its mask, the
// countdown numbers and their squashed frames, the CREDIT= plate and the
// GAME OVER picture. The foundry paints to this table and the game reads
// from it.

namespace iv::shed {

struct Rect {
  int x, y, w, h;
};

inline constexpr int SheetW = 677, SheetH = 424;

// A mask (black on white), drawn with SRCAND four times down the play field.
inline constexpr Rect Dither{0, 166, 650, 90};
inline constexpr int DitherPeriod = 16;  // one more black column of every 16 per fade tick
inline constexpr Rect Title{0, 0, 300, 83};
inline constexpr int TitleMaskY = 83;
// Numbers 10, 9, ..., 3 along the first row, 2, 1, 0 along the second, then
// the three squash frames after them on the second row.
inline constexpr int NumberSize = 80;
inline constexpr int NumbersRowY = 264, SecondRowY = 344;
inline constexpr int SquashX = 240;
inline constexpr Rect CreditPlate{499, 365, 127, 27};
inline constexpr Rect GameOver{331, 17, 346, 142};

// Where they go on PP.
inline constexpr int TitleAtX = 170, TitleAtY = 10;
inline constexpr int NumberAtX = 280, NumberAtY = 100;
inline constexpr int CreditAtX = 430, CreditAtY = 250;
inline constexpr int GameOverAtX = 147, GameOverAtY = 60;

// The countdown number showing 10 - step (step 0..10), in the sheet.
inline constexpr int NumberX(int step) { return step <= 7 ? NumberSize * step : NumberSize * step - 640; }
inline constexpr int NumberY(int step) { return step <= 7 ? NumbersRowY : SecondRowY; }

}  // namespace iv::shed
