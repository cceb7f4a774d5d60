// Vendrel's pre-fight scene: the hero boasts of having beaten everyone; the
// boss walks past him, and stinks; they trade insults until Vendrel's ground
// blast throws the hero up. His after-win scene, which ends the run, is
// WATATAG.
#include <algorithm>
#include <cstdlib>

#include "assets/StoryRegions.h"
#include "frontend/Epilogue.h"
#include "frontend/scenes/EpilogueLines.h"
#include "frontend/scenes/Scenes.h"

namespace iv {
namespace {

using namespace scene;

constexpr LineSlot kPreFightSlots[] = {
    {1, 0, 6},   {2, 0, 12},  {3, 2, 6},  {4, 0, 9},   {5, 2, 6},  {6, 3, 4},   {7, 3, 6},
    {8, 1, 12},  {9, 0, 8},   {10, 0, 10}, {11, 3, 10}, {12, 0, 12}, {13, 1, 7}, {14, 1, 8},
    {15, 1, 12}, {16, 0, 13}, {17, 2, 8},  {18, 1, 12}, {19, 0, 9},
};
constexpr SceneLines kPreFight{"vdl-pre", kPreFightSlots};

// The shock frames' rows, tick by tick from 171 to 178 (178 holds to 209).
constexpr int kShockFrom = 171;
// Indexed by sceneTick - kShockFrom: tick 175 gives index 4, row 3, and tick 176 goes back to row
// 1.
constexpr int kShockRow[8] = {0, 0, 1, 2, 3, 1, 2, 3};

bool Near(const FightRecord& f) { return std::abs(f.heroX - f.oppX) < 100; }

void HeroCopy(Game& g, const SheetSprite& r) { Copied(g, HeroSheet(g), r, g.f.heroFacing, g.f.heroX, g.f.heroY); }

void PreFight(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  // Runs once, on the scene's first tick; the actors start beyond opposite edges of the field, and
  // sceneTick is taken as already 0.
  if (st.scenePhase == 0) {
    f.heroX = -200;
    f.heroY = 176;
    f.heroShiftX = 0;
    f.oppX = 640;
    f.oppY = 176;
    f.oppFacing = 0;
    f.heroFacing = 0;
    st.scenePhase = 1;
  }
  Clear(g);
  // Guards while the boss passes. The hero has reached 200 by tick 110 and the gap of 280 then
  // closes by 32 a tick, so at tick 116 it is 88: he stops at 296 and guards until tick 127.
  if (Near(f))
    HeroCopy(g, DorGuard);
  else if (st.sceneTick < 372 || In(g, 376, 419))
    HeroCopy(g, DorWalk[FrameIn(f.heroWalkFrame, 3)]);
  if (In(g, 0, 19) || In(g, 75, 79) || (In(g, 110, 119) && !Near(f))) {
    f.heroX = i16(f.heroX + 16);
    HeroFrameStep(g);
  }
  if (In(g, 20, 34)) Say(g, kPreFight, 1);
  if (In(g, 35, 54)) Say(g, kPreFight, 2);
  if (In(g, 55, 74)) Say(g, kPreFight, 3);
  if (In(g, 80, 109)) Say(g, kPreFight, 4);
  // The gaps in these windows belong to the shock frames (171 to 209) and the casting frames (371
  // to 375), so he is never drawn twice in one tick.
  if (In(g, 0, 170) || In(g, 210, 370) || From(g, 376))
    Masked(g, OpponentSheet(g), StoryVdlWalk[FrameIn(f.oppWalkFrame, 3)], f.oppFacing, f.oppX, f.oppY);
  if (In(g, 100, 129)) {
    f.oppX = i16(f.oppX - 16);
    OpponentFrameStep(g, 3);
  }
  if (In(g, 120, 149)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 5);
  }
  // The boss now stands at 160, left of the hero at 296. The sheets face opposite ways, so the
  // same offset turns the two towards each other.
  if (In(g, 150, 169)) {
    f.oppFacing = FacingOffset;
    f.heroFacing = FacingOffset;
    Say(g, kPreFight, 6);
  }
  if (In(g, 171, 209)) {
    // The cap keeps the index inside the eight entries for the ticks after 178.
    const int k = std::min<int>(st.sceneTick - kShockFrom, 7);
    Masked(g, OpponentSheet(g), StoryVdlShock[kShockRow[k]], 0, f.oppX, f.oppY - 20);
  }
  if (In(g, 205, 209)) {
    f.heroX = i16(f.heroX + 16);  // backing away
    HeroFrameStep(g);
  }
  if (In(g, 178, 189)) Say(g, kPreFight, 7);
  if (In(g, 190, 209)) Say(g, kPreFight, 8);
  if (In(g, 210, 229)) Say(g, kPreFight, 9);
  if (In(g, 230, 249)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 10);
  }
  // Six flips, an even number, so the hop ends with oppY back at 176; a window of odd length would
  // leave him at 136.
  if (In(g, 250, 255)) Flip(f.oppY, 176, 136);
  if (In(g, 256, 269)) {
    OpponentFrameStep(g, 3);
    Say(g, kPreFight, 11);
  }
  if (In(g, 270, 289)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 12);
  }
  if (In(g, 290, 309)) Say(g, kPreFight, 13);
  if (In(g, 310, 329)) {
    OpponentFrameStep(g, 3);
    Say(g, kPreFight, 14);
  }
  if (In(g, 330, 349)) Say(g, kPreFight, 15);
  if (In(g, 350, 369)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 16);
  }
  if (At(g, 371)) Copied(g, OpponentSheet(g), StoryVdlCasting[0], f.oppFacing, f.oppX, f.oppY);
  // Cleared before the flip below, so tick 372 always shows the second blast frame whatever the
  // field held.
  if (At(g, 372)) {
    Sound(g, "爆発.WAV");
    f.oppAuxCount = 0;
  }
  // Every tick: the blast's two frames alternate, starting with the second.
  Flip(f.oppAuxCount, 0, 79);
  if (In(g, 372, 375)) {
    HeroCopy(g, DorHit);
    Copied(g, OpponentSheet(g), StoryVdlCasting[1], f.oppFacing, f.oppX, f.oppY);
    Masked(g, OpponentSheet(g), StoryVdlBlast[f.oppAuxCount == 0 ? 0 : 1], 0, f.heroX, 256);
  }
  if (At(g, 376)) {
    f.heroX = i16(f.heroX + 16);
    Sound(g, "ウワッ.WAV");
  }
  // Four flips bring heroY back to 176, as with the boss's hop.
  if (In(g, 377, 380)) Flip(f.heroY, 176, 136);
  if (In(g, 381, 399)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 17);
  }
  if (In(g, 400, 419)) {
    OpponentFrameStep(g, 3);
    Say(g, kPreFight, 18);
  }
  if (From(g, 420)) {
    HeroCopy(g, DorGuard);
    HeroFrameStep(g);
    Say(g, kPreFight, 19);
  }
  st.sceneTick = i16(st.sceneTick + 1);
  // Tick 449 is the last one drawn. sceneTick is cleared here because EndPreFight leaves it alone
  // and only zeroes the hero's position and sets the wipe phase.
  if (st.sceneTick > 449) {
    st.sceneTick = 0;
    EndPreFight(g);
  }
  g.s.PP.refresh();
}

constexpr OpponentScenes kScenes{PreFight, WATATAG, kPreFight, EpilogueLines};

}  // namespace

const OpponentScenes& VendrelScenes() { return kScenes; }

}  // namespace iv
