#include <gtest/gtest.h>

#include "fight/BoutManager.h"
#include "fight/RoundFlow.h"
#include "fight/StatusPanel.h"
#include "shell/Menus.h"
#include "tests/RoundFixture.h"
#include "tests/SheetColours.h"

using namespace iv;

namespace {

struct RoundFlowFixture : ivtest::RoundFixture {
  struct Step {
    i16 flow, step, bannerY;
    bool operator==(const Step&) const = default;
  };
  std::vector<Step> trace;
  // Sounds played by the end of each round-flow tick.
  std::vector<std::size_t> soundsAfter;

  RoundFlowFixture() {
    ivtest::PaintDigitSheet(g);
    auto tick = g.t.Timer8.onTick;
    g.t.Timer8.onTick = [this, tick] {
      tick();
      trace.push_back({g.f.roundFlow, g.f.roundFlowStep, g.f.bannerY});
      soundsAfter.push_back(hp.wave.played.size());
    };
  }
  // Runs the virtual clock until the round flow has stopped or handed over.
  void RunUntil(const std::function<bool()>& done) { ASSERT_TRUE(hp.runUntil(done, 5000)); }
  std::vector<i16> BannerYs(std::size_t from, std::size_t to) const {
    std::vector<i16> out;
    for (std::size_t i = from; i < to; ++i) out.push_back(trace[i].bannerY);
    return out;
  }
};

}  // namespace

TEST_F(RoundFlowFixture, FirstRoundFromTheVsIntroToFight) {
  g.f.roundNumber = 1;
  AdvanceBout(g);
  ASSERT_EQ(g.f.roundFlow, RoundVsIntro);
  ASSERT_EQ(g.t.Timer8.interval(), 1);
  RunUntil([&] { return !g.t.Timer8.running(); });

  ASSERT_EQ(trace.size(), 26u);
  // Faces in for 8 ticks, the voices, faces out for 8.
  EXPECT_EQ(BannerYs(0, 8), (std::vector<i16>{32, 64, 96, 128, 160, 192, 224, 256}));
  EXPECT_EQ(BannerYs(8, 16), (std::vector<i16>{224, 192, 160, 128, 96, 64, 32, -80}));
  EXPECT_EQ(trace[7].step, 1);
  EXPECT_EQ(trace[15], (Step{RoundBanner, 0, -80}));
  // The banner comes down from above the field and rests at 80, then leaves.
  EXPECT_EQ(BannerYs(16, 21), (std::vector<i16>{-48, -16, 16, 48, 80}));
  EXPECT_EQ(BannerYs(21, 25), (std::vector<i16>{48, 16, -16, -48}));
  EXPECT_EQ(trace[25], (Step{RoundIdle, 0, 0}));

  EXPECT_EQ(Sounds(), (std::vector<std::string>{"DORRIK.WAV", "VS.WAV", "MUTARO.WAV", "~GETRED.WAV", "ROUND.WAV",
                                                "ONE.WAV", "FIGHT.WAV"}));
  EXPECT_EQ(soundsAfter[6], 0u);
  EXPECT_EQ(soundsAfter[7], 4u);   // the names on the tick the faces stop
  EXPECT_EQ(soundsAfter[19], 4u);
  EXPECT_EQ(soundsAfter[20], 6u);  // the round's number on the tick it rests

  // FIGHT: the fight timers, the stage music, the keys, the menu.
  EXPECT_FALSE(g.t.Timer8.enabled());
  EXPECT_EQ(g.t.Timer1.interval(), 1000);
  EXPECT_EQ(g.t.Timer6.interval(), 100);
  EXPECT_EQ(g.t.Timer2.interval(), g.c.FrameIntervalMs);
  EXPECT_TRUE(g.t.Timer1.enabled() && g.t.Timer6.enabled() && g.t.Timer2.enabled());
  EXPECT_EQ(g.c.BgmFile, g.c.BgmTable[2]);  // stage 1's music
  EXPECT_EQ(g.c.BgmLoopOn, 1);
  EXPECT_EQ(g.c.ScreenMode, ModeFight);
  ASSERT_FALSE(hp.ui.pointers.empty());
  EXPECT_EQ(hp.ui.pointers.back(), (std::pair<std::string, std::string>{"PP", "Image2"}));
  for (auto item : SwitchedMenuItems) EXPECT_TRUE((g.menu.*item).enabled);
  EXPECT_EQ(g.f.roundTime, 99);
  EXPECT_EQ(ivtest::ShownClock(g.s.TIMP), "99");
  EXPECT_FALSE(g.sheets.loaded("FACE"));
  EXPECT_FALSE(g.sheets.loaded("MOJI"));
  EXPECT_EQ(g.stage[propX], 750);
}

