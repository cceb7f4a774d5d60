// Shadows and sparks at their exact place: each opponent's shadow row by
// its height and the camera, under him shifted by his step direction; the
// spark of a clean hit on each opponent by its two draws; the clash spark of
// each shot tick.
#include "tests/CodedSheetFixture.h"
#include "tests/FightFixture.h"
#include "tests/SheetColours.h"

using namespace iv;
using namespace ivtest;

namespace {

TEST_F(CodedSheetFixture, EachOpponentsShadowComesFromItsRowForItsHeightAndLiesUnderHim) {
  // Width, source x and source y on the ground, as each move set gives them.
  struct Strip {
    int no, w, x, y;
  };
  const Strip strips[] = {{1, 100, 411, 525}, {2, 100, 414, 883}, {3, 150, 907, 1170},
                          {4, 100, 940, 763}, {5, 100, 270, 687}, {6, 100, 1058, 1067}};
  struct Spot {
    int heightStep, scrollY, dirX;
  };
  const Spot spots[] = {{-3, 20, 1}, {-2, 14, -1}, {-4, 8, 0}};
  for (const Strip& s : strips) {
    for (const Spot& p : spots) {
      SCOPED_TRACE(testing::Message() << "opponent " << s.no << ", height step " << p.heightStep << ", camera at "
                                      << p.scrollY << ", step " << p.dirX);
      Opponent(s.no, {});
      f.oppX = 300;
      f.oppY = i16(ParamsOf(s.no).startY + 30 * p.heightStep);
      f.oppHeightStep = i16(p.heightStep);
      f.oppJumpPhase = JumpRising;
      f.oppDirX = i16(p.dirX);
      f.scrollY = i16(p.scrollY);
      HeroAt(-400, 176);
      g.s.PP.clear(White);
      Step();
      // 13 rows at (oppX + oppDirX, 296 - scrollY), from the row 13 px lower
      // for every step up.
      const int x = 300 + p.dirX, y = 296 - p.scrollY, row = s.y - 13 * p.heightStep;
      EXPECT_EQ(At(x, y), (Where{s.x, row})) << "its top-left corner";
      EXPECT_EQ(At(x + s.w - 1, y + 12), (Where{s.x + s.w - 1, row + 12})) << "its bottom-right corner";
      EXPECT_EQ(g.s.PP.at(x - 1, y + 6), White) << "left of it";
      EXPECT_EQ(g.s.PP.at(x + s.w, y + 6), White) << "right of it";
      EXPECT_EQ(g.s.PP.at(x + 50, y + 13), White) << "below it";
      EXPECT_EQ(g.s.PP.at(x + 50, y - 1), White) << "above it";
    }
  }
}

struct SparkFixture : OpponentFixture {
  RegionColourSheets colours{"DORBMP", DorbmpW, DorbmpH, kDorbmpRegions, std::size(kDorbmpRegions)};
  SparkFixture() { hp.sheets.fallback = &colours; }
};

TEST_F(SparkFixture, ACleanHitOnEachOpponentSparksWhereItsTwoDrawsPutIt) {
  // The draws 0.5 across his width, 0.99 down half his height.
  struct Body {
    int no, y, dx, dy;
  };
  const Body bodies[] = {{1, 156, 40, 64}, {2, 176, 35, 54}, {3, 146, 65, 74},
                         {4, 176, 40, 54}, {5, 176, 40, 54}, {6, 176, 40, 54}};
  for (const Body& b : bodies) {
    for (const bool right : {true, false}) {
      SCOPED_TRACE(testing::Message() << "opponent " << b.no << (right ? ", facing right" : ", facing left"));
      g.c.OpponentNo = i16(b.no);
      ResetForRoundBuild(f, b.no);
      ResetAtFight(f);
      f.oppPlanLength = 32767;
      f.oppX = 300;
      HeroAt(right ? 600 : -200, 176);
      f.oppFacing = right ? FacingOffset : 0;
      f.oppState = FighterHit;
      f.oppMoveTicks = 0;
      f.oppHitStreak = 0;
      f.heroHitPower = 2;
      g.c.StrengthLevel = 0;
      rnd.values = {0.99, 0.5, 0.99};  // the guard's draw, then the spark's
      g.s.PP.clear(Rgb(40, 90, 160));
      Step();
      // Pushed 16 px away from the hero first.
      const int x = right ? 284 : 316;
      EXPECT_EQ(Find(g.s.PP, colours.shows(DorHitSpark, false)), (Box{x + b.dx, b.y + b.dy, 75, 70}));
    }
  }
}

struct ClashFixture : FightFixture {
  RegionColourSheets colours{"DORBMP", DorbmpW, DorbmpH, kDorbmpRegions, std::size(kDorbmpRegions)};
  ClashFixture() {
    hp.sheets.fallback = &colours;
    g.c.OpponentNo = 3;
    f.oppX = 900;  // out of the shots' way
    f.heroX = -400;
  }
};

TEST_F(ClashFixture, EachTickDrawsTheClashSparkAtItsOwnShot) {
  for (const bool heroTick : {true, false}) {
    SCOPED_TRACE(heroTick ? "the hero shot's tick" : "the opponent shot's tick");
    f.heroShotX = 300, f.heroShotY = 100, f.heroShotDir = 1;
    f.oppShotX = 400, f.oppShotY = 110, f.oppShotDir = -1;
    g.t.Timer4.start(g.c.HeroShotIntervalMs);
    g.t.Timer5.start(g.c.OpponentShotIntervalMs);
    g.s.PP.clear(Backdrop);
    // The hero's tick takes any opponent shot as 91 px wide: from the left
    // it reaches his shot at 324 from x 233; the opponent's tick takes the
    // hero shot as 63 wide: from the right the ink reaches it from 363.
    if (heroTick) {
      f.oppShotX = 324 - 91 - 1;
      HeroShotTick(g);
      EXPECT_TRUE(g.t.Timer4.running()) << "no clash 1 px short of the ink's edge";
      f.heroShotX = 300;
      f.oppShotX = 324 - 91;
      HeroShotTick(g);
      EXPECT_FALSE(g.t.Timer4.running());
      EXPECT_EQ(Find(g.s.PP, colours.shows(DorClashSpark, false)), (Box{324, 100, 75, 70}));
    } else {
      f.oppShotX = 300 + 63 + 24 + 1;
      OpponentShotTick(g);
      EXPECT_TRUE(g.t.Timer5.running()) << "no clash 1 px past the hero shot's edge";
      f.oppShotX = 300 + 63 + 24;
      OpponentShotTick(g);
      EXPECT_FALSE(g.t.Timer5.running());
      EXPECT_EQ(Find(g.s.PP, colours.shows(DorClashSpark, false)), (Box{300 + 63, 110, 75, 70}));
    }
  }
}

}  // namespace

