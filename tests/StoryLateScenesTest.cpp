// Kumeo's, Iyokotu's and Vendrel's scenes on the scene player: each hands
// over on the tick its script adds up to; the clash of the shot and the
// stone, Iyokotu's two hits, the walks the tables add up to, the lines said
// twice and the regions the scenes read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <span>

#include "assets/Sheets.h"
#include "assets/StoryLines.h"
#include "assets/StoryRegions.h"
#include "frontend/scenes/Scenes.h"
#include "tests/StoryFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

struct LateScenes : StoryFixture {
  LateScenes() {
    for (const char* name : {"KAZEDAN.WAV", "ｾｷﾀﾞﾝ.WAV", "ｲﾖｶﾈ.WAV", "爆発.WAV", "ウワッ.WAV"}) dir.write(name, "RIFF");
    auto tick = g.t.SCENARIO.onTick;
    g.t.SCENARIO.onTick = [this, tick] {
      const i16 phase = g.story.scenePhase, sceneTick = g.story.sceneTick;
      heroBefore = {g.f.heroX, g.f.heroY};
      oppXBefore = g.f.oppX;
      tick();
      if (watch) watch(phase, sceneTick);
    };
  }
  // After each story tick, with the phase and sceneTick the tick began with.
  std::function<void(i16 phase, i16 sceneTick)> watch;
  std::pair<int, int> heroBefore;  // where the tick found the hero
  int oppXBefore = 0;
};

}  // namespace

TEST_F(LateScenes, EachSceneHandsOverOnTheTickItsScriptAddsUpTo) {
  struct Case {
    i16 opponent;
    int preFight, afterWin;
  } cases[] = {
      {4, 91 + 41 + 7 + 600 + 17, 410},
      {5, 351 + 17, 191},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opponent);
    StartPreFight(c.opponent);
    EXPECT_EQ(RunPreFight(), c.preFight);
    EXPECT_EQ(g.story.storyStep, StoryAfterWinNext);
    EXPECT_EQ(g.f.roundFlow, RoundVsIntro);
    EXPECT_FALSE(g.t.SCENARIO.running());
    StartAfterWin(c.opponent);
    ASSERT_TRUE(g.t.SCENARIO.running());
    EXPECT_EQ(RunAfterWin(), c.afterWin);
    EXPECT_EQ(g.story.storyStep, StoryPreFightNext);
    g.t.SCENARIO.stop();
  }
  StartPreFight(6);
  EXPECT_EQ(RunPreFight(), 450 + 17);
  EXPECT_EQ(g.story.storyStep, StoryAfterWinNext);
  // The boss's after-win scene ends the run on its 550th tick and opens the ending.
  StartAfterWin(6);
  hp.runUntil([&] { return g.t.ENDING.running(); }, 2000);
  EXPECT_EQ(storyTicks, 550);
  EXPECT_FALSE(g.t.SCENARIO.running());
  EXPECT_EQ(g.c.ScreenMode, ModeTitle);
  EXPECT_EQ(g.title.endingShown, 1);
  EXPECT_EQ(g.story.storyStep, StoryAfterWinNext);
}

TEST_F(LateScenes, KumeosStoneMeetsTheShotOnTheSeventhTickOfTheClash) {
  std::vector<std::pair<int, int>> shots;  // (shot x, stone x) after each clash tick
  int clashTicks = 0;
  watch = [&](i16 phase, i16) {
    if (phase != 3) return;
    ++clashTicks;
    shots.push_back({g.f.heroShotX, g.f.oppShotX});
  };
  StartPreFight(4);
  RunPreFight();
  EXPECT_EQ(clashTicks, 7);
  ASSERT_EQ(shots.size(), 7u);
  // The stone waits at 640 for two ticks, then flies left 32 px a tick.
  EXPECT_EQ(shots[0], std::make_pair(282, 640));
  EXPECT_EQ(shots[1], std::make_pair(314, 640));
  EXPECT_EQ(shots[2], std::make_pair(346, 608));
  EXPECT_EQ(shots[6], std::make_pair(474, 480));
  // The shot's cry on the clash's first tick, the stone's on its second.
  std::vector<std::string> clashSounds;
  for (const auto& p : hp.wave.played)
    for (const char* name : {"KAZEDAN.WAV", "ｾｷﾀﾞﾝ.WAV"})
      if (p.path.find(name) != std::string::npos) clashSounds.push_back(name);
  EXPECT_EQ(clashSounds, (std::vector<std::string>{"KAZEDAN.WAV", "ｾｷﾀﾞﾝ.WAV"}));
}