TEST_F(RoundFlowFixture, VsIntroFacesStopFacingEachOtherAndTheBurstIsWipedWithWhatItCovered) {
  constexpr Pixel HeroFace = Rgb(210, 40, 40), OppFace = Rgb(40, 40, 210), Burst = Rgb(240, 240, 0);
  Surface& faces = g.sheets.get("FACE");
  faces.fillBox(0, 0, 199, 229, HeroFace);
  faces.fillBox(200, 0, 399, 229, Burst);
  faces.fillBox(400, 0, 599, 229, OppFace);
  faces.fillBox(0, 230, 599, 459, Black);  // the three masks
  g.f.roundNumber = 1;
  AdvanceBout(g);
  RunUntil([&] { return trace.size() == 8; });
  // The faces rest at x 56 and 384; the burst's 200x230 at (220, 50) is put
  // back from BACK, the faces' edges under it included.
  const auto at = [&](int x, int y) { return g.s.PP.shown()[std::size_t(y) * 616 + x]; };
  EXPECT_EQ(at(56, 50), HeroFace);
  EXPECT_EQ(at(219, 279), HeroFace);
  EXPECT_EQ(at(583, 50), OppFace);
  EXPECT_EQ(at(420, 279), OppFace);
  // Nothing of either face beyond its 200 x 230.
  for (auto [x, y] : {std::pair{55, 50}, {56, 49}, {56, 280}}) EXPECT_NE(at(x, y), HeroFace) << x << ", " << y;
  for (auto [x, y] : {std::pair{584, 50}, {583, 49}, {583, 280}}) EXPECT_NE(at(x, y), OppFace) << x << ", " << y;
  for (auto [x, y] : {std::pair{220, 50}, {419, 279}, {300, 150}})
    EXPECT_EQ(at(x, y), g.s.BACK.at(x + g.f.scrollX, y + g.f.scrollY));
}

