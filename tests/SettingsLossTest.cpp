// A settings file that cannot keep the settings is told of once, naming the
// file and why, on the terminal and in the message dialog, at start-up or at
// the first refused write; the game plays on. A file not made yet is no fault.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "dialogs/MusicChanger.h"
#include "platform/Profile.h"
#include "platform/headless/Headless.h"
#include "shell/Settings.h"
#include "shell/MainWindow.h"
#include "shell/StartProgram.h"
#include "tests/TestFolder.h"

using namespace iv;
namespace fs = std::filesystem;

namespace {

std::string TwelveTunes() {
  std::string t = "[MIDI]\r\n";
  for (int n = 0; n <= 12; ++n) t += BgmKey(n) + "=/music/m" + std::to_string(n) + ".mid\r\n";
  return t;
}

struct LossCase {
  const char* name;
  std::function<void(const ivtest::TempFolder&)> make;
  const char* reason;  // what the one message says; "" for none at all
  bool atStartUp;      // told before the main window's load, else at the first write
  bool failReplace = false;  // every replacement of the file fails
};

// The message dialogs shown that speak of the settings file at path.
int LossMessages(const headless::ScriptedUi& ui, const std::string& path, std::string& text) {
  int n = 0;
  for (const DialogView& v : ui.dialogs) {
    if (v.name != "Form13") continue;
    for (const DialogText& t : v.texts)
      if (t.text.find(path) != std::string::npos) {
        ++n;
        text = t.text;
      }
  }
  return n;
}

}  // namespace

