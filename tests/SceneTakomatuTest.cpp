// Takomatu's two scenes as tables: on the first and last tick of every
// line, which line shows in which balloon beside whom; at a few ticks of
// every phase, which picture each figure is drawn from and where; the drum
// can from BACK with its masks, and the kicks along the ground.
#include <gtest/gtest.h>

#include "tests/OpponentFixture.h"
#include "tests/SceneTable.h"

using namespace iv;
using namespace ivtest;

namespace {


struct TakomatuScenes : SceneTable {
  static constexpr OnSheet Dor = OnSheet::Hero, Tak = OnSheet::Opponent, Back = OnSheet::Back;
  CountingRandom random;
  TakomatuScenes() { CodeSheets("TAKBMP"); }
};

}  // namespace

TEST_F(TakomatuScenes, BeforeTheFightEveryLineAndFigureIsWhereTheScriptPutsIt) {
  // After the passing the hero stands at 174 (94 once he has backed off, 174
  // again once he has stepped up), Takomatu at (276, 136); he steps to 360,
  // hops, and stands at (440, 136).
  const SceneTable::LineRow lines[] = {
      {2, 2, 13, 1, 3, 4, 276, 136, 276, 136},     {2, 14, 33, 2, 3, 7, 276, 136, 276, 136},
      {2, 35, 55, 3, 0, 10, 94, 176, 94, 176},     {2, 56, 76, 4, 1, 10, 276, 136, 276, 136},
      {2, 77, 96, 5, 1, 11, 276, 136, 276, 136},   {2, 97, 116, 6, 0, 10, 94, 176, 94, 176},
      {2, 117, 136, 7, 0, 8, 94, 176, 94, 176},    {2, 138, 145, 8, 3, 4, 276, 136, 276, 136},
      {2, 146, 166, 9, 1, 4, 276, 136, 276, 136},  {2, 167, 186, 10, 0, 11, 98, 176, 174, 176},
      {2, 187, 207, 11, 0, 7, 174, 176, 174, 176}, {2, 208, 228, 12, 3, 6, 280, 136, 360, 136},
      {2, 229, 249, 13, 1, 11, 360, 136, 360, 136}, {2, 250, 270, 14, 1, 11, 360, 136, 360, 136},
      {2, 271, 291, 15, 1, 11, 360, 136, 360, 136}, {2, 292, 310, 16, 1, 11, 360, 136, 360, 136},
      {2, 311, 330, 17, 3, 11, 360, 136, 360, 136}, {2, 331, 350, 18, 0, 10, 174, 176, 174, 176},
      {2, 360, 380, 19, 1, 11, 440, 136, 440, 136}, {2, 381, 400, 20, 3, 7, 440, 136, 440, 136},
      {2, 401, 420, 21, 0, 10, 174, 176, 174, 176}, {2, 421, 440, 22, 3, 11, 440, 136, 440, 136},
  };
  // Phase 1 counts its ticks: tick n has Takomatu at -300 + 16 n, the hero
  // at 750 - 16 n on walk frame n mod 4 facing left; carrying frame A on
  // even ticks, B on odd ones. His frames in phase 2 step 0, 1, 2 from 0.
  const SceneTable::DrawRow draws[] = {
      {1, 20, "carrying frame A", Tak, 529, 300, 20, 136, 150, 150, 0.8},
      {1, 21, "carrying frame B", Tak, 529, 900, 36, 136, 150, 150, 0.8},
      {1, 20, "hero walk 0 facing left", Dor, 529, 0, 430, 176, 100, 110, 0.95},
      {1, 21, "hero walk 1 facing left", Dor, 629, 0, 414, 176, 100, 110, 0.95},
      {1, 35, "carrying frame B", Tak, 529, 900, 260, 136, 150, 150, 0.6},
      {1, 35, "hero walk 3 facing left, over him", Dor, 829, 0, 190, 176, 100, 110, 0.6},
      {2, 0, "hero crouching kick", Dor, 390, 220, 174, 176, 130, 110, 0.7},
      {2, 0, "Takomatu startled facing right", Tak, 829, 300, 276, 136, 150, 150, 0.6},
      {2, 1, "hero crouching kick", Dor, 390, 220, 170, 176, 130, 110, 0.7},
      {2, 2, "hero walk 2 facing left", Dor, 729, 0, 166, 176, 100, 110, 0.9},
      {2, 2, "Takomatu down facing right", Tak, 829, 600, 276, 176, 220, 110, 0.9},
      {2, 13, "Takomatu down facing right", Tak, 829, 600, 276, 176, 220, 110, 0.9},
      {2, 14, "Takomatu upright", Tak, 0, 900, 276, 136, 150, 150, 0.9},
      {2, 33, "Takomatu upright", Tak, 0, 900, 276, 136, 150, 150, 0.9},
      {2, 19, "hero walk 3 facing left", Dor, 829, 0, 98, 176, 100, 110, 0.9},
      {2, 20, "hero walk 0 facing left", Dor, 529, 0, 94, 176, 100, 110, 0.9},
      {2, 21, "hero walk 0", Dor, 0, 0, 94, 176, 100, 110, 0.9},
      {2, 34, "Takomatu walk 0", Tak, 0, 0, 276, 136, 150, 150, 0.9},
      {2, 56, "Takomatu walk 0", Tak, 0, 0, 276, 136, 150, 150, 0.9},
      {2, 57, "Takomatu walk 1", Tak, 150, 0, 276, 136, 150, 150, 0.9},
      {2, 76, "Takomatu walk 2", Tak, 300, 0, 276, 136, 150, 150, 0.9},
      {2, 77, "Takomatu walk 0", Tak, 0, 0, 276, 136, 150, 150, 0.9},
      {2, 96, "Takomatu walk 1", Tak, 150, 0, 276, 136, 150, 150, 0.9},
      {2, 97, "Takomatu walk 2", Tak, 300, 0, 276, 136, 150, 150, 0.9},
      {2, 137, "Takomatu walk 2", Tak, 300, 0, 276, 136, 150, 150, 0.9},
      {2, 138, "Takomatu startled", Tak, 300, 300, 276, 136, 150, 150, 0.9},
      {2, 145, "Takomatu startled", Tak, 300, 300, 276, 136, 150, 150, 0.9},
      {2, 146, "Takomatu walk 2", Tak, 300, 0, 276, 136, 150, 150, 0.9},
      {2, 166, "Takomatu walk 1", Tak, 150, 0, 276, 136, 150, 150, 0.9},
      {2, 56, "hero walk 1", Dor, 100, 0, 94, 176, 100, 110, 0.9},
      {2, 116, "hero walk 0", Dor, 0, 0, 94, 176, 100, 110, 0.8},
      {2, 167, "hero walk 1", Dor, 100, 0, 94, 176, 100, 110, 0.8},
      {2, 186, "hero walk 0", Dor, 0, 0, 170, 176, 100, 110, 0.8},
      {2, 187, "hero release, his hand held out", Dor, 330, 440, 174, 176, 130, 110, 0.7},
      {2, 207, "hero release", Dor, 330, 440, 174, 176, 130, 110, 0.7},
      {2, 208, "hero walk 1", Dor, 100, 0, 174, 176, 100, 110, 0.8},
      {2, 208, "Takomatu walk 2", Tak, 300, 0, 276, 136, 150, 150, 0.8},
      {2, 228, "Takomatu walk 1", Tak, 150, 0, 356, 136, 150, 150, 0.8},
      {2, 292, "Takomatu walk 2", Tak, 300, 0, 360, 136, 150, 150, 0.8},
      {2, 310, "Takomatu walk 2", Tak, 300, 0, 360, 136, 150, 150, 0.8},
      {2, 311, "Takomatu walk 0", Tak, 0, 0, 360, 136, 150, 150, 0.8},
      {2, 330, "Takomatu walk 1", Tak, 150, 0, 360, 136, 150, 150, 0.8},
      {2, 350, "Takomatu walk 2", Tak, 300, 0, 360, 136, 150, 150, 0.9},
      {2, 351, "Takomatu raised", Tak, 0, 300, 360, 136, 150, 150, 0.9},
      {2, 355, "Takomatu raised, top of the hop", Tak, 0, 300, 392, 104, 150, 150, 0.9},
      {2, 356, "Takomatu raised", Tak, 0, 300, 400, 96, 150, 150, 0.9},
      {2, 360, "Takomatu raised", Tak, 0, 300, 432, 128, 150, 150, 0.85},
      {2, 361, "Takomatu raised", Tak, 0, 300, 440, 136, 150, 150, 0.9},
      {2, 420, "Takomatu raised", Tak, 0, 300, 440, 136, 150, 150, 0.9},
      {2, 421, "Takomatu upright", Tak, 0, 900, 440, 136, 150, 150, 0.9},
      {2, 460, "Takomatu upright", Tak, 0, 900, 440, 136, 150, 150, 0.9},
      {2, 400, "hero walk 1", Dor, 100, 0, 174, 176, 100, 110, 0.9},
      {2, 401, "hero sigh", Dor, 1058, 390, 174, 156, 100, 130, 0.7},
      {2, 460, "hero sigh", Dor, 1058, 390, 174, 156, 100, 130, 0.9},
      // The can falls to the right, 16 px across and 8 down a tick.
      {2, 18, "tumbling can", Back, 1153, 220, 603, 159, 94, 93, 0.99},
  };
  StartPreFight(3);
  CodeBack();
  g.f.heroWalkFrame = 0;
  g.f.oppWalkFrame = 0;
  // The spark's offsets: 100 of his 130 px across, 60 of half his 150 down.
  random.values = {100.5 / 130, 60.5 / 75};
  hp.platform.random = &random;
  const SheetPoint canUp{Back, 1153, 128}, canUpMask{Back, 1247, 128};
  const SheetPoint canTipped{Back, 1153, 220}, canTippedMask{Back, 1247, 221};
  RunTable("tak-pre", lines, draws, true, {1}, [&] {
    if (phaseBefore <= 1) {
      EXPECT_TRUE(placed.printed.empty()) << PrintedList();
      // The upright can on his head, over his carrying frame A.
      if (g.story.scenePhase == 1 && g.f.heroX == 750 - 16 * 21) {
        EXPECT_GE(ShowsOver({Tak, 529, 300}, 20, 136, 150, 150, canUpMask, canUp, 75, 71, 94, 93), 0.99)
            << "upright can";
      }
      return;
    }
    const int t = tickBefore;
    if (t == 0) {
      // It flies up from his head (331, 71), over his startled frame: its
      // mask one row below its picture.
      EXPECT_GE(ShowsOver({Tak, 829, 300}, 276, 136, 150, 150, canTippedMask, canTipped, 339, 63, 94, 93), 0.99)
          << "tumbling can over him";
    }
    if (t == 1) {
      EXPECT_GE(ShowsOver({Tak, 829, 300}, 276, 136, 150, 150, {Dor, 454, 1010}, {Dor, 454, 940}, 376, 196, 75, 70), 0.99)
          << "hit spark";
      EXPECT_EQ(random.draws, 2);
      hp.platform.random = &hp.random;
    }
    if (t == 10) {
      EXPECT_GE(ShowsOver({Tak, 829, 600}, 276, 176, 220, 110, canTippedMask, canTipped, 475, 95, 94, 93), 0.99)
          << "tumbling can over him down";
    }
  });
  EXPECT_EQ(g.story.scenePhase, ScenePhaseWipe);
  EXPECT_EQ(g.story.sceneTick, 0);
}

