#pragma once
// The boss-unlocked marker in the settings file (REGIST / BOSS): the ending
// writes it, each opening of the free-battle panel reads it.
#include "shell/Game.h"

namespace iv {

// True when the stored text is exactly BossUnlockedMarker.
bool BossMarkerStored(Game& g);
// The end of the ending: the marker goes into the settings file.
void WriteBossMarker(Game& g);

}  // namespace iv
