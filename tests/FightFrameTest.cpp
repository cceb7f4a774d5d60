// The frame's drawing pieces (the opponent's charge aura in every flash
// style, the shadow and its strip) and the key handlers' routing by screen.
#include "assets/JenbmpRegions.h"
#include "frontend/FrontState.h"
#include "tests/FightFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

struct FightFrameTest : FightFixture {};

constexpr Pixel Ground = Rgb(0x10, 0x20, 0x30);

TEST_F(FightFrameTest, TheOpponentsChargeAuraFollowsTheFlashStyle) {
  struct Case {
    i16 flashMode;
    Pixel centre, rim;
  } cases[] = {
      {0, Rgb(0x7F, 0x7F, 0x7F), Rgb(0x7F, 0x7F, 0x7F)},  // grey: merged with the inverted pen
      {-1, Rgb(0x7F, 0x7F, 0x7F), Rgb(0x7F, 0x7F, 0x7F)}, // a negative style from the settings: grey
      {1, QBColor(15), QBColor(15)},
      {2, QBColor(14), QBColor(15)},  // yellow, with a white rim round an opponent
      {3, Ground, Ground},
  };
  g.c.OpponentNo = 4;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flashMode);
    g.c.FlashMode = c.flashMode;
    g.s.PP.clear(Ground);
    f.oppState = 3;
    f.oppMoveStep = 2;  // radius 120
    f.oppX = 400;
    f.oppY = 100;
    HeroStep(g);
    EXPECT_EQ(g.s.PP.at(450, 150), c.centre);
    EXPECT_EQ(g.s.PP.at(450 + 120, 150), c.rim);
    EXPECT_EQ(g.s.PP.at(450 + 119, 150), c.centre);
    EXPECT_EQ(g.s.PP.at(450 + 121, 150), Ground);
  }
}

TEST_F(FightFrameTest, OnlyAChargingKumeoOrVendrelShowsTheAura) {
  struct Case {
    i16 opponent, state, step;
    bool aura;
  } cases[] = {{4, 3, 4, true}, {4, 3, 5, false}, {6, 3, 7, true}, {6, 3, 8, false}, {3, 3, 2, false}, {4, 2, 2, false}};
  g.c.FlashMode = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.opponent << "/" << c.state << "/" << c.step);
    g.c.OpponentNo = c.opponent;
    g.s.PP.clear(Ground);
    f.oppState = c.state;
    f.oppMoveStep = c.step;
    f.oppX = 400;
    f.oppY = 100;
    HeroStep(g);
    EXPECT_EQ(g.s.PP.at(450, 10), c.aura ? QBColor(15) : Ground);
  }
}

TEST_F(FightFrameTest, TheShadowRowFollowsTheCameraAndReadsBlackOutsideTheStrip) {
  struct Case {
    i16 scrollY;
    bool black;
  } cases[] = {{20, false}, {22, false}, {8, false}, {-1, false}, {23, true}, {-2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scrollY);
    g.s.PP.clear(Ground);
    f.scrollY = c.scrollY;
    f.heroState = 7;  // not a hero move: only the shadow is drawn
    HeroStep(g);
    // The blank sheet's white strip leaves the backdrop as it is.
    EXPECT_EQ(g.s.PP.at(150, 296 - c.scrollY + 6), c.black ? Black : Ground);
    EXPECT_EQ(g.s.PP.at(150, 296 - c.scrollY + 13), Ground);
  }
}

TEST_F(FightFrameTest, SheetBltReadsBlackOutsideItsSourceForCopiesAndMasks) {
  Surface src(10, 10, Rgb(1, 2, 3));
  for (Rop rop : {Rop::SrcCopy, Rop::SrcAnd}) {
    Surface dst(20, 20, White);
    SheetBlt(dst, 0, 0, 20, 20, src, -5, 5, rop);
    EXPECT_EQ(dst.at(2, 2), Black);      // left of the source
    EXPECT_EQ(dst.at(2, 12), Black);     // below it
    EXPECT_EQ(dst.at(7, 2), rop == Rop::SrcCopy ? Rgb(1, 2, 3) : (White & Rgb(1, 2, 3)));
  }
  Surface dst(20, 20, Ground);
  SheetBlt(dst, 0, 0, 20, 20, src, -5, 5, Rop::SrcInvert);
  EXPECT_EQ(dst.at(2, 2), Ground);
  // Right of the source and above it.
  Surface right(20, 20, White);
  SheetBlt(right, 0, 0, 20, 20, src, 5, -5, Rop::SrcCopy);
  EXPECT_EQ(right.at(4, 7), Rgb(1, 2, 3));
  EXPECT_EQ(right.at(5, 7), Black);
  EXPECT_EQ(right.at(2, 4), Black);
  EXPECT_EQ(right.at(2, 5), Rgb(1, 2, 3));
}

