#pragma once
// The main window's events as the desktop delivers them, routed to the
// handlers of whatever screen is showing.
#include "shell/Game.h"

namespace iv {

void Form1KeyDown(Game& g, int vk);
void Form1KeyUp(Game& g, int vk);
// The window is about to close: true lets it close.
bool Form1QueryClose(Game& g);

}  // namespace iv
