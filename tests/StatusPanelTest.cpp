/*
 * Checks the status panel's painters by reading their digits and colours back from the surfaces.
 * The fixture gives the sheets known digits and flat colours, a test sets figures in g.c or g.f
 * and calls the painters, and ReadDigits turns the pixels into text again. Surfaces are read in
 * two ways: at() gives what has been drawn, shown() what has reached the screen, and several tests
 * depend on the difference. The last test goes through the main window's own load instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/PanelRegions.h"
#include "fight/StatusPanel.h"
#include "platform/headless/Headless.h"
#include "shell/Settings.h"
#include "tests/RoundFixture.h"
#include "tests/ShellFixture.h"

using namespace iv;

namespace {

using ivtest::ReadDigits;
constexpr auto SmallColour = ivtest::SmallDigitColour;
constexpr auto BigColour = ivtest::BigDigitColour;
constexpr Pixel ClockBackground = Rgb(1, 2, 3);
constexpr Pixel EqualsColour = Rgb(200, 0, 200);

struct PainterFixture : ::testing::Test {
  headless::HeadlessPlatform hp;
  Game g{hp.platform};

  PainterFixture() {
    ivtest::PaintDigitSheet(g);
    Surface& panel = g.sheets.get("PANEL");
    const auto& box = panel::ClockBox;
    // fillBox includes its far corner, hence the - 1.
    panel.fillBox(box.x, box.y, box.x + box.w - 1, box.y + box.h - 1, ClockBackground);
    Surface& moji = g.sheets.get("MOJI");
    // Nothing else in the fixture has this colour, so finding it on PP proves the equals sign was
    // copied.
    moji.fillBox(211, 780, 230, 796, EqualsColour);
    moji.fillBox(231, 780, 250, 796, Black);
    g.s.Picture1.setVisible(true);
    g.s.TIMP.setVisible(true);
    g.s.PP.setVisible(true);
  }

  // Seven digits, 15 px apart, from (506, 398).
  std::string Score() const { return ReadDigits(g.s.Picture1, 506, 398, 7, 15, SmallColour); }
};

}  // namespace

TEST_F(PainterFixture, ScoreShowsSevenDigitsWithLeadingZeros) {
  // 32767 is the largest i16. 305 follows it, so digits left over from the longer figure would
  // show.
  for (auto [score, text] : {std::pair<i16, const char*>{0, "0000000"}, {32767, "0032767"}, {305, "0000305"}}) {
    g.c.Score = score;
    SCORE_NUM(g);
    EXPECT_EQ(Score(), text);
  }
  // Drawn and shown at once.
  EXPECT_EQ(g.s.Picture1.shown()[(398 + 9) * 636 + 506 + 7], SmallColour(0));
}

TEST_F(PainterFixture, RoundAndStrengthDigits) {
  g.f.roundNumber = 4;
  g.c.StrengthLevel = 6;
  ROUND_NUM(g);
  STAGE_NUM(g);
  EXPECT_EQ(ReadDigits(g.s.Picture1, 398, 398, 1, 15, SmallColour), "4");
  EXPECT_EQ(ReadDigits(g.s.Picture1, 289, 398, 1, 15, SmallColour), "6");
}

TEST_F(PainterFixture, ClockBoxIsClearedToItsOwnPictureThenDrawn) {
  // Falling figures on one box: a 9 that was not cleared would spoil the 05 after it.
  for (auto [time, text] : {std::pair<i16, const char*>{99, "99"}, {5, "05"}, {0, "00"}}) {
    g.f.roundTime = time;
    TIMER_NUM(g);
    EXPECT_EQ(ReadDigits(g.s.TIMP, 0, 2, 2, 23, BigColour), text);
    EXPECT_EQ(ivtest::ShownClock(g.s.TIMP), text);
    // Between and beside the digits the box's background shows.
    EXPECT_EQ(g.s.TIMP.at(22, 10), ClockBackground);
    EXPECT_EQ(g.s.TIMP.at(47, 10), ClockBackground);
    // The digits start at y 2, so row 0 is never covered.
    EXPECT_EQ(g.s.TIMP.at(10, 0), ClockBackground);
  }
}

TEST_F(PainterFixture, ClockBoxWaitsForItsRefreshWhileTheRoundFlowRuns) {
  g.f.roundTime = 99;
  TIMER_NUM(g);
  // With Timer8 running, TIMER_NUM draws but no longer shows: the box holds 42 while the screen
  // keeps the 99 drawn before the timer started.
  g.t.Timer8.start(1);
  g.f.roundTime = 42;
  TIMER_NUM(g);
  EXPECT_EQ(ReadDigits(g.s.TIMP, 0, 2, 2, 23, BigColour), "42");
  EXPECT_EQ(ivtest::ShownClock(g.s.TIMP), "99");
}

TEST_F(PainterFixture, BonusLinesShowTheFigureEqualsTenTimesIt) {
  for (auto [figure, first, second] :
       {std::tuple<i16, const char*, const char*>{7, "07", "070"}, {32, "32", "320"}, {0, "00", "000"}}) {
    g.f.bonusFigure = figure;
    VIT_NUM(g);
    TIM_NUM(g);
    // The two painters share bonusFigure and differ in their row, one at y 180 and the other at
    // 210.
    for (int y : {180, 210}) {
      EXPECT_EQ(ReadDigits(g.s.PP, 309, y, 2, 23, BigColour), first);
      EXPECT_EQ(ReadDigits(g.s.PP, 449, y, 3, 23, BigColour), second);
      EXPECT_EQ(g.s.PP.at(429 + 5, y + 9 + 5), EqualsColour);
    }
  }
}

TEST_F(PainterFixture, CreditsAreOneBigDigitLeftForTheCallerToShow) {
  g.c.Continues = 0;
  CREDIT_NUM(g);
  // Two cells are read on purpose: the ? stands for a cell with no known digit, so a second digit
  // would be noticed.
  EXPECT_EQ(ReadDigits(g.s.PP, 557, 250, 2, 23, BigColour), "0?");
  // The same digit is missing from the shown picture, because the caller has to show PP itself.
  EXPECT_NE(g.s.PP.shown()[(250 + 9) * 616 + 557 + 7], BigColour(0));
}

TEST_F(PainterFixture, LampsAndLifeBars) {
  PutOutRoundLamps(g);
  LightHeroLamp(g, 2);
  LightOpponentLamp(g, 1);
  LightOpponentLamp(g, 3);  // no such lamp: nothing drawn
  // Colour 13 is a lit lamp, 7 one that is out; lighting lamp 2 leaves the lamp at x 277 out.
  EXPECT_EQ(g.s.Picture1.at(266, 7), QBColor(13));
  EXPECT_EQ(g.s.Picture1.at(272, 13), QBColor(13));
  EXPECT_EQ(g.s.Picture1.at(277, 7), QBColor(7));
  EXPECT_EQ(g.s.Picture1.at(352, 13), QBColor(13));
  EXPECT_EQ(g.s.Picture1.at(363, 7), QBColor(7));
  EXPECT_EQ(g.s.Picture1.at(370, 7), Black);

  g.f.heroLife = 10;
  DrawHeroLifeBar(g);
  EXPECT_EQ(g.s.Picture1.at(56, 30), QBColor(12));
  // Life is kept at the bar's right end: with 10 left the colour changes at 280 - 10 = 270, so 269
  // is already empty.
  EXPECT_EQ(g.s.Picture1.at(269, 30), QBColor(12));
  EXPECT_EQ(g.s.Picture1.at(270, 30), QBColor(14));
  EXPECT_EQ(g.s.Picture1.at(280, 44), QBColor(14));
}

TEST(StatusPanelAtLoad, TheMainWindowsLoadGivesThePanelAndClockBoxTheirStoredPictures) {
  ivtest::ShellGame s;
  s.dir.write("RURUVO.ini", s.completeMusic());
  ReadMusicTable(s.g, 11);
  Surface& panel = s.g.sheets.get("PANEL");
  const auto& box = panel::ClockBox;
  // The sheet needs its colours before LoadMainWindow, which copies from it.
  panel.fillBox(box.x, box.y, box.x + box.w - 1, box.y + box.h - 1, ClockBackground);
  panel.fillBox(296, 2, 344, 17, Rgb(9, 9, 90));  // the TIME caption
  LoadMainWindow(s.g);
  // The caption keeps its sheet position on Picture1, while TIMP has the clock box's corner as its
  // origin.
  EXPECT_EQ(s.g.s.Picture1.at(300, 5), Rgb(9, 9, 90));
  EXPECT_EQ(s.g.s.TIMP.at(10, 10), ClockBackground);
}
