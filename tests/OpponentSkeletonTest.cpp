// The common opponent skeleton: the strength tests of the plan, the grab
// conversion and the grab.
#include "tests/OpponentFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

enum class Check { Approach, Attack, Evade, Guard };

struct StrengthCase {
  Check test;
  i16 strength;
  // The value the scripted random source must yield. The test passes when it is below strength, so
  // the cases sit on both sides of that edge: at strength 6 a draw of 5 passes and 6 fails.
  int drawn;  // Int(Rnd x 8), or x 9 for the guard
  bool passes;
};

}  // namespace

TEST_F(OpponentFixture, EachStrengthTestPassesWhileTheDrawIsBelowTheStrength) {
  const StrengthCase cases[] = {
      {Check::Approach, 1, 0, true}, {Check::Approach, 1, 1, false}, {Check::Approach, 6, 5, true},
      {Check::Approach, 6, 6, false}, {Check::Attack, 1, 0, true},   {Check::Attack, 1, 1, false},
      {Check::Attack, 6, 5, true},   {Check::Attack, 6, 6, false},   {Check::Evade, 1, 0, true},
      {Check::Evade, 1, 1, false},   {Check::Evade, 6, 5, true},     {Check::Evade, 6, 6, false},
      {Check::Guard, 1, 0, true},    {Check::Guard, 1, 1, false},    {Check::Guard, 6, 5, true},
      {Check::Guard, 6, 6, false},
  };
  for (const StrengthCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.test) << " strength " << c.strength << " draw " << c.drawn);
    ResetAtFight(f);
    f.oppX = 450;
    f.oppY = 156;
    f.oppPlan = 0;
    f.oppPlanAge = 0;
    // Age 0 against this length keeps a new plan from being due, so the strength tests are the
    // first draws of a frame.
    f.oppPlanLength = 32767;
    f.oppLife = FullLife;
    g.t.Timer4.stop();
    g.c.StrengthLevel = c.strength;
    rnd.values.clear();
    rnd.draws = 0;
    // Int(0.99 x 8) is 7, which fails even at strength 6, the highest used here. It silences the
    // tests that are not under study.
    const double fail = 0.99;
    switch (c.test) {
      case Check::Approach:
        HeroAt(0, 176);  // centres 450 apart
        // The approach draws first, then the attack and the evasion, and all three draw even when
        // the first passes.
        rnd.values = {Picks(c.drawn, 8), fail, fail};
        Step();
        EXPECT_EQ(f.oppPlan, c.passes ? 2 : 0);
        EXPECT_EQ(rnd.draws, 3);
        break;
      case Check::Attack:
        HeroAt(350, 176);  // centres 100 apart, not touching
        // Pick 1 of 3 counts from 0 and so starts move 2. When the attack fails no pick is made,
        // and the evasion takes this third value instead.
        rnd.values = {fail, Picks(c.drawn, 8), Picks(1, 3), fail};
        Step();
        EXPECT_EQ(f.oppState, c.passes ? 2 : 0);
        // The pick is drawn only when the test passes.
        EXPECT_EQ(rnd.draws, c.passes ? 4 : 3);
        break;
      case Check::Evade:
        HeroAt(0, 176);
        f.heroShotX = 300;
        // The evasion needs a hero's shot in flight: Timer4 runs and the shot at 300 lies between
        // him at 0 and her at 450.
        g.t.Timer4.start(50);
        rnd.values = {fail, fail, Picks(c.drawn, 8)};
        Step();
        EXPECT_EQ(f.oppPlan, c.passes ? 4 : 0);
        EXPECT_EQ(f.oppJumpPhase, c.passes ? JumpRising : JumpOnGround);
        EXPECT_EQ(rnd.draws, 3);
        break;
      case Check::Guard:
        HeroAt(0, 176);
        f.oppState = FighterHit;
        f.oppMoveTicks = 0;
        // Power 4 tells the outcomes apart: a guard lowers it to 2 and costs 2 life, a clean hit
        // costs 7 for each point, 28.
        f.heroHitPower = 4;
        rnd.values = {Picks(c.drawn, 9), 0.0, 0.0};
        Step();
        // Guarded: 2 life; clean: 28.
        EXPECT_EQ(f.oppLife, c.passes ? FullLife - 2 : FullLife - 28);
        break;
    }
  }
}

TEST_F(OpponentFixture, ThePlanDrawsInTheOrderWrittenEvenWhenATestCannotPass) {
  // Strength 0 passes nothing, yet a re-plan frame draws five times:
  // length, plan, and the three strength tests.
  g.c.StrengthLevel = 0;
  f.oppPlanAge = 0;
  // Age 0 has already reached length 0, so this frame plans anew.
  f.oppPlanLength = 0;
  // The three zeros are the lowest draws there are and would pass at strength 1, but 0 is not
  // below strength 0.
  rnd.values = {Picks(7, 10), Picks(6, 8), 0.0, 0.0, 0.0};
  Step();
  EXPECT_EQ(rnd.draws, 5);
  EXPECT_EQ(f.oppPlanLength, 7);
  EXPECT_EQ(f.oppPlan, 6);
  EXPECT_EQ(f.oppState, 2) << "plan 6 starts move 2";
  EXPECT_EQ(f.oppPlanAge, 1);
}

