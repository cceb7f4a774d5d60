#include "fight/ContinueScreen.h"

#include "fight/BoutManager.h"
#include "fight/StatusPanel.h"
#include "frontend/Title.h"
#include "shell/Sound.h"

namespace iv {

// Not built yet: the screen answers itself at its first tick.
void ContinueTick(Game& g) {
  g.t.Timer7.stop();
  ContinueOrTitle(g);
}

// The answer to the continue screen, and Game > Title's way to the title.
// Taking a continue comes with the continue screen; until then every answer
// goes back to the title.
void ContinueOrTitle(Game& g) {
  if (g.c.BgmLoopOn != 0) StopSceneMusic(g);
  if (g.t.Timer7.running()) g.t.Timer7.stop();
  g.f.continueScreenUp = 0;
  // Back to the title.
  g.pf.ui->setMousePointer("PP", "hourglass");
  g.c.Score = 0;
  SCORE_NUM(g);
  UnloadBoutSheets(g);
  for (Timer* t : {&g.t.Timer1, &g.t.Timer2, &g.t.Timer4, &g.t.Timer5, &g.t.Timer8})
    if (t->running()) t->stop();
  StopSceneMusic(g);
  g.s.TIPIC.setVisible(true);
  g.f.heroX = 0;
  g.f.heroY = 0;
  g.title.paradeIndex = 0;
  g.title.paradeTicks = 0;
  g.pf.ui->setMousePointer("PP", "default");
  g.title.logoIntroArmed = 0;
  EnterTitle(g);
  g.f.continueScreenUp = 0;
}

}  // namespace iv
