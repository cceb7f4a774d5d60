#pragma once
// Each opponent's two story scenes, one file per opponent; the story player
// picks them by OpponentNo and storyStep.
#include "frontend/scenes/SceneKit.h"

namespace iv {

using SceneScript = void (*)(Game&);

struct OpponentScenes {
  SceneScript preFight;  // runs with storyStep 0
  SceneScript afterWin;  // runs with storyStep 1
  SceneLines preFightLines;
  SceneLines afterWinLines;
};

const OpponentScenes& VivIvuvavuScenes();
const OpponentScenes& JenniferScenes();
const OpponentScenes& TakomatuScenes();
const OpponentScenes& KumeoScenes();
const OpponentScenes& IyokotuScenes();
const OpponentScenes& VendrelScenes();

// By OpponentNo 1..6; any other number reads as Viv-Ivuvavu.
const OpponentScenes& ScenesOf(int opponentNo);

}  // namespace iv
