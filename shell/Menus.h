#pragma once
// The menu bar's handlers and the situations that enable or disable its items.
#include "shell/Game.h"

namespace iv {

// A story scene starts: all thirteen items disabled.
void MenusAtStoryStart(Game& g);
// Every tick of the round flow (VS intro, banners, results): all thirteen disabled.
void MenusAtRoundFlowTick(Game& g);
// FIGHT: all thirteen enabled.
void MenusAtFight(Game& g);

}  // namespace iv
