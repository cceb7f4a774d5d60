#include <gtest/gtest.h>

#include "shell/Menus.h"
#include "shell/Pause.h"
#include "shell/Settings.h"
#include "shell/Sound.h"
#include "tests/ShellFixture.h"

using namespace iv;

namespace {

struct PauseFixture : ::testing::Test, ivtest::ShellGame {
  PauseFixture() {
    inFight();
    // A play field where every pixel differs.
    for (int y = 0; y < g.s.PP.height(); ++y)
      for (int x = 0; x < g.s.PP.width(); ++x) g.s.PP.set(x, y, Rgb(x, y, x ^ y));
  }
};

}  // namespace

TEST_F(PauseFixture, TheWordCoversThePatchAndTheResumeRestoresItExactly) {
  // A word whose picture and mask differ: a diagonal band, coloured on black
  // above, black on white below.
  Surface& moji = g.sheets.get("MOJI");
  for (int y = 0; y < PauseWordH; ++y)
    for (int x = 0; x < PauseWordW; ++x) {
      const bool letter = (x + y) % 7 < 3;
      moji.set(x, y, letter ? Rgb(200, x, y) : Black);
      moji.set(x, PauseWordH + y, letter ? Black : White);
    }
  const std::vector<Pixel> before = g.s.PP.pixels();
  g.c.Paused = 1;
  ApplyPause(g);
  EXPECT_TRUE(g.menu.PAUSEYO.checked);
  for (int y = 0; y < PauseWordH; ++y)
    for (int x = 0; x < PauseWordW; ++x) {
      const Pixel under = before[std::size_t((80 + y) * 616 + 220 + x)];
      ASSERT_EQ(g.s.MSAV.at(x, y), under) << x << "," << y;
      // The mask with SRCAND, then the picture with SRCINVERT (pixels stay opaque).
      ASSERT_EQ(g.s.PP.at(220 + x, 80 + y), ((under & moji.at(x, PauseWordH + y)) ^ moji.at(x, y)) | Black) << x << "," << y;
    }
  EXPECT_EQ(g.s.PP.shown(), g.s.PP.pixels());  // and shown at once
  // Outside the patch nothing changed.
  EXPECT_EQ(g.s.PP.at(219, 80), before[80 * 616 + 219]);
  EXPECT_EQ(g.s.PP.at(420, 147), before[147 * 616 + 420]);
  TogglePause(g);
  EXPECT_EQ(g.c.Paused, 0);
  EXPECT_FALSE(g.menu.PAUSEYO.checked);
  EXPECT_EQ(g.s.PP.pixels(), before);
}

TEST_F(PauseFixture, ASecondPauseSavesThePatchWithTheWordInIt) {
  g.c.Paused = 1;
  ApplyPause(g);
  const std::vector<Pixel> withWord = g.s.PP.pixels();
  ApplyPause(g);
  g.c.Paused = 0;
  ApplyPause(g);
  EXPECT_EQ(g.s.PP.pixels(), withWord);  // the word stays until the next frame
}

TEST_F(PauseFixture, ResumeReadsTheMusicTableAgainAndRestartsTheStageMusic) {
  dir.write("stage3.mid", "MThd");
  dir.write("RURUVO.ini", "[MIDI]\nBGM 4=" + dir.file("stage3.mid") + "\nBGM12=spare.mid\n");
  g.c.StageNo = 3;
  TogglePause(g);
  EXPECT_EQ(g.c.BgmLoopOn, 0);
  TogglePause(g);
  EXPECT_EQ(g.c.BgmTable[12], dir.file("spare.mid"));  // a relative entry lies in the program folder
  EXPECT_EQ(g.c.BgmFile, dir.file("stage3.mid"));
  EXPECT_EQ(g.c.BgmLoopOn, 1);
  ASSERT_FALSE(hp.sequencer.log.empty());
  EXPECT_EQ(hp.sequencer.log.back(), "play " + dir.file("stage3.mid"));
  // With Sound Off the resume starts nothing.
  TogglePause(g);
  SoundOff(g);
  hp.sequencer.log.clear();
  TogglePause(g);
  EXPECT_TRUE(hp.sequencer.log.empty());
}

TEST_F(PauseFixture, OutsideAFightThereIsNoPause) {
  const std::vector<Pixel> before = g.s.PP.pixels();
  g.c.ScreenMode = ModeBusy;
  g.c.Paused = 1;
  ApplyPause(g);
  EXPECT_EQ(g.c.Paused, 0);
  EXPECT_FALSE(g.menu.PAUSEYO.checked);
  for (i16 mode : {ModeTitle, ModeSelect, ModeSetup}) {
    g.c.ScreenMode = mode;
    TogglePause(g);
    EXPECT_EQ(g.c.Paused, 0);
  }
  EXPECT_EQ(g.s.PP.pixels(), before);
}
