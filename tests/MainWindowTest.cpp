#include <gtest/gtest.h>

#include "frontend/ModeSelect.h"
#include "frontend/Title.h"
#include "shell/Dialogs.h"
#include "shell/Form1Events.h"
#include "shell/MainWindow.h"
#include "shell/Menus.h"
#include "shell/Settings.h"
#include "shell/Sound.h"
#include "tests/ShellFixture.h"

using namespace iv;

namespace {

struct MainWindowFixture : ::testing::Test, ivtest::ShellGame {
  void answer(int button) { hp.ui.answers.push_back({button, 0, nullptr}); }
  int dialogsNamed(const std::string& name) const {
    int n = 0;
    for (const auto& d : hp.ui.dialogs) n += d.name == name;
    return n;
  }
};

}  // namespace

TEST(FirstRunCheck, OnlyThreeSpellingsOfMidPass) {
  const std::pair<const char*, bool> cases[] = {
      {"/music/a.mid", true}, {"/music/a.Mid", true}, {"/music/a.MID", true}, {"mid", true},
      {"/music/a.mId", false}, {"/music/a.midi", false}, {"", false}, {"id", false}, {"/home/ironvale/", false},
  };
  for (auto [path, passes] : cases) EXPECT_EQ(EndsInMid(path), passes) << path;
}

TEST_F(MainWindowFixture, ACompleteMusicTableGoesStraightToTheTitle) {
  dir.write("RURUVO.ini", completeMusic() + "[CUSTOM]\nANIMATION=ON\nSHOW_STORY=on\nWAIT=OFF\nSOUND=ON\n");
  ReadMusicTable(g, 11);
  LoadMainWindow(g);
  EXPECT_TRUE(hp.ui.dialogs.empty());
  EXPECT_EQ(g.title.titleShown, 1);
  EXPECT_EQ(g.c.ScreenMode, ModeTitle);
  EXPECT_TRUE(hp.ui.mainShown);
  EXPECT_EQ(hp.ui.caption, "アイアンベイル for Windows95(ver.R1.20)");
  // Client 636x427 centred on the 1024x768 screen.
  EXPECT_EQ(hp.ui.mainX, 194);
  EXPECT_EQ(hp.ui.mainY, 170);
  EXPECT_EQ(hp.ui.clientW, 636);
  EXPECT_EQ(hp.ui.clientH, 427);
  // The switches: only exactly "ON" is on.
  EXPECT_TRUE(g.menu.AON.checked);
  EXPECT_FALSE(g.menu.AOFF.checked);
  EXPECT_TRUE(g.menu.SOF.checked);
  EXPECT_EQ(g.c.ShowStorySetting, "OFF");
  EXPECT_TRUE(g.menu.WOF.checked);
  EXPECT_EQ(g.c.FrameIntervalMs, 1);
  EXPECT_EQ(g.c.HeroShotIntervalMs, 10);
  EXPECT_EQ(g.c.OpponentShotIntervalMs, 10);
  EXPECT_EQ(g.c.SoundSetting, "ON");
  EXPECT_FALSE(g.menu.PAUSEYO.enabled);
}

TEST_F(MainWindowFixture, AnEntryThatIsNoMidiFileBringsTheWelcomeAndTheChanger) {
  struct Case {
    const char* name;
    std::string entry5;
  };
  const Case cases[] = {
      {"mixed case", "/m/five.mId"}, {"midi", "/m/five.midi"}, {"empty", ""}, {"program folder", dir.folder()}};
  for (const Case& c : cases) {
    ivtest::ShellGame s;
    s.dir.write("RURUVO.ini", s.completeMusic());
    ReadMusicTable(s.g, 11);
    s.g.c.BgmTable[5] = c.entry5;
    // OK, the changer is cancelled, then Quit on the second welcome.
    s.hp.ui.answers.push_back({0, 0, nullptr});
    s.hp.ui.answers.push_back({1, 0, nullptr});
    LoadMainWindow(s.g);
    ASSERT_EQ(s.hp.ui.dialogs.size(), 2u) << c.name;
    EXPECT_EQ(s.hp.ui.dialogs[0].name, "Form13");
    EXPECT_EQ(s.hp.ui.musicChangerShows, 1) << c.name;
    EXPECT_TRUE(s.hp.ui.programEnded) << c.name;
    EXPECT_EQ(s.g.title.titleShown, 0) << c.name;
    EXPECT_FALSE(s.hp.ui.mainShown) << c.name;
    // Quit saves nothing.
    EXPECT_EQ(s.dir.read("RURUVO.ini"), s.completeMusic()) << c.name;
  }
}

