#pragma once
// What the game asks of the window system beyond pictures: showing windows,
// modal dialogs (the call returns when the dialog has closed, and timers keep
// ticking meanwhile), menus and the mouse pointer. The desktop implements it
// with Qt widgets; tests implement it with scripted answers.
#include <string>

namespace iv {

class Surface;

class Ui {
 public:
  virtual ~Ui() = default;

  // The please-wait window: a borderless 300x200 picture at (x, y).
  virtual void showStartupWindow(const Surface& picture, int x, int y) = 0;
  virtual void closeStartupWindow() = 0;

  // The main window appears (its surfaces are the game's own).
  virtual void showMainWindow() = 0;

  // Presents every visible surface whose drawing changed; the desktop also
  // repaints at once, so the picture stands before a blocking sound.
  virtual void present() = 0;

  // Ends the program's event loop.
  virtual void quit() = 0;

  // The mouse pointer over a surface ("TIPIC", "PP"): the default arrow, the
  // hourglass, or a custom picture ("Image1", "HANA").
  virtual void setMousePointer(const std::string& surface, const std::string& pointer) {
    (void)surface;
    (void)pointer;
  }

  // The Game menu as a right-button popup at (x, y) of the window's client area.
  virtual void popupGameMenu(int x, int y) {
    (void)x;
    (void)y;
  }

  // The free-battle panel's plain data changed: the widgets mirror it.
  virtual void freeBattlePanelChanged() {}
};

}  // namespace iv
