#include "dialogs/Ranking.h"

namespace iv {

// Not built yet: the ranking closes as soon as it opens.
void ShowRanking(Game&) {}

// Not built yet: no name is asked for; the entry closes as soon as it opens.
void Form23(Game&) {}

}  // namespace iv
