// Viv-Ivuvavu's scenes. Before the fight she drops in on the hero from
// above and reminds him of an old grudge; after it she lies beaten and asks
// him to finish her, and he kicks her off the field and walks away.
#include "assets/StoryRegions.h"
#include "frontend/scenes/Scenes.h"

namespace iv {
namespace {

using namespace scene;

constexpr LineSlot kPreFightSlots[] = {
    {1, CaptionLine, 16},  // phase 1: her voice from off the field
    {2, 1, 8},   {3, 0, 5},   {4, 3, 11},  {5, 1, 9},  {6, 0, 11}, {7, 3, 11}, {8, 3, 9},
    {9, 1, 9},   {10, 3, 11}, {11, 0, 11}, {12, 0, 10}, {13, 3, 8},
};
constexpr LineSlot kAfterWinSlots[] = {
    {1, 1, 8}, {2, 1, 10}, {3, 1, 11}, {4, 1, 10}, {5, 1, 8}, {6, 1, 7}, {7, 1, 9},  // phase 1
    {8, 3, 10},                                                                      // phase 2
    {9, 0, 7},                                                                       // phase 3
};
constexpr SceneLines kPreFight{"viv-pre", kPreFightSlots};
constexpr SceneLines kAfterWin{"viv-win", kAfterWinSlots};

constexpr int CaptionX = 230, CaptionY = 100;

void DrawVivWalk(Game& g) {
  Masked(g, OpponentSheet(g), StoryVivWalk[FrameIn(g.f.oppWalkFrame, 3)], 0, g.f.oppX, g.f.oppY);
}
void DrawVivDown(Game& g) { Masked(g, OpponentSheet(g), StoryVivDown, 0, g.f.oppX, g.f.oppY + 80); }

// --- before the fight ----------------------------------------------------

// The walk-in from where the bout manager left him (-100, 176) to 204.
void WalkIn(Game& g) {
  FightRecord& f = g.f;
  Clear(g);
  HeroWalk(g, 0);
  f.heroX = i16(f.heroX + 16);
  HeroFrameStep(g);
  if (f.heroX > 199) g.story.scenePhase = 1;
}

// Her greeting from off the field, over the hero as last drawn.
void OffFieldVoice(Game& g) {
  StoryState& st = g.story;
  Caption(g, kPreFight, 1, CaptionX, CaptionY, QBColor(14));
  if (st.sceneTick == 20) {
    st.scenePhase = 2;
    st.sceneTick = 0;
    g.f.heroFacing = 0;
  }
  st.sceneTick = i16(st.sceneTick + 1);
}

// He looks round for the voice.
void LookAround(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  Clear(g);
  HeroWalk(g, f.heroFacing);
  if (In(g, 1, 9)) Mark(g, DorQuestion, f.heroX + 50, f.heroY - 50);
  if (In(g, 11, 17)) Flip(f.heroFacing, 0, FacingOffset);
  if (st.sceneTick == 17) {
    f.oppX = 350;
    f.oppY = -140;
    st.sceneTick = 0;
    st.scenePhase = 3;
  } else {
    st.sceneTick = i16(st.sceneTick + 1);
  }
}

// She drops from above; he takes his guard as she lands.
void DropIn(Game& g) {
  FightRecord& f = g.f;
  Clear(g);
  HeroWalk(g, 0);
  f.oppY = i16(f.oppY + 30);
  if (f.oppY > 151) {
    Clear(g);
    Hero(g, DorGuard, 0, f.heroX, f.heroY);
    Sound(g, "スチャッ.WAV");
    g.story.scenePhase = 4;
  }
  DrawVivWalk(g);
  OpponentFrameStep(g, 3);
}

// The old grudge.
void Grudge(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  Clear(g);
  HeroWalk(g, 0);
  if (st.sceneTick < 41 || st.sceneTick > 81) DrawVivWalk(g);
  if (In(g, 0, 9)) {
    OpponentFrameStep(g, 3);
    Say(g, kPreFight, 2);
  }
  if (In(g, 12, 17)) Mark(g, DorQuestion, f.heroX + 50, f.heroY - 70);
  if (In(g, 18, 34)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 3);
  }
  if (In(g, 36, 39)) {
    Mark(g, DorSweat, f.oppX + 45, f.oppY + 5);
    f.oppWalkFrame = 0;
  }
  if (In(g, 41, 89)) {
    Masked(g, OpponentSheet(g), StoryVivFuming[FrameIn(f.oppWalkFrame, 1)], 0, f.oppX, f.oppY);
    Flip(f.oppWalkFrame, 0, 1);
  }
  if (In(g, 42, 59)) Say(g, kPreFight, 4);
  if (In(g, 62, 79)) Say(g, kPreFight, 5);
  if (In(g, 82, 94)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 6);
  }
  if (In(g, 97, 109)) {
    OpponentFrameStep(g, 3);
    Say(g, kPreFight, 7);
  }
  if (In(g, 112, 129)) {
    OpponentFrameStep(g, 3);
    Say(g, kPreFight, 8);
  }
  if (In(g, 132, 149)) {
    OpponentFrameStep(g, 3);
    Say(g, kPreFight, 9);
  }
  if (In(g, 152, 159)) {
    OpponentFrameStep(g, 3);
    Say(g, kPreFight, 10);
  }
  if (In(g, 162, 179)) {
    Mark(g, DorSweat, f.heroX + 15, f.heroY + 5);
    HeroFrameStep(g);
    Say(g, kPreFight, 11);
  }
  if (In(g, 182, 199)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 12);
  }
  if (In(g, 202, 219)) Say(g, kPreFight, 13);
  // sceneTick stays at 230 through the wipe, so a skip is still taken there.
  if (st.sceneTick == 230)
    EndPreFight(g);
  else
    st.sceneTick = i16(st.sceneTick + 1);
}

