/*
 * Builds the game's state on the platform it is given and ties each timer to the procedure it
 * drives. Construction attaches the sheet store, then hands out the tick handlers, and last starts
 * the music timer, so a handler is in place before its timer is started here.
 */
#include "shell/Game.h"

#include "fight/ContinueScreen.h"
#include "fight/RoundClock.h"
#include "fight/RoundFlow.h"
#include "frontend/Ending.h"
#include "frontend/Story.h"
#include "shell/Sound.h"
#include "fight/FrameTick.h"
#include "fight/Shots.h"
#include "fight/StageAnimation.h"
#include "frontend/FreeBattle.h"
#include "frontend/ModeSelect.h"
#include "frontend/Title.h"

namespace iv {

namespace {

// Each timer's handler, and the timers that run from the start as designed.
void WireTimers(Game& g) {
  // The handlers hold a reference to this Game, so it must stay at one address while timers can
  // fire; Game's deleted copy operations keep to that.
  g.t.BGMLOOP.onTick = [&g] { BgmLoopTick(g); };
  g.t.Timer1.onTick = [&g] { RoundClockTick(g); };
  g.t.Timer7.onTick = [&g] { ContinueTick(g); };
  g.t.Timer8.onTick = [&g] { RoundFlowTick(g); };
  g.t.SCENARIO.onTick = [&g] { StoryTick(g); };
  g.t.ENDING.onTick = [&g] { EndingTick(g); };
  g.t.Timer2.onTick = [&g] { FrameTick(g); };
  g.t.Timer4.onTick = [&g] { HeroShotTick(g); };
  g.t.Timer5.onTick = [&g] { OpponentShotTick(g); };
  g.t.Timer6.onTick = [&g] { StageAnimationTick(g); };
  g.t.Timer9.onTick = [&g] { TitleFlyersTick(g); };
  g.t.Timer10.onTick = [&g] { TitleParadeTick(g); };
  g.t.Timer11.onTick = [&g] { LogoIntroTick(g); };
  g.t.titi.onTick = [&g] { ModeSelectTick(g); };
  g.t.FIRE.onTick = [&g] { PortraitFlameTick(g); };
  g.t.BGMLOOP.start(30);
}

}  // namespace

Game::Game(Platform& platform) : pf(platform), t(platform.timers) {
  sheets.attach(platform.sheets, c.AppFolder);
  WireTimers(*this);
}

}  // namespace iv