TEST_F(MainWindowFixture, TheTitleComesOnceTheChangerHasFilledTheTable) {
  // No settings file at all: every switch reads Off and the keys are 0.
  hp.ui.musicChangerScript = [this](MusicChanger&) {
    for (int n = 0; n <= 11; ++n) g.c.BgmTable[std::size_t(n)] = dir.file("song.MID");
  };
  answer(0);  // OK
  LoadMainWindow(g);
  EXPECT_EQ(dialogsNamed("Form13"), 1);
  EXPECT_EQ(hp.ui.musicChangerShows, 1);
  EXPECT_EQ(g.title.titleShown, 1);
  // The welcome's first-run defaults.
  for (auto item : {&MenuBar::SOON, &MenuBar::AON, &MenuBar::WON, &MenuBar::SON}) EXPECT_TRUE((g.menu.*item).checked);
  for (auto item : {&MenuBar::SOOF, &MenuBar::AOFF, &MenuBar::WOF, &MenuBar::SOF}) EXPECT_FALSE((g.menu.*item).checked);
  EXPECT_EQ(g.c.KeyTable, (std::array<i16, 7>{38, 40, 37, 39, 88, 90, 27}));
  EXPECT_EQ(g.c.FrameIntervalMs, 50);
  EXPECT_EQ(g.c.WaitSetting, "ON");
}

TEST_F(MainWindowFixture, CloseAsksAndNoKeepsTheWindowAndThePausedFight) {
  inFight();
  dir.write("RURUVO.ini", "[MODE]\nMENU=0\n");
  answer(1);  // No
  EXPECT_FALSE(CloseMainWindow(g));
  ASSERT_EQ(hp.ui.dialogs.size(), 1u);
  EXPECT_EQ(hp.ui.dialogs[0].name, "FORM20");
  EXPECT_EQ(g.c.Paused, 1);
  EXPECT_TRUE(g.menu.PAUSEYO.checked);
  EXPECT_FALSE(hp.ui.quitRequested);
  EXPECT_EQ(dir.read("RURUVO.ini"), "[MODE]\nMENU=0\n");
  // Esc and the window manager's close answer No too.
  answer(-1);
  EXPECT_FALSE(CloseMainWindow(g));
  EXPECT_EQ(g.c.ConfirmAnswer, ReplyNo);
}

TEST_F(MainWindowFixture, CloseYesStopsTheMusicAndWritesTheModeAndSwitches) {
  inFight();
  dir.write("song.mid", "MThd");
  g.c.BgmTable[2] = dir.file("song.mid");
  StartSceneMusic(g, 2);
  g.c.MenuLanguage = 1;
  g.c.FlashMode = -1;
  AnimationOff(g);
  g.c.ShowStorySetting = "OFF";
  g.t.Timer9.start(1);
  answer(0);  // Yes
  EXPECT_TRUE(CloseMainWindow(g));
  EXPECT_TRUE(hp.ui.quitRequested);
  EXPECT_EQ(g.c.Paused, 0);
  EXPECT_FALSE(g.t.Timer9.running());
  EXPECT_TRUE(g.c.OpenMidiFile.empty());
  EXPECT_EQ(g.c.BgmLoopOn, 0);
  const std::string ini = dir.read("RURUVO.ini");
  EXPECT_NE(ini.find("MENU=1"), std::string::npos) << ini;
  EXPECT_NE(ini.find("FLASH=-1"), std::string::npos) << ini;
  EXPECT_NE(ini.find("ANIMATION=OFF"), std::string::npos) << ini;
  EXPECT_NE(ini.find("SHOW_STORY=OFF"), std::string::npos) << ini;
  EXPECT_NE(ini.find("WAIT=ON"), std::string::npos) << ini;
  EXPECT_NE(ini.find("SOUND=ON"), std::string::npos) << ini;
  EXPECT_LT(ini.find("[MODE]"), ini.find("[CUSTOM]"));
}

