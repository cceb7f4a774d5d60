#pragma once
// The opponent fighter.
#include "shell/Game.h"

namespace iv {

// The opponent's per-frame step, run by the frame tick after the hero's.
// Opponents 1 to 3 run inside it; 4 goes to EN_KUM, 5 and 6 to
// IyokotuVendrelStep.
void OpponentStep(Game& g);

// Kumeo's step.
void EN_KUM(Game& g);
// The step of Iyokotu (OpponentNo 5) and of Vendrel (any other number).
void IyokotuVendrelStep(Game& g);

// True while Kumeo or Vendrel charges a shot: the hero step draws the charge
// aura round the opponent then.
bool OpponentCharging(const Game& g);

// A move that throws a shot: where it starts, which way it flies (+1 right,
// -1 left), and Timer5 started at the opponent's shot interval.
void LaunchOpponentShot(Game& g, int x, int y, int dir);

}  // namespace iv
