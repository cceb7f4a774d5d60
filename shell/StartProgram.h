#pragma once
#include "shell/Game.h"

namespace iv {

// The start-up window's load: refuses a second copy (returns false), settles
// the program folder and twips, reads the settings, shows the please-wait
// picture and loads the hero's sheet window and the main window.
bool StartProgram(Game& g);

// The please-wait window's place: the corner that centres a 307x226 box.
inline int StartupWindowX(int screenWidth) { return (screenWidth - 307) / 2; }
inline int StartupWindowY(int screenHeight) { return (screenHeight - 226) / 2; }

}  // namespace iv
