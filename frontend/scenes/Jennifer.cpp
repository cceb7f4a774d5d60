// Jennifer's scenes. Before the fight the hero practises his poses, she
// walks in and laughs at him, and he flies into a rage; after it the two
// shiver out a cold night under one blanket, then he leaves.
#include "assets/StoryRegions.h"
#include "frontend/scenes/Scenes.h"

namespace iv {
namespace {

using namespace scene;

constexpr LineSlot kPreFightSlots[] = {
    {1, 2, 8},  {2, 0, 3},  {3, 0, 7},  {4, 0, 10}, {5, 0, 9}, {6, 1, 9},   // phase 1
    {7, 2, 5},  {8, 1, 4},  {9, 1, 7},  {10, 1, 8}, {11, 2, 7}, {12, 0, 4},  // phase 2
    {13, 1, 8}, {14, 1, 9}, {15, 0, 7},                                      // phase 3
};
constexpr LineSlot kAfterWinSlots[] = {
    {1, 1, 4},  {2, 0, 9},   {3, 3, 4},   {4, 0, 6},  {5, 3, 6},
    {6, 2, 3},  {7, 3, 5},   {8, 0, 5},   {9, 1, 5},  {10, 0, 5},  // phase 1; 9 and 10 say the same
    {11, 0, 6}, {12, 1, 11}, {13, 0, 11}, {14, 1, 6}, {15, 0, 11},  // phase 2
};
constexpr SceneLines kPreFight{"jen-pre", kPreFightSlots};
constexpr SceneLines kAfterWin{"jen-win", kAfterWinSlots};

// Her frame step: 0 -> 1 -> 2 -> 0, with frame 3 now and then, always
// followed by 0.
void JenniferFrameStep(Game& g) {
  i16& n = g.f.oppWalkFrame;
  n = i16(n + 1);
  if (n > 2 || n < 0)
    n = 0;
  else if (g.RandomBelow(7) == 1)
    n = 3;
}

void DrawJenWalk(Game& g) {
  Masked(g, OpponentSheet(g), StoryJenWalk[FrameIn(g.f.oppWalkFrame, 3)], g.f.oppFacing, g.f.oppX, g.f.oppY);
}

// --- before the fight ----------------------------------------------------

// His poses: heroShiftX picks the row, heroFacing (0 or 200) the column pair.
void Posing(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  Clear(g);
  if (st.sceneTick < 95 && f.heroMoveStep > 4) {
    f.heroMoveStep = 0;
    Flip(f.heroShiftX, 0, 1);
  }
  if (In(g, 96, 189) && f.heroMoveStep > 4) {
    f.heroMoveStep = 0;
    f.heroShiftX = i16(f.heroShiftX + 1);
    FrameIn(f.heroShiftX, 2);
  }
  Hero(g, StoryHeroPose[FrameIn(f.heroShiftX, 2)], f.heroFacing, f.heroX, f.heroY - 20);
  DrawJenWalk(g);
  if (In(g, 10, 29)) Say(g, kPreFight, 1);
  if (At(g, 15) || At(g, 45)) f.heroFacing = StoryHeroPoseSecondColumn;
  if (At(g, 30) || At(g, 62)) f.heroFacing = 0;
  if (In(g, 31, 49)) Say(g, kPreFight, 2);
  if (In(g, 51, 79)) Say(g, kPreFight, 3);
  if (In(g, 81, 99)) Say(g, kPreFight, 4);
  if (In(g, 101, 119)) Say(g, kPreFight, 5);
  if (From(g, 100) && f.oppX < 351) {
    f.oppFacing = FacingOffset;
    f.oppX = i16(f.oppX + 8);
    JenniferFrameStep(g);
  }
  if (In(g, 160, 179)) Say(g, kPreFight, 6);
  if (In(g, 180, 189)) Mark(g, DorExclamation, f.heroX + 50, f.heroY - 50);
  st.sceneTick = i16(st.sceneTick + 1);
  f.heroMoveStep = i16(f.heroMoveStep + 1);
  if (st.sceneTick > 189) {
    st.sceneTick = 0;
    st.scenePhase = 2;
    f.heroFacing = 0;
    f.heroWalkFrame = 0;
  }
}

// She mocks him; he hops with rage (heroShiftX is the hop's direction).
void Mocking(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  Clear(g);
  HeroWalk(g, f.heroFacing);
  DrawJenWalk(g);
  if (In(g, 1, 19)) {
    f.oppFacing = 0;
    HeroFrameStep(g);
    Say(g, kPreFight, 7);
  }
  if (In(g, 21, 40)) Say(g, kPreFight, 8);
  if (In(g, 41, 60)) Say(g, kPreFight, 9);
  if (In(g, 61, 80)) {
    f.heroShiftX = -1;
    Say(g, kPreFight, 10);
  }
  if (In(g, 21, 80)) JenniferFrameStep(g);
  if (In(g, 81, 92)) {
    f.heroY = i16(f.heroY + 30 * f.heroShiftX);
    if (f.heroY == 116 || f.heroY == 176) f.heroShiftX = i16(-f.heroShiftX);
  }
  if (In(g, 93, 119)) Say(g, kPreFight, 11);
  if (In(g, 121, 139)) {
    f.oppMoveTicks = 0;
    Say(g, kPreFight, 12);
  }
  st.sceneTick = i16(st.sceneTick + 1);
  if (st.sceneTick > 139) {
    st.sceneTick = 0;
    st.scenePhase = 3;
  }
}

// She dares him; he leaps back and takes his guard.
void Dare(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  Clear(g);
  if (In(g, 0, 52)) HeroWalk(g, f.heroFacing);
  const int pose = st.sceneTick <= 2 ? 0 : st.sceneTick <= 4 ? 1 : st.sceneTick <= 6 ? 2 : 3;
  Masked(g, OpponentSheet(g), StoryJenPose[pose], f.oppFacing, f.oppX, f.oppY);
  if (In(g, 5, 30)) Say(g, kPreFight, 13);
  if (In(g, 31, 50)) Say(g, kPreFight, 14);
  if (In(g, 49, 52)) {
    f.heroX = i16(f.heroX - 16);
    f.heroY = i16(f.heroY - 30);
  }
  if (In(g, 53, 56)) {
    f.heroX = i16(f.heroX - 16);
    f.heroY = i16(f.heroY + 30);
  }
  if (From(g, 53)) Hero(g, DorGuard, 0, f.heroX, f.heroY);
  if (In(g, 59, 79)) Say(g, kPreFight, 15);
  st.sceneTick = i16(st.sceneTick + 1);
  if (st.sceneTick > 89) {
    st.sceneTick = 0;
    EndPreFight(g);
  }
}

void PreFight(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  if (st.scenePhase == 0) {
    // heroMoveStep is not reset: it counts the ticks since the last pose.
    f.heroX = 250;
    f.heroY = 176;
    f.heroShiftX = 0;
    f.heroFacing = 0;
    f.oppX = -100;
    f.oppY = 176;
    st.scenePhase = 1;
  }
  switch (st.scenePhase) {
    case 1: Posing(g); break;
    case 2: Mocking(g); break;
    default: Dare(g); break;
  }
}

// --- after the win -------------------------------------------------------

// Under the blanket; both shiver by jitter values a (oppPlanAge) and b
// (oppPlan), 0..3, drawn anew for the next tick.
void Blanket(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  const int a = f.oppPlanAge, b = f.oppPlan;
  Clear(g);
  Hero(g, DorLying, f.heroFacing, f.heroX + a, f.heroY + b + 50);
  Masked(g, OpponentSheet(g), StoryJenDown, f.oppFacing, f.oppX + b, f.oppY + a + 70);
  Hero(g, DorBlanket, 0, f.heroX - 60, f.heroY + 55);
  f.oppPlanAge = i16(g.RandomBelow(4));
  f.oppPlan = i16(g.RandomBelow(4));
  if (In(g, 0, 9)) Say(g, kAfterWin, 1);
  if (In(g, 12, 29)) Say(g, kAfterWin, 2);
  if (In(g, 32, 49)) Say(g, kAfterWin, 3);
  if (In(g, 52, 69)) Say(g, kAfterWin, 4);
  if (In(g, 72, 89)) Say(g, kAfterWin, 5);
  if (In(g, 92, 109)) Say(g, kAfterWin, 6);
  if (In(g, 112, 129)) Say(g, kAfterWin, 7);
  if (In(g, 132, 149)) Say(g, kAfterWin, 8);
  if (In(g, 152, 169)) Say(g, kAfterWin, 9);
  if (In(g, 172, 189)) Say(g, kAfterWin, 10);
  st.sceneTick = i16(st.sceneTick + 1);
  if (st.sceneTick > 200) {
    st.scenePhase = 2;
    st.sceneTick = 0;
    f.heroFacing = FacingOffset;
    f.heroX = i16(f.heroX - 32);
  }
}

// The morning: he gets up and walks off to the left.
void Morning(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  Clear(g);
  Copied(g, HeroSheet(g), DorCrumpledSheet, 0, 265, f.heroY + 70);
  if (st.sceneTick < 70)
    Hero(g, DorCrouch, f.heroFacing, f.heroX, f.heroY);
  else
    HeroWalk(g, FacingOffset);
  if (In(g, 0, 9)) Say(g, kAfterWin, 11);
  if (In(g, 12, 29)) Say(g, kAfterWin, 12);
  if (In(g, 32, 49)) {
    f.heroFacing = 0;
    Say(g, kAfterWin, 13);
  }
  if (In(g, 52, 69)) Say(g, kAfterWin, 14);
  if (In(g, 72, 89)) Say(g, kAfterWin, 15);
  if (From(g, 92)) {
    f.heroX = i16(f.heroX - 16);
    HeroFrameStep(g);
  }
  if (st.sceneTick < 11)
    Masked(g, OpponentSheet(g), StoryJenDown, f.oppFacing, f.oppX, f.oppY + 70);
  else
    Masked(g, OpponentSheet(g), StoryJenSeated, f.oppFacing, f.oppX, f.oppY);
  Hero(g, StoryTissueBox, 0, 230, f.heroY + 55);
  st.sceneTick = i16(st.sceneTick + 1);
  g.s.PP.refresh();
  if (f.heroX <= -120) EndAfterWinScene(g);
}

void AfterWin(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  if (st.scenePhase == 0) {
    f.heroFacing = FacingOffset;
    f.oppFacing = 0;
    f.heroX = 300;
    f.heroY = 160;
    f.oppX = 270;
    f.oppY = 176;
    st.scenePhase = 1;
  }
  if (st.scenePhase == 1)
    Blanket(g);
  else
    Morning(g);
}

constexpr OpponentScenes kScenes{PreFight, AfterWin, kPreFight, kAfterWin};

}  // namespace

const OpponentScenes& JenniferScenes() { return kScenes; }

}  // namespace iv
