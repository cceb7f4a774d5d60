#pragma once
// The status panel's painters: round, strength, score and clock digits, the
// continues left and the two bonus lines; and the panel's other pieces (its
// stored picture, the faces, the life bars, the round-win lamps).
#include "shell/Game.h"

namespace iv {

void ROUND_NUM(Game& g);
void STAGE_NUM(Game& g);
void SCORE_NUM(Game& g);
void TIMER_NUM(Game& g);
void CREDIT_NUM(Game& g);
void VIT_NUM(Game& g);
void TIM_NUM(Game& g);

// The panel's stored picture, from the sheet "PANEL": captions, frames and
// name-plate frames on Picture1; the clock box TIMP takes the panel's picture
// under it as its own background. For the main window's load.
void LoadStatusPanel(Game& g);

// The four round-win lamps, unlit (grey), as a run, a bout or the panel starts.
void PutOutRoundLamps(Game& g);
// The lamp of the given win count (1 or 2) lit for the hero or the opponent.
void LightHeroLamp(Game& g, int wins);
void LightOpponentLamp(Game& g, int wins);

// The opponent's name plate of OpponentNo.
void DrawNamePlate(Game& g);
// Both small faces, and both life bars full.
void DrawSmallFaces(Game& g);
void DrawFullLifeBars(Game& g);
// The hero's life bar as the vitality tally drains it: red, then heroLife in yellow.
void DrawHeroLifeBar(Game& g);

}  // namespace iv
