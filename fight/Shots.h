#pragma once
// The two shots, each on a timer of its own: the hero's on Timer4, the
// opponent's on Timer5. A tick moves its shot, draws it straight onto PP,
// and tests it against the other fighter and against the other shot.
#include "shell/Game.h"

namespace iv {

void HeroShotTick(Game& g);
void OpponentShotTick(Game& g);

// How far a shot moves each tick.
inline constexpr int ShotStep = 24;

}  // namespace iv
