#include <gtest/gtest.h>

#include "fight/ContinueScreen.h"
#include "platform/headless/Headless.h"

using namespace iv;

// Game > Title and the answer after game over share one way back to the title.
TEST(ContinueOrTitle, GoesBackToTheTitleClearingTheRun) {
  headless::HeadlessPlatform hp;
  Game g{hp.platform};
  g.c.OpponentNo = 1;
  g.c.StageNo = 3;
  g.sheets.get("MUTBMP");
  g.sheets.get("KOJO");
  g.c.Score = 1234;
  g.c.BgmLoopOn = 1;
  g.f.continueScreenUp = 1;
  g.title.logoIntroArmed = 1;  // an intro left midway
  g.t.Timer2.start(50);
  g.t.Timer8.start(1);
  g.t.Timer7.start(10);
  ContinueOrTitle(g);
  EXPECT_EQ(g.c.Score, 0);
  EXPECT_EQ(g.c.BgmLoopOn, 0);
  EXPECT_FALSE(g.sheets.loaded("MUTBMP"));
  EXPECT_FALSE(g.sheets.loaded("KOJO"));
  for (const Timer* t : {&g.t.Timer2, &g.t.Timer7, &g.t.Timer8}) EXPECT_FALSE(t->running()) << t->name();
  EXPECT_EQ(g.f.continueScreenUp, 0);
  EXPECT_EQ(g.title.logoIntroArmed, 0);  // so the intro starts again from its beginning
  EXPECT_EQ(g.c.ScreenMode, ModeTitle);
  EXPECT_TRUE(g.t.Timer11.running());
  EXPECT_TRUE(g.s.TIPIC.visible());
}
