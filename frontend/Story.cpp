#include "frontend/Story.h"

#include "fight/ContinueScreen.h"
#include "frontend/Balloon.h"
#include "frontend/scenes/Scenes.h"

namespace iv {
namespace {

// The blinds: 41 strips 16 px apart, each as wide as heroX, which grows by
// one a tick from 0; at 16 they cover the field and the fight begins.
constexpr int StripPitch = 16, LastStripX = 640, StripH = 340;

void RequestSkip(Game& g) {
  g.f.heroX = 0;
  g.f.heroY = 0;
  g.story.scenePhase = ScenePhaseSkip;
}

}  // namespace

const OpponentScenes& ScenesOf(int opponentNo) {
  switch (opponentNo) {
    case 2: return JenniferScenes();
    case 3: return TakomatuScenes();
    case 4: return KumeoScenes();
    case 5: return IyokotuScenes();
    case 6: return VendrelScenes();
    default: return VivIvuvavuScenes();
  }
}

void WipeTick(Game& g) {
  FightRecord& f = g.f;
  for (f.bannerY = 0; f.bannerY <= LastStripX; f.bannerY = i16(f.bannerY + StripPitch))
    BitBlt(g.s.PP, f.bannerY, 0, f.heroX, StripH, g.s.BACK, f.bannerY + f.scrollX, f.scrollY, Rop::SrcCopy);
  if (f.heroX > StripPitch - 1)
    scene::HandOverToFight(g);
  else
    f.heroX = i16(f.heroX + 1);
  g.s.PP.refresh();
}

void StoryTick(Game& g) {
  StoryState& st = g.story;
  // 1. The scene freezes under the quit question.
  if (g.form1.confirmUp) return;
  // 2. Show Story Off asks for the skip before anything is drawn.
  if (g.menu.SOF.checked && st.scenePhase < ScenePhaseSkip) RequestSkip(g);
  // 3. A pending skip.
  if (st.scenePhase >= ScenePhaseSkip) {
    if (st.storyStep == StoryPreFightNext) {
      WipeTick(g);
      return;
    }
    if (st.storyStep == StoryAfterWinNext && g.c.OpponentNo != 6) {
      scene::EndAfterWinScene(g);
      return;
    }
    // The boss's after-win scene takes the skip itself.
  }
  // 4. 0.65 x TwipsPerPixelX points: 13-pixel characters.
  g.s.PPText.fontPoints = SceneFontScale * g.c.TwipsPerPixelX;
  // 5. The script of the opponent and the story step.
  const OpponentScenes& scenes = ScenesOf(g.c.OpponentNo);
  if (st.storyStep == StoryAfterWinNext) {
    scenes.afterWin(g);
  } else if (st.scenePhase > 4) {
    WipeTick(g);
    return;
  } else {
    scenes.preFight(g);
  }
  g.s.PP.refresh();
}

void ClickPlayField(Game& g) {
  // On PP the title mode is the continue or game-over screen.
  if (g.c.ScreenMode == ModeTitle) ContinueOrTitle(g);
  SkipStory(g);
}

}  // namespace iv
