#pragma once
#include <vector>

#include "tools/tunes/Arranger.h"

namespace tunes {

// In the order of the music table: title, game over, stages 1-6, ending,
// story scenes, mode select, free-battle panel.
const std::vector<Tune>& Soundtrack();

}  // namespace tunes
