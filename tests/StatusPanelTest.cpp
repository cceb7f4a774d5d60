/*
 * Checks the painters of the fight's status panel by their pixels. Known colours are painted into
 * the sheets first, a value is set in the game state, the painter is called, and digits or boxes
 * are found again by colour on Picture1, TIMP or PP. Reading a surface with at() gives what has
 * been drawn, while shown() gives what has reached the display, and several tests depend on the
 * two differing. The last test goes through the main window's load instead of a painter.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/PanelRegions.h"
#include "fight/StatusPanel.h"
#include "platform/headless/Headless.h"
#include "shell/Settings.h"
#include "tests/RoundFixture.h"
#include "tests/ShellFixture.h"
#include "tests/SheetColours.h"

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

  // The sheets must be painted before a painter runs, since it copies from them. Box corners are
  // inclusive, hence the - 1: x 211 to 230 and y 780 to 796 make the 20 x 17 equals sign.
  PainterFixture() {
    ivtest::PaintDigitSheet(g);
    Surface& panel = g.sheets.get("PANEL");
    const auto& box = panel::ClockBox;
    panel.fillBox(box.x, box.y, box.x + box.w - 1, box.y + box.h - 1, ClockBackground);
    Surface& moji = g.sheets.get("MOJI");
    moji.fillBox(211, 780, 230, 796, EqualsColour);
    moji.fillBox(231, 780, 250, 796, Black);
    g.s.Picture1.setVisible(true);
    g.s.TIMP.setVisible(true);
    g.s.PP.setVisible(true);
  }

  std::string Score() const { return ReadDigits(g.s.Picture1, 506, 398, 7, 15, SmallColour); }
};

}  // namespace

TEST_F(PainterFixture, ScoreShowsSevenDigitsWithLeadingZeros) {
  // The largest i16 has five digits, so at least two of the seven places hold a leading zero.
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
  // The longest figure comes first, and the box is not cleared here between passes, so remains of
  // 99 under 05 would spoil the reading.
  for (auto [time, text] : {std::pair<i16, const char*>{99, "99"}, {5, "05"}, {0, "00"}}) {
    g.f.roundTime = time;
    TIMER_NUM(g);
    EXPECT_EQ(ReadDigits(g.s.TIMP, 0, 2, 2, 23, BigColour), text);
    EXPECT_EQ(ivtest::ShownClock(g.s.TIMP), text);
    // Between and beside the digits the box's background shows.
    EXPECT_EQ(g.s.TIMP.at(22, 10), ClockBackground);
    EXPECT_EQ(g.s.TIMP.at(47, 10), ClockBackground);
    EXPECT_EQ(g.s.TIMP.at(10, 0), ClockBackground);
  }
}

TEST_F(PainterFixture, ClockBoxWaitsForItsRefreshWhileTheRoundFlowRuns) {
  g.f.roundTime = 99;
  TIMER_NUM(g);
  // The first call has already shown 99. With Timer8 running, the second changes the drawn picture
  // to 42 and leaves the display alone.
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
    // Both painters read the same bonusFigure, so the two rows, 30 px apart, must agree: 32 gives
    // 32 and 320 on both.
    for (int y : {180, 210}) {
      EXPECT_EQ(ReadDigits(g.s.PP, 309, y, 2, 23, BigColour), first);
      EXPECT_EQ(ReadDigits(g.s.PP, 449, y, 3, 23, BigColour), second);
      EXPECT_EQ(g.s.PP.at(429 + 5, y + 9 + 5), EqualsColour);
      // The 20 x 17 sign from (429, y + 9), and not a column or row beyond.
      EXPECT_EQ(g.s.PP.at(429, y + 9), EqualsColour);
      EXPECT_EQ(g.s.PP.at(448, y + 25), EqualsColour);
      EXPECT_NE(g.s.PP.at(428, y + 9), EqualsColour);
      EXPECT_NE(g.s.PP.at(429, y + 8), EqualsColour);
      EXPECT_NE(g.s.PP.at(448, y + 26), EqualsColour);
    }
  }
}

TEST_F(PainterFixture, CreditsAreOneBigDigitLeftForTheCallerToShow) {
  g.c.Continues = 0;
  CREDIT_NUM(g);
  // Two places are read although one digit is expected; the question mark stands for a place where
  // no digit was recognised.
  EXPECT_EQ(ReadDigits(g.s.PP, 557, 250, 2, 23, BigColour), "0?");
  EXPECT_NE(g.s.PP.shown()[(250 + 9) * 616 + 557 + 7], BigColour(0));
}

TEST_F(PainterFixture, LampsAndLifeBars) {
  // Putting out comes first, so the lamps not lit afterwards keep colour 7. Neighbouring lamps are
  // 11 px apart, which puts x 370 where a third opponent lamp would stand.
  PutOutRoundLamps(g);
  LightHeroLamp(g, 2);
  LightOpponentLamp(g, 1);
  LightOpponentLamp(g, 3);  // no such lamp: nothing drawn
  EXPECT_EQ(g.s.Picture1.at(266, 7), QBColor(13));
  EXPECT_EQ(g.s.Picture1.at(272, 13), QBColor(13));
  EXPECT_EQ(g.s.Picture1.at(277, 7), QBColor(7));
  EXPECT_EQ(g.s.Picture1.at(352, 13), QBColor(13));
  EXPECT_EQ(g.s.Picture1.at(363, 7), QBColor(7));
  EXPECT_EQ(g.s.Picture1.at(370, 7), Black);

  // The bar empties from the left: its right end is x 280, so life 10 keeps colour 14 from 280 -
  // 10 = 270 onwards, and 269 already has colour 12.
  g.f.heroLife = 10;
  DrawHeroLifeBar(g);
  EXPECT_EQ(g.s.Picture1.at(56, 30), QBColor(12));
  EXPECT_EQ(g.s.Picture1.at(269, 30), QBColor(12));
  EXPECT_EQ(g.s.Picture1.at(270, 30), QBColor(14));
  EXPECT_EQ(g.s.Picture1.at(280, 44), QBColor(14));
}

// The small faces, 32 x 32 at (32n, 460) in FACE: the hero's at (12, 15),
// the opponent's at (592, 15); his name plate, 138 x 22 at (138 (n - 1), 1210)
// in DORBMP, at (446, 0).
TEST_F(PainterFixture, SmallFacesAndNamePlateStandAtTheirPlaces) {
  // Faces take red 40 to 46 and name plates 51 to 56, so no two pictures share a colour and a
  // wrong one cannot be mistaken for the right one.
  auto colourOf = [](int n) { return Rgb(40 + n, 200, 1); };
  Surface& face = g.sheets.get("FACE");
  for (int n = 0; n <= 6; ++n) face.fillBox(32 * n, 460, 32 * n + 31, 491, colourOf(n));
  Surface& dor = g.sheets.get("DORBMP");
  for (int n = 1; n <= 6; ++n) dor.fillBox(138 * (n - 1), 1210, 138 * n - 1, 1231, colourOf(10 + n));
  for (i16 opponent : {i16(1), i16(3), i16(6)}) {
    SCOPED_TRACE(opponent);
    // Without this, the hero's face from the previous pass would still be found even if nothing
    // were drawn.
    g.s.Picture1.clear(Black);
    g.c.OpponentNo = opponent;
    DrawSmallFaces(g);
    DrawNamePlate(g);
    EXPECT_EQ(ivtest::Find(g.s.Picture1, colourOf(0)), (ivtest::Box{12, 15, 32, 32}));
    EXPECT_EQ(ivtest::Find(g.s.Picture1, colourOf(opponent)), (ivtest::Box{592, 15, 32, 32}));
    EXPECT_EQ(ivtest::Find(g.s.Picture1, colourOf(10 + opponent)), (ivtest::Box{446, 0, 138, 22}));
  }
}

// Full bars: yellow over x 56..280 and 355..579, rows 22..44.
TEST_F(PainterFixture, FullLifeBarsFillBothBoxes) {
  g.s.Picture1.clear(Black);
  DrawFullLifeBars(g);
  for (int y : {22, 44}) {
    // The corners of both bars, then the columns just outside them; the loop below does the same
    // for the rows.
    for (int x : {56, 280, 355, 579}) EXPECT_EQ(g.s.Picture1.at(x, y), QBColor(14)) << x << ", " << y;
    for (int x : {55, 281, 354, 580}) EXPECT_EQ(g.s.Picture1.at(x, y), Black) << x << ", " << y;
  }
  for (int x : {56, 280, 355, 579}) {
    EXPECT_EQ(g.s.Picture1.at(x, 21), Black);
    EXPECT_EQ(g.s.Picture1.at(x, 45), Black);
  }
}

TEST(StatusPanelAtLoad, TheMainWindowsLoadGivesThePanelAndClockBoxTheirStoredPictures) {
  ivtest::ShellGame s;
  s.dir.write("RURUVO.ini", s.completeMusic());
  ReadMusicTable(s.g, 11);
  // Painted before the load, which copies from this sheet. The caption keeps its sheet position on
  // Picture1, while the clock box lands at TIMP's own origin.
  Surface& panel = s.g.sheets.get("PANEL");
  const auto& box = panel::ClockBox;
  panel.fillBox(box.x, box.y, box.x + box.w - 1, box.y + box.h - 1, ClockBackground);
  panel.fillBox(296, 2, 344, 17, Rgb(9, 9, 90));  // the TIME caption
  LoadMainWindow(s.g);
  EXPECT_EQ(s.g.s.Picture1.at(300, 5), Rgb(9, 9, 90));
  EXPECT_EQ(s.g.s.TIMP.at(10, 10), ClockBackground);
}
