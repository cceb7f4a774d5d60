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

// Takomatu is no humanoid: his own painter (TAKBMPOcto.h) draws him in these
// colours, with his hard hat and towel, on his fight sheet, his faces, his
// thumbnail and the ending's picture.
#include "tools/foundry/sheets/TAKBMPOcto.h"

namespace kit {

inline const tako::Colours& TakomatuLook() { return tako::Tako(); }

}  // namespace kit
