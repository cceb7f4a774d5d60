#include "shell/MainWindow.h"

#include <algorithm>
#include <exception>

#include "dialogs/MusicChanger.h"
#include "fight/StatusPanel.h"
#include "frontend/Title.h"
#include "shell/Dialogs.h"
#include "shell/Menus.h"
#include "shell/Pause.h"
#include "shell/Settings.h"
#include "shell/Sound.h"

namespace iv {

namespace {

// The load and the close run with errors ignored: a step that fails is
// skipped and the next one runs.
template <class Step>
void IgnoringErrors(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

struct SwitchKey {
  const char* key;
  std::string Common::*setting;
  MenuItem MenuBar::*on;
  MenuItem MenuBar::*off;
};
constexpr SwitchKey kSwitches[] = {
    {"ANIMATION", &Common::AnimationSetting, &MenuBar::AON, &MenuBar::AOFF},
    {"SHOW_STORY", &Common::ShowStorySetting, &MenuBar::SON, &MenuBar::SOF},
    {"WAIT", &Common::WaitSetting, &MenuBar::WON, &MenuBar::WOF},
    {"SOUND", &Common::SoundSetting, &MenuBar::SOON, &MenuBar::SOOF},
};

void ReadSwitches(Game& g) {
  for (const SwitchKey& s : kSwitches) {
    std::string& setting = g.c.*s.setting;
    setting = ReadTextKey(g, "CUSTOM", s.key, 256);
    const bool on = SwitchIsOn(setting);
    if (!on) setting = "OFF";
    (g.menu.*s.on).checked = on;
    (g.menu.*s.off).checked = !on;
    if (s.setting == &Common::WaitSetting) {
      g.c.FrameIntervalMs = on ? 50 : 1;
      g.c.HeroShotIntervalMs = on ? 50 : 10;
      g.c.OpponentShotIntervalMs = on ? 50 : 10;
    }
  }
  g.menu.changed();
}

void PauseAFight(Game& g) {
  if (g.c.ScreenMode == ModeFight) {
    g.c.Paused = 1;
    ApplyPause(g);
  }
}

void CloseMusic(Game& g) {
  g.c.BgmLoopOn = 0;
  StopBgm(g);
}

// Ends the event loop; nothing runs after the handler returns.
// The close's steps after Yes: timers and music stopped, the options stored.
void CloseAnsweredYes(Game& g);

void EndTheProgram(Game& g) {
  g.form1.ended = true;
  g.pf.ui->quit();
}

}  // namespace

bool EndsInMid(const std::string& path) {
  if (path.size() < 3) return false;
  const std::string tail = path.substr(path.size() - 3);
  // Compared exactly: these three spellings only.
  return tail == "mid" || tail == "Mid" || tail == "MID";
}

bool MusicTableComplete(const Game& g) {
  // An entry equal to AppFolder ends in "/" and so counts as missing too.
  for (int n = 0; n <= 11; ++n)
    if (!EndsInMid(g.c.BgmTable[std::size_t(n)])) return false;
  return true;
}

void LoadMainWindow(Game& g) {
  Common& c = g.c;
  Ui& ui = *g.pf.ui;
  IgnoringErrors([&] { ui.closeStartupWindow(); });
  c.FrameIntervalMs = c.HeroShotIntervalMs = c.OpponentShotIntervalMs = 50;
  c.Continues = 2;
  g.title.logoIntroArmed = 0;
  IgnoringErrors([&] {
    const System& sys = *g.pf.system;
    ui.placeMainWindow((sys.screenWidth() - ClientWidth) / 2, (sys.screenHeight() - ClientHeight) / 2, ClientWidth,
                       ClientHeight);
  });
  IgnoringErrors([&] { ui.setMainWindowCaption(MainWindowCaption); });
  MenusAtMainWindowLoad(g);
  g.modeSelect.iconPressed = 0;
  g.modeSelect.iconHover = 0;
  LayoutMainWindow(g);
  // The status panel's stored picture and the clock box's, as the window's design holds them.
  IgnoringErrors([&] { LoadStatusPanel(g); });
  MUNMODE(g);
  IgnoringErrors([&] { ReadSwitches(g); });
  g.form1.switchesRead = true;
  // The first run: the welcome, then the music changer, until every scene
  // has a MIDI file. The welcome's Quit is the way out.
  while (!MusicTableComplete(g)) {
    c.MessageNo = MessageWelcome;
    IgnoringErrors([&] { Form13(g); });
    if (g.form1.ended) return;
    IgnoringErrors([&] { ShowMusicChanger(g); });
    if (g.form1.ended) return;
  }
  g.title.titleShown = 1;
  IgnoringErrors([&] { EnterTitle(g); });
}

void LayoutMainWindow(Game& g) {
  Form1State& w = g.form1;
  w.Picture1 = {0, 0, 636, 428};
  w.PP = {10, 65, 616, 315};
  w.TIPIC = {0, 0, 636, 428};
  // 296, 19 on Picture1, which lies at the window's corner.
  w.TIMP = {w.Picture1.x + 296, w.Picture1.y + 19, 49, 29};
  w.stacking = {"Picture1", "PP"};
  g.s.Picture1.setVisible(true);
  g.s.PP.setVisible(true);
  g.s.TIMP.setVisible(true);
}

void KeepWindowSize(Game& g) {
  PauseAFight(g);
  if (g.pf.ui->mainWindowMinimised()) return;
  g.pf.ui->placeMainWindow(-1, -1, ClientWidth, ClientHeight);
}

void RaisePlayField(Game& g) {
  if (g.title.titleShown != 0 || g.title.endingShown != 0) return;
  auto& order = g.form1.stacking;
  std::stable_partition(order.begin(), order.end(), [](const std::string& s) { return s != "PP"; });
}

bool CloseMainWindow(Game& g) {
  // A close asked for while the question is already up asks nothing more.
  if (g.form1.confirmUp) return false;
  IgnoringErrors([&] { PauseAFight(g); });
  g.c.MessageNo = ConfirmQuit;
  IgnoringErrors([&] { FORM20(g); });
  if (g.c.ConfirmAnswer == ReplyNo) return false;
  CloseAnsweredYes(g);
  EndTheProgram(g);
  return true;
}

void EndOnRequest(Game& g) {
  const bool closing = !g.form1.ended && g.form1.switchesRead;
  // Told to end already, so the close's steps ask nothing of the player.
  g.form1.ended = true;
  if (closing) {
    IgnoringErrors([&] { PauseAFight(g); });
    CloseAnsweredYes(g);
  }
  // At once: a modal dialog may be up, whose handler must not run on.
  g.pf.ui->endProgram();
}

namespace {

void CloseAnsweredYes(Game& g) {
  Timers& t = g.t;
  const bool titleRan = t.Timer9.running();
  for (Timer* timer : {&t.Timer11, &t.Timer9, &t.Timer10, &t.FIRE, &t.ENDING})
    if (timer->running()) timer->stop();
  const bool wasPaused = g.c.Paused == 1;
  if (wasPaused) g.c.Paused = 0;
  const bool endingMusic = g.title.endingShown == 1 && g.story.scenePhase >= 2;
  if (wasPaused || t.Timer1.running() || t.Timer7.running() || t.SCENARIO.running() || endingMusic || titleRan)
    IgnoringErrors([&] { CloseMusic(g); });
  IgnoringErrors([&] { WriteCloseSettings(g); });
  if (g.c.BgmLoopOn == 1) IgnoringErrors([&] { StopBgm(g); });
}

}  // namespace

void ExitGame(Game& g) {
  PauseAFight(g);
  g.c.MessageNo = ConfirmQuit;
  FORM20(g);
  if (g.c.ConfirmAnswer == ReplyNo) return;
  Timers& t = g.t;
  if (t.SCENARIO.running()) CloseMusic(g);
  if (t.Timer9.running()) {
    t.Timer9.stop();
    CloseMusic(g);
  }
  if (t.Timer10.running()) t.Timer10.stop();
  // Nothing is written: the run's option changes are saved only by a close.
  CloseMusic(g);
  EndTheProgram(g);
}

}  // namespace iv
