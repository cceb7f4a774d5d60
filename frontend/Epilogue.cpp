#include "frontend/Epilogue.h"

#include "assets/StoryRegions.h"
#include "dialogs/Ranking.h"
#include "frontend/Ending.h"
#include "frontend/scenes/EpilogueLines.h"
#include "shell/Sound.h"

namespace iv {

void (*ShowHiscoreEntry)(Game&) = Form23;

namespace {

using namespace scene;

constexpr int EpilogueTicks = 550;
constexpr i16 SkippedTick = 560;

void HeroCopy(Game& g, const SheetSprite& r) { Copied(g, HeroSheet(g), r, g.f.heroFacing, g.f.heroX, g.f.heroY); }
void Backs(Game& g, int step) {
  g.f.heroX = i16(g.f.heroX - step);
  HeroFrameStep(g);
}

// One tick of the scene: Vendrel floored, the hero telling him why he lost;
// Vendrel slides away, his smell lingers, and the hero walks off left.
void SceneTick(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  const SceneLines& L = EpilogueLines;
  if (st.scenePhase == 0) {
    f.heroX = 250;
    f.heroY = 170;
    f.oppX = 350;
    f.oppY = 166;
    f.heroFacing = 0;
    f.oppFacing = FacingOffset;
    st.sceneTick = 0;
    f.oppAuxCount = 0;
    f.heroPoseShown = 0;
    f.oppPlanAge = 0;
    st.scenePhase = 1;
  }
  Clear(g);
  if (st.sceneTick < 120 || In(g, 140, 314) || st.sceneTick > 359) HeroCopy(g, DorWalk[FrameIn(f.heroWalkFrame, 3)]);
  Copied(g, OpponentSheet(g), StoryVdlDown, f.oppFacing, f.oppX, f.oppY + 70);
  // Slots 1 to 4: his curses, and the hero's answer.
  constexpr int kCurses[4][3] = {{0, 19, 1}, {20, 39, 2}, {40, 59, 3}, {60, 79, 4}};
  for (const auto& r : kCurses)
    if (In(g, r[0], r[1])) Say(g, L, r[2]);
  if (In(g, 80, 99)) {
    HeroFrameStep(g);
    Say(g, L, 5);
  }
  if (In(g, 100, 119)) Say(g, L, 6);
  if (In(g, 120, 139)) {
    HeroCopy(g, DorGuard);
    Say(g, L, 7);
  }
  if (In(g, 140, 149)) Mark(g, DorExclamation, f.oppX + 100, f.oppY + 30);
  constexpr int kTalk[5][3] = {{150, 169, 8}, {170, 189, 9}, {190, 209, 10}, {210, 229, 11}, {230, 249, 12}};
  for (const auto& r : kTalk)
    if (In(g, r[0], r[1])) Say(g, L, r[2]);
  if (At(g, 230)) f.heroFacing = FacingOffset;
  if (In(g, 250, 254) || In(g, 295, 314)) {
    Backs(g, 4);
    f.oppX = i16(f.oppX + 16);  // he slides away to the right
  }
  if (In(g, 255, 274)) Say(g, L, 13);
  if (In(g, 275, 294)) Say(g, L, 14);
  if (At(g, 315)) f.heroFacing = 0;
  if (In(g, 315, 319)) {
    HeroCopy(g, DorGuard);
    Say(g, L, 15);
  }
  if (In(g, 320, 339)) {
    HeroCopy(g, DorGuard);
    Say(g, L, 16);
  }
  if (In(g, 340, 359)) {
    HeroCopy(g, DorHit);
    Say(g, L, 17);
  }
  if (In(g, 360, 379)) {
    HeroFrameStep(g);
    Say(g, L, 18);
  }
  if (In(g, 380, 399)) Say(g, L, 19);
  if (In(g, 400, 409)) {
    f.heroFacing = FacingOffset;
    Say(g, L, 20);
  }
  if (In(g, 410, 429)) {
    HeroFrameStep(g);
    Say(g, L, 21);
  }
  if (In(g, 430, 451)) Backs(g, 4);
  if (In(g, 452, 469)) Say(g, L, 22);
  if (In(g, 470, 479)) Say(g, L, 23);
  if (In(g, 480, 499)) {
    HeroFrameStep(g);
    Say(g, L, 24);
  }
  if (In(g, 500, 519)) Say(g, L, 25);
  if (In(g, 520, 549)) Backs(g, 8);
  st.sceneTick = i16(st.sceneTick + 1);
}

// The run is over: the bout's sheets go, the story timer stops before the
// modal high-score entry opens (its nested loop would tick a running timer
// again, inside this very tick), and the ending begins once it has closed.
void EndOfRun(Game& g) {
  StoryState& st = g.story;
  g.c.ScreenMode = ModeTitle;
  st.sceneTick = 0;
  st.scenePhase = 0;
  g.f.heroX = 0;
  g.f.heroY = 0;
  g.sheets.unload("TANAKA");  // Form22
  g.sheets.unload("VDLBMP");  // Form25
  g.t.SCENARIO.stop();
  StopSceneMusic(g);
  if (g.c.Score > g.c.RankScore[RankRows - 1]) ShowHiscoreEntry(g);
  StartEnding(g);
}

}  // namespace

void WATATAG(Game& g) {
  StoryState& st = g.story;
  if (st.scenePhase < ScenePhaseSkip)
    SceneTick(g);
  else
    st.sceneTick = SkippedTick;
  if (st.sceneTick < EpilogueTicks) {
    g.s.PP.refresh();
    return;
  }
  EndOfRun(g);
}

}  // namespace iv
