#pragma once
// The scenario ranking FORM30 and the high-score entry Form23, both modal.
#include "shell/Game.h"

namespace iv {

// Shows the ranking and returns when it has closed.
void ShowRanking(Game& g);
// Shows the high-score entry Form23 for the run's Score; returns when it has closed.
void Form23(Game& g);

}  // namespace iv