// The clash asks for the stone to be less than 30 px beyond the shot: a gap
// that would jump from above 30 to below 0 between two ticks still meets,
// where a distance test would let the two fly past each other for ever.
TEST_F(LateScenes, TheClashGapIsSignedSoTheShotsCannotStepPastEachOther) {
  bool poked = false;
  int clashTicks = 0;
  watch = [&](i16 phase, i16 sceneTick) {
    if (phase != 3) return;
    ++clashTicks;
    if (sceneTick == 2 && !poked) {
      // The next tick moves them to 399 and 432: 33 px apart, the wrong way round.
      g.f.heroShotX = 400;
      g.f.oppShotX = 431;
      poked = true;
    }
  };
  StartPreFight(4);
  hp.runUntil([&] { return g.story.scenePhase == 4 || clashTicks > 40; }, 2000);
  EXPECT_EQ(g.story.scenePhase, 4);
  EXPECT_EQ(clashTicks, 4);
  EXPECT_EQ(g.f.heroShotX, 432);
  EXPECT_EQ(g.f.oppShotX, 399);
}

TEST_F(LateScenes, IyokotuHitsTheHeroOnTwoTicksAndTheWalksAddUp) {
  std::map<int, std::pair<int, int>> at;  // sceneTick -> (heroX, oppX) after it
  std::map<int, int> facing;
  watch = [&](i16, i16 sceneTick) {
    at[sceneTick] = {g.f.heroX, g.f.oppX};
    facing[sceneTick] = g.f.heroFacing;
  };
  StartPreFight(5);
  RunPreFight();
  EXPECT_EQ(at[22].first, 168);
  EXPECT_EQ(at[34].second, 340);
  EXPECT_EQ(facing[25], FacingOffset);
  EXPECT_EQ(facing[32], FacingOffset);
  EXPECT_EQ(facing[33], 0);
  // バシッ then ウワッ on each of the two ticks she passes through him.
  std::map<std::int64_t, int> hitsByTick;
  for (const auto& p : hp.wave.played)
    if (p.path.find("バシッ.WAV") != std::string::npos) ++hitsByTick[p.tick];
  ASSERT_EQ(hitsByTick.size(), 2u);
  EXPECT_EQ(std::next(hitsByTick.begin())->first - hitsByTick.begin()->first, 1);
}

TEST_F(LateScenes, VendrelAndTheHeroWalkWhereTheTablesTakeThem) {
  std::map<int, std::pair<int, int>> at;
  std::map<int, int> blast;
  watch = [&](i16 phase, i16 sceneTick) {
    if (phase >= ScenePhaseWipe) return;
    at[sceneTick] = {g.f.heroX, g.f.oppX};
    blast[sceneTick] = g.f.oppAuxCount;
  };
  StartPreFight(6);
  RunPreFight();
  EXPECT_EQ(at[19].first, 120);
  EXPECT_EQ(at[119].first, 296) << "six steps towards him";
  EXPECT_EQ(at[129].second, 160);
  EXPECT_EQ(at[209].first, 376);
  EXPECT_EQ(at[376].first, 392);
  // The blast alternates its frames 79 px apart, starting with the second.
  EXPECT_EQ(blast[372], 79);
  EXPECT_EQ(blast[373], 0);
  EXPECT_EQ(blast[374], 79);

  at.clear();
  StartAfterWin(6);
  hp.runUntil([&] { return g.t.ENDING.running(); }, 2000);
  EXPECT_EQ(at[254], std::make_pair(230, 430));
  EXPECT_EQ(at[314], std::make_pair(150, 750));
  EXPECT_EQ(at[451].first, 62);
  // -178 after the last step; the end of the run on that same tick sets heroX 0.
  EXPECT_EQ(at[548].first, -170);
  EXPECT_EQ(at[549].first, 0);
}

// The hero raises his guard exactly while he and Vendrel are less than
// 100 px apart, and walks otherwise, up to the blast.
TEST_F(LateScenes, VendrelsPreFightGuardsTheHeroExactlyWhileTheyAreClose) {
  const Pixel walkColour = Rgb(10, 200, 10), guardColour = Rgb(200, 10, 200);
  Surface& dor = g.sheets.get("DORBMP");
  for (int f : {0, int(FacingOffset)}) {
    dor.fillBox(f, 0, f + 399, 109, walkColour);
    dor.fillBox(f, 600, f + 99, 709, guardColour);
  }
  int nearTicks = 0, checked = 0;
  watch = [&](i16 phase, i16 sceneTick) {
    if (phase >= ScenePhaseWipe || sceneTick > 371) return;
    const auto [hx, hy] = heroBefore;
    const bool near = std::abs(hx - oppXBefore) < 100;
    nearTicks += near;
    // A column of the hero's cell that Vendrel's does not cover.
    const int x = oppXBefore > hx ? hx + 2 : hx + 97;
    if (x < 0 || x >= g.s.PP.width()) return;
    ++checked;
    EXPECT_EQ(g.s.PP.at(x, hy + 100), near ? guardColour : walkColour) << "scene tick " << sceneTick;
  };
  StartPreFight(6);
  RunPreFight();
  EXPECT_EQ(nearTicks, 12) << "ticks 116 to 127";
  EXPECT_GT(checked, 300);
}

// Lines said twice: Kumeo's laugh is the hero's, and his gasp Jennifer's scene's.
TEST(LateSceneLines, KumeosLaughAndGaspAreLinesOfOtherScenes) {
  ASSERT_NE(FindStoryLine("kum-pre", 9), nullptr);
  ASSERT_NE(FindStoryLine("kum-win", 18), nullptr);
  EXPECT_EQ(FindStoryLine("kum-pre", 9)->text, FindStoryLine("kum-pre", 6)->text);
  EXPECT_EQ(FindStoryLine("kum-win", 18)->text, FindStoryLine("jen-win", 6)->text);
}

