// A whole free bout against Viv-Ivuvavu on the painted sheets, from the VS
// intro to the bout's result, run by the virtual clock through the real
// timers. With IRONVALE_DOCS set to a folder (docs/rounds/ of the source)
// it also writes the screen at six moments there for review.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "assets/FaceRegions.h"
#include "fight/BoutManager.h"
#include "fight/Keyboard.h"
#include "fight/StatusPanel.h"
#include "platform/headless/Headless.h"
#include "platform/qtgui/QtText.h"
#include "shell/Game.h"
#include "tests/ClientScreen.h"

using namespace iv;

namespace {


// The sound log, and a picture of the screen as each announcer line starts.
class SnapshotWave : public headless::RecordingWave {
 public:
  SnapshotWave(TimerHub& hub, const Game*& game) : RecordingWave(hub), game_(game) {}
  void play(const std::string& path, bool wait) override {
    const std::string name = path.substr(path.find_last_of('/') + 1);
    names.push_back(name);
    if (game_ && !shots.count(name)) shots[name] = ivtest::ClientScreen(*game_);
    RecordingWave::play(path, wait);
  }
  std::vector<std::string> names;
  std::map<std::string, QImage> shots;

 private:
  const Game*& game_;
};

}  // namespace

TEST(BoutRun, FreeBoutAgainstVivIvuvavuWonOnTime) {
  headless::HeadlessPlatform hp;
  QtSheetLoader painted;
  hp.sheets.fallback = &painted;
  const Game* watched = nullptr;
  SnapshotWave wave(hp.platform.timers, watched);
  hp.platform.wave = &wave;
  Game g{hp.platform};
  watched = &g;
  g.c.AppFolder = IRONVALE_PROGRAM_DIR;
  g.sheets.attach(&hp.sheets, IRONVALE_PROGRAM_DIR);
  g.c.KeyTable = {38, 40, 37, 39, 88, 90, 27};
  for (Surface* s : {&g.s.Picture1, &g.s.PP, &g.s.TIMP}) s->setVisible(true);
  LoadStatusPanel(g);
  PutOutRoundLamps(g);

  // What the mode select and the free-battle panel's Ok leave.
  g.modeSelect.gameType = GameFreeBattle;
  g.c.OpponentNo = 1;
  g.c.StageNo = 1;
  g.c.StrengthLevel = 1;
  g.f.roundNumber = 1;
  g.f.roundTime = 99;
  const auto& level = face::LevelLabel;
  BitBlt(g.s.Picture1, 208, 395, level.w, level.h, g.sheets.get("FACE"), level.x, level.y, Rop::SrcCopy);
  STAGE_NUM(g);
  ROUND_NUM(g);
  SCORE_NUM(g);
  TIMER_NUM(g);
  AdvanceBout(g);

  // The fighters play freely; the hero punches now and then. So that every
  // round ends on time with the hero ahead, the harness gives each round a
  // five-second clock and starts the opponent at 150 life.
  std::map<std::string, QImage> frames;
  int fightFrames = 0;
  i16 scoreAfterTally = 0;
  const bool done = hp.runUntil(
      [&] {
        if (g.c.ScreenMode == ModeFight && g.t.Timer1.running() && g.f.roundTime > 5) {
          g.f.roundTime = 5;
          g.f.oppLife = 150;
        }
        if (g.c.ScreenMode == ModeFight) {
          ++fightFrames;
          if (fightFrames % 12 == 0) HandleKeyDown(g, 88, 0);
          if (fightFrames % 12 == 3) HandleKeyUp(g, 88, 0);
          if (fightFrames == 40) frames["fight-frame"] = ivtest::ClientScreen(g);
        }
        if (g.f.roundFlow == RoundWon && g.f.roundFlowStep == 2 && !frames.count("win-tally")) {
          frames["win-tally"] = ivtest::ClientScreen(g);
          scoreAfterTally = g.c.Score;
        }
        return g.c.ScreenMode == ModeSetup;
      },
      20000);
  ASSERT_TRUE(done) << "the bout did not come to its result";

  // Two rounds won on time: the intro once, each round's banner, TIME UP and WIN.
  const std::vector<std::string> announcer = {"DORRIK.WAV", "VS.WAV", "MUTARO.WAV", "ROUND.WAV", "ONE.WAV",
                                              "FIGHT.WAV",  "TIMEUP.WAV", "WIN.WAV", "ROUND.WAV", "TWO.WAV",
                                              "FIGHT.WAV",  "TIMEUP.WAV", "WIN.WAV"};
  std::vector<std::string> said;
  for (const auto& n : wave.names)
    if (std::find(announcer.begin(), announcer.end(), n) != announcer.end()) said.push_back(n);
  EXPECT_EQ(said, announcer);
  EXPECT_EQ(g.run.oppBeaten[1], 1);
  EXPECT_EQ(g.c.WinCount, 2);
  EXPECT_GT(scoreAfterTally, 0);
  EXPECT_EQ(g.f.heroRoundWins, 0);
  EXPECT_EQ(g.f.oppRoundWins, 0);
  ASSERT_TRUE(frames.count("fight-frame") && frames.count("win-tally"));

  if (const char* docs = std::getenv("IRONVALE_DOCS"); docs && *docs) {
    const std::string dir = std::string(docs) + "/";
    const std::pair<const char*, QImage> pictures[] = {
        {"vs-intro", wave.shots["VS.WAV"]},          {"round-banner", wave.shots["ONE.WAV"]},
        {"fight", wave.shots["FIGHT.WAV"]},          {"fight-frame", frames["fight-frame"]},
        {"time-up", wave.shots["TIMEUP.WAV"]},       {"win-tally", frames["win-tally"]},
    };
    for (const auto& [name, img] : pictures) EXPECT_TRUE(img.save(QString::fromStdString(dir + name + ".png")));
  }
}

