// Which picture each of the hero's states draws, where, and which sound it
// plays, in both facings, through the real step on a sheet whose every
// region has a colour of its own.
#include <functional>
#include <vector>

#include "fight/HeroPictures.h"
#include "tests/FightFixture.h"
#include "tests/OpponentFixture.h"
#include "tests/SheetColours.h"

using namespace iv;
using namespace ivtest;

namespace {

// otherSet false names the set Faced asks for when he faces right, true the one it asks for when
// he faces left. The regions differ in colour, so the right picture taken from the wrong set still
// fails.
struct Expect {
  const SheetSprite* picture;
  bool otherSet;
};
using Picture = std::function<Expect(bool right)>;
// A faced picture comes from the set of his facing; a turned one from the
// other; a fixed one from its own columns whatever the facing.
Picture Faced(const SheetSprite& r) { return [&r](bool right) { return Expect{&r, !right}; }; }
// Facing right gives otherSet true, the reverse of Faced. The lambda keeps a reference to the
// sprite, so a temporary passed here would be gone by the time the loop calls it.
Picture Turned(const SheetSprite& r) { return [&r](bool right) { return Expect{&r, right}; }; }
// Here otherSet belongs to the row, not to the facing: spin kick frames 1 and 3 both use DorKick,
// frame 1 with false and frame 3 with true, and expect the same set whichever way he faces.
Picture Fixed(const SheetSprite& r, bool otherSet = false) {
  return [&r, otherSet](bool) { return Expect{&r, otherSet}; };
}
// For pictures with a separate sprite for each facing: the sprite changes and the set stays the
// same.
Picture ByFacing(const SheetSprite& whenRight, const SheetSprite& whenLeft) {
  return [&](bool right) { return Expect{right ? &whenRight : &whenLeft, false}; };
}

// Replaces the sheets and the random source with ones a test can read: a picture is recognised on
// screen by its region's colour, and the draws come from values the test sets.
struct HeroPictureTable : FightFixture {
  RegionColourSheets colours{"DORBMP", DorbmpW, DorbmpH, kDorbmpRegions, std::size(kDorbmpRegions)};
  CountingRandom rnd;
  bool right = true;

  HeroPictureTable() {
    hp.sheets.fallback = &colours;
    hp.platform.random = &rnd;
    // Rows below expect these three names. Sounds compares only the name and the wait flag, so the
    // contents do not matter to the checks.
    for (const char* name : {"ウワッ.WAV", "ウォォ.WAV", "VICTORY.WAV"}) dir.write(name, "RIFF");
  }
  // Face the opponent on his right or on his left, out of reach, with the
  // first walk frame to come.
  void Face(bool facingRight) {
    // Kept because a row's setUp calls Forward and Back later, and they pick the key from this
    // flag. Face therefore has to run before setUp.
    right = facingRight;
    f.heroX = right ? 100 : 450;
    f.oppX = right ? 350 : 100;
    f.heroWalkFrame = 0;
    f.heroFacing = right ? 0 : FacingOffset;
    // 30 is how far left the wide cells stand when he faces left. The wipe at the end of a move
    // starts at heroX - heroShiftX, so the shift has to agree with the facing.
    f.heroShiftX = right ? 0 : 30;
  }
  i16 Forward() const { return i16(right ? VkRight : VkLeft); }
  // Held while a hit arrives, this is the key that guards: Left when he faces right, Right when he
  // faces left.
  i16 Back() const { return i16(right ? VkLeft : VkRight); }
  // Reduces each path to its file name. If a path has no slash, rfind gives npos, npos + 1 wraps
  // to 0 and the whole path is kept.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> names;
    // A sound the game waits for reads ", to its end": all of his play on.
    for (const auto& p : hp.wave.played)
      names.push_back(p.path.substr(p.path.rfind('/') + 1) + (p.wait ? ", to its end" : ""));
    return names;
  }
};