TEST_F(RoundFlowFixture, LaterRoundsShowOnlyTheirBannerAndVoices) {
  struct Case {
    i16 round, heroWins, oppWins;
    std::vector<std::string> voices;
  };
  const Case cases[] = {
      {2, 1, 0, {"ROUND.WAV", "TWO.WAV", "FIGHT.WAV"}},
      {3, 1, 1, {"ROUND.WAV", "THREE.WAV", "FIGHT.WAV"}},
      {4, 1, 1, {"FINAL.WAV", "ROUND.WAV", "FIGHT.WAV"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.round);
    trace.clear();
    hp.wave.played.clear();
    // The last round ended as rounds end: the fight's timers stopped.
    for (Timer* t : {&g.t.Timer1, &g.t.Timer2, &g.t.Timer6}) t->stop();
    g.f.roundNumber = c.round;
    g.f.heroRoundWins = c.heroWins;
    g.f.oppRoundWins = c.oppWins;
    AdvanceBout(g);
    ASSERT_EQ(g.f.roundFlow, RoundBanner);
    RunUntil([&] { return !g.t.Timer8.running(); });
    // From 0 it rests at 64 after two ticks and leaves past -80 in five.
    EXPECT_EQ(BannerYs(0, trace.size()), (std::vector<i16>{32, 64, 32, 0, -32, -64, 0}));
    EXPECT_EQ(Sounds(), c.voices);
    EXPECT_EQ(g.c.ScreenMode, ModeFight);
  }
}

TEST_F(RoundFlowFixture, EveryTickDisablesTheMenuAndKeepsTheKeysAway) {
  g.f.roundNumber = 1;
  AdvanceBout(g);
  g.c.ScreenMode = ModeFight;
  RunUntil([&] { return trace.size() == 1; });
  for (auto item : SwitchedMenuItems) EXPECT_FALSE((g.menu.*item).enabled);
  EXPECT_EQ(g.c.ScreenMode, ModeBusy);
}

TEST_F(RoundFlowFixture, TheQuitQuestionFreezesTheIntroWhereItStands) {
  g.f.roundNumber = 1;
  AdvanceBout(g);
  RunUntil([&] { return trace.size() == 3; });
  const auto shown = g.s.PP.shown();
  g.form1.confirmUp = true;
  hp.runTicks(40);
  EXPECT_EQ(g.f.bannerY, 96);
  EXPECT_EQ(g.f.roundFlowStep, 0);
  EXPECT_TRUE(hp.wave.played.empty());
  EXPECT_EQ(g.s.PP.shown(), shown);
  g.form1.confirmUp = false;
  RunUntil([&] { return !g.t.Timer8.running(); });
  EXPECT_EQ(trace[3 + 40].bannerY, 128);  // goes on from where it stood
  EXPECT_EQ(g.c.ScreenMode, ModeFight);
}

namespace {

struct TallyCase {
  i16 life, time, startScore;
  i16 score;        // after the tally
  int pips;         // tally ticks that played "Pi.WAV"
  bool perfect;
  i16 figure;       // shown on the vitality line; -1 for no line
};

}  // namespace

TEST_F(RoundFlowFixture, WinTallyPaysLifeTimeAndPerfect) {
  const TallyCase cases[] = {
      {224, 50, 0, 1820, 32 + 50, true, 32},
      {224, 0, 0, 320, 32, false, 32},         // won on time: no time line, no PERFECT
      {0, 30, 0, 300, 30, false, -1},          // no life left: straight to the time bonus
      {10, 0, 0, 20, 2, false, 1},             // shows 01 and 010, counts two ticks
      {100, 1, 0, 160, 15 + 1, false, 14},
      {224, 50, 32000, 32767, 32 + 50, true, 32},  // the score stops at its top
  };
  for (const TallyCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.life << " life, " << c.time << " s");
    hp.wave.played.clear();
    trace.clear();
    g.f.roundNumber = 1;
    g.f.heroRoundWins = 1;
    g.f.oppRoundWins = 0;
    g.f.heroLife = c.life;
    g.f.roundTime = c.time;
    g.c.Score = c.startScore;
    PutOutRoundLamps(g);
    HandOver(RoundWon);
    i16 figure = -1;
    RunUntil([&] {
      if (figure < 0 && g.f.roundFlow == RoundWon && g.f.roundFlowStep == 1 && g.f.loopIndex == 1)
        figure = g.f.bonusFigure;
      return g.f.roundNumber == 2;
    });
    EXPECT_EQ(g.c.Score, c.score);
    const auto sounds = Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "~Pi.WAV"), c.pips);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "PERFECT.WAV"), c.perfect ? 1 : 0);
    EXPECT_EQ(sounds.front(), "WIN.WAV");
    EXPECT_EQ(figure, c.figure);
    EXPECT_EQ(g.s.Picture1.at(280, 10), QBColor(13));  // the hero's first lamp
    // The next round is built and its banner starts.
    EXPECT_EQ(g.f.roundFlow, RoundBanner);
    EXPECT_EQ(g.f.roundTime, 99);
    EXPECT_EQ(g.f.heroLife, 224);
  }
}

TEST_F(RoundFlowFixture, WinTraceTickByTick) {
  g.f.roundNumber = 1;
  g.f.heroRoundWins = 1;
  g.f.heroLife = 0;
  g.f.roundTime = 2;
  HandOver(RoundWon);
  RunUntil([&] { return g.f.roundNumber == 2; });
  const std::vector<Step> expected = {
      {RoundWon, 0, -48}, {RoundWon, 0, -16}, {RoundWon, 0, 16}, {RoundWon, 0, 48}, {RoundWon, 1, 80},
      // No life left: the time bonus starts on the first tally tick, one second a tick.
      {RoundWon, 1, 80}, {RoundWon, 1, 80}, {RoundWon, 2, 80},
      {RoundWon, 2, 48}, {RoundWon, 2, 16}, {RoundWon, 2, -16}, {RoundWon, 2, -48},
      // Out past the field: the next round is built and its banner starts.
      {RoundBanner, 0, 0},
  };
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"WIN.WAV", "~Pi.WAV", "~Pi.WAV"}));
  EXPECT_EQ(g.c.Score, 20);
}

