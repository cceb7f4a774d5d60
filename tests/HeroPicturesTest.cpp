// The hero's step reads DORBMP where the foundry paints it, and every
// region it reads, in either facing set, lies inside the sheet.
#include <gtest/gtest.h>

#include <string>

#include "assets/DorbmpRegions.h"
#include "fight/HeroPictures.h"

namespace {

using iv::heropics::Cell;

struct Pair {
  std::string what;
  Cell read;                  // as the fight reads it, column and row adds applied
  iv::SheetSprite painted;    // as the foundry paints it
};

Cell Shifted(const Cell& c, int dx, int dy) {
  return {c.w, c.h, c.picX + dx, c.picY + dy, c.maskX + dx, c.maskY + dy};
}

TEST(HeroPictures, TheFightReadsWhatTheFoundryPaints) {
  namespace h = iv::heropics;
  const Pair pairs[] = {
      {"walk 0", h::Walk, iv::DorWalk[0]},
      {"walk 3", Shifted(h::Walk, 3 * h::WalkFrameStep, 0), iv::DorWalk[3]},
      {"crouch", h::Crouch, iv::DorCrouch},
      {"jump", h::Jump, iv::DorJump},
      {"punch", h::Punch, iv::DorPunch},
      {"kick", h::Kick, iv::DorKick},
      {"crouching punch", h::CrouchPunch, iv::DorCrouchPunch},
      {"crouching kick", h::CrouchKick, iv::DorCrouchKick},
      {"charge row 0", h::Charge, iv::DorCharge[0]},
      {"charge row 220", Shifted(h::Charge, 0, 220), iv::DorCharge[1]},
      {"release", h::Release, iv::DorRelease},
      {"shot", h::Shot, iv::DorShot},
      {"guard", h::Guard, iv::DorGuard},
      {"hit", h::Hit, iv::DorHit},
      {"lying", h::Lying, iv::DorLying},
      {"rising spin", h::RisingSpin, iv::DorRisingSpin},
      {"throw 0", h::Throw, iv::DorThrow[0]},
      {"throw 1", Shifted(h::Throw, h::ThrowFrameStep, 0), iv::DorThrow[1]},
      {"spin 1", h::SpinKick1, iv::DorKick},
      {"spin 2", h::SpinKick2, iv::DorSpinKick2},
      {"spin 3", Shifted(h::SpinKick3, -iv::FacingOffset, 0), iv::DorKick},
      {"spin 4", h::SpinKick4, iv::DorSpinKick4},
      {"shock right", h::ShockRight, iv::DorShock[0]},
      {"shock left", h::ShockLeft, iv::DorShock[1]},
      {"turn 3", Shifted(h::VictoryTurn, 0, 3 * h::VictoryRow), iv::DorVictoryTurn[3]},
      {"pose 6", h::VictoryPose, iv::DorVictoryPose[0]},
      {"pose 8 left", Shifted(h::VictoryPose, h::VictoryLeftSet, 2 * h::VictoryRow), iv::DorVictoryPoseLeft[2]},
      {"hit spark", h::HitSpark, iv::DorHitSpark},
      {"clash spark", h::ClashSpark, iv::DorClashSpark},
  };
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.what);
    EXPECT_EQ(p.read.picX, p.painted.x);
    EXPECT_EQ(p.read.picY, p.painted.y);
    EXPECT_EQ(p.read.w, p.painted.w);
    EXPECT_EQ(p.read.h, p.painted.h);
    EXPECT_EQ(p.read.maskX, p.painted.maskX);
    EXPECT_EQ(p.read.maskY, p.painted.maskY);
  }
  EXPECT_EQ(h::ShadowX, iv::DorShadowX);
  EXPECT_EQ(h::ShadowHomeY, iv::DorShadowHomeY);
  EXPECT_EQ(h::ShadowTopScroll, iv::DorShadowTopScroll);
  EXPECT_EQ(h::ShadowBottomScroll, iv::DorShadowBottomScroll);
}

TEST(HeroPictures, EveryRegionReadLiesInsideTheSheetInBothFacingSets) {
  namespace h = iv::heropics;
  struct Read {
    const char* what;
    Cell c;
    bool faced;
  } reads[] = {
      {"walk 3", Shifted(h::Walk, 300, 0), true}, {"crouch", h::Crouch, true}, {"jump", h::Jump, true},
      {"guard", h::Guard, true}, {"hit", h::Hit, true}, {"lying", h::Lying, true},
      {"crouching kick", h::CrouchKick, true}, {"charge row 220", Shifted(h::Charge, 0, 220), true},
      {"release", h::Release, true}, {"rising spin", h::RisingSpin, true},
      {"throw 1", Shifted(h::Throw, h::ThrowFrameStep, 0), true}, {"shot", h::Shot, true},
      {"spin 3", h::SpinKick3, false}, {"shock left", h::ShockLeft, false},
      {"pose 8 left", Shifted(h::VictoryPose, h::VictoryLeftSet, 2 * h::VictoryRow), false},
      {"shadow, highest camera", {h::ShadowW, h::ShadowH, h::ShadowX, 0, h::ShadowX,
                                  h::ShadowHomeY + h::ShadowH * (20 - h::ShadowBottomScroll)}, false},
      {"shadow, lowest camera", {h::ShadowW, h::ShadowH, h::ShadowX, 0, h::ShadowX,
                                 h::ShadowHomeY + h::ShadowH * (20 - h::ShadowTopScroll)}, false},
  };
  for (const auto& r : reads) {
    for (int set : {0, r.faced ? iv::FacingOffset : 0}) {
      SCOPED_TRACE(std::string(r.what) + (set ? " facing left" : ""));
      for (int x : {r.c.picX + set, r.c.maskX + set}) {
        EXPECT_GE(x, 0);
        EXPECT_LE(x + r.c.w, iv::DorbmpW);
      }
      for (int y : {r.c.picY, r.c.maskY}) {
        EXPECT_GE(y, 0);
        EXPECT_LE(y + r.c.h, iv::DorbmpH);
      }
    }
  }
}

}  // namespace
