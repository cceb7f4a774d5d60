// Kumeo's two scenes, every tick of them, against the frames, lines and
// sounds their tables give: the trembling hero (his jitter drawn from the
// scripted random source), the charge, the shot meeting the stone, the
// bickering; and after the fight the floored Kumeo, the hand held out and
// the question too many.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/SceneFrames.h"

using namespace iv;
using namespace ivtest;

namespace {

struct KumeoFrames : SceneFrameFixture {
  KumeoFrames() { scene = "kum-pre"; }
  void Exclamation(int x, int y) { want.masked(OnSheet::Hero, 1273, 1021, 1273, 1096, 75, 75, x, y); }
  void Sweat(int x, int y) { want.masked(OnSheet::Hero, 1425, 1045, 1425, 1075, 30, 30, x, y); }
  // Kumeo's pictures on KUMBMP, copies in his facing.
  void KumWalk() { OppAt(100 * opp.Frame(3), 0, 100, 110); }
  void KumPratfall() { OppAt(100, 600, 100, 110); }
  void KumAngry() { OppAt(260, 220, 130, 110, -30); }
};

}  // namespace

TEST_F(KumeoFrames, ThePreFightSceneTickByTick) {
  StartPreFight(4);
  Code(4);
  // Frames the bout left out of range read as frame 0.
  g.f.heroWalkFrame = 7;
  g.f.oppWalkFrame = -2;
  // Whatever else the bout left, the first tick sets.
  g.f.oppPlan = 37;
  g.f.oppPlanLength = -12;
  g.f.heroFacing = 529;
  g.f.oppFacing = 529;
  hero = {120, 176, 0, 7};
  opp = {640, 176, 0, -2};
  int draw = 0;
  auto rnd = [&](int n) { return int(ScriptedDraw(draw++) * n); };

  // The hero trembling with rage, by 0..4 px each way after the first tick.
  int jx = 0, jy = 0;
  for (int t = 0; t <= 90; ++t) {
    PlayTick();
    HeroAt(100 * hero.Frame(3), 0, 100, 110, hero.x + jx, hero.y + jy);
    jx = rnd(5);
    jy = rnd(5);
    if (Within(t, 0, 19)) hero.Step(3), Say(1, 2, 8);
    if (Within(t, 21, 39)) hero.Step(3), Say(2, 2, 12);
    if (Within(t, 41, 49)) hero.Step(3), Say(3, 0, 7);
    if (Within(t, 51, 69)) hero.facing = hero.facing == 0 ? 529 : 0, Say(4, 0, 10);
    if (Within(t, 71, 89)) hero.facing = 0, hero.Step(3), Say(5, 0, 9);
    Check("trembling", t);
  }
  EXPECT_EQ(random.draws, 182) << "two draws a tick";
  ASSERT_EQ(g.story.scenePhase, 2);
  hero.facing = 0;

  // The charge: picture a, then b, by turns.
  for (int t = 0; t <= 40; ++t) {
    PlayTick();
    Hero(200, t % 2 == 0 ? 440 : 660, 130, 110);
    if (Within(t, 0, 19)) Say(6, 0, 6);
    if (Within(t, 21, 39)) Say(7, 0, 6);
    Check("charge", t);
  }
  ASSERT_EQ(g.story.scenePhase, 3);

  // The shot and the stone.
  int shotX = 250, stoneX = 640, dir = 0, t = 0;
  for (bool met = false; !met; ++t) {
    ASSERT_LT(t, 7) << "they meet on the seventh tick";
    PlayTick();
    if (t == 0) want.sounds.push_back("KAZEDAN.WAV");
    Hero(330, 440, 130, 110);
    HeroAt(460, 440, 63, 70, shotX, 186);
    want.masked(OnSheet::Opponent, 460, 440, 460, 510, 63, 70, stoneX, 186);
    stoneX += 32 * dir;
    shotX += 32;
    if (t == 1) dir = -1, want.sounds.push_back("ｾｷﾀﾞﾝ.WAV");
    met = std::abs(stoneX - shotX) < 30;
    if (met) want.masked(OnSheet::Hero, 379, 940, 379, 1010, 75, 70, 474, 186);
    Check("clash", t);
  }
  ASSERT_EQ(g.story.scenePhase, 4);

  // Kumeo walks in, and they bicker.
  for (t = 0; t <= 599; ++t) {
    PlayTick();
    if (Within(t, 0, 9) || t >= 30) HeroWalk();
    if (Within(t, 10, 29)) Hero(0, 600), Say(8, 2, 6);
    if (Within(t, 31, 119) || Within(t, 130, 249) || Within(t, 260, 340) || Within(t, 360, 549) || t >= 570)
      KumWalk();
    if (Within(t, 0, 4)) Exclamation(hero.x + 50, hero.y - 50);
    if (Within(t, 31, 44)) opp.x -= 16, opp.Step(3);
    if (Within(t, 46, 69)) Say(9, 1, 6);
    if (Within(t, 71, 99)) hero.Step(3), Say(10, 2, 8);
    if (Within(t, 101, 119)) Say(11, 0, 2);
    if (Within(t, 120, 129) || Within(t, 250, 259)) KumPratfall(), Say(12, 1, 4);
    if (Within(t, 131, 149)) opp.Step(3), Say(13, 1, 9);
    if (Within(t, 151, 169)) opp.Step(3), Say(14, 1, 12);
    if (Within(t, 171, 189)) opp.Step(3), Say(15, 1, 8);
    if (Within(t, 191, 209)) hero.Step(3), Say(16, 0, 8);
    if (Within(t, 211, 229)) hero.Step(3), Say(17, 0, 8);
    if (Within(t, 231, 249)) hero.Step(3), Say(18, 0, 7);
    if (Within(t, 260, 265)) opp.y = opp.y == 176 ? 136 : 176;
    if (Within(t, 266, 285)) Say(19, 3, 4);
    if (Within(t, 286, 305)) opp.Step(3), Say(20, 1, 13);
    if (Within(t, 306, 319)) opp.Step(3), Say(21, 3, 8);
    if (Within(t, 321, 339)) opp.Step(3), Say(22, 1, 13);
    if (Within(t, 341, 359)) KumAngry(), Say(23, 3, 5);
    if (Within(t, 360, 370)) Sweat(hero.x + 15, hero.y + 5);
    if (Within(t, 370, 389)) Say(24, 0, 11);
    if (Within(t, 390, 409)) Sweat(opp.x + 55, opp.y + 5), Say(25, 1, 5);
    if (Within(t, 410, 429)) Say(26, 0, 13);
    if (Within(t, 430, 449)) hero.Step(3), Say(27, 0, 13);
    if (Within(t, 450, 469)) Sweat(opp.x + 55, opp.y + 5), Say(28, 1, 7);
    if (Within(t, 470, 489)) Say(29, 0, 9);
    if (Within(t, 490, 509)) opp.Step(3), Say(30, 3, 4);
    if (Within(t, 510, 529)) Say(31, 0, 5);
    if (Within(t, 530, 549)) Say(32, 0, 12);
    if (Within(t, 550, 569)) KumAngry(), Say(33, 3, 9);
    if (Within(t, 570, 590)) Sweat(hero.x + 15, hero.y + 5), Say(34, 0, 8);
    Check("bickering", t);
    if (t == 44) {
      EXPECT_EQ(g.f.oppX, 416) << "Kumeo walks in to 416";
    }
  }
  EXPECT_EQ(g.story.scenePhase, ScenePhaseWipe);
  EXPECT_EQ(g.story.sceneTick, 0);
  EXPECT_EQ(g.f.heroX, 0) << "the wipe starts from width 0";
  EXPECT_EQ(random.draws, 182);
  EXPECT_EQ(mismatchedTicks, 0);
}

