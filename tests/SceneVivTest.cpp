// Viv-Ivuvavu's two scenes as tables: on the first and last tick of every
// line, which line shows in which balloon beside whom; at a few ticks of
// every phase, which picture each figure is drawn from and where.
#include <gtest/gtest.h>

#include "tests/RoundFixture.h"
#include "tests/SceneTable.h"

using namespace iv;
using namespace ivtest;

namespace {


struct VivScenes : SceneTable {
  static constexpr OnSheet Dor = OnSheet::Hero, Mut = OnSheet::Opponent;
  // The hero stands at (204, 176) from the walk-in on; she lands at (350, 160).
  static constexpr int HX = 204, HY = 176, VX = 350, VY = 160;
  ScriptedRandom sparks;
  VivScenes() { CodeSheets("MUTBMP"); }
};


}  // namespace

TEST_F(VivScenes, BeforeTheFightEveryLineAndFigureIsWhereTheScriptPutsIt) {
  const SceneTable::LineRow lines[] = {
      {4, 0, 9, 2, 1, 8, VX, VY, VX, VY},         {4, 18, 34, 3, 0, 5, HX, HY, HX, HY},
      {4, 42, 59, 4, 3, 11, VX, VY, VX, VY},      {4, 62, 79, 5, 1, 9, VX, VY, VX, VY},
      {4, 82, 94, 6, 0, 11, HX, HY, HX, HY},      {4, 97, 109, 7, 3, 11, VX, VY, VX, VY},
      {4, 112, 129, 8, 3, 9, VX, VY, VX, VY},     {4, 132, 149, 9, 1, 9, VX, VY, VX, VY},
      {4, 152, 159, 10, 3, 11, VX, VY, VX, VY},   {4, 162, 179, 11, 0, 11, HX, HY, HX, HY},
      {4, 182, 199, 12, 0, 10, HX, HY, HX, HY},   {4, 202, 219, 13, 3, 8, VX, VY, VX, VY},
  };
  // Walk frame n of the hero is (100 n, 0), 529 on facing left; he starts
  // on frame 0 and steps once a tick of the walk-in, 19 times.
  const SceneTable::DrawRow draws[] = {
      {0, 7, "hero walk 3", Dor, 300, 0, 12, HY, 100, 110, 0.9},
      {0, 18, "hero walk 2", Dor, 200, 0, 188, HY, 100, 110, 0.9},
      // The caption is printed over the hero as the walk-in left him.
      {1, 0, "hero as left", Dor, 200, 0, 188, HY, 100, 110, 0.9},
      {1, 20, "hero as left", Dor, 200, 0, 188, HY, 100, 110, 0.9},
      {2, 1, "hero walk 3", Dor, 300, 0, HX, HY, 100, 110, 0.7},
      {2, 1, "question mark", Dor, 1349, 1021, HX + 50, HY - 50, 75, 75, 0.6},
      {2, 9, "question mark", Dor, 1349, 1021, HX + 50, HY - 50, 75, 75, 0.6},
      {2, 10, "hero walk 3", Dor, 300, 0, HX, HY, 100, 110, 0.9},
      {2, 12, "hero walk 3 facing left", Dor, 529 + 300, 0, HX, HY, 100, 110, 0.9},
      {2, 17, "hero walk 3", Dor, 300, 0, HX, HY, 100, 110, 0.9},
      // The drop: 30 px a tick from -140, her frame stepping from 0.
      {3, 4, "Viv walk 0", Mut, 0, 0, VX, 10, 100, 130, 0.9},
      {3, 4, "hero walk 3", Dor, 300, 0, HX, HY, 100, 110, 0.9},
      {3, 9, "Viv walk 1", Mut, 100, 0, VX, VY, 100, 130, 0.9},
      {3, 9, "hero guard", Dor, 0, 600, HX, HY, 100, 110, 0.9},
      {4, 0, "hero walk 3", Dor, 300, 0, HX, HY, 100, 110, 0.9},
      {4, 0, "Viv walk 2", Mut, 200, 0, VX, VY, 100, 130, 0.8},
      {4, 9, "Viv walk 3", Mut, 300, 0, VX, VY, 100, 130, 0.8},
      {4, 12, "question mark", Dor, 1349, 1021, HX + 50, HY - 70, 75, 75, 0.8},
      {4, 17, "question mark", Dor, 1349, 1021, HX + 50, HY - 70, 75, 75, 0.8},
      {4, 35, "hero walk 0", Dor, 0, 0, HX, HY, 100, 110, 0.9},
      {4, 40, "Viv walk 0", Mut, 0, 0, VX, VY, 100, 130, 0.9},
      {4, 41, "Viv fuming 0", Mut, 200, 520, VX, VY, 100, 130, 0.9},
      {4, 60, "Viv fuming 1", Mut, 300, 520, VX, VY, 100, 130, 0.9},
      {4, 90, "Viv walk 1", Mut, 100, 0, VX, VY, 100, 130, 0.9},
      {4, 95, "hero walk 1", Dor, 100, 0, HX, HY, 100, 110, 0.9},
      {4, 112, "Viv walk 2", Mut, 200, 0, VX, VY, 100, 130, 0.8},
      {4, 132, "Viv walk 0", Mut, 0, 0, VX, VY, 100, 130, 0.8},
      {4, 179, "hero walk 2", Dor, 200, 0, HX, HY, 100, 110, 0.8},
      {4, 182, "hero walk 3", Dor, 300, 0, HX, HY, 100, 110, 0.8},
      {4, 230, "hero walk 1", Dor, 100, 0, HX, HY, 100, 110, 0.9},
      {4, 230, "Viv walk 2", Mut, 200, 0, VX, VY, 100, 130, 0.9},
  };
  StartPreFight(1);
  g.f.heroWalkFrame = 0;
  g.f.oppWalkFrame = 0;
  const StoryLine* caption = FindStoryLine("viv-pre", 1);
  ASSERT_NE(caption, nullptr);
  RunTable("viv-pre", lines, draws, false, {0, 3}, [&] {
    if (phaseBefore == 1) {
      // Her voice from off the field, 16 characters at (230, 100).
      ASSERT_EQ(placed.printed.size(), 1u);
      EXPECT_EQ(placed.printed[0].text, caption->text);
      EXPECT_EQ(CharCount(caption->text), 16);
      EXPECT_EQ(placed.printed[0].x, 230);
      EXPECT_EQ(placed.printed[0].y, 100);
    } else if (phaseBefore != 4) {
      EXPECT_TRUE(placed.printed.empty()) << PrintedList();
    }
    // Where the two marks lie over a figure: the sweat drop over her walk
    // frame 0 on 36..39, over his walk frame 1 on 162..179; on 82..89 the
    // fuming frame over the walk frame.
    const SheetPoint sweat{Dor, 1425, 1045}, sweatMask{Dor, 1425, 1075};
    if (phaseBefore == 4 && (tickBefore == 36 || tickBefore == 39)) {
      EXPECT_GE(ShowsOver({Mut, 0, 0}, VX, VY, 100, 130, sweatMask, sweat, VX + 45, VY + 5, 30, 30), 0.99)
          << "sweat drop on her at " << tickBefore;
    }
    if (phaseBefore == 4 && (tickBefore == 162 || tickBefore == 179)) {
      const SheetPoint frame{Dor, tickBefore == 162 ? 100 : 200, 0};
      // Its lowest three rows lie under his balloon.
      EXPECT_GE(ShowsOver(frame, HX, HY, 100, 110, sweatMask, sweat, HX + 15, HY + 5, 30, 30), 0.89)
          << "sweat drop on him at " << tickBefore;
    }
    if (phaseBefore == 4 && (tickBefore == 82 || tickBefore == 89)) {
      const int n = tickBefore == 82 ? 1 : 0;
      EXPECT_GE(ShowsOver({Mut, 100 * n, 0}, VX, VY, 100, 130, {Mut, 200 + 100 * n, 650}, {Mut, 200 + 100 * n, 520},
                          VX, VY, 100, 130),
                0.9)
          << "fuming frame " << n << " over walk frame " << n << " at " << tickBefore;
    }
  });
  EXPECT_EQ(g.story.scenePhase, ScenePhaseWipe);
  EXPECT_EQ(g.story.sceneTick, 230);
}

