#pragma once
// The ending on TIPIC after the boss epilogue: the epilogue caption rises and
// holds, the ending music starts, the caption scrolls away, seven pictures
// follow one another beside the rising staff roll, and the maker's credit
// rises and stays. Its last tick stores the boss-unlocked marker.
#include "shell/Game.h"

namespace iv {

// The end of the run opens the ending: Form14's sheets, the black TIPIC in
// front with the HANA pointer, every menu item disabled, ENDING started.
// The caller has stopped the music and set the counters to 0.
void StartEnding(Game& g);

// ENDING's tick.
void EndingTick(Game& g);

}  // namespace iv
