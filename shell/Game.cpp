#include "shell/Game.h"

#include "fight/ContinueScreen.h"
#include "fight/RoundClock.h"
#include "fight/RoundFlow.h"
#include "frontend/Story.h"
#include "shell/Sound.h"

namespace iv {

namespace {

// Each timer's handler, and the timers that run from the start as designed.
void WireTimers(Game& g) {
  g.t.BGMLOOP.onTick = [&g] { BgmLoopTick(g); };
  g.t.Timer1.onTick = [&g] { RoundClockTick(g); };
  g.t.Timer7.onTick = [&g] { ContinueTick(g); };
  g.t.Timer8.onTick = [&g] { RoundFlowTick(g); };
  g.t.SCENARIO.onTick = [&g] { StoryTick(g); };
  g.t.BGMLOOP.start(30);
}

}  // namespace

Game::Game(Platform& platform) : pf(platform), t(platform.timers) {
  sheets.attach(platform.sheets, c.AppFolder);
  WireTimers(*this);
}

}  // namespace iv
