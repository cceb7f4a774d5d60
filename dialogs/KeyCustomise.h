#pragma once
// Form28, the key dialog: the player binds a key to each of the seven
// actions, sees each key by name, can take the default set in one tick, and
// Ok stores the set in KeyTable and under KEYBOAD. The dialog's logic and its
// controls as plain data; the desktop's widgets only mirror it. A value the
// program sets on the default box runs the box's handler, as a click does.
#include <array>
#include <string>

#include "dialogs/DialogLayout.h"
#include "shell/Game.h"

namespace iv {

inline constexpr const char* Form28Caption = "Key customise";
inline constexpr int Form28Width = 375, Form28Height = 193;
inline constexpr std::array<i16, KeyActions> DefaultKeys{38, 40, 37, 39, 88, 90, 27};

inline constexpr DialogControl Form28Controls[] = {
    {"Label2", ControlKind::Label, "Keybord settings for Dorrik control.", 16, 12, 189, 12, FactorPixels(0.6), "IPAPGothic"},
    {"CHECK1", ControlKind::CheckBox, "Default key settings.", 44, 36, 173, 13, FactorPixels(0.6), "IPAPGothic"},
    {"Command1", ControlKind::Button, "&Ok", 252, 8, 109, 25, FactorPixels(0.6), "IPAPGothic", TextAlign::Centre, false,
     true},
    {"Command2", ControlKind::Button, "&Cancel", 252, 36, 109, 25, FactorPixels(0.6), "IPAPGothic", TextAlign::Centre},
};
// Action i's key name Label3(i) and its button Option1(i): the left column
// holds jump, duck, left and right from top 60, the right column punch, kick
// and pause from top 92 (one row lower), 32 apart.
struct KeyRow {
  const char* caption;
  int labelLeft, optionLeft, top;
};
inline constexpr KeyRow Form28Rows[KeyActions] = {
    {"&Jump", 44, 104, 60},   {"&Duck", 44, 104, 92},   {"&Left", 44, 104, 124}, {"&Right", 44, 104, 156},
    {"&Punch", 196, 256, 92}, {"&Kick", 196, 256, 124}, {"P&ause", 196, 256, 156},
};
inline constexpr int KeyLabelW = 53, KeyOptionW = 65, KeyRowH = 21;
inline constexpr int KeyLabelFontPixels = FactorPixels(0.68), KeyOptionFontPixels = FactorPixels(0.6);
inline constexpr const char* Form28Font = "IPAPGothic";

// The name a key code is shown by (KNAME's table, else the code's own
// character in the 8-bit code page).
std::string KeyName(int code);
// The codes a key press can bind; any other binds SPACE.
bool KeyAccepted(int code);

class KeyCustomiser {
 public:
  explicit KeyCustomiser(Game& g) : g_(g) {}

  // The controls, as the window shows them.
  std::array<std::string, KeyActions> Label3{};  // key names
  std::array<bool, KeyActions> Label3Enabled{};  // undimmed
  int Option1 = -1;                              // the pressed option button, -1 none
  bool CHECK1 = false;                           // the default box ticked
  bool Command1Enabled = true;                   // Ok

  // The working copy of KeyTable.
  std::array<i16, KeyActions> keyCodes{};

  // What the player does.
  void pressOption(int action);
  // A key goes down anywhere in the dialog: every key reaches this first.
  void pressKey(int code) { AssignKey(code); }
  void clickDefaultBox() { setDefaultBox(!CHECK1); }
  void pressOk();
  void pressCancel();

  // The handlers.
  void LoadKeyDialog();
  void PickKeyAction(int action);
  void AssignKey(int code);
  void SetDefaultKeys();
  void SaveKeys();
  void CancelKeys();
  void KNAME(int action);

  bool closed() const { return closed_; }
  unsigned version() const { return version_; }

 private:
  void setDefaultBox(bool ticked);  // runs the handler when the value changes
  void nameAll();
  bool sharedKey() const;

  Game& g_;
  bool closed_ = false;
  unsigned version_ = 0;
};

// Shows Form28 modally and returns when it has closed.
void ShowKeyCustomise(Game& g);

}  // namespace iv