// One row of the table. setUp runs once, then HeroStep runs frames times, and only the last step
// is checked for picture, place and sound.
struct Case {
  const char* what;
  // Runs after NewRound and Face, so it may override what they set, as the time-over row does with
  // heroWalkFrame.
  std::function<void(HeroPictureTable&)> setUp;
  int frames;  // the last one is looked at
  Picture picture;
  // Where it is drawn, from the record before and after that frame.
  std::function<std::pair<int, int>(const FightRecord& before, const FightRecord& after)> at;
  // Compared as a whole list, so an empty one demands that the frame plays nothing, and a sound
  // played twice or waited for fails too.
  std::vector<std::string> sounds;  // played on that frame, in order
};

auto AtCell = [](const FightRecord&, const FightRecord& a) { return std::pair{int(a.heroX), int(a.heroY)}; };
// The wide cells stand 30 px left of him facing left.
auto AtWideCell = [](const FightRecord&, const FightRecord& a) {
  // Facing left at x 450, for example, the cell is looked for at 420. The facing is read from the
  // record after the step, since the step itself may turn him.
  return std::pair{a.heroX - (a.heroFacing == 0 ? 0 : 30), int(a.heroY)};
};
auto Lying = [](const FightRecord&, const FightRecord& a) { return std::pair{int(a.heroX), a.heroY + 50}; };
auto Raised = [](const FightRecord&, const FightRecord& a) { return std::pair{int(a.heroX), a.heroY - 20}; };

void Neutral(HeroPictureTable&) {}
// Leaves the hit pending, so that the next HeroStep takes it. The power goes into the opponent's
// field because that is where the hero's step reads it.
void Hit(HeroPictureTable& t, i16 power) {
  t.f.heroState = FighterHit;
  t.f.heroPoseShown = 0;
  t.f.oppHitPower = power;
}
// Sets the state and step only. Rows that depend on the tick count, such as the charge and the
// spin kick, set heroMoveTicks themselves.
void Move(HeroPictureTable& t, i16 state, i16 step) {
  t.f.heroState = state;
  t.f.heroMoveStep = step;
}
// Starts just after the landing frame, which is the one with heroShiftX 0. Steps 1 to 20 then show
// the turn, 21 pose 6, 22 pose 7 and 23 onwards pose 8. With loserSettled at 0 pose 8 is held and
// the round is not handed over, so step 24 still draws it.
void Victory(HeroPictureTable& t) {
  t.f.heroState = FighterVictory;
  t.f.heroShiftX = 1;
  t.f.heroMoveStep = 0;
  t.f.loserSettled = 0;
}

