/*
 * Runs the free battle panel on the headless platform, with a temporary folder for its settings
 * and sounds and plain coloured sheets for its pictures. The tests move the bars or pick
 * thumbnails, then look at what the change handlers leave behind: numbers in g.c, captions, dimmed
 * pictures and the wave player's list. Bars count from 0 while opponents, stages and strength
 * levels count from 1. The boss marker in the settings file has to be written before the panel
 * opens, as opening sets how far the bars reach. The remaining tests cover the fight log, the
 * burning portrait and the two ways out of the panel.
 */
#include <gtest/gtest.h>

#include "assets/FrontRegions.h"
#include "frontend/BossMarker.h"
#include "frontend/FreeBattle.h"
#include "platform/headless/Headless.h"
#include "shell/Settings.h"
#include "tests/OpponentFixture.h"
#include "tests/TestFolder.h"

using namespace iv;

namespace {

// Each channel has its top bit set, so ANDing with 0x7F changes all three: 80 C0 F0 becomes 00 40
// 70, which can't be mistaken for the undimmed colour.
constexpr Pixel kThumbColour = Rgb(0x80, 0xC0, 0xF0);

// The order of the members matters: g is built on hp.platform, so hp has to come first and outlive
// it.
struct PanelFixture : ::testing::Test {
  ivtest::TempFolder dir;
  headless::HeadlessPlatform hp;
  Game g{hp.platform};
  PanelFixture() {
    g.c.AppFolder = dir.folder();
    g.sheets.attach(&hp.sheets, dir.folder());
    // Thumbnails of one colour, and a dimming pattern that halves it.
    g.sheets.get("THUMBS").clear(kThumbColour);
    g.sheets.get("DORBMP").fillBox(0, 874, 76, 925, Rgb(0x7F, 0x7F, 0x7F));
    // The files hold four bytes and no sound; the tests look only at the paths the headless player
    // notes.
    for (const char* name : {"バッ.WAV", "バシッ.WAV", "MUTARO.WAV", "JENIF.WAV", "TAKOM.WAV", "KUME-O.WAV", "ｲﾖｺﾂ.WAV",
                             "VENDREL.WAV"})
      dir.write(name, "RIFF");
  }
  // Uses the game's own writer, so the marker is stored with its padding. Call it before
  // OpenFreeBattle.
  void unlock() { WriteBossMarker(g); }
  // Full paths in the order played, hence the dir.file() in the expected lists.
  std::vector<std::string> sounds() const {
    std::vector<std::string> names;
    for (const auto& p : hp.wave.played) names.push_back(p.path);
    return names;
  }
  // One pixel is enough, as the thumbnails and the pattern are each of a single colour.
  static bool dimmed(const Surface& thumb) { return thumb.at(5, 5) == (kThumbColour & Rgb(0x7F, 0x7F, 0x7F)); }
  static bool own(const Surface& thumb) { return thumb.at(5, 5) == kThumbColour; }
};

}  // namespace

// Other case, or one letter too many, keeps the boss locked, so neither a loose comparison nor a
// match on the beginning would pass.
TEST_F(PanelFixture, TheBossMarkerIsReadAsAWholeText) {
  struct Case {
    const char* file;  // nullptr: no settings file at all
    bool unlocked;
  } cases[] = {
      {nullptr, false},
      {"[REGIST]\nBOSS=\n", false},
      {"[REGIST]\nBOSS=vendrel defeated\n", false},
      {"[REGIST]\nBOSS=VENDREL DEFEATEDX\n", false},
      {"[REGIST]\nBOSS=VENDREL DEFEATED\n", true},
  };
  for (const Case& c : cases) {
    // Each case starts without a file, so the nullptr case really finds none.
    std::filesystem::remove(dir.file("RURUVO.ini"));
    if (c.file) dir.write("RURUVO.ini", c.file);
    EXPECT_EQ(BossMarkerStored(g), c.unlocked) << (c.file ? c.file : "(no file)");
  }
  // The ending's write pads the marker with blanks; the reader still knows it.
  std::filesystem::remove(dir.file("RURUVO.ini"));
  WriteBossMarker(g);
  EXPECT_NE(dir.read("RURUVO.ini").find(std::string(BossUnlockedMarker) + "   "), std::string::npos);
  EXPECT_TRUE(BossMarkerStored(g));
}

TEST_F(PanelFixture, WithoutTheMarkerTheBossAndItsStageAreNotOffered) {
  OpenFreeBattle(g);
  EXPECT_EQ(g.panel.HScroll2.max, 4);
  EXPECT_EQ(g.panel.HScroll3.max, 4);
  EXPECT_FALSE(g.panel.Picture2Visible[5]);
  EXPECT_FALSE(g.panel.Picture3Visible[5]);
  // The 5 asked for becomes 4, and 4 + 1 gives opponent 5.
  SetHScroll2(g, 5);  // a bar stops at its Max
  EXPECT_EQ(g.panel.HScroll2.value, 4);
  EXPECT_EQ(g.c.OpponentNo, 5);
}

