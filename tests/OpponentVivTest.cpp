// Viv-Ivuvavu's stretching limbs and her electric shock.
#include <vector>

#include "tests/OpponentFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

struct LimbFrame {
  int width, shotX, tipX;
};

}  // namespace

TEST_F(OpponentFixture, LimbsStretchToFifteenTimesTheirLengthAndBackInBothFacings) {
  for (const bool right : {true, false}) {
    for (const int length : {4, 6, 8, 10}) {
      for (const i16 move : {FighterPunch, FighterKick}) {
        SCOPED_TRACE(testing::Message() << (right ? "right" : "left") << " T " << length << " move " << move);
        f.oppX = 300;
        f.oppY = 156;
        HeroAt(right ? 600 : -200, 176);  // out of reach
        FaceRight(right);
        f.oppState = move;
        f.oppPoseShown = 0;
        f.oppCrouching = 0;
        rnd.values = {Picks(length / 2 - 2, 4)};
        std::vector<LimbFrame> frames;
        int n = 0;
        while (f.oppState == move && n < 20) {
          Step();
          ++n;
          if (f.oppState == move) frames.push_back({f.oppShiftX, f.oppShotX, f.oppHitX});
        }
        EXPECT_EQ(n, length) << "a limb of length T lasts T frames";
        EXPECT_EQ(f.oppMoveTicks, length);
        ASSERT_EQ(int(frames.size()), length - 1);
        int widest = 0;
        for (std::size_t i = 0; i < frames.size(); ++i) {
          const int expected = i + 1 < std::size_t(length / 2) ? 30 * int(i + 2) : 30 * int(length - 1 - i) - 30;
          EXPECT_EQ(frames[i].width, expected) << "frame " << i;
          widest = std::max(widest, frames[i].width);
          // The inner end stays at her body; the tip is the outer 30 px.
          if (right) {
            EXPECT_EQ(frames[i].shotX, 300 + 100);
            EXPECT_EQ(frames[i].tipX, 400 + frames[i].width - 30);
          } else {
            EXPECT_EQ(frames[i].shotX + frames[i].width, 300);
            EXPECT_EQ(frames[i].tipX, frames[i].shotX);
          }
        }
        EXPECT_EQ(widest, 15 * length);
        EXPECT_EQ(frames.back().width, 0);
        EXPECT_EQ(f.oppShotY, 156 + (move == FighterPunch ? 16 : 39));
      }
    }
  }
  EXPECT_EQ(Played("ﾆｮｷｹﾝ.WAV"), 8);
  EXPECT_EQ(Played("ﾆｮｷｱｼ.WAV"), 8);
  EXPECT_EQ(opp::RegionsOutside(), 0) << opp::FirstRegionOutside();
}

TEST_F(OpponentFixture, TheLimbTipHitsTheHeroAndSetsHisMoveTicksToNought) {
  // Facing left, a fist of length 10 reaches 150 px to the left of her body.
  f.oppX = 300;
  HeroAt(300 - 150 - 80 + 10, 176);  // the hero's right edge 10 px inside the widest reach
  FaceRight(false);
  f.oppState = FighterPunch;
  f.heroMoveTicks = 4;
  rnd.values = {Picks(3, 4)};
  int hitOn = 0;
  for (int n = 1; n <= 10 && hitOn == 0; ++n) {
    Step();
    if (f.heroState == FighterHit) hitOn = n;
  }
  EXPECT_EQ(hitOn, 4) << "the tip reaches 150 px on the fourth frame";
  EXPECT_EQ(f.heroMoveTicks, 0);
  EXPECT_EQ(f.heroPoseShown, 0);
  EXPECT_EQ(f.oppHitPower, 2);
}

