#pragma once
// The continue and game-over screens, and the way back to the title.
#include "shell/Game.h"

namespace iv {

// Timer7's tick: the fade, the countdown and the game-over picture.
void ContinueTick(Game& g);
// The answer to the continue screen (a click or a key): a continue, or the
// way back to the title, which Game > Title also takes.
void ContinueOrTitle(Game& g);

}  // namespace iv
