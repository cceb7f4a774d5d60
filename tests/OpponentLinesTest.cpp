// Each opponent's own lines and ranges, one pixel (or one draw) either side:
// where a jump, a time-up landing, a knock-down and a knock-out come to
// rest, the fall line of a knock-down, the lift, the crouching hurt box,
// the shifts of the two facings, the re-plan and attack ranges, which moves
// the grab takes over, and the walk cycle. The numbers are the opponents'
// own, written out here.
#include "tests/OpponentFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

struct OppLines {
  int no;
  int ground, timeUp, downFall, downLand, ko, lift;
  int crouchTop, shiftLeft, shiftRight;
  int replan, attack, grab;
  std::array<bool, 8> grabs;  // by state
  int walkCycle;
};
const OppLines kOppLines[] = {
    {1, 176, 176, 176, 176, 176, 185, 40, 0, 30, 8, 3, 4, {0, 1, 1, 1, 1, 0, 0, 0}, 4},
    {2, 196, 196, 196, 196, 176, 205, 30, 30, 0, 9, 4, 5, {0, 1, 1, 1, 1, 1, 0, 0}, 3},
    {3, 166, 136, 196, 166, 166, 175, 30, -90, 130, 9, 4, 5, {0, 1, 1, 1, 1, 1, 0, 0}, 3},
    {4, 196, 196, 196, 196, 196, 205, 30, 30, 0, 10, 5, 6, {0, 1, 1, 1, 1, 1, 1, 0}, 4},
    {5, 196, 196, 196, 196, 176, 205, 30, 30, 0, 10, 5, 6, {0, 1, 1, 1, 0, 1, 1, 0}, 4},
    {6, 196, 196, 196, 196, 176, 205, 30, 30, 0, 11, 7, 7, {0, 1, 1, 1, 1, 1, 1, 1}, 4},
};

struct OpponentLines : OpponentFixture {
  // At x 300, the hero far off to the left, at the home camera.
  void Opponent(int no, int y) {
    StillOpponent(no, 300, y);
    HeroAt(-400, 176);
  }
};

TEST_F(OpponentLines, EachComesToRestOnItsOwnLines) {
  for (const OppLines& l : kOppLines) {
    SCOPED_TRACE(testing::Message() << "opponent " << l.no);
    // A line L lies at oppY L - 20 at the home camera; each fall is 30 px.
    for (const int off : {0, 1}) {
      SCOPED_TRACE(off ? "one pixel short" : "reaching it");
      Opponent(l.no, l.ground - 20 - 30 - off);
      f.oppJumpPhase = JumpFalling;
      Step();
      EXPECT_EQ(f.oppJumpPhase, off ? JumpFalling : JumpOnGround) << "a jump lands on the ground line";

      Opponent(l.no, l.timeUp - 20 - 30 - off);
      f.oppState = FighterTimeOver;
      f.oppJumpPhase = JumpFalling;
      Step();
      EXPECT_EQ(f.oppMoveTicks, off ? 0 : 1) << "the time-up landing";

      Opponent(l.no, l.downLand - 20 - 30 - off);
      f.oppState = FighterHit;
      f.heroHitPower = 2;
      f.oppJumpPhase = JumpFalling;
      g.c.StrengthLevel = 0;
      Step();
      EXPECT_EQ(f.oppState, off ? FighterHit : FighterNeutral) << "the knock-down lands";

      Opponent(l.no, l.ko - 20 - 30 - off);
      f.oppState = FighterKO;
      f.oppJumpPhase = JumpFalling;
      Step();
      EXPECT_EQ(f.oppMoveTicks, off ? 1 : 20) << "the knock-out comes to rest";
    }
    // Knocked out high up, he settles after twenty frames however far he
    // still has to fall.
    Opponent(l.no, -900);
    f.oppState = FighterKO;
    f.oppJumpPhase = JumpFalling;
    for (int n = 0; n < 19; ++n) Step();
    EXPECT_EQ(f.loserSettled, 0) << "after nineteen knock-out frames";
    Step();
    EXPECT_EQ(f.loserSettled, 1) << "on the twentieth";
    // A knock-down falls while above its fall line.
    Opponent(l.no, l.downFall - 20 - 1);
    f.oppState = FighterHit;
    f.heroHitPower = 2;
    f.oppJumpPhase = JumpFalling;
    g.c.StrengthLevel = 0;
    Step();
    EXPECT_EQ(f.oppY, l.downFall - 20 - 1 + 30) << "above the fall line it falls";
    Opponent(l.no, l.downFall - 20);
    f.oppState = FighterHit;
    f.heroHitPower = 2;
    f.oppJumpPhase = JumpFalling;
    g.c.StrengthLevel = 0;
    Step();
    EXPECT_EQ(f.oppY, l.downFall - 20) << "on it, it does not";
    // Below the lift value he climbs back and jumps (30 px, then the rise).
    Opponent(l.no, l.lift + 1);
    Step();
    EXPECT_EQ(f.oppY, l.lift + 1 - 60) << "lifted";
    Opponent(l.no, l.lift);
    Step();
    EXPECT_EQ(f.oppY, l.lift) << "not lifted";
  }
}