// The camera window is laid again each frame onto the buffer shown two
// frames before: whatever moved or changed since must not linger there.
TEST_F(FightFrameTest, AFighterWhoMovesLeavesNoTrailAndTheStageShowsItsChanges) {
  g.s.PP.setVisible(true);
  f.heroX = 100;
  FrameTick(g);
  FrameTick(g);
  std::vector<std::pair<int, int>> hero;
  for (int y = 0; y < 315; ++y)
    for (int x = 0; x < 300; ++x)  // the opponent stands further right
      if (g.s.PP.at(x, y) != Backdrop) hero.push_back({x, y});
  ASSERT_FALSE(hero.empty());
  f.heroX = 400;
  for (int frame = 0; frame < 2; ++frame) {
    FrameTick(g);
    for (auto [x, y] : hero) ASSERT_EQ(g.s.PP.at(x, y), Backdrop) << "frame " << frame << " at " << x << ", " << y;
  }
  // A stage change inside the camera, as the stage animation makes one.
  g.s.BACK.fillBox(f.scrollX + 10, f.scrollY + 10, f.scrollX + 19, f.scrollY + 19, Ground);
  for (int frame = 0; frame < 2; ++frame) {
    FrameTick(g);
    EXPECT_EQ(g.s.PP.at(10, 10), Ground) << "frame " << frame;
    EXPECT_EQ(g.s.PP.at(20, 10), Backdrop) << "frame " << frame;
  }
  EXPECT_EQ(g.s.PP.shown()[10 * 616 + 10], Ground);
}

TEST_F(FightFrameTest, AnyKeySkipsAStoryScenePastItsFirstTicks) {
  struct Case {
    i16 sceneTick, scenePhase;
    bool skip;
  } cases[] = {{6, 2, true}, {5, 2, false}, {6, 100, false}};
  for (const auto& c : cases) {
    g.c.ScreenMode = ModeBusy;
    g.t.SCENARIO.start(10);
    g.story.sceneTick = c.sceneTick;
    g.story.scenePhase = c.scenePhase;
    f.heroX = 40;
    Press(65);
    EXPECT_EQ(g.story.scenePhase, c.skip ? i16(ScenePhaseSkip) : c.scenePhase);
    EXPECT_EQ(f.heroX, c.skip ? 0 : 40);
    g.t.SCENARIO.stop();
  }
}

TEST_F(FightFrameTest, KeysChangeNothingOnBusyOrTitleScreens) {
  for (i16 mode : {ModeBusy, ModeTitle}) {
    g.c.ScreenMode = mode;
    Press(VkRight);
    Press(VkPunch);
    Press(VkPause);
    EXPECT_EQ(f.heldKey, 0);
    EXPECT_EQ(f.heroState, FighterNeutral);
    EXPECT_EQ(g.c.Paused, 0);
  }
}

TEST_F(FightFrameTest, ThePauseKeyPausesOnlyAFightAndIsAnOrdinaryKeyOnThePanel) {
  g.c.ScreenMode = ModeSetup;
  Press(VkPause);
  EXPECT_EQ(g.c.Paused, 0);
  Press(VkPunch);
  EXPECT_EQ(f.heroState, FighterPunch);  // the panel's fight keys still reach the hero
  g.c.ScreenMode = ModeFight;
  f.heroState = FighterNeutral;
  Press(VkPause);
  EXPECT_EQ(g.c.Paused, 1);
  EXPECT_EQ(f.heroState, FighterNeutral);
  Press(VkPause);
  EXPECT_EQ(g.c.Paused, 0);
}

TEST_F(FightFrameTest, KeyUpsDoNothingWhileTheTitleOrTheEndingShows) {
  f.heldKey = VkRight;
  g.title.titleShown = 1;
  Release(VkRight);
  EXPECT_EQ(f.heldKey, VkRight);
  g.title.titleShown = 0;
  g.title.endingShown = 1;
  Release(VkRight);
  EXPECT_EQ(f.heldKey, VkRight);
  g.title.endingShown = 0;
  Release(VkRight);
  EXPECT_EQ(f.heldKey, 0);
}

}  // namespace

namespace {

// Where the two overlap the opponent stands in front: she is drawn second.
TEST_F(FightFrameTest, TheOpponentIsDrawnOverTheHero) {
  constexpr Pixel HeroColour = Rgb(200, 1, 1), OppColour = Rgb(1, 1, 200);
  auto paint = [](Surface& sheet, const SheetSprite& r, Pixel colour) {
    sheet.fillBox(r.x, r.y, r.x + r.w - 1, r.y + r.h - 1, colour);
    sheet.fillBox(r.maskX, r.maskY, r.maskX + r.w - 1, r.maskY + r.h - 1, Black);
  };
  for (const SheetSprite& r : DorWalk) paint(g.sheets.get("DORBMP"), r, HeroColour);
  for (const SheetSprite& r : JenWalk) paint(g.sheets.get("JENBMP"), r, OppColour);
  g.c.StrengthLevel = 0;  // she neither approaches nor attacks
  f.oppPlan = 0;
  f.oppPlanLength = 32767;
  f.heroX = 300;
  f.oppX = 330;
  FrameTick(g);
  EXPECT_EQ(g.s.PP.at(310, 240), HeroColour);
  EXPECT_EQ(g.s.PP.at(360, 240), OppColour);
}

}  // namespace
