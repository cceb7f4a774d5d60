#pragma once
// Pausing and resuming a fight.
#include "shell/Game.h"

namespace iv {

void ApplyPause(Game& g);

}  // namespace iv
