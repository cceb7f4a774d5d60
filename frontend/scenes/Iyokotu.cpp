// Iyokotu's scenes. Before the fight she rushes the hero from behind and
// through him, asks him to pay for her, gets a nickname, and decides to fight
// him for his money. After it the hero mourns the beaten little creature;
// she comes round and begs for money.
#include <cstdlib>

#include "assets/StoryRegions.h"
#include "frontend/scenes/Scenes.h"

namespace iv {
namespace {

using namespace scene;

// The first number in each row is the one PreFight passes to Say.
constexpr LineSlot kPreFightSlots[] = {
    {1, 2, 12}, {2, 1, 5},  {3, 0, 10},  {4, 1, 11},  {5, 2, 10},  {6, 0, 8},   {7, 1, 7},  {8, 0, 5},
    {9, 0, 11}, {10, 1, 6}, {11, 0, 13}, {12, 1, 13}, {13, 0, 12}, {14, 1, 13}, {15, 1, 12},
};
constexpr LineSlot kAfterWinSlots[] = {
    {1, 0, 9}, {2, 0, 13}, {3, 0, 12}, {4, 1, 9}, {5, 2, 10}, {6, 1, 12}, {7, 2, 7}, {8, 1, 10}, {9, 2, 6},
};
constexpr SceneLines kPreFight{"iyo-pre", kPreFightSlots};
constexpr SceneLines kAfterWin{"iyo-win", kAfterWinSlots};

// Iyokotu is drawn as a copy in her scenes, but for her rush.
void DrawIyo(Game& g, const SheetSprite& r, int dx = 0, int dy = 0) {
  Copied(g, OpponentSheet(g), r, g.f.oppFacing, g.f.oppX + dx, g.f.oppY + dy);
}
void HeroCopy(Game& g, const SheetSprite& r) { Copied(g, HeroSheet(g), r, g.f.heroFacing, g.f.heroX, g.f.heroY); }
void HeroWalkCopy(Game& g) { HeroCopy(g, DorWalk[FrameIn(g.f.heroWalkFrame, 3)]); }

// The hit spark at random offsets on the hero: a = random below heroWidth in
// heroPoseShown, b = random below heroHeight / 2 in heroShiftX.
void HitSparkOnHero(Game& g) {
  // Both offsets are kept in borrowed fields of the fight record, so nothing in the scene may rely
  // on them across a hit. Halving the height keeps the spark on his upper half.
  FightRecord& f = g.f;
  f.heroPoseShown = i16(g.RandomBelow(f.heroWidth));
  f.heroShiftX = i16(g.RandomBelow(f.heroHeight / 2));
  Mark(g, DorHitSpark, f.heroX + f.heroPoseShown, f.heroY + f.heroShiftX);
}

// --- before the fight ----------------------------------------------------

void PreFight(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  // Runs once, then play starts in the same tick. sceneTick is not set here, so it has to be 0
  // already when the scene begins.
  if (st.scenePhase == 0) {
    f.heroX = -200;
    f.heroY = 176;
    f.heroShiftX = 0;
    f.heroFacing = 0;
    f.oppX = -300;
    f.oppY = 176;
    f.oppFacing = FacingOffset;
    st.scenePhase = 1;
  }
  Clear(g);
  // She passes through him: two ticks of hits.
  if (std::abs(f.oppX - f.heroX) < 30) {
    Sound(g, "バシッ.WAV");
    Sound(g, "ウワッ.WAV");
    Inverted(g, HeroSheet(g), DorHit, f.heroFacing, f.heroX, f.heroY);
    HitSparkOnHero(g);
  } else if (st.sceneTick < 290) {
    HeroWalkCopy(g);
  }
  if (In(g, 0, 22)) {
    f.heroX = i16(f.heroX + 16);
    HeroFrameStep(g);
  }
  if (At(g, 12)) Sound(g, "ｲﾖｶﾈ.WAV");  // her rush begins off the field
  if (In(g, 24, 26)) Mark(g, DorQuestion, f.heroX + 50, f.heroY - 70);
  if (At(g, 25)) f.heroFacing = FacingOffset;  // he looks back
  // He turns to follow her once she is past: with him at 168 that takes an oppX over 268, first
  // seen as 276 on tick 33.
  if (f.heroX + 100 < f.oppX) f.heroFacing = 0;
  if (In(g, 15, 34)) {
    f.oppX = i16(f.oppX + 32);
    Masked(g, OpponentSheet(g), StoryIyoRush[FrameIn(f.oppMoveStep, 2)], f.oppFacing, f.oppX - 30, f.oppY);
    f.oppMoveStep = i16(f.oppMoveStep + 1);
    FrameIn(f.oppMoveStep, 2);
  }
  if (At(g, 35)) f.oppFacing = 0;
  // These windows leave room for the crouch at 100 and, from 310, the bowed pictures.
  if (In(g, 35, 99) || In(g, 110, 309)) DrawIyo(g, StoryIyoWalk[FrameIn(f.oppWalkFrame, 3)]);
  // Six flips, an even number, put him back at 176; an odd count would leave him 40 pixels up for
  // the rest of the scene.
  if (In(g, 40, 45)) Flip(f.heroY, 176, 136);
  if (In(g, 46, 59)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 1);
  }
  if (In(g, 60, 79)) {
    OpponentFrameStep(g, 3);
    Say(g, kPreFight, 2);
  }
  if (In(g, 80, 99)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 3);
  }
  if (In(g, 100, 119)) {
    DrawIyo(g, StoryIyoCrouch);
    Say(g, kPreFight, 4);
  }
  if (In(g, 110, 129)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 5);
  }
  if (In(g, 130, 149)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 6);
  }
  if (In(g, 150, 169)) {
    OpponentFrameStep(g, 3);
    Say(g, kPreFight, 7);
  }
  if (In(g, 170, 189)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 8);
  }
  if (In(g, 190, 209)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 9);
  }
  if (In(g, 210, 229)) {
    OpponentFrameStep(g, 3);
    Say(g, kPreFight, 10);
  }
  if (In(g, 230, 249)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 11);
  }
  if (In(g, 250, 253)) Mark(g, DorSweat, f.oppX + 55, f.oppY + 5);
  if (In(g, 254, 259)) Flip(f.oppY, 176, 136);
  if (In(g, 260, 279)) {
    OpponentFrameStep(g, 3);
    Say(g, kPreFight, 12);
  }
  // Takes over from the walking picture, whose test above ends at the same tick, so he is drawn
  // once each tick.
  if (From(g, 290)) HeroCopy(g, DorGuard);
  if (In(g, 280, 299)) Say(g, kPreFight, 13);
  if (In(g, 310, 319)) DrawIyo(g, StoryIyoBowed[0]);
  if (In(g, 300, 319)) {
    OpponentFrameStep(g, 3);
    Say(g, kPreFight, 14);
  }
  // Tied to a single tick, since a range would lift her another 30 pixels every time.
  if (At(g, 320)) f.oppY = i16(f.oppY - 30);
  if (From(g, 320)) {
    DrawIyo(g, StoryIyoBowed[1]);
    Say(g, kPreFight, 15);
    OpponentFrameStep(g, 3);
  }
  st.sceneTick = i16(st.sceneTick + 1);
  // Tick 350 is the last one played. The counter goes back to 0 before the scene is handed over.
  if (st.sceneTick > 350) {
    st.sceneTick = 0;
    EndPreFight(g);
  }
  g.s.PP.refresh();
}

