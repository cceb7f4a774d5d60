#pragma once
// The stage animation's module-level variables; their meaning differs by stage.
#include <array>

#include "shell/Common.h"

namespace iv {

// The 24 variables by name, in the order the stage animation lists them.
enum StageVar : int {
  propX, propY, animFrameA, animFrameB, animFrameC, animFrameD, animStepA, eventFrame,
  eventTick, flickerSpot, flickerFrame, leftWalkerKind, rightWalkerKind, rightWalkerX, fireworkAState, fireworkBState,
  fireworkAY, fireworkBX, fireworkBY, flyY, trainShakeY, stageFlyerY, stageFlyerDirY, leftDeepY,
};

struct StageAnimState {
  std::array<i16, 24> v{};
  i16& operator[](StageVar i) { return v[std::size_t(i)]; }
  i16 operator[](StageVar i) const { return v[std::size_t(i)]; }
};

}  // namespace iv
