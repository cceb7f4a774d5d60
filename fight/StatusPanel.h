#pragma once
// The status panel's painters: round, strength, score and clock digits.
#include "shell/Game.h"

namespace iv {

void ROUND_NUM(Game& g);
void STAGE_NUM(Game& g);
void SCORE_NUM(Game& g);
void TIMER_NUM(Game& g);

}  // namespace iv
