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
  std::string pressedSurface;  // where the left button went down, for the click
  bool confirmUp = false;  // FORM20 is visible
  bool ended = false;      // the program has been told to end
};

}  // namespace iv
