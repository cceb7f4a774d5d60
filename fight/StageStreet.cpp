#include "fight/StageAnimation.h"

namespace iv::stage {

void AnimateStreet(Game&) {}

}  // namespace iv::stage
