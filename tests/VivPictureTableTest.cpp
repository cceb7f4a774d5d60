// Which picture each of Viv-Ivuvavu's states draws, where, and which sound
// it plays, in both facings, through her real step on a sheet whose every
// region has a colour of its own.
#include <functional>
#include <vector>

#include "assets/MutbmpRegions.h"
#include "tests/OpponentFixture.h"
#include "tests/SheetColours.h"

using namespace iv;
using namespace ivtest;

namespace {

// Runs Viv-Ivuvavu's step from a prepared state and finds the drawn picture by its colour on the
// page. Each case is played once per facing: the fight is reset, she is faced, the case's set-up
// is applied, and the step runs for the given number of frames. Page and sound log are emptied
// before the last step, so only that frame is judged. The expected box is worked out afterwards
// from the fight record as the step left it.
struct VivPictureTable : OpponentFixture {
  RegionColourSheets colours{"MUTBMP", MutbmpW, MutbmpH, kMutbmpRegions, std::size(kMutbmpRegions)};
  bool right = true;

  VivPictureTable() {
    hp.sheets.fallback = &colours;
    // Her right-facing masks keep the backdrop's lowest blue bit, so a
    // picture masked from the wrong set shows a colour one off its own.
    colours.otherMask = Rgb(0, 0, 1);
  }
  // The colour a region should leave on the page. Only a masked picture with a facing, drawn from
  // the other set, has its lowest bit flipped, because its mask lets that bit of the backdrop
  // through. A colour ending in 4 is then looked for as one ending in 5.
  Pixel Leaves(const SheetSprite& r, bool otherSet) const {
    const bool marked = otherSet && r.faced && r.kind == SpriteKind::Masked;
    return colours.shows(r, otherSet) ^ (marked ? 1u : 0u);
  }
  // The hero far off on her right or her left; her facing set follows him.
  void Face(bool facingRight) {
    // Kept for set-ups that depend on the facing, such as the throw, so Face must run before them.
    right = facingRight;
    f.oppX = 300;
    f.oppY = 156;
    HeroAt(right ? 600 : -200, 176);
    FaceRight(right);
    // The standing cases count their walk pictures from here.
    f.oppWalkFrame = 0;
  }
  std::vector<std::string> Sounds() const {
    std::vector<std::string> names;
    // One played to its end, holding the game, is marked so.
    for (const auto& p : hp.wave.played)
      names.push_back(p.path.substr(p.path.rfind('/') + 1) + (p.wait ? ", to its end" : ""));
    // Names stay in the order played. A path without "/" is kept whole, since npos + 1 wraps to 0.
    return names;
  }
};

struct VivExpect {
  const SheetSprite* picture;
  bool otherSet;  // her set facing right
};
using Picture = std::function<VivExpect(bool right)>;
// The region is held by reference and its address handed out, so it must outlive the table; a
// temporary would dangle.
Picture Faced(const SheetSprite& r) { return [&r](bool right) { return VivExpect{&r, right}; }; }
// For pictures that are the same whichever way she faces, such as the victory ones.
Picture Fixed(const SheetSprite& r) { return [&r](bool) { return VivExpect{&r, false}; }; }
// Both the picture and the set change with the facing. The shock's first frame is MutShock[0]
// facing right and MutShock[1] facing left.
Picture ByFacing(const SheetSprite& whenRight, const SheetSprite& whenLeft) {
  return [&](bool right) { return VivExpect{right ? &whenRight : &whenLeft, right}; };
}

using Place = std::function<Box(const FightRecord& after, const SheetSprite& picture)>;
Box AtCell(const FightRecord& a, const SheetSprite& r) { return {a.oppX, a.oppY, r.w, r.h}; }
Box Down(const FightRecord& a, const SheetSprite& r) { return {a.oppX, a.oppY + 80, r.w, r.h}; }
// The limb: oppShiftX of its strip at (oppShotX, oppShotY).
Box Limb(const FightRecord& a, const SheetSprite& r) { return {a.oppShotX, a.oppShotY, a.oppShiftX, r.h}; }

struct VivCase {
  const char* what;
  std::function<void(VivPictureTable&)> setUp;
  // Must be at least 1: with 0 the page would be neither cleared nor drawn.
  int frames;
  Picture picture;
  Place at;
  std::vector<std::string> sounds;
};

// Leaves oppMoveTicks alone; set-ups that depend on it set it themselves.
void Start(VivPictureTable& t, i16 state) {
  t.f.oppState = state;
  t.f.oppPoseShown = 0;
}
void Fist(VivPictureTable& t) {
  Start(t, 1);
  t.rnd.values = {Picks(3, 4)};  // ten frames long
}
void Leg(VivPictureTable& t) {
  Start(t, 2);
  t.rnd.values = {Picks(3, 4)};
}
void Shock(VivPictureTable& t) {
  Start(t, 3);
  t.rnd.values = {Picks(14, 15)};
}
// Both outcomes use the same draws, so the strength level alone decides: with a guard draw of 0.0,
// level 9 guards and level 0 is hit.
void Hit(VivPictureTable& t, bool guarded) {
  Start(t, FighterHit);
  t.f.heroHitPower = 2;
  t.f.oppMoveTicks = 0;
  t.g.c.StrengthLevel = guarded ? 9 : 0;
  t.rnd.values = {0.0, 0.99, 0.99};  // the guard draw, then the spark's place
}
void Victory(VivPictureTable& t) {
  Start(t, FighterVictory);
  t.f.oppMoveTicks = 0;
  t.f.oppMoveStep = 0;
}

TEST_F(VivPictureTable, EveryStateDrawsItsPictureInBothFacings) {
  // The four walk pictures wrap round: frame 4 shows MutWalk[3] and frame 5 MutWalk[0] again.
  const VivCase cases[] = {
      {"standing, first frame", [](auto&) {}, 1, Faced(MutWalk[0]), AtCell, {}},
      {"standing, second frame: the walk frame turns over", [](auto&) {}, 2, Faced(MutWalk[1]), AtCell, {}},
      {"standing, fourth frame", [](auto&) {}, 4, Faced(MutWalk[3]), AtCell, {}},
      {"standing, fifth frame", [](auto&) {}, 5, Faced(MutWalk[0]), AtCell, {}},
      {"crouching", [](auto& t) { t.f.oppCrouching = 1; }, 1, Faced(MutCrouch), AtCell, {}},
      {"rising, the walk frame held", [](auto& t) { t.f.oppJumpPhase = JumpRising, t.f.oppWalkFrame = 2; }, 1,
       Faced(MutWalk[2]), AtCell, {}},
      {"landing", [](auto& t) { t.f.oppJumpPhase = JumpFalling, t.f.oppY = 126; }, 1, Faced(MutCrouch), AtCell,
       {"スチャッ.WAV"}},
      {"fist, her body", Fist, 1, Faced(MutFist), AtCell, {"ﾆｮｷｹﾝ.WAV"}},
      {"fist, the limb", Fist, 2, ByFacing(MutFistStripR, MutFistStripL), Limb, {}},
      {"fist, crouching", [](auto& t) { Fist(t), t.f.oppCrouching = 1; }, 1, Faced(MutCrouchFist), AtCell,
       {"ﾆｮｷｹﾝ.WAV"}},
      {"leg, her body", Leg, 1, Faced(MutLeg), AtCell, {"ﾆｮｷｱｼ.WAV"}},
      {"leg, the limb", Leg, 3, ByFacing(MutLegStripR, MutLegStripL), Limb, {}},
      {"leg, crouching", [](auto& t) { Leg(t), t.f.oppCrouching = 1; }, 1, Faced(MutCrouchLeg), AtCell,
       {"ﾆｮｷｱｼ.WAV"}},
      // Her shift enters the shock as 30 facing right, 0 facing left.
      {"shock, first frame", Shock, 1, ByFacing(MutShock[0], MutShock[1]), AtCell, {"BIBIBI.WAV"}},
      {"shock, second frame", Shock, 2, ByFacing(MutShock[1], MutShock[0]), AtCell, {"BIBIBI.WAV"}},
      {"grab, first frame", [](auto& t) { Start(t, 4), t.f.oppTouching = 1; }, 1, Faced(MutGrab[0]), AtCell, {}},
      {"grab, second frame", [](auto& t) { Start(t, 4), t.f.oppTouching = 1; }, 2, Faced(MutGrab[1]), AtCell, {}},
      {"guard", [](auto& t) { Hit(t, true); }, 1, Faced(MutGuard), AtCell, {"バッ.WAV"}},
      {"clean hit", [](auto& t) { Hit(t, false); }, 1, Faced(MutHit), AtCell, {"バシッ.WAV"}},
      {"knock-down on the ground", [](auto& t) { Hit(t, false), t.f.oppHitStreak = 5; }, 1, Faced(MutKnockDown), Down,
       {"ﾑﾀ-ｳﾜｯ.WAV", "ズダン.WAV"}},
      {"knocked out", [](auto& t) { Start(t, FighterKO), t.f.oppMoveTicks = 0; }, 1, Faced(MutKnockDown), Down,
       {"無念.WAV"}},
      // Thrown by a hero beside her, she is carried past him, turned, and
      // flies on from there after the picture.
      {"thrown",
       [](auto& t) { Start(t, FighterThrown), t.f.oppMoveTicks = 0, t.HeroAt(t.right ? 200 : 400, 176); }, 1,
       [](bool right) { return VivExpect{&MutKnockDown, !right}; },
       [](const FightRecord& a, const SheetSprite& r) {
         // Undoes the flight that follows the drawing: 16 along oppDirX and 30 upwards. With
         // oppDirX 1 and oppX 216 after the step, the picture stood at x 200. The 80 is the same
         // drop as in Down.
         return Box{a.oppX - 16 * a.oppDirX, a.oppY + 30 + 80, r.w, r.h};
       },
       {}},
      {"victory, landed", Victory, 1, Fixed(MutLanded), AtCell, {}},
      {"victory, first spin", Victory, 2, Fixed(MutVictorySpin[0]), AtCell, {}},
      {"victory, second spin", Victory, 3, Fixed(MutVictorySpin[1]), AtCell, {}},
      {"victory, first still", Victory, 10, Fixed(MutVictory[0]), AtCell, {}},
      {"victory, fourth still", Victory, 13, Fixed(MutVictory[3]), AtCell, {}},
      {"victory, her cry", Victory, 14, Fixed(MutVictory[4]), AtCell, {"ﾑﾀVIC.WAV, to its end"}},
      {"time over", [](auto& t) { Start(t, FighterTimeOver), t.f.oppMoveTicks = 1, t.f.oppWalkFrame = 3; }, 1,
       Faced(MutWalk[3]), AtCell, {}},
  };
  for (const VivCase& c : cases) {
    for (const bool facingRight : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what << (facingRight ? ", facing right" : ", facing left"));
      ResetAtFight(f);
      f.oppPlan = 0;
      // Far longer than the longest case, 14 frames, so the plan set above does not run out
      // midway.
      f.oppPlanLength = 32767;
      Face(facingRight);
      rnd.values.clear();
      // Comes after the reset, the facing and the emptied draws, because set-ups overwrite
      // positions and fill in draws of their own.
      c.setUp(*this);
      for (int n = 1; n <= c.frames; ++n) {
        if (n == c.frames) {
          // The blue value has to be odd: the marked masks keep only its lowest bit, and an even
          // one would leave other-set pictures unmarked.
          g.s.PP.clear(Rgb(41, 91, 161));
          hp.wave.played.clear();
        }
        Step();
      }
      const VivExpect e = c.picture(facingRight);
      const Box want = c.at(f, *e.picture);
      // Only for the failure message: the middle of the wanted box tells which region was drawn
      // there instead.
      const Pixel atCell = g.s.PP.at(want.x + want.w / 2, want.y + want.h / 2);
      EXPECT_EQ(Find(g.s.PP, Leaves(*e.picture, e.otherSet)), want)
          << "the cell shows " << colours.nameOf(atCell);
      EXPECT_EQ(Sounds(), c.sounds);
    }
  }
  // Checked once after all the cases, so a failure names the first region concerned and not the
  // case.
  EXPECT_EQ(opp::RegionsOutside(), 0) << opp::FirstRegionOutside();
}

}  // namespace
