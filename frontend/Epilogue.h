#pragma once
// WATATAG: Vendrel's after-win scene, the last of a scenario run. When it
// ends (or on the first tick after a skip) the run ends: the bout is tidied
// away, the high-score entry is offered and the ending begins.
#include "shell/Game.h"

namespace iv {

// Called by the story tick while OpponentNo is 6 and storyStep is 1.
void WATATAG(Game& g);

// The high-score entry the end of the run shows modally (Form23). Tests put
// a watcher in its place to see the game as the dialog would.
extern void (*ShowHiscoreEntry)(Game&);

}  // namespace iv
