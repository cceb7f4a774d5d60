#pragma once
// The stage animation's module-level variables; their meaning differs by stage.
#include <array>

#include "shell/Common.h"

namespace iv {

struct StageAnimState {
  std::array<i16, 24> v{};
};

}  // namespace iv
