#pragma once
// The stage backgrounds' animation on Timer6: people, signs, vehicles and
// creatures drawn into BACK behind the fighters, one stage at a time.
#include "shell/Game.h"

namespace iv {

// Timer6's tick, every 100 ms from FIGHT to the end of the round.
void StageAnimationTick(Game& g);

// Each stage's part of the tick; everything they draw goes from BACK to BACK.
namespace stage {
void AnimateSea(Game& g);
void AnimateStreet(Game& g);
void AnimateSite(Game& g);
void AnimateTrain(Game& g);
void AnimateForest(Game& g);
void AnimateBridge(Game& g);
}  // namespace stage

}  // namespace iv
