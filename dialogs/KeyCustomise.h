#pragma once
// The key dialog Form28: binds a key to each of the seven actions.
#include "shell/Game.h"

namespace iv {

// Shows Form28 modally and returns when it has closed.
void ShowKeyCustomise(Game& g);

}  // namespace iv