void PreFight(Game& g) {
  switch (g.story.scenePhase) {
    case 0: WalkIn(g); break;
    case 1: OffFieldVoice(g); break;
    case 2: LookAround(g); break;
    case 3: DropIn(g); break;
    default: Grudge(g); break;
  }
}

// --- after the win -------------------------------------------------------

void Begging(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  Clear(g);
  HeroWalk(g, 0);
  DrawVivDown(g);
  if (In(g, 0, 9)) Say(g, kAfterWin, 1);
  if (In(g, 12, 29)) Say(g, kAfterWin, 2);
  if (In(g, 32, 49)) Say(g, kAfterWin, 3);
  if (In(g, 52, 69)) Say(g, kAfterWin, 4);
  if (In(g, 72, 89)) Say(g, kAfterWin, 5);
  if (In(g, 92, 109)) Say(g, kAfterWin, 6);
  if (In(g, 112, 119)) Say(g, kAfterWin, 7);
  if (In(g, 121, 123)) f.heroX = i16(f.heroX + 16);
  if (st.sceneTick == 124) {
    st.sceneTick = 0;
    st.scenePhase = 2;
  } else {
    st.sceneTick = i16(st.sceneTick + 1);
  }
}

void CrouchOverHer(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  Clear(g);
  Hero(g, DorCrouch, 0, f.heroX, f.heroY);
  DrawVivDown(g);
  if (In(g, 10, 18)) Say(g, kAfterWin, 8);
  if (st.sceneTick == 22) {
    st.scenePhase = 3;
    st.sceneTick = 0;
    f.heroFacing = 0;
  } else {
    st.sceneTick = i16(st.sceneTick + 1);
  }
}

// sceneTick is a state here: 0 the kick, 1 her flight, 2..19 his word,
// 20..25 a pause, 26 his walk off to the left.
void KickOff(Game& g) {
  FightRecord& f = g.f;
  i16& state = g.story.sceneTick;
  Clear(g);
  DrawVivDown(g);
  if (state > 0) HeroWalk(g, f.heroFacing);
  if (state == 0) {
    Hero(g, DorCrouchKick, 0, f.heroX, f.heroY);
    Sound(g, "バシッ.wav");
    state = 1;
    HitSparkOnOpponent(g);
    f.oppPlanAge = 0;
    f.oppPlanLength = 0;
  }
  if (state == 1) {
    f.oppX = i16(f.oppX + 30);
    f.oppY = i16(f.oppY - 16);
    if (f.oppX > 640) {
      state = 2;
      Sound(g, "ﾑﾀ-ｳﾜｯ.wav");
    }
  }
  if (state >= 2 && state <= 19) {
    Say(g, kAfterWin, 9);
    ++state;
  }
  if (state >= 20 && state <= 25) ++state;
  if (state > 24 && f.heroX >= -119) {
    state = 26;
    f.heroFacing = FacingOffset;
    f.heroX = i16(f.heroX - 16);
    HeroFrameStep(g);
  }
  if (state == 26 && f.heroX < -119) EndAfterWinScene(g);
}

void AfterWin(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  if (st.scenePhase == 0) {
    f.heroX = 204;
    f.heroY = 176;
    f.oppX = 300;
    f.oppY = 160;
    st.scenePhase = 1;
  }
  switch (st.scenePhase) {
    case 1: Begging(g); break;
    case 2: CrouchOverHer(g); break;
    default: KickOff(g); break;
  }
}

constexpr OpponentScenes kScenes{PreFight, AfterWin, kPreFight, kAfterWin};

}  // namespace

const OpponentScenes& VivIvuvavuScenes() { return kScenes; }

}  // namespace iv
