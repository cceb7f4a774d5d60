// The continue and game-over screens on the virtual clock: the fade, the
// countdown and its slaps, game over, and the answers to each (a click, a
// key release), with frames compared pixel by pixel against the screen's
// layout drawn from flat-coloured sheets.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>

#include "dialogs/Ranking.h"
#include "fight/ContinueScreen.h"
#include "fight/Keyboard.h"
#include "fight/StatusPanel.h"
#include "frontend/Story.h"
#include "platform/qtgui/QtText.h"
#include "tests/RoundFixture.h"

using namespace iv;

namespace {

constexpr Pixel FieldC = Rgb(50, 100, 150);  // the last fight picture
constexpr Pixel TitleC = Rgb(250, 200, 0);
constexpr Pixel CreditC = Rgb(0, 200, 90);
constexpr Pixel GameOverC = Rgb(200, 0, 40);
constexpr Pixel ReelC = Rgb(30, 220, 30), SlapC = Rgb(220, 30, 220), LyingC = Rgb(120, 60, 10);
// The same three pictures in the hero sheet's set for the other facing.
constexpr Pixel ReelC0 = Rgb(30, 180, 90), SlapC0 = Rgb(180, 30, 160), LyingC0 = Rgb(90, 60, 40);
Pixel NumberC(int step) { return Rgb(10 * step + 5, 0, 200); }
Pixel SquashC(int frame) { return Rgb(0, 60 + 40 * frame, 60); }
// The title's letters: an inner box of its picture, its mask black there.
constexpr int TitleInX = 20, TitleInY = 15, TitleInW = 260, TitleInH = 53;
// One black column in every 16 of the dither, at column 3.
constexpr int DitherColumn = 3;

struct ContinueFixture : ivtest::RoundFixture {
  ContinueFixture() {
    for (const char* name : {"バシッ.WAV", "ウォォ.WAV"}) dir.write(name, "RIFF");
    g.modeSelect.gameType = GameScenario;
    g.story.storyStep = StoryAfterWinNext;
    g.c.KeyTable = {38, 40, 37, 39, 88, 90, 27};
    g.f.heroY = 176;        // where the lost round left the hero
    g.f.heroFacing = FacingOffset;
    PaintSheets();
    g.s.PP.clear(FieldC);
  }

  // The continue sheet's layout, written out: every picture a flat colour.
  void PaintSheets() {
    ivtest::PaintDigitSheet(g);
    Surface& shed = g.sheets.get("SHED");
    // The dither (0, 166) 650x90: white, one black column in every 16.
    Box(shed, 0, 166, 650, 90, White);
    for (int x = DitherColumn; x < 650; x += 16) Box(shed, x, 166, 1, 90, Black);
    // The title: picture (0, 0), mask (0, 83), 300x83.
    Box(shed, 0, 0, 300, 83, Black);
    Box(shed, TitleInX, TitleInY, TitleInW, TitleInH, TitleC);
    Box(shed, 0, 83, 300, 83, White);
    Box(shed, TitleInX, 83 + TitleInY, TitleInW, TitleInH, Black);
    // 10, 9, ..., 3 at (80k, 264); 2, 1, 0 at (80k, 344); the squash frames
    // at (240, 344), (320, 344), (400, 344).
    for (int k = 0; k <= 7; ++k) Box(shed, 80 * k, 264, 80, 80, NumberC(k));
    for (int k = 0; k <= 2; ++k) Box(shed, 80 * k, 344, 80, 80, NumberC(8 + k));
    for (int k = 0; k < 3; ++k) Box(shed, 240 + 80 * k, 344, 80, 80, SquashC(k));
    Box(shed, 499, 365, 127, 27, CreditC);
    Box(shed, 331, 17, 346, 142, GameOverC);
    Surface& dor = g.sheets.get("DORBMP");
    Box(dor, FacingOffset, 600, 100, 110, ReelC);
    Box(dor, FacingOffset + 100, 600, 100, 110, SlapC);
    Box(dor, FacingOffset + 200, 940, 150, 60, LyingC);
    Box(dor, 0, 600, 100, 110, ReelC0);
    Box(dor, 100, 600, 100, 110, SlapC0);
    Box(dor, 200, 940, 150, 60, LyingC0);
  }
  static void Box(Surface& s, int x, int y, int w, int h, Pixel c) { s.fillBox(x, y, x + w - 1, y + h - 1, c); }

