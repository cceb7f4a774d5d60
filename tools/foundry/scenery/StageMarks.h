#pragma once
// What every stage painter does besides its picture: name the visible
// stage, the fighters' ground line and the spare areas for the contact
// sheet.
#include "tools/foundry/Foundry.h"

namespace stagemarks {

// `stage` is 0..5 (sea .. bridge).
void MarkStage(foundry::SheetCanvas& c, int stage);

}  // namespace stagemarks