TEST_F(MainWindowFixture, ASignalEndsAsACloseAnsweredYesWithoutAsking) {
  dir.write("RURUVO.ini", completeMusic() + "[KEYBOAD]\n 0= 38\n[CUSTOM]\nANIMATION=ON\nSOUND=ON\n");
  ReadMusicTable(g, 11);
  LoadMainWindow(g);
  inFight();
  dir.write("song.mid", "MThd");
  g.c.BgmTable[2] = dir.file("song.mid");
  StartSceneMusic(g, 2);
  g.c.MenuLanguage = 1;
  AnimationOff(g);
  const auto dialogsBefore = hp.ui.dialogs.size();
  ASSERT_FALSE(g.c.OpenMidiFile.empty());
  EndOnRequest(g);
  EXPECT_EQ(hp.ui.dialogs.size(), dialogsBefore);  // nothing asked
  EXPECT_TRUE(hp.ui.programEnded);
  EXPECT_TRUE(g.c.OpenMidiFile.empty());
  EXPECT_EQ(ReadTextKey(g, "MODE", "MENU", 256), "1");
  EXPECT_EQ(ReadTextKey(g, "CUSTOM", "ANIMATION", 256), "OFF");
  EXPECT_EQ(ReadTextKey(g, "CUSTOM", "SOUND", 256), "ON");
  EXPECT_EQ(ReadTextKey(g, "KEYBOAD", "0", 10), "38");
}

TEST_F(MainWindowFixture, ASignalWhileTheQuitQuestionIsUpEndsWithoutWaitingForTheAnswer) {
  dir.write("RURUVO.ini", completeMusic());
  ReadMusicTable(g, 11);
  LoadMainWindow(g);
  g.c.MenuLanguage = 1;
  bool answered = false;
  hp.ui.answers.push_back({1, 0, [&] {
                             EndOnRequest(g);
                             answered = true;
                           }});
  CloseMainWindow(g);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(hp.ui.programEnded);
  EXPECT_EQ(ReadTextKey(g, "MODE", "MENU", 256), "1");
}

TEST_F(MainWindowFixture, ASignalBeforeTheLoadHasReadTheOptionsStoresNothing) {
  dir.write("RURUVO.ini", "[CUSTOM]\nSOUND=ON\n");
  EndOnRequest(g);
  EXPECT_TRUE(hp.ui.programEnded);
  EXPECT_EQ(dir.read("RURUVO.ini"), "[CUSTOM]\nSOUND=ON\n");
}

TEST_F(MainWindowFixture, ASecondCloseWhileTheQuestionIsUpAsksNothingMore) {
  bool secondLetClose = true;
  hp.ui.answers.push_back({1, 0, [&] { secondLetClose = Form1QueryClose(g); }});
  EXPECT_FALSE(Form1QueryClose(g));
  EXPECT_FALSE(secondLetClose);
  EXPECT_EQ(hp.ui.dialogs.size(), 1u);
  EXPECT_FALSE(ConfirmDialogVisible(g));
}

