// Every picture of the six opponents' sheets where the move sets' own
// tables put it: each region's size, picture and mask written out here as
// the move sets give them ("col c, rows m/p" is mask (c, m), picture (c, p);
// a faced picture is at c facing left and 529 px on facing right), and held
// against the region table the foundry paints and the move code reads.
#include <gtest/gtest.h>

#include "assets/IyobmpRegions.h"
#include "assets/JenbmpRegions.h"
#include "assets/KumbmpRegions.h"
#include "assets/MutbmpRegions.h"
#include "assets/TakbmpRegions.h"
#include "assets/VdlbmpRegions.h"

using namespace iv;

namespace {

// One written row, ready to compare with the region it names. Col, At and Shadow fill it by
// position, so the order of the fields is part of their contract: picture before mask, although
// both Col and At take the mask first. Two neighbouring ints swapped here would still compile and
// would quietly change what every row claims.
struct Written {
  const char* what;
  // A reference rather than a copy, so Hold reads the very entry of the region table. The rows
  // live only for the length of one Hold call, while the entry they point at must outlive them.
  const SheetSprite& region;
  int w, h;
  // Where the picture starts for an opponent facing left. For a faced region the position facing
  // right is not written or compared; only the flag below records that the second picture exists.
  int picX, picY;
  int maskX, maskY;  // for a shadow strip: none, its kind is mask only
  // True when the sheet holds a second picture for the other facing. Col and At assume so unless
  // told otherwise, so a picture drawn the same both ways, or one with a region for each facing,
  // has to pass false.
  bool faced;
};

// "col c, rows m/p"
constexpr Written Col(const char* what, const SheetSprite& r, int w, int h, int c, int m, int p, bool faced = true) {
  // The one column serves both picture and mask, and the two row numbers change places on the way
  // in. Walk 0 of the first table, given as 0, 130, 0, becomes picture (0, 0) and mask (0, 130).
  // In the tables below m is p plus the height, since the mask lies directly under its picture:
  // the knock-down there has picture row 850, height 50 and mask row 900.
  return {what, r, w, h, c, p, c, m, faced};
}
// "mask (mx, my), picture (px, py)"
constexpr Written At(const char* what, const SheetSprite& r, int w, int h, int mx, int my, int px, int py,
                     bool faced = true) {
  // For masks that need their own column, mostly because they stand to the right of the picture.
  // The clean hit of the first table is 100 wide with its picture at (0, 520), so its mask is at
  // (100, 520). The pairs are swapped here to suit the struct, so callers must keep giving the
  // mask first.
  return {what, r, w, h, px, py, mx, my, faced};
}
// A shadow strip: w x 13 rows from (x, y) on the ground.
constexpr Written Shadow(const SheetSprite& r, int w, int x, int y) { return {"shadow", r, w, 13, x, y, 0, 0, false}; }

// Compares row by row with EXPECT checks, which do not stop the test, so one run reports every
// field that differs in the whole table. The sheet name goes only into the failure text; nothing
// is loaded or painted here.
void Hold(const char* sheet, std::initializer_list<Written> table) {
  for (const Written& t : table) {
    // All rows fail at the same few source lines, so the trace is what tells them apart. It lasts
    // for one pass of the loop, and a failure in one row therefore never carries the label of
    // another.
    SCOPED_TRACE(testing::Message() << sheet << ": " << t.what);
    const SheetSprite& r = t.region;
    // Width, picture position and the faced flag are compared before the kind is looked at,
    // because they hold for shadow strips too. Height and mask wait until the kind is known.
    EXPECT_EQ(r.w, t.w);
    EXPECT_EQ(r.x, t.picX);
    EXPECT_EQ(r.y, t.picY);
    EXPECT_EQ(r.faced, t.faced);
    // The region's own kind chooses the branch, not the helper that wrote the row.
    if (r.kind == SpriteKind::MaskOnly) {
      // The region may stack several strips, so its height only has to be a multiple of the
      // written 13: 13, 26 or 39 pass, while 20 leaves 7 and fails. The written height must not be
      // zero, as it is the divisor.
      EXPECT_EQ(r.h % t.h, 0) << "whole rows of " << t.h;
      // Going on would compare the full height with a single strip and hold the region to the 0, 0
      // that Shadow puts in for a mask position.
      continue;
    }
    EXPECT_EQ(r.h, t.h);
    // Past the shadow branch a region must be exactly Masked; a region of another kind fails here
    // even when its numbers agree.
    EXPECT_EQ(r.kind, SpriteKind::Masked);
    EXPECT_EQ(r.maskX, t.maskX);
    EXPECT_EQ(r.maskY, t.maskY);
  }
}

// The limb strips have one region for each facing, so they are not faced. Those facing right are
// written as 718 - 150, which is x 568, to keep their right-hand end at 718 visible. Victory 5 is
// the exception among the At rows: its mask is at x 929, far from the picture at 400, instead of
// just beside it.
TEST(OpponentRegionNumbers, VivIvuvavu) {
  Hold("MUTBMP", {
      Col("walk 0", MutWalk[0], 100, 130, 0, 130, 0),
      Col("walk 1", MutWalk[1], 100, 130, 100, 130, 0),
      Col("walk 2", MutWalk[2], 100, 130, 200, 130, 0),
      Col("walk 3", MutWalk[3], 100, 130, 300, 130, 0),
      Col("crouch", MutCrouch, 100, 130, 400, 130, 0),
      Col("fist", MutFist, 100, 130, 0, 390, 260),
      Col("leg", MutLeg, 100, 130, 100, 390, 260),
      Col("crouching fist", MutCrouchFist, 100, 130, 200, 390, 260),
      Col("crouching leg", MutCrouchLeg, 100, 130, 300, 390, 260),
      Col("guard", MutGuard, 100, 130, 400, 390, 260),
      At("clean hit", MutHit, 100, 130, 100, 520, 0, 520),
      Col("shock, shift 0", MutShock[0], 100, 130, 200, 650, 520),
      Col("shock, shift 1", MutShock[1], 100, 130, 300, 650, 520),
      Col("knock-down", MutKnockDown, 150, 50, 0, 900, 850),
      At("grab 0", MutGrab[0], 100, 130, 100, 1080, 0, 1080),
      At("grab 1", MutGrab[1], 100, 130, 300, 1080, 200, 1080),
      // The limbs: the left-hand part of a strip from x 0, the right-hand
      // part of one ending at x 718, widest 15 x 10.
      Col("fist strip facing left", MutFistStripL, 150, 50, 0, 700, 650, false),
      Col("leg strip facing left", MutLegStripL, 150, 50, 0, 800, 750, false),
      Col("fist strip facing right", MutFistStripR, 150, 50, 718 - 150, 700, 650, false),
      Col("leg strip facing right", MutLegStripR, 150, 50, 718 - 150, 800, 750, false),
      At("landed", MutLanded, 100, 130, 100, 950, 0, 950, false),
      At("victory spin, shift 200", MutVictorySpin[0], 100, 130, 500, 950, 400, 950, false),
      At("victory spin, shift 0", MutVictorySpin[1], 100, 130, 300, 950, 200, 950, false),
      At("victory 2", MutVictory[0], 100, 130, 700, 950, 600, 950, false),
      At("victory 3", MutVictory[1], 100, 130, 900, 950, 800, 950, false),
      At("victory 4", MutVictory[2], 100, 130, 300, 780, 200, 780, false),
      At("victory 5", MutVictory[3], 100, 130, 929, 740, 400, 740, false),
      At("victory 6", MutVictory[4], 100, 130, 829, 780, 729, 780, false),
      Shadow(MutShadowStrip, 100, 411, 525),
  });
}

// Every row but the shadow strip is faced, the four victory poses included, so none of them passes
// false. The blows are 130 wide against 100 for the standing poses, which is why their columns
// step by 130.
TEST(OpponentRegionNumbers, Jennifer) {
  Hold("JENBMP", {
      Col("walk 0", JenWalk[0], 100, 110, 0, 110, 0),
      Col("walk 1", JenWalk[1], 100, 110, 100, 110, 0),
      Col("walk 2", JenWalk[2], 100, 110, 200, 110, 0),
      Col("walk 3", JenWalk[3], 100, 110, 300, 110, 0),
      Col("crouch", JenCrouch, 100, 110, 400, 110, 0),
      Col("rising and falling", JenAir, 100, 110, 0, 330, 220),
      Col("punch", JenPunch, 130, 110, 300, 330, 220),
      Col("crouching punch", JenCrouchPunch, 130, 110, 260, 550, 440),
      Col("kick", JenKick, 130, 110, 0, 550, 440),
      Col("crouching kick", JenCrouchKick, 130, 110, 130, 550, 440),
      Col("flurry, toggle 0", JenFlurry[0], 130, 110, 0, 820, 710),
      Col("flurry, toggle 1", JenFlurry[1], 130, 110, 130, 820, 710),
      Col("rolling rush", JenRush, 150, 60, 260, 770, 710),
      At("grab 0", JenGrab[0], 100, 110, 100, 1040, 0, 1040),
      At("grab 1", JenGrab[1], 100, 110, 300, 1040, 200, 1040),
      Col("guard", JenGuard, 100, 110, 100, 330, 220),
      Col("clean hit", JenHit, 100, 110, 200, 330, 220),
      At("knock-down", JenKnockDown, 150, 50, 150, 660, 0, 660),
      Col("victory 1", JenVictory[0], 100, 110, 410, 550, 440),
      Col("victory 2", JenVictory[1], 100, 110, 410, 770, 660),
      At("victory 3", JenVictory[2], 100, 110, 100, 930, 0, 930),
      At("victory 4", JenVictory[3], 100, 110, 300, 930, 200, 930),
      Shadow(JenShadowStrip, 100, 414, 883),
  });
}

// The six flight pictures and all the victory pictures are single ones used for both facings,
// hence the false at the end of their rows.
TEST(OpponentRegionNumbers, Takomatu) {
  Hold("TAKBMP", {
      Col("walk 0", TakWalk[0], 150, 150, 0, 150, 0),
      Col("walk 1", TakWalk[1], 150, 150, 150, 150, 0),
      Col("walk 2", TakWalk[2], 150, 150, 300, 150, 0),
      Col("crouch, falling, landing", TakCrouch, 150, 150, 150, 450, 300),
      Col("rising", TakRising, 150, 150, 0, 450, 300),
      Col("wind-up", TakWindUp, 150, 150, 0, 750, 600),
      Col("strike", TakStrike, 150, 150, 150, 750, 600),
      Col("tentacle punch", TakTentaclePunch, 120, 80, 300, 975, 895),
      Col("tentacle kick", TakTentacleKick, 102, 90, 420, 985, 895),
      At("ink", TakInk, 91, 75, 391, 820, 300, 820),
      Col("flight 0", TakFlight[0], 150, 150, 0, 1350, 1200, false),
      Col("flight 1", TakFlight[1], 150, 150, 150, 1350, 1200, false),
      Col("flight 2", TakFlight[2], 150, 150, 300, 1350, 1200, false),
      Col("flight 3", TakFlight[3], 150, 150, 450, 1350, 1200, false),
      Col("flight 4", TakFlight[4], 150, 150, 600, 1350, 1200, false),
      Col("flight 5", TakFlight[5], 150, 150, 750, 1350, 1200, false),
      Col("grab 0", TakGrab[0], 150, 150, 0, 1800, 1650),
      Col("grab 1", TakGrab[1], 150, 150, 150, 1800, 1650),
      Col("guard", TakGuard, 150, 150, 0, 1050, 900),
      Col("clean hit", TakHit, 150, 150, 300, 450, 300),
      Col("knock-down", TakKnockDown, 220, 110, 300, 710, 600),
      At("victory 0", TakVictoryCycle[0], 150, 150, 150, 1500, 0, 1500, false),
      At("victory 1", TakVictoryCycle[1], 150, 150, 450, 1500, 300, 1500, false),
      At("victory 2", TakVictoryCycle[2], 150, 150, 750, 1500, 600, 1500, false),
      Col("victory bow", TakVictoryBow, 150, 150, 150, 1050, 900, false),
      Col("victory last", TakVictoryLast, 150, 150, 679, 1050, 900, false),
      Shadow(TakShadowStrip, 150, 907, 1170),
  });
}

// The kick region doubles as spin frames 1 and 3, one from each facing set, while frames 2 and 4
// have unfaced regions of their own. In KumVictory the first index is the facing and the second
// the pose; the set facing right lies 550 rows lower, so pose b moves from row 130 to 680.
TEST(OpponentRegionNumbers, Kumeo) {
  Hold("KUMBMP", {
      Col("walk 0", DorWalk[0], 100, 110, 0, 110, 0),
      Col("walk 3", DorWalk[3], 100, 110, 300, 110, 0),
      Col("crouch, falling, landing", DorCrouch, 100, 110, 400, 110, 0),
      At("rising", DorJump, 100, 160, 100, 440, 0, 440),
      Col("punch", DorPunch, 130, 110, 0, 330, 220),
      Col("crouching punch", DorCrouchPunch, 130, 110, 260, 330, 220),
      Col("kick; spin frame 1, and 3 in the other set", DorKick, 130, 110, 130, 330, 220),
      Col("crouching kick", DorCrouchKick, 130, 110, 390, 330, 220),
      Col("charge, row 0", DorCharge[0], 130, 110, 200, 550, 440),
      Col("charge, row 220", DorCharge[1], 130, 110, 200, 770, 660),
      Col("release", DorRelease, 130, 110, 330, 550, 440),
      At("stone", DorShot, 63, 70, 460, 510, 460, 440),
      Col("spin frame 2", DorSpinKick2, 90, 110, 430, 770, 660, false),
      Col("spin frame 4", DorSpinKick4, 100, 110, 330, 770, 660, false),
      At("rising spin", DorRisingSpin, 100, 160, 100, 940, 0, 940),
      At("grab 0", DorThrow[0], 100, 110, 100, 1100, 0, 1100),
      At("grab 1", DorThrow[1], 100, 110, 300, 1100, 200, 1100),
      Col("guard", DorGuard, 100, 110, 0, 710, 600),
      Col("clean hit", DorHit, 100, 110, 100, 710, 600),
      Col("knock-down", DorLying, 150, 60, 200, 1000, 940),
      At("victory a, facing left", KumVictory[0][0], 100, 130, 1158, 0, 1058, 0, false),
      At("victory b, facing left", KumVictory[0][1], 100, 130, 1158, 130, 1058, 130, false),
      At("victory c, facing left", KumVictory[0][2], 100, 130, 1158, 260, 1058, 260, false),
      At("victory d, facing left", KumVictory[0][3], 100, 160, 1158, 390, 1058, 390, false),
      At("victory a, facing right", KumVictory[1][0], 100, 130, 1158, 550, 1058, 550, false),
      At("victory b, facing right", KumVictory[1][1], 100, 130, 1158, 680, 1058, 680, false),
      At("victory c, facing right", KumVictory[1][2], 100, 130, 1158, 810, 1058, 810, false),
      At("victory d, facing right", KumVictory[1][3], 100, 160, 1158, 940, 1058, 940, false),
      Shadow(KumShadowStrip, 100, 940, 763),
  });
}

// The numbers in the victory labels are not array indices: victory 9 is IyoVictory[3] and victory
// 10 is IyoVictory[4], which is also 130 high where the others are 110.
TEST(OpponentRegionNumbers, Iyokotu) {
  Hold("IYOBMP", {
      Col("walk 0", IyoWalk[0], 100, 110, 0, 110, 0),
      Col("walk 1", IyoWalk[1], 100, 110, 100, 110, 0),
      Col("walk 2, her sinking body", IyoWalk[2], 100, 110, 200, 110, 0),
      Col("walk 3", IyoWalk[3], 100, 110, 300, 110, 0),
      Col("crouch, falling, landing", IyoCrouch, 100, 110, 400, 110, 0),
      Col("rising", IyoRising, 100, 110, 0, 550, 440),
      Col("punch; the round-end landing in the air", IyoPunch, 130, 110, 0, 330, 220),
      Col("crouching punch", IyoCrouchPunch, 130, 110, 260, 330, 220),
      Col("kick", IyoKick, 130, 110, 130, 330, 220),
      Col("sweep", IyoSweep, 130, 110, 390, 330, 220),
      Col("dive", IyoDive, 140, 100, 130, 760, 660),
      Col("ripple 0", IyoRipple[0], 100, 50, 370, 710, 660, false),
      Col("ripple 1", IyoRipple[1], 100, 50, 370, 810, 760, false),
      Col("rush 0", IyoRush[0], 130, 110, 0, 970, 860),
      Col("rush 1", IyoRush[1], 130, 110, 130, 970, 860),
      Col("rush 2", IyoRush[2], 130, 110, 260, 970, 860),
      Col("grab 0", IyoGrab[0], 100, 110, 300, 550, 440),
      Col("grab 1", IyoGrab[1], 100, 110, 400, 550, 440),
      Col("guard", IyoGuard, 100, 110, 100, 550, 440),
      Col("clean hit", IyoHit, 100, 110, 200, 550, 440),
      Col("knock-down", IyoKnockDown, 130, 50, 0, 710, 660),
      At("victory 1", IyoVictory[0], 100, 110, 100, 1080, 0, 1080, false),
      At("victory 2", IyoVictory[1], 100, 110, 300, 1080, 200, 1080, false),
      At("victory 3", IyoVictory[2], 100, 110, 500, 1080, 400, 1080, false),
      At("victory 9", IyoVictory[3], 100, 110, 700, 1080, 600, 1080, false),
      At("victory 10", IyoVictory[4], 100, 130, 900, 1080, 800, 1080, false),
      Shadow(IyoShadowStrip, 100, 270, 687),
  });
}

// The ten rush frames, 0 to 9, share four regions: the punch, the kick and the two VdlRush
// entries, so changing a blow's numbers moves rush frames as well. Victory picture i starts at row
// 130 * i, which puts the last, index 7, at 910. The second blast picture starts one width after
// the first, at 330 + 79 = 409.
TEST(OpponentRegionNumbers, Vendrel) {
  Hold("VDLBMP", {
      Col("walk 0", VdlWalk[0], 100, 110, 0, 110, 0),
      Col("walk 1", VdlWalk[1], 100, 110, 100, 110, 0),
      Col("walk 2", VdlWalk[2], 100, 110, 200, 110, 0),
      Col("walk 3", VdlWalk[3], 100, 110, 300, 110, 0),
      Col("crouch", VdlCrouch, 100, 110, 400, 110, 0),
      At("rising, falling, landing", VdlAir, 100, 110, 100, 440, 0, 440),
      Col("punch; rush 0 and 4", VdlPunch, 130, 110, 0, 330, 220),
      Col("crouching punch", VdlCrouchPunch, 130, 110, 260, 330, 220),
      Col("kick; rush 3 and 7", VdlKick, 130, 110, 130, 330, 220),
      Col("crouching kick", VdlCrouchKick, 130, 110, 390, 330, 220),
      Col("charge, row 0", VdlCharge[0], 100, 110, 200, 550, 440),
      Col("charge, row 220", VdlCharge[1], 100, 110, 200, 770, 660),
      Col("release", VdlRelease, 130, 110, 300, 550, 440),
      At("fireball", VdlFireball, 63, 60, 430, 500, 430, 440),
      Col("cast", VdlCast, 100, 110, 300, 770, 660),
      Col("blast pose", VdlBlastPose, 100, 110, 400, 770, 660),
      Col("blast 0", VdlBlast[0], 79, 80, 330, 970, 890, false),
      Col("blast 1", VdlBlast[1], 79, 80, 330 + 79, 970, 890, false),
      At("rush 1, 5, 8", VdlRush[0], 130, 110, 130, 1220, 0, 1220),
      At("rush 2, 6, 9", VdlRush[1], 130, 110, 390, 1220, 260, 1220),
      Col("somersault up", VdlSomersault, 130, 110, 200, 1000, 890),
      At("somersault tucked", VdlTuck, 130, 110, 130, 1110, 0, 1110),
      At("somersault down", VdlUnroll, 130, 110, 390, 1110, 260, 1110),
      Col("grab 0", VdlGrab[0], 100, 110, 0, 1000, 890),
      Col("grab 1", VdlGrab[1], 100, 110, 100, 1000, 890),
      Col("guard", VdlGuard, 100, 110, 0, 660, 550),
      Col("clean hit", VdlHit, 100, 110, 100, 660, 550),
      Col("knock-down", VdlKnockDown, 150, 60, 0, 830, 770),
      At("victory row 0", VdlVictory[0], 100, 130, 1158, 0, 1058, 0, false),
      At("victory row 130", VdlVictory[1], 100, 130, 1158, 130, 1058, 130, false),
      At("victory row 260", VdlVictory[2], 100, 130, 1158, 260, 1058, 260, false),
      At("victory row 390", VdlVictory[3], 100, 130, 1158, 390, 1058, 390, false),
      At("victory row 520", VdlVictory[4], 100, 130, 1158, 520, 1058, 520, false),
      At("victory row 650", VdlVictory[5], 100, 130, 1158, 650, 1058, 650, false),
      At("victory row 780", VdlVictory[6], 100, 130, 1158, 780, 1058, 780, false),
      At("victory row 910", VdlVictory[7], 100, 130, 1158, 910, 1058, 910, false),
      Shadow(VdlShadowStrip, 100, 1058, 1067),
  });
}

}  // namespace
