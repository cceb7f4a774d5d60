#pragma once
// A game in a fresh program folder, with the headless desktop.
#include "platform/headless/Headless.h"
#include "shell/Game.h"
#include "shell/MainWindow.h"
#include "tests/TestFolder.h"

namespace ivtest {

struct ShellGame {
  TempFolder dir;
  iv::headless::HeadlessPlatform hp;
  iv::Game g{hp.platform};
  ShellGame() {
    g.c.AppFolder = dir.folder();
    g.sheets.attach(&hp.sheets, dir.folder());
    iv::LayoutMainWindow(g);
  }
  // Twelve music entries that pass the first-run check.
  std::string completeMusic() const {
    std::string s = "[MIDI]\n";
    for (int n = 0; n <= 12; ++n) {
      const std::string number = std::to_string(n);
      s.append("BGM").append(n < 10 ? " " : "").append(number).append("=");
      s.append(dir.file(std::string("m").append(number).append(".mid"))).append("\n");
    }
    return s;
  }
  // A fight in progress: the mode and a frame timer running.
  void inFight() {
    g.c.ScreenMode = iv::ModeFight;
    g.t.Timer2.start(50);
  }
};

}  // namespace ivtest
