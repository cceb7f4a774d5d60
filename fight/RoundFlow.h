#pragma once
// The round flow: everything shown around a round while nobody fights. The
// VS intro, the round banner with its voices, FIGHT (which resets the fight
// and starts its timers and the stage music), and after a round the WIN
// banner with its bonus tally, LOSE or DRAW, before the bout manager decides.
#include "shell/Game.h"

namespace iv {

// Timer8's tick, at 1 ms while it runs.
void RoundFlowTick(Game& g);

// The stage's own state set again at FIGHT, on the fresh picture in BACK.
void FightStageState(Game& g);

}  // namespace iv