  // A scenario bout lost on its third round: the continue screen starts.
  void LoseBout() {
    g.f.heroRoundWins = 0;
    g.f.oppRoundWins = 2;
    g.f.roundNumber = 3;
    AdvanceBout(g);
    ASSERT_TRUE(g.t.Timer7.running());
    ASSERT_EQ(g.c.ScreenMode, ModeTitle);
  }

  // What the box at the number's place (280, 100) shows: "10" .. "0",
  // "s0" .. "s2", "-"; "mixed" where its pictures do not fill it. On a slap
  // tick its foot, from row 176, is the hero's.
  std::string NumberShown(bool slap = false) const {
    const Pixel p = g.s.PP.at(280 + 40, 100 + 10);
    for (int y = 100; y < (slap ? 176 : 180); ++y)
      for (int x = 280; x < 360; ++x)
        if (g.s.PP.at(x, y) != p) return "mixed";
    for (int step = 0; step <= 10; ++step)
      if (p == NumberC(step)) return std::to_string(10 - step);
    for (int k = 0; k < 3; ++k)
      if (p == SquashC(k)) return "s" + std::to_string(k);
    return "-";
  }

  // The first pixel where PP differs from the frame; empty when none does.
  std::string FirstDifference(const std::vector<Pixel>& frame) const {
    for (int y = 0; y < 315; ++y)
      for (int x = 0; x < 616; ++x) {
        const Pixel got = g.s.PP.at(x, y), want = frame[std::size_t(y) * 616 + std::size_t(x)];
        if (got != want) {
          char text[96];
          std::snprintf(text, sizeof text, "(%d, %d): %06x, golden %06x", x, y, got & 0xFFFFFF, want & 0xFFFFFF);
          return text;
        }
      }
    return {};
  }

  int Count(const std::string& sound) const {
    int n = 0;
    for (const auto& s : Sounds()) n += s == sound;
    return n;
  }
};

// The frame as the screen lays it out: boxes of flat colour.
struct Frame {
  std::vector<Pixel> px = std::vector<Pixel>(616 * 315, Black);
  void box(int x, int y, int w, int h, Pixel c) {
    for (int j = std::max(y, 0); j < std::min(y + h, 315); ++j)
      for (int i = std::max(x, 0); i < std::min(x + w, 616); ++i) px[std::size_t(j) * 616 + std::size_t(i)] = c;
  }
};

// After k fade ticks: a column is dark once the dither's black column has
// stepped over it (one pixel right per tick, from 10 to the left).
Frame FadeFrame(int k, bool title) {
  Frame f;
  for (int y = 0; y < 315; ++y)
    for (int x = 0; x < 616; ++x) {
      bool dark = false;
      for (int s = 0; s < k; ++s) dark = dark || ((x - (s - 10)) % 16 + 16) % 16 == DitherColumn;
      f.px[std::size_t(y) * 616 + std::size_t(x)] = dark ? Black : FieldC;
    }
  if (title) f.box(170 + TitleInX, 10 + TitleInY, TitleInW, TitleInH, TitleC);
  return f;
}

}  // namespace

TEST_F(ContinueFixture, TwoCreditsLeftRunTheFadeTheTenSlapsAndGameOverIn148Ticks) {
  LoseBout();
  EXPECT_EQ(g.f.continueScreenUp, 0);  // until the first tick
  std::vector<std::string> shown;
  int ticks = 0;
  while (g.t.Timer7.running() && ticks < 400) {
    const int slaps = Count("~バシッ.WAV");
    hp.runTicks(1);
    ++ticks;
    if (ticks > 16) shown.push_back(NumberShown(Count("~バシッ.WAV") > slaps));
    if (ticks <= 16) {
      ASSERT_EQ(g.f.sequenceStep, ticks);
    }
  }
  EXPECT_EQ(ticks, 148);
  // The 10 stays 10 ticks, the others 9; each is squashed in 3 and slapped
  // away in one more, the box keeping the last squash frame meanwhile.
  std::vector<std::string> golden;
  for (int n = 10; n >= 1; --n) {
    for (int i = 0; i < (n == 10 ? 10 : 9); ++i) golden.push_back(std::to_string(n));
    for (const char* s : {"s0", "s1", "s2", "s2"}) golden.push_back(s);
  }
  golden.push_back("-");  // the 0, then game over in the same tick
  ASSERT_EQ(shown.size(), golden.size());
  for (std::size_t i = 0; i < golden.size(); ++i)
    ASSERT_EQ(shown[i], golden[i]) << "countdown tick " << i + 1;
  EXPECT_EQ(Count("~バシッ.WAV"), 10);
  EXPECT_EQ(Count("~ウォォ.WAV"), 1);
  EXPECT_EQ(Sounds().back(), "~ウォォ.WAV");
  EXPECT_EQ(g.f.continueScreenUp, 1);
  EXPECT_EQ(g.c.ScreenMode, ModeTitle);
}

