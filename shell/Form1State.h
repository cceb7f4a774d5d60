#pragma once
// The main window's own state beyond the shared variables: where its
// surfaces lie and in which order, and whether the confirmation is up.
#include <array>
#include <string>

namespace iv {

struct SurfacePlace {
  int x = 0, y = 0;  // pixels of the window's client area
  int w = 0, h = 0;
};

struct Form1State {
  // Placed by LayoutMainWindow.
  SurfacePlace Picture1, PP, TIPIC, TIMP;
  // Back to front; TIPIC, the title and ending surface, stays in front of
  // these whenever it is shown.
  std::array<std::string, 2> stacking{"Picture1", "PP"};
  // The surface that took the first button-down keeps the mouse (moves and
  // releases) until the last button is up, as the old window's capture did.
  std::string captureSurface;
  int buttonsHeld = 0;  // MouseLeft | MouseRight | MouseMiddle
  bool confirmUp = false;  // FORM20 is visible
  bool ended = false;      // the program has been told to end
  bool switchesRead = false;  // the load has read the options a close stores
  // A settings file that cannot keep the settings is told of once a run;
  // the message dialog shows this text for it.
  bool settingsLossTold = false;
  std::string settingsLossText;
};

}  // namespace iv
