// The opponents whose move sets are not built yet run on the common
// skeleton. Until they are, a move the plan picks for them ends at once and
// their victory pose is over at once, so their rounds are still decided and
// handed over. The hooks keep the rules the common code held for them:
// Kumeo's stone flies on after a hit, and Kumeo and Vendrel
// count as charging while their charge would last.
#include "opponents/OpponentParts.h"

namespace iv {

namespace opp {
namespace {
void NoPicture(Game&, Pose) {}
void NoGrabPicture(Game&, int) {}
void MoveEndsAtOnce(Game& g) {
  g.f.oppPoseShown = 0;
  g.f.oppState = FighterNeutral;
}
bool VictoryOverAtOnce(Game&) { return true; }
bool PendingCharging(const Game& g) {
  if (g.f.oppState != 3) return false;
  if (g.c.OpponentNo == 4) return g.f.oppMoveStep < 5;
  if (g.c.OpponentNo == 6) return g.f.oppMoveStep < 8;
  return false;
}
constexpr MoveSet kPendingMoves{.pose = NoPicture,
                                .moveFrame = MoveEndsAtOnce,
                                .grabPicture = NoGrabPicture,
                                .victoryFrame = VictoryOverAtOnce,
                                .charging = PendingCharging};
constexpr MoveSet kPendingKeepsShot{.pose = NoPicture,
                                .moveFrame = MoveEndsAtOnce,
                                .grabPicture = NoGrabPicture,
                                .victoryFrame = VictoryOverAtOnce,
                                .hitKeepsShot = true,
                                .charging = PendingCharging};
}  // namespace

const MoveSet& PendingMoves(int opponentNo) { return opponentNo == 4 ? kPendingKeepsShot : kPendingMoves; }
}  // namespace opp

void EN_KUM(Game& g) { opp::RunSkeleton(g, opp::MovesOf(g)); }
void IyokotuVendrelStep(Game& g) { opp::RunSkeleton(g, opp::MovesOf(g)); }

}  // namespace iv
