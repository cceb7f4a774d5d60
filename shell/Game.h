#pragma once
// The whole game's state with one owner: the shared variables, the main
// window's module-level groups, its picture surfaces and its timers. The
// game's procedures keep their own names and work on it.
#include <memory>

#include "dialogs/DialogsState.h"
#include "fight/FightRecord.h"
#include "fight/StageAnimState.h"
#include "frontend/FrontState.h"
#include "platform/Platform.h"
#include "platform/SheetStore.h"
#include "platform/Surface.h"
#include "platform/TwipsText.h"
#include "shell/Common.h"
#include "shell/Form1State.h"
#include "shell/MenuBar.h"

namespace iv {

struct Surfaces {
  Surface Picture1{636, 428};  // status panel, behind everything
  Surface PP{616, 315};        // play field
  Surface TIPIC{636, 428};     // title and ending surface, in front while shown
  Surface TIMP{49, 29};        // round-clock box on the status panel
  Surface BACK;                // stage back buffer, the stage picture's size
  Surface MSAV{652, 890};      // save area beside the banner letters
  TextPen PPText;              // PP's font, text colour and text cursor
};

struct Timers {
  explicit Timers(TimerHub& hub)
      : Timer1(hub, "Timer1"), Timer2(hub, "Timer2"), Timer4(hub, "Timer4"), Timer5(hub, "Timer5"),
        Timer6(hub, "Timer6"), Timer7(hub, "Timer7"), Timer8(hub, "Timer8"), Timer9(hub, "Timer9"),
        Timer10(hub, "Timer10"), Timer11(hub, "Timer11"), SCENARIO(hub, "SCENARIO"), ENDING(hub, "ENDING"),
        titi(hub, "titi"), FIRE(hub, "FIRE"), BGMLOOP(hub, "BGMLOOP") {}
  Timer Timer1;    // round clock
  Timer Timer2;    // fight frame
  Timer Timer4;    // hero shot
  Timer Timer5;    // opponent shot
  Timer Timer6;    // stage animation
  Timer Timer7;    // continue screen
  Timer Timer8;    // round flow
  Timer Timer9;    // title flyers
  Timer Timer10;   // title parade
  Timer Timer11;   // logo intro
  Timer SCENARIO;  // story scenes
  Timer ENDING;    // ending
  Timer titi;      // mode select
  Timer FIRE;      // free-battle portrait
  Timer BGMLOOP;   // music keep-alive
};

struct Game {
  explicit Game(Platform& platform);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Platform& pf;
  Common c;
  FightRecord f;
  StageAnimState stage;
  StoryState story;
  BalloonState balloon;
  TitleState title;
  ModeSelectState modeSelect;
  RunTables run;
  FreeBattlePanel panel;
  Surfaces s;
  Timers t;
  SheetStore sheets;
  MenuBar menu;
  Form1State form1;
  OptionDialogsState dialogs;

  // The menu items whose check marks the game reads as its switches.
  bool soundOff() const { return menu.SOOF.checked; }

  // Whole part of (random x n), the form every choice of the game takes.
  int RandomBelow(int n) { return int(pf.random->next() * n); }
  double Rnd() { return pf.random->next(); }
};

}  // namespace iv
