// The night street: two motorbikes cross now and then, the figures along the
// bottom edge flicker, the signs and lights change, and a scene plays in the
// alley now and then.
#include "assets/StreetRegions.h"
#include "fight/StageAnimation.h"

namespace iv::stage {

namespace {

// A passer-by comes out of the alley and runs off while the cloaked figure
// beside it opens its cloak.
void AlleyScene(Game& g) {
  using namespace street;
  StageAnimState& s = g.stage;
  if (s[animStepA] == 1) {
    CopySpot(g, PasserBy, s[eventFrame]);
    CopySpot(g, Cloaked, s[eventTick]);
    if (s[fireworkBState] == 1) {
      // The rest picture is drawn; the scene is over.
      s[fireworkBState] = 0;
      s[animStepA] = 0;
    } else {
      if (s[eventTick] < 2) s[eventTick] = i16(s[eventTick] + 1);
      s[eventFrame] = i16(s[eventFrame] + 1);
      if (s[eventFrame] > 4) {
        s[eventFrame] = 0;
        s[eventTick] = 0;
        s[fireworkBState] = 1;
      }
    }
  } else if (Rand(g, 50) == 14) {
    s[eventTick] = 0;
    s[eventFrame] = 0;
    s[animStepA] = 1;
    s[fireworkBState] = 0;
  }
}

}  // namespace

void AnimateStreet(Game& g) {
  using namespace street;
  StageAnimState& s = g.stage;
  Restore(g, s[propX], WalkerAY, WalkerASave);
  Restore(g, s[propY], WalkerBY, WalkerBSave);

  s[flickerSpot] = i16(Rand(g, 6) + 1);
  s[flickerFrame] = i16(Rand(g, 2));
  const int f = s[flickerFrame];
  CopySpot(g, EdgeSpots[EdgeSpotFor(s[flickerSpot])], f);
  for (const Spot& spot : RandomSpots) CopySpot(g, spot, f);

  const int a = s[animFrameA];
  for (const Spot& spot : CycleSpots) CopySpot(g, spot, a);
  s[animFrameA] = i16((a + 1) % 3);
  CopySpot(g, YellowSign, s[animFrameD]);
  s[animFrameD] = i16((s[animFrameD] + 1) % 4);

  // The walkers sweep their lanes whether shown or not.
  s[propY] = i16(s[propY] + WalkerStep);
  if (s[propY] >= WalkerBGone) {
    s[propY] = WalkerBEntry;
    s[fireworkAState] = 0;
  }
  Save(g, s[propY], WalkerBY, WalkerBSave);
  s[propX] = i16(s[propX] - WalkerStep);
  if (s[propX] <= WalkerAGone) {
    s[propX] = WalkerAEntry;
    s[leftWalkerKind] = 0;
  }
  Save(g, s[propX], WalkerAY, WalkerASave);

  AlleyScene(g);

  if (s[fireworkAState] == 1) {
    DrawSprite(g, s[propY], WalkerBY, WalkerB, s[animFrameC]);
    s[animFrameC] = Flipped(s[animFrameC]);
  } else if (Rand(g, 60) == 7) {
    s[fireworkAState] = 1;
    s[propY] = WalkerBEntry;
  }
  // Walker A, drawn last, lies over walker B.
  if (s[leftWalkerKind] == 1) {
    DrawSprite(g, s[propX], WalkerAY, WalkerA, s[animFrameB]);
    s[animFrameB] = Flipped(s[animFrameB]);
  } else if (Rand(g, 60) == 2) {
    s[leftWalkerKind] = 1;
    s[propX] = WalkerAEntry;
  }
}

}  // namespace iv::stage
