#pragma once
// What the option dialogs keep between their openings.
#include "shell/Common.h"

namespace iv {

struct OptionDialogsState {
  // The key dialog's chosen action: 0 (jump) when the program starts, and
  // kept from one opening to the next.
  i16 selectedAction = 0;
  // The high-score entry Form23 is on screen; the continue screen takes no
  // answer meanwhile.
  bool hiscoreUp = false;
};

}  // namespace iv