// The opponents whose move sets are still to come stand on the common
// skeleton: a bout against each still runs to its result, through a
// knock-out, on sheets that exist at their sizes.
TEST(BoutRun, EveryOpponentsBoutComesToItsResult) {
  for (int opponent = 2; opponent <= 6; ++opponent) {
    headless::HeadlessPlatform hp;
    QtSheetLoader painted;
    hp.sheets.fallback = &painted;
    Game g{hp.platform};
    g.c.AppFolder = IRONVALE_PROGRAM_DIR;
    g.sheets.attach(&hp.sheets, IRONVALE_PROGRAM_DIR);
    g.c.KeyTable = {38, 40, 37, 39, 88, 90, 27};
    g.modeSelect.gameType = GameFreeBattle;
    g.c.OpponentNo = i16(opponent);
    g.c.StageNo = i16(opponent);
    g.c.StrengthLevel = 1;
    g.f.roundNumber = 1;
    g.f.roundTime = 99;
    AdvanceBout(g);
    bool knockedOut = false;
    int fightFrames = 0;
    const bool done = hp.runUntil(
        [&] {
          if (g.c.ScreenMode == ModeFight) {
            if (g.f.oppLife > 10) g.f.oppLife = 10;
            // The boss would knock out a hero who only walks in and punches.
            if (g.f.heroLife > 0) g.f.heroLife = FullLife;
            if (++fightFrames % 8 == 0) HandleKeyDown(g, 39, 0);  // walk in
            if (fightFrames % 8 == 4) HandleKeyDown(g, 88, 0);    // and punch
            if (fightFrames % 8 == 6) HandleKeyUp(g, 88, 0);
          }
          knockedOut = knockedOut || g.f.oppState == FighterKO;
          return g.c.ScreenMode == ModeSetup;
        },
        30000);
    EXPECT_TRUE(done) << "opponent " << opponent;
    EXPECT_TRUE(knockedOut) << "opponent " << opponent;
    // Every sound the bout played has its file: none fell back to the chime.
    for (const auto& p : hp.wave.played) EXPECT_FALSE(p.path.empty()) << "opponent " << opponent;
  }
}
