// Jennifer's two scenes as tables: on the first and last tick of every
// line, which line shows in which balloon beside whom; at a few ticks of
// every phase, which picture each figure is drawn from and where; her walk
// frames tick by tick under a scripted random source, and the jitter under
// the blanket.
#include <gtest/gtest.h>

#include "tests/OpponentFixture.h"
#include "tests/SceneTable.h"

using namespace iv;
using namespace ivtest;

namespace {


struct JenniferScenes : SceneTable {
  static constexpr OnSheet Dor = OnSheet::Hero, Jen = OnSheet::Opponent;
  CountingRandom random;
  JenniferScenes() { CodeSheets("JENBMP"); }
};

// Values at the edges of Int(Rnd x 7): 1 (frame 3), 0, 1, 2, 0 (1 under
// odds of 8), 6, 3. 0.15 is 0 under odds of 6; 0.28 is 2 under odds of 8.
constexpr double kJenFrameDraws[] = {0.15, 0.05, 0.28, 0.3, 0.142, 0.9, 0.5};

}  // namespace

TEST_F(JenniferScenes, BeforeTheFightEveryLineAndFigureIsWhereTheScriptPutsIt) {
  constexpr int HX = 250, HY = 176, JX = 356, JY = 176;
  const SceneTable::LineRow lines[] = {
      {1, 10, 29, 1, 2, 8, HX, HY, HX, HY},       {1, 31, 49, 2, 0, 3, HX, HY, HX, HY},
      {1, 51, 79, 3, 0, 7, HX, HY, HX, HY},       {1, 81, 99, 4, 0, 10, HX, HY, HX, HY},
      {1, 101, 119, 5, 0, 9, HX, HY, HX, HY},     {1, 160, 179, 6, 1, 9, JX, JY, JX, JY},
      {2, 1, 19, 7, 2, 5, HX, HY, HX, HY},        {2, 21, 40, 8, 1, 4, JX, JY, JX, JY},
      {2, 41, 60, 9, 1, 7, JX, JY, JX, JY},       {2, 61, 80, 10, 1, 8, JX, JY, JX, JY},
      {2, 93, 119, 11, 2, 7, HX, HY, HX, HY},     {2, 121, 139, 12, 0, 4, HX, HY, HX, HY},
      {3, 5, 30, 13, 1, 8, JX, JY, JX, JY},       {3, 31, 50, 14, 1, 9, JX, JY, JX, JY},
      // He has leapt back and come down at (122, 176).
      {3, 59, 79, 15, 0, 7, 122, 176, 122, 176},
  };
  // The pose pair: (1058 + g, 520 + 130 k), g = 200 on 16..30 and 46..62;
  // k flips every 5 ticks up to 94, then runs 1, 2, 0 from 96.
  const SceneTable::DrawRow pictures[] = {
      {1, 0, "pose 0", Dor, 1058, 520, HX, HY - 20, 100, 130, 0.9},
      {1, 7, "pose 1", Dor, 1058, 650, HX, HY - 20, 100, 130, 0.9},
      {1, 16, "pose 1, second column", Dor, 1258, 650, HX, HY - 20, 100, 130, 0.7},
      {1, 30, "pose 0, second column", Dor, 1258, 520, HX, HY - 20, 100, 130, 0.9},
      {1, 31, "pose 0", Dor, 1058, 520, HX, HY - 20, 100, 130, 0.7},
      {1, 46, "pose 1, second column", Dor, 1258, 650, HX, HY - 20, 100, 130, 0.7},
      {1, 62, "pose 0, second column", Dor, 1258, 520, HX, HY - 20, 100, 130, 0.7},
      {1, 63, "pose 0", Dor, 1058, 520, HX, HY - 20, 100, 130, 0.7},
      {1, 95, "pose 0", Dor, 1058, 520, HX, HY - 20, 100, 130, 0.7},
      {1, 96, "pose 1", Dor, 1058, 650, HX, HY - 20, 100, 130, 0.7},
      {1, 101, "pose 2", Dor, 1058, 780, HX, HY - 20, 100, 130, 0.7},
      {1, 106, "pose 0", Dor, 1058, 520, HX, HY - 20, 100, 130, 0.7},
      {1, 180, "exclamation mark", Dor, 1273, 1021, HX + 50, HY - 50, 75, 75, 0.5},
      {1, 189, "exclamation mark", Dor, 1273, 1021, HX + 50, HY - 50, 75, 75, 0.5},
      // Phase 2: his walk frame 0 stepping on 1..19, then the hops.
      {2, 0, "hero walk 0", Dor, 0, 0, HX, HY, 100, 110, 0.9},
      {2, 1, "hero walk 0", Dor, 0, 0, HX, HY, 100, 110, 0.7},
      {2, 2, "hero walk 1", Dor, 100, 0, HX, HY, 100, 110, 0.7},
      {2, 20, "hero walk 3", Dor, 300, 0, HX, HY, 100, 110, 0.9},
      {2, 83, "hero walk 3 at the top of a hop", Dor, 300, 0, HX, 116, 100, 110, 0.9},
      {2, 85, "hero walk 3 down again", Dor, 300, 0, HX, 176, 100, 110, 0.9},
      {2, 92, "hero walk 3 on the last hop", Dor, 300, 0, HX, 146, 100, 110, 0.9},
      {2, 93, "hero walk 3", Dor, 300, 0, HX, 176, 100, 110, 0.7},
      // Phase 3: her poses A, B, C, D facing left at her place.
      {3, 0, "Jennifer pose A", Jen, 410, 440, JX, JY, 100, 110, 0.9},
      {3, 2, "Jennifer pose A", Jen, 410, 440, JX, JY, 100, 110, 0.9},
      {3, 3, "Jennifer pose B", Jen, 410, 660, JX, JY, 100, 110, 0.9},
      {3, 4, "Jennifer pose B", Jen, 410, 660, JX, JY, 100, 110, 0.9},
      {3, 5, "Jennifer pose C", Jen, 0, 930, JX, JY, 100, 110, 0.9},
      {3, 6, "Jennifer pose C", Jen, 0, 930, JX, JY, 100, 110, 0.9},
      {3, 7, "Jennifer pose D", Jen, 200, 930, JX, JY, 100, 110, 0.9},
      {3, 89, "Jennifer pose D", Jen, 200, 930, JX, JY, 100, 110, 0.9},
      {3, 0, "hero walk 3", Dor, 300, 0, HX, HY, 100, 110, 0.9},
      {3, 49, "hero walk 3 before the leap", Dor, 300, 0, HX, HY, 100, 110, 0.9},
      {3, 52, "hero walk 3 in the air", Dor, 300, 0, 202, 86, 100, 110, 0.9},
      {3, 53, "hero guard coming down", Dor, 0, 600, 170, 86, 100, 110, 0.9},
      {3, 56, "hero guard landed", Dor, 0, 600, 122, 176, 100, 110, 0.9},
      {3, 89, "hero guard", Dor, 0, 600, 122, 176, 100, 110, 0.9},
  };
  // Her walk frame on each tick, drawn before the tick steps it: in phase 1
  // from tick 100 on, in phase 2 from tick 0 on, under kJenFrameDraws over and
  // over (frame 3 follows a 1 drawn after frames 1 and 2, and 0 follows 3).
  const std::string phase1Frames =
      "030130120120301301201203013012012030130120120301301201203000000000000000000000000000000000";
  const std::string phase2Frames =
      "0000000000000000000000130120120301301201203013012012030130120120301301201203013012222222222"
      "2222222222222222222222222222222222222222222222222";
  ASSERT_EQ(phase1Frames.size(), 90u);
  ASSERT_EQ(phase2Frames.size(), 140u);
  for (int i = 0; i < 12; ++i) random.values.insert(random.values.end(), std::begin(kJenFrameDraws), std::end(kJenFrameDraws));
  StartPreFight(2);
  CodeBack();
  g.f.heroMoveStep = 0;
  g.f.oppWalkFrame = 0;
  hp.platform.random = &random;
  int checkedFrames = 0;
  RunTable("jen-pre", lines, pictures, true, {}, [&] {
    const int t = tickBefore;
    if (phaseBefore == 0 || phaseBefore == 1) {
      // Her walk in: 8 px a tick from -100 on 100..156, to 356.
      if (t < 100) return;
      const int x = std::min(-100 + 8 * (t - 100), 356);
      const int n = phase1Frames[std::size_t(t - 100)] - '0';
      // Where she passes him she is drawn over his pose: not counted there.
      if (std::abs(x - HX) < 50 || x < -90) return;
      ++checkedFrames;
      EXPECT_GE(Shows(Jen, 529 + 100 * n, 0, x, JY, 100, 110), 0.4) << "walk frame " << n << " facing right at " << x;
    } else if (phaseBefore == 2) {
      const int n = phase2Frames[std::size_t(t)] - '0';
      // She turns to face him on tick 1, after it is drawn.
      const int f = t <= 1 ? 529 : 0;
      ++checkedFrames;
      EXPECT_GE(Shows(Jen, f + 100 * n, 0, JX, JY, 100, 110), 0.7) << "walk frame " << n << " facing " << f;
    }
    if ((phaseBefore == 0 || phaseBefore == 1) && t == 179) {
      EXPECT_NE(At(HX + 60, HY - 45), (SheetPoint{Dor, 1273 + 10, 1021 + 5})) << "the exclamation mark from 180 only";
    }
  });
  EXPECT_EQ(checkedFrames, 76 + 140);
  EXPECT_EQ(random.draws, 75) << "a draw on every step that lands on frame 1 or 2";
  EXPECT_EQ(g.story.scenePhase, ScenePhaseWipe);
  hp.platform.random = &hp.random;
}