TEST_F(ContinueFixture, GoldenFramesOfTheFadeTheCountdownAndGameOver) {
  ivtest::ScriptedRandom shake;
  shake.values = {0.5, 0.9, 0.0, 0.4};  // title offsets (1, 2), then (0, 1)
  hp.platform.random = &shake;
  LoseBout();
  for (int k = 1; k <= 16; ++k) {
    hp.runTicks(1);
    if (k == 1 || k == 7 || k == 16) {
      ASSERT_EQ(FirstDifference(FadeFrame(k, true).px), "") << "fade tick " << k;
    }
  }
  // The first countdown tick: the plate and credit digit, the title shaken
  // to (169, 8) over the black its mask left, the reeling hero in his black
  // box, and the 10.
  hp.runTicks(1);
  Frame f = FadeFrame(16, false);
  f.box(170 + TitleInX, 10 + TitleInY, TitleInW, TitleInH, Black);
  f.box(169 + TitleInX, 8 + TitleInY, TitleInW, TitleInH, TitleC);
  f.box(430, 250, 127, 27, CreditC);
  f.box(557, 250, 22, 26, ivtest::BigDigitColour(2));
  f.box(270, 176, 106, 116, Black);
  f.box(271, 178, 100, 110, ReelC);
  f.box(280, 100, 80, 80, NumberC(0));
  ASSERT_EQ(FirstDifference(f.px), "");
  // The second: the mask at the last place, the title now at (170, 9).
  hp.runTicks(1);
  f.box(169 + TitleInX, 8 + TitleInY, TitleInW, TitleInH, Black);
  f.box(170 + TitleInX, 9 + TitleInY, TitleInW, TitleInH, TitleC);
  f.box(270, 176, 106, 116, Black);
  f.box(270, 177, 100, 110, ReelC);
  f.box(280, 100, 80, 80, NumberC(0));
  ASSERT_EQ(FirstDifference(f.px), "");
  // The third shakes him two to the right, the fourth not at all: the black
  // box, 106 wide, takes the whole of the last picture away, its rightmost
  // column at 371 too.
  shake.values.insert(shake.values.end(), {0.7, 0.0, 0.0, 0.0});
  hp.runTicks(1);
  f.box(170 + TitleInX, 9 + TitleInY, TitleInW, TitleInH, Black);
  f.box(168 + TitleInX, 10 + TitleInY, TitleInW, TitleInH, TitleC);
  f.box(270, 176, 106, 116, Black);
  f.box(272, 176, 100, 110, ReelC);
  f.box(280, 100, 80, 80, NumberC(0));
  ASSERT_EQ(FirstDifference(f.px), "");
  hp.runTicks(1);
  f.box(168 + TitleInX, 10 + TitleInY, TitleInW, TitleInH, Black);
  f.box(170 + TitleInX, 10 + TitleInY, TitleInW, TitleInH, TitleC);
  f.box(270, 176, 106, 116, Black);
  f.box(270, 176, 100, 110, ReelC);
  f.box(280, 100, 80, 80, NumberC(0));
  ASSERT_EQ(FirstDifference(f.px), "");

  // Game over: black, the hero lying 50 lower, GAME OVER....
  shake.values.assign(400, 0.0);
  shake.at = 0;
  ASSERT_TRUE(hp.runUntil([&] { return !g.t.Timer7.running(); }, 200));
  Frame over;
  over.box(240, 226, 150, 60, LyingC);
  over.box(147, 60, 346, 142, GameOverC);
  EXPECT_EQ(FirstDifference(over.px), "");
}

