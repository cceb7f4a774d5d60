#pragma once
// Viv-Ivuvavu standing at FIGHT against a hero far off, a plain backdrop,
// her sounds present in the program folder, and a random generator that
// hands out scripted values and counts the draws.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "fight/FightRecord.h"
#include "opponents/OpponentParts.h"
#include "platform/headless/Headless.h"
#include "shell/Game.h"
#include "tests/TestFolder.h"

namespace ivtest {

class CountingRandom : public iv::Random {
 public:
  double next() override {
    ++draws;
    if (values.empty()) return rest;
    const double v = values.front();
    values.pop_front();
    return v;
  }
  void reseedFromClock() override {}
  std::deque<double> values;
  double rest = 0.99;  // after the script: the highest draw, no test passes
  int draws = 0;
};

// Values whose Int(Rnd x n) is k.
inline double Picks(int k, int n) { return (k + 0.5) / n; }

struct OpponentFixture : ::testing::Test {
  TempFolder dir;
  iv::headless::HeadlessPlatform hp;
  iv::Game g{hp.platform};
  iv::FightRecord& f = g.f;
  CountingRandom rnd;

  OpponentFixture() {
    hp.platform.random = &rnd;
    g.c.AppFolder = dir.folder();
    for (const char* name : {"ﾆｮｷｹﾝ.WAV", "ﾆｮｷｱｼ.WAV", "BIBIBI.WAV", "ﾑﾀ-ｳﾜｯ.WAV", "無念.WAV", "ﾑﾀVIC.WAV",
                             "スチャッ.WAV", "バッ.WAV", "バシッ.WAV", "ズダン.WAV"})
      dir.write(name, "RIFF");
    g.c.OpponentNo = 1;
    g.s.BACK.resize(750, 336, iv::Rgb(40, 90, 160));
    iv::ResetForRoundBuild(f, g.c.OpponentNo);
    iv::ResetAtFight(f);
    g.c.ScreenMode = iv::ModeFight;
    g.c.StrengthLevel = 1;
    // No re-plan during a test unless it asks for one.
    f.oppPlan = 0;
    f.oppPlanLength = 32767;
    // The hero far to her left, on the ground.
    f.heroX = 0;
    g.t.Timer1.start(1000);
    g.t.Timer2.start(50);
    g.t.Timer6.start(100);
    iv::opp::ResetRegionCheck();
  }

  void Step() { iv::OpponentStep(g); }

  // Faces the hero on her right (oppFacing 529) or on her left (0).
  void FaceRight(bool right) {
    f.oppFacing = right ? iv::FacingOffset : 0;
    f.oppShiftX = right ? 30 : 0;
  }
  // Puts the hero's hurt box over (x, y).
  void HeroAt(int x, int y) {
    f.heroX = iv::i16(x);
    f.heroY = iv::i16(y);
  }

  // Opponent no standing still at (x, y) as a round's FIGHT leaves him: no
  // plan, no move, no contact, nothing flying, strength 1, no draws queued.
  void StillOpponent(int no, int x, int y) {
    g.c.OpponentNo = iv::i16(no);
    iv::ResetForRoundBuild(f, no);
    iv::ResetAtFight(f);
    f.oppPlan = 0;
    f.oppPlanLength = 32767;
    f.oppMoveTicks = 0;
    f.oppShiftX = 0;
    f.oppHurtTop = 0;
    f.oppWalkFrame = 0;
    f.oppTouching = 0;
    f.heroTouching = 0;
    f.oppShotX = 0;
    f.oppShotY = 0;
    g.c.StrengthLevel = 1;
    rnd.values.clear();
    g.t.Timer5.stop();
    f.oppX = iv::i16(x);
    f.oppY = iv::i16(y);
  }

  int Played(const std::string& name) const {
    int n = 0;
    for (const auto& p : hp.wave.played)
      if (p.path.size() >= name.size() && p.path.compare(p.path.size() - name.size(), name.size(), name) == 0) ++n;
    return n;
  }
};

}  // namespace ivtest
