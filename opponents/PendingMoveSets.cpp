// Jennifer, Takomatu, Kumeo, Iyokotu and Vendrel run on the common skeleton,
// but their pictures and move sets are not built yet. Until they are, a move
// the plan picks for them ends at once and their victory pose is over at
// once, so their rounds are still decided and handed over.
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
constexpr MoveSet kPendingMoves{NoPicture, MoveEndsAtOnce, NoGrabPicture, VictoryOverAtOnce, "", ""};
}  // namespace

const MoveSet& PendingMoves() { return kPendingMoves; }
}  // namespace opp

void EN_KUM(Game& g) { opp::RunSkeleton(g, opp::PendingMoves()); }
void IyokotuVendrelStep(Game& g) { opp::RunSkeleton(g, opp::PendingMoves()); }

}  // namespace iv
