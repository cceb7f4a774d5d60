// Kumeo's scenes. Before the fight the hero, fed up with the crowded train,
// charges his shot to clear it; a stone meets it, and Kumeo, his old playmate
// at the arcade, walks in. They bicker until Kumeo loses his temper. After
// it Kumeo, beaten, feels strangely refreshed and they part as friends,
// until the hero asks one question too many.
#include "assets/StoryRegions.h"
#include "frontend/scenes/Scenes.h"

namespace iv {
namespace {

using namespace scene;

// The first number in each row is the one Say is given; slot 12 serves both of Kumeo's falls.
constexpr LineSlot kPreFightSlots[] = {
    {1, 2, 8},   {2, 2, 12},  {3, 0, 7},   {4, 0, 10},  {5, 0, 9},   {6, 0, 6},   {7, 0, 6},   {8, 2, 6},
    {9, 1, 6},   {10, 2, 8},  {11, 0, 2},  {12, 1, 4},  {13, 1, 9},  {14, 1, 12}, {15, 1, 8},  {16, 0, 8},
    {17, 0, 8},  {18, 0, 7},  {19, 3, 4},  {20, 1, 13}, {21, 3, 8},  {22, 1, 13}, {23, 3, 5},  {24, 0, 11},
    {25, 1, 5},  {26, 0, 13}, {27, 0, 13}, {28, 1, 7},  {29, 0, 9},  {30, 3, 4},  {31, 0, 5},  {32, 0, 12},
    {33, 3, 9},  {34, 0, 8},
};
constexpr LineSlot kAfterWinSlots[] = {
    {1, 1, 7},   {2, 1, 12},  {3, 1, 11}, {4, 1, 12}, {5, 2, 7},  {6, 0, 11}, {7, 0, 7},  {8, 0, 13},
    {9, 1, 4},   {10, 1, 9},  {11, 3, 7}, {12, 0, 13}, {13, 1, 10}, {14, 0, 11}, {15, 1, 5}, {16, 2, 6},
    {17, 0, 9},  {18, 3, 3},  {19, 1, 6},
};
constexpr SceneLines kPreFight{"kum-pre", kPreFightSlots};
constexpr SceneLines kAfterWin{"kum-win", kAfterWinSlots};

// Kumeo also waits at x 640, so the stone comes from where he stands.
constexpr int kStoneStart = 640;

// Kumeo is drawn as a copy in his scenes.
void DrawKum(Game& g, const SheetSprite& r, int dx = 0, int dy = 0) {
  Copied(g, OpponentSheet(g), r, g.f.oppFacing, g.f.oppX + dx, g.f.oppY + dy);
}
void KumWalk(Game& g) { DrawKum(g, StoryKumWalk[FrameIn(g.f.oppWalkFrame, 3)]); }
// Takes x and y as arguments so that a picture can be shifted, by the trembling or the held-out
// hand, without moving the hero himself.
void HeroCopy(Game& g, const SheetSprite& r, int x, int y) { Copied(g, HeroSheet(g), r, g.f.heroFacing, x, y); }
void HeroWalkCopy(Game& g) { HeroCopy(g, DorWalk[FrameIn(g.f.heroWalkFrame, 3)], g.f.heroX, g.f.heroY); }

// --- before the fight ----------------------------------------------------

// Phase 1: the hero trembles with rage; oppPlan and oppPlanLength hold the jitter.
void Trembling(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  Clear(g);
  // The offsets, 0 to 4 in x and in y, come from the last tick and are added in drawing alone.
  // heroX stays 120, so he does not drift and the shot later starts from a known place.
  HeroCopy(g, DorWalk[FrameIn(f.heroWalkFrame, 3)], f.heroX + f.oppPlan, f.heroY + f.oppPlanLength);
  f.oppPlan = i16(g.RandomBelow(5));
  f.oppPlanLength = i16(g.RandomBelow(5));
  if (In(g, 0, 19)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 1);
  }
  if (In(g, 21, 39)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 2);
  }
  if (In(g, 41, 49)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 3);
  }
  // These 19 flips leave him turned round, as the count is odd, so the next window sets heroFacing
  // to 0 outright.
  if (In(g, 51, 69)) {
    Flip(f.heroFacing, 0, FacingOffset);
    Say(g, kPreFight, 4);
  }
  if (In(g, 71, 89)) {
    f.heroFacing = 0;
    HeroFrameStep(g);
    Say(g, kPreFight, 5);
  }
  st.sceneTick = i16(st.sceneTick + 1);
  // The counter restarts for the next phase, and heroMoveTicks is cleared so that the charge opens
  // with its first picture.
  if (st.sceneTick > 90) {
    st.sceneTick = 0;
    st.scenePhase = 2;
    f.heroMoveTicks = 0;
    f.heroFacing = 0;
  }
  g.s.PP.refresh();
}

