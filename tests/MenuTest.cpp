/*
 * Checks the menu bar's captions, enabled items and check marks, and what choosing an item does to
 * the pause, music, timers and language. Tests call the handlers directly and read the outcome
 * from the game state in g or from what the headless platform in hp recorded. Expected values sit
 * mostly in tables of member pointers, so one loop can cover many items or handlers. Several tests
 * reuse one game for step after step, so the order of their lines matters: later checks build on
 * the state earlier calls left.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/Keys.h"
#include "shell/Menus.h"
#include "shell/Settings.h"
#include "shell/Sound.h"
#include "tests/ShellFixture.h"

using namespace iv;

namespace {

// googletest builds a new fixture for each TEST_F, so a check mark or language left by one test
// can't reach the next. The game, the headless platform, the temporary folder and inFight() come
// from ShellGame.
struct MenuFixture : ::testing::Test, ivtest::ShellGame {};

// Collects names into a set, so comparisons ignore menu order, and a failure prints the names that
// differ.
std::set<std::string> EnabledOf(const Game& g) {
  std::set<std::string> on;
  for (const MenuRow& row : MenuTree())
    if ((g.menu.*row.item).enabled) on.insert(row.name);
  return on;
}

// Must name the same items as SwitchedMenuItems. If an item were added there and not here, the
// runs from all disabled would expect it on although SetThirteen had switched it off.
const std::set<std::string> kThirteen = {"PAUSEYO", "RANK", "GOTIT", "ENDO", "START", "SOND", "ANIT",
                                         "MATI",    "SSW",  "KEYBOD", "HELP", "HOW",   "ABOUT"};

// Builds the expected set from the real menu tree, so items outside the thirteen count as enabled
// in every expectation. A name that isn't in the tree has no effect here.
std::set<std::string> AllBut(std::set<std::string> off) {
  std::set<std::string> on;
  for (const MenuRow& row : MenuTree())
    if (!off.count(row.name)) on.insert(row.name);
  return on;
}

// Changes only the switched items; the others keep the enabled state the game started with, which
// the expected sets take to be on.
void SetThirteen(Game& g, bool enabled) {
  for (auto item : SwitchedMenuItems) (g.menu.*item).enabled = enabled;
}

}  // namespace

TEST_F(MenuFixture, EveryCaptionInBothLanguages) {
  // Items are found by member pointer, so the order of the table needn't match the order of
  // MenuTree().
  struct Caption {
    MenuItem MenuBar::*item;
    const char* english;
    const char* japanese;
  };
  // The blanks before "ESC" and "F1" are part of the captions.
  const Caption captions[] = {
      {&MenuBar::GAME, "&Game", "ｹﾞｰﾑ(&G)"},
      {&MenuBar::PAUSEYO, "&Pause       ESC", "ﾎﾟｰｽﾞ(&P)           ESC"},
      {&MenuBar::SS2, "-", "-"},
      {&MenuBar::RANK, "&Ranking", "高得点表(&R)"},
      {&MenuBar::S3, "-", "-"},
      {&MenuBar::GOTIT, "&Title", "ﾀｲﾄﾙへ戻る(&T)"},
      {&MenuBar::S1, "-", "-"},
      {&MenuBar::ENDO, "&Exit", "終了(&E)"},
      {&MenuBar::OPT, "&Option", "ｵﾌﾟｼｮﾝ(&O)"},
      {&MenuBar::START, "&BGM Select", "BGM選曲(&B)"},
      {&MenuBar::SS5, "-", "-"},
      {&MenuBar::SOND, "S&ound...", "ｻｳﾝﾄﾞ(&O)"},
      {&MenuBar::SOON, "O&n", "ｵﾝ(&N)"},
      {&MenuBar::SOOF, "O&ff", "ｵﾌ(&F)"},
      {&MenuBar::ANIT, "&Animation...", "ｱﾆﾒｰｼｮﾝ(&A)"},
      {&MenuBar::AON, "O&n", "ｵﾝ(&N)"},
      {&MenuBar::AOFF, "O&ff", "ｵﾌ(&F)"},
      {&MenuBar::MATI, "&Wait...", "ｹﾞｰﾑｳｪｲﾄ(&W)"},
      {&MenuBar::WON, "O&n", "ｵﾝ(&N)"},
      {&MenuBar::WOF, "O&ff", "ｵﾌ(&F)"},
      {&MenuBar::SSW, "&Show Story...", "ｽﾄｰﾘｰ挿入(&S)"},
      {&MenuBar::SON, "O&n", "ｵﾝ(&N)"},
      {&MenuBar::SOF, "O&ff", "ｵﾌ(&F)"},
      {&MenuBar::SS4, "-", "-"},
      {&MenuBar::KEYBOD, "&Key customize", "ｷｰﾎﾞｰﾄﾞ設定(&K)"},
      {&MenuBar::QUES, "&Help", "ﾍﾙﾌﾟ(&H)"},
      {&MenuBar::HELP, "&Contents       F1", "目次(&C)                    F1"},
      {&MenuBar::HOW, "&Using Help", "ﾍﾙﾌﾟの使い方(&U)"},
      {&MenuBar::ASSS, "-", "-"},
      {&MenuBar::ABOUT, "&About", "ﾊﾞｰｼﾞｮﾝ情報(&A)"},
  };
  // Catches an item added to the menu without a row here, which the loop below would never look
  // at.
  EXPECT_EQ(MenuTree().size(), std::size(captions));
  // Japanese for 1 only; any other value is English.
  for (int language : {0, 1, 2, -1}) {
    // The order of the values matters: 2 follows 1, so that pass starts from Japanese captions and
    // proves that English is written back, not just left in place.
    g.c.MenuLanguage = i16(language);
    MUNMODE(g);
    for (std::size_t i = 0; i < std::size(captions); ++i)
      EXPECT_EQ((g.menu.*captions[i].item).caption, language == 1 ? captions[i].japanese : captions[i].english)
          << "item " << i << ", language " << language;
  }
}

// Each situation runs from all on and from all off, because one start can't tell an item that is
// set from one that is left alone. HOW at free battle is in neither set: it stays on in the first
// run and off in the second.
TEST_F(MenuFixture, EnablingTableForEverySituation) {
  struct Case {
    const char* situation;
    void (*apply)(Game&);
    std::set<std::string> offFromAllOn;   // disabled afterwards, starting with all on
    std::set<std::string> onFromAllOff;   // enabled afterwards among the thirteen, starting with all off
  };
  const std::vector<Case> cases = {
      {"main window load", MenusAtMainWindowLoad, {"PAUSEYO"}, {}},
      {"title", MenusAtTitle, {"PAUSEYO", "RANK", "GOTIT", "START", "SOND", "ANIT", "MATI", "SSW", "KEYBOD", "HELP", "HOW", "ABOUT"}, {"ENDO"}},
      {"mode select", MenusAtModeSelect, {"PAUSEYO"}, {"RANK", "GOTIT", "ENDO", "START", "SOND", "ANIT", "MATI", "SSW", "KEYBOD", "HELP", "HOW", "ABOUT"}},
      {"free battle", MenusAtFreeBattle, {}, {"RANK", "GOTIT", "ENDO", "START", "SOND", "ANIT", "MATI", "SSW", "KEYBOD", "HELP", "ABOUT"}},
      {"story start", MenusAtStoryStart, kThirteen, {}},
      {"round flow tick", MenusAtRoundFlowTick, kThirteen, {}},
      {"fight", MenusAtFight, {}, kThirteen},
      {"ending", MenusAtEnding, kThirteen, {}},
  };
  for (const Case& c : cases) {
    // Needed before each call, since the previous situation has already changed the same items.
    SetThirteen(g, true);
    c.apply(g);
    EXPECT_EQ(EnabledOf(g), AllBut(c.offFromAllOn)) << c.situation << " from all enabled";
    SetThirteen(g, false);
    c.apply(g);
    // From all disabled, the items outside the thirteen are still on; only those the situation
    // itself enables are added.
    std::set<std::string> expected = AllBut(kThirteen);
    expected.insert(c.onFromAllOff.begin(), c.onFromAllOff.end());
    EXPECT_EQ(EnabledOf(g), expected) << c.situation << " from all disabled";
  }
  // The title also takes the check mark off Pause.
  g.menu.PAUSEYO.checked = true;
  MenusAtTitle(g);
  EXPECT_FALSE(g.menu.PAUSEYO.checked);
}

TEST_F(MenuFixture, F2AndF3AreInertWhileTheirItemIsDisabled) {
  // At the title both items are disabled: no dialog, no pause.
  inFight();
  // The fight stays set up while the items go off, so it is the enabled flag that holds the keys
  // back.
  MenusAtTitle(g);
  // True means the key counts as a shortcut, even when its disabled item makes it do nothing.
  EXPECT_TRUE(MenuShortcut(g, vk::F3));
  EXPECT_TRUE(MenuShortcut(g, vk::F2));
  EXPECT_EQ(hp.ui.musicChangerShows, 0);
  EXPECT_EQ(g.c.Paused, 0);
  // Enabled in a fight: the fight is paused first, then the dialog shows.
  MenusAtFight(g);
  EXPECT_TRUE(MenuShortcut(g, vk::F2));
  EXPECT_EQ(g.c.Paused, 1);
  EXPECT_TRUE(MenuShortcut(g, vk::F3));
  // Exactly one show: the F3 pressed at the title must not have been kept for later.
  EXPECT_EQ(hp.ui.musicChangerShows, 1);
  // Other keys are no shortcuts.
  EXPECT_FALSE(MenuShortcut(g, vk::F1));
  EXPECT_FALSE(MenuShortcut(g, vk::Escape));
}

TEST_F(MenuFixture, DialogItemsOnlyInAFightTheModeSelectOrThePanel) {
  for (i16 mode : {ModeBusy, ModeTitle, ModeSelect, ModeSetup, ModeFight}) {
    hp.ui.dialogs.clear();
    g.c.ScreenMode = mode;
    // The fight pauses the game, so the flag is reset for each mode; otherwise a mode run after it
    // would seem to pause too.
    g.c.Paused = 0;
    OpenAbout(g);
    const bool shown = mode == ModeFight || mode == ModeSelect || mode == ModeSetup;
    // An assertion that stops the test, because the next step reads dialogs[0], which doesn't
    // exist if nothing was shown.
    ASSERT_EQ(hp.ui.dialogs.size(), shown ? 1u : 0u) << mode;
    if (shown) {
      EXPECT_EQ(hp.ui.dialogs[0].name, "FORM11");
    }
    EXPECT_EQ(g.c.Paused, mode == ModeFight ? 1 : 0) << mode;
  }
}

TEST_F(MenuFixture, HelpPausesAFightAndOpensOurPages) {
  inFight();
  OpenHelpContents(g);
  EXPECT_EQ(g.c.Paused, 1);
  g.c.ScreenMode = ModeTitle;
  OpenHelpOnHelp(g);
  // Both pages are looked up under the game's folder, and the list also fixes the order of the two
  // calls.
  EXPECT_EQ(hp.ui.helpPages, (std::vector<std::string>{dir.file("help/index.html"), dir.file("help/using-help.html")}));
}

TEST_F(MenuFixture, OptionSwitchesMoveTheCheckMarkAndTheText) {
  struct Case {
    void (*handler)(Game&);
    MenuItem MenuBar::*on;
    MenuItem MenuBar::*off;
    std::string Common::*setting;
    bool toOn;
  };
  // Off comes before On for every option, so each On has a real change to make whatever the
  // starting state was.
  const Case cases[] = {
      {SoundOff, &MenuBar::SOON, &MenuBar::SOOF, &Common::SoundSetting, false},
      {SoundOn, &MenuBar::SOON, &MenuBar::SOOF, &Common::SoundSetting, true},
      {AnimationOff, &MenuBar::AON, &MenuBar::AOFF, &Common::AnimationSetting, false},
      {AnimationOn, &MenuBar::AON, &MenuBar::AOFF, &Common::AnimationSetting, true},
      {ShowStoryOff, &MenuBar::SON, &MenuBar::SOF, &Common::ShowStorySetting, false},
      {ShowStoryOn, &MenuBar::SON, &MenuBar::SOF, &Common::ShowStorySetting, true},
      {WaitOff, &MenuBar::WON, &MenuBar::WOF, &Common::WaitSetting, false},
      {WaitOn, &MenuBar::WON, &MenuBar::WOF, &Common::WaitSetting, true},
  };
  for (const Case& c : cases) {
    // The second pass would fail for a handler that toggles instead of setting a fixed state.
    for (int twice = 0; twice < 2; ++twice) {  // choosing the checked item again changes nothing
      c.handler(g);
      EXPECT_EQ((g.menu.*c.on).checked, c.toOn);
      EXPECT_EQ((g.menu.*c.off).checked, !c.toOn);
      EXPECT_EQ(g.c.*c.setting, c.toOn ? "ON" : "OFF");
    }
  }
}

TEST_F(MenuFixture, SoundOffClosesTheMusicAtOnce) {
  dir.write("a.mid", "MThd");
  g.c.BgmTable[10] = dir.file("a.mid");
  StartSceneMusic(g, 10);
  SoundOff(g);
  EXPECT_EQ(hp.sequencer.log.back(), "close " + dir.file("a.mid"));
  EXPECT_TRUE(g.c.OpenMidiFile.empty());
  EXPECT_EQ(g.c.BgmLoopOn, 1);  // the keep-alive starts it again after Sound On
  SoundOn(g);
  // The log is read only after the timers have had a tick, which is when the keep-alive can act.
  hp.runTicks(1);
  EXPECT_EQ(hp.sequencer.log.back(), "play " + dir.file("a.mid"));
}

TEST_F(MenuFixture, WaitOffInAFightActsAtOnceAndAFlyingShotKeepsItsInterval) {
  inFight();
  g.t.Timer4.start(50);  // a hero shot in flight
  WaitOff(g);
  EXPECT_EQ(g.t.Timer2.interval(), 1);
  EXPECT_TRUE(g.t.Timer2.running());
  // The running shot timer stays at 50; the two shot interval fields below hold the new 10 for
  // shots fired later.
  EXPECT_EQ(g.t.Timer4.interval(), 50);
  EXPECT_TRUE(g.t.Timer4.running());
  // No opponent shot is in flight, and WaitOff must not give its idle timer an interval.
  EXPECT_EQ(g.t.Timer5.interval(), 0);
  EXPECT_EQ(g.c.HeroShotIntervalMs, 10);
  EXPECT_EQ(g.c.OpponentShotIntervalMs, 10);
  WaitOn(g);
  EXPECT_EQ(g.t.Timer2.interval(), 50);
  EXPECT_EQ(g.c.FrameIntervalMs, 50);
}

TEST_F(MenuFixture, WaitOnTheModeSelectLeavesTheFrameTimerStopped) {
  g.c.ScreenMode = ModeSelect;
  WaitOff(g);
  // The new interval is stored while the timer stays off, so choosing Wait here can't set fight
  // frames running.
  EXPECT_EQ(g.t.Timer2.interval(), 1);
  EXPECT_FALSE(g.t.Timer2.enabled());
}

TEST_F(MenuFixture, WaitDuringTheLastFramesOfARoundKeepsTheFrameTimerRunning) {
  // The victory pose runs on Timer2 after the mode has left ModeFight.
  g.c.ScreenMode = ModeBusy;
  // Started by hand because ModeBusy alone doesn't run it. With the test above this shows that a
  // running timer has to stay running, whatever the mode.
  g.t.Timer2.start(50);
  WaitOff(g);
  EXPECT_TRUE(g.t.Timer2.running());
  EXPECT_EQ(g.t.Timer2.interval(), 1);
  WaitOn(g);
  EXPECT_TRUE(g.t.Timer2.running());
  EXPECT_EQ(g.t.Timer2.interval(), 50);
}

TEST_F(MenuFixture, DoubleClickSwitchesTheLanguageOrStepsTheFlash) {
  // Not paused: the language, and back.
  SwitchLanguageOrFlash(g);
  EXPECT_EQ(g.c.MenuLanguage, 1);
  EXPECT_EQ(g.menu.GAME.caption, "ｹﾞｰﾑ(&G)");
  SwitchLanguageOrFlash(g);
  EXPECT_EQ(g.c.MenuLanguage, 0);
  EXPECT_EQ(g.menu.GAME.caption, "&Game");
  // MENU 2 counts as English; a double-click makes it Japanese.
  g.c.MenuLanguage = 2;
  SwitchLanguageOrFlash(g);
  EXPECT_EQ(g.c.MenuLanguage, 1);
  g.c.MenuLanguage = 0;

  // Paused with Animation On: still the language.
  g.menu.PAUSEYO.checked = true;
  // Pause is read from the menu's check mark here; the test never sets g.c.Paused.
  SwitchLanguageOrFlash(g);
  EXPECT_EQ(g.c.MenuLanguage, 1);
  EXPECT_TRUE(hp.wave.played.empty());

  // Paused with Animation Off: grey, white, yellow, none, grey, each with the thud.
  AnimationOff(g);
  // Starts from 0, so the fourth step has to wrap from 3 back to 0.
  for (int expected : {1, 2, 3, 0}) {
    SwitchLanguageOrFlash(g);
    EXPECT_EQ(g.c.FlashMode, expected);
  }
  ASSERT_EQ(hp.wave.played.size(), 4u);
  // Still 1 from the double-click before Animation went off, so the flash steps left the language
  // alone.
  EXPECT_EQ(g.c.MenuLanguage, 1);
  // A FLASH of -1 from the file steps to 0.
  g.c.FlashMode = -1;
  SwitchLanguageOrFlash(g);
  EXPECT_EQ(g.c.FlashMode, 0);
}

TEST_F(MenuFixture, RightButtonOnTheClockOrThePanelPopsUpTheOptionMenu) {
  // TIMP at (296, 19): its point is in pixels.
  OptionMenuFromClockBox(g, 2, 0, 5, 7);
  // Picture1 at (0, 0): its point is in twips.
  OptionMenuFromPanel(g, 2, 0, 100 * 15 + 14, 50 * 15);
  // Only button 2 opens the menu; the calls with 1 and 4 must add nothing to the list.
  OptionMenuFromPanel(g, 1, 0, 0, 0);
  OptionMenuFromClockBox(g, 4, 0, 0, 0);
  // The clock box adds its own position: 296 + 5 = 301 and 19 + 7 = 26. The panel divides twips by
  // 15 and drops the rest: 1514 / 15 gives 100 and 750 / 15 gives 50.
  EXPECT_EQ(hp.ui.optionPopups, (std::vector<std::pair<int, int>>{{301, 26}, {100, 50}}));
}
