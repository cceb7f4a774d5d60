#include <gtest/gtest.h>


#include "platform/Profile.h"
#include "platform/headless/Headless.h"
#include "shell/Settings.h"
#include "tests/TestFolder.h"

using namespace iv;

namespace {

struct SettingsFixture : ::testing::Test {
  ivtest::TempFolder dir;
  headless::HeadlessPlatform hp;
  Game g{hp.platform};
  SettingsFixture() { g.c.AppFolder = dir.folder(); }
};

}  // namespace

TEST(ProfileNumbers, ValueForms) {
  struct Case { const char* text; int want; } cases[] = {
      {" 38", 38}, {"38", 38}, {"-1", -1}, {"", 0}, {"abc", 0}, {"12abc", 12}, {"2.5", 2}, {"3.5", 4},
      {"99999", 32767}, {"-99999", -32768}, {"  -7  ", -7}, {"1e3", 1000}, {"0x10", 0}, {"nan", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ProfileNumber(c.text), c.want) << '"' << c.text << '"';
  EXPECT_EQ(BlankLed(38), " 38");
  EXPECT_EQ(BlankLed(0), " 0");
  EXPECT_EQ(BlankLed(-1), "-1");
  EXPECT_EQ(PlainNumber(1), "1");
  EXPECT_EQ(BgmKey(0), "BGM 0");
  EXPECT_EQ(BgmKey(12), "BGM12");
  EXPECT_TRUE(SwitchIsOn("ON"));
  EXPECT_FALSE(SwitchIsOn("On"));
  EXPECT_FALSE(SwitchIsOn("on"));
  EXPECT_FALSE(SwitchIsOn(""));
}

TEST_F(SettingsFixture, KeysWrittenWithBlanksAreFoundByPlainNames) {
  for (int n = 0; n < 7; ++n) WriteBlankLedKey(g, "KEYBOAD", " " + std::to_string(n), 40 + n);
  ReadStartupSettings(g);
  for (int n = 0; n < 7; ++n) EXPECT_EQ(g.c.KeyTable[n], 40 + n);
  // The stored value carries the buffer's trailing blanks; reads drop them.
  EXPECT_NE(dir.read("RURUVO.ini").find(" 0= 40   "), std::string::npos);
}

TEST_F(SettingsFixture, NoFileReadsEverythingEmpty) {
  ReadStartupSettings(g);
  for (const auto& e : g.c.BgmTable) EXPECT_EQ(e, "");
  for (auto k : g.c.KeyTable) EXPECT_EQ(k, 0);
  EXPECT_EQ(g.c.MenuLanguage, 0);
  EXPECT_EQ(g.c.FlashMode, 0);
}

TEST_F(SettingsFixture, ReadSizesCutValues) {
  const std::string longPath(300, 'p');
  // A Japanese name whose 255-byte cut falls inside a character.
  std::string kana;
  for (int i = 0; i < 100; ++i) kana += "ア";  // 3 bytes each
  dir.write("ruruvo.INI", "[midi]\nBGM 0=" + longPath + "\n BGM 1 = " + kana + "\nBGM12=late.mid\n[SCORE]\nRANK0= 9\n"
            "R0NAME=  Dorrik  the Brave  \nR0STAGE=12345678901\n[MODE]\nFLASH=7\nMENU=2\n[MODE]\nFLASH=1\n");
  ReadStartupSettings(g);
  // Cut to the buffer first; a relative entry then names a file in the program's folder.
  EXPECT_EQ(g.c.BgmTable[0], g.c.AppFolder + std::string(255, 'p'));
  EXPECT_EQ(g.c.BgmTable[1].size(), g.c.AppFolder.size() + 255u);  // 85 whole characters
  EXPECT_EQ(g.c.BgmTable[12], "");          // entry 12 waits for a resume
  EXPECT_EQ(g.c.RankPlace[0], 0);           // read with a size of 1
  EXPECT_EQ(g.c.RankName[0], "Dorrik  the Brave");
  EXPECT_EQ(g.c.RankStage[0], 32767);  // cut to 9 bytes, then clamped
  EXPECT_EQ(g.c.FlashMode, 0);         // 7 is taken as 0; the first section wins
  EXPECT_EQ(g.c.MenuLanguage, 2);
  ReadMusicTable(g, 12);
  EXPECT_EQ(g.c.BgmTable[12], g.c.AppFolder + "late.mid");
}

TEST_F(SettingsFixture, MusicEntriesInsideTheProgramFolderAreRelativeToIt) {
  const std::string& home = g.c.AppFolder;
  struct Case {
    std::string stored, path;
  };
  const Case cases[] = {
      {"music/title.mid", home + "music/title.mid"},  // the shipped form
      {"/srv/tunes/a.mid", "/srv/tunes/a.mid"},       // the player's own, elsewhere
      {home, home},                                   // no file chosen: the folder itself
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MusicPathOf(g, c.stored), c.path) << c.stored;
    EXPECT_EQ(MusicEntryOf(g, c.path), c.stored) << c.path;
  }
  // A folder whose name only starts like the program's is somewhere else.
  const std::string sibling = home.substr(0, home.size() - 1) + "-old/x.mid";
  EXPECT_EQ(MusicEntryOf(g, sibling), sibling);
  // Nor is one that holds the program's folder's path further down.
  const std::string deeper = "/mnt/copy" + home + "x.mid";
  EXPECT_EQ(MusicEntryOf(g, deeper), deeper);
}

TEST_F(SettingsFixture, NegativeFlashStaysAndDamagedFilesDoNotCrash) {
  dir.write("RURUVO.ini", std::string("\0\xff\xfe\n[MODE]\r\nFLASH=-1\r\nno equals here\r\n=\r\n[]\r\n", 41));
  ReadStartupSettings(g);
  EXPECT_EQ(g.c.FlashMode, -1);
}

TEST_F(SettingsFixture, CloseWritesTheOptionsInTheirForms) {
  g.c.MenuLanguage = 1;
  g.c.FlashMode = -1;
  g.c.SoundSetting = "OFF";
  WriteCloseSettings(g);
  EXPECT_EQ(ReadTextKey(g, "mode", "menu", 256), "1");
  EXPECT_EQ(ReadTextKey(g, "MODE", "FLASH", 256), "-1");
  EXPECT_EQ(ReadTextKey(g, "CUSTOM", "SOUND", 256), "OFF");
  EXPECT_EQ(ReadTextKey(g, "CUSTOM", "ANIMATION", 256), "ON");
  // Rewriting a key replaces it in place.
  WritePlainKey(g, "MODE", "MENU", 0);
  const std::string text = dir.read("RURUVO.ini");
  EXPECT_EQ(text.find("MENU=1"), std::string::npos);
  EXPECT_EQ(text.find("MENU="), text.rfind("MENU="));
}

TEST(ProfileWrite, AnUnwritablePlaceFailsWithoutDamage) {
  ivtest::TempFolder dir;
  dir.write("RURUVO.ini", "[MODE]\nMENU=1\n");
  // A path whose temporary file cannot be made: a folder that does not exist.
  EXPECT_FALSE(ProfileWrite("MODE", "MENU", "0", dir.folder() + "missing/RURUVO.ini"));
  EXPECT_EQ(dir.read("RURUVO.ini"), "[MODE]\nMENU=1\n");
}

TEST(Utf8, CutsNeverSplitACharacter) {
  EXPECT_EQ(Utf8Cut("aア", 3), "a");
  EXPECT_EQ(Utf8Cut("aア", 4), "aア");
  EXPECT_EQ(Utf8Cut("abc", 0), "");
}