TEST_F(ContinueFixture, NoContinueLeftFadesWithoutTheTitleIntoGameOver) {
  g.c.Continues = -1;
  LoseBout();
  hp.runTicks(16);
  EXPECT_EQ(FirstDifference(FadeFrame(16, false).px), "");
  hp.runTicks(1);
  EXPECT_FALSE(g.t.Timer7.running());
  EXPECT_EQ(g.s.PP.at(147 + 10, 60 + 10), GameOverC);
  EXPECT_EQ(Count("~バシッ.WAV"), 0);
  // The answer on the game-over picture goes to the title.
  ClickPlayField(g);
  EXPECT_EQ(g.title.titleShown, 1);
  EXPECT_TRUE(g.t.Timer11.running());
  EXPECT_EQ(g.c.Continues, 2);  // a new game's
}

TEST_F(ContinueFixture, AClickDuringTheFadeDoesNothingAndOneInTheCountdownRestartsRoundOne) {
  g.c.Score = 1234;
  g.c.StrengthLevel = 3;
  g.run.oppBeaten[2] = 1;
  g.sheets.get("MUTBMP");
  LoseBout();
  hp.runTicks(5);
  ClickPlayField(g);
  EXPECT_TRUE(g.t.Timer7.running());
  EXPECT_EQ(g.c.Continues, 2);
  hp.runTicks(11 + 3);  // the fade is over; the countdown runs
  LightHeroLamp(g, 1);
  LightOpponentLamp(g, 2);
  ClickPlayField(g);
  EXPECT_FALSE(g.t.Timer7.running());
  EXPECT_EQ(g.f.continueScreenUp, 0);
  EXPECT_EQ(g.c.Continues, 1);
  EXPECT_EQ(g.c.Score, 0);
  EXPECT_EQ(g.f.roundNumber, 1);
  EXPECT_EQ(g.f.heroRoundWins, 0);
  EXPECT_EQ(g.f.oppRoundWins, 0);
  for (int x : {266, 277, 352, 363}) EXPECT_EQ(g.s.Picture1.at(x + 3, 10), QBColor(7)) << "lamp at " << x;
  // The same bout again from its VS intro, without the pre-fight scene;
  // the strength and the beaten opponents stay.
  EXPECT_TRUE(g.t.Timer8.running());
  EXPECT_FALSE(g.t.SCENARIO.running());
  EXPECT_EQ(g.f.roundFlow, RoundVsIntro);
  EXPECT_EQ(g.c.StrengthLevel, 3);
  EXPECT_EQ(g.run.oppBeaten[2], 1);
  EXPECT_FALSE(g.sheets.loaded("SHED"));
  EXPECT_TRUE(g.sheets.loaded("MUTBMP"));

  // A click and a key release during the continued bout's VS intro are no
  // answer to a continue screen: the run goes on.
  ASSERT_NE(g.c.ScreenMode, ModeTitle);
  hp.runTicks(2);
  ClickPlayField(g);
  HandleKeyDown(g, 32, 0);
  HandleKeyUp(g, 32, 0);
  EXPECT_EQ(g.title.titleShown, 0);
  EXPECT_EQ(g.c.Continues, 1);
  EXPECT_TRUE(g.t.Timer8.running());
}

// The fade is 16 ticks long and deaf to the player to its end: a click
// after any of its first 15 ticks is ignored, one after the 16th, before
// the countdown has drawn anything, takes the continue.
TEST_F(ContinueFixture, AClickIsIgnoredToTheLastTickOfTheFadeAndTakenAfterIt) {
  LoseBout();
  for (int k = 1; k <= 15; ++k) {
    hp.runTicks(1);
    ClickPlayField(g);
    ASSERT_TRUE(g.t.Timer7.running()) << "a click after fade tick " << k << " was taken";
    ASSERT_EQ(g.c.Continues, 2) << "after fade tick " << k;
  }
  hp.runTicks(1);
  ClickPlayField(g);
  EXPECT_FALSE(g.t.Timer7.running());
  EXPECT_EQ(g.c.Continues, 1);
  EXPECT_TRUE(g.t.Timer8.running());
}

TEST_F(ContinueFixture, AKeyReleaseAnswersOnlyOnceTheScreenIsUp) {
  LoseBout();
  // Before the first tick the screen is not up: a release does nothing.
  HandleKeyUp(g, 88, 0);
  EXPECT_TRUE(g.t.Timer7.running());
  hp.runTicks(20);
  HandleKeyUp(g, 88, 0);
  EXPECT_FALSE(g.t.Timer7.running());
  EXPECT_EQ(g.c.Continues, 1);
  EXPECT_TRUE(g.t.Timer8.running());
}

