#pragma once
// The small dialogs of the shell.
#include "shell/Game.h"

namespace iv {

// The confirmation dialog: asks the question of MessageNo, answers in ConfirmAnswer.
void FORM20(Game& g);

}  // namespace iv
