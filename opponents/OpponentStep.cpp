// The skeleton every opponent runs: shadow, grab conversion, plan, facing
// and contact, movement, the attack test and the grab.
#include <cstdlib>

#include "fight/FrameTick.h"
#include "opponents/OpponentParts.h"
#include "shell/Sound.h"

namespace iv {

namespace opp {

namespace {

// Runs one frame of an opponent on the shared FightRecord, with oppState choosing the path. The
// shadow is drawn first; a neutral opponent then plans, turns and moves, while the other states
// pass through the grab conversion to a reaction, the grab or the move set's own frame. In the
// neutral step the order matters: the plan sets oppPlan, the facing step turns it into oppDirX and
// oppTouching, and the movement uses oppDirX up. oppHeightStep must change together with oppY,
// because the shadow picture is chosen from it.
constexpr int ShadowH = 13;
constexpr int PlanStand = 0, PlanRight = 1, PlanLeft = 2, PlanCrouch = 3, PlanJump = 4;

int CentreDistance(const FightRecord& f) {
  return std::abs((f.heroX + f.heroWidth / 2) - (f.oppX + f.oppWidth / 2));
}

// The one draw of Int(Rnd x n), taken whether or not the test it feeds
// goes on to matter.
int Draw(Game& g, int n) { return g.RandomBelow(n); }

// Later rules overrule earlier ones, so the screen edges beat an evading jump and the lift beats
// both. A hit reaction leaves age and length at 0, which forces a new plan on the next neutral
// frame.
void Plan(Game& g) {
  FightRecord& f = g.f;
  const OpponentParams& p = Params(g);
  const int s = g.c.StrengthLevel;
  // 1. Re-plan.
  if (f.oppPlanAge >= f.oppPlanLength) {
    f.oppPlanAge = 0;
    f.oppPlanLength = i16(Draw(g, 10));
    f.oppPlan = i16(Draw(g, p.replanRange));
    // A drawn 6 starts move 2. oppPlan itself stays 6, which gives no direction, crouch or jump
    // unless a later rule replaces it.
    if (f.oppPlan > PlanJump) f.oppState = i16(f.oppPlan - PlanJump);
  }
  // 2.
  CountHeld(f.oppPlanAge);
  // 3. Approach.
  const int approach = Draw(g, 8);
  // Strength 3 passes on draws 0, 1 and 2, so 3 times in 8. The facing is still that of the last
  // frame, as the turn comes after the plan.
  if (s > approach && CentreDistance(f) > 300) f.oppPlan = FacingRight(f) ? PlanRight : PlanLeft;
  // 4. Attack.
  const int attack = Draw(g, 8);
  // Replaces a move the re-plan may just have chosen; the draw gives states 1 to attackRange.
  if (s > attack && CentreDistance(f) < 151) f.oppState = i16(Draw(g, p.attackRange) + 1);
  // 5. Evade a hero shot.
  const int evade = Draw(g, 8);
  if (s > evade && g.t.Timer4.interval() != 0 && std::abs(f.heroShotX - f.oppX) < 300 &&
      f.oppJumpPhase == JumpOnGround)
    f.oppPlan = PlanJump;
  // 6. Screen edges.
  if (f.oppX > 600) {
    f.oppPlan = PlanLeft;
  } else if (f.oppX < -50) {
    f.oppPlan = PlanRight;
  }
  // 7. Lift: one that came to rest below its ground climbs back and jumps.
  if (f.oppY > p.liftAbove) {
    f.oppY -= FallStep;
    f.oppHeightStep -= 1;
    f.oppPlan = PlanJump;
  }
  // 8.
  if (f.oppPlan == PlanCrouch && f.oppCrouching == 0 && f.oppJumpPhase == JumpOnGround) f.oppCrouching = 1;
  // A jump planned during a crouch is only marked here; Movement handles the crouch first, so it
  // waits until a step ends the crouch.
  if (f.oppPlan == PlanJump && f.oppJumpPhase == JumpOnGround) f.oppJumpPhase = JumpRising;
}

bool MeetsHeroBody(const FightRecord& f, int x, int y) {
  return BoxesMeet(x, y, f.oppWidth, f.oppHeight, f.heroX, f.heroY, f.heroWidth, f.heroHeight);
}

void FacingAndContact(Game& g) {
  FightRecord& f = g.f;
  const OpponentParams& p = Params(g);
  // 1.
  if (f.heroX < f.oppX) {
    f.oppFacing = 0;
    f.oppShiftX = p.shiftLeft;
  } else {
    f.oppFacing = FacingOffset;
    f.oppShiftX = p.shiftRight;
  }
  // 2.
  if (f.oppPlan == PlanRight && f.oppX < 530) {
    f.oppDirX = 1;
  } else if (f.oppPlan == PlanLeft && f.oppX > 0) {
    f.oppDirX = -1;
  } else {
    f.oppDirX = 0;
  }
  // 3. Contact.
  if (MeetsHeroBody(f, f.oppX + WalkStep * f.oppDirX, f.oppY)) {
    f.oppDirX = 0;
    f.oppTouching = 1;
  } else {
    f.oppTouching = 0;
  }
}

// Moves 16 px away from the hero when the box at (x, y) meets his body.
void PushAway(Game& g, int x, int y) {
  FightRecord& f = g.f;
  if (!MeetsHeroBody(f, x, y)) return;
  const int hc = f.heroX + f.heroWidth / 2;
  const int oc = x + f.oppWidth / 2;
  // Level centres go left first. When the edge blocks the side away from the hero, the draw
  // decides.
  if (hc >= oc && f.oppX >= 0) {
    f.oppX -= WalkStep;
  } else if (hc <= oc && f.oppX < 531) {
    f.oppX += WalkStep;
  } else if (Draw(g, 2) == 1) {
    f.oppX -= WalkStep;
  } else {
    f.oppX += WalkStep;
  }
}

void StepAcross(FightRecord& f) {
  const int nx = f.oppX + WalkStep * f.oppDirX;
  // A step that leaves the range is dropped whole, not shortened: from 520 a step right would
  // reach 536, so x stays 520.
  if (nx >= 1 && nx <= 529) f.oppX = i16(nx);
}

void Movement(Game& g, const MoveSet& moves) {
  FightRecord& f = g.f;
  const OpponentParams& p = Params(g);
  // 1. Crouching: a step ends the crouch, without moving this frame.
  if (f.oppCrouching == 1) {
    f.oppHurtTop = p.crouchHurtTop;
    if (f.oppDirX == 0) {
      moves.pose(g, Pose::Crouch);
      return;
    }
    f.oppCrouching = 0;
    f.oppHurtTop = 0;
    WalkPicture(g, moves);
    return;
  }
  // 2. Rising.
  if (f.oppJumpPhase == JumpRising) {
    StepAcross(f);
    f.oppY -= FallStep;
    f.oppHeightStep -= 1;
    if (f.oppY < f.scrollY - 120) f.oppJumpPhase = JumpFalling;
    // Looks one further step ahead, so the push comes before the bodies overlap.
    PushAway(g, f.oppX + WalkStep * f.oppDirX, f.oppY - FallStep);
    moves.pose(g, Pose::Rising);
    return;
  }
  // 3. Falling.
  if (f.oppJumpPhase == JumpFalling) {
    StepAcross(f);
    f.oppY += FallStep;
    f.oppHeightStep += 1;
    // oppY is not set back to the line on landing; a rest below liftAbove is left to the plan's
    // lift.
    if (Reached(g, p.groundLine)) {
      f.oppJumpPhase = JumpOnGround;
      moves.pose(g, Pose::Landing);
      PlaySound(g, "スチャッ.WAV", WavePlayOn);
      return;
    }
    PushAway(g, f.oppX + WalkStep * f.oppDirX, f.oppY + FallStep);
    moves.pose(g, Pose::Falling);
    return;
  }
  // 4. On the ground: the walk frame advances, moving or not.
  f.oppX += WalkStep * f.oppDirX;
  WalkPicture(g, moves);
}

}  // namespace

void DrawShadow(Game& g) {
  const FightRecord& f = g.f;
  const OpponentParams& p = Params(g);
  const Surface& sheet = g.sheets.get(p.sheet);
  // Each rising step lowers oppHeightStep by 1 and so moves 13 rows down the sheet: after three
  // steps the row is shadowY + 39.
  const int sy = p.shadowY - ShadowH * f.oppHeightStep;
  CheckRegion(sheet, p.sheet, p.shadowX, sy, p.shadowW, ShadowH);
  SheetBlt(g.s.PP, f.oppX + f.oppDirX, 296 - f.scrollY, p.shadowW, ShadowH, sheet, p.shadowX, sy, Rop::SrcAnd);
}

void GrabConversion(Game& g) {
  FightRecord& f = g.f;
  const OpponentParams& p = Params(g);
  // The range check comes first because oppState also holds reaction and round-end states, which
  // may lie beyond the table.
  const bool grabs = f.oppState >= 0 && f.oppState < int(p.grabsOnContact.size()) && p.grabsOnContact[f.oppState];
  if (grabs && (f.oppTouching == 1 || f.heroTouching == 1)) {
    f.oppState = p.grabState;
    // The move the grab cuts short starts afresh next time, set-up and all.
    f.oppPoseShown = 0;
  }
  // A grab without contact on either side becomes a punch. One converted just above has contact,
  // so it is not undone.
  if (f.oppState == p.grabState && f.oppTouching == 0 && f.heroTouching == 0) f.oppState = FighterPunch;
}

void WalkPicture(Game& g, const MoveSet& moves) {
  FightRecord& f = g.f;
  moves.pose(g, Pose::Walk);
  // With a cycle of 3 the frames run 0, 1, 2, 0; a larger frame left over also returns to 0.
  f.oppWalkFrame = i16(f.oppWalkFrame + 1 >= Params(g).walkCycle ? 0 : f.oppWalkFrame + 1);
}

void NeutralStep(Game& g, const MoveSet& moves) {
  Plan(g);
  FacingAndContact(g);
  Movement(g, moves);
}

bool MeetsHeroHurtBox(const Game& g, int x, int y, int w, int h) {
  const FightRecord& f = g.f;
  // The hurt top cuts the box from above while its foot stays put: height 120 with hurt top 40
  // leaves the lower 80.
  return BoxesMeet(x, y, w, h, f.heroX, f.heroY + f.heroHurtTop, f.heroWidth, f.heroHeight - f.heroHurtTop);
}

void HitHero(Game& g) {
  FightRecord& f = g.f;
  // A decided round stays decided.
  if (InRoundEndState(f.heroState)) return;
  f.heroPoseShown = 0;
  f.heroState = FighterHit;
}

void AttackTest(Game& g) {
  const FightRecord& f = g.f;
  if (f.heroState == FighterHit) return;
  if (MeetsHeroHurtBox(g, f.oppX + f.oppHitX, f.oppY + f.oppHitY, f.oppHitW, f.oppHitH)) HitHero(g);
}

void GrabFrame(Game& g, const MoveSet& moves) {
  FightRecord& f = g.f;
  // 1.
  if (f.oppMoveStep > 1) f.oppMoveStep = 0;
  moves.grabPicture(g, f.oppMoveStep);
  // 2. The hero is thrown; 3. on the next frame the two come apart.
  if (f.oppMoveStep == 0) {
    f.oppMoveStep = 1;
    if (InRoundEndState(f.heroState)) return;
    f.oppHitPower = 6;
    f.heroHitStreak = 5;
    f.heroPoseShown = 0;
    f.heroMoveStep = 0;
    f.heroMoveTicks = 0;
    f.heroState = FighterThrown;
  } else {
    f.oppState = FighterNeutral;
    f.oppMoveStep = 0;
    f.heroTouching = 0;
    f.oppTouching = 0;
    if (g.c.OpponentNo == 5) f.oppMoveTicks = 0;
  }
}

void RunSkeleton(Game& g, const MoveSet& moves) {
  FightRecord& f = g.f;
  DrawShadow(g);
  // Returns before the conversion, so a move picked by the plan draws its first frame on the next
  // step.
  if (f.oppState == FighterNeutral) {
    NeutralStep(g, moves);
    return;
  }
  GrabConversion(g);
  switch (f.oppState) {
    case FighterHit: HitReaction(g, moves); return;
    case FighterKO: KnockOutFrame(g, moves); return;
    case FighterVictory: VictoryFrame(g, moves); return;
    case FighterTimeOver: TimeUpFrame(g, moves); return;
    case FighterThrown: ThrownFrame(g, moves); return;
    default: break;
  }
  // The grab's state comes from each opponent's parameters, so it cannot be a case label above.
  if (f.oppState == Params(g).grabState) {
    GrabFrame(g, moves);
    return;
  }
  moves.moveFrame(g);
}

}  // namespace opp

void OpponentStep(Game& g) {
  switch (g.c.OpponentNo) {
    case 2:
    case 3: opp::RunSkeleton(g, opp::PendingMoves()); return;
    case 4: EN_KUM(g); return;
    case 5:
    case 6: IyokotuVendrelStep(g); return;
    default: opp::RunSkeleton(g, opp::VivIvuvavuMoves()); return;
  }
}

bool OpponentCharging(const Game& g) {
  const FightRecord& f = g.f;
  if (f.oppState != 3) return false;
  if (g.c.OpponentNo == 4) return f.oppMoveStep < 5;
  if (g.c.OpponentNo == 6) return f.oppMoveStep < 8;
  return false;
}

void LaunchOpponentShot(Game& g, int x, int y, int dir) {
  FightRecord& f = g.f;
  f.oppShotX = i16(x);
  f.oppShotY = i16(y);
  f.oppShotDir = i16(dir);
  // Takomatu's ink compares this timer's interval with the same setting to tell that a blob is
  // still flying, so both must use one value.
  g.t.Timer5.start(g.c.OpponentShotIntervalMs);
}

}  // namespace iv