TEST_F(ContinueFixture, AfterThreeContinuesTheNextLossEndsTheRun) {
  for (int taken = 0; taken < 3; ++taken) {
    LoseBout();
    hp.runTicks(17);
    ClickPlayField(g);
    g.t.Timer8.stop();
    PaintSheets();  // the continue let the sheet go
  }
  EXPECT_EQ(g.c.Continues, -1);
  LoseBout();
  hp.runTicks(16);
  EXPECT_NE(g.s.PP.at(170 + TitleInX + 5, 10 + TitleInY + 5), TitleC);  // no title in the fade
  hp.runTicks(1);
  EXPECT_FALSE(g.t.Timer7.running());
}

TEST_F(ContinueFixture, TicksWaitWhileTheQuestionIsUpAndAnswersWaitForTheHiscoreEntry) {
  LoseBout();
  g.form1.confirmUp = true;
  hp.runTicks(30);
  EXPECT_EQ(g.f.sequenceStep, 0);
  EXPECT_EQ(g.f.continueScreenUp, 1);
  g.form1.confirmUp = false;
  hp.runTicks(17);
  g.dialogs.hiscoreUp = true;
  ClickPlayField(g);
  EXPECT_TRUE(g.t.Timer7.running());
  g.dialogs.hiscoreUp = false;
  ClickPlayField(g);
  EXPECT_FALSE(g.t.Timer7.running());
}

TEST_F(ContinueFixture, ALostBoutAboveTheFifthRowAsksForANameBeforeTheScreen) {
  g.c.Score = 300;
  g.c.RankScore = {900, 800, 700, 600, 299};
  bool upWhileAsked = false;
  hp.ui.hiscoreScript = [&](HiscoreEntry& e) {
    upWhileAsked = HiscoreEntryVisible(g) && !g.t.Timer7.running();
    ContinueOrTitle(g);  // no answer while the entry is up
    e.typeName("RYO");
  };
  LoseBout();
  EXPECT_TRUE(upWhileAsked);
  EXPECT_EQ(hp.ui.hiscoreShows, 1);
  EXPECT_EQ(g.c.RankName[4], "RYO");
  EXPECT_FALSE(HiscoreEntryVisible(g));
}

// Only a score above the fifth row's asks: one equal to it goes straight
// to the continue screen.
TEST_F(ContinueFixture, ALostBoutLevelWithTheFifthRowAsksForNoName) {
  g.c.Score = 299;
  g.c.RankScore = {900, 800, 700, 600, 299};
  LoseBout();
  EXPECT_EQ(hp.ui.hiscoreShows, 0);
  EXPECT_TRUE(g.t.Timer7.running());
}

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

// The first slap: the plate and its digit, the title shaken over the black
// its mask left, the black box with the slapped hero in it, upright and
// unshaken, no reeling hero, and the number box as the last squash frame
// left it, but for its foot, which the black box and the hero cover. In
// either facing the hero's pictures come from that facing's set, and game
// over lays him down from it too.
TEST_F(ContinueFixture, TheSlapTickDrawsTheSlappedHeroAndLeavesTheLastSquashFrame) {
  struct Facing {
    i16 offset;
    Pixel reel, slap, lying;
  } facings[] = {{FacingOffset, ReelC, SlapC, LyingC}, {0, ReelC0, SlapC0, LyingC0}};
  ivtest::ScriptedRandom shake;
  hp.platform.random = &shake;
  for (const Facing& face : facings) {
    SCOPED_TRACE(face.offset);
    g.c.Continues = 2;
    g.s.PP.clear(FieldC);
    g.f.heroFacing = face.offset;
    g.f.heroY = 176;
    shake.values.assign(26, 0.0);                         // countdown ticks 1..13 unshaken
    shake.values.insert(shake.values.end(), {0.7, 0.4});  // the slap tick: (2, 1)
    shake.values.insert(shake.values.end(), 300, 0.0);
    shake.at = 0;
    LoseBout();
    const std::int64_t start = hp.platform.timers.now();
    const int slaps = Count("~バシッ.WAV");
    hp.runTicks(16 + 13);
    ASSERT_EQ(NumberShown(), "s2");  // the last squash frame
    EXPECT_EQ(Count("~バシッ.WAV"), slaps);
    hp.runTicks(1);
    EXPECT_EQ(NumberShown(true), "s2");  // the box keeps it
    Frame f = FadeFrame(16, false);
    f.box(170 + TitleInX, 10 + TitleInY, TitleInW, TitleInH, Black);
    f.box(168 + TitleInX, 9 + TitleInY, TitleInW, TitleInH, TitleC);
    f.box(430, 250, 127, 27, CreditC);
    f.box(557, 250, 22, 26, ivtest::BigDigitColour(2));
    f.box(280, 100, 80, 80, SquashC(2));
    f.box(270, 176, 106, 116, Black);
    f.box(270, 176, 100, 110, face.slap);
    EXPECT_EQ(FirstDifference(f.px), "");
    ASSERT_EQ(Count("~バシッ.WAV"), slaps + 1);
    EXPECT_EQ(hp.wave.played.back().tick - start, 30);
    // The next tick shows the 9, the hero reeling again.
    hp.runTicks(1);
    EXPECT_EQ(NumberShown(), "9");
    EXPECT_EQ(g.s.PP.at(275, 180), face.reel);
    ASSERT_TRUE(hp.runUntil([&] { return !g.t.Timer7.running(); }, 200));
    Frame over;
    over.box(240, 226, 150, 60, face.lying);
    over.box(147, 60, 346, 142, GameOverC);
    EXPECT_EQ(FirstDifference(over.px), "");
  }
}

