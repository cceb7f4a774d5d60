#pragma once
// The front end's module-level groups of the main window: story scene,
// speech balloon, title screen, mode select and the run tables.
#include <array>
#include <string>

#include "shell/Common.h"

namespace iv {

enum StorySteps : i16 { StoryPreFightNext = 0, StoryAfterWinNext = 1, StoryAfterWinDone = 2 };
enum ScenePhases : i16 { ScenePhaseWipe = 5, ScenePhaseSkip = 100 };
enum GameTypes : i16 { GameScenario = 1, GameFreeBattle = 2 };

struct StoryState {
  i16 scenePhase = 0;
  i16 sceneTick = 0;
  i16 storyStep = StoryPreFightNext;
};

struct TitleState {
  i16 titleShown = 0;
  i16 logoIntroArmed = 0;
  i16 endingShown = 0;
};

struct ModeSelectState {
  i16 gameType = GameScenario;
  i16 iconPressed = 0;
  i16 iconHover = 0;
};

struct RunTables {
  std::array<std::string, 8> panelNames{};
  std::array<i16, 8> oppBeaten{};  // every index the run writes, 0..7
};

}  // namespace iv
