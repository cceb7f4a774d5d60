#include "shell/Form1Events.h"

#include "fight/Keyboard.h"
#include "frontend/ModeSelect.h"
#include "frontend/Story.h"
#include "frontend/Title.h"
#include "shell/MainWindow.h"
#include "shell/Menus.h"

namespace iv {

namespace {

bool Inside(const SurfacePlace& p, int x, int y) { return x >= p.x && y >= p.y && x < p.x + p.w && y < p.y + p.h; }

const SurfacePlace& PlaceOf(const Game& g, const std::string& name) {
  const Form1State& w = g.form1;
  if (name == "PP") return w.PP;
  if (name == "TIMP") return w.TIMP;
  if (name == "TIPIC") return w.TIPIC;
  return w.Picture1;
}

// The point in the surface's own scale: PP and Picture1 are scaled in twips.
void ToSurface(const Game& g, const std::string& name, int& x, int& y) {
  const SurfacePlace& p = PlaceOf(g, name);
  x -= p.x;
  y -= p.y;
  if (name == "PP" || name == "Picture1") {
    x *= g.c.TwipsPerPixelX;
    y *= g.c.TwipsPerPixelY;
  }
}

}  // namespace

std::string SurfaceAt(const Game& g, int x, int y) {
  const Form1State& w = g.form1;
  if (g.s.TIPIC.visible() && Inside(w.TIPIC, x, y)) return "TIPIC";
  for (auto it = w.stacking.rbegin(); it != w.stacking.rend(); ++it) {
    if (*it == "PP" && g.s.PP.visible() && Inside(w.PP, x, y)) return "PP";
    if (*it == "Picture1" && g.s.Picture1.visible() && Inside(w.Picture1, x, y)) {
      // TIMP sits on Picture1.
      if (g.s.TIMP.visible() && Inside(w.TIMP, x, y)) return "TIMP";
      return "Picture1";
    }
  }
  return {};
}

void Form1KeyDown(Game& g, int vk) {
  // F2 and F3 belong to the menu, enabled or not.
  if (MenuShortcut(g, vk)) return;
  HandleKeyDown(g, vk, 0);
}

// Only the press of F2 or F3 is the menu's: their release is a key-up like
// any other (it answers the continue screen, for one).
void Form1KeyUp(Game& g, int vk) { HandleKeyUp(g, vk, 0); }

bool Form1QueryClose(Game& g) {
  // Once the program has been told to end (Game > Exit), the window system
  // closes its windows on the way out: nothing more is asked.
  if (g.form1.ended) return true;
  return CloseMainWindow(g);
}

void Form1Resize(Game& g) { KeepWindowSize(g); }

void Form1Activate(Game& g) { RaisePlayField(g); }

namespace {

// A press takes the mouse for the surface under the pointer unless a button
// is already held, in which case the surface that has it keeps it.
const std::string& TakeMouse(Game& g, int button, int x, int y) {
  Form1State& w = g.form1;
  if (w.buttonsHeld == 0) w.captureSurface = SurfaceAt(g, x, y);
  w.buttonsHeld |= button;
  return w.captureSurface;
}

}  // namespace

void Form1MouseDown(Game& g, int button, int shift, int x, int y) {
  // The old desktop knew three buttons; the others (back, forward) are not the game's.
  if (button == 0) return;
  const std::string name = TakeMouse(g, button, x, y);
  ToSurface(g, name, x, y);
  if (name == "PP") PressModeButton(g, button, shift, x, y);
}

void Form1MouseMove(Game& g, int button, int shift, int x, int y) {
  Form1State& w = g.form1;
  // No button held any more (a release lost to another window): the capture ends.
  if (button == 0) w.buttonsHeld = 0;
  const std::string name = w.buttonsHeld != 0 ? w.captureSurface : SurfaceAt(g, x, y);
  ToSurface(g, name, x, y);
  if (name == "PP") HoverModeButton(g, button, shift, x, y);
}

void Form1MouseUp(Game& g, int button, int shift, int x, int y) {
  if (button == 0) return;
  Form1State& w = g.form1;
  // The release goes to the surface that has the mouse, wherever the pointer
  // is; the second release of a double-click finds none and goes by the pointer.
  const std::string under = SurfaceAt(g, x, y);
  const std::string name = w.buttonsHeld != 0 ? w.captureSurface : under;
  // A click is a left press and release over the same surface.
  const bool click = button == MouseLeft && (w.buttonsHeld & MouseLeft) && name == under && !name.empty();
  w.buttonsHeld &= ~button;
  if (w.buttonsHeld == 0) w.captureSurface.clear();
  ToSurface(g, name, x, y);
  if (name == "PP") {
    ReleaseModeButton(g, button, shift, x, y);
    if (click) ClickPlayField(g);
  } else if (name == "TIMP") {
    OptionMenuFromClockBox(g, button, shift, x, y);
  } else if (name == "Picture1") {
    OptionMenuFromPanel(g, button, shift, x, y);
  } else if (name == "TIPIC" && click) {
    LeaveTitle(g);
  }
}

void Form1DblClick(Game& g, int x, int y) {
  if (SurfaceAt(g, x, y) == "Picture1") SwitchLanguageOrFlash(g);
}

}  // namespace iv
