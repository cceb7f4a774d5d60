#include <gtest/gtest.h>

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
  EXPECT_EQ(g.c.AppFolder, "");
}

TEST(StartProgram, ReadsSettingsAndCentresThePleaseWaitWindow) {
  ivtest::TempFolder dir;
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
