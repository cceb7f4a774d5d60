#pragma once
// What every stage painter does besides its picture: name the visible
// stage, the fighters' ground line and the spare areas for the contact
// sheet.
#include "assets/StageRegions.h"
#include "tools/foundry/Foundry.h"

namespace stagemarks {

// `stage` is 0..5 (sea .. bridge). With `spare` false the spare areas'
// boxes are left out, for a painter that names every frame itself.
void MarkStage(foundry::SheetCanvas& c, int stage, bool spare = true);
// A spot's place on the stage and each of its frames, "label k".
void MarkSpot(foundry::SheetCanvas& c, const iv::stage::Spot& s, int frames);
// A sprite's pictures and masks, frame by frame.
void MarkSprite(foundry::SheetCanvas& c, const iv::stage::Sprite& s, int frames);

}  // namespace stagemarks
