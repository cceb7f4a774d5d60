#include "fight/StageAnimation.h"

namespace iv::stage {

void AnimateTrain(Game&) {}

}  // namespace iv::stage
