// A save of several keys is one save: the high-score entry's rows, the key
// dialog's seven keys, the music changer's table and the close's options
// reach the file all together or not at all, wherever the writing stops.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/KeyCustomise.h"
#include "dialogs/MusicChanger.h"
#include "dialogs/MusicChangerDisk.h"
#include "dialogs/Ranking.h"
#include "platform/Profile.h"
#include "platform/headless/Headless.h"
#include "shell/Menus.h"
#include "shell/Settings.h"
#include "tests/TestFolder.h"

using namespace iv;

namespace {

struct GroupSave {
  const char* name;
  std::string oldFile;                                     // the group as the file held it
  std::vector<std::pair<std::string, std::string>> keys;   // section, key
  std::vector<std::string> before, after;                  // their values, old and new
  std::function<void(Game&)> save;                         // the player's doings that save the new ones
  int writes = 0;                                          // the keys it writes, checked or not
};

std::string Ranked(int n, const char* what) { return "R" + std::to_string(n) + what; }

GroupSave RankingSave() {
  GroupSave s{"the high-score entry", "", {}, {}, {}, nullptr, 0};
  const char* names[] = {"Aki", "Ben", "Cai", "Dee", "Eve"};
  s.oldFile = "[SCORE]\r\n";
  for (int n = 0; n < 5; ++n) {
    s.oldFile += "RANK" + std::to_string(n) + "= 0\r\n";
    s.oldFile += Ranked(n, "NAME=") + names[n] + "\r\n" + Ranked(n, "DATE=") + "96/01/0" + std::to_string(n + 1) + "\r\n";
    s.oldFile += Ranked(n, "STAGE=") + " " + std::to_string(5 - n) + "\r\n";
    s.oldFile += Ranked(n, "SCORE=") + " " + std::to_string(900 - 100 * n) + "\r\n";
  }
  for (const char* k : {"NAME", "DATE", "STAGE", "SCORE"})
    for (int n = 0; n < 5; ++n) s.keys.push_back({"SCORE", Ranked(n, k)});
  // 750 at stage 4 on 26/12/26 takes the third row; Eve falls out.
  s.before = {"Aki",      "Ben",      "Cai",      "Dee",      "Eve",      "96/01/01", "96/01/02",
              "96/01/03", "96/01/04", "96/01/05", "5",        "4",        "3",        "2",
              "1",        "900",      "800",      "700",      "600",      "500"};
  s.after = {"Aki",      "Ben",      "Fay",      "Cai",      "Dee",      "96/01/01", "96/01/02",
             "26/12/26", "96/01/03", "96/01/04", "5",        "4",        "4",        "3",
             "2",        "900",      "800",      "750",      "700",      "600"};
  s.save = [](Game& g) {
    ReadStartupSettings(g);
    g.c.Score = 750;
    g.c.StrengthLevel = 4;
    auto* ui = static_cast<headless::ScriptedUi*>(g.pf.ui);
    ui->hiscoreScript = [](HiscoreEntry& e) { e.typeName("Fay"); };
    Form23(g);
  };
  s.writes = 25;  // RANK0 .. RANK4 too, first
  return s;
}

GroupSave KeySave() {
  GroupSave s{"the key dialog's Ok",
              "[KEYBOAD]\r\n 0= 38\r\n 1= 40\r\n 2= 37\r\n 3= 39\r\n 4= 88\r\n 5= 90\r\n 6= 27\r\n",
              {},
              {"38", "40", "37", "39", "88", "90", "27"},
              // Punch and kick change places: a half-way file would bind both to one key.
              {"38", "40", "37", "39", "90", "88", "27"},
              nullptr,
              0};
  for (int n = 0; n < 7; ++n) s.keys.push_back({"KEYBOAD", std::to_string(n)});
  s.save = [](Game& g) {
    ReadStartupSettings(g);
    g.c.ScreenMode = ModeSelect;
    auto* ui = static_cast<headless::ScriptedUi*>(g.pf.ui);
    ui->keyScript = [](KeyCustomiser& d) {
      d.pressOption(KeyPunch);
      d.pressKey(90);
      d.pressOption(KeyKick);
      d.pressKey(88);
      d.pressOk();
    };
    OpenKeyCustomise(g);
  };
  s.writes = 7;
  return s;
}

GroupSave MusicSave() {
  GroupSave s{"the music changer's Ok", "[MIDI]\r\n", {}, {}, {}, nullptr, 0};
  for (int n = 0; n <= 12; ++n) {
    s.oldFile += BgmKey(n) + "=/old/tune" + std::to_string(n) + ".mid\r\n";
    s.keys.push_back({"MIDI", BgmKey(n)});
    s.before.push_back("/old/tune" + std::to_string(n) + ".mid");
    s.after.push_back("/new/song" + std::to_string(n) + ".mid");
  }
  s.save = [](Game& g) {
    ReadMusicTable(g, 12);
    MusicChangerDisk disk;
    MusicChanger m(g, disk);
    m.LoadBgmChanger();
    for (int n = 0; n <= 12; ++n) m.BgmDraft[std::size_t(n)] = "/new/song" + std::to_string(n) + ".mid";
    m.press("Command1");
    EXPECT_TRUE(m.closed());
  };
  s.writes = 13;
  return s;
}

GroupSave CloseSave() {
  GroupSave s{"the close",
              "[MODE]\r\nMENU=0\r\nFLASH=0\r\n[CUSTOM]\r\nANIMATION=ON\r\nSHOW_STORY=ON\r\nWAIT=ON\r\nSOUND=ON\r\n",
              {{"MODE", "MENU"}, {"MODE", "FLASH"}, {"CUSTOM", "ANIMATION"}, {"CUSTOM", "SHOW_STORY"},
               {"CUSTOM", "WAIT"}, {"CUSTOM", "SOUND"}},
              {"0", "0", "ON", "ON", "ON", "ON"},
              {"1", "2", "OFF", "OFF", "OFF", "OFF"},
              nullptr,
              0};
  s.save = [](Game& g) {
    g.c.MenuLanguage = 1;
    g.c.FlashMode = 2;
    g.c.AnimationSetting = g.c.ShowStorySetting = g.c.WaitSetting = g.c.SoundSetting = "OFF";
    WriteCloseSettings(g);
  };
  s.writes = 6;
  return s;
}

std::string Joined(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& s : v) out += (out.empty() ? "" : " | ") + s;
  return out;
}

