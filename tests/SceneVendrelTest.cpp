// Vendrel's two scenes, every tick of them, against the frames, lines and
// sounds their tables give: before the fight the boss walking past the
// boasting hero, his shock, the insults and the ground blast; after it the
// epilogue, Vendrel floored and sliding away, the smell, and the hero
// walking off to the left until the run ends.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/SceneFrames.h"

using namespace iv;
using namespace ivtest;

namespace {

struct VendrelFrames : SceneFrameFixture {
  VendrelFrames() { scene = "vdl-pre"; }
  // Expects Vendrel's walk picture where opp stands when this is called. Frames lie 100 px apart,
  // facing (0 or 529) picks the run of frames, and the mask lies 110 px, one figure height, below
  // its picture.
  void VdlWalk() {
    const int n = 100 * opp.Frame(3);
    want.masked(OnSheet::Opponent, opp.facing + n, 0, opp.facing + n, 110, 100, 110, opp.x, opp.y);
  }
};

}  // namespace

// Each turn plays one tick of the game, then works out the same tick by hand in hero, opp and
// want, and Check compares the two. The order of the ifs matters: the walk pictures are added
// before the moves, so a step or turn shows from the next tick on.
TEST_F(VendrelFrames, ThePreFightSceneTickByTick) {
  StartPreFight(6);
  Code(6);
  g.f.heroWalkFrame = 12;
  g.f.oppWalkFrame = -7;
  // The model below starts with both facings at 0, so the scene has to set them itself; the walk
  // frames 12 and -7 it has to carry on from.
  g.f.heroFacing = 529;
  g.f.oppFacing = 529;
  hero = {-200, 176, 0, 12};
  opp = {640, 176, 0, -7};
  int blast = 0, guarded = 0;
  for (int t = 0; t <= 449; ++t) {
    PlayTick();
    // Measured before this tick's moves. On tick 116 the hero is at 296 and Vendrel at 384, 88 px
    // apart, so the hero guards and stops; on tick 128 Vendrel is at 192, 104 px off, and the
    // guard ends.
    const bool near = std::abs(hero.x - opp.x) < 100;
    if (near)
      Hero(0, 600), ++guarded;
    else if (t < 372 || Within(t, 376, 419))
      HeroWalk();
    if (Within(t, 0, 19) || Within(t, 75, 79) || (Within(t, 110, 119) && !near)) hero.x += 16, hero.Step(3);
    if (Within(t, 20, 34)) Say(1, 0, 6);
    if (Within(t, 35, 54)) Say(2, 0, 12);
    if (Within(t, 55, 74)) Say(3, 2, 6);
    if (Within(t, 80, 109)) Say(4, 0, 9);
    // The gaps are the ticks on which another picture of Vendrel takes the place of his walk: 171
    // to 209 and 371 to 375.
    if (Within(t, 0, 170) || Within(t, 210, 370) || t >= 376) VdlWalk();
    if (Within(t, 100, 129)) opp.x -= 16, opp.Step(3);
    if (Within(t, 120, 149)) hero.Step(3), Say(5, 2, 6);
    if (Within(t, 150, 169)) opp.facing = 529, hero.facing = 529, Say(6, 3, 4);
    if (Within(t, 171, 209)) {
      // Rows 520, 520, 650, 780, 910, 650, 780, then 910 to the end.
      const int row = t <= 172 ? 520 : t == 173 ? 650 : t == 174 ? 780 : t == 175 ? 910 : t == 176 ? 650
                      : t == 177 ? 780 : 910;
      // Picture and mask lie side by side here. At 130 px high it goes 20 px further up than the
      // 110 px walk frame, so both end on the same ground row.
      want.masked(OnSheet::Opponent, 1058, row, 1158, row, 100, 130, opp.x, opp.y - 20);
    }
    if (Within(t, 205, 209)) hero.x += 16, hero.Step(3);
    if (Within(t, 178, 189)) Say(7, 3, 6);
    if (Within(t, 190, 209)) Say(8, 1, 12);
    if (Within(t, 210, 229)) Say(9, 0, 8);
    if (Within(t, 230, 249)) hero.Step(3), Say(10, 0, 10);
    // Six flips, an even number, so he ends back on 176.
    if (Within(t, 250, 255)) opp.y = opp.y == 176 ? 136 : 176;
    if (Within(t, 256, 269)) opp.Step(3), Say(11, 3, 10);
    if (Within(t, 270, 289)) hero.Step(3), Say(12, 0, 12);
    if (Within(t, 290, 309)) Say(13, 1, 7);
    if (Within(t, 310, 329)) opp.Step(3), Say(14, 1, 8);
    if (Within(t, 330, 349)) Say(15, 1, 12);
    if (Within(t, 350, 369)) hero.Step(3), Say(16, 0, 13);
    if (t == 371) want.copy(OnSheet::Opponent, opp.facing + 300, 660, 100, 110, opp.x, opp.y);
    if (t == 372) want.sounds.push_back("爆発.WAV"), blast = 0;
    // Flips on every tick, but is used only on 372 to 375: from the 0 set on 372 it gives 79, 0,
    // 79, 0.
    blast = blast == 0 ? 79 : 0;
    if (Within(t, 372, 375)) {
      Hero(100, 600);
      want.copy(OnSheet::Opponent, opp.facing + 400, 660, 100, 110, opp.x, opp.y);
      want.masked(OnSheet::Opponent, 330 + blast, 890, 330 + blast, 970, 79, 80, hero.x, 256);
    }
    if (t == 376) hero.x += 16, want.sounds.push_back("ウワッ.WAV");
    if (Within(t, 377, 380)) hero.y = hero.y == 176 ? 136 : 176;
    if (Within(t, 381, 399)) hero.Step(3), Say(17, 2, 8);
    if (Within(t, 400, 419)) opp.Step(3), Say(18, 1, 12);
    if (t >= 420) Hero(0, 600), hero.Step(3), Say(19, 0, 9);
    Check("before the fight", t);
    if (t == 119) {
      EXPECT_EQ(g.f.heroX, 296) << "six steps towards him";
    }
    if (t == 129) {
      EXPECT_EQ(g.f.oppX, 160);
    }
  }
  EXPECT_EQ(guarded, 12) << "ticks 116 to 127";
  EXPECT_EQ(g.story.scenePhase, ScenePhaseWipe);
  EXPECT_EQ(mismatchedTicks, 0);
}