TEST_F(PanelFixture, WithTheMarkerAllSixAreOffered) {
  unlock();
  OpenFreeBattle(g);
  EXPECT_EQ(g.panel.HScroll2.max, 5);
  EXPECT_TRUE(g.panel.Picture2Visible[5]);
  SetHScroll2(g, 5);
  SetHScroll3(g, 5);
  EXPECT_EQ(g.c.OpponentNo, 6);
  EXPECT_EQ(g.c.StageNo, 6);
  EXPECT_EQ(g.panel.Label9, " Vendrel");
  EXPECT_EQ(g.panel.Label8, " Nise Tanakabashi");
}

// A newly opened panel stands at 0, so counting down from 5 makes all six calls real changes;
// starting with 0 would leave that name uncalled.
TEST_F(PanelFixture, EachOpponentCallsOutItsOwnName) {
  unlock();
  OpenFreeBattle(g);
  hp.wave.played.clear();
  for (int v : {5, 4, 3, 2, 1, 0}) SetHScroll2(g, v);
  EXPECT_EQ(sounds(), (std::vector<std::string>{dir.file("VENDREL.WAV"), dir.file("ｲﾖｺﾂ.WAV"), dir.file("KUME-O.WAV"),
                                                dir.file("TAKOM.WAV"), dir.file("JENIF.WAV"), dir.file("MUTARO.WAV")}));
}

TEST_F(PanelFixture, ABarRunsItsChangeHandlerOnlyWhenItsValueChanges) {
  OpenFreeBattle(g);
  // The design captions stand until a bar first changes.
  EXPECT_EQ(g.panel.Label9, "Viv-Ivuvavu");
  EXPECT_EQ(g.panel.Label8, "Sea");
  hp.wave.played.clear();

  SetHScroll2(g, 2);
  EXPECT_EQ(g.c.OpponentNo, 3);
  EXPECT_EQ(g.panel.Label9, " Takomatu");
  SetHScroll2(g, 2);  // unchanged: nothing runs
  // The thumbnail works through the same bar, which already stands at 2, so TAKOM.WAV is heard
  // once for the three calls.
  PickOpponentThumbnail(g, 2);
  SetHScroll1(g, 4);
  EXPECT_EQ(g.c.StrengthLevel, 5);
  EXPECT_EQ(g.panel.Label10, " Tough Guy");
  PickStageThumbnail(g, 3);
  EXPECT_EQ(g.c.StageNo, 4);
  EXPECT_EQ(g.panel.Label8, " Seibu Train");
  EXPECT_EQ(sounds(), (std::vector<std::string>{dir.file("TAKOM.WAV"), dir.file("バッ.WAV"), dir.file("バシッ.WAV")}));
  // No sound may hold up the panel while it plays.
  for (const auto& p : hp.wave.played) EXPECT_FALSE(p.wait);

  // Set by the program while the panel is hidden: the same handler, silent.
  g.panel.show(false);
  hp.wave.played.clear();
  // The bars stand at 4, 2 and 3 here, so going back to 0 is a change for each and the handlers
  // run. The caption's leading blank shows it, since the design caption has none.
  ResetPanelBars(g);
  EXPECT_EQ(g.c.OpponentNo, 1);
  EXPECT_EQ(g.c.StageNo, 1);
  EXPECT_EQ(g.c.StrengthLevel, 1);
  EXPECT_EQ(g.panel.Label9, " Viv-Ivuvavu");
  EXPECT_TRUE(hp.wave.played.empty());
}

TEST_F(PanelFixture, OnlyTheChosenThumbnailsShowTheirOwnPictures) {
  OpenFreeBattle(g);
  // No bar has changed yet, so the opening itself must dim the pictures. The sixth pair is dimmed
  // too, though without the marker it is not offered.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(own(g.panel.Picture2[std::size_t(i)]), i == 0) << i;
    EXPECT_EQ(dimmed(g.panel.Picture3[std::size_t(i)]), i != 0) << i;
  }
  SetHScroll2(g, 3);
  SetHScroll3(g, 2);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(own(g.panel.Picture2[std::size_t(i)]), i == 3) << i;
    EXPECT_EQ(own(g.panel.Picture3[std::size_t(i)]), i == 2) << i;
  }
  // Reopened after a bout: the same choices, still undimmed.
  g.panel.show(false);
  OpenFreeBattle(g);
  EXPECT_EQ(g.panel.HScroll2.value, 3);
  EXPECT_TRUE(own(g.panel.Picture2[3]));
  EXPECT_TRUE(dimmed(g.panel.Picture2[0]));
  EXPECT_TRUE(own(g.panel.Picture3[2]));
}

