// Takomatu's scenes. Before the fight he walks along with a drum can on his
// head; the hero passes him, kicks him from behind and asks for his money,
// and Takomatu calls him out to his workplace. After it the hero kicks him
// along the ground to the right edge, talking of octopus dumplings.
#include <cstdlib>

#include "assets/StoryRegions.h"
#include "frontend/scenes/Scenes.h"

namespace iv {
namespace {

using namespace scene;

constexpr LineSlot kPreFightSlots[] = {
    {1, 3, 4},   {2, 3, 7},   {3, 0, 10},  {4, 1, 10},  {5, 1, 11},  {6, 0, 10},  {7, 0, 8},   {8, 3, 4},
    {9, 1, 4},   {10, 0, 11}, {11, 0, 7},  {12, 3, 6},  {13, 1, 11}, {14, 1, 11}, {15, 1, 11}, {16, 1, 11},
    {17, 3, 11}, {18, 0, 10}, {19, 1, 11}, {20, 3, 7},  {21, 0, 10}, {22, 3, 11},
};
// By the kicks so far: slot n is said after kick n + 2.
constexpr LineSlot kAfterWinSlots[] = {
    {1, 3, 4}, {2, 3, 6}, {3, 3, 8}, {4, 3, 5}, {5, 0, 10}, {6, 3, 6}, {7, 3, 10}, {8, 3, 4}, {9, 1, 9},
};
constexpr SceneLines kPreFight{"tak-pre", kPreFightSlots};
constexpr SceneLines kAfterWin{"tak-win", kAfterWinSlots};

void DrawTak(Game& g, const SheetSprite& r, int dy = 0) {
  Masked(g, OpponentSheet(g), r, g.f.oppFacing, g.f.oppX, g.f.oppY + dy);
}

// --- before the fight ----------------------------------------------------

// They walk past each other, he with the drum can on his head.
void Passing(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  Clear(g);
  Flip(f.oppWalkFrame, 0, 1);
  Masked(g, OpponentSheet(g), *StoryTakCarrying[f.oppWalkFrame == 1 ? 0 : 1], FacingOffset, f.oppX, f.oppY);
  Masked(g, g.s.BACK, StoryCanUpright, 0, f.oppX + 55, f.oppY - 65);
  HeroWalk(g, FacingOffset);
  HeroFrameStep(g);
  f.heroX = i16(f.heroX - 16);
  f.oppX = i16(f.oppX + 16);
  if (f.heroX - f.oppX < -99) {
    g.stage[propX] = i16(f.oppX + 55);
    g.stage[propY] = i16(f.oppY - 65);
    st.sceneTick = 0;
    st.scenePhase = 2;
  }
}

void Shakedown(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  i16& canX = g.stage[propX];
  i16& canY = g.stage[propY];
  Clear(g);
  if (In(g, 2, 186) || In(g, 208, 400)) HeroWalk(g, f.heroFacing);
  if (In(g, 0, 1)) {
    Hero(g, DorCrouchKick, 0, f.heroX, f.heroY);
    f.heroFacing = FacingOffset;
  }
  if (In(g, 0, 1)) DrawTak(g, StoryTakStartled);
  if (At(g, 1)) {
    Sound(g, "バシッ.WAV");
    HitSparkOnOpponent(g);
  }
  if (In(g, 0, 3)) {
    canX = i16(canX + 8);
    canY = i16(canY - 8);
  }
  if (From(g, 4) && canY < 200) {
    canX = i16(canX + 16);
    canY = i16(canY + 8);
  }
  if (In(g, 2, 13)) {
    DrawTak(g, StoryTakDown, 40);
    Say(g, kPreFight, 1);
  }
  if (In(g, 14, 33)) {
    f.oppFacing = 0;
    DrawTak(g, StoryTakUpright);
    Say(g, kPreFight, 2);
  }
  if (At(g, 26)) Sound(g, "ドラム缶.WAV");
  if (In(g, 0, 19)) {
    f.heroX = i16(f.heroX - 4);
    HeroFrameStep(g);
  }
  if (At(g, 20)) f.heroFacing = 0;
  if (In(g, 34, 137) || In(g, 146, 350)) DrawTak(g, StoryTakWalk[FrameIn(f.oppWalkFrame, 2)]);
  if (In(g, 351, 420)) DrawTak(g, StoryTakRaised);
  if (In(g, 35, 55)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 3);
  }
  if (In(g, 56, 76)) {
    OpponentFrameStep(g, 2);
    Say(g, kPreFight, 4);
  }
  if (In(g, 77, 96)) {
    OpponentFrameStep(g, 2);
    Say(g, kPreFight, 5);
  }
  if (In(g, 97, 116)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 6);
  }
  if (In(g, 117, 136)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 7);
  }
  if (In(g, 138, 145)) {
    DrawTak(g, StoryTakStartled);
    Say(g, kPreFight, 8);
  }
  if (In(g, 146, 166)) {
    OpponentFrameStep(g, 2);
    Say(g, kPreFight, 9);
  }
  if (In(g, 167, 186)) {
    f.heroX = i16(f.heroX + 4);
    HeroFrameStep(g);
    Say(g, kPreFight, 10);
  }
  if (In(g, 187, 207)) {
    Hero(g, DorRelease, 0, f.heroX, f.heroY);  // his hand held out
    Say(g, kPreFight, 11);
  }
  if (In(g, 208, 228)) {
    f.oppX = i16(f.oppX + 4);
    OpponentFrameStep(g, 2);
    Say(g, kPreFight, 12);
  }
  // Slots 13 to 17: his reasons, one after the other.
  constexpr int kReasons[5][3] = {{229, 249, 13}, {250, 270, 14}, {271, 291, 15}, {292, 310, 16}, {311, 330, 17}};
  for (const auto& r : kReasons) {
    if (In(g, r[0], r[1])) {
      OpponentFrameStep(g, 2);
      Say(g, kPreFight, r[2]);
    }
  }
  if (In(g, 331, 350)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 18);
  }
  if (In(g, 351, 355)) {
    f.oppX = i16(f.oppX + 8);
    f.oppY = i16(f.oppY - 8);
  }
  if (In(g, 356, 360)) {
    f.oppX = i16(f.oppX + 8);
    f.oppY = i16(f.oppY + 8);
  }
  if (In(g, 360, 380)) {
    OpponentFrameStep(g, 2);
    Say(g, kPreFight, 19);
  }
  if (In(g, 381, 400)) {
    OpponentFrameStep(g, 2);
    Say(g, kPreFight, 20);
  }
  if (From(g, 401)) Hero(g, StoryHeroSigh, 0, f.heroX, f.heroY - 20);
  if (In(g, 401, 420)) Say(g, kPreFight, 21);
  if (From(g, 421)) DrawTak(g, StoryTakUpright);
  if (In(g, 421, 440)) Say(g, kPreFight, 22);
  if (At(g, 460)) {
    st.sceneTick = 0;
    EndPreFight(g);
  } else {
    st.sceneTick = i16(st.sceneTick + 1);
  }
  // The tumbling can's mask lies a row below its picture in the stage.
  Masked(g, g.s.BACK, StoryCanTumbling, 0, canX, canY);
}

