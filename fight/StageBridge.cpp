#include "fight/StageAnimation.h"

namespace iv::stage {

// Still for now: its animation comes with its own frames in the stage sheet.
void AnimateBridge(Game&) {}

}  // namespace iv::stage
