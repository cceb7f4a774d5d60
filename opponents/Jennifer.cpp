// Jennifer, opponent 2, on the common skeleton.
#include "opponents/OpponentParts.h"

namespace iv::opp {

namespace {
void JenniferPose(Game&, Pose) {}    // her pictures are not built yet
void JenniferMoveFrame(Game&) {}     // her move set is not built yet
void JenniferGrabPicture(Game&, int) {}  // her grab picture is not built yet
// Her victory pose is not built yet: it is over at once, so the round still hands over.
bool JenniferVictoryFrame(Game&) { return true; }
}  // namespace

const MoveSet& JenniferMoves() {
  static constexpr MoveSet moves{JenniferPose, JenniferMoveFrame, JenniferGrabPicture, JenniferVictoryFrame, "", ""};
  return moves;
}

}  // namespace iv::opp