TEST_F(OpponentFixture, ALimbCutShortByTheGrabStartsAfreshNextTime) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "facing right" : "facing left");
    hp.wave.played.clear();
    f.oppX = 300;
    f.oppY = 156;
    HeroAt(right ? 600 : -200, 176);  // out of reach
    FaceRight(right);
    f.oppState = FighterPunch;
    f.oppPoseShown = 0;
    rnd.values = {Picks(3, 4)};  // a fist of length 10
    Step();
    Step();
    ASSERT_EQ(f.oppState, FighterPunch);
    // The hero walks into her: the next frame the fist turns into the grab,
    // which throws him and lets go.
    f.heroTouching = 1;
    Step();
    EXPECT_EQ(f.oppState, opp::Params(g).grabState);
    Step();
    Step();
    ASSERT_EQ(f.oppState, FighterNeutral);
    f.heroTouching = 0;
    f.oppTouching = 0;
    f.heroState = FighterNeutral;
    HeroAt(right ? 600 : -200, 176);
    // Her next fist: its sound, a length of its own and its place at her body.
    const int draws = rnd.draws;
    rnd.values = {Picks(0, 4)};  // length 4
    FaceRight(right);
    f.oppState = FighterPunch;
    Step();
    EXPECT_EQ(Played("ﾆｮｷｹﾝ.WAV"), 2);
    EXPECT_EQ(rnd.draws, draws + 1);
    EXPECT_EQ(f.oppMoveTicks, 4);
    EXPECT_EQ(f.oppShiftX, 60);
    EXPECT_EQ(f.oppShotX, right ? 400 : 300 - 60);
    int n = 1;
    while (f.oppState == FighterPunch && n < 10) {
      Step();
      ++n;
    }
    EXPECT_EQ(n, 4) << "the new fist lasts its own length";
  }
  EXPECT_EQ(opp::RegionsOutside(), 0) << opp::FirstRegionOutside();
}

TEST_F(OpponentFixture, ACrouchingLegStretchesLowerDown) {
  f.oppCrouching = 1;
  f.oppState = FighterKick;
  FaceRight(true);
  HeroAt(700, 176);
  rnd.values = {Picks(0, 4)};
  Step();
  EXPECT_EQ(f.oppShotY, 156 + 75);
}

TEST_F(OpponentFixture, AShockOfNoughtFramesEndsAtOnceAndOneOfThreeShocksThrice) {
  for (const int length : {0, 3}) {
    SCOPED_TRACE(length);
    hp.wave.played.clear();
    HeroAt(330, 176);  // inside the shock box
    f.oppX = 400;
    f.heroState = FighterHit;  // the shock catches a hero already hit
    FaceRight(false);
    f.oppState = 3;
    f.oppPoseShown = 0;
    rnd.values = {Picks(length, 15)};
    std::vector<int> shifts;
    int frames = 0;
    while (f.oppState == 3 && frames < 20) {
      Step();
      ++frames;
      if (f.oppState == 3) shifts.push_back(f.oppShiftX);
    }
    EXPECT_EQ(frames, length + 1);
    EXPECT_EQ(Played("BIBIBI.WAV"), length);
    EXPECT_EQ(f.oppShiftX, 0);
    EXPECT_EQ(f.oppMoveTicks, 0);
    EXPECT_EQ(f.oppPoseShown, 0);
    if (length == 0) {
      EXPECT_EQ(f.heroState, FighterHit);
    } else {
      // Facing left it enters with oppShiftX 0, so the first picture is B.
      EXPECT_EQ(shifts, (std::vector<int>{1, 0, 1}));
      EXPECT_EQ(f.heroState, FighterShocked);
      EXPECT_EQ(f.oppHitPower, 4);
      EXPECT_EQ(f.heroShiftX, 0);
    }
  }
}

TEST_F(OpponentFixture, TheShockBoxReachesTwentyPixelsRoundHerCell) {
  struct Case {
    int heroX;
    bool shocked;
  };
  // Her cell at 400; the box runs from 380 to 500. The hero is 80 wide.
  const Case cases[] = {{300, true}, {299, false}, {500, true}, {501, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heroX);
    f.oppX = 400;
    HeroAt(c.heroX, 176);
    f.heroState = FighterNeutral;
    FaceRight(false);
    f.oppState = 3;
    f.oppPoseShown = 0;
    rnd.values = {Picks(5, 15)};
    Step();
    EXPECT_EQ(f.heroState == FighterShocked, c.shocked);
  }
}
