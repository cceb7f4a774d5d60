#pragma once
// Where the front end's pictures lie in their sheets: the logo sheet ROGO,
// the title sheet TITLE, the mode-select sheet sel, the panel's thumbnails
// THUMBS and the pointer pictures CURSORS. The foundry paints to these
// tables and the game reads from them.

namespace iv {

struct SheetRect {
  int x, y, w, h;
};

// --- ROGO ------------------------------------------------------------------
inline constexpr int RogoFrameW = 212, RogoFrameH = 239;
// Seven face frames at 212 x k, and the eighth slot at x 1484 that the last
// animation window reads for three ticks.
inline constexpr int RogoFrameSlots = 8;
inline constexpr SheetRect RogoPresents{0, 266, 402, 32};
inline constexpr SheetRect RogoHeroName{403, 266, 224, 32};
inline constexpr SheetRect RogoSmallWord{630, 268, 31, 32};
inline constexpr SheetRect RogoGameTitle{665, 264, 267, 32};
inline constexpr SheetRect RogoMakerLogo{937, 261, 305, 39};
inline constexpr SheetRect RogoCredit{1245, 253, 235, 47};

// --- TITLE -----------------------------------------------------------------
inline constexpr SheetRect TitleBackground{0, 0, 640, 480};
inline constexpr int TitleFlyerW = 100, TitleFlyerH = 60;
// Wing frame w lies 60 x w below these.
inline constexpr int TitleBirdAPicX = 0, TitleBirdAMaskX = 100, TitleBirdBPicX = 200, TitleBirdBMaskX = 300;
inline constexpr int TitleBirdY = 480;

struct ParadePicture {
  int x, y;          // base place on BG
  int w, h;
  int picX, picY;    // in TITLE
  int maskX, maskY;
};
inline constexpr ParadePicture TitleParade[6] = {
    {206, 125, 227, 145, 640, 0, 640, 145},   // a call to roll up to the monitor
    {195, 155, 250, 110, 640, 290, 640, 400}, // a wish to enjoy the show
    {170, 130, 300, 160, 0, 600, 0, 760},     // credits: scenario and characters
    {170, 140, 300, 140, 0, 920, 0, 1060},    // credits: programming
    {170, 125, 300, 170, 300, 600, 300, 770}, // credits: special thanks
    {140, 70, 360, 280, 600, 510, 600, 790},  // the title logo
};

// --- sel -------------------------------------------------------------------
struct SelCaption {
  int picX, picY, maskX, maskY, w, h;
  int atX, atY;  // on PP
};
inline constexpr SelCaption SelWelcome{0, 52, 0, 89, 445, 37, 95, 20};
inline constexpr SelCaption SelSelectMode{0, 0, 0, 27, 327, 26, 155, 67};
inline constexpr SelCaption SelScenarioCaption{0, 127, 0, 147, 138, 20, 126, 210};
inline constexpr SelCaption SelFreeBattleCaption{170, 127, 170, 147, 148, 20, 355, 211};
inline constexpr SelCaption SelBetweenWord{139, 127, 139, 147, 30, 20, 301, 150};
inline constexpr SelCaption SelInstruction{0, 167, 0, 190, 544, 23, 30, 240};
inline constexpr SelCaption SelGoodLuck{0, 213, 0, 237, 136, 24, 240, 275};

inline constexpr int SelIconW = 102, SelIconH = 87, SelIconY = 261;
// Icon x in sel, by kind; index 0 Scenario, 1 Free Battle.
inline constexpr int SelIconPressedX[2] = {0, 102};
inline constexpr int SelIconUnlitX[2] = {204, 306};
inline constexpr int SelIconLitX[2] = {408, 510};
// Where each icon is drawn on PP.
inline constexpr int ModeIconAtX[2] = {144, 376};
inline constexpr int ModeIconAtY = 120;

// --- THUMBS: the panel's thumbnails ----------------------------------------
// Opponent n (1..6) at (32 x (n - 1), 0), 32x32; stage n at (77 x (n - 1), 32), 77x52.
inline constexpr int ThumbOpponentW = 32, ThumbOpponentH = 32;
inline constexpr int ThumbStageW = 77, ThumbStageH = 52, ThumbStageY = 32;

// --- CURSORS: pointer pictures, 32x32, picture above its mask ---------------
// The mask is black where the pointer shows and white where it is clear.
inline constexpr int CursorSize = 32;
inline constexpr int CursorImage1X = 0, CursorHanaX = 32;
inline constexpr int CursorMaskY = 32;
// The point of each pointer that clicks.
inline constexpr int CursorImage1HotX = 2, CursorImage1HotY = 2;
inline constexpr int CursorHanaHotX = 16, CursorHanaHotY = 16;

}  // namespace iv