TEST_F(TakomatuScenes, AfterTheWinTheKicksAndTheLinesBetweenThemAreWhereTheScriptPutsThem) {
  // Counted from the first tick. Kicks on 4, 19, ..., 94, then 122, 137, ...;
  // each line while he rests, 8..14 ticks after the kick; the hero's after
  // the seventh holds for 13 ticks. Takomatu rests 64 px on after each kick.
  const SceneTable::LineRow lines[] = {
      {1, 42, 48, 1, 3, 4, 22, 136, 22, 136},      {1, 57, 63, 2, 3, 6, 86, 136, 86, 136},
      {1, 72, 78, 3, 3, 8, 150, 136, 150, 136},    {1, 87, 93, 4, 3, 5, 214, 136, 214, 136},
      {1, 102, 114, 5, 0, 10, 124, 176, 124, 176}, {1, 115, 121, 6, 3, 6, 278, 136, 278, 136},
      {1, 130, 136, 7, 3, 10, 342, 136, 342, 136}, {1, 145, 151, 8, 3, 4, 406, 136, 406, 136},
      {1, 160, 166, 9, 1, 9, 470, 136, 470, 136},
  };
  // heroShiftX as the won round left it: the kick is drawn that far left.
  constexpr int Shift = 12;
  const SceneTable::DrawRow draws[] = {
      {1, 49, "hero kick, its right end over him", Dor, 130, 220, -76 - Shift, 176, 130, 110, 0.45},
      {1, 94, "hero kick", Dor, 130, 220, 116 - Shift, 176, 130, 110, 0.8},
      {1, 94, "Takomatu down", Tak, 300, 600, 214, 176, 220, 110, 0.8},
      {1, 95, "Takomatu down, rising", Tak, 300, 600, 222, 168, 220, 110, 0.8},
      {1, 98, "Takomatu down, top of the arc", Tak, 300, 600, 246, 144, 220, 110, 0.8},
      {1, 101, "Takomatu down, falling", Tak, 300, 600, 270, 168, 220, 110, 0.8},
      {1, 102, "Takomatu down, resting", Tak, 300, 600, 278, 176, 220, 110, 0.75},
      {1, 114, "Takomatu down, still", Tak, 300, 600, 278, 176, 220, 110, 0.75},
      {1, 102, "hero walk 2", Dor, 200, 0, 124, 176, 100, 110, 0.9},
      {1, 114, "hero walk 2, still", Dor, 200, 0, 124, 176, 100, 110, 0.9},
      {1, 115, "hero walk 2", Dor, 200, 0, 124, 176, 100, 110, 0.9},
      {1, 116, "hero walk 3", Dor, 300, 0, 132, 176, 100, 110, 0.9},
      {1, 212, "hero kick, the fourteenth", Dor, 130, 220, 564 - Shift, 176, 130, 110, 0.9},
  };
  StartAfterWin(3);
  hp.wave.played.clear();
  g.f.heroWalkFrame = 0;
  g.f.heroShiftX = Shift;
  // Every spark at the far right of his cell, on its top row.
  for (int i = 0; i < 15; ++i) {
    random.values.push_back(129.5 / 130);
    random.values.push_back(0.5 / 75);
  }
  hp.platform.random = &random;
  int ticks = 0;
  std::vector<int> kicks;
  RunTable("tak-win", lines, draws, true, {1}, [&] {
    const int n = ticks++;
    std::size_t thuds = 0;
    for (const auto& p : hp.wave.played) thuds += p.path.find("バシッ") != std::string::npos;
    if (thuds > kicks.size()) kicks.push_back(n);
    // The bout manager draws the next opponent once the scene is over.
    if (kicks.size() == 15) hp.platform.random = &hp.random;
    if (n == 94) {
      EXPECT_GE(ShowsOver({Tak, 300, 600}, 214, 176, 220, 110, {Dor, 454, 1010}, {Dor, 454, 940}, 214 + 129, 136, 75, 70),
                0.99)
          << "hit spark";
    }
  });
  EXPECT_EQ(kicks, (std::vector<int>{4, 19, 34, 49, 64, 79, 94, 122, 137, 152, 167, 182, 197, 212, 227}));
  EXPECT_EQ(ticks, 236);
  EXPECT_EQ(g.story.storyStep, StoryPreFightNext);
  hp.platform.random = &hp.random;
}
