#pragma once
// The title sequence on TIPIC: the maker-logo intro, then the animated title
// (two birds over BG, a parade of caption pictures) with the title music.
#include "shell/Game.h"

namespace iv {

void EnterTitle(Game& g);
// TIPIC's click; the key-down handler calls it for any key while titleShown.
void LeaveTitle(Game& g);
// Game > Title (GOTIT), after the back-to-title question.
void BackToTitle(Game& g);

// Timer11, Timer9 and Timer10.
void LogoIntroTick(Game& g);
void TitleFlyersTick(Game& g);
void TitleParadeTick(Game& g);

}  // namespace iv
