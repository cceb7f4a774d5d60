// Vendrel, opponent 6, the boss: punch and kick, a charged fireball, a
// ground blast that erupts under the hero, a ten-frame multi-hit rush that
// flows into another move, a somersault towards the hero, and the grab,
// which his attack pick may choose outright.
#include "assets/VdlbmpRegions.h"
#include "opponents/OpponentParts.h"
#include "shell/Sound.h"

namespace iv::opp {

namespace {

enum VdlMove : i16 { Punch = 1, Kick = 2, Fireball = 3, Blast = 4, Rush = 5, Somersault = 6 };

constexpr int FireballCharge = 8;
constexpr int SpecialPower = 4;
constexpr int ChargeRowFlip = 220, BlastFlip = 79;
constexpr int BlastCast = 3, BlastLast = 5, BlastLine = 230;
constexpr int RushFrames = 10, RushStep = 32;

constexpr Blow BlowOf(const SheetSprite& r, int x, int y, int w, int h, bool knocksDown = false) {
  return {r.x, r.maskY, r.y, x, -20, y, w, h, knocksDown};
}
constexpr Blow kPunch = BlowOf(VdlPunch, 53, 28, 47, 37);
constexpr Blow kCrouchPunch = BlowOf(VdlCrouchPunch, 43, 46, 57, 29);
constexpr Blow kKick = BlowOf(VdlKick, 39, 0, 61, 67);
constexpr Blow kCrouchKick = BlowOf(VdlCrouchKick, 33, 57, 67, 40, true);

void VdlPose(Game& g, Pose pose) {
  const FightRecord& f = g.f;
  const int x = f.oppX, y = f.oppY;
  switch (pose) {
    case Pose::Walk: Region(g, VdlWalk[f.oppWalkFrame >= 0 && f.oppWalkFrame < 4 ? f.oppWalkFrame : 0], x, y); return;
    case Pose::Crouch: Region(g, VdlCrouch, x, y); return;
    case Pose::Rising:
    case Pose::Falling:
    case Pose::Landing:
    case Pose::RoundEndAirborne: Region(g, VdlAir, x, y); return;
    case Pose::Guard: Region(g, VdlGuard, x, y); return;
    case Pose::Hit: Region(g, VdlHit, x, y); return;
    case Pose::KnockDown: Region(g, VdlKnockDown, x, y + 70); return;
    // He lands from his victory in the air picture, from time-up standing.
    case Pose::RoundEndLanded: Region(g, f.oppState == FighterVictory ? VdlAir : VdlWalk[0], x, y); return;
  }
}

const MoveSet& Moves();

// The end of a special move: counters 0, then the jump goes on if he is in
// one, or he stands in his walk.
void EndSpecial(Game& g) {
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

// A special chosen in the air becomes a punch in the same frame.
void PunchInstead(Game& g) {
  g.f.oppState = Punch;
  RestartFrame(g, Moves());
}

void BlowMove(Game& g) {
  const FightRecord& f = g.f;
  const bool crouching = f.oppCrouching == 1;
  BlowFrame(g, f.oppState == Punch ? (crouching ? kCrouchPunch : kPunch) : (crouching ? kCrouchKick : kKick));
}

void FireballFrame(Game& g) {
  FightRecord& f = g.f;
  // 1. and 2.
  if (Airborne(f)) {
    PunchInstead(g);
    return;
  }
  if (f.oppPoseShown == 1) {
    EndSpecial(g);
    return;
  }
  // 3. The charge; no fireball while any shot flies.
  if (f.oppMoveStep < FireballCharge) {
    if (g.t.Timer5.interval() != 0) {
      f.oppState = FighterNeutral;
      f.oppPoseShown = 0;
      f.oppAuxCount = 0;
      f.oppMoveStep = 0;
      WalkPicture(g, Moves());
      return;
    }
    const int F = f.oppFacing, a = f.oppAuxCount;
    const SheetSprite& c = VdlCharge[0];
    Sprite(g, f.oppX, f.oppY, c.w, c.h, F + c.maskX, c.maskY + a, F + c.x, c.y + a);
    f.oppAuxCount = i16(a == 0 ? ChargeRowFlip : 0);
    f.oppMoveStep += 1;
    return;
  }
  // 4. The release.
  f.oppPoseShown = 1;
  PlaySound(g, "VDLKURA.WAV", WavePlayOn);
  Region(g, VdlRelease, f.oppX - f.oppShiftX, f.oppY);
  if (FacingRight(f)) {
    LaunchOpponentShot(g, f.oppX + 130, f.oppY + 10, 1);
  } else {
    LaunchOpponentShot(g, f.oppX - 83, f.oppY + 10, -1);
  }
}

void BlastFrame(Game& g) {
  FightRecord& f = g.f;
  // 1.
  if (Airborne(f)) {
    PunchInstead(g);
    return;
  }
  // 2. Three cast frames; the blast's place follows the hero meanwhile.
  if (f.oppMoveStep < BlastCast) {
    if (f.oppMoveStep == 1) PlaySound(g, "VRETU.WAV", WavePlayOn);
    Region(g, VdlCast, f.oppX, f.oppY);
    f.oppMoveStep += 1;
    f.oppAuxCount = 0;
    f.oppBlastX = f.heroX;
    f.oppBlastY = BlastLine;
    return;
  }
  // 3. Three blast frames, then the end.
  FaceHero(g);
  if (f.oppMoveStep == BlastLast) PlaySound(g, "爆発.WAV", WavePlayOn);
  if (f.oppMoveStep > BlastLast) {
    f.oppMoveStep = 0;
    EndSpecial(g);
    return;
  }
  Region(g, VdlBlastPose, f.oppX, f.oppY);
  f.oppAuxCount = i16(f.oppAuxCount == 0 ? BlastFlip : 0);
  Region(g, VdlBlast[f.oppAuxCount == 0 ? 0 : 1], f.oppBlastX, f.oppBlastY);
  f.oppMoveStep += 1;
  // The eruption hits whoever's body crosses its line, hit already or not.
  if (f.heroX + f.heroWidth >= f.oppBlastX && f.oppBlastX + VdlBlast[0].w >= f.heroX && f.oppBlastY >= f.heroY &&
      f.heroY + f.heroHeight >= f.oppBlastY && !InRoundEndState(f.heroState)) {
    f.oppHitPower = SpecialPower;
    HitHero(g);
  }
}

void RushFrame(Game& g) {
  FightRecord& f = g.f;
  // 1.
  if (Airborne(f)) {
    f.oppMoveStep = 0;
    PunchInstead(g);
    return;
  }
  // 2.
  if (f.oppMoveStep == 0) PlaySound(g, "KYRETU.WAV", WavePlayOn);
  // 4. Ten frames, then straight into a random move.
  if (f.oppMoveStep >= RushFrames) {
    f.oppMoveStep = 0;
    f.oppState = i16(g.RandomBelow(6) + 1);
    RestartFrame(g, Moves());
    return;
  }
  // 3. The blows in turn.
  const int x = f.oppX - f.oppShiftX;
  switch (f.oppMoveStep) {
    case 0:
    case 4:
      Region(g, VdlPunch, x, f.oppY);
      f.oppDirX = FacingRight(f) ? 1 : -1;
      break;
    case 1:
    case 5:
    case 8: Region(g, VdlRush[0], x, f.oppY); break;
    case 2:
    case 6:
    case 9: Region(g, VdlRush[1], x, f.oppY); break;
    default: Region(g, VdlKick, x, f.oppY); break;
  }
  // 5.
  f.oppMoveStep += 1;
  if (f.oppMoveStep > 4) PlaySound(g, "ボッ.WAV", WavePlayOn);
  const int nx = f.oppX + RushStep * f.oppDirX;
  if (nx >= 0 && nx <= 530) {
    f.oppX = i16(nx);
  } else {
    f.oppDirX = 0;
  }
  AttackTest(g, 0, 0, 130, 110, SpecialPower);
}

void SomersaultFrame(Game& g) {
  FightRecord& f = g.f;
  // 1.
  f.oppJumpPhase = JumpFalling;
  // 2. Towards the hero, 16 px a frame, unless that would leave the field.
  const int d = f.oppDirX;
  const bool right = FacingRight(f);
  if (right) {
    f.oppDirX = i16(f.oppX - WalkStep * d > 530 ? 0 : -1);
  } else {
    f.oppDirX = i16(f.oppX + WalkStep * d < 0 ? 0 : -1);
  }
  const auto across = [&] { f.oppX = i16(right ? f.oppX - WalkStep * f.oppDirX : f.oppX + WalkStep * f.oppDirX); };
  // 3. Up three steps, a tuck, down three steps, and the crouch.
  const int x = f.oppX - f.oppShiftX;
  const int step = f.oppMoveStep < 0 ? 0 : f.oppMoveStep > 8 ? 8 : f.oppMoveStep;
  if (step == 8) {
    VdlPose(g, Pose::Crouch);
    f.oppState = FighterNeutral;
  } else {
    if (step == 0) PlaySound(g, "VSOLT.WAV", WavePlayOn);
    Region(g, step <= 2 ? VdlSomersault : step <= 6 ? VdlTuck : VdlUnroll, x, f.oppY);
    across();
    if (step <= 2) {
      f.oppY -= FallStep;
      f.oppHeightStep -= 1;
    } else if (step >= 5) {
      f.oppY += FallStep;
      f.oppHeightStep += 1;
    }
  }
  // 4.
  f.oppMoveStep = i16(step == 8 ? 0 : step + 1);
  // 5. Only the frame of step 5 sets its own box.
  if (step == 5) {
    AttackTest(g, 0, 0, 130, 110, SpecialPower);
  } else {
    AttackTest(g);
  }
}

void VdlMoveFrame(Game& g) {
  switch (g.f.oppState) {
    case Punch:
    case Kick: BlowMove(g); return;
    case Fireball: FireballFrame(g); return;
    case Blast: BlastFrame(g); return;
    case Rush: RushFrame(g); return;
    case Somersault: SomersaultFrame(g); return;
    default: return;  // he has no other move
  }
}

void VdlGrabPicture(Game& g, int step) { Region(g, VdlGrab[step], g.f.oppX, g.f.oppY); }

bool VdlVictoryFrame(Game& g) {
  FightRecord& f = g.f;
  const auto show = [&](int k) { Region(g, VdlVictory[k], f.oppX, f.oppY - 20); };
  // 1. Five frames as the step cycles 1, 2, 3.
  if (f.oppMoveStep < 5) {
    const int t = f.oppMoveTicks < 1 || f.oppMoveTicks > 3 ? 1 : f.oppMoveTicks;
    show(t - 1);
    f.oppMoveStep += 1;
    f.oppMoveTicks = i16(t % 3 + 1);
    return false;
  }
  // 2. Twelve frames, the step running from 3 to 14.
  static constexpr int kRows[12] = {3, 3, 4, 4, 5, 6, 7, 6, 5, 7, 6, 5};
  if (f.oppMoveTicks >= 3 && f.oppMoveTicks <= 14) {
    show(kRows[f.oppMoveTicks - 3]);
    f.oppMoveTicks += 1;
    return false;
  }
  // 3. The last, with his laugh.
  show(5);
  PlaySound(g, "ﾍﾞﾝｶﾁ.WAV", WaveWait);
  return true;
}

bool VdlCharging(const Game& g) { return g.f.oppState == Fireball && g.f.oppMoveStep < FireballCharge; }

const MoveSet& Moves() {
  static constexpr MoveSet moves{.pose = VdlPose,
                                 .moveFrame = VdlMoveFrame,
                                 .grabPicture = VdlGrabPicture,
                                 .victoryFrame = VdlVictoryFrame,
                                 .knockDownVoice = "YAMETE.WAV",
                                 .knockOutVoice = "ﾍﾞﾝﾀﾞﾒ.WAV",
                                 .hitEndsShot = true,
                                 .charging = VdlCharging};
  return moves;
}

}  // namespace

const MoveSet& VendrelMoves() { return Moves(); }

}  // namespace iv::opp
