// Kumeo's, Iyokotu's and Vendrel's scenes are not written yet. Until they
// are, their pre-fight scene hands over to the fight at once, without the
// wipe, and their after-win scene ends at once; Vendrel's, which will end
// the run and start the ending, goes on to the continue screen's way out.
#include "fight/ContinueScreen.h"
#include "frontend/scenes/Scenes.h"
#include "shell/Sound.h"

namespace iv {
namespace {

void HandsOverAtOnce(Game& g) { scene::HandOverToFight(g); }
void EndsAtOnce(Game& g) { scene::EndAfterWinScene(g); }
void RunEndsAtOnce(Game& g) {
  g.t.SCENARIO.stop();
  g.story.scenePhase = 0;
  g.story.sceneTick = 0;
  StopSceneMusic(g);
  ContinueOrTitle(g);
}

constexpr SceneLines kNoLines{"", {}};
constexpr OpponentScenes kKumeo{HandsOverAtOnce, EndsAtOnce, kNoLines, kNoLines};
constexpr OpponentScenes kIyokotu{HandsOverAtOnce, EndsAtOnce, kNoLines, kNoLines};
constexpr OpponentScenes kVendrel{HandsOverAtOnce, RunEndsAtOnce, kNoLines, kNoLines};

}  // namespace

const OpponentScenes& KumeoScenes() { return kKumeo; }
const OpponentScenes& IyokotuScenes() { return kIyokotu; }
const OpponentScenes& VendrelScenes() { return kVendrel; }

}  // namespace iv
