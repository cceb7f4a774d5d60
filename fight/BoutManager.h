#pragma once
// The bout manager: between rounds it decides what comes next (the next
// round, a won bout, a lost bout) and sets it up: the round build, the story
// scenes, the next scenario opponent, the continue screen or the panel.
#include "shell/Game.h"

namespace iv {

void AdvanceBout(Game& g);
// The next scenario opponent after an after-win scene; called by AdvanceBout.
void NextOpponent(Game& g);

// Frees the opponent's and the stage's sheets.
void UnloadBoutSheets(Game& g);

// BACK takes the picture of StageNo's sheet (loading it), as a round build
// and FIGHT do.
void TakeStagePicture(Game& g);
// The building site's drum can at (propX, propY) of BACK: the ground under it
// saved beside the stage, then the can drawn from BACK's own spare area.
void DrawDrumCan(Game& g);

}  // namespace iv
