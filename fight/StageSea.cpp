#include "fight/StageAnimation.h"

namespace iv::stage {

void AnimateSea(Game&) {}

}  // namespace iv::stage