// The regions the three opponents' scenes read, as their scene tables give
// them: picture, size and mask. A mask drawn over the black field alone
// never shows on the frames, so it is held here.
TEST(LateSceneRegions, AreTheOnesTheScenesName) {
  struct Want {
    const SheetSprite& got;
    int x, y, w, h, maskX, maskY;  // mask -1: drawn as a copy
  };
  const Want wants[] = {
      {StoryKumWalk[0], 0, 0, 100, 110, -1, -1},        {StoryKumWalk[1], 100, 0, 100, 110, -1, -1},
      {StoryKumWalk[2], 200, 0, 100, 110, -1, -1},      {StoryKumWalk[3], 300, 0, 100, 110, -1, -1},
      {StoryKumCrouch, 400, 0, 100, 110, -1, -1},       {StoryKumPratfall, 100, 600, 100, 110, -1, -1},
      {StoryKumAngry, 260, 220, 130, 110, -1, -1},      {StoryKumDown, 200, 940, 150, 60, -1, -1},
      {StoryKumStone, 460, 440, 63, 70, 460, 510},      {StoryIyoWalk[0], 0, 0, 100, 110, -1, -1},
      {StoryIyoWalk[1], 100, 0, 100, 110, -1, -1},      {StoryIyoWalk[2], 200, 0, 100, 110, -1, -1},
      {StoryIyoWalk[3], 300, 0, 100, 110, -1, -1},      {StoryIyoCrouch, 400, 0, 100, 110, -1, -1},
      {StoryIyoBegging, 260, 220, 130, 110, -1, -1},    {StoryIyoBowed[0], 100, 440, 100, 110, -1, -1},
      {StoryIyoBowed[1], 0, 440, 100, 110, -1, -1},     {StoryIyoDown, 0, 660, 130, 50, -1, -1},
      {StoryIyoRush[0], 0, 860, 130, 110, 0, 970},      {StoryIyoRush[1], 130, 860, 130, 110, 130, 970},
      {StoryIyoRush[2], 260, 860, 130, 110, 260, 970},  {StoryVdlWalk[0], 0, 0, 100, 110, 0, 110},
      {StoryVdlWalk[1], 100, 0, 100, 110, 100, 110},    {StoryVdlWalk[2], 200, 0, 100, 110, 200, 110},
      {StoryVdlWalk[3], 300, 0, 100, 110, 300, 110},    {StoryVdlShock[0], 1058, 520, 100, 130, 1158, 520},
      {StoryVdlShock[1], 1058, 650, 100, 130, 1158, 650}, {StoryVdlShock[2], 1058, 780, 100, 130, 1158, 780},
      {StoryVdlShock[3], 1058, 910, 100, 130, 1158, 910}, {StoryVdlCasting[0], 300, 660, 100, 110, -1, -1},
      {StoryVdlCasting[1], 400, 660, 100, 110, -1, -1}, {StoryVdlBlast[0], 330, 890, 79, 80, 330, 970},
      {StoryVdlBlast[1], 409, 890, 79, 80, 409, 970},   {StoryVdlDown, 0, 770, 150, 60, -1, -1},
  };
  for (const Want& w : wants) {
    SCOPED_TRACE(w.got.name);
    EXPECT_EQ(w.got.x, w.x);
    EXPECT_EQ(w.got.y, w.y);
    EXPECT_EQ(w.got.w, w.w);
    EXPECT_EQ(w.got.h, w.h);
    if (w.maskX < 0) continue;
    EXPECT_EQ(w.got.kind, SpriteKind::Masked);
    EXPECT_EQ(w.got.maskX, w.maskX);
    EXPECT_EQ(w.got.maskY, w.maskY);
  }
}

// Every region the three opponents' scenes read lies inside its sheet, in
// both facings where it has two.
TEST(LateSceneRegions, LieInsideTheirSheets) {
  const std::pair<const char*, std::span<const SheetSprite>> sheets[] = {
      {"KUMBMP", kStoryKumbmpRegions}, {"IYOBMP", kStoryIyobmpRegions}, {"VDLBMP", kStoryVdlbmpRegions}};
  for (const auto& [name, regions] : sheets) {
    const SheetInfo* info = FindSheet(name);
    ASSERT_NE(info, nullptr) << name;
    for (const SheetSprite& r : regions) {
      const int f = r.faced ? FacingOffset : 0;
      EXPECT_LE(r.x + f + r.w, info->width) << name << " " << r.name;
      EXPECT_LE(r.y + r.h, info->height) << name << " " << r.name;
      if (r.kind == SpriteKind::Masked) {
        EXPECT_LE(r.maskX + f + r.w, info->width) << name << " " << r.name << " mask";
        EXPECT_LE(r.maskY + r.h, info->height) << name << " " << r.name << " mask";
      }
    }
  }
}
