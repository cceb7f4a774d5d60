// The opponent's victory pose, its time-up stance and its thrown flight;
// the first two hand the decided round over to the round flow.
#include "opponents/OpponentParts.h"

namespace iv::opp {

namespace {

// The fall to a line that both the victory pose and the time-up stance begin
// with. Above the ground line counts as airborne whatever oppJumpPhase says,
// so an opponent left in the air still comes down and the round goes on; it
// lands on the given line, which for Takomatu's time-up lies 30 px higher.
// True once landed.
bool LandingFrame(Game& g, const MoveSet& moves, int line) {
  FightRecord& f = g.f;
  const int nx = f.oppX + WalkStep * f.oppDirX;
  if (nx >= 1 && nx <= 529) f.oppX = i16(nx);
  if (Above(g, Params(g).groundLine)) {
    f.oppY += FallStep;
    f.oppHeightStep += 1;
  }
  if (Above(g, line)) {
    moves.pose(g, Pose::RoundEndAirborne);
    return false;
  }
  f.oppJumpPhase = JumpOnGround;
  f.oppMoveTicks = 1;
  f.oppShiftX = 0;
  f.oppMoveStep = 0;
  f.oppPoseShown = 0;
  moves.pose(g, Pose::RoundEndLanded);
  return true;
}

}  // namespace

void HandRoundOver(Game& g, i16 flow) {
  FightRecord& f = g.f;
  f.bannerY = -80;
  f.sequenceStep = 0;
  f.roundFlowStep = 0;
  f.bonusFigure = 0;
  f.roundFlow = flow;
  g.t.Timer2.stop();
  g.t.Timer6.stop();
  if (flow == RoundLost) CountHeld(f.oppRoundWins);
  g.t.Timer8.start(1);
}

void VictoryFrame(Game& g, const MoveSet& moves) {
  FightRecord& f = g.f;
  // 1. Down to the ground first.
  if (f.oppMoveTicks == 0) {
    LandingFrame(g, moves, Params(g).groundLine);
    return;
  }
  // 2. and 3. The pose does not wait for the loser to settle.
  if (moves.victoryFrame(g)) HandRoundOver(g, RoundLost);
}

void TimeUpFrame(Game& g, const MoveSet& moves) {
  FightRecord& f = g.f;
  // 1.
  if (f.oppMoveTicks == 0) {
    LandingFrame(g, moves, Params(g).timeUpLine);
    return;
  }
  // 2. The stance, in the walk frame it stopped in.
  f.oppTimeUpDone = 1;
  f.loserSettled = 1;
  moves.pose(g, Pose::Walk);
  // 3. Both stand: a draw.
  if (f.heroTimeUpDone == 1) HandRoundOver(g, RoundDrawn);
}

void ThrownFrame(Game& g, const MoveSet& moves) {
  FightRecord& f = g.f;
  if (moves.thrownBegins) moves.thrownBegins(g);
  // 1.
  f.oppJumpPhase = JumpFalling;
  // 2. Over to the hero's other side, flying away from him.
  if (f.oppMoveStep == 0) {
    f.oppMoveStep = 1;
    f.oppMoveTicks = 0;
    if (f.oppFacing == FacingOffset) {
      f.oppFacing = 0;
      f.oppX = i16(f.heroX + f.heroWidth);
      f.oppDirX = 1;
    } else {
      f.oppFacing = FacingOffset;
      f.oppX = i16(f.heroX - f.oppWidth);
      f.oppDirX = -1;
    }
  }
  // 3. Four frames of flight.
  f.oppMoveTicks += 1;
  if (f.oppMoveTicks >= 1 && f.oppMoveTicks <= 4) {
    moves.pose(g, Pose::KnockDown);
    f.oppX += WalkStep * f.oppDirX;
    f.oppY -= FallStep;
    f.oppHeightStep -= 1;
    if (f.oppY < -100) {
      f.oppState = FighterHit;
      f.oppHeightStep += 1;
      f.oppMoveTicks = 0;
      f.oppMoveStep = 0;
    }
    return;
  }
  // 4. The throw's hit lands in the air.
  f.oppMoveTicks = 0;
  f.oppMoveStep = 0;
  f.oppState = FighterHit;
  HitReaction(g, moves);
}

}  // namespace iv::opp
