// Kumeo, opponent 4.
#include "opponents/Opponent.h"

namespace iv {

void EN_KUM(Game&) {}  // Kumeo's step and move set are not built yet

}  // namespace iv
