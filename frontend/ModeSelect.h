#pragma once
// The mode-select screen on PP: rising stars, captions and the two mode
// icons; the mouse and the keys choose Scenario or Free Battle. Also the
// Game popup of a fight (PP's mouse-up) and the wait screen before a bout.
#include "shell/Game.h"

namespace iv {

// titi's tick: redraws the whole screen.
void ModeSelectTick(Game& g);

// PP's mouse handlers; x and y in twips, button 1 left, 2 right.
void HoverModeButton(Game& g, int button, int shift, int x, int y);
void PressModeButton(Game& g, int button, int shift, int x, int y);
void ReleaseModeButton(Game& g, int button, int shift, int x, int y);

// Opens the free-battle panel or starts a scenario run, by gameType.
void ConfirmMode(Game& g);

// The tiled wait screen with its two loading pictures, while a bout is built.
void DrawWaitScreen(Game& g);

// The entry paint: from the title all 51 stars are new and fast; from the
// panel only stars 0..30, slow.
void PaintModeSelectEntry(Game& g, bool fromTitle);

// Choice 1 (Scenario) or 2 (Free Battle): its frame grey and its icon lit,
// the other frame black and its icon unlit.
void ShowModeChoice(Game& g, int choice);

// The keys of the mode-select screen, for the key-down handler: Enter, Punch
// or Kick confirm gameType (pressed icon, "スチャッ.WAV" waited for, titi
// stopped, the panel's bars to 0 for Free Battle, ConfirmMode); Left/37 and
// Right/39 show choice 1 or 2; PP is refreshed whatever the key.
void ModeSelectKeyDown(Game& g, int vk);

}  // namespace iv