TEST_F(OpponentLines, EachCrouchesFacesAndPlansByItsOwnNumbers) {
  for (const OppLines& l : kOppLines) {
    SCOPED_TRACE(testing::Message() << "opponent " << l.no);
    const int y = ParamsOf(l.no).startY;
    Opponent(l.no, y);
    f.oppCrouching = 1;
    Step();
    EXPECT_EQ(f.oppHurtTop, l.crouchTop) << "crouching";
    for (const bool right : {true, false}) {
      Opponent(l.no, y);
      HeroAt(right ? 900 : -400, 176);
      Step();
      EXPECT_EQ(f.oppShiftX, right ? l.shiftRight : l.shiftLeft) << (right ? "facing right" : "facing left");
    }
    // The re-plan's top draw gives the range's last plan.
    Opponent(l.no, y);
    f.oppPlanAge = 0;
    f.oppPlanLength = 0;
    rnd.values = {0.5, 0.999};
    Step();
    EXPECT_EQ(f.oppPlan, l.replan - 1) << "the re-plan";
    // The attack pick's top draw gives the range's last move.
    Opponent(l.no, y);
    HeroAt(300 - 110, 176);  // near, not touching
    g.c.StrengthLevel = 8;
    rnd.values = {0.5, 0.5, 0.999};
    Step();
    EXPECT_EQ(f.oppState, l.attack) << "the attack pick";
    // The walk cycle comes round after its frames.
    Opponent(l.no, y);
    for (int n = 1; n < l.walkCycle; ++n) Step();
    EXPECT_EQ(f.oppWalkFrame, l.walkCycle - 1);
    Step();
    EXPECT_EQ(f.oppWalkFrame, 0) << "the walk cycle";
  }
}

TEST_F(OpponentLines, TheGrabTakesOverEachOpponentsOwnMovesOnContact) {
  for (const OppLines& l : kOppLines) {
    for (int state = 1; state <= l.grab; ++state) {
      SCOPED_TRACE(testing::Message() << "opponent " << l.no << ", state " << state);
      Opponent(l.no, ParamsOf(l.no).startY);
      HeroAt(900, 176);
      f.oppFacing = FacingOffset;
      f.oppState = i16(state);
      f.oppTouching = 1;
      Step();
      const bool grabs = state == l.grab || l.grabs[state];
      EXPECT_EQ(f.oppState == l.grab, grabs);
      if (grabs) {
        EXPECT_EQ(f.heroState, FighterThrown);
      }
    }
    SCOPED_TRACE(testing::Message() << "opponent " << l.no << ", the grab without contact");
    Opponent(l.no, ParamsOf(l.no).startY);
    f.oppState = i16(l.grab);
    Step();
    EXPECT_EQ(f.heroState, FighterNeutral);
    EXPECT_NE(f.oppState, l.grab);
  }
}

}  // namespace