TEST_F(HeroPictureTable, EveryStateDrawsItsPictureInBothFacings) {
  const Case cases[] = {
      {"standing", Neutral, 1, Faced(DorWalk[0]), AtCell, {}},
      {"walking, frame 2", [](auto& t) { t.f.heldKey = t.Forward(); }, 2, Faced(DorWalk[1]), AtCell, {}},
      {"walking, frame 4", [](auto& t) { t.f.heldKey = t.Forward(); }, 4, Faced(DorWalk[3]), AtCell, {}},
      {"walking, frame 5", [](auto& t) { t.f.heldKey = t.Forward(); }, 5, Faced(DorWalk[0]), AtCell, {}},
      {"crouching", [](auto& t) { t.f.heroCrouching = 1, t.f.heldKey = VkDuck; }, 1, Faced(DorCrouch), AtCell, {}},
      {"rising", [](auto& t) { t.f.heroJumpPhase = JumpRising; }, 1, Faced(DorJump), AtCell, {}},
      {"falling", [](auto& t) { t.f.heroJumpPhase = JumpFalling, t.f.heroY = 56; }, 1, Faced(DorCrouch), AtCell, {}},
      {"landing", [](auto& t) { t.f.heroJumpPhase = JumpFalling, t.f.heroY = 146; }, 1, Faced(DorCrouch), AtCell,
       {"スチャッ.WAV"}},
      {"punch", [](auto& t) { Move(t, FighterPunch, 0); }, 1, Faced(DorPunch), AtWideCell, {"ボッ.WAV"}},
      {"crouching punch",
       [](auto& t) { Move(t, FighterPunch, 0), t.f.heroCrouching = 1, t.f.heldKey = VkDuck; }, 1,
       Faced(DorCrouchPunch), AtWideCell, {"ボッ.WAV"}},
      {"kick", [](auto& t) { Move(t, FighterKick, 0); }, 1, Faced(DorKick), AtWideCell, {"ボッ.WAV"}},
      {"crouching kick", [](auto& t) { Move(t, FighterKick, 0), t.f.heroCrouching = 1, t.f.heldKey = VkDuck; }, 1,
       Faced(DorCrouchKick), AtWideCell, {"ボッ.WAV"}},
      {"charge, first frame", [](auto& t) { Move(t, HeroShot, 0), t.f.heroMoveTicks = 0; }, 1, Faced(DorCharge[0]),
       AtWideCell, {}},
      {"charge, second frame", [](auto& t) { Move(t, HeroShot, 0), t.f.heroMoveTicks = 0; }, 2,
       Faced(DorCharge[1]), AtWideCell, {}},
      {"release", [](auto& t) { Move(t, HeroShot, 5); }, 1, Faced(DorRelease), AtWideCell, {"KAZEDAN.WAV"}},
      {"spin kick, rise", [](auto& t) { Move(t, HeroSpinKick, 0); }, 1, Faced(DorJump), AtCell, {"GEKI.WAV"}},
      {"spin kick, frame 1", [](auto& t) { Move(t, HeroSpinKick, 1), t.f.heroY = 146, t.f.heroMoveTicks = 1; }, 1,
       Fixed(DorKick), AtCell, {}},
      {"spin kick, frame 2", [](auto& t) { Move(t, HeroSpinKick, 2), t.f.heroY = 146, t.f.heroMoveTicks = 1; }, 1,
       Fixed(DorSpinKick2), AtCell, {}},
      {"spin kick, frame 3", [](auto& t) { Move(t, HeroSpinKick, 3), t.f.heroY = 146, t.f.heroMoveTicks = 1; }, 1,
       Fixed(DorKick, true), [](const FightRecord&, const FightRecord& a) { return std::pair{a.heroX - 30, int(a.heroY)}; },
       {}},
      {"spin kick, frame 4", [](auto& t) { Move(t, HeroSpinKick, 4), t.f.heroY = 146, t.f.heroMoveTicks = 1; }, 1,
       Fixed(DorSpinKick4), AtCell, {}},
      {"rising spin, turning", [](auto& t) { Move(t, HeroRisingSpin, 0); }, 1, Turned(DorRisingSpin), AtCell,
       {"SIMU.WAV"}},
      {"throw, first frame", [](auto& t) { Move(t, HeroThrow, 0); }, 1, Faced(DorThrow[0]), AtCell, {}},
      {"throw, second frame", [](auto& t) { Move(t, HeroThrow, 1); }, 1, Faced(DorThrow[1]), AtCell, {}},
      {"guard", [](auto& t) { Hit(t, 2), t.f.heldKey = t.Back(); }, 1, Faced(DorGuard), AtCell, {"バッ.WAV"}},
      {"clean hit", [](auto& t) { Hit(t, 2); }, 1, Faced(DorHit), AtCell, {"バシッ.WAV"}},
      {"knock-down on the ground", [](auto& t) { Hit(t, 2), t.f.heroHitStreak = 5; }, 1, Faced(DorLying), Lying,
       {"ウワッ.WAV", "ズダン.WAV"}},
      {"shocked", [](auto& t) { t.f.heroState = FighterShocked, t.f.heroMoveStep = 0, t.f.oppState = 3; }, 1,
       ByFacing(DorShock[0], DorShock[1]), AtCell, {}},
      {"shocked, next frame", [](auto& t) { t.f.heroState = FighterShocked, t.f.heroMoveStep = 0, t.f.oppState = 3; },
       2, Faced(DorHit), AtCell, {}},
      // Carried to the opponent's other side and turned towards it.
      {"thrown", [](auto& t) { t.f.heroState = FighterThrown, t.f.heroMoveStep = 0; }, 1, Turned(DorLying),
       [](const FightRecord& b, const FightRecord& a) {
         // Taken from the record before the frame, because the step places him beside the
         // opponent, draws him and then already moves him on. With a 70 px wide opponent at 300 he
         // is drawn at 370, while heroX reads 386 after the step.
         return std::pair{a.heroFacing == FacingOffset ? b.oppX + b.oppWidth : b.oppX - b.heroWidth, b.heroY + 50};
       },
       {}},
      {"knocked out", [](auto& t) { t.f.heroState = FighterKO, t.f.heroShiftX = 0; }, 1, Faced(DorLying), Lying,
       {"ウォォ.WAV"}},
      {"victory, landing", [](auto& t) { t.f.heroState = FighterVictory, t.f.heroShiftX = 0; }, 1, Faced(DorCrouch),
       AtCell, {}},
      {"victory, second turn picture", Victory, 2, Fixed(DorVictoryTurn[1]), Raised, {}},
      {"victory, last turn picture", Victory, 20, Fixed(DorVictoryTurn[3]), Raised, {}},
      {"victory, pose 6", Victory, 21, ByFacing(DorVictoryPose[0], DorVictoryPoseLeft[0]), Raised, {}},
      {"victory, pose 7", Victory, 22, ByFacing(DorVictoryPose[1], DorVictoryPoseLeft[1]), Raised, {"VICTORY.WAV"}},
      {"victory, pose 8 held", Victory, 24, ByFacing(DorVictoryPose[2], DorVictoryPoseLeft[2]), Raised, {}},
      {"time over", [](auto& t) { t.f.heroState = FighterTimeOver, t.f.heroShiftX = 1, t.f.heroWalkFrame = 2; }, 1,
       Faced(DorWalk[2]), AtCell, {}},
  };
  for (const Case& c : cases) {
    for (const bool facingRight : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what << (facingRight ? ", facing right" : ", facing left"));
      // The order matters: NewRound resets his position and move fields, Face then places him, and
      // setUp has the last word.
      NewRound();
      Face(facingRight);
      rnd.values.clear();
      rnd.rest = 0.99;  // the hit spark lands at the far corner of his cell
      c.setUp(*this);
      FightRecord before;
      for (int n = 1; n <= c.frames; ++n) {
        // Earlier frames only bring him to the state wanted. Screen and sound list are emptied
        // just before the last step, so nothing left from them can satisfy or spoil the checks.
        if (n == c.frames) {
          g.s.PP.clear(Backdrop);
          hp.wave.played.clear();
          // A copy of the record, not a reference: the step below changes f, and the thrown row
          // needs the old positions.
          before = f;
        }
        HeroStep(g);
      }
      const Expect e = c.picture(facingRight);
      const auto [x, y] = c.at(before, f);
      // The size comes from the sprite, so a picture drawn in the right place but cut short fails
      // as well.
      const Box want{x, y, e.picture->w, e.picture->h};
      // Used only in the failure message, to name the region that was drawn at the middle of the
      // expected cell.
      const Pixel atCell = g.s.PP.at(x + e.picture->w / 2, y + e.picture->h / 2);
      EXPECT_EQ(Find(g.s.PP, colours.shows(*e.picture, e.otherSet)), want)
          << "the cell shows " << colours.nameOf(atCell);
      EXPECT_EQ(Sounds(), c.sounds);
    }
  }
}

}  // namespace

