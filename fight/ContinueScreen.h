#pragma once
// The continue and game-over screens, and the way back to the title.
#include "shell/Game.h"

namespace iv {

void ContinueOrTitle(Game& g);

}  // namespace iv
