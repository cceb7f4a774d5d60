// The sea: the runner group in white training clothes crosses from right to
// left all the time; the surfers and the lighthouse alternate two frames.
#include "assets/SeaRegions.h"
#include "fight/StageAnimation.h"

namespace iv::stage {

void AnimateSea(Game& g) {
  using namespace sea;
  StageAnimState& s = g.stage;
  s[animFrameA] = Flipped(s[animFrameA]);
  const int f = s[animFrameA];
  Restore(g, s[propX], RunnerY, RunnerSave);
  for (const Spot& spot : Spots) CopySpot(g, spot, f);
  s[propX] = i16(s[propX] - RunnerStep);
  // Gone at the left: it re-enters at the right at once, out of sight.
  if (s[propX] <= RunnerGone) s[propX] = RunnerEntry;
  Save(g, s[propX], RunnerY, RunnerSave);
  DrawSprite(g, s[propX], RunnerY, Runners, f);
}

}  // namespace iv::stage
