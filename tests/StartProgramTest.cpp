/*
 * Runs StartProgram on the headless platform, whose fields both set the scene (another copy
 * running, missing sheets) and record what was loaded or shown. Settings come from a RURUVO.ini in
 * a temporary folder, which has to be written and named as the system's folder before the start
 * runs. The last test leaves the game aside and puts PrivateLockFolder to work on real directories
 * with real permission bits.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/SheetStore.h"
#include "platform/headless/Headless.h"
#include "shell/StartProgram.h"
#include "tests/TestFolder.h"

using namespace iv;

TEST(StartProgram, ASecondCopyEndsBeforeAnythingShows) {
  headless::HeadlessPlatform hp;
  hp.system.otherCopyRunning = true;
  Game g(hp.platform);
  EXPECT_FALSE(StartProgram(g));
  EXPECT_FALSE(hp.ui.startupShown);
  EXPECT_TRUE(hp.sheets.loadedPaths.empty());
  // Still empty, so the start gave up before it took in the program folder.
  EXPECT_EQ(g.c.AppFolder, "");
}

TEST(StartProgram, ReadsSettingsAndCentresThePleaseWaitWindow) {
  ivtest::TempFolder dir;
  // The spaces before the 0 and after the equals sign must not keep key 0 from reading as 38.
  dir.write("RURUVO.ini", "[KEYBOAD]\n 0= 38\n[MODE]\nMENU=1\n");
  headless::HeadlessPlatform hp;
  hp.system.folder = dir.folder();
  Game g(hp.platform);
  ASSERT_TRUE(StartProgram(g));
  EXPECT_EQ(g.c.AppFolder, dir.folder());
  EXPECT_EQ(g.c.KeyTable[0], 38);
  EXPECT_EQ(g.c.MenuLanguage, 1);
  EXPECT_EQ(hp.ui.startupX, 358);  // (1024 - 307) / 2, rounded down
  EXPECT_EQ(hp.ui.startupY, 271);
  EXPECT_TRUE(g.sheets.loaded("DORBMP"));
  EXPECT_FALSE(hp.ui.startupShown);  // the main window's load closed it
}

TEST(StartProgram, EverySheetIsCheckedBeforeAnythingShowsAndTheBadOnesAreNamedTogether) {
  ivtest::TempFolder dir;
  dir.write("RURUVO.ini", "[MODE]\nMENU=1\n");
  headless::HeadlessPlatform hp;
  hp.system.folder = dir.folder();
  hp.sheets.missing = {"THUMBS", "CURSORS"};
  Game g(hp.platform);
  try {
    StartProgram(g);
    ADD_FAILURE() << "the start went on";
  } catch (const MissingSheet& e) {
    // Comparing whole vectors fixes the order and the full paths as well as the names.
    EXPECT_EQ(e.paths, (std::vector<std::string>{dir.file("THUMBS.png"), dir.file("CURSORS.png")}));
  }
  EXPECT_FALSE(hp.ui.startupShown);
  EXPECT_FALSE(hp.ui.mainShown);
  EXPECT_TRUE(hp.sheets.loadedPaths.empty());  // looked at, none loaded
}

TEST(StartProgram, AStaleTemporarySettingsFileIsRemoved) {
  ivtest::TempFolder dir;
  dir.write("RURUVO.ini", "[MODE]\nMENU=1\n");
  // Cut off in mid-key; the language read below must come from the whole file.
  dir.write("RURUVO.ini.tmp999999999", "[MODE]\nME");
  headless::HeadlessPlatform hp;
  hp.system.folder = dir.folder();
  Game g(hp.platform);
  ASSERT_TRUE(StartProgram(g));
  EXPECT_FALSE(std::filesystem::exists(dir.file("RURUVO.ini.tmp999999999")));
  EXPECT_EQ(g.c.MenuLanguage, 1);
}

TEST(SingleInstanceLock, LivesOnlyInAFolderPrivateToTheUser) {
  ivtest::TempFolder dir;
  // The umask trims mkdir's mode, so chmod sets the open modes afterwards.
  const std::string run = dir.file("run"), open = dir.file("open"), tmp = dir.file("tmp");
  ::mkdir(run.c_str(), 0700);
  ::mkdir(open.c_str(), 0777);
  ::chmod(open.c_str(), 0777);
  ::mkdir(tmp.c_str(), 0777);
  ::chmod(tmp.c_str(), 01777);
  EXPECT_EQ(PrivateLockFolder(run, tmp), run);
  // A runtime folder others may enter: a private one of ours in the temporary folder.
  const std::string own = tmp + "/ironvale-" + std::to_string(::geteuid());
  EXPECT_EQ(PrivateLockFolder(open, tmp), own);
  // lstat looks at the entry itself, where stat would follow a link.
  struct stat st {};
  ASSERT_EQ(::lstat(own.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // The folder made above is still there, so this call must accept and reuse it.
  EXPECT_EQ(PrivateLockFolder("", tmp), own);
  // Someone else's folder, or a link, in its place: no lock at all.
  std::filesystem::remove(own);
  // The link leads to a folder accepted above, so only its being a link can cause the refusal.
  std::filesystem::create_directory_symlink(run, own);
  EXPECT_EQ(PrivateLockFolder(open, tmp), "");
  std::filesystem::remove(own);
  ::mkdir(own.c_str(), 0777);
  ::chmod(own.c_str(), 0777);
  EXPECT_EQ(PrivateLockFolder(open, tmp), "");
  // Only root may give a folder away. The mode goes back to 0700 first, leaving the owner as the
  // one thing wrong.
  if (::geteuid() == 0) {
    ::chmod(own.c_str(), 0700);
    ASSERT_EQ(::chown(own.c_str(), 65534, 65534), 0);
    EXPECT_EQ(PrivateLockFolder(open, tmp), "");
  }
}
