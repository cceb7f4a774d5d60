#pragma once
// The scenario ranking FORM30 and the high-score entry Form23, both modal.
#include "shell/Game.h"

namespace iv {

// Shows the ranking and returns when it has closed.
void ShowRanking(Game& g);
// Shows the high-score entry for the run's Score and returns when it has closed.
void ShowHiscoreEntry(Game& g);

}  // namespace iv
