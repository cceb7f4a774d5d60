// The forest and the bridge at a real round build and FIGHT: whatever was
// crossing or bursting in the last round is gone, the stage is the clean
// sheet again, and the first tick starts the rides and the crowd from
// frame 0; the flyer's course alone is carried over.
#include <string>

#include "assets/BridgeRegions.h"
#include "assets/ForestRegions.h"
#include "fight/StageAnimState.h"
#include "tests/StageFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

struct ForestBridgeRound : StageFixture, ::testing::WithParamInterface<int> {};

TEST_P(ForestBridgeRound, FightStartsAnEmptyStage) {
  const int stageNo = GetParam();
  // As a round that ended in mid-crossing would leave them.
  for (StageVar v : {leftWalkerKind, rightWalkerKind, fireworkAState, fireworkBState}) g.stage[v] = 2;
  g.stage[propX] = 300;
  g.stage[rightWalkerX] = 400;
  g.stage[animFrameB] = 2;
  g.stage[animFrameC] = -1;
  g.stage[animStepA] = -1;
  g.stage[stageFlyerDirY] = -1;
  StartRound(stageNo);
  if (HasFatalFailure()) return;
  for (StageVar v : {leftWalkerKind, rightWalkerKind, fireworkAState, fireworkBState, propX, rightWalkerX, animFrameA,
                     animFrameB, animFrameC, animFrameD, animStepA})
    EXPECT_EQ(V(v), 0) << "variable " << int(v);
  EXPECT_EQ(V(stageFlyerDirY), -1);
  EXPECT_TRUE(Shows(0, 0, sheet.width(), sheet.height(), 0, 0)) << "BACK is not the clean sheet";

  // The first tick: no spawn, nothing drawn but the spots at frame 0.
  Tick();
  EXPECT_EQ(V(leftWalkerKind), 0);
  EXPECT_EQ(V(rightWalkerKind), 0);
  int masked = 0;
  for (const auto& t : transfers) masked += t.kind == stage::Transfer::Mask;
  if (stageNo == 5) {
    // Only the three covers of the windows.
    EXPECT_EQ(masked, 3);
    // (The trickle's last column lies under the first ripples, copied after it.)
    for (const stage::Spot& w : stage::forest::Water) {
      if (std::string(w.label) != "trickle") {
        EXPECT_TRUE(ShowsSpot(w, 0)) << w.label;
      }
    }
  } else {
    EXPECT_EQ(masked, 0);
    EXPECT_TRUE(ShowsSpot(stage::bridge::Ship, 0));
    EXPECT_TRUE(ShowsSpot(stage::bridge::Coaster, 0));
    EXPECT_TRUE(ShowsSpot(stage::bridge::Crowd[0], 0));
    EXPECT_EQ(V(animFrameC), 1);
    EXPECT_EQ(V(animStepA), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, ForestBridgeRound, ::testing::Values(5, 6),
                         [](const auto& info) { return info.param == 5 ? "Forest" : "Bridge"; });

}  // namespace
