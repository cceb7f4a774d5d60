/*
 * Drives the mode select screen on the headless platform, from pointer and key input through to
 * the mode it leads to. The fixture passes through the title first, so its tests begin on the mode
 * select with Scenario lit. Pointer tests move before they press, because a press acts on the icon
 * found by the last move. The remaining tests cover the stars, the wait screen, the popup menu in
 * a fight and the random draw that starts a scenario run.
 */
#include <gtest/gtest.h>

#include "frontend/FreeBattle.h"
#include "frontend/ModeSelect.h"
#include "frontend/Title.h"
#include "platform/headless/Headless.h"
#include "shell/MainWindow.h"
#include "tests/TestFolder.h"

using namespace iv;

namespace {

// The order of the members matters: g is built from hp.platform, so hp has to be constructed
// before it.
struct ModeSelectFixture : ::testing::Test {
  ivtest::TempFolder dir;
  headless::HeadlessPlatform hp;
  Game g{hp.platform};
  ModeSelectFixture() {
    g.c.AppFolder = dir.folder();
    g.sheets.attach(&hp.sheets, dir.folder());
    g.c.KeyTable = {38, 40, 37, 39, 88, 90, 27};
    dir.write("スチャッ.WAV", "RIFF");
    EnterTitle(g);
    LeaveTitle(g);
  }
  // Pointer moves come in twips.
  void hover(int px, int py) { HoverModeButton(g, 0, 0, px * 15, py * 15); }
};

}  // namespace

// The boxes span x 145 to 245 and 377 to 477, both y 121 to 206. Each edge is tried with the pixel
// just beyond it.
TEST_F(ModeSelectFixture, TheIconsHitBoxesIncludeTheirEdges) {
  struct Case {
    int x, y;
    int hover;     // iconHover after the move
    int gameType;  // the lit icon after the move
  } cases[] = {
      {145, 150, 1, 1}, {245, 150, 1, 1}, {144, 150, 0, 1}, {246, 150, 0, 1},
      {200, 121, 1, 1}, {200, 206, 1, 1}, {200, 120, 0, 1}, {200, 207, 0, 1},
      {377, 150, 1, 2}, {477, 150, 1, 2}, {376, 150, 0, 1}, {478, 150, 0, 1},
      {400, 121, 1, 2}, {400, 206, 1, 2}, {400, 120, 0, 1}, {400, 207, 0, 1},
  };
  for (const Case& c : cases) {
    // The lit icon outlasts the hover, so without this reset the miss at 376 would still read 2
    // from the hit at 477 before it.
    g.modeSelect.gameType = GameScenario;
    hover(c.x, c.y);
    EXPECT_EQ(g.modeSelect.iconHover, c.hover) << c.x << "," << c.y;
    EXPECT_EQ(g.modeSelect.gameType, c.gameType) << c.x << "," << c.y;
  }
}

TEST_F(ModeSelectFixture, LeavingAnIconKeepsItLit) {
  hover(400, 150);
  hover(10, 10);
  EXPECT_EQ(g.modeSelect.iconHover, 0);
  EXPECT_EQ(g.modeSelect.gameType, GameFreeBattle);
}

TEST_F(ModeSelectFixture, APressOutsideTheIconsAndAReleaseDoNothing) {
  hover(300, 40);
  // The pointer rests above and between the icons, so the last move has left no icon to press.
  PressModeButton(g, 1, 0, 0, 0);
  ReleaseModeButton(g, 1, 0, 300 * 15, 150 * 15);
  EXPECT_EQ(g.c.ScreenMode, ModeSelect);
  EXPECT_TRUE(g.t.titi.running());
  EXPECT_TRUE(hp.wave.played.empty());
}

TEST_F(ModeSelectFixture, APressOnFreeBattleReleasedElsewhereOpensThePanel) {
  hover(400, 150);
  // The press itself carries 0, 0 and still takes icon 2, since the move before it decides.
  PressModeButton(g, 1, 0, 0, 0);
  EXPECT_EQ(g.modeSelect.iconPressed, 2);
  hover(10, 10);
  ReleaseModeButton(g, 1, 0, 10 * 15, 10 * 15);
  EXPECT_FALSE(g.t.titi.running());
  ASSERT_FALSE(hp.wave.played.empty());
  EXPECT_EQ(hp.wave.played.front().path, dir.file("スチャッ.WAV"));
  EXPECT_TRUE(hp.wave.played.front().wait);  // the confirmation sound holds everything
  EXPECT_EQ(g.c.ScreenMode, ModeSetup);
  EXPECT_TRUE(g.panel.visible);
  EXPECT_EQ(g.t.FIRE.interval(), 10);
}

TEST_F(ModeSelectFixture, TheKeysMoveTheChoiceAndEnterConfirmsIt) {
  ModeSelectKeyDown(g, 39);
  EXPECT_EQ(g.modeSelect.gameType, GameFreeBattle);
  ModeSelectKeyDown(g, 65);  // any other key only refreshes
  EXPECT_EQ(g.modeSelect.gameType, GameFreeBattle);
  ModeSelectKeyDown(g, 37);
  EXPECT_EQ(g.modeSelect.gameType, GameScenario);
  ModeSelectKeyDown(g, 39);
  ModeSelectKeyDown(g, 13);
  EXPECT_EQ(g.c.ScreenMode, ModeSetup);
}

