// Iyokotu, opponent 5, and Vendrel, the boss.
#include "opponents/Opponent.h"

namespace iv {

void IyokotuVendrelStep(Game&) {}  // their steps and move sets are not built yet

}  // namespace iv
