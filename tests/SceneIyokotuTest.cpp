// Iyokotu's two scenes, every tick of them, against the frames, lines and
// sounds their tables give: her rush from behind and through the hero (the
// sparks on him drawn from the scripted random source), the nickname, the
// bow; and after the fight the mourned monster coming round to beg.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/SceneFrames.h"

using namespace iv;
using namespace ivtest;

namespace {

struct IyokotuFrames : SceneFrameFixture {
  int rush = 0;  // oppMoveStep
  // Say looks lines up under this name; the after-win test switches it to "iyo-win" before its
  // first tick.
  IyokotuFrames() { scene = "iyo-pre"; }
  // A mark's mask stands in the same column of DORBMP as its picture, so only the mask's row is
  // passed.
  void Mark(int sx, int sy, int my, int w, int h, int x, int y) { want.masked(OnSheet::Hero, sx, sy, sx, my, w, h, x, y); }
  void IyoWalk() { OppAt(100 * opp.Frame(3), 0, 100, 110); }
};

}  // namespace

TEST_F(IyokotuFrames, ThePreFightSceneTickByTick) {
  StartPreFight(5);
  Code(5);
  // Frames out of range and facings opposite to the ones followed below: the frames match only if
  // the scene sets its own facings and reads a bad frame as 0.
  g.f.heroWalkFrame = -1;
  g.f.oppWalkFrame = 5;
  g.f.oppMoveStep = 3;
  g.f.heroFacing = 529;
  g.f.oppFacing = 0;
  hero = {-200, 176, 0, -1};
  opp = {-300, 176, 529, 5};
  rush = 3;
  int draw = 0, hits = 0;
  for (int t = 0; t <= 350; ++t) {
    PlayTick();
    // The distance is the one the last tick left. He stands at 168 and she at 148 after tick 28
    // and 180 after tick 29, so ticks 29 and 30 are the hits.
    if (std::abs(opp.x - hero.x) < 30) {
      ++hits;
      want.sounds = {"バシッ.WAV", "ウワッ.WAV"};
      want.inverted(OnSheet::Hero, hero.facing + 100, 600, 100, 110, hero.x, hero.y);
      // The x draw comes before the y draw. On the first hit 0.137 * 80 gives 10 and 0.755 * 55
      // gives 41, which puts the spark at (178, 217).
      const int a = int(ScriptedDraw(draw++) * 80), b = int(ScriptedDraw(draw++) * 55);
      Mark(454, 940, 1010, 75, 70, hero.x + a, hero.y + b);
    } else if (t < 290) {
      HeroWalk();
    }
    // He is already painted, so this move shows on the next tick. Her rush below moves her first
    // and paints her at the new place.
    if (Within(t, 0, 22)) hero.x += 16, hero.Step(3);
    if (t == 12) want.sounds.push_back("ｲﾖｶﾈ.WAV");
    if (Within(t, 24, 26)) Mark(1349, 1021, 1096, 75, 75, hero.x + 50, hero.y - 70);
    if (t == 25) hero.facing = 529;
    // Undoes the turn of tick 25 once she is past him: at tick 33 she stands at 276, beyond 168 +
    // 100.
    if (hero.x + 100 < opp.x) hero.facing = 0;
    if (Within(t, 15, 34)) {
      opp.x += 32;
      if (rush < 0 || rush > 2) rush = 0;
      want.masked(OnSheet::Opponent, opp.facing + 130 * rush, 860, opp.facing + 130 * rush, 970, 130, 110, opp.x - 30,
                  opp.y);
      rush = rush == 2 ? 0 : rush + 1;
    }
    if (t == 35) opp.facing = 0;
    if (Within(t, 35, 99) || Within(t, 110, 309)) IyoWalk();
    // Six flips, so he is back at 176 after tick 45.
    if (Within(t, 40, 45)) hero.y = hero.y == 176 ? 136 : 176;
    // Twelve characters widen the balloon to 192: with him at (168, 176) it stands at (128, 76)
    // and its text at (146, 116).
    if (Within(t, 46, 59)) hero.Step(3), Say(1, 2, 12);
    if (Within(t, 60, 79)) opp.Step(3), Say(2, 1, 5);
    if (Within(t, 80, 99)) hero.Step(3), Say(3, 0, 10);
    // On ticks 110 to 119 her walk picture is painted too; this opaque copy of the same size must
    // come later to cover it.
    if (Within(t, 100, 119)) OppAt(400, 0, 100, 110), Say(4, 1, 11);
    if (Within(t, 110, 129)) hero.Step(3), Say(5, 2, 10);
    if (Within(t, 130, 149)) hero.Step(3), Say(6, 0, 8);
    if (Within(t, 150, 169)) opp.Step(3), Say(7, 1, 7);
    if (Within(t, 170, 189)) hero.Step(3), Say(8, 0, 5);
    if (Within(t, 190, 209)) hero.Step(3), Say(9, 0, 11);
    if (Within(t, 210, 229)) opp.Step(3), Say(10, 1, 6);
    if (Within(t, 230, 249)) hero.Step(3), Say(11, 0, 13);
    if (Within(t, 250, 253)) Mark(1425, 1045, 1075, 30, 30, opp.x + 55, opp.y + 5);
    if (Within(t, 254, 259)) opp.y = opp.y == 176 ? 136 : 176;
    if (Within(t, 260, 279)) opp.Step(3), Say(12, 1, 13);
    if (t >= 290) Hero(0, 600);
    if (Within(t, 280, 299)) Say(13, 0, 12);
    if (Within(t, 310, 319)) OppAt(100, 440, 100, 110);
    if (Within(t, 300, 319)) opp.Step(3), Say(14, 1, 13);
    if (t == 320) opp.y -= 30;
    if (t >= 320) OppAt(0, 440, 100, 110), Say(15, 1, 12), opp.Step(3);
    Check("before the fight", t);
    if (t == 22) {
      EXPECT_EQ(g.f.heroX, 168);
    }
    if (t == 34) {
      EXPECT_EQ(g.f.oppX, 340);
    }
  }
  EXPECT_EQ(hits, 2) << "she needs two ticks to pass through him";
  EXPECT_EQ(random.draws, 4);
  EXPECT_EQ(g.story.scenePhase, ScenePhaseWipe);
  EXPECT_EQ(g.f.heroX, 0);
  EXPECT_EQ(mismatchedTicks, 0);
}

