#include <gtest/gtest.h>

#include <map>

#include "assets/FrontRegions.h"
#include "frontend/Title.h"
#include "platform/headless/Headless.h"
#include "platform/qtgui/QtText.h"
#include "tests/TestFolder.h"

using namespace iv;

namespace {

struct TitleFixture : ::testing::Test {
  ivtest::TempFolder dir;
  headless::HeadlessPlatform hp;
  Game g{hp.platform};
  int introTicks = 0;
  std::map<int, int> phaseStartedAt;  // phase -> intro tick after which it holds

  TitleFixture() {
    g.c.AppFolder = dir.folder();
    g.sheets.attach(&hp.sheets, dir.folder());
    for (int e : {0, 10}) {
      g.c.BgmTable[std::size_t(e)] = dir.file("bgm" + std::to_string(e) + ".mid");
      dir.write("bgm" + std::to_string(e) + ".mid", "MThd");
    }
    for (const char* name : {"ザザー.WAV", "臭魂？.WAV"}) dir.write(name, "RIFF");
    // Count the intro's own ticks, whatever blocking sounds do to the clock.
    auto tick = g.t.Timer11.onTick;
    g.t.Timer11.onTick = [this, tick] {
      tick();
      ++introTicks;
      if (!phaseStartedAt.count(g.title.logoPhase)) phaseStartedAt[g.title.logoPhase] = introTicks;
    };
  }
  bool musicOpened(int entry) const {
    for (const auto& line : hp.sequencer.log)
      if (line == "open " + g.c.BgmTable[std::size_t(entry)]) return true;
    return false;
  }
  void runIntroTicks(int n) {
    const int until = introTicks + n;
    hp.runUntil([&] { return introTicks >= until; }, 10 * n + 100);
  }
};

}  // namespace

TEST_F(TitleFixture, LogoIntroRunsItsPhasesThenStartsTheTitleAndItsMusic) {
  EnterTitle(g);
  EXPECT_EQ(g.c.ScreenMode, ModeTitle);
  EXPECT_TRUE(g.s.TIPIC.visible());
  EXPECT_EQ(g.s.TIPIC.at(300, 200), QBColor(15));

  runIntroTicks(226);
  // Each phase begins after the ticks of all before it (28, 17, 18, 17, 27, 15, 54 + 50).
  const std::map<int, int> expected{{0, 1}, {1, 28}, {2, 45}, {3, 63}, {4, 80}, {5, 107}, {6, 122}, {7, 226}};
  EXPECT_EQ(phaseStartedAt, expected);
  // Nothing of the animated title yet, and no music during the intro.
  EXPECT_FALSE(g.t.Timer9.running());
  EXPECT_FALSE(g.t.Timer10.running());
  EXPECT_TRUE(hp.sequencer.log.empty());

  // The static starts on the animation's fourth tick and does not hold; the
  // maker's voice comes with the final still and holds everything.
  ASSERT_EQ(hp.wave.played.size(), 2u);
  EXPECT_EQ(hp.wave.played[0].path, dir.file("ザザー.WAV"));
  EXPECT_FALSE(hp.wave.played[0].wait);
  EXPECT_EQ(hp.wave.played[1].path, dir.file("臭魂？.WAV"));
  EXPECT_TRUE(hp.wave.played[1].wait);
  EXPECT_EQ(g.title.logoLoops, 0);  // the slide is over

  runIntroTicks(1);
  EXPECT_FALSE(g.t.Timer11.running());
  EXPECT_EQ(g.t.Timer9.interval(), 1);
  EXPECT_EQ(g.t.Timer10.interval(), 100);
  EXPECT_TRUE(musicOpened(0));
  EXPECT_EQ(g.c.BgmFile, g.c.BgmTable[0]);
  EXPECT_EQ(g.c.BgmLoopOn, 1);
  EXPECT_EQ(g.title.titleFlyerA.x, 640);
  EXPECT_EQ(g.title.titleFlyerB.x, -100);
  EXPECT_EQ(introTicks, 227);
}

TEST_F(TitleFixture, TheSoundsComeOnTheirTicks) {
  std::vector<int> soundAtIntroTick;
  auto play = g.t.Timer11.onTick;
  std::size_t seen = 0;
  g.t.Timer11.onTick = [&] {
    play();
    if (hp.wave.played.size() > seen) {
      seen = hp.wave.played.size();
      soundAtIntroTick.push_back(introTicks);
    }
  };
  EnterTitle(g);
  runIntroTicks(227);
  // The fourth tick of the animation (123..176) and the first tick of the still.
  EXPECT_EQ(soundAtIntroTick, (std::vector<int>{126, 177}));
}

