/*
 * Ticks the round clock of a prepared fight and reads back the counter, the drawn digits, the play
 * field and the fighters' states. The fixture leaves the count at 99 with Timer1 running; tests
 * call RoundClockTick directly or let hp.runTicks fire the timer. A tick draws the count it finds,
 * then lowers it, so the digits run one ahead of roundTime until a tick that finds 0 ends the
 * round.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "fight/RoundClock.h"
#include "shell/Sound.h"
#include "tests/RoundFixture.h"

using namespace iv;

namespace {

// The pixel scan finds the word by this colour alone, so the same colour shown elsewhere would
// stretch the measured box.
constexpr Pixel TimeUpColour = Rgb(250, 10, 10);

struct ClockFixture : ivtest::RoundFixture {
  ClockFixture() {
    TakeStagePicture(g);
    ivtest::PaintDigitSheet(g);
    // TIME UP as a flat red word under an all-black mask.
    Surface& moji = g.sheets.get("MOJI");
    moji.fillBox(0, 616, 299, 695, TimeUpColour);
    moji.fillBox(0, 696, 299, 775, Black);
    // A fight in progress, with its music and clock.
    g.c.ScreenMode = ModeFight;
    StartSceneMusic(g, 2);
    g.f.roundTime = 99;
    g.t.Timer1.start(1000);
  }
};

}  // namespace

TEST_F(ClockFixture, NinetyNineStaysTwoSecondsAndTimeIsUpOnTheHundredthTick) {
  RoundClockTick(g);
  EXPECT_EQ(g.f.roundTime, 98);
  EXPECT_EQ(ivtest::ShownClock(g.s.TIMP), "99");
  RoundClockTick(g);
  EXPECT_EQ(ivtest::ShownClock(g.s.TIMP), "98");
  // After tick k roundTime is 99 - k and the digits read 100 - k, so tick 99 leaves 0 and 01.
  for (int k = 3; k < 100; ++k) RoundClockTick(g);
  EXPECT_EQ(g.f.roundTime, 0);
  EXPECT_EQ(ivtest::ShownClock(g.s.TIMP), "01");
  EXPECT_TRUE(g.t.Timer1.running());
  EXPECT_TRUE(hp.wave.played.empty());

  RoundClockTick(g);
  EXPECT_EQ(g.f.roundTime, 0);
  EXPECT_EQ(ivtest::ShownClock(g.s.TIMP), "00");
  EXPECT_FALSE(g.t.Timer1.running());
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"TIMEUP.WAV"}));
  EXPECT_EQ(g.c.BgmLoopOn, 0);
  EXPECT_EQ(g.c.OpenMidiFile, "");
  EXPECT_EQ(g.c.ScreenMode, ModeBusy);
  // The word is still on screen, but the field under it is clean again.
  EXPECT_EQ(g.s.PP.shown()[100 * 616 + 300], TimeUpColour);
  EXPECT_EQ(g.s.PP.at(300, 100), g.s.BACK.at(300 + g.f.scrollX, 100 + g.f.scrollY));
  // TIME UP stands at (170, 64), the whole of its 300x80 picture; the
  // field is clean again over all of it.
  int x0 = 616, y0 = 480, x1 = -1, y1 = -1;
  const auto& shown = g.s.PP.shown();
  for (int i = 0; i < int(shown.size()); ++i) {
    if (shown[std::size_t(i)] != TimeUpColour) continue;
    x0 = std::min(x0, i % 616), x1 = std::max(x1, i % 616);
    y0 = std::min(y0, i / 616), y1 = std::max(y1, i / 616);
  }
  EXPECT_EQ(x0, 170);
  EXPECT_EQ(y0, 64);
  EXPECT_EQ(x1, 170 + 299);
  EXPECT_EQ(y1, 64 + 79);
  for (auto [x, y] : {std::pair{170, 64}, {469, 64}, {170, 143}, {469, 143}})
    EXPECT_EQ(g.s.PP.at(x, y), g.s.BACK.at(x + g.f.scrollX, y + g.f.scrollY)) << x << ", " << y;
}

TEST_F(ClockFixture, RunsOnTimer1AtItsSystemTickPace) {
  // The 1000 ms interval takes 19 system ticks, so 57 of them lower the clock from 99 to 96.
  hp.runTicks(19 * 3);
  EXPECT_EQ(g.f.roundTime, 96);
}

TEST_F(ClockFixture, APausedMinuteChangesNothing) {
  RoundClockTick(g);
  RoundClockTick(g);
  g.c.Paused = 1;
  // Sixty periods pass while paused, and the resume must not make up for them.
  hp.runTicks(19 * 60);
  EXPECT_EQ(g.f.roundTime, 97);
  EXPECT_EQ(ivtest::ShownClock(g.s.TIMP), "98");
  g.c.Paused = 0;
  RoundClockTick(g);
  EXPECT_EQ(g.f.roundTime, 96);
}

TEST_F(ClockFixture, TimeUpDecidesOnLife) {
  struct Case {
    i16 hero, opp, loseBefore;
    i16 heroState, oppState, loseAfter;
  };
  // Less life loses. The hero's loss adds one to LoseCount, which stays at 99 once there; a draw
  // counts no loss.
  const Case cases[] = {
      {120, 80, 3, FighterVictory, FighterTimeOver, 3},
      {80, 120, 3, FighterTimeOver, FighterVictory, 4},
      {80, 120, 99, FighterTimeOver, FighterVictory, 99},
      {100, 100, 3, FighterTimeOver, FighterTimeOver, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hero << " to " << c.opp);
    g.f.heroLife = c.hero;
    g.f.oppLife = c.opp;
    g.c.LoseCount = c.loseBefore;
    // Nonzero leftovers of a move, so that the zeros checked below prove a reset.
    g.f.heroState = FighterKick;
    g.f.heroMoveStep = 3;
    g.f.oppPoseShown = 1;
    g.f.oppMoveTicks = 12;
    g.f.loserSettled = 1;
    // With 0 here a single tick ends the round; Timer1 starts anew because the case before stopped
    // it.
    g.f.roundTime = 0;
    g.t.Timer1.start(1000);
    RoundClockTick(g);
    EXPECT_EQ(g.f.heroState, c.heroState);
    EXPECT_EQ(g.f.oppState, c.oppState);
    EXPECT_EQ(g.c.LoseCount, c.loseAfter);
    // Moves left at once; the fighters' steps play out the poses.
    EXPECT_EQ(g.f.heroMoveStep, 0);
    EXPECT_EQ(g.f.oppPoseShown, 0);
    EXPECT_EQ(g.f.oppMoveTicks, 0);
    EXPECT_EQ(g.f.loserSettled, 0);
  }
}
