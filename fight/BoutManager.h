#pragma once
// The bout manager: builds each round and decides rounds, bouts and runs.
#include "shell/Game.h"

namespace iv {

void AdvanceBout(Game& g);

}  // namespace iv