TEST_F(RoundFlowFixture, LostRoundLightsTheOpponentsLampOnScreen) {
  g.f.roundNumber = 1;
  g.f.oppRoundWins = 1;
  PutOutRoundLamps(g);
  g.s.Picture1.refresh();
  HandOver(RoundLost);
  RunUntil([&] { return trace.size() == 1; });
  EXPECT_EQ(g.s.Picture1.shown()[10 * 636 + 355], QBColor(7));
  // Nothing refreshes the panel now; the lamp shows at the next idle paint.
  EXPECT_TRUE(g.s.Picture1.idlePaint());
  EXPECT_EQ(g.s.Picture1.shown()[10 * 636 + 355], QBColor(13));

  RunUntil([&] { return g.f.roundNumber == 2; });
  EXPECT_EQ(BannerYs(0, 10), (std::vector<i16>{-48, -16, 16, 48, 80, 48, 16, -16, -48, 0}));
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"LOSE.WAV"}));
  EXPECT_EQ(g.f.roundFlow, RoundBanner);
  EXPECT_EQ(g.f.bannerY, 0);
  EXPECT_TRUE(g.t.Timer8.running());
}

TEST_F(RoundFlowFixture, DrawnRoundCountsUpTo99AndLightsNoLamp) {
  for (i16 before : {i16(5), i16(99)}) {
    SCOPED_TRACE(before);
    hp.wave.played.clear();
    trace.clear();
    g.c.DrawCount = before;
    g.f.roundNumber = 1;
    PutOutRoundLamps(g);
    HandOver(RoundDrawn);
    RunUntil([&] { return g.f.roundNumber == 2; });
    EXPECT_EQ(BannerYs(0, trace.size()), (std::vector<i16>{-48, -16, 16, 48, 80, 48, 16, -16, -48, 0}));
    EXPECT_EQ(trace[4].step, 1);
    EXPECT_EQ(g.c.DrawCount, before == 99 ? 99 : before + 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"DRAW.WAV"}));
    for (int x : {266, 277, 352, 363}) EXPECT_EQ(g.s.Picture1.at(x, 10), QBColor(7));
  }
}

// Each result's banner at rest: WIN and LOSE at x 145, DRAW at x 170, 80 px
// down, each the whole of its picture on the MOJI sheet.
TEST_F(RoundFlowFixture, EachResultsBannerComesToRestAtItsPlace) {
  struct Case {
    i16 flow;
    int picX, picY, maskY, w;
    int x;
  } cases[] = {
      {RoundWon, 0, 296, 376, 350, 145},
      {RoundLost, 0, 456, 536, 350, 145},
      {RoundDrawn, 351, 640, 720, 300, 170},
  };
  constexpr Pixel BannerColour = Rgb(250, 1, 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flow);
    Surface& moji = g.sheets.get("MOJI");
    moji.clear(Rgb(255, 255, 255));
    moji.fillBox(c.picX, c.picY, c.picX + c.w - 1, c.picY + 79, BannerColour);
    moji.fillBox(c.picX, c.maskY, c.picX + c.w - 1, c.maskY + 79, Black);
    g.s.PP.clear(Black);
    trace.clear();
    g.f.roundNumber = 1;
    g.f.heroLife = 0;  // no tally
    g.f.roundTime = 0;
    HandOver(c.flow);
    RunUntil([&] { return trace.size() == 5; });
    ASSERT_EQ(trace.back().bannerY, 80);
    EXPECT_EQ(ivtest::Find(g.s.PP, BannerColour), (ivtest::Box{c.x, 80, c.w, 80}));
    // On its way out each step puts back the whole band it stood on.
    RunUntil([&] { return g.f.bannerY == 48; });
    g.t.Timer8.stop();
    EXPECT_EQ(ivtest::Find(g.s.PP, BannerColour), (ivtest::Box{c.x, 48, c.w, 80}));
  }
}

