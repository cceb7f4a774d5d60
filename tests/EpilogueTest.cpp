// The end of the scenario run after Vendrel's after-win scene: the bout
// tidied away, the high-score entry offered with the story timer already
// stopped, then the ending.
#include <gtest/gtest.h>

#include "frontend/Epilogue.h"
#include "frontend/FrontState.h"
#include "platform/headless/Headless.h"
#include "shell/Menus.h"
#include "tests/TestFolder.h"

using namespace iv;

namespace {

struct EpilogueFixture : ::testing::Test {
  ivtest::TempFolder dir;
  headless::HeadlessPlatform hp;
  Game g{hp.platform};
  int storyTicks = 0;

  EpilogueFixture() {
    g.c.AppFolder = dir.folder();
    g.sheets.attach(&hp.sheets, dir.folder());
    for (int e = 0; e < MusicEntries; ++e) {
      std::string name = "m";
      name += std::to_string(e);
      name += ".mid";
      g.c.BgmTable[std::size_t(e)] = dir.file(name);
    }
    auto tick = g.t.SCENARIO.onTick;
    g.t.SCENARIO.onTick = [this, tick] {
      ++storyTicks;
      tick();
    };
    // Where beating the boss leaves a scenario run: his after-win scene.
    g.modeSelect.gameType = GameScenario;
    g.c.OpponentNo = 6;
    g.c.StageNo = 6;
    g.story.storyStep = StoryAfterWinNext;
    g.sheets.get("TANAKA");
    g.sheets.get("VDLBMP");
    g.c.RankScore = {9000, 8000, 7000, 6000, 5000};
    g.c.ScreenMode = ModeBusy;
    MenusAtStoryStart(g);
    g.c.BgmFile = g.c.BgmTable[9];
    g.c.BgmLoopOn = 1;
    g.t.SCENARIO.start(10);
  }
  ~EpilogueFixture() override { ShowHiscoreEntry = Form23Default; }
  static inline void (*const Form23Default)(Game&) = ShowHiscoreEntry;
};

}  // namespace

TEST_F(EpilogueFixture, ASkippedEpilogueEndsTheRunOnItsNextTickAndTheEndingBegins) {
  g.story.scenePhase = ScenePhaseSkip;
  hp.runTicks(1);
  EXPECT_EQ(storyTicks, 1);
  EXPECT_FALSE(g.t.SCENARIO.running());
  EXPECT_EQ(g.c.ScreenMode, ModeTitle);
  EXPECT_EQ(g.c.BgmLoopOn, 0);
  EXPECT_FALSE(g.sheets.loaded("TANAKA"));
  EXPECT_FALSE(g.sheets.loaded("VDLBMP"));
  for (const char* sheet : {"ENGRA", "ENSTAFF", "ENMOJI"}) EXPECT_TRUE(g.sheets.loaded(sheet)) << sheet;
  EXPECT_EQ(g.title.endingShown, 1);
  EXPECT_TRUE(g.s.TIPIC.visible());
  EXPECT_EQ(g.s.TIPIC.at(318, 214), QBColor(0));
  for (auto item : SwitchedMenuItems) EXPECT_FALSE((g.menu.*item).enabled);
  EXPECT_TRUE(g.t.ENDING.running());
  EXPECT_EQ(g.t.ENDING.interval(), 1);
  // The ending counts from zero; storyStep stays 1.
  EXPECT_EQ(g.story.scenePhase, 0);
  EXPECT_EQ(g.story.sceneTick, 0);
  EXPECT_EQ(g.story.storyStep, StoryAfterWinNext);
  hp.runTicks(1);
  EXPECT_EQ(g.story.sceneTick, 2) << "the ending's first tick";
}

// The entry is modal: its nested loop goes on ticking the timers. The story
// timer is stopped before it opens, so the epilogue cannot run again inside
// its own tick, and the ending starts only once it has closed.
TEST_F(EpilogueFixture, TheHighScoreEntryOpensWithTheStoryTimerStoppedAndOnlyAboveTheFifthScore) {
  struct Case {
    i16 score;
    bool entry;
  } cases[] = {{5000, false}, {5001, true}, {0, false}, {32767, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    int shown = 0;
    static EpilogueFixture* self;
    self = this;
    static int* count;
    count = &shown;
    ShowHiscoreEntry = [](Game& g) {
      ++*count;
      EXPECT_FALSE(g.t.SCENARIO.running());
      EXPECT_FALSE(g.t.ENDING.running());
      EXPECT_EQ(g.c.BgmLoopOn, 0) << "the entry is shown without music";
      EXPECT_EQ(g.title.endingShown, 0);
      // The boss's and the bridge's sheets go before the ending loads its own.
      EXPECT_FALSE(g.sheets.loaded("TANAKA"));
      EXPECT_FALSE(g.sheets.loaded("VDLBMP"));
      EXPECT_FALSE(g.sheets.loaded("ENGRA"));
      const int before = self->storyTicks;
      self->hp.runTicks(5);  // the player types a name meanwhile
      EXPECT_EQ(self->storyTicks, before) << "the epilogue ran again under its own dialog";
      EXPECT_FALSE(g.t.ENDING.running());
    };
    g.c.Score = c.score;
    g.sheets.get("TANAKA");
    g.sheets.get("VDLBMP");
    g.story.scenePhase = ScenePhaseSkip;
    g.t.SCENARIO.start(10);
    storyTicks = 0;
    hp.runTicks(1);
    EXPECT_EQ(shown, c.entry ? 1 : 0);
    EXPECT_EQ(storyTicks, 1);
    EXPECT_TRUE(g.t.ENDING.running());
    g.t.ENDING.stop();
    g.title.endingShown = 0;
    for (const char* sheet : {"ENGRA", "ENSTAFF", "ENMOJI"}) g.sheets.unload(sheet);
  }
}
