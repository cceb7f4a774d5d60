/*
 * Runs the menu bar from one table: each row ties a name to its MenuBar item, its two captions,
 * its shortcut and its handler. A choice or shortcut is looked up there, checked against the
 * enabled flags and passed to the handler, which changes check marks and setting texts, opens a
 * dialog or pauses a fight. The MenusAt functions set the enabled flags as the game moves between
 * screens. The desktop learns of changes through the version that changed() raises.
 */
#include "shell/Menus.h"

#include <cstring>
#include <iterator>

#include "dialogs/KeyCustomise.h"
#include "dialogs/MusicChanger.h"
#include "dialogs/Ranking.h"
#include "frontend/Title.h"
#include "platform/Keys.h"
#include "shell/Dialogs.h"
#include "shell/MainWindow.h"
#include "shell/Pause.h"
#include "shell/Sound.h"

namespace iv {

namespace {

// The tree in menu order. Separators read "-" in both languages; the blanks
// before "ESC" and "F1" are part of the captions.
constexpr MenuRow kMenuTree[] = {
    {"GAME", &MenuBar::GAME, 0, "&Game", "ｹﾞｰﾑ(&G)", 0, nullptr},
    {"PAUSEYO", &MenuBar::PAUSEYO, 1, "&Pause       ESC", "ﾎﾟｰｽﾞ(&P)           ESC", 0, TogglePause},
    {"SS2", &MenuBar::SS2, 1, "-", "-", 0, nullptr},
    {"RANK", &MenuBar::RANK, 1, "&Ranking", "高得点表(&R)", 0, OpenRanking},
    {"S3", &MenuBar::S3, 1, "-", "-", 0, nullptr},
    {"GOTIT", &MenuBar::GOTIT, 1, "&Title", "ﾀｲﾄﾙへ戻る(&T)", 0, BackToTitle},
    {"S1", &MenuBar::S1, 1, "-", "-", 0, nullptr},
    {"ENDO", &MenuBar::ENDO, 1, "&Exit", "終了(&E)", 0, ExitGame},
    {"OPT", &MenuBar::OPT, 0, "&Option", "ｵﾌﾟｼｮﾝ(&O)", 0, nullptr},
    {"START", &MenuBar::START, 1, "&BGM Select", "BGM選曲(&B)", vk::F3, OpenBgmChanger},
    {"SS5", &MenuBar::SS5, 1, "-", "-", 0, nullptr},
    {"SOND", &MenuBar::SOND, 1, "S&ound...", "ｻｳﾝﾄﾞ(&O)", 0, nullptr},
    {"SOON", &MenuBar::SOON, 2, "O&n", "ｵﾝ(&N)", 0, SoundOn},
    {"SOOF", &MenuBar::SOOF, 2, "O&ff", "ｵﾌ(&F)", 0, SoundOff},
    {"ANIT", &MenuBar::ANIT, 1, "&Animation...", "ｱﾆﾒｰｼｮﾝ(&A)", 0, nullptr},
    {"AON", &MenuBar::AON, 2, "O&n", "ｵﾝ(&N)", 0, AnimationOn},
    {"AOFF", &MenuBar::AOFF, 2, "O&ff", "ｵﾌ(&F)", 0, AnimationOff},
    {"MATI", &MenuBar::MATI, 1, "&Wait...", "ｹﾞｰﾑｳｪｲﾄ(&W)", 0, nullptr},
    {"WON", &MenuBar::WON, 2, "O&n", "ｵﾝ(&N)", 0, WaitOn},
    {"WOF", &MenuBar::WOF, 2, "O&ff", "ｵﾌ(&F)", 0, WaitOff},
    {"SSW", &MenuBar::SSW, 1, "&Show Story...", "ｽﾄｰﾘｰ挿入(&S)", 0, nullptr},
    {"SON", &MenuBar::SON, 2, "O&n", "ｵﾝ(&N)", 0, ShowStoryOn},
    {"SOF", &MenuBar::SOF, 2, "O&ff", "ｵﾌ(&F)", 0, ShowStoryOff},
    {"SS4", &MenuBar::SS4, 1, "-", "-", 0, nullptr},
    {"KEYBOD", &MenuBar::KEYBOD, 1, "&Key customize", "ｷｰﾎﾞｰﾄﾞ設定(&K)", vk::F2, OpenKeyCustomise},
    {"QUES", &MenuBar::QUES, 0, "&Help", "ﾍﾙﾌﾟ(&H)", 0, nullptr},
    {"HELP", &MenuBar::HELP, 1, "&Contents       F1", "目次(&C)                    F1", 0, OpenHelpContents},
    {"HOW", &MenuBar::HOW, 1, "&Using Help", "ﾍﾙﾌﾟの使い方(&U)", 0, OpenHelpOnHelp},
    {"ASSS", &MenuBar::ASSS, 1, "-", "-", 0, nullptr},
    {"ABOUT", &MenuBar::ABOUT, 1, "&About", "ﾊﾞｰｼﾞｮﾝ情報(&A)", 0, OpenAbout},
};

// Exactly one item of each option pair carries the check mark.
void CheckPair(Game& g, MenuItem& on, MenuItem& off, bool toOn) {
  on.checked = toOn;
  off.checked = !toOn;
  g.menu.changed();
}

// Items not listed keep their state; the MenusAt functions build on this by switching the whole
// set first and then correcting single items.
void SetEnabled(Game& g, std::initializer_list<MenuItem MenuBar::*> items, bool enabled) {
  for (auto item : items) (g.menu.*item).enabled = enabled;
  g.menu.changed();
}

// Submenu holders such as SOND are in this set but their On and Off items are not, so
// ChooseMenuItem has to look at the holder as well.
void SetAllSwitched(Game& g, bool enabled) {
  for (auto item : SwitchedMenuItems) (g.menu.*item).enabled = enabled;
  g.menu.changed();
}

// What WaitOn and WaitOff share; only the intervals and the text differ.
void SetWait(Game& g, bool on, i16 frameMs, i16 shotMs) {
  // Swaps the three intervals while the timers stand still. WaitOff gives 1 for the frame and 10
  // for shots: an idle shot timer is set to 0 here, and the new shot interval waits in
  // HeroShotIntervalMs or OpponentShotIntervalMs.
  Timers& t = g.t;
  // A frame timer still running outside ModeFight (the victory pose or the
  // time-up stance) must not be left stopped by the switch.
  const bool frameWasRunning = t.Timer2.running();
  CheckPair(g, g.menu.WON, g.menu.WOF, on);
  t.Timer2.setEnabled(false);
  g.c.FrameIntervalMs = frameMs;
  g.c.HeroShotIntervalMs = shotMs;
  g.c.OpponentShotIntervalMs = shotMs;
  // Both states are read before anything is switched off, because they decide below which shot
  // timers come back on.
  const bool heroShotOn = t.Timer4.enabled();
  const bool oppShotOn = t.Timer5.enabled();
  if (heroShotOn) t.Timer4.setEnabled(false);
  if (oppShotOn) t.Timer5.setEnabled(false);
  t.Timer2.setInterval(g.c.FrameIntervalMs);
  // A shot in flight keeps its old interval until it ends.
  if (heroShotOn) t.Timer4.setEnabled(true);
  else t.Timer4.setInterval(0);
  if (oppShotOn) t.Timer5.setEnabled(true);
  else t.Timer5.setInterval(0);
  // In ModeFight the frame timer comes on whether or not it ran before; in other modes only if it
  // was running on entry.
  if (g.c.ScreenMode == ModeFight || frameWasRunning) t.Timer2.setEnabled(true);
  // SwitchIsOn accepts exactly "ON" at the next load, so the spelling matters.
  g.c.WaitSetting = on ? "ON" : "OFF";
}

// The dialog items share their guard and the pause before the dialog.
bool ReadyForDialog(Game& g) {
  // In other modes, such as the title, the choice is dropped silently and no dialog opens.
  const i16 mode = g.c.ScreenMode;
  if (mode != ModeFight && mode != ModeSelect && mode != ModeSetup) return false;
  if (mode == ModeFight) {
    // Set rather than flipped, so a fight already paused stays paused. Nothing here resumes it
    // after the dialog.
    g.c.Paused = 1;
    ApplyPause(g);
  }
  return true;
}

// Unlike ReadyForDialog this refuses no mode: help opens from any screen, and only a fight is
// paused for it.
void PauseForHelp(Game& g) {
  if (g.c.ScreenMode == ModeFight) {
    g.c.Paused = 1;
    ApplyPause(g);
  }
}

}  // namespace

std::span<const MenuRow> MenuTree() { return kMenuTree; }

// Matches the exact spelling, case included, and gives null for an unknown name, so callers must
// check. The row lives in the static table and stays valid.
const MenuRow* FindMenuRow(const char* name) {
  for (const MenuRow& row : kMenuTree)
    if (std::strcmp(row.name, name) == 0) return &row;
  return nullptr;
}

// Only captions are rewritten; check marks and enabled flags survive, so this can run at any time.
void MUNMODE(Game& g) {
  const bool japanese = g.c.MenuLanguage == 1;
  for (const MenuRow& row : kMenuTree) (g.menu.*row.item).caption = japanese ? row.japanese : row.english;
  g.menu.changed();
}

void ChooseMenuItem(Game& g, const char* name) {
  const MenuRow* row = FindMenuRow(name);
  // Menu heads, submenu holders and separators have no handler and end here.
  if (!row || !row->onChoice || !(g.menu.*row->item).enabled) return;
  // A submenu's items answer only while the item holding them is enabled.
  if (row->depth == 2) {
    // Walks back to the nearest row of depth 1, which is why a holder must stand before its items
    // in the table. For WOF the walk passes WON and stops at MATI; if MATI is disabled, WOF does
    // nothing.
    for (const MenuRow* r = row; r >= kMenuTree; --r)
      if (r->depth == 1) {
        if (!(g.menu.*r->item).enabled) return;
        break;
      }
  }
  row->onChoice(g);
}

bool MenuShortcut(Game& g, int vk) {
  for (const MenuRow& row : kMenuTree)
    if (row.shortcut == vk) {
      // Goes through ChooseMenuItem so that a disabled item ignores its key as it ignores a click.
      ChooseMenuItem(g, row.name);
      return true;
    }
  return false;
}

void SoundOn(Game& g) {
  // The check mark is the live switch, read through Game::soundOff(); the text beside it is what
  // WriteCloseSettings stores.
  CheckPair(g, g.menu.SOON, g.menu.SOOF, true);
  g.c.SoundSetting = "ON";
}

void SoundOff(Game& g) {
  // While sound is still on, so that the music really closes.
  StopBgm(g);
  CheckPair(g, g.menu.SOON, g.menu.SOOF, false);
  g.c.SoundSetting = "OFF";
}

void AnimationOn(Game& g) {
  CheckPair(g, g.menu.AON, g.menu.AOFF, true);
  g.c.AnimationSetting = "ON";
}

void AnimationOff(Game& g) {
  CheckPair(g, g.menu.AON, g.menu.AOFF, false);
  g.c.AnimationSetting = "OFF";
}

void ShowStoryOn(Game& g) {
  CheckPair(g, g.menu.SON, g.menu.SOF, true);
  g.c.ShowStorySetting = "ON";
}

void ShowStoryOff(Game& g) {
  CheckPair(g, g.menu.SON, g.menu.SOF, false);
  g.c.ShowStorySetting = "OFF";
}

// ReadSwitches applies the same numbers at load, so the two places must change together.
void WaitOn(Game& g) { SetWait(g, true, 50, 50); }
void WaitOff(Game& g) { SetWait(g, false, 1, 10); }

void OpenKeyCustomise(Game& g) {
  if (ReadyForDialog(g)) ShowKeyCustomise(g);
}

void OpenBgmChanger(Game& g) {
  if (ReadyForDialog(g)) ShowMusicChanger(g);
}

void OpenRanking(Game& g) {
  if (ReadyForDialog(g)) ShowRanking(g);
}

void OpenAbout(Game& g) {
  if (ReadyForDialog(g)) FORM11(g);
}

void OpenHelpContents(Game& g) {
  PauseForHelp(g);
  // The page is appended without a separator, so AppFolder has to end in a slash.
  g.pf.ui->showHelp(g.c.AppFolder + HelpContentsPage);
}

void OpenHelpOnHelp(Game& g) {
  PauseForHelp(g);
  g.pf.ui->showHelp(g.c.AppFolder + HelpOnHelpPage);
}

void OptionMenuFromClockBox(Game& g, int button, int, int x, int y) {
  if (button != 2) return;
  // TIMP is placed in pixels here (its twips on Picture1 divided back);
  // its point is in its own pixels.
  const Form1State& w = g.form1;
  // With TIMP at (296, 19), a release at (10, 5) inside it opens the menu at (306, 24) of the
  // window.
  g.pf.ui->popupOptionMenu(w.TIMP.x + x, w.TIMP.y + y);
}

void OptionMenuFromPanel(Game& g, int button, int, int x, int y) {
  if (button != 2) return;
  const Form1State& w = g.form1;
  // Picture1 reports twips, so the point is scaled before the offset is added: at 15 twips to the
  // pixel, 1500 becomes 100.
  g.pf.ui->popupOptionMenu(w.Picture1.x + x / g.c.TwipsPerPixelX, w.Picture1.y + y / g.c.TwipsPerPixelY);
}

void SwitchLanguageOrFlash(Game& g) {
  // Needs both the pause mark and animation off; otherwise the double-click changes the language.
  if (g.menu.PAUSEYO.checked && g.menu.AOFF.checked) {
    // Steps 0, 1, 2, 3 and back to 0: from 3 it reaches 4, the sound plays, and the check below
    // resets it.
    g.c.FlashMode = SaturatingAdd(g.c.FlashMode, 1);
    PlayWave(g, "ズダン.WAV");  // WaveFlags as the last sound left it
    if (g.c.FlashMode > 3) g.c.FlashMode = 0;
    return;
  }
  // Any value other than 1 counts as English, as in MUNMODE, and so turns to 1.
  g.c.MenuLanguage = g.c.MenuLanguage == 1 ? 0 : 1;
  MUNMODE(g);
}

void MenusAtMainWindowLoad(Game& g) { SetEnabled(g, {&MenuBar::PAUSEYO}, false); }

void MenusAtTitle(Game& g) {
  // All off first, then Exit back on; the other order would leave Exit disabled too.
  SetAllSwitched(g, false);
  SetEnabled(g, {&MenuBar::ENDO}, true);
  g.menu.PAUSEYO.checked = false;
}

void MenusAtModeSelect(Game& g) {
  SetAllSwitched(g, true);
  SetEnabled(g, {&MenuBar::PAUSEYO}, false);
}

void MenusAtFreeBattle(Game& g) {
  // Only switches on, so PAUSEYO and HOW stay as the previous screen left them.
  SetEnabled(g,
             {&MenuBar::RANK, &MenuBar::GOTIT, &MenuBar::ENDO, &MenuBar::START, &MenuBar::SOND, &MenuBar::ANIT,
              &MenuBar::MATI, &MenuBar::SSW, &MenuBar::KEYBOD, &MenuBar::HELP, &MenuBar::ABOUT},
             true);
}

// Exit is disabled as well; closing the window takes its own path through CloseMainWindow, which
// does not consult these flags.
void MenusAtStoryStart(Game& g) { SetAllSwitched(g, false); }
void MenusAtRoundFlowTick(Game& g) { SetAllSwitched(g, false); }
void MenusAtFight(Game& g) { SetAllSwitched(g, true); }
void MenusAtEnding(Game& g) { SetAllSwitched(g, false); }

}  // namespace iv
