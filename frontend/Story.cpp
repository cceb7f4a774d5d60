#include "frontend/Story.h"

#include "fight/BoutManager.h"
#include "fight/ContinueScreen.h"
#include "frontend/Epilogue.h"
#include "shell/Sound.h"

namespace iv {

// Not built yet: every scene ends at its first tick, as a skipped one would.
void StoryTick(Game& g) {
  StoryState& st = g.story;
  g.t.SCENARIO.stop();
  st.scenePhase = 0;
  st.sceneTick = 0;
  StopSceneMusic(g);
  if (st.storyStep == StoryPreFightNext) {
    st.storyStep = StoryAfterWinNext;
    AdvanceBout(g);
  } else if (g.c.OpponentNo != 6) {
    st.storyStep = StoryAfterWinDone;
    AdvanceBout(g);
  } else {
    st.scenePhase = ScenePhaseSkip;
    WATATAG(g);
  }
}

void ClickPlayField(Game& g) {
  // On PP the title mode is the continue or game-over screen.
  if (g.c.ScreenMode == ModeTitle) ContinueOrTitle(g);
  SkipStory(g);
}

}  // namespace iv
