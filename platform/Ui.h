#pragma once
// What the game asks of the window system beyond pictures: showing windows,
// modal dialogs (the call returns when the dialog has closed, and timers keep
// ticking meanwhile), menus and the mouse pointer. The desktop implements it
// with Qt widgets; tests implement it with scripted answers.
#include <string>
#include <vector>

#include "platform/Surface.h"

namespace iv {

class MusicChanger;
class HiscoreEntry;
class RankingView;
class KeyCustomiser;

// A small modal dialog as plain data: the desktop builds its widgets from it
// (fixed border, no close box, centred over the main window); tests answer it.
struct DialogPicture {
  const Surface* sheet = nullptr;
  int sx = 0, sy = 0;            // the region's corner in the sheet
  int x = 0, y = 0, w = 0, h = 0;  // its place in the client area
};
struct DialogText {
  std::string text;  // CR (13) breaks a line
  int x = 0, y = 0, w = 0, h = 0;
  int fontPixels = 12;
  bool centred = false;
};
struct DialogButton {
  std::string caption;  // "&" marks the access key
  int x = 0, y = 0, w = 0, h = 0;
  int fontPixels = 12;
  bool isDefault = false;  // Enter
  bool isCancel = false;   // Esc
};
struct DialogLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Pixel colour = 0;
};
struct DialogView {
  std::string name;  // "FORM20"
  std::string caption;
  int clientWidth = 0, clientHeight = 0;
  Pixel background = 0xFFC0C0C0u;
  bool inTaskBar = false;
  std::vector<DialogPicture> pictures;
  std::vector<DialogText> texts;
  std::vector<DialogButton> buttons;
  std::vector<DialogLine> lines;
  // The button that Esc (without a cancel button) and the window manager's
  // close stand for.
  int closeButton = 0;
};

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

  // The main window's client area: w x h with its top-left corner at (x, y)
  // of the screen; a negative x or y keeps the place.
  virtual void placeMainWindow(int x, int y, int w, int h) {
    (void)x, (void)y, (void)w, (void)h;
  }
  virtual void setMainWindowCaption(const std::string& caption) { (void)caption; }
  virtual bool mainWindowMinimised() const { return false; }
  // The Option menu as a right-button popup at (x, y) of the client area.
  virtual void popupOptionMenu(int x, int y) {
    (void)x;
    (void)y;
  }
  // Shows the dialog modally; returns the index of the button that closed it.
  virtual int showDialog(const DialogView& view) { return view.closeButton; }
  // A message box with the exclamation icon and one OK button; modal.
  virtual void messageBox(const std::string& title, const std::string& text) {
    (void)title;
    (void)text;
  }
  // The game's help window opens the page at path, beside the game.
  virtual void showHelp(const std::string& path) { (void)path; }
  // Ends the program at once, from wherever it is, saving nothing; where
  // that cannot be, it returns and the game's code returns straight away.
  virtual void endProgram() { quit(); }
  // Shows the music changer FORM21 modally over its loaded logic; returns
  // when the player has closed it by Ok or Cancel.
  virtual void showMusicChanger(MusicChanger& changer) { (void)changer; }
  // The option dialogs, each shown modally over its loaded logic; each
  // returns when the player has closed it: the high-score entry Form23 by
  // OK, the ranking view FORM30 by Ok, the key dialog Form28 by Ok or Cancel.
  virtual void showHiscoreEntry(HiscoreEntry& entry) { (void)entry; }
  virtual void showRanking(RankingView& view) { (void)view; }
  virtual void showKeyCustomise(KeyCustomiser& dialog) { (void)dialog; }
};

}  // namespace iv