// Works like the test above, with the hero's and Vendrel's places followed by hand through all 550
// ticks.
TEST_F(VendrelFrames, TheEpilogueTickByTick) {
  StartAfterWin(6);
  Code(6);
  scene = "vdl-win";
  g.f.heroWalkFrame = 5;
  g.f.heroFacing = 529;
  g.f.oppFacing = 0;
  // Places and facings that differ from the model's start below, so the test fails if the scene
  // keeps what the won round left.
  g.f.heroX = 300;
  g.f.oppY = 100;
  hero = {250, 170, 0, 5};
  opp = {350, 166, 529, 0};
  for (int t = 0; t <= 549; ++t) {
    PlayTick();
    // The ticks left out, 120 to 139 and 315 to 359, get their Hero picture further down, so each
    // tick has one picture of him.
    if (t < 120 || Within(t, 140, 314) || t > 359) HeroWalk();
    // Does not depend on opp.facing or a walk frame, and is expected even after he has slid to
    // 750.
    want.copy(OnSheet::Opponent, 529, 770, 150, 60, opp.x, opp.y + 70);
    if (Within(t, 0, 19)) Say(1, 1, 7);
    if (Within(t, 20, 39)) Say(2, 1, 9);
    if (Within(t, 40, 59)) Say(3, 1, 8);
    if (Within(t, 60, 79)) Say(4, 0, 9);
    if (Within(t, 80, 99)) hero.Step(3), Say(5, 0, 13);
    if (Within(t, 100, 119)) Say(6, 3, 11);
    if (Within(t, 120, 139)) Hero(0, 600), Say(7, 0, 12);
    if (Within(t, 140, 149)) want.masked(OnSheet::Hero, 1273, 1021, 1273, 1096, 75, 75, opp.x + 100, opp.y + 30);
    if (Within(t, 150, 169)) Say(8, 1, 9);
    if (Within(t, 170, 189)) Say(9, 0, 11);
    if (Within(t, 190, 209)) Say(10, 1, 13);
    if (Within(t, 210, 229)) Say(11, 1, 10);
    if (Within(t, 230, 249)) Say(12, 0, 8);
    if (t == 230) hero.facing = 529;
    // Five ticks: the hero backs from 250 to 230 while Vendrel slides from 350 to 430. The twenty
    // from 295 on take them to 150 and 750.
    if (Within(t, 250, 254)) hero.x -= 4, opp.x += 16, hero.Step(3);
    if (Within(t, 255, 274)) Say(13, 0, 9);
    if (Within(t, 275, 294)) Say(14, 1, 11);
    if (Within(t, 295, 314)) hero.x -= 4, opp.x += 16, hero.Step(3);
    // Set before the Hero call below, so this turn counts on the same tick; the turns on 230 and
    // 400 come after HeroWalk and show a tick later.
    if (t == 315) hero.facing = 0;
    if (Within(t, 315, 319)) Hero(0, 600), Say(15, 0, 3);
    if (Within(t, 320, 339)) Hero(0, 600), Say(16, 0, 7);
    if (Within(t, 340, 359)) Hero(100, 600), Say(17, 2, 6);
    if (Within(t, 360, 379)) hero.Step(3), Say(18, 0, 6);
    if (Within(t, 380, 399)) Say(19, 0, 12);
    if (Within(t, 400, 409)) hero.facing = 529, Say(20, 0, 3);
    if (Within(t, 410, 429)) hero.Step(3), Say(21, 2, 12);
    if (Within(t, 430, 451)) hero.x -= 4, hero.Step(3);
    if (Within(t, 452, 469)) Say(22, 0, 13);
    if (Within(t, 470, 479)) Say(23, 0, 8);
    if (Within(t, 480, 499)) hero.Step(3), Say(24, 0, 9);
    if (Within(t, 500, 519)) Say(25, 0, 9);
    // Twice the earlier pace: 30 ticks of 8 px take him from 62 to -178.
    if (Within(t, 520, 549)) hero.x -= 8, hero.Step(3);
    Check("epilogue", t);
    if (t == 254) {
      EXPECT_EQ(g.f.heroX, 230);
      EXPECT_EQ(g.f.oppX, 430);
    }
    if (t == 314) {
      EXPECT_EQ(g.f.heroX, 150);
      EXPECT_EQ(g.f.oppX, 750);
    }
    if (t == 451) {
      EXPECT_EQ(g.f.heroX, 62);
    }
    // The scenario timer must run through tick 548 and be stopped by the last one, which starts
    // the ending's.
    if (t < 549) {
      EXPECT_TRUE(g.t.SCENARIO.running()) << t;
    }
  }
  EXPECT_EQ(hero.x, -178);
  EXPECT_FALSE(g.t.SCENARIO.running()) << "the run ends on the 550th tick";
  EXPECT_TRUE(g.t.ENDING.running());
  EXPECT_EQ(mismatchedTicks, 0);
}
