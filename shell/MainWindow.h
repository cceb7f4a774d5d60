#pragma once
// The main window FORM1: its load, layout and the ways out of the program.
#include "shell/Game.h"

namespace iv {

void LoadMainWindow(Game& g);

}  // namespace iv
