#pragma once
// The hero fighter, Dorrik: his per-frame step, and the pieces of it that
// the rest of the fight shares.
#include "fight/HeroPictures.h"
#include "shell/Game.h"

namespace iv {

// The hero's frame, run by the frame tick before the opponent's step.
void HeroStep(Game& g);

// The charge aura round a fighter whose cell is at (x, y): a filled circle
// of radius step² x 30 in the style of FlashMode (1 white, 2 yellow, 3 none,
// any other value grey). The yellow aura has a white rim round an opponent.
void DrawChargeAura(Game& g, int x, int y, int step, bool roundOpponent);

// The facing set of the hero's pictures: 0 or 529. The victory pose keeps
// 200 in heroFacing for its own columns; everything else drawn then (his
// shot, a late picture) keeps the left-facing set it came from.
inline int HeroFacingSet(const FightRecord& f) { return f.heroFacing == 0 ? 0 : FacingOffset; }

// A hero picture drawn at (x, y) of PP; facing pictures take the facing set.
void DrawHeroCell(Game& g, const heropics::Cell& c, int x, int y, int columnAdd = 0, int rowAdd = 0);
void DrawFixedCell(Game& g, const heropics::Cell& c, int x, int y, int columnAdd = 0, int rowAdd = 0);

}  // namespace iv
