#pragma once
// The main window's menu tree as plain data; the desktop mirrors it. The game
// reads its switches from the check marks, as the original did.
#include <string>

namespace iv {

struct MenuItem {
  std::string caption;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
};

struct MenuBar {
  MenuItem GAME, PAUSEYO, SS2, RANK, S3, GOTIT, S1, ENDO;
  MenuItem OPT, START, SS5, SOND, SOON{{}, true}, SOOF, ANIT, AON{{}, true}, AOFF, MATI, WON{{}, true}, WOF, SSW,
      SON{{}, true}, SOF, SS4, KEYBOD;
  MenuItem QUES, HELP, HOW, ASSS, ABOUT;
  // Bumped whenever an item changes, so the desktop knows to mirror it.
  unsigned version = 0;
  void changed() { ++version; }
};

}  // namespace iv
