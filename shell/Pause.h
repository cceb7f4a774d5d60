#pragma once
// Pausing a fight: Paused says whether it stands still; ApplyPause makes the
// screen, the menu and the music agree with it.
#include "shell/Game.h"

namespace iv {

// The word PAUSE over the middle of the play field, and the patch under it.
inline constexpr int PauseWordX = 220, PauseWordY = 80, PauseWordW = 200, PauseWordH = 68;

// The caller sets or flips Paused first.
void ApplyPause(Game& g);
// Game > Pause.
void TogglePause(Game& g);

}  // namespace iv
