#pragma once
// The free-battle setup panel FRBG: strength, opponent and stage bars with
// their thumbnails, the flaming portrait and the fight log. The logic lives
// here on plain data (g.panel); the desktop's widgets mirror it.
#include "shell/Game.h"

namespace iv {

void OpenFreeBattle(Game& g);
// "&Ok" (CM1) and "&Back to menu" (CM3).
void StartFreeBattle(Game& g);
void BackToModeSelect(Game& g);

// The Change handlers of HScroll1, HScroll2 and HScroll3.
void ChooseStrength(Game& g);
void ChooseOpponent(Game& g);
void ChooseStage(Game& g);

// Sets a bar's value as the user or the program does: a new value runs the
// bar's Change handler, the value it already has runs nothing. Values are
// held inside 0..Max as a scroll bar holds them.
void SetHScroll1(Game& g, int value);
void SetHScroll2(Game& g, int value);
void SetHScroll3(Game& g, int value);
// "Set HScroll1, HScroll2 and HScroll3 to 0", as the mode select does.
void ResetPanelBars(Game& g);

// Clicks on Picture2(index) and Picture3(index).
void PickOpponentThumbnail(Game& g, int index);
void PickStageThumbnail(Game& g, int index);

// FIRE's tick.
void PortraitFlameTick(Game& g);

}  // namespace iv