TEST_F(VivScenes, AfterTheWinEveryLineAndFigureIsWhereTheScriptPutsIt) {
  const SceneTable::LineRow lines[] = {
      {1, 0, 9, 1, 1, 8, 300, 160, 300, 160},      {1, 12, 29, 2, 1, 10, 300, 160, 300, 160},
      {1, 32, 49, 3, 1, 11, 300, 160, 300, 160},   {1, 52, 69, 4, 1, 10, 300, 160, 300, 160},
      {1, 72, 89, 5, 1, 8, 300, 160, 300, 160},    {1, 92, 109, 6, 1, 7, 300, 160, 300, 160},
      {1, 112, 119, 7, 1, 9, 300, 160, 300, 160},  {2, 10, 18, 8, 3, 10, 300, 160, 300, 160},
      // Counted from the kick: she leaves the field on its 12th tick.
      {3, 11, 28, 9, 0, 7, 252, 176, 252, 176},
  };
  const SceneTable::DrawRow draws[] = {
      {1, 0, "hero walk 1", Dor, 100, 0, 204, 176, 100, 110, 0.9},
      {1, 0, "Viv down", Mut, 0, 850, 300, 240, 150, 50, 0.9},
      {1, 121, "hero walk 1", Dor, 100, 0, 204, 176, 100, 110, 0.9},
      {1, 122, "hero walk 1", Dor, 100, 0, 220, 176, 100, 110, 0.9},
      // From 124 he stands over her: her left third lies under him.
      {1, 124, "hero walk 1", Dor, 100, 0, 252, 176, 100, 110, 0.75},
      {1, 124, "Viv down", Mut, 0, 850, 300, 240, 150, 50, 0.6},
      {2, 0, "hero crouch", Dor, 400, 0, 252, 176, 100, 110, 0.75},
      {2, 22, "hero crouch", Dor, 400, 0, 252, 176, 100, 110, 0.75},
      {2, 22, "Viv down", Mut, 0, 850, 300, 240, 150, 50, 0.6},
      {3, 0, "hero crouching kick", Dor, 390, 220, 252, 176, 130, 110, 0.4},
      {3, 1, "hero walk 1", Dor, 100, 0, 252, 176, 100, 110, 0.9},
      {3, 1, "Viv down", Mut, 0, 850, 330, 224, 150, 50, 0.7},
      {3, 5, "Viv down", Mut, 0, 850, 450, 160, 150, 50, 0.9},
      {3, 32, "hero walk 1", Dor, 100, 0, 252, 176, 100, 110, 0.9},
      {3, 33, "hero walk 2 facing left", Dor, 529 + 200, 0, 236, 176, 100, 110, 0.9},
      {3, 50, "hero walk 3 facing left", Dor, 529 + 300, 0, -36, 176, 100, 110, 0.9},
  };
  StartAfterWin(1);
  g.f.heroWalkFrame = 1;
  // The spark's offsets: 10 of her 80 px across, 5 of half her 130 down.
  sparks.values = {10.5 / 80, 5.5 / 65};
  hp.platform.random = &sparks;
  int phase3 = 0;
  RunTable("viv-win", lines, draws, true, {3}, [&] {
    // Where he stands over her, her knock-down picture (mask (0, 900)) is
    // drawn after him: over his walk frame 1 on the last tick of phase 1,
    // over his crouch in phase 2.
    const SheetPoint downMask{Mut, 0, 900}, down{Mut, 0, 850};
    if ((phaseBefore == 1 && tickBefore == 124) || phaseBefore == 2) {
      const SheetPoint him{Dor, phaseBefore == 1 ? 100 : 400, 0};
      EXPECT_GE(ShowsOver(him, 252, 176, 100, 110, downMask, down, 300, 240, 150, 50), 0.99)
          << "her knock-down picture over him at phase " << phaseBefore << " tick " << tickBefore;
    }
    if (phaseBefore != 3) return;
    if (phase3++ == 0) {
      // Over the kick where it reaches, on black above it.
      EXPECT_GE(ShowsOver({Dor, 390, 220}, 252, 176, 130, 110, {Dor, 454, 1010}, {Dor, 454, 940}, 310, 165, 75, 70),
                0.99)
          << "hit spark";
      EXPECT_EQ(sparks.at, 2u);
      hp.platform.random = &hp.random;
      EXPECT_EQ(g.f.oppPlanAge, 0);
      EXPECT_EQ(g.f.oppPlanLength, 0);
    }
  });
  EXPECT_EQ(phase3, 56);
  EXPECT_EQ(g.story.storyStep, StoryPreFightNext);
}
