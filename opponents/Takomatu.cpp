// Takomatu, opponent 3, on the common skeleton.
#include "opponents/OpponentParts.h"

namespace iv::opp {

namespace {
void TakomatuPose(Game&, Pose) {}    // his pictures are not built yet
void TakomatuMoveFrame(Game&) {}     // his move set is not built yet
void TakomatuGrabPicture(Game&, int) {}  // his grab picture is not built yet
// His victory pose is not built yet: it is over at once, so the round still hands over.
bool TakomatuVictoryFrame(Game&) { return true; }
}  // namespace

const MoveSet& TakomatuMoves() {
  static constexpr MoveSet moves{TakomatuPose, TakomatuMoveFrame, TakomatuGrabPicture, TakomatuVictoryFrame, "", ""};
  return moves;
}

}  // namespace iv::opp