TEST_F(OpponentFixture, MovesTurnIntoTheGrabOnContactAndTheGrabWithoutItIntoAPunch) {
  struct Case {
    i16 opponent, state, oppTouching, heroTouching, after;
  };
  // Contact from either side is enough. The grab's state differs by opponent: 4 for the first, 5
  // for the second and third, 6 for the fourth and fifth, 7 for the sixth. States such as 9, 12
  // and 14 stay as they are even on contact.
  const Case cases[] = {
      {1, 1, 1, 0, 4},  {1, 2, 0, 1, 4}, {1, 3, 1, 1, 4}, {1, 4, 1, 0, 4}, {1, 4, 0, 0, 1},
      {1, 3, 0, 0, 3},  {1, 9, 1, 1, 9}, {1, 12, 1, 1, 12}, {1, 14, 1, 0, 14},
      {2, 5, 1, 0, 5},  {2, 5, 0, 0, 1}, {3, 4, 0, 1, 5},  {4, 6, 1, 0, 6},  {4, 7, 1, 0, 7},
      {5, 4, 1, 1, 4},  {5, 5, 1, 0, 6}, {5, 6, 0, 0, 1},  {6, 7, 1, 0, 7},  {6, 7, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "opponent " << c.opponent << " state " << c.state);
    g.c.OpponentNo = c.opponent;
    f.oppState = c.state;
    f.oppTouching = c.oppTouching;
    f.heroTouching = c.heroTouching;
    // Called directly, so nothing else in a frame can alter the state being checked.
    opp::GrabConversion(g);
    EXPECT_EQ(f.oppState, c.after);
  }
}

TEST_F(OpponentFixture, HerGrabThrowsTheHeroThenLetsGoOnTheNextFrame) {
  HeroAt(370, 176);
  // She begins in a punch: contact turns it into grab state 4 and the throw lands within the same
  // frame.
  f.oppState = FighterPunch;
  f.oppTouching = 1;
  // Set to non-zero values so that the throw can be seen to reset them.
  f.heroMoveTicks = 3;
  f.heroPoseShown = 1;
  Step();
  EXPECT_EQ(f.oppState, 4);
  EXPECT_EQ(f.oppMoveStep, 1);
  EXPECT_EQ(f.oppHitPower, 6);
  EXPECT_EQ(f.heroHitStreak, 5);
  EXPECT_EQ(f.heroState, FighterThrown);
  EXPECT_EQ(f.heroMoveTicks, 0);
  EXPECT_EQ(f.heroPoseShown, 0);
  // Set again by hand to show that letting go clears both contact flags, not only hers.
  f.heroTouching = 1;
  Step();
  EXPECT_EQ(f.oppState, FighterNeutral);
  EXPECT_EQ(f.oppMoveStep, 0);
  EXPECT_EQ(f.oppTouching, 0);
  EXPECT_EQ(f.heroTouching, 0);
  EXPECT_EQ(opp::RegionsOutside(), 0) << opp::FirstRegionOutside();
}

TEST_F(OpponentFixture, AJumpRisesBelowTheCameraTopThenLandsOnTheGroundLine) {
  HeroAt(0, 176);
  f.oppPlan = 4;
  f.oppJumpPhase = JumpRising;
  int frames = 0;
  // The limit of 40 ends the loop if she never lands, and the checks below then fail instead of
  // the test hanging.
  while (f.oppJumpPhase != JumpOnGround && frames < 40) {
    Step();
    ++frames;
  }
  // From 156, eight steps of 30 px reach -84 and the ninth -114, where she turns. Nine steps down
  // bring her back to exactly 156.
  EXPECT_EQ(f.oppY, 156) << "her ground line 176 at the home camera";
  EXPECT_EQ(f.oppHeightStep, 0);
  EXPECT_EQ(Played("スチャッ.WAV"), 1);
  // Nine 30-px steps take her above scrollY - 120, then nine steps down.
  EXPECT_EQ(frames, 18);
}

TEST_F(OpponentFixture, ThePushAwayMovesHerLeftWhenTheCentresAreLevel) {
  // Falling onto a hero whose centre is level with hers.
  f.oppJumpPhase = JumpFalling;
  f.oppY = 6;
  f.oppX = 300;
  // Both stand at x 300, so neither is further left and the tie needs a fixed answer: she is the
  // one moved, 16 px left.
  HeroAt(300, 100);
  f.heroHeight = 110;
  // All three strength tests fail, so no approach, attack or evasion adds to the push.
  rnd.values = {0.99, 0.99, 0.99};
  Step();
  EXPECT_EQ(f.oppX, 300 - 16);
}
