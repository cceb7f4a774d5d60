// Every opponent's punch cut short by the grab starts afresh next time, and
// the crouching kicks set their box, their power and the hero's streak on
// their first frame only when the hero is not already hit.
#include "tests/CodedSheetFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

struct CutShort : CodedSheetFixture {
  void At300(bool right) {
    f.oppX = 300;
    f.oppY = i16(ParamsOf(g.c.OpponentNo).startY);
    f.oppFacing = right ? FacingOffset : 0;
    HeroAt(right ? 600 : -200, 176);  // out of reach
  }
};

TEST_F(CutShort, APunchTheGrabCutsShortStartsAfreshNextTimeForEveryOpponent) {
  struct Case {
    int no;
    int shiftLeft, shiftRight;
    const char* sound;
    int soundFrame;  // the punch's frame that plays its sound and tests its box
  };
  const Case cases[] = {
      {1, 0, 30, "ﾆｮｷｹﾝ.WAV", 1}, {2, 30, 0, "ボッ.WAV", 1}, {3, -90, 130, "ボッ.WAV", 2},
      {4, 30, 0, "ボッ.WAV", 1},  {5, 30, 0, "ボッ.WAV", 1}, {6, 30, 0, "ボッ.WAV", 1},
  };
  for (const Case& c : cases) {
    for (const bool right : {true, false}) {
      SCOPED_TRACE(testing::Message() << "opponent " << c.no << (right ? ", facing right" : ", facing left"));
      Opponent(c.no, {"ﾆｮｷｹﾝ.WAV"});
      hp.wave.played.clear();
      g.c.StrengthLevel = 0;
      At300(right);
      f.oppShiftX = i16(right ? c.shiftRight : c.shiftLeft);
      rnd.values = {Picks(3, 4)};  // Viv-Ivuvavu's fist ten frames long
      f.oppState = FighterPunch;
      for (int n = 0; n < c.soundFrame; ++n) Frame();
      ASSERT_EQ(f.oppState, FighterPunch);
      ASSERT_EQ(Played(c.sound), 1);
      // The hero walks into him: the punch turns into the grab, which lets
      // go (Takomatu's tentacles, a step past their wind-up, let go at once).
      f.heroTouching = 1;
      Frame();
      if (c.no != 3) {
        ASSERT_EQ(f.oppState, ParamsOf(c.no).grabState);
        ASSERT_EQ(f.heroState, FighterThrown);
        Frame();
      }
      ASSERT_EQ(f.oppState, FighterNeutral);
      f.heroState = FighterNeutral;
      At300(right);
      f.oppShiftX = i16(right ? c.shiftRight : c.shiftLeft);
      // The next punch: its sound and its box test on the same frame as the first.
      hp.wave.played.clear();
      f.oppHitPower = 0;
      rnd.values = {Picks(3, 4)};
      f.oppState = FighterPunch;
      for (int n = 0; n < c.soundFrame; ++n) Frame();
      EXPECT_EQ(f.oppState, FighterPunch);
      EXPECT_EQ(Played(c.sound), 1);
      EXPECT_EQ(f.oppHitPower, 2);
    }
  }
}

TEST_F(CutShort, ACrouchingKickSetsItsBoxAndTheStreakOnlyWhenTheHeroIsNotAlreadyHit) {
  // The box as each move set gives it: x facing right / left, y, w x h.
  struct Case {
    int no;
    int shiftLeft, shiftRight;
    int xRight, xLeft, y, w, h;
  };
  const Case cases[] = {
      {2, 30, 0, 62, -20, 60, 66, 36},
      {4, 30, 0, 86, -21, 75, 41, 35},
      {5, 30, 0, 40, -20, 76, 90, 37},
      {6, 30, 0, 33, -20, 57, 67, 40},
  };
  for (const Case& c : cases) {
    for (const bool right : {true, false}) {
      for (const bool alreadyHit : {false, true}) {
        SCOPED_TRACE(testing::Message() << "opponent " << c.no << (right ? ", facing right" : ", facing left")
                                        << (alreadyHit ? ", the hero already hit" : ""));
        Opponent(c.no, {});
        hp.wave.played.clear();
        At300(right);
        f.oppShiftX = i16(right ? c.shiftRight : c.shiftLeft);
        f.heroState = alreadyHit ? FighterHit : FighterNeutral;
        f.heroHitStreak = 2;
        f.oppHitX = 11, f.oppHitY = 12, f.oppHitW = 13, f.oppHitH = 14, f.oppHitPower = 4;
        f.oppCrouching = 1;
        f.oppState = FighterKick;
        Frame();
        EXPECT_EQ(Played("ボッ.WAV"), 1);
        EXPECT_EQ(f.heroState, alreadyHit ? FighterHit : FighterNeutral);
        if (alreadyHit) {
          EXPECT_EQ(f.heroHitStreak, 2);
          EXPECT_EQ(f.oppHitX, 11);
          EXPECT_EQ(f.oppHitY, 12);
          EXPECT_EQ(f.oppHitW, 13);
          EXPECT_EQ(f.oppHitH, 14);
          EXPECT_EQ(f.oppHitPower, 4);
        } else {
          EXPECT_EQ(f.heroHitStreak, 5) << "a miss leaves the streak at 5 all the same";
          EXPECT_EQ(f.oppHitX, right ? c.xRight : c.xLeft);
          EXPECT_EQ(f.oppHitY, c.y);
          EXPECT_EQ(f.oppHitW, c.w);
          EXPECT_EQ(f.oppHitH, c.h);
          EXPECT_EQ(f.oppHitPower, 2);
        }
        // Its second frame tests nothing.
        f.heroHitStreak = 2;
        f.heroState = FighterNeutral;
        Frame();
        EXPECT_EQ(f.oppState, FighterNeutral);
        EXPECT_EQ(f.heroHitStreak, 2);
      }
    }
  }
}

TEST_F(CutShort, EachHitSetsTheStreaksOfBothSidesAndAKnockOutUnsettlesTheRound) {
  struct Case {
    const char* what;
    int oppStreak;
    bool guarded;
    int oppStreakAfter, heroStreakAfter;
  };
  const Case cases[] = {
      {"a clean hit counts his streak and ends the hero's", 2, false, 3, 0},
      {"a knock-down ends both", 5, false, 0, 0},
      {"a guard leaves both", 2, true, 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Opponent(2, {});
    At300(false);
    f.oppState = FighterHit;
    f.oppMoveTicks = 0;
    f.heroHitPower = 2;
    f.oppHitStreak = i16(c.oppStreak);
    f.heroHitStreak = 4;
    g.c.StrengthLevel = c.guarded ? 9 : 0;
    Frame();
    EXPECT_EQ(f.oppHitStreak, c.oppStreakAfter);
    EXPECT_EQ(f.heroHitStreak, c.heroStreakAfter);
  }
  // Knocked out on the ground: unsettled on the first frame, settled on the second.
  Opponent(2, {});
  At300(false);
  f.loserSettled = 1;
  f.oppState = FighterKO;
  f.oppMoveTicks = 0;
  Frame();
  EXPECT_EQ(f.loserSettled, 0);
  Frame();
  EXPECT_EQ(f.loserSettled, 1);
}

}  // namespace