// Phase 2: the charge; heroMoveTicks picks the picture, 0 or 220.
void Charging(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  Clear(g);
  // The picture changes every tick, as the flip below swaps the value between 0 and 220 after each
  // drawing.
  HeroCopy(g, DorCharge[f.heroMoveTicks == 0 ? 0 : 1], f.heroX, f.heroY);
  Flip(f.heroMoveTicks, 0, 220);
  if (In(g, 0, 19)) Say(g, kPreFight, 6);
  if (In(g, 21, 39)) Say(g, kPreFight, 7);
  st.sceneTick = i16(st.sceneTick + 1);
  if (st.sceneTick > 40) {
    st.scenePhase = 3;
    st.sceneTick = 0;
    // With direction 0 the stone stands still at first. Shot and stone both get y 186, so the gap
    // in x is enough to tell that they meet.
    f.oppShotDir = 0;
    f.heroShotX = i16(f.heroX + 130);
    f.heroShotY = i16(f.heroY + 10);
    f.oppShotX = kStoneStart;
    f.oppShotY = 186;
  }
  g.s.PP.refresh();
}

// Phase 3: the shot flies right and the stone, after two ticks, left. They
// meet once the stone is less than 30 px beyond the shot; the gap is signed,
// so a pair that would step past each other between two ticks meets too.
void Clash(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  Clear(g);
  if (At(g, 0)) Sound(g, "KAZEDAN.WAV");
  HeroCopy(g, DorRelease, f.heroX, f.heroY);
  HeroCopy(g, DorShot, f.heroShotX, f.heroShotY);
  Masked(g, OpponentSheet(g), StoryKumStone, f.oppFacing, f.oppShotX, f.oppShotY);
  // Uses the direction from before this tick's change, so the stone is still at 640 after tick 1.
  f.oppShotX = i16(f.oppShotX + 32 * f.oppShotDir);
  f.heroShotX = i16(f.heroShotX + 32);
  if (At(g, 1)) {
    f.oppShotDir = -1;
    Sound(g, "ｾｷﾀﾞﾝ.WAV");
  }
  st.sceneTick = i16(st.sceneTick + 1);
  // The shot starts at 250 and the stone at 640. After tick 1 the gap is 326 and each later tick
  // closes it by 64: 262, 198, 134, 70, then 6 on tick 6, with the shot at 474 and the spark drawn
  // there.
  if (f.oppShotX - f.heroShotX < 30) {
    Mark(g, DorClashSpark, f.heroShotX, f.heroShotY);
    st.sceneTick = 0;
    st.scenePhase = 4;
  }
  g.s.PP.refresh();
}

void Sweat(Game& g, int x, int y) { Mark(g, DorSweat, x, y); }

