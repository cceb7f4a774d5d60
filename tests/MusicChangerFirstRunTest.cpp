// The first run with the real changer: the welcome, then the changer;
// Cancel brings the welcome back; a MIDI file for every scene and Ok pass the
// check, and the start-up goes on to the title.
#include <gtest/gtest.h>

#include <filesystem>

#include "dialogs/MusicChanger.h"
#include "platform/Profile.h"
#include "shell/Settings.h"
#include "tests/ShellFixture.h"

using namespace iv;

TEST(MusicChangerFirstRun, CancelBringsTheWelcomeBackAndOkLetsTheStartUpGoOn) {
  ivtest::ShellGame s;
  std::filesystem::create_directories(s.dir.file("music"));
  for (int i = 0; i < BgmScenes; ++i) s.dir.write("music/scene" + std::to_string(10 + i) + ".mid", "MThd");
  s.hp.ui.answers.push_back({0, 0, nullptr});  // the welcome's OK
  s.hp.ui.answers.push_back({0, 0, nullptr});  // and again after Cancel
  std::vector<std::size_t> dialogsAtShow;
  s.hp.ui.musicChangerScript = [&](MusicChanger& m) {
    dialogsAtShow.push_back(s.hp.ui.dialogs.size());
    EXPECT_FALSE(s.g.t.BGMLOOP.enabled());
    if (dialogsAtShow.size() == 1) {
      m.pressDefault();  // Enter is Cancel
      return;
    }
    for (int scene = 0; scene < BgmScenes; ++scene) {
      m.chooseScene(scene);
      m.setDirPath(s.dir.file("music"));
      m.clickFile(scene);
    }
    m.press("Command1");
  };
  LoadMainWindow(s.g);

  ASSERT_EQ(dialogsAtShow, (std::vector<std::size_t>{1, 2}));
  ASSERT_EQ(s.hp.ui.dialogs.size(), 2u);
  for (const auto& d : s.hp.ui.dialogs) EXPECT_EQ(d.name, "Form13");
  EXPECT_EQ(s.hp.ui.musicChangerShows, 2);
  EXPECT_FALSE(s.hp.ui.programEnded);
  EXPECT_EQ(s.g.title.titleShown, 1);
  EXPECT_TRUE(s.g.t.BGMLOOP.enabled());
  const std::string ini = s.g.c.AppFolder + SettingsFileName;
  for (int i = 0; i < BgmScenes; ++i) {
    const std::string want = s.dir.file("music/scene" + std::to_string(10 + i) + ".mid");
    EXPECT_EQ(s.g.c.BgmTable[std::size_t(i)], want);
    // Inside the program's folder, so stored relative to it.
    EXPECT_EQ(ProfileRead("MIDI", BgmKey(i), "", 256, ini), "music/scene" + std::to_string(10 + i) + ".mid");
  }
  EXPECT_EQ(ProfileRead("MIDI", BgmKey(12), "", 256, ini), s.g.c.AppFolder);
}
