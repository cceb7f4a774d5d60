#pragma once
// The desktop as the game sees it: a bundle of small interfaces. The desktop
// build fills it with Qt and SDL_mixer; tests and benchmarks with stand-ins.
#include "platform/Audio.h"
#include "platform/System.h"
#include "platform/Timers.h"
#include "platform/Ui.h"

namespace iv {

struct Platform {
  System* system = nullptr;
  Random* random = nullptr;
  WaveOut* wave = nullptr;
  Sequencer* sequencer = nullptr;
  TextRenderer* text = nullptr;
  SheetLoader* sheets = nullptr;
  Ui* ui = nullptr;
  TimerHub timers;
};

}  // namespace iv