// Phase 4: Kumeo walks in and they bicker.
void Bickering(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  Clear(g);
  if (In(g, 0, 9) || From(g, 30)) HeroWalkCopy(g);
  if (In(g, 10, 29)) {
    HeroCopy(g, DorGuard, f.heroX, f.heroY);
    Say(g, kPreFight, 8);
  }
  // The gaps are the ticks when another picture of him is drawn: the falls at 120 and 250, the
  // angry ones at 341 and 550. Before 31 he is not drawn at all. A window changed here needs the
  // same change there, or he would show twice or vanish.
  if (In(g, 31, 119) || In(g, 130, 249) || In(g, 260, 340) || In(g, 360, 549) || From(g, 570)) KumWalk(g);
  if (In(g, 0, 4)) Mark(g, DorExclamation, f.heroX + 50, f.heroY - 50);
  // Fourteen steps of 16 bring him from 640 to 416, where he stays.
  if (In(g, 31, 44)) {
    f.oppX = i16(f.oppX - 16);
    OpponentFrameStep(g, 3);
  }
  if (In(g, 46, 69)) Say(g, kPreFight, 9);
  if (In(g, 71, 99)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 10);
  }
  if (In(g, 101, 119)) Say(g, kPreFight, 11);
  if (In(g, 120, 129) || In(g, 250, 259)) {
    DrawKum(g, StoryKumPratfall);
    Say(g, kPreFight, 12);
  }
  // Slots 13 to 15: Kumeo reminds him who he is.
  constexpr int kReminders[3][3] = {{131, 149, 13}, {151, 169, 14}, {171, 189, 15}};
  // Each row holds the first tick, the last tick and the slot, so a line and its timing stay
  // together.
  for (const auto& r : kReminders) {
    if (In(g, r[0], r[1])) {
      OpponentFrameStep(g, 3);
      Say(g, kPreFight, r[2]);
    }
  }
  // Slots 16 to 18: the hero remembers.
  constexpr int kMemories[3][3] = {{191, 209, 16}, {211, 229, 17}, {231, 249, 18}};
  for (const auto& r : kMemories) {
    if (In(g, r[0], r[1])) {
      HeroFrameStep(g);
      Say(g, kPreFight, r[2]);
    }
  }
  // Six flips between the two heights end at 176 again; an odd number would leave him in the air.
  if (In(g, 260, 265)) Flip(f.oppY, 176, 136);
  if (In(g, 266, 285)) Say(g, kPreFight, 19);
  constexpr int kTirade[3][3] = {{286, 305, 20}, {306, 319, 21}, {321, 339, 22}};
  for (const auto& r : kTirade) {
    if (In(g, r[0], r[1])) {
      OpponentFrameStep(g, 3);
      Say(g, kPreFight, r[2]);
    }
  }
  if (In(g, 341, 359)) {
    // Drawn 30 pixels left of oppX, at 386; oppX itself stays 416, so the walking picture later
    // returns to its old place.
    DrawKum(g, StoryKumAngry, -30);
    Say(g, kPreFight, 23);
  }
  if (In(g, 360, 370)) Sweat(g, f.heroX + 15, f.heroY + 5);
  if (In(g, 370, 389)) Say(g, kPreFight, 24);
  if (In(g, 390, 409)) {
    Sweat(g, f.oppX + 55, f.oppY + 5);
    Say(g, kPreFight, 25);
  }
  if (In(g, 410, 429)) Say(g, kPreFight, 26);
  if (In(g, 430, 449)) {
    HeroFrameStep(g);
    Say(g, kPreFight, 27);
  }
  if (In(g, 450, 469)) {
    Sweat(g, f.oppX + 55, f.oppY + 5);
    Say(g, kPreFight, 28);
  }
  if (In(g, 470, 489)) Say(g, kPreFight, 29);
  if (In(g, 490, 509)) {
    OpponentFrameStep(g, 3);
    Say(g, kPreFight, 30);
  }
  if (In(g, 510, 529)) Say(g, kPreFight, 31);
  if (In(g, 530, 549)) Say(g, kPreFight, 32);
  if (In(g, 550, 569)) {
    DrawKum(g, StoryKumAngry, -30);
    Say(g, kPreFight, 33);
  }
  if (In(g, 570, 590)) {
    Sweat(g, f.heroX + 15, f.heroY + 5);
    Say(g, kPreFight, 34);
  }
  st.sceneTick = i16(st.sceneTick + 1);
  // The last line ends at tick 590 and the scene holds on until 599. sceneTick is cleared before
  // EndPreFight is called.
  if (st.sceneTick > 599) {
    st.sceneTick = 0;
    EndPreFight(g);
  }
  g.s.PP.refresh();
}

void PreFight(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  // Runs once and goes on to Trembling in the same tick. The jitter starts at 0, so the first
  // picture stands exactly at heroX and heroY.
  if (st.scenePhase == 0) {
    f.oppPlan = 0;
    f.oppPlanLength = 0;
    f.heroX = 120;
    f.heroY = 176;
    f.heroShiftX = 0;
    f.heroFacing = 0;
    f.oppX = 640;
    f.oppY = 176;
    f.oppFacing = 0;
    st.scenePhase = 1;
  }
  switch (st.scenePhase) {
    case 1: Trembling(g); break;
    case 2: Charging(g); break;
    case 3: Clash(g); break;
    default: Bickering(g); break;
  }
}