TEST_F(ModeSelectFixture, StarsThatRisePastTheTopComeBackFromBelow) {
  // The star starts at the top edge, so one step up takes it out and it re-enters at 350 pixels,
  // 5250 twips. Its speed is only checked to lie within 1 to 8.
  g.modeSelect.starY[7] = 0;
  g.modeSelect.starSpeed[7] = 3;
  ModeSelectTick(g);
  EXPECT_EQ(g.modeSelect.starY[7], 350 * 15);
  EXPECT_GE(g.modeSelect.starSpeed[7], 1);
  EXPECT_LE(g.modeSelect.starSpeed[7], 8);
}

TEST_F(ModeSelectFixture, TheWaitScreenTilesTheWholeField) {
  Surface& face = g.sheets.get("FACE");
  face.fillBox(246, 460, 267, 480, Rgb(10, 20, 30));
  face.fillBox(543, 460, 543 + 240, 487, Rgb(200, 0, 0));
  DrawWaitScreen(g);
  // The two far corners of the field show the tile, and x 188 is where a picture 240 wide starts
  // when centred on 616 pixels.
  EXPECT_EQ(g.s.PP.at(0, 0), Rgb(10, 20, 30));
  EXPECT_EQ(g.s.PP.at(615, 314), Rgb(10, 20, 30));
  EXPECT_EQ(g.s.PP.at(188, 131), Rgb(200, 0, 0));
}

TEST_F(ModeSelectFixture, ARightReleaseDuringAFightPopsUpTheGameMenuAtThePointer) {
  LayoutMainWindow(g);  // PP at (10, 65)
  g.c.ScreenMode = ModeFight;
  // The 14 spare twips are dropped: 2264 / 15 gives pixel 150, and the field's offset makes it
  // 160, 95.
  ReleaseModeButton(g, 2, 0, 150 * 15 + 14, 30 * 15);
  ReleaseModeButton(g, 1, 0, 150 * 15, 30 * 15);  // the left button does not
  EXPECT_EQ(hp.ui.gamePopups, (std::vector<std::pair<int, int>>{{160, 95}}));
  g.c.ScreenMode = ModeSetup;
  ReleaseModeButton(g, 2, 0, 0, 0);
  EXPECT_EQ(hp.ui.gamePopups.size(), 1u);
}

TEST_F(ModeSelectFixture, AScenarioRunStartsWithOneOfTheFirstFourOnTheirOwnStages) {
  // The draw just after the reseed from the clock picks the opponent:
  // the whole part of (random x 4), plus 1.
  struct AfterReseed : Random {
    double first = 0, later = 0.5;
    bool fresh = false;
    // Only the first draw after a reseed returns the case's value. Any other gives 0.5, which
    // would pick opponent 3, so a draw taken at the wrong moment fails the other cases.
    double next() override {
      const bool was = fresh;
      fresh = false;
      return was ? first : later;
    }
    void reseedFromClock() override { fresh = true; }
  } draws;
  hp.platform.random = &draws;
  // The values sit on both sides of each quarter: 0.2499 x 4 is 0.9996, whole part 0, opponent 1,
  // while 0.25 x 4 is 1, opponent 2.
  const std::pair<double, int> cases[] = {{0.0, 1}, {0.2499, 1}, {0.25, 2}, {0.4999, 2},
                                          {0.5, 3}, {0.7499, 3}, {0.75, 4}, {0.9999, 4}};
  for (auto [value, opponent] : cases) {
    SCOPED_TRACE(value);
    EnterTitle(g);
    LeaveTitle(g);
    // Set beforehand so that the check below shows a new run clearing it.
    g.run.oppBeaten[7] = 1;
    draws.first = value;
    ModeSelectKeyDown(g, 13);  // Scenario is lit on entry
    EXPECT_EQ(g.c.OpponentNo, opponent);
    EXPECT_EQ(g.c.StageNo, opponent);
    EXPECT_EQ(g.c.StrengthLevel, 1);
    EXPECT_EQ(g.run.oppBeaten[7], 0);
    EXPECT_FALSE(g.sheets.loaded("sel"));
  }
}

// The test platform's reseed reads its virtual clock: the same tick gives
// the same numbers in every run, another tick others.
TEST(VirtualClockRandom, AReseedOnTheSameTickDrawsTheSameNumbers) {
  auto drawsAt = [](int tick) {
    // A new platform for each call, so that the tick count alone sets the clock.
    headless::HeadlessPlatform hp;
    hp.runTicks(tick);
    hp.platform.random->reseedFromClock();
    std::vector<double> out;
    for (int i = 0; i < 8; ++i) out.push_back(hp.platform.random->next());
    return out;
  };
  EXPECT_EQ(drawsAt(37), drawsAt(37));
  EXPECT_NE(drawsAt(37), drawsAt(38));
}

TEST_F(ModeSelectFixture, AfterThePanelMostStarsMoveSlowly) {
  // No slowed star can have speed 8, so any star still at 8 was left alone.
  for (auto& s : g.modeSelect.starSpeed) s = 8;
  ModeSelectKeyDown(g, 39);
  ModeSelectKeyDown(g, 13);
  ASSERT_EQ(g.c.ScreenMode, ModeSetup);
  BackToModeSelect(g);
  for (int i = 0; i < StarCount; ++i) {
    const int speed = g.modeSelect.starSpeed[std::size_t(i)];
    // Stars 0 to 30 are slowed to 1 or 2, and those from 31 on keep their speed.
    if (i <= 30) EXPECT_TRUE(speed == 1 || speed == 2) << i;
    else EXPECT_EQ(speed, 8) << i;
  }
  // Free battle was confirmed before, yet the return lights Scenario again.
  EXPECT_EQ(g.modeSelect.gameType, GameScenario);
}
