#pragma once
// The small dialogs of the shell.
#include "shell/Game.h"

namespace iv {

// The confirmation dialog: asks the question of MessageNo, answers in ConfirmAnswer.
void FORM20(Game& g);
// True while FORM20 is on screen; the story, round-flow and continue ticks
// wait for its answer.
bool ConfirmDialogVisible(const Game& g);

}  // namespace iv