namespace {

// A blow started from a neutral frame stands where that frame's facing puts
// it: at his x facing right, 30 px to the left facing left.
TEST_F(HeroPictureTable, ABlowAfterANeutralFrameStandsWhereItsFacingPutsIt) {
  for (const bool facingRight : {true, false}) {
    SCOPED_TRACE(facingRight ? "facing right" : "facing left");
    NewRound();
    Face(facingRight);
    // Deliberately the wrong shift for this facing. The neutral step has to correct it, or the
    // punch would be drawn 30 px off.
    f.heroShiftX = i16(facingRight ? 30 : 0);  // as the other facing left it
    HeroStep(g);
    // The blow is set by hand after the neutral step, so the only thing it can take over from that
    // frame is the facing and the shift.
    f.heroState = FighterPunch;
    f.heroPoseShown = 0;
    g.s.PP.clear(Backdrop);
    HeroStep(g);
    const Box want{f.heroX - (facingRight ? 0 : 30), f.heroY, DorPunch.w, DorPunch.h};
    EXPECT_EQ(Find(g.s.PP, colours.shows(DorPunch, !facingRight)), want);
  }
}

// Two distinct draws place the spark: across his width, then down half his
// height; swapped they would put it elsewhere.
TEST_F(HeroPictureTable, TheHitSparkLandsWhereItsTwoDrawsPutIt) {
  for (const bool facingRight : {true, false}) {
    SCOPED_TRACE(facingRight ? "facing right" : "facing left");
    NewRound();
    Face(facingRight);
    Hit(*this, 2);
    // He is 80 px wide and half his height is 55, so 0.25 gives 20 across and 0.75 gives 41.25,
    // cut to 41, down. Swapped, the draws would give 60 and 13.
    rnd.values = {0.25, 0.75};
    g.s.PP.clear(Backdrop);
    HeroStep(g);
    // heroX is read after the step, which has already moved him back 16: facing right from 100 he
    // is at 84, and the spark is expected at 104.
    const Box want{f.heroX + 20, f.heroY + 41, DorHitSpark.w, DorHitSpark.h};
    EXPECT_EQ(Find(g.s.PP, colours.shows(DorHitSpark, false)), want);
  }
}

// A position-coded backdrop, so a restore copied from the wrong place or of
// the wrong size shows.
Pixel Coded(int x, int y) { return Rgb(x & 255, y & 255, 64 + (x >> 8) * 60); }
// Coded never has a blue below 64 and this has 9, so an untouched pixel cannot be mistaken for
// restored backdrop.
constexpr Pixel Dirty = Rgb(9, 9, 9);

struct RestoreCase {
  const char* what;
  std::function<void(HeroPictureTable&)> setUp;
  // Computed from the record before the step, since the area to wipe is where the previous picture
  // stood.
  std::function<Box(const FightRecord& before)> restored;
  const SheetSprite* drawnAfter;  // the picture drawn over it, from the set of his facing
  // True for a picture taken from its own columns in both facings; the set of his facing is then
  // ignored.
  bool fixedSet;
};

TEST_F(HeroPictureTable, RestoresCopyExactlyTheirAreaOfTheBackdrop) {
  const RestoreCase cases[] = {
      {"move end", [](auto& t) { t.f.heroState = FighterPunch, t.f.heroPoseShown = 1; },
       [](const FightRecord& b) { return Box{b.heroX - b.heroShiftX, b.heroY, 130, 110}; }, &DorWalk[0], false},
      // Frame 3 was drawn 30 px to the left; frame 4 wipes its whole area.
      {"spin kick, frame 4",
       [](auto& t) {
         t.f.heroState = HeroSpinKick, t.f.heroMoveStep = 4, t.f.heroMoveTicks = 3, t.f.heroY = 146;
         // The state frame 3 leaves behind: shifted 30 px left in both facings, and moving the way
         // he faces.
         t.f.heroShiftX = 30, t.f.heroDirX = i16(t.right ? 1 : -1);
       },
       [](const FightRecord& b) { return Box{b.heroX - 30, b.heroY, 130, 110}; }, &DorSpinKick4, true},
  };
  g.s.BACK.resize(750, 336);
  // Red and green repeat after 256 px, and blue tells the bands of x apart: x 44 and x 300 both
  // have red 44, but blue 64 and 124. The highest blue, for x up to 749, is 184, so it does not
  // overflow.
  for (int y = 0; y < 336; ++y)
    for (int x = 0; x < 750; ++x) g.s.BACK.set(x, y, Coded(x, y));
  for (const RestoreCase& c : cases) {
    for (const bool facingRight : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what << (facingRight ? ", facing right" : ", facing left"));
      NewRound();
      Face(facingRight);
      c.setUp(*this);
      g.s.PP.clear(Dirty);
      const FightRecord before = f;
      HeroStep(g);
      const Box r = c.restored(before);
      const Pixel drawn = colours.shows(*c.drawnAfter, !c.fixedSet && !facingRight);
      int wrong = 0;
      // Goes one pixel beyond the area on each side. That border must still be Dirty, which
      // catches a restore that is too large.
      for (int y = r.y - 1; y <= r.y + r.h; ++y) {
        for (int x = r.x - 1; x <= r.x + r.w; ++x) {
          const bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
          const Pixel seen = g.s.PP.at(x, y);
          // The new picture is drawn over the restored area, so its pixels say nothing about the
          // restore and are skipped.
          if (seen == drawn) continue;
          // The screen is a window on BACK, so a restored pixel must come from the same place plus
          // the scroll.
          const Pixel want = inside ? Coded(x + f.scrollX, y + f.scrollY) : Dirty;
          // Counts each wrong pixel but reports only the first, so that a misplaced restore does
          // not print thousands of lines.
          if (seen != want && wrong++ == 0) ADD_FAILURE() << "first wrong pixel at (" << x << ", " << y << ")";
        }
      }
      EXPECT_EQ(wrong, 0);
    }
  }
}