// --- after the win -------------------------------------------------------

void AfterWin(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  // Unlike the setup in PreFight, this one zeroes sceneTick, so the scene starts at its first line
  // whatever the count was.
  if (st.scenePhase == 0) {
    f.heroX = 250;
    f.heroY = 176;
    f.oppX = 400;
    f.oppY = 176;
    f.heroFacing = 0;
    f.oppFacing = FacingOffset;
    st.sceneTick = 0;
    f.oppAuxCount = 0;
    f.heroPoseShown = 0;
    f.oppPlanAge = 0;
    st.scenePhase = 1;
  }
  Clear(g);
  // His pictures follow one another without a gap: walk to 39, crouch to 59, walk to 129, guard to
  // 159, then the hit picture.
  if (In(g, 0, 39) || In(g, 60, 129)) HeroWalkCopy(g);
  if (In(g, 0, 84)) DrawIyo(g, StoryIyoDown, 0, 70);
  if (In(g, 6, 24)) Say(g, kAfterWin, 1);
  if (In(g, 25, 39)) {
    HeroFrameStep(g);
    Say(g, kAfterWin, 2);
  }
  if (In(g, 40, 59)) {
    HeroCopy(g, DorCrouch);
    Say(g, kAfterWin, 3);
  }
  // Five steps of 16 take him from 250 to 170, turned away from her until tick 85.
  if (In(g, 60, 64)) {
    f.heroFacing = FacingOffset;
    f.heroX = i16(f.heroX - 16);
    HeroFrameStep(g);
  }
  if (In(g, 65, 84)) Say(g, kAfterWin, 4);
  if (In(g, 75, 84)) Mark(g, DorExclamation, f.heroX + 50, f.heroY - 50);
  if (At(g, 85)) f.heroFacing = 0;
  if (In(g, 85, 149)) {
    f.oppFacing = 0;
    DrawIyo(g, StoryIyoCrouch);
  }
  if (In(g, 90, 109)) Say(g, kAfterWin, 5);
  if (In(g, 110, 129)) Say(g, kAfterWin, 6);
  if (In(g, 130, 159)) HeroCopy(g, DorGuard);
  if (In(g, 130, 149)) Say(g, kAfterWin, 7);
  // The shift of -30 moves the picture, not oppX, which stays 400.
  if (From(g, 150)) DrawIyo(g, StoryIyoBegging, -30);
  if (In(g, 150, 169)) Say(g, kAfterWin, 8);
  if (From(g, 160)) {
    HeroCopy(g, DorHit);
    Say(g, kAfterWin, 9);
  }
  st.sceneTick = i16(st.sceneTick + 1);
  g.s.PP.refresh();
  if (st.sceneTick > 190) EndAfterWinScene(g);
}

constexpr OpponentScenes kScenes{PreFight, AfterWin, kPreFight, kAfterWin};

}  // namespace

// kScenes has static storage, so the reference stays valid for the whole program.
const OpponentScenes& IyokotuScenes() { return kScenes; }

}  // namespace iv