namespace {

struct HeroShadow : FightFixture {
  static Pixel Code(int x, int y) { return CodedSheetFixture::Code(x, y); }
  HeroShadow() {
    Surface& sheet = g.sheets.get("DORBMP");
    for (int y = 0; y < sheet.height(); ++y)
      for (int x = 0; x < sheet.width(); ++x) sheet.set(x, y, Code(x, y));
  }
};

TEST_F(HeroShadow, TheHerosShadowComesFromTheRowOfTheCameraAndLiesUnderHimShiftedByHisStep) {
  struct Spot {
    int scrollY, dirX;
  };
  for (const Spot& p : {Spot{20, 0}, Spot{8, 1}, Spot{14, -1}}) {
    SCOPED_TRACE(testing::Message() << "camera at " << p.scrollY << ", step " << p.dirX);
    f.heroX = 200;
    f.heroDirX = i16(p.dirX);
    f.scrollY = i16(p.scrollY);
    f.heroState = 7;  // not a hero move: only the shadow is drawn
    g.s.PP.clear(White);
    HeroStep(g);
    // 100 x 13 at (heroX + heroDirX, 296 - scrollY), from (1303, 27) at the
    // home camera and 13 px lower for every pixel it has risen.
    const int x = 200 + p.dirX, y = 296 - p.scrollY, row = 27 + 13 * (20 - p.scrollY);
    EXPECT_EQ(g.s.PP.at(x, y), Code(1303, row)) << "its top-left corner";
    EXPECT_EQ(g.s.PP.at(x + 99, y + 12), Code(1303 + 99, row + 12)) << "its bottom-right corner";
    EXPECT_EQ(g.s.PP.at(x - 1, y), White) << "left of it";
    EXPECT_EQ(g.s.PP.at(x + 100, y), White) << "right of it";
    EXPECT_EQ(g.s.PP.at(x, y + 13), White) << "below it";
  }
}

}  // namespace