// Each of the ten slaps on its own tick of the screen: 14 after the fade
// for the 10, then every 13.
TEST_F(ContinueFixture, EachSlapSoundsOnItsSlapTick) {
  LoseBout();
  const std::int64_t start = hp.platform.timers.now();
  ASSERT_TRUE(hp.runUntil([&] { return !g.t.Timer7.running(); }, 200));
  std::vector<std::int64_t> slaps, over;
  for (const auto& p : hp.wave.played) {
    if (p.path.ends_with("バシッ.WAV")) slaps.push_back(p.tick - start);
    if (p.path.ends_with("ウォォ.WAV")) over.push_back(p.tick - start);
  }
  EXPECT_EQ(slaps, (std::vector<std::int64_t>{30, 43, 56, 69, 82, 95, 108, 121, 134, 147}));
  EXPECT_EQ(over, (std::vector<std::int64_t>{148}));
}

// A continue paints the score and round boxes anew: seven zeros, round 1.
TEST_F(ContinueFixture, AContinueShowsScoreZeroAndRoundOneOnThePanel) {
  g.c.Score = 1234;
  SCORE_NUM(g);
  g.f.roundNumber = 3;
  ROUND_NUM(g);
  ASSERT_EQ(ivtest::ReadDigits(g.s.Picture1, 506, 398, 7, 15, ivtest::SmallDigitColour), "0001234");
  ASSERT_EQ(ivtest::ReadDigits(g.s.Picture1, 398, 398, 1, 15, ivtest::SmallDigitColour), "3");
  LoseBout();
  // The screen comes up with the menu pointer over the play field.
  ASSERT_FALSE(hp.ui.pointers.empty());
  EXPECT_EQ(hp.ui.pointers.back(), (std::pair<std::string, std::string>{"PP", "Image1"}));
  hp.runTicks(20);
  hp.ui.pointers.clear();
  ClickPlayField(g);
  ASSERT_FALSE(g.t.Timer7.running());
  EXPECT_EQ(ivtest::ReadDigits(g.s.Picture1, 506, 398, 7, 15, ivtest::SmallDigitColour), "0000000");
  EXPECT_EQ(ivtest::ReadDigits(g.s.Picture1, 398, 398, 1, 15, ivtest::SmallDigitColour), "1");
  // The menu pointer over the play field comes before the bout's build.
  ASSERT_FALSE(hp.ui.pointers.empty());
  EXPECT_EQ(hp.ui.pointers.front(), (std::pair<std::string, std::string>{"PP", "Image1"}));
  // The continue screen's picture is gone: the play field was cleared.
  EXPECT_NE(g.s.PP.at(430 + 5, 250 + 5), CreditC);
}