TEST_F(MainWindowFixture, ExitAsksAndWritesNothing) {
  dir.write("RURUVO.ini", "[CUSTOM]\nSOUND=ON\n");
  dir.write("t.mid", "MThd");
  g.c.BgmTable[0] = dir.file("t.mid");
  g.c.ScreenMode = ModeTitle;
  StartSceneMusic(g, 0);
  g.t.Timer9.start(1);
  g.t.Timer10.start(100);
  SoundOff(g);
  SoundOn(g);
  StartSceneMusic(g, 0);
  g.c.MenuLanguage = 1;
  answer(1);
  ExitGame(g);
  EXPECT_FALSE(hp.ui.quitRequested);
  EXPECT_TRUE(g.t.Timer9.running());
  answer(0);
  ExitGame(g);
  EXPECT_TRUE(hp.ui.quitRequested);
  EXPECT_FALSE(g.t.Timer9.running());
  EXPECT_FALSE(g.t.Timer10.running());
  EXPECT_EQ(hp.sequencer.log.back(), "close " + dir.file("t.mid"));
  EXPECT_EQ(dir.read("RURUVO.ini"), "[CUSTOM]\nSOUND=ON\n");
  // The window system closes the window on the way out: nothing more is asked.
  const std::size_t asked = hp.ui.dialogs.size();
  EXPECT_TRUE(Form1QueryClose(g));
  EXPECT_EQ(hp.ui.dialogs.size(), asked);
  EXPECT_EQ(dir.read("RURUVO.ini"), "[CUSTOM]\nSOUND=ON\n");
}

TEST_F(MainWindowFixture, MinimisingAFightPausesItAndTheSizeIsHeld) {
  inFight();
  hp.ui.minimised = true;
  hp.ui.clientW = 0;
  KeepWindowSize(g);
  EXPECT_EQ(g.c.Paused, 1);
  EXPECT_EQ(hp.ui.clientW, 0);  // minimised: nothing is resized
  hp.ui.minimised = false;
  hp.ui.mainX = 40;
  KeepWindowSize(g);
  EXPECT_EQ(g.c.Paused, 1);  // restoring keeps it paused
  EXPECT_EQ(hp.ui.clientW, 636);
  EXPECT_EQ(hp.ui.clientH, 427);
  EXPECT_EQ(hp.ui.mainX, 40);
}

TEST_F(MainWindowFixture, ActivationRaisesThePlayFieldOnlyOutsideTheTitleAndEnding) {
  g.form1.stacking = {"PP", "Picture1"};
  g.title.titleShown = 1;
  RaisePlayField(g);
  EXPECT_EQ(g.form1.stacking[1], "Picture1");
  g.title.titleShown = 0;
  g.title.endingShown = 1;
  RaisePlayField(g);
  EXPECT_EQ(g.form1.stacking[1], "Picture1");
  g.title.endingShown = 0;
  RaisePlayField(g);
  EXPECT_EQ(g.form1.stacking[1], "PP");
}

TEST_F(MainWindowFixture, MouseEventsReachTheSurfaceInFront) {
  g.s.TIPIC.setVisible(false);
  EXPECT_EQ(SurfaceAt(g, 5, 5), "Picture1");
  EXPECT_EQ(SurfaceAt(g, 300, 20), "TIMP");
  EXPECT_EQ(SurfaceAt(g, 10, 65), "PP");
  EXPECT_EQ(SurfaceAt(g, 625, 379), "PP");
  EXPECT_EQ(SurfaceAt(g, 626, 379), "Picture1");
  g.s.TIPIC.setVisible(true);
  EXPECT_EQ(SurfaceAt(g, 300, 20), "TIPIC");
  g.s.TIPIC.setVisible(false);
  // A right release on the panel pops up the Option menu at the pointer.
  Form1MouseUp(g, MouseRight, 0, 120, 30);
  Form1MouseUp(g, MouseRight, 0, 300, 21);
  EXPECT_EQ(hp.ui.optionPopups, (std::vector<std::pair<int, int>>{{120, 30}, {300, 21}}));
  // A double-click on the panel switches the language.
  Form1DblClick(g, 120, 30);
  EXPECT_EQ(g.c.MenuLanguage, 1);
}

