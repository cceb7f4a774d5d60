// Kumeo, opponent 4: the hero's own moves, learnt at his side. Punch and
// kick, a charged stone throw, a flying spin kick, a rising spin and the
// grab; his plan starts the specials only on the ground.
#include "assets/KumbmpRegions.h"
#include "opponents/OpponentParts.h"
#include "shell/Sound.h"

namespace iv {

namespace opp {

namespace {

enum KumMove : i16 { Punch = 1, Kick = 2, Stone = 3, SpinKick = 4, RisingSpin = 5 };

constexpr int StoneCharge = 5;
constexpr int SpecialPower = 4;
constexpr int ChargeRowFlip = 220;  // the second charge picture lies 220 px lower
constexpr int SpinStep = 32, RiseDrift = 16, RiseFrames = 10;

constexpr Blow BlowOf(const SheetSprite& r, int right, int left, int y, int w, int h, bool knocksDown = false) {
  return {r.x, r.maskY, r.y, right, left, y, w, h, knocksDown};
}
constexpr Blow kPunch = BlowOf(DorPunch, 87, -26, 20, 36, 27);
constexpr Blow kCrouchPunch = BlowOf(DorCrouchPunch, 84, -20, 21, 45, 31);
constexpr Blow kKick = BlowOf(DorKick, 88, -22, 16, 37, 41);
constexpr Blow kCrouchKick = BlowOf(DorCrouchKick, 86, -21, 75, 41, 35, true);

// The spin kick's four pictures, the same whatever the facing: the kick of
// each facing set in turn, with the half-turned frames between them. The
// two kicks strike on either side with the same box x.
struct SpinPicture {
  int w, col, maskRow, picRow;
  bool tests;
  int boxX;
};
constexpr SpinPicture kSpin[4] = {
    {130, DorKick.x, DorKick.maskY, DorKick.y, true, 88},
    {DorSpinKick2.w, DorSpinKick2.x, DorSpinKick2.maskY, DorSpinKick2.y, false, 0},
    {130, DorKick.x + FacingOffset, DorKick.maskY, DorKick.y, true, 2},
    {DorSpinKick4.w, DorSpinKick4.x, DorSpinKick4.maskY, DorSpinKick4.y, false, 0},
};
constexpr int SpinBoxY = 16, SpinBoxW = 37, SpinBoxH = 41;

void KumPose(Game& g, Pose pose) {
  const FightRecord& f = g.f;
  const int x = f.oppX, y = f.oppY;
  switch (pose) {
    case Pose::Walk: Region(g, DorWalk[f.oppWalkFrame >= 0 && f.oppWalkFrame < 4 ? f.oppWalkFrame : 0], x, y); return;
    case Pose::Crouch:
    case Pose::Falling:
    case Pose::Landing:
    case Pose::RoundEndAirborne:
    case Pose::RoundEndLanded: Region(g, DorCrouch, x, y); return;
    case Pose::Rising: Region(g, DorJump, x, y); return;
    case Pose::Guard: Region(g, DorGuard, x, y); return;
    case Pose::Hit: Region(g, DorHit, x, y); return;
    case Pose::KnockDown: Region(g, DorLying, x, y + 50); return;
  }
}

const MoveSet& Moves();

// The end of a move cut short or done: counters 0, then the jump goes on if
// he is in one, or he stands in his walk.
void EndMove(Game& g) {
  FightRecord& f = g.f;
  f.oppState = FighterNeutral;
  f.oppPoseShown = 0;
  f.oppMoveStep = 0;
  f.oppAuxCount = 0;
  f.oppMoveTicks = 0;
  if (Airborne(f)) {
    AirborneStep(g, Moves());
  } else {
    WalkPicture(g, Moves());
  }
}

void BlowMove(Game& g, const Blow& standing, const Blow& crouching) {
  if (BlowFrame(g, g.f.oppCrouching == 1 ? crouching : standing)) g.f.oppMoveTicks = 0;
}

void StoneFrame(Game& g) {
  FightRecord& f = g.f;
  // 1. The frame after the release.
  if (f.oppPoseShown == 1) {
    EndMove(g);
    return;
  }
  // 2. The charge; no second stone while any shot flies.
  if (f.oppMoveStep < StoneCharge) {
    if (g.t.Timer5.interval() != 0) {
      f.oppState = FighterNeutral;
      f.oppPoseShown = 0;
      f.oppAuxCount = 0;
      f.oppMoveStep = 0;
      WalkPicture(g, Moves());
      return;
    }
    const int F = f.oppFacing, a = f.oppAuxCount;
    Sprite(g, f.oppX - f.oppShiftX, f.oppY, DorCharge[0].w, DorCharge[0].h, F + DorCharge[0].maskX,
           DorCharge[0].maskY + a, F + DorCharge[0].x, DorCharge[0].y + a);
    f.oppAuxCount = i16(a == 0 ? ChargeRowFlip : 0);
    f.oppMoveStep += 1;
    return;
  }
  // 3. The release.
  f.oppPoseShown = 1;
  Region(g, DorRelease, f.oppX - f.oppShiftX, f.oppY);
  if (FacingRight(f)) {
    LaunchOpponentShot(g, f.oppX + 130, f.oppY + 10, 1);
  } else {
    LaunchOpponentShot(g, f.oppX - 83, f.oppY + 10, -1);
  }
  PlaySound(g, "ｾｷﾀﾞﾝ.WAV", WavePlayOn);
}

void SpinKickFrame(Game& g) {
  FightRecord& f = g.f;
  // 1. Spun out, or off the field: down from where he is.
  if (f.oppAuxCount >= (g.c.StrengthLevel + 1) * 8 || f.oppX > 640 || f.oppX < -100) {
    f.oppCrouching = 0;
    f.oppPoseShown = 0;
    f.oppPlanLength = 0;
    f.oppPlanAge = 0;
    f.oppMoveStep = 0;
    f.oppState = FighterNeutral;
    f.oppAuxCount = 0;
    f.oppMoveTicks = 0;
    f.oppJumpPhase = JumpFalling;
    FallingStep(g, Moves());
    return;
  }
  // 2. Take-off, only from the ground, up to above scrollY + 130.
  if (f.oppMoveStep == 0) {
    if (Airborne(f)) {
      f.oppState = FighterNeutral;
      f.oppPoseShown = 0;
      f.oppAuxCount = 0;
      f.oppMoveStep = 0;
      f.oppPlanLength = 0;
      f.oppPlanAge = 0;
      WalkPicture(g, Moves());
      return;
    }
    f.oppY -= FallStep;
    f.oppHeightStep -= 1;
    if (f.oppY < f.scrollY + 130) {
      f.oppJumpPhase = JumpFalling;
      PlaySound(g, "ﾋﾞｭｰﾝ.WAV", WavePlayOn);
      f.oppMoveStep = 1;
      f.oppDirX = FacingRight(f) ? 1 : -1;
    }
    KumPose(g, Pose::Rising);
    return;
  }
  // 3. The spin, at the height where it began.
  f.oppAuxCount += 1;
  const int nx = f.oppX + RiseDrift * f.oppDirX;
  if (nx >= -99 && nx <= 639) f.oppX = i16(f.oppX + SpinStep * f.oppDirX);
  if (f.oppMoveStep < 1 || f.oppMoveStep > 4) return;
  const SpinPicture& s = kSpin[f.oppMoveStep - 1];
  Sprite(g, f.oppX, f.oppY, s.w, 110, s.col, s.maskRow, s.col, s.picRow);
  f.oppMoveStep = i16(f.oppMoveStep == 4 ? 1 : f.oppMoveStep + 1);
  if (s.tests) AttackTest(g, s.boxX, SpinBoxY, SpinBoxW, SpinBoxH, SpecialPower);
}

void RisingSpinFrame(Game& g) {
  FightRecord& f = g.f;
  // 1. Not from the air.
  if (f.oppMoveStep == 0 && Airborne(f)) {
    f.oppPlanAge = 0;
    f.oppPlanLength = 0;
    EndMove(g);
    return;
  }
  // 2.
  if (f.oppMoveStep == 0) {
    f.oppJumpPhase = JumpFalling;
    PlaySound(g, "ｸﾞﾙﾝｯ.WAV", WavePlayOn);
    f.oppMoveStep = 1;
    f.oppDirX = FacingRight(f) ? 1 : -1;
  }
  // 3. Every frame. The frame that starts high enough ends the move but
  // still rises and shows; his move step is left at 0, without the drift of
  // a counted frame, so that his next move starts from its first frame.
  const bool ends = f.oppY <= -100;
  if (ends) {
    f.oppState = FighterNeutral;
    f.oppJumpPhase = JumpFalling;
    f.oppMoveStep = 0;
    f.oppPlanLength = 0;
    f.oppPlanAge = 0;
  }
  if (!ends && f.oppMoveStep < RiseFrames) {
    f.oppMoveStep += 1;
    const int nx = f.oppX + RiseDrift * f.oppDirX;
    if (nx >= -99 && nx <= 639) f.oppX = i16(nx);
  }
  f.oppY -= FallStep;
  f.oppHeightStep -= 1;
  f.oppFacing = FacingRight(f) ? 0 : FacingOffset;
  Region(g, DorRisingSpin, f.oppX, f.oppY);
  AttackTest(g, 0, 0, 100, 130, SpecialPower);
}

void KumMoveFrame(Game& g) {
  switch (g.f.oppState) {
    case Punch: BlowMove(g, kPunch, kCrouchPunch); return;
    case Kick: BlowMove(g, kKick, kCrouchKick); return;
    case Stone: StoneFrame(g); return;
    case SpinKick: SpinKickFrame(g); return;
    case RisingSpin: RisingSpinFrame(g); return;
    default: return;  // he has no other move
  }
}

void KumGrabPicture(Game& g, int step) { Region(g, DorThrow[step], g.f.oppX, g.f.oppY); }

bool KumVictoryFrame(Game& g) {
  FightRecord& f = g.f;
  // 1. The facing becomes the row base of his victory pictures.
  if (f.oppMoveTicks == 1 && f.oppFacing == FacingOffset) f.oppFacing = KumVictoryRightBase;
  const SheetSprite* frames = KumVictory[f.oppFacing == KumVictoryRightBase ? 1 : 0];
  // 2. Rows +130 and +0 in turn, +130 first.
  if (f.oppMoveTicks <= 9) {
    f.oppMoveStep = i16(f.oppMoveStep == 0 ? 1 : 0);
    Region(g, frames[f.oppMoveStep], f.oppX, f.oppY - 20);
    f.oppMoveTicks += 1;
    return false;
  }
  // 3.
  if (f.oppMoveTicks == 10) {
    Region(g, frames[2], f.oppX, f.oppY - 20);
    f.oppMoveTicks = 11;
    g.s.PP.refresh();
    return false;
  }
  // 4. The last picture stays in the stage picture.
  Region(g, frames[3], f.oppX, f.oppY - 50);
  RegionIntoBack(g, frames[3], f.oppX + f.scrollX, f.oppY + f.scrollY - 50);
  g.s.BACK.refresh();
  g.s.PP.refresh();
  PlaySound(g, "ｸﾒｶﾁ.WAV", WaveWait);
  return true;
}

// The re-plan starts his specials only on the ground; plans 5 and 6 stand.
void KumReplanStarts(Game& g) {
  FightRecord& f = g.f;
  if (f.oppJumpPhase == JumpOnGround && f.oppPlan > 6) {
    f.oppMoveStep = 0;
    f.oppState = i16(f.oppPlan - 4);
  }
}

// In the air the attack pick can only start a punch or a kick.
i16 KumAttackPick(Game& g) {
  i16 move = i16(g.RandomBelow(5) + 1);
  if (move > Kick && Airborne(g.f)) move = i16(g.RandomBelow(2) + 1);
  return move;
}

bool KumCharging(const Game& g) { return g.f.oppState == Stone && g.f.oppMoveStep < StoneCharge; }

const MoveSet& Moves() {
  static constexpr MoveSet moves{.pose = KumPose,
                                 .moveFrame = KumMoveFrame,
                                 .grabPicture = KumGrabPicture,
                                 .victoryFrame = KumVictoryFrame,
                                 .knockDownVoice = "ｸﾒｳﾜ.WAV",
                                 .knockOutVoice = "ｸﾒﾏｹ.WAV",
                                 .hitKeepsShot = true,
                                 .charging = KumCharging,
                                 .replanStarts = KumReplanStarts,
                                 .attackPick = KumAttackPick};
  return moves;
}

}  // namespace

const MoveSet& KumeoMoves() { return Moves(); }

}  // namespace opp

void EN_KUM(Game& g) { opp::RunSkeleton(g, opp::KumeoMoves()); }

}  // namespace iv
