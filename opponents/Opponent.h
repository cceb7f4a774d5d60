#pragma once
// The opponent fighter.
#include "shell/Game.h"

namespace iv {

// The opponent's per-frame step, run by the frame tick after the hero's.
void OpponentStep(Game& g);

}  // namespace iv
