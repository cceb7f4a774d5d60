#include "fight/StageAnimation.h"

namespace iv::stage {

void AnimateSite(Game&) {}

}  // namespace iv::stage