TEST_F(MainWindowFixture, TheSurfacePressedKeepsTheMouseUntilTheLastButtonIsUp) {
  EnterTitle(g);
  LeaveTitle(g);
  g.s.TIPIC.setVisible(false);
  // Press on the free-battle icon (PP 400, 150), drag out over the panel and
  // let go outside the window: the play field still sees both, in its twips.
  Form1MouseMove(g, 0, 0, 410, 215);
  Form1MouseDown(g, 0, 0, 410, 215);  // a button the old desktop did not have
  EXPECT_EQ(g.modeSelect.iconPressed, 0);
  Form1MouseDown(g, MouseLeft, 0, 410, 215);
  ASSERT_EQ(g.modeSelect.iconPressed, 2);
  Form1MouseMove(g, MouseLeft, 0, 5, 5);
  EXPECT_EQ(g.modeSelect.mouseX, -5);
  EXPECT_EQ(g.modeSelect.mouseY, -60);
  Form1MouseUp(g, MouseLeft, 0, 700, -10);
  EXPECT_EQ(g.c.ScreenMode, ModeSetup);
  // The capture ends with the release: the next move goes by the pointer.
  Form1MouseMove(g, 0, 0, 5, 5);
  EXPECT_EQ(g.modeSelect.mouseX, -5);
  // In a fight: a right press on the play field released over the panel pops
  // up the play field's Game menu, not the panel's Option menu.
  g.c.ScreenMode = ModeFight;
  Form1MouseDown(g, MouseRight, 0, 100, 100);
  Form1MouseDown(g, MouseLeft, 0, 5, 5);  // a second button: the play field keeps it
  Form1MouseUp(g, MouseLeft, 0, 5, 5);
  Form1MouseUp(g, MouseRight, 0, 5, 5);
  EXPECT_EQ(hp.ui.gamePopups, (std::vector<std::pair<int, int>>{{5, 5}}));
  EXPECT_TRUE(hp.ui.optionPopups.empty());
  // And a right press on the panel released over the play field is the panel's.
  Form1MouseDown(g, MouseRight, 0, 5, 5);
  Form1MouseUp(g, MouseRight, 0, 100, 100);
  EXPECT_EQ(hp.ui.optionPopups, (std::vector<std::pair<int, int>>{{100, 100}}));
  EXPECT_EQ(hp.ui.gamePopups.size(), 1u);
}

TEST_F(MainWindowFixture, OnlyThePressOfF2OrF3IsTheMenus) {
  // The continue screen, where both items are disabled: the press does
  // nothing, the release answers the screen as any release does.
  MenusAtTitle(g);
  g.c.ScreenMode = ModeTitle;
  g.f.continueScreenUp = 1;
  Form1KeyDown(g, 114);
  EXPECT_EQ(g.f.continueScreenUp, 1);
  EXPECT_EQ(hp.ui.musicChangerShows, 0);
  Form1KeyUp(g, 114);
  EXPECT_EQ(g.f.continueScreenUp, 0);
}

TEST_F(MainWindowFixture, F2AndF3OnTheTitleNeitherOpenNorLeaveIt) {
  dir.write("RURUVO.ini", completeMusic());
  ReadMusicTable(g, 11);
  LoadMainWindow(g);
  ASSERT_EQ(g.title.titleShown, 1);
  // The shortcuts are the menu's keys: disabled here, and no key of the title.
  Form1KeyDown(g, 113);
  Form1KeyDown(g, 114);
  Form1KeyUp(g, 114);
  EXPECT_EQ(g.title.titleShown, 1);
  EXPECT_EQ(hp.ui.musicChangerShows, 0);
  // Any other key leaves the title.
  Form1KeyDown(g, 65);
  EXPECT_EQ(g.title.titleShown, 0);
  EXPECT_EQ(g.c.ScreenMode, ModeSelect);
  // On the mode select F3 opens the changer.
  Form1KeyDown(g, 114);
  EXPECT_EQ(hp.ui.musicChangerShows, 1);
}