TEST_F(KumeoFrames, TheAfterWinSceneTickByTick) {
  StartAfterWin(4);
  Code(4);
  scene = "kum-win";
  g.f.heroWalkFrame = 4;
  g.f.oppWalkFrame = 9;
  g.f.heroFacing = 529;
  g.f.oppFacing = 529;
  g.f.heroX = 300;
  g.f.oppY = 100;
  hero = {150, 176, 0, 4};
  opp = {400, 176, 0, 9};
  for (int t = 0; t <= 409; ++t) {
    PlayTick();
    if (Within(t, 0, 139) || Within(t, 190, 229) || t >= 250) HeroWalk();
    if (Within(t, 0, 159)) OppAt(200, 940, 150, 60, 0, 50);
    if (Within(t, 6, 19)) Say(1, 1, 7);
    if (Within(t, 20, 39)) Say(2, 1, 12);
    if (Within(t, 40, 59)) Say(3, 1, 11);
    if (Within(t, 60, 79)) Say(4, 1, 12);
    if (Within(t, 80, 99)) hero.Step(3), Say(5, 2, 7);
    if (Within(t, 100, 119)) hero.Step(3), Say(6, 0, 11);
    if (Within(t, 120, 124)) hero.x += 16, hero.Step(3);
    if (Within(t, 125, 189)) HeroAt(330, 440, 130, 110, hero.x - 30, hero.y);
    if (Within(t, 125, 144)) Say(7, 0, 7);
    if (Within(t, 145, 159)) Say(8, 0, 13);
    if (Within(t, 160, 369)) KumWalk();
    if (Within(t, 205, 209)) opp.x -= 16, opp.Step(3);
    if (Within(t, 170, 179)) Say(9, 1, 4);
    if (Within(t, 180, 204)) opp.Step(3), Say(10, 1, 9);
    if (Within(t, 210, 229)) opp.Step(3), Say(11, 3, 7);
    if (Within(t, 230, 249)) Hero(0, 600), Say(12, 0, 13);
    if (Within(t, 250, 269)) opp.Step(3), Say(13, 1, 10);
    if (Within(t, 270, 289)) hero.Step(3), Say(14, 0, 11);
    if (Within(t, 290, 309)) opp.Step(3), Say(15, 1, 5);
    if (Within(t, 310, 329)) hero.Step(3), Say(16, 2, 6);
    if (Within(t, 330, 349)) Exclamation(opp.x + 50, opp.y - 50);
    if (Within(t, 350, 369)) Say(17, 0, 9);
    if (Within(t, 370, 379)) KumPratfall(), Say(18, 3, 3);
    if (t >= 380) OppAt(400, 0, 100, 110), Say(19, 1, 6);
    if (t == 409) want.blank();  // the next opponent's bout begins on a black field
    Check("after the win", t);
    if (t == 124) {
      EXPECT_EQ(g.f.heroX, 230);
    }
    if (t == 209) {
      EXPECT_EQ(g.f.oppX, 320);
    }
  }
  EXPECT_EQ(g.story.storyStep, StoryPreFightNext) << "the scene ended after its tick 409";
  EXPECT_EQ(mismatchedTicks, 0);
}

// The charge leaves the hero's move counter at 220 (41 flips from 0); the
// fight must still start with it at 0, or he could not guard in the first
// round.
TEST_F(KumeoFrames, TheChargeHandsTheFightAHeroMoveCounterOfZero) {
  StartPreFight(4);
  hp.runUntil([&] { return g.story.scenePhase == 3; }, 200);
  ASSERT_EQ(g.story.scenePhase, 3);
  EXPECT_EQ(g.f.heroMoveTicks, 220);
  RunPreFight();
  EXPECT_EQ(g.story.storyStep, StoryAfterWinNext);
  EXPECT_EQ(g.f.heroMoveTicks, 0);
}
