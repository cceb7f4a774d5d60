#pragma once
// The round clock: counts the round's seconds down in TIMP and, when they
// run out, announces TIME UP and decides the round on life.
#include "shell/Game.h"

namespace iv {

// Timer1's tick, once a second from FIGHT.
void RoundClockTick(Game& g);

}  // namespace iv
