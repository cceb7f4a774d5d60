#pragma once
// The main window's menu bar: its tree in English and Japanese, the option
// handlers, the dialog and help items, the Option popups, the double-click
// on the status panel, and which situations enable which items.
#include <span>

#include "shell/Game.h"

namespace iv {

// One row of the menu tree, in menu order. depth 0 is a menu of the bar, 1 an
// item of it, 2 an item of a submenu (the row before it at depth 1 holds it).
struct MenuRow {
  const char* name;
  MenuItem MenuBar::*item;
  int depth;
  const char* english;
  const char* japanese;
  int shortcut;  // virtual-key code shown at the right edge; 0 for none
  void (*onChoice)(Game&);
};
std::span<const MenuRow> MenuTree();
const MenuRow* FindMenuRow(const char* name);

// Captions in the language of MenuLanguage: Japanese for 1, else English.
void MUNMODE(Game& g);

// A menu item chosen by the player (a click, its access key or a popup):
// runs its handler when the item is enabled.
void ChooseMenuItem(Game& g, const char* name);
// F2 and F3, the two real shortcuts; true when vk is one of them (the key is
// then the menu's, whether or not the item is enabled).
bool MenuShortcut(Game& g, int vk);

// Option switches.
void SoundOn(Game& g);
void SoundOff(Game& g);
void AnimationOn(Game& g);
void AnimationOff(Game& g);
void ShowStoryOn(Game& g);
void ShowStoryOff(Game& g);
void WaitOn(Game& g);
void WaitOff(Game& g);

// Dialog items: only in a fight, the mode select or the free-battle panel; a
// fight is paused first.
void OpenKeyCustomise(Game& g);
void OpenBgmChanger(Game& g);
void OpenRanking(Game& g);
void OpenAbout(Game& g);
// Help items: a fight is paused first; the help window runs beside the game.
void OpenHelpContents(Game& g);
void OpenHelpOnHelp(Game& g);
// The help pages in the program's folder.
inline constexpr const char* HelpContentsPage = "help/index.html";
inline constexpr const char* HelpOnHelpPage = "help/using-help.html";

// Mouse button released on TIMP (x, y in its pixels) or on Picture1 (x, y in
// twips): the right button pops up the Option menu there.
void OptionMenuFromClockBox(Game& g, int button, int shift, int x, int y);
void OptionMenuFromPanel(Game& g, int button, int shift, int x, int y);
// Double-click on Picture1.
void SwitchLanguageOrFlash(Game& g);

// The situations that enable and disable the thirteen items.
void MenusAtMainWindowLoad(Game& g);  // PAUSEYO disabled
void MenusAtTitle(Game& g);           // EnterTitle: only ENDO; PAUSEYO unchecked
void MenusAtModeSelect(Game& g);      // LeaveTitle: the twelve but PAUSEYO
void MenusAtFreeBattle(Game& g);      // OpenFreeBattle: eleven; HOW, PAUSEYO kept
// A story scene starts: all thirteen items disabled.
void MenusAtStoryStart(Game& g);
// Every tick of the round flow (VS intro, banners, results): all thirteen disabled.
void MenusAtRoundFlowTick(Game& g);
// FIGHT: all thirteen enabled.
void MenusAtFight(Game& g);
// The boss epilogue hands over to the ending: all thirteen disabled for good.
void MenusAtEnding(Game& g);
// The thirteen items the situations switch.
inline constexpr MenuItem MenuBar::*SwitchedMenuItems[13] = {
    &MenuBar::PAUSEYO, &MenuBar::RANK, &MenuBar::GOTIT, &MenuBar::ENDO, &MenuBar::START,
    &MenuBar::SOND,    &MenuBar::ANIT, &MenuBar::MATI,  &MenuBar::SSW,  &MenuBar::KEYBOD,
    &MenuBar::HELP,    &MenuBar::HOW,  &MenuBar::ABOUT};

}  // namespace iv