// --- after the win -------------------------------------------------------

void AfterWin(Game& g) {
  FightRecord& f = g.f;
  StoryState& st = g.story;
  // Zeroes sceneTick, which the setup in PreFight leaves alone, so the windows below count from 0.
  if (st.scenePhase == 0) {
    f.heroX = 150;
    f.heroY = 176;
    f.oppX = 400;
    f.oppY = 176;
    f.heroFacing = 0;
    f.oppFacing = 0;
    st.sceneTick = 0;
    f.oppAuxCount = 0;
    f.heroPoseShown = 0;
    f.oppPlanAge = 0;
    st.scenePhase = 1;
  }
  Clear(g);
  if (In(g, 0, 139) || In(g, 190, 229) || From(g, 250)) HeroWalkCopy(g);
  // Kumeo has one picture on every tick: lying to 159, walking to 369, the fall to 379, then
  // crouching.
  if (In(g, 0, 159)) DrawKum(g, StoryKumDown, 0, 50);
  // Slots 1 to 4: beaten, and strangely refreshed.
  constexpr int kLying[4][3] = {{6, 19, 1}, {20, 39, 2}, {40, 59, 3}, {60, 79, 4}};
  for (const auto& r : kLying)
    if (In(g, r[0], r[1])) Say(g, kAfterWin, r[2]);
  if (In(g, 80, 99)) {
    HeroFrameStep(g);
    Say(g, kAfterWin, 5);
  }
  if (In(g, 100, 119)) {
    HeroFrameStep(g);
    Say(g, kAfterWin, 6);
  }
  // Five steps of 16 take him from 150 to 230; the held-out hand is then drawn at 200.
  if (In(g, 120, 124)) {
    f.heroX = i16(f.heroX + 16);
    HeroFrameStep(g);
  }
  if (In(g, 125, 189)) HeroCopy(g, DorRelease, f.heroX - 30, f.heroY);  // his hand held out
  if (In(g, 125, 144)) Say(g, kAfterWin, 7);
  if (In(g, 145, 159)) Say(g, kAfterWin, 8);
  if (In(g, 160, 369)) KumWalk(g);
  // Kumeo comes closer as well, from 400 to 320, in five steps that fall between two of his lines.
  if (In(g, 205, 209)) {
    f.oppX = i16(f.oppX - 16);
    OpponentFrameStep(g, 3);
  }
  if (In(g, 170, 179)) Say(g, kAfterWin, 9);
  if (In(g, 180, 204)) {
    OpponentFrameStep(g, 3);
    Say(g, kAfterWin, 10);
  }
  if (In(g, 210, 229)) {
    OpponentFrameStep(g, 3);
    Say(g, kAfterWin, 11);
  }
  if (In(g, 230, 249)) {
    HeroCopy(g, DorGuard, f.heroX, f.heroY);
    Say(g, kAfterWin, 12);
  }
  if (In(g, 250, 269)) {
    OpponentFrameStep(g, 3);
    Say(g, kAfterWin, 13);
  }
  if (In(g, 270, 289)) {
    HeroFrameStep(g);
    Say(g, kAfterWin, 14);
  }
  if (In(g, 290, 309)) {
    OpponentFrameStep(g, 3);
    Say(g, kAfterWin, 15);
  }
  if (In(g, 310, 329)) {
    HeroFrameStep(g);
    Say(g, kAfterWin, 16);
  }
  if (In(g, 330, 349)) Mark(g, DorExclamation, f.oppX + 50, f.oppY - 50);
  if (In(g, 350, 369)) Say(g, kAfterWin, 17);
  if (In(g, 370, 379)) {
    DrawKum(g, StoryKumPratfall);
    Say(g, kAfterWin, 18);
  }
  if (From(g, 380)) {
    DrawKum(g, StoryKumCrouch);
    Say(g, kAfterWin, 19);
  }
  st.sceneTick = i16(st.sceneTick + 1);
  g.s.PP.refresh();
  // Tick 409 is the last one shown, and it is refreshed before the scene is ended.
  if (st.sceneTick > 409) EndAfterWinScene(g);
}

constexpr OpponentScenes kScenes{PreFight, AfterWin, kPreFight, kAfterWin};

}  // namespace

const OpponentScenes& KumeoScenes() { return kScenes; }

}  // namespace iv