void PreFight(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  if (st.scenePhase == 0) {
    f.heroX = 750;
    f.heroY = 176;
    f.heroShiftX = 0;
    f.oppX = -300;
    f.oppY = 136;
    f.oppFacing = FacingOffset;
    f.heroFacing = FacingOffset;
    st.scenePhase = 1;
  }
  if (st.scenePhase == 1)
    Passing(g);
  else
    Shakedown(g);
}

// --- after the win -------------------------------------------------------

// sceneTick counts the kicks, oppAuxCount is his vertical step (8 rising,
// -8 falling, 0 resting), oppPlanAge the hero's step (8 walking, 0
// waiting) and heroPoseShown the pause after the seventh kick.
void KickAlong(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  Clear(g);
  DrawTak(g, StoryTakDown, 40);
  if (std::abs(f.heroX - f.oppX) > 100) {
    HeroWalk(g, f.heroFacing);
  } else {
    f.oppPlanAge = 0;
    f.oppAuxCount = 8;
    // heroShiftX is what the won round left: the frame may sit a little left.
    Hero(g, DorKick, 0, f.heroX - f.heroShiftX, f.heroY);
    Sound(g, "バシッ.WAV");
    HitSparkOnOpponent(g);
    f.oppPlanAge = 0;
    st.sceneTick = i16(st.sceneTick + 1);
  }
  // His lines while he rests, by the kicks so far; the hero's after the
  // seventh holds everything still.
  bool heroSpeaks = false;
  if (f.oppAuxCount == 0 && In(g, 3, 11)) {
    Say(g, kAfterWin, st.sceneTick - 2);
    heroSpeaks = st.sceneTick == 7;
  }
  if (!heroSpeaks) {
    f.oppX = i16(f.oppX + std::abs(f.oppAuxCount));
    f.oppY = i16(f.oppY - f.oppAuxCount);
    if (f.oppY == 104) f.oppAuxCount = -8;
    if (f.oppY == 136) {
      f.oppAuxCount = 0;
      f.oppPlanAge = 8;
    }
    f.heroX = i16(f.heroX + f.oppPlanAge);
    HeroFrameStep(g);
    if (f.heroX > 639) {
      EndAfterWinScene(g);
      return;
    }
  }
  if (At(g, 7)) {
    f.heroPoseShown = i16(f.heroPoseShown + 1);
    if (f.heroPoseShown > 20) {
      st.sceneTick = 8;
      f.heroPoseShown = 0;
    }
  }
}

void AfterWin(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  if (st.scenePhase == 0) {
    f.heroX = -300;
    f.heroY = 176;
    f.oppX = -170;
    f.oppY = 136;
    f.heroFacing = 0;
    f.oppFacing = 0;
    st.sceneTick = 0;
    f.oppAuxCount = 0;
    f.heroPoseShown = 0;
    f.oppPlanAge = 0;
    st.scenePhase = 1;
  }
  KickAlong(g);
}

constexpr OpponentScenes kScenes{PreFight, AfterWin, kPreFight, kAfterWin};

}  // namespace

const OpponentScenes& TakomatuScenes() { return kScenes; }

}  // namespace iv