// Lets the first `allowed` replacements of the file through and fails the
// rest, as a kill after that many would leave it.
struct StopAfter {
  explicit StopAfter(int allowed) {
    SetProfileReplaceCheck([this, allowed] { return made++ < allowed; });
  }
  ~StopAfter() { SetProfileReplaceCheck(nullptr); }
  int made = 0;
};

}  // namespace

TEST(GroupSaves, EachReachesTheFileWholeOrNotAtAllWhereverTheWritingStops) {
  for (const GroupSave& s : {RankingSave(), KeySave(), MusicSave(), CloseSave()}) {
    SCOPED_TRACE(s.name);
    ASSERT_EQ(s.keys.size(), s.before.size());
    ASSERT_EQ(s.keys.size(), s.after.size());
    // Stopped after none, one, ... and after every key the group writes.
    for (int allowed = 0; allowed <= s.writes; ++allowed) {
      SCOPED_TRACE("writes let through: " + std::to_string(allowed));
      ivtest::TempFolder dir;
      dir.write("RURUVO.ini", s.oldFile);
      headless::HeadlessPlatform hp;
      Game g(hp.platform);
      g.c.AppFolder = dir.folder();
      hp.system.date = {2026, 12, 26};
      {
        StopAfter stop(allowed);
        s.save(g);
      }
      std::vector<std::string> now;
      for (const auto& [section, key] : s.keys)
        now.push_back(ProfileRead(section, key, "", 256, dir.file("RURUVO.ini")));
      if (allowed == 0) {
        EXPECT_EQ(Joined(now), Joined(s.before)) << "nothing was let through";
      } else {
        EXPECT_EQ(Joined(now), Joined(s.after)) << "the file holds part of the save";
      }
    }
  }
}
