#include "frontend/Epilogue.h"

#include "dialogs/Ranking.h"
#include "frontend/Ending.h"
#include "shell/Sound.h"

namespace iv {

void (*ShowHiscoreEntry)(Game&) = Form23;

namespace {

constexpr int EpilogueTicks = 550;

// The run is over: the bout's sheets go, the story timer stops before the
// modal high-score entry opens (its nested loop would tick a running timer
// again, inside this very tick), and the ending begins once it has closed.
void EndOfRun(Game& g) {
  StoryState& st = g.story;
  g.c.ScreenMode = ModeTitle;
  st.sceneTick = 0;
  st.scenePhase = 0;
  g.f.heroX = 0;
  g.f.heroY = 0;
  g.sheets.unload("TANAKA");  // Form22
  g.sheets.unload("VDLBMP");  // Form25
  g.t.SCENARIO.stop();
  StopSceneMusic(g);
  if (g.c.Score > g.c.RankScore[RankRows - 1]) ShowHiscoreEntry(g);
  StartEnding(g);
}

}  // namespace

void WATATAG(Game& g) {
  StoryState& st = g.story;
  if (st.scenePhase < ScenePhaseSkip) {
    // The scene itself comes with the scene player.
    st.sceneTick = SaturatingAdd(st.sceneTick, 1);
  } else {
    st.sceneTick = 560;
  }
  if (st.sceneTick < EpilogueTicks) {
    g.s.PP.refresh();
    return;
  }
  EndOfRun(g);
}

}  // namespace iv
