// The hooks a move set may give the common skeleton: each replaces the
// skeleton's own rule at its place in the frame, and a move set without
// them keeps the skeleton's rules.
#include <vector>

#include "tests/OpponentFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

// What the hooks of the move set under test saw, in order.
std::vector<std::string> calls;

void NoPicture(Game&, opp::Pose) {}
void NoGrabPicture(Game&, int) {}
bool Victory(Game&) { return true; }
// Move 2 flows into move 3 in the same frame; move 3 ends.
void MoveFrame(Game& g) {
  calls.push_back("move " + std::to_string(g.f.oppState));
  if (g.f.oppState == 2) {
    g.f.oppState = 3;
    opp::RestartFrame(g, opp::MovesOf(g));  // Viv's own set: her shock
    return;
  }
  g.f.oppState = FighterNeutral;
}

struct HookedFixture : OpponentFixture {
  static bool shadow;
  static constexpr opp::MoveSet kHooked{
      .pose = NoPicture,
      .moveFrame = MoveFrame,
      .grabPicture = NoGrabPicture,
      .victoryFrame = Victory,
      .hitKeepsShot = true,
      .drawsShadow = [](const Game&) { return shadow; },
      .replanStarts = [](Game& g) { calls.push_back("replan " + std::to_string(g.f.oppPlan)); },
      .attackPick = [](Game&) -> i16 { calls.push_back("pick"); return 2; },
      .walkAdvanced = [](Game& g) { calls.push_back("walk " + std::to_string(g.f.oppWalkFrame)); },
      .neutralBegins = [](Game&) { calls.push_back("neutral"); },
      .thrownBegins = [](Game&) { calls.push_back("thrown"); },
      .grabReleased = [](Game&) { calls.push_back("released"); },
  };
  HookedFixture() {
    calls.clear();
    shadow = true;
    f.oppX = 300;
    f.oppY = 156;
  }
  void Run() { opp::RunSkeleton(g, kHooked); }
};
bool HookedFixture::shadow = true;

}  // namespace

TEST_F(HookedFixture, TheReplanAndTheAttackPickGoToTheMoveSetInTheirPlaceInTheNeutralFrame) {
  f.oppPlanAge = 0;
  f.oppPlanLength = 0;
  HeroAt(330, 176);  // near: the attack test can pass
  g.c.StrengthLevel = 8;
  rnd.values = {0.0, Picks(7, 8), 0.99, 0.0, 0.99};  // plan length, plan 7, no approach, attack, no evade
  Run();
  EXPECT_EQ(calls, (std::vector<std::string>{"neutral", "replan 7", "pick", "walk 1"}));
  EXPECT_EQ(f.oppState, 2) << "the pick's move, and plan 7 started nothing of its own";
}

TEST_F(HookedFixture, AMoveCanStartTheFrameOverInAnotherMove) {
  f.oppState = 2;
  rnd.values = {Picks(3, 15)};
  Run();
  EXPECT_EQ(calls, (std::vector<std::string>{"move 2"}));
  EXPECT_EQ(f.oppState, 3) << "Viv-Ivuvavu's shock took the rest of the frame";
  EXPECT_EQ(f.oppPoseShown, 1);
  EXPECT_EQ(Played("BIBIBI.WAV"), 1);
}

TEST_F(HookedFixture, TheShadowHookCanLeaveTheShadowOut) {
  g.sheets.get("MUTBMP").fillBox(411, 525, 510, 537, Black);  // a shadow to draw
  for (const bool drawn : {true, false}) {
    SCOPED_TRACE(drawn ? "drawn" : "left out");
    g.s.PP.clear(White);
    shadow = drawn;
    Run();
    int dark = 0;
    for (int x = 0; x < 616; ++x) dark += g.s.PP.at(x, 296 - f.scrollY + 6) != White;
    EXPECT_EQ(dark > 0, drawn);
  }
}

TEST_F(HookedFixture, TheGrabsReleaseTheThrownFrameAndTheHitCallTheirHooks) {
  f.oppState = 4;
  f.oppMoveStep = 1;
  f.oppTouching = 1;
  Run();
  EXPECT_EQ(calls, (std::vector<std::string>{"released"}));
  calls.clear();
  f.oppState = FighterThrown;
  HeroAt(200, 176);
  Run();
  EXPECT_EQ(calls, (std::vector<std::string>{"thrown"}));
  // This set keeps its shot fields through a hit.
  f.oppState = FighterHit;
  f.heroHitPower = 2;
  f.oppShotX = 77;
  rnd.values = {0.99, 0.99, 0.99};
  Run();
  EXPECT_EQ(f.oppShotX, 77);
}
