#include "fight/ContinueScreen.h"

#include "frontend/Title.h"
#include "shell/Sound.h"

namespace iv {

// Not built yet: the screen answers itself at its first tick.
void ContinueTick(Game& g) {
  g.t.Timer7.stop();
  ContinueOrTitle(g);
}

// Not built yet: no continue is offered; the answer goes back to the title.
void ContinueOrTitle(Game& g) {
  StopSceneMusic(g);
  EnterTitle(g);
}

}  // namespace iv
