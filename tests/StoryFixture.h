#pragma once
// A scenario bout ready for its story scenes: blank sheets, the scene
// sounds in the program folder, and a count of the story ticks.
#include "frontend/Story.h"
#include "tests/RoundFixture.h"

namespace ivtest {

struct StoryFixture : RoundFixture {
  int storyTicks = 0;

  StoryFixture() {
    g.modeSelect.gameType = iv::GameScenario;
    for (const char* name : {"スチャッ.WAV", "バシッ.WAV", "ﾑﾀ-ｳﾜｯ.WAV", "ドラム缶.WAV"}) dir.write(name, "RIFF");
    g.t.SCENARIO.onTick = [this] {
      ++storyTicks;
      iv::StoryTick(g);
    };
  }

  // The bout manager starts opponent n's pre-fight scene, as a new bout does.
  void StartPreFight(iv::i16 n) {
    StopTheFight();
    // As every way out of a scene leaves them.
    g.t.SCENARIO.stop();
    g.story.scenePhase = 0;
    g.story.sceneTick = 0;
    g.c.OpponentNo = n;
    g.c.StageNo = n;
    g.story.storyStep = iv::StoryPreFightNext;
    g.f.roundNumber = 1;
    g.f.heroRoundWins = 0;
    g.f.oppRoundWins = 0;
    storyTicks = 0;
    iv::AdvanceBout(g);
  }
  // Whatever a scene handed over to stops: the round flow and the fight.
  void StopTheFight() {
    for (iv::Timer* t : {&g.t.Timer1, &g.t.Timer2, &g.t.Timer6, &g.t.Timer8}) t->stop();
  }
  // A won bout against opponent n: the bout manager starts its after-win
  // scene over the field the last round left.
  void StartAfterWin(iv::i16 n) {
    StartPreFight(n);
    RunPreFight();
    StopTheFight();
    g.f.heroRoundWins = 2;
    g.f.roundNumber = 3;
    storyTicks = 0;
    iv::AdvanceBout(g);
  }
  // Story ticks until the pre-fight scene has handed over to the fight.
  int RunPreFight(int limit = 2000) {
    hp.runUntil([&] { return g.story.storyStep != iv::StoryPreFightNext; }, limit);
    return storyTicks;
  }
  // Story ticks until the after-win scene has ended.
  int RunAfterWin(int limit = 2000) {
    hp.runUntil([&] { return g.story.storyStep != iv::StoryAfterWinNext; }, limit);
    return storyTicks;
  }
};

}  // namespace ivtest