TEST(SettingsLoss, ToldOnceWithItsReasonAndTheGamePlaysOn) {
  const LossCase cases[] = {
      {"no file yet", [](auto&) {}, "", false},
      {"a plain file", [](auto& d) { d.write("RURUVO.ini", TwelveTunes()); }, "", false},
      {"a FIFO", [](auto& d) { ::mkfifo(d.file("RURUVO.ini").c_str(), 0600); }, "is not a plain file", true},
      {"a folder", [](auto& d) { fs::create_directory(d.file("RURUVO.ini")); }, "is not a plain file", true},
      {"a link to a device", [](auto& d) { fs::create_symlink("/dev/null", d.file("RURUVO.ini")); },
       "is not a plain file", true},
      {"a link to itself", [](auto& d) { fs::create_symlink(d.file("RURUVO.ini"), d.file("RURUVO.ini")); },
       "cannot be read", true},
      {"a link to nothing", [](auto& d) { fs::create_symlink(d.file("gone.ini"), d.file("RURUVO.ini")); },
       "cannot be read", true},
      {"over the 1 MB limit",
       [](auto& d) { d.write("RURUVO.ini", TwelveTunes() + std::string(ProfileMaxBytes, ';')); }, "is full", true},
      {"at the 1 MB limit",
       [](auto& d) {
         const std::string t = TwelveTunes() + "[PAD]\r\n";
         d.write("RURUVO.ini", t + std::string(ProfileMaxBytes - t.size(), ';'));
       },
       "is full", false},
      {"a disk that takes no new file", [](auto& d) { d.write("RURUVO.ini", TwelveTunes()); }, "cannot be written",
       false, true},
  };
  for (const LossCase& c : cases) {
    SCOPED_TRACE(c.name);
    ivtest::TempFolder dir;
    c.make(dir);
    const std::string path = dir.file("RURUVO.ini");
    headless::HeadlessPlatform hp;
    hp.system.folder = dir.folder();
    // A first run's player chooses the twelve tunes and leaves by Ok.
    hp.ui.musicChangerScript = [](MusicChanger& m) {
      for (int n = 0; n <= 12; ++n) m.BgmDraft[std::size_t(n)] = "/music/m" + std::to_string(n) + ".mid";
      m.press("Command1");
    };
    hp.ui.answers.push_back({0, 0, nullptr});  // OK on the first message, whichever it is
    hp.ui.answers.push_back({0, 0, nullptr});
    if (c.failReplace) SetProfileReplaceCheck([] { return false; });
    Game g(hp.platform);
    ASSERT_TRUE(StartProgram(g));
    std::string text;
    const int toldAtStart = LossMessages(hp.ui, path, text);
    const std::size_t linesAtStart = hp.system.terminal.size();
    // The game plays on: the title, then options stored twice at closes.
    EXPECT_FALSE(g.form1.ended);
    EXPECT_EQ(g.title.titleShown, 1);
    WriteCloseSettings(g);
    WriteTextKey(g, "REGIST", "BOSS", "x");
    WriteCloseSettings(g);
    SetProfileReplaceCheck(nullptr);

    const int told = LossMessages(hp.ui, path, text);
    if (*c.reason == '\0') {
      EXPECT_EQ(told, 0) << text;
      EXPECT_TRUE(hp.system.terminal.empty()) << hp.system.terminal.front();
      continue;
    }
    EXPECT_EQ(toldAtStart, c.atStartUp ? 1 : 0);
    EXPECT_EQ(linesAtStart, c.atStartUp ? 1u : 0u);
    if (c.atStartUp) {
      // First of all, before the first-run welcome that such a file brings.
      ASSERT_FALSE(hp.ui.dialogs.empty());
      EXPECT_EQ(hp.ui.dialogs.front().buttons.size(), 1u);
      EXPECT_NE(hp.ui.dialogs.front().texts.at(0).text.find(path), std::string::npos);
    }
    EXPECT_EQ(told, 1);
    EXPECT_NE(text.find(path + "\r" + c.reason), std::string::npos) << text;
    if (hp.system.terminal.size() != 1u) {
      ADD_FAILURE() << hp.system.terminal.size() << " lines on the terminal";
      continue;
    }
    const std::string& line = hp.system.terminal.front();
    EXPECT_NE(line.find(path + " " + c.reason), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
  }
}

TEST(SettingsLoss, ARefusedSaveOfTheMusicChangerIsToldAndItClosesAsOkDoes) {
  ivtest::TempFolder dir;
  dir.write("RURUVO.ini", TwelveTunes());
  headless::HeadlessPlatform hp;
  Game g(hp.platform);
  g.c.AppFolder = dir.folder();
  ReadMusicTable(g, 12);
  SetProfileReplaceCheck([] { return false; });
  MusicChangerDisk disk;
  MusicChanger m(g, disk);
  m.LoadBgmChanger();
  m.BgmDraft[0] = "/music/new.mid";
  m.press("Command1");
  SetProfileReplaceCheck(nullptr);
  EXPECT_TRUE(m.closed());
  EXPECT_EQ(g.c.BgmTable[0], "/music/new.mid");  // this run plays it
  std::string text;
  EXPECT_EQ(LossMessages(hp.ui, dir.file("RURUVO.ini"), text), 1);
  EXPECT_NE(text.find("cannot be written"), std::string::npos) << text;
  EXPECT_EQ(ProfileRead("MIDI", BgmKey(0), "", 256, dir.file("RURUVO.ini")), "/music/m0.mid");
}

TEST(SettingsLoss, ASignalsCloseTellsTheTerminalOnlyAndEnds) {
  ivtest::TempFolder dir;
  ::mkfifo(dir.file("RURUVO.ini").c_str(), 0600);
  headless::HeadlessPlatform hp;
  Game g(hp.platform);
  g.c.AppFolder = dir.folder();
  g.form1.switchesRead = true;
  // Nothing was told at start-up here: the close's refused write is the first.
  EndOnRequest(g);
  EXPECT_TRUE(hp.ui.programEnded);
  EXPECT_TRUE(hp.ui.dialogs.empty());
  ASSERT_EQ(hp.system.terminal.size(), 1u);
  EXPECT_NE(hp.system.terminal.front().find("is not a plain file"), std::string::npos);
}
