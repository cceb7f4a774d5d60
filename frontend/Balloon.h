#pragma once
// The speech balloon of the story scenes.
#include "shell/Game.h"

namespace iv {

// The font the scene player gives PP before every script tick: 0.65 x
// TwipsPerPixelX points, characters 13 pixels high at any screen setting.
inline constexpr double SceneFontScale = 0.65;
// The balloon's text width is estimated at this many pixels a character.
inline constexpr int BalloonCharW = 13;

// Draws balloonText in the balloon of balloonKind beside its speaker on PP.
// A kind outside 0..3 draws nothing.
void DrawBalloon(Game& g);

}  // namespace iv
