// Every region the hero's step reads, in either facing set and with its
// row and column steps, lies inside DORBMP.
#include <gtest/gtest.h>

#include <string>

#include "fight/HeroPictures.h"

namespace {

using iv::heropics::Cell;

// Moves the picture and its mask by the same offset and keeps the size, so one base cell can stand
// for a later frame or row: Shifted(h::Walk, 300, 0) reads both 300 pixels further right.
Cell Shifted(const Cell& c, int dx, int dy) {
  return {c.w, c.h, c.picX + dx, c.picY + dy, c.maskX + dx, c.maskY + dy};
}

TEST(HeroPictures, EveryRegionReadLiesInsideTheSheetInBothFacingSets) {
  namespace h = iv::heropics;
  // In the two shadow entries picY stays 0 while maskY moves one ShadowH for each step of scroll
  // away from 20.
  struct Read {
    const char* what;
    Cell c;
    // True when the cell is also read FacingOffset further right.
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
    // An unfaced cell gets {0, 0}, so it is checked twice at the same place.
    for (int set : {0, r.faced ? iv::FacingOffset : 0}) {
      SCOPED_TRACE(std::string(r.what) + (set ? " facing left" : ""));
      for (int x : {r.c.picX + set, r.c.maskX + set}) {
        EXPECT_GE(x, 0);
        // The right edge is exclusive: a cell ending exactly at DorbmpW still fits.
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
