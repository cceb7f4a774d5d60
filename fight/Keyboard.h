#pragma once
// The main window's key handlers: it previews every key, so these see them
// all first, whatever the screen.
#include "shell/Game.h"

namespace iv {

void HandleKeyDown(Game& g, int vk, int shift);
void HandleKeyUp(Game& g, int vk, int shift);

}  // namespace iv