// Comparisons met on both sides of their bound, through the real step.
TEST_F(HeroPictureTable, BoundsHoldOnBothSides) {
  // A start just on one side of a limit, one step, and the value of a single field afterwards.
  // Rows come in pairs, one for each side of the limit.
  struct Bound {
    const char* what;
    bool facingRight;
    std::function<void(HeroPictureTable&)> setUp;
    std::function<int(const FightRecord&)> field;
    int want;
  };
  // The limit is tested on his position before the step: at 530 he still takes his 16 px to 546,
  // at 531 he stays.
  auto walk = [](int x) {
    return [x](HeroPictureTable& t) { t.f.heroX = i16(x), t.f.heldKey = t.Forward(); };
  };
  auto guard = [](int x) {
    return [x](HeroPictureTable& t) { t.f.heroX = i16(x), Hit(t, 2), t.f.heldKey = t.Back(); };
  };
  // The outcome is read from heroPoseShown, not from x, because passing the limit ends the move.
  auto spin = [](int x) {
    return [x](HeroPictureTable& t) { t.f.heroX = i16(x), Move(t, HeroSpinKick, 1), t.f.heroMoveTicks = 1; };
  };
  // Here the limit is tested on the position the step would reach, and reaching it is already too
  // far: 623 + 16 = 639 moves, 624 + 16 = 640 does not.
  auto rising = [](int x) { return [x](HeroPictureTable& t) { t.f.heroX = i16(x), Move(t, HeroRisingSpin, 0); }; };
  // A fall is 30 px a frame and the ground is at 176, so from 146 he lands exactly and from 145 he
  // ends at 175, still in the air.
  auto falling = [](int y) {
    return [y](HeroPictureTable& t) { t.f.heroJumpPhase = JumpFalling, t.f.heroY = i16(y); };
  };
  auto x = [](const FightRecord& f) { return int(f.heroX); };
  auto ended = [](const FightRecord& f) { return int(f.heroPoseShown); };  // the next frame ends the move
  auto phase = [](const FightRecord& f) { return int(f.heroJumpPhase); };
  const Bound bounds[] = {
      {"walks on from 530", true, walk(530), x, 546},
      {"stops beyond 530", true, walk(531), x, 531},
      {"walks on from 0", false, walk(0), x, -16},
      {"stops before 0", false, walk(-1), x, -1},
      {"guards back from 0", true, guard(0), x, -16},
      {"guards in place before 0", true, guard(-1), x, -1},
      {"guards back from 530", false, guard(530), x, 546},
      {"guards in place beyond 530", false, guard(531), x, 531},
      {"spin kick goes on at 640", true, spin(640), ended, 0},
      {"spin kick ends beyond 640", true, spin(641), ended, 1},
      {"spin kick goes on at -100", false, spin(-100), ended, 0},
      {"spin kick ends below -100", false, spin(-101), ended, 1},
      {"rising spin moves short of 640", true, rising(623), x, 639},
      {"rising spin holds at 640", true, rising(624), x, 624},
      {"rising spin moves short of -100", false, rising(-83), x, -99},
      {"rising spin holds at -100", false, rising(-84), x, -84},
      {"lands on the ground line", true, falling(146), phase, JumpOnGround},
      {"still falling above it", true, falling(145), phase, JumpFalling},
  };
  for (const Bound& b : bounds) {
    SCOPED_TRACE(b.what);
    NewRound();
    Face(b.facingRight);
    // Also keeps him facing the intended way: with the opponent left at 350 by Face, a hero placed
    // at 530 would have him on his left and turn round.
    f.oppX = i16(b.facingRight ? 900 : -900);  // out of reach of everything
    b.setUp(*this);
    HeroStep(g);
    EXPECT_EQ(b.field(f), b.want);
  }
}

}  // namespace