TEST_F(JenniferScenes, AfterTheWinEveryLineAndFigureIsWhereTheScriptPutsIt) {
  // Under the blanket he lies at (300, 160), she at (270, 176).
  constexpr int HX = 300, HY = 160, JX = 270, JY = 176;
  const SceneTable::LineRow lines[] = {
      {1, 0, 9, 1, 1, 4, JX, JY, JX, JY},         {1, 12, 29, 2, 0, 9, HX, HY, HX, HY},
      {1, 32, 49, 3, 3, 4, JX, JY, JX, JY},       {1, 52, 69, 4, 0, 6, HX, HY, HX, HY},
      {1, 72, 89, 5, 3, 6, JX, JY, JX, JY},       {1, 92, 109, 6, 2, 3, HX, HY, HX, HY},
      {1, 112, 129, 7, 3, 5, JX, JY, JX, JY},     {1, 132, 149, 8, 0, 5, HX, HY, HX, HY},
      {1, 152, 169, 9, 1, 5, JX, JY, JX, JY},     {1, 172, 189, 10, 0, 5, HX, HY, HX, HY},
      // The morning: he has moved 32 px left.
      {2, 0, 9, 11, 0, 6, 268, HY, 268, HY},      {2, 12, 29, 12, 1, 11, JX, JY, JX, JY},
      {2, 32, 49, 13, 0, 11, 268, HY, 268, HY},   {2, 52, 69, 14, 1, 6, JX, JY, JX, JY},
      {2, 72, 89, 15, 0, 11, 268, HY, 268, HY},
  };
  const SceneTable::DrawRow pictures[] = {
      // Her knock-down picture, then her seated frame; the tissue box over
      // her left columns, the crumpled sheet under them both.
      {2, 0, "hero crouch facing left", Dor, 529 + 400, 0, 268, HY, 100, 110, 0.5},
      {2, 10, "Jennifer down", Jen, 0, 660, JX, JY + 70, 150, 50, 0.4},
      // Her seated frame stands where his crouch did: once he has gone.
      {2, 115, "Jennifer seated", Jen, 200, 220, JX, JY, 100, 110, 0.45},
      {2, 115, "crumpled sheet below her", Dor, 531 + 15, 862 + 56, 280, HY + 70 + 56, 68, 4, 0.99},
      {2, 0, "tissue box", Dor, 951, 1118, 230, HY + 55, 35, 89, 0.99},
      // He walks off from 92: 16 px a tick from 268, facing left.
      {2, 92, "hero walk 0 facing left", Dor, 529, 0, 268, HY, 100, 110, 0.1},
      {2, 100, "hero walk 0 facing left", Dor, 529, 0, 140, HY, 100, 110, 0.8},
      {2, 110, "hero walk 2 facing left", Dor, 729, 0, -20, HY, 100, 110, 0.9},
  };
  // The jitter of tick t, a and b, for t = 1.. ; the bout leaves 1 and 2.
  auto jitterA = [](int t) { return t == 0 ? 1 : t % 4; };
  auto jitterB = [](int t) { return t == 0 ? 2 : (t / 3) % 4; };
  StartAfterWin(2);
  g.f.oppPlanAge = 1;
  g.f.oppPlan = 2;
  g.f.heroWalkFrame = 0;
  for (int t = 1; t <= 201; ++t) {
    random.values.push_back(Picks(jitterA(t), 4));
    random.values.push_back(Picks(jitterB(t), 4));
  }
  hp.platform.random = &random;
  int jittered = 0;
  RunTable("jen-win", lines, pictures, true, {}, [&] {
    const int t = tickBefore;
    if (phaseBefore <= 1) {
      const int a = jitterA(t), b = jitterB(t);
      SCOPED_TRACE(testing::Message() << "jitter a " << a << ", b " << b);
      ++jittered;
      // His lying picture (529 + 200, 940) at (300 + a, 210 + b): beyond the
      // blanket's right edge and above her.
      EXPECT_GE(Shows(Dor, 729 + 420 - (HX + a), 940 + 213 - (HY + 50 + b), 420, 213, 30, 33), 0.99) << "hero lying";
      // Her knock-down picture (0, 660) at (270 + b, 246 + a): beyond the
      // blanket and below him.
      EXPECT_GE(Shows(Jen, 400 - (JX + b), 660 + 273 - (JY + 70 + a), 400, 273, 20, 23), 0.99) << "Jennifer down";
      // The blanket (951, 1118), mask (1111, 1118), at (240, 215), over him
      // where she is not.
      EXPECT_GE(ShowsOver({Dor, 729, 940}, HX + a, HY + 50 + b, 150, 60, {Dor, 1111 + 64, 1118}, {Dor, 951 + 64, 1118},
                          304, 215, 96, 31),
                0.99)
          << "blanket over him";
      EXPECT_GE(Shows(Dor, 951, 1118 + 20, 240, 235, 30, 69), 0.99) << "blanket's left end on the black";
      // Her knock-down picture's mask (150, 660) where she lies over him,
      // right of the blanket.
      const int jx = 400 - (JX + b), jy = 250 - (JY + 70 + a);
      EXPECT_GE(ShowsOver({Dor, 729, 940}, HX + a, HY + 50 + b, 150, 60, {Jen, 150 + jx, 660 + jy}, {Jen, jx, 660 + jy},
                          400, 250, 20, 20),
                0.99)
          << "Jennifer down over him";
      if (g.story.scenePhase == 2) hp.platform.random = &hp.random;
    } else if (t == 11 || t == 32 || t == 33 || t == 69 || t == 70) {
      // Her seated frame over his crouch, facing left up to 32, right from
      // 33; from 70 over his walk frame 0 facing left.
      const SheetPoint below{Dor, t <= 32 ? 529 + 400 : t < 70 ? 400 : 529, 0};
      EXPECT_GE(ShowsOver(below, 268, HY, 100, 110, {Jen, 200, 330}, {Jen, 200, 220}, JX, JY, 100, 110), 0.5)
          << "Jennifer seated over the hero's " << below;
    }
    if (phaseBefore == 2 && t >= 11 && t < 92) {
      // The tissue box's mask, over the crumpled sheet left of her seat.
      EXPECT_GE(ShowsOver({Dor, 531, 862}, 265, HY + 70, 83, 60, {Dor, 1111 + 35, 1118 + 15}, {Dor, 951 + 35, 1118 + 15},
                          265, HY + 70, 3, 60),
                0.99)
          << "tissue box over the sheet";
    }
  });
  EXPECT_EQ(jittered, 201);
  EXPECT_EQ(g.story.storyStep, StoryPreFightNext);
  hp.platform.random = &hp.random;
}
