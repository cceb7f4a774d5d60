#include "dialogs/KeyCustomise.h"

namespace iv {

// Not built yet: the key dialog closes at once, leaving KeyTable as it was.
void ShowKeyCustomise(Game&) {}

}  // namespace iv