TEST_F(IyokotuFrames, TheAfterWinSceneTickByTick) {
  StartAfterWin(5);
  Code(5);
  scene = "iyo-win";
  g.f.heroWalkFrame = 6;
  g.f.heroFacing = 529;
  g.f.oppFacing = 0;
  g.f.heroX = 300;
  g.f.oppY = 100;
  hero = {250, 176, 0, 6};
  opp = {400, 176, 529, 0};
  for (int t = 0; t <= 190; ++t) {
    PlayTick();
    if (Within(t, 0, 39) || Within(t, 60, 129)) HeroWalk();
    if (Within(t, 0, 84)) OppAt(0, 660, 130, 50, 0, 70);
    if (Within(t, 6, 24)) Say(1, 0, 9);
    if (Within(t, 25, 39)) hero.Step(3), Say(2, 0, 13);
    if (Within(t, 40, 59)) Hero(400, 0), Say(3, 0, 12);
    // Five steps of 16 take him from 250 to 170; the turn first shows on tick 61.
    if (Within(t, 60, 64)) hero.facing = 529, hero.x -= 16, hero.Step(3);
    if (Within(t, 65, 84)) Say(4, 1, 9);
    if (Within(t, 75, 84)) Mark(1273, 1021, 1096, 75, 75, hero.x + 50, hero.y - 50);
    if (t == 85) hero.facing = 0;
    if (Within(t, 85, 149)) opp.facing = 0, OppAt(400, 0, 100, 110);
    if (Within(t, 90, 109)) Say(5, 2, 10);
    if (Within(t, 110, 129)) Say(6, 1, 12);
    if (Within(t, 130, 159)) Hero(0, 600);
    if (Within(t, 130, 149)) Say(7, 2, 7);
    if (t >= 150) OppAt(260, 220, 130, 110, -30);
    if (Within(t, 150, 169)) Say(8, 1, 10);
    if (t >= 160) Hero(100, 600), Say(9, 2, 6);
    if (t == 190) want.blank();  // the next opponent's bout begins on a black field
    Check("after the win", t);
    if (t == 64) {
      EXPECT_EQ(g.f.heroX, 170);
    }
  }
  EXPECT_EQ(g.story.storyStep, StoryPreFightNext) << "the scene ended after its tick 190";
  EXPECT_EQ(mismatchedTicks, 0);
}