TEST_F(TitleFixture, LeavingMidwayStopsTheIntroAndStartsOnlyTheModeSelectMusic) {
  EnterTitle(g);
  runIntroTicks(100);
  ASSERT_EQ(g.title.logoPhase, 4);
  g.s.Picture1.clear(QBColor(13));  // lamps lit by the last run
  LeaveTitle(g);
  for (int x : {266, 277, 352, 363}) {
    EXPECT_EQ(g.s.Picture1.at(x, 7), QBColor(7)) << x;
    EXPECT_EQ(g.s.Picture1.at(x + 6, 13), QBColor(7)) << x;
  }
  EXPECT_FALSE(g.t.Timer11.running());
  EXPECT_FALSE(g.t.Timer9.running());
  EXPECT_FALSE(g.t.Timer10.running());
  EXPECT_FALSE(musicOpened(0));
  EXPECT_TRUE(musicOpened(10));
  EXPECT_EQ(g.c.ScreenMode, ModeSelect);
  EXPECT_EQ(g.title.titleShown, 0);
  EXPECT_FALSE(g.s.TIPIC.visible());
  EXPECT_EQ(g.t.titi.interval(), 10);
  EXPECT_TRUE(g.menu.GOTIT.enabled);
  EXPECT_FALSE(g.menu.PAUSEYO.enabled);

  // Back to the title later: the half-run intro is cleared by one tick, then
  // starts again from its first phase.
  g.t.titi.stop();
  g.title.logoIntroArmed = 0;
  EnterTitle(g);
  phaseStartedAt.clear();
  const int before = introTicks;
  runIntroTicks(1);
  EXPECT_EQ(g.title.logoPhase, 0);
  EXPECT_EQ(g.title.logoSize, 0);
  runIntroTicks(28);
  EXPECT_EQ(phaseStartedAt.at(1) - before, 1 + 28);
}

TEST_F(TitleFixture, AClickDuringTheEndingDoesNothing) {
  g.title.endingShown = 1;
  g.c.ScreenMode = ModeTitle;
  LeaveTitle(g);
  EXPECT_EQ(g.c.ScreenMode, ModeTitle);
  EXPECT_FALSE(g.t.titi.running());
}

TEST_F(TitleFixture, TheParadeEndsOnTheTitleLogoAndBirdsTurnAtTheBands) {
  EnterTitle(g);
  runIntroTicks(227);
  for (int i = 0; i < 60 * 6 + 40; ++i) TitleParadeTick(g);
  EXPECT_EQ(g.title.paradeIndex, 5);

  g.title.titleFlyerA = TitleFlyer{300, 470, 1, 19, 0, 0};
  TitleFlyersTick(g);
  EXPECT_EQ(g.title.titleFlyerA.y, 486);
  EXPECT_EQ(g.title.titleFlyerA.dir, -1);  // past the bottom band: turns at once
  EXPECT_EQ(g.title.titleFlyerA.ticks, 0);
}

TEST_F(TitleFixture, BackToTitleAnsweredNoChangesNothingAndYesStartsAFreshRun) {
  EnterTitle(g);
  LeaveTitle(g);
  g.c.Continues = -1;
  g.run.oppBeaten[3] = 1;
  headless::ScriptedUi::Answer no, yes;
  no.button = 1;
  yes.button = 0;
  hp.ui.answers.push_back(no);
  BackToTitle(g);
  EXPECT_EQ(g.c.ScreenMode, ModeSelect);
  EXPECT_TRUE(g.t.titi.running());
  EXPECT_EQ(g.run.oppBeaten[3], 1);

  hp.ui.answers.push_back(yes);
  BackToTitle(g);
  EXPECT_EQ(g.c.ScreenMode, ModeTitle);
  EXPECT_FALSE(g.t.titi.running());
  EXPECT_EQ(g.c.Continues, 2);
  EXPECT_EQ(g.run.oppBeaten[3], 0);
  EXPECT_TRUE(g.s.TIPIC.visible());
  EXPECT_EQ(g.t.Timer11.interval(), 1);
}

// What the title shows after each tick of its birds is that tick's own
// picture: the background with both birds where the tick drew them, never
// an earlier frame. On the painted sheets, so that the birds are really there.
TEST_F(TitleFixture, EachTickOfTheBirdsShowsItsOwnFrame) {
  QtSheetLoader loader;
  g.sheets.attach(&loader, IRONVALE_PROGRAM_DIR);
  EnterTitle(g);
  runIntroTicks(227);  // the intro's last tick starts the birds
  ASSERT_TRUE(g.t.Timer9.running());
  g.t.Timer10.stop();  // the parade repaints the background: not what is looked at here
  const Surface& sheet = g.sheets.get("TITLE");
  for (int tick = 0; tick < 12; ++tick) {
    const TitleFlyer a = g.title.titleFlyerA, b = g.title.titleFlyerB;
    hp.runTicks(1);
    Surface frame(g.s.TIPIC.width(), g.s.TIPIC.height());
    BitBlt(frame, 0, 0, 640, 480, g.title.BG, 0, 0, Rop::SrcCopy);
    MaskedBlt(frame, a.x, a.y, TitleFlyerW, TitleFlyerH, sheet, TitleBirdAPicX, TitleBirdY + TitleFlyerH * a.wing,
              TitleBirdAMaskX, TitleBirdY + TitleFlyerH * a.wing);
    MaskedBlt(frame, b.x, b.y, TitleFlyerW, TitleFlyerH, sheet, TitleBirdBPicX, TitleBirdY + TitleFlyerH * b.wing,
              TitleBirdBMaskX, TitleBirdY + TitleFlyerH * b.wing);
    ASSERT_EQ(g.s.TIPIC.shown(), frame.pixels()) << "after bird tick " << tick;
  }
}
