#pragma once
// Fighters' looks that more than one sheet paints: the fight sheet and the
// ending's pictures show them alike.
#include "tools/foundry/kit/Fighter.h"

namespace kit {

Look VivLook();       // painted with MUTBMP
Look JenniferLook();  // painted with JENBMP
Look KumeoLook();     // painted with KUMBMP
Look IyokotuLook();   // painted with IYOBMP
Look VendrelLook();   // painted with VDLBMP

}  // namespace kit