// The tick marks the screen up, then waits while the round number reads 1
// (a continue taken, its bout not yet built) or the title shows.
TEST_F(ContinueFixture, TheTickWaitsOnRoundOneAndOnTheTitle) {
  struct Case {
    const char* what;
    i16 round, title;
    bool waits;
  } cases[] = {{"round 1", 1, 0, true}, {"the title shown", 3, 1, true}, {"round 2", 2, 0, false},
               {"round 4", 4, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.c.Continues = 2;
    PaintSheets();
    g.s.PP.clear(FieldC);
    LoseBout();
    g.f.roundNumber = c.round;
    g.title.titleShown = c.title;
    const std::vector<Pixel> before = g.s.PP.pixels();
    hp.runTicks(5);
    EXPECT_EQ(g.f.continueScreenUp, 1);
    EXPECT_TRUE(g.t.Timer7.running());
    EXPECT_EQ(g.f.sequenceStep, c.waits ? 0 : 5);
    EXPECT_EQ(g.s.PP.pixels() == before, c.waits);
    g.t.Timer7.stop();
    g.title.titleShown = 0;
    g.f.continueScreenUp = 0;
  }
}

// The answer after game over, with every other timer running beforehand: the way to the title stops the fight's, the score
// shows seven zeros, the pointers go hourglass, then the default over the
// play field and the menu pointer over the title.
TEST_F(ContinueFixture, TheWayToTheTitleStopsEveryFightTimerAndSetsThePointers) {
  g.c.Continues = -1;
  g.c.Score = 4321;
  LoseBout();
  ASSERT_TRUE(hp.runUntil([&] { return !g.t.Timer7.running(); }, 100));
  // Every timer but the continue screen's and the logo intro's running.
  std::vector<Timer*> all;
  for (Timer* t : hp.platform.timers.timers())
    if (t != &g.t.Timer7 && t != &g.t.Timer11) all.push_back(t);
  ASSERT_EQ(all.size(), 13u);
  for (Timer* t : all) t->start(110);
  g.f.heroX = 300;
  g.title.paradeIndex = 4;
  g.title.paradeTicks = 9;
  hp.ui.pointers.clear();
  ClickPlayField(g);
  // The fight's clock, frame, shots and round flow stop; every other timer
  // is left as it ran, and the title's logo intro starts.
  const std::vector<const Timer*> stopped = {&g.t.Timer1, &g.t.Timer2, &g.t.Timer4, &g.t.Timer5, &g.t.Timer7,
                                             &g.t.Timer8};
  for (const Timer* t : stopped) EXPECT_FALSE(t->running()) << t->name();
  for (const Timer* t : all)
    if (std::find(stopped.begin(), stopped.end(), t) == stopped.end()) {
      EXPECT_TRUE(t->running()) << t->name();
      EXPECT_EQ(t->interval(), 110) << t->name();
    }
  EXPECT_TRUE(g.t.Timer11.running());  // the logo intro
  EXPECT_EQ(g.c.BgmLoopOn, 0);
  EXPECT_EQ(g.c.Score, 0);
  EXPECT_EQ(ivtest::ReadDigits(g.s.Picture1, 506, 398, 7, 15, ivtest::SmallDigitColour), "0000000");
  EXPECT_EQ(g.f.heroX, 0);
  EXPECT_EQ(g.f.heroY, 0);
  EXPECT_EQ(g.title.paradeIndex, 0);
  EXPECT_EQ(g.title.paradeTicks, 0);
  EXPECT_EQ(g.title.titleShown, 1);
  EXPECT_EQ(g.f.continueScreenUp, 0);
  EXPECT_FALSE(g.sheets.loaded("MUTBMP"));
  EXPECT_FALSE(g.sheets.loaded("SEA"));
  using P = std::pair<std::string, std::string>;
  EXPECT_EQ(hp.ui.pointers, (std::vector<P>{{"PP", "hourglass"}, {"PP", "default"}, {"TIPIC", "Image1"}}));
}

// With no continue left, an answer after the last fade tick and before the
// tick that shows game over goes to the title: the screen stops, the run
// ends.
TEST_F(ContinueFixture, AnAnswerBetweenTheFadeAndGameOverWithNoContinueLeftGoesToTheTitle) {
  g.c.Continues = -1;
  LoseBout();
  hp.runTicks(16);
  ASSERT_TRUE(g.t.Timer7.running());
  ASSERT_EQ(g.f.sequenceStep, 16);
  ClickPlayField(g);
  EXPECT_FALSE(g.t.Timer7.running());
  EXPECT_EQ(g.title.titleShown, 1);
  EXPECT_TRUE(g.t.Timer11.running());
  EXPECT_FALSE(g.t.Timer8.running());  // no bout again
  EXPECT_EQ(g.c.Continues, 2);         // a new game's
  EXPECT_EQ(Count("~ウォォ.WAV"), 0);
}
