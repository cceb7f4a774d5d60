#pragma once
// The story scenes.
#include "shell/Game.h"

namespace iv {

// SCENARIO's tick: one tick of the scene of OpponentNo and storyStep, of the
// blinds wipe that opens the fight after a pre-fight scene, or of a skip.
// A finished scene hands back to the bout manager.
void StoryTick(Game& g);

// One tick of the blinds wipe: BACK seen from the camera shows through 41
// strips as wide as heroX; the 17th tick covers the field and hands over.
void WipeTick(Game& g);

// The Click event of PP: the continue or game-over screen goes on, then the
// skip rule below applies.
void ClickPlayField(Game& g);

// The one skip rule that a key press and a click on PP share: while a scene
// plays (past its first ticks and with no skip pending), ask the next story
// tick to end it.
inline void SkipStory(Game& g) {
  if (g.t.SCENARIO.interval() != 0 && g.story.sceneTick > 5 && g.story.scenePhase < ScenePhaseSkip) {
    g.f.heroX = 0;
    g.f.heroY = 0;
    g.story.scenePhase = ScenePhaseSkip;
  }
}

}  // namespace iv
