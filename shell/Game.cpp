#include "shell/Game.h"

#include "shell/Sound.h"

namespace iv {

namespace {

// Each timer's handler, and the timers that run from the start as designed.
void WireTimers(Game& g) {
  g.t.BGMLOOP.onTick = [&g] { BgmLoopTick(g); };
  g.t.BGMLOOP.start(30);
}

}  // namespace

Game::Game(Platform& platform) : pf(platform), t(platform.timers) {
  sheets.attach(platform.sheets, c.AppFolder);
  WireTimers(*this);
}

}  // namespace iv