// The first figure is the sum of wins, losses and draws: 5 + 2 + 1 gives "08", and three times 99
// gives "297", uncut. Both figures stand in two labels each, which must agree.
TEST_F(PanelFixture, TheFightLogCountsWithTwoDigitsAtLeast) {
  struct Case {
    i16 win, lose, draw;
    const char* battle;
    const char* wins;
  } cases[] = {{0, 0, 0, "00", "00"}, {5, 2, 1, "08", "05"}, {99, 99, 99, "297", "99"}};
  for (const Case& c : cases) {
    g.c.WinCount = c.win;
    g.c.LoseCount = c.lose;
    g.c.DrawCount = c.draw;
    OpenFreeBattle(g);
    EXPECT_EQ(g.panel.Label14[0], c.battle);
    EXPECT_EQ(g.panel.Label14[4], c.battle);
    EXPECT_EQ(g.panel.Label14[1], c.wins);
    EXPECT_EQ(g.panel.Label14[5], c.wins);
  }
}

TEST_F(PanelFixture, TheFlamesBurnWhereTheirDrawsPutThemOnlyWhileThePortraitShows) {
  // Flame tiles of four colours; the faces' masks let everything through.
  Surface& face = g.sheets.get("FACE");
  face.clear(Black);
  // Six white boxes of 200 by 230, the first from x 400 to 599, the last from 1400 to 1599.
  for (int n = 1; n <= 6; ++n) face.fillBox(200 + 200 * n, 230, 399 + 200 * n, 459, White);
  const Pixel tile[4] = {Rgb(200, 0, 0), Rgb(0, 200, 0), Rgb(0, 0, 200), Rgb(200, 200, 0)};
  for (int t = 0; t < 4; ++t) face.fillBox(1600, 100 * t, 1649, 100 * t + 49, tile[t]);
  ivtest::CountingRandom rnd;
  hp.platform.random = &rnd;
  OpenFreeBattle(g);
  EXPECT_EQ(g.t.FIRE.interval(), 10);
  // The first column starts at y 75 and is lifted 5; its first tile is tile 3
  // pulled 10 px left: it lies over (-10, 70)-(39, 119).
  rnd.values = {ivtest::Picks(75, 150), ivtest::Picks(5, 25), ivtest::Picks(3, 4), ivtest::Picks(10, 25)};
  rnd.rest = 0.99;  // the rest low down and to the left, clear of it
  PortraitFlameTick(g);
  const Surface& portrait = g.panel.ENEMYFACE;
  EXPECT_EQ(portrait.at(15, 80), tile[3]);
  // The tile's top right pixel: 50 wide from -10 ends at 39, and 75 - 5 puts its top at 70.
  EXPECT_EQ(portrait.at(39, 70), tile[3]);
  EXPECT_EQ(portrait.at(15, 69), Black);   // above the tile: nothing yet
  EXPECT_EQ(portrait.at(41, 80), Black);   // right of it, left of the next column
  EXPECT_EQ(portrait.shown(), portrait.pixels()) << "one refresh shows the whole picture";
  // Hidden, the portrait is left as it stands.
  g.panel.show(false);
  // A copy, since a reference would compare the picture with itself.
  const std::vector<Pixel> hidden = portrait.pixels();
  // Zeros would put a tile at the top left, so a tick that still drew would show.
  rnd.values = {0.0, 0.0, 0.0, 0.0};
  PortraitFlameTick(g);
  EXPECT_EQ(portrait.pixels(), hidden);
}

TEST_F(PanelFixture, BackToMenuClearsTheLogAndTheContinues) {
  g.c.WinCount = 4;
  // Set away from the expected 2, as are the wins and the opponent bar from 0, so that each reset
  // can be seen.
  g.c.Continues = -1;
  OpenFreeBattle(g);
  SetHScroll2(g, 2);
  // The last name is the one in front, so the play field starts out behind.
  g.form1.stacking = {"PP", "Picture1"};
  BackToModeSelect(g);
  EXPECT_EQ(g.form1.stacking[1], "PP");  // the play field in front again
  EXPECT_EQ(g.c.ScreenMode, ModeSelect);
  EXPECT_EQ(g.c.WinCount, 0);
  EXPECT_EQ(g.c.Continues, 2);
  EXPECT_EQ(g.panel.HScroll2.value, 0);
  EXPECT_FALSE(g.panel.visible);
  EXPECT_FALSE(g.t.FIRE.running());
  EXPECT_EQ(g.t.titi.interval(), 10);
}

// Unlike the way back to the menu, this keeps the choices: bars at 2, 3 and 1 give level 3,
// opponent 4 and stage 2.
TEST_F(PanelFixture, OkStartsTheChosenBoutWithThePlayFieldInFront) {
  OpenFreeBattle(g);
  SetHScroll1(g, 2);
  SetHScroll2(g, 3);
  SetHScroll3(g, 1);
  g.form1.stacking = {"PP", "Picture1"};
  StartFreeBattle(g);
  EXPECT_EQ(g.form1.stacking[1], "PP");
  EXPECT_FALSE(g.panel.visible);
  EXPECT_FALSE(g.panel.enabled);
  EXPECT_FALSE(g.t.FIRE.running());
  EXPECT_EQ(g.c.StrengthLevel, 3);
  EXPECT_EQ(g.c.OpponentNo, 4);
  EXPECT_EQ(g.c.StageNo, 2);
}