// A perfect round's tally: VITALITY BONUS at (111, 180), TIMER BONUS at
// (111, 210), PERFECT!! at (202, 240) and 1000 at (265, 275).
TEST_F(RoundFlowFixture, ThePerfectTallysLinesStandAtTheirPlaces) {
  struct Line {
    const char* what;
    int picX, picY, maskX, w, h;
    int x, y;
    Pixel colour;
  } lines[] = {
      {"vitality", 0, 799, 313, 313, 25, 111, 180, Rgb(250, 1, 2)},
      {"timer", 0, 824, 313, 313, 25, 111, 210, Rgb(250, 1, 3)},
      // PERFECT!! and 1000 share their pictures' column 228, left empty.
      {"perfect", 0, 851, 313, 228, 35, 202, 240, Rgb(250, 1, 4)},
      {"1000", 229, 859, 542, 84, 31, 266, 275, Rgb(250, 1, 5)},
  };
  Surface& moji = g.sheets.get("MOJI");
  for (const Line& l : lines) {
    moji.fillBox(l.picX, l.picY, l.picX + l.w - 1, l.picY + l.h - 1, l.colour);
    moji.fillBox(l.maskX, l.picY, l.maskX + l.w - 1, l.picY + l.h - 1, Black);
  }
  g.f.roundNumber = 1;
  g.f.heroRoundWins = 1;
  g.f.heroLife = 224;
  g.f.roundTime = 50;
  HandOver(RoundWon);
  RunUntil([&] { return g.f.roundFlow == RoundWon && g.f.roundFlowStep == 2; });
  for (const Line& l : lines) {
    SCOPED_TRACE(l.what);
    EXPECT_EQ(ivtest::Find(g.s.PP, l.colour), (ivtest::Box{l.x, l.y, l.w, l.h}));
  }
}

// The round that loses the bout leaves its last fight frame on the field for
// the continue screen to come up over.
TEST_F(RoundFlowFixture, TheBoutsLostRoundLeavesItsLastFrameUp) {
  constexpr Pixel Marker = Rgb(7, 250, 7);
  g.modeSelect.gameType = GameScenario;
  g.c.Score = 0;
  g.f.roundNumber = 2;
  g.f.heroRoundWins = 0;
  g.f.oppRoundWins = 2;
  g.s.PP.set(300, 250, Marker);  // below the banner's band
  HandOver(RoundLost);
  RunUntil([&] { return !g.t.Timer8.running(); });
  ASSERT_EQ(g.f.roundNumber, 3);
  EXPECT_EQ(g.s.PP.at(300, 250), Marker);
}

// FIGHT!, 300 x 80, is shown at (170, 64) while its voice plays, and the
// field under it is put back for the first frame.
TEST_F(RoundFlowFixture, FightIsShownAtItsPlaceThenWiped) {
  constexpr Pixel FightColour = Rgb(250, 1, 9);
  Surface& moji = g.sheets.get("MOJI");
  moji.fillBox(0, 136, 299, 215, FightColour);
  moji.fillBox(0, 216, 299, 295, Black);
  g.f.roundNumber = 2;
  g.f.heroRoundWins = 1;
  AdvanceBout(g);
  RunUntil([&] { return !g.t.Timer8.running(); });
  ASSERT_EQ(Sounds().back(), "FIGHT.WAV");
  // Nothing has shown the field since.
  Surface shown(g.s.PP.width(), g.s.PP.height());
  shown.pixels() = g.s.PP.shown();
  EXPECT_EQ(ivtest::Find(shown, FightColour), (ivtest::Box{170, 64, 300, 80}));
  for (auto [x, y] : {std::pair{170, 64}, {469, 143}})
    EXPECT_EQ(g.s.PP.at(x, y), g.s.BACK.at(x + g.f.scrollX, y + g.f.scrollY)) << x << ", " << y;
}
