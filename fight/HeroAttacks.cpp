// The hero's attacks: punch, kick and their crouching forms, the projectile,
// the flying spin kick, the rising spin and the throw, with their attack
// boxes and the hit test that follows an attack frame.
#include "fight/HeroParts.h"
#include "shell/Sound.h"

namespace iv::hero {

using namespace heropics;

namespace {

// An attack box relative to (heroX, heroY), the power it lands with, and
// whether setting it sets up a knock-down (oppHitStreak 5), landed or not.
struct AttackBox {
  i16 power;
  i16 xFacingRight, xFacingLeft;
  i16 y, w, h;
  bool setsStreak = false;
};

constexpr AttackBox PunchBox{2, 87, -26, 30, 36, 24};
constexpr AttackBox CrouchPunchBox{2, 84, -20, 43, 45, 27};
constexpr AttackBox KickBox{2, 88, -22, 24, 37, 31};
constexpr AttackBox CrouchKickBox{2, 86, -21, 77, 41, 31, true};
constexpr AttackBox SpinKickFrontBox{4, 88, 88, 24, 37, 31};  // after spin-kick frame 1
constexpr AttackBox SpinKickBackBox{4, 2, 2, 24, 37, 31};     // after spin-kick frame 3
constexpr AttackBox RisingSpinBox{4, 0, 0, 0, 100, 130};

void HitTest(Game& g, const AttackBox& box) {
  FightRecord& f = g.f;
  // An opponent already hit is not hit again before its own step has
  // handled the first hit; the box is not set either.
  if (f.oppState == FighterHit) return;
  f.heroHitPower = box.power;
  f.heroHitX = f.heroFacing == 0 ? box.xFacingRight : box.xFacingLeft;
  f.heroHitY = box.y;
  f.heroHitW = box.w;
  f.heroHitH = box.h;
  if (box.setsStreak) f.oppHitStreak = 5;
  // A decided round keeps its loser down and its winner posing.
  if (InRoundEndState(f.oppState)) return;
  if (BoxesMeet(f.heroX + f.heroHitX, f.heroY + f.heroHitY, f.heroHitW, f.heroHitH, f.oppX, f.oppY + f.oppHurtTop,
                f.oppWidth, f.oppHeight - f.oppHurtTop)) {
    f.oppPoseShown = 0;
    f.oppMoveTicks = 0;
    f.oppState = FighterHit;
  }
}

// The spin moves step only while the next walking step stays inside -100..640.
bool SpinMayMove(const FightRecord& f) {
  const int next = f.heroX + WalkStep * f.heroDirX;
  return next > -100 && next < 640;
}

}  // namespace

void PunchOrKickFrame(Game& g) {
  FightRecord& f = g.f;
  f.heroPoseShown = 1;
  const bool punch = f.heroState == FighterPunch;
  const bool low = f.heroCrouching == 1;
  const Cell& picture = punch ? (low ? CrouchPunch : Punch) : (low ? CrouchKick : Kick);
  DrawHeroCell(g, picture, f.heroX - f.heroShiftX, f.heroY);
  PlaySound(g, "ボッ.WAV", WavePlayOn);
  HitTest(g, punch ? (low ? CrouchPunchBox : PunchBox) : (low ? CrouchKickBox : KickBox));
}

void ShotMoveFrame(Game& g) {
  FightRecord& f = g.f;
  if (f.heroMoveStep < 5) {
    // Charge: the aura grows, the picture flickers between two rows.
    DrawChargeAura(g, f.heroX, f.heroY, f.heroMoveStep, false);
    DrawHeroCell(g, Charge, f.heroX - f.heroShiftX, f.heroY, 0, f.heroMoveTicks);
    f.heroMoveTicks = f.heroMoveTicks == 0 ? 220 : 0;
    f.heroMoveStep += 1;
    return;
  }
  // Release; no hit test, the shot does the hitting.
  f.heroPoseShown = 1;
  DrawHeroCell(g, Release, f.heroX - f.heroShiftX, f.heroY);
  f.heroShotY = f.heroY + 10;
  if (f.heroFacing == 0) {
    f.heroShotX = f.heroX + 130;
    f.heroShotDir = 1;
  } else {
    f.heroShotX = f.heroX - 83;
    f.heroShotDir = -1;
  }
  g.t.Timer4.start(g.c.HeroShotIntervalMs);
  PlaySound(g, "KAZEDAN.WAV", WavePlayOn);
}

void SpinKickFrame(Game& g) {
  FightRecord& f = g.f;
  // 1. Two turns done, or carried off the field: fall as from a jump.
  if (f.heroMoveTicks == 8 || f.heroX > 640 || f.heroX < -100) {
    // He leaves the crouch he started from, hurt box and all.
    f.heroCrouching = 0;
    f.heroHurtTop = 0;
    f.heroPoseShown = 1;
    f.heroMoveStep = 0;
    f.heroMoveTicks = 0;
    f.heroJumpPhase = JumpFalling;
    MoveEndFrame(g);
    return;
  }
  // 2. Rise; from the ground one frame brings him to 146, where he spins.
  if (f.heroMoveStep == 0) {
    f.heroY = Rise(f.heroY);
    if (f.heroY < 150) {
      PlaySound(g, "GEKI.WAV", WavePlayOn);
      f.heroMoveStep = 1;
      f.heroDirX = Forwards(f);
    }
    DrawHeroCell(g, Jump, f.heroX, f.heroY);
    return;
  }
  // 3. Spin: 32 px a frame, one turn every four frames.
  CountHeld(f.heroMoveTicks);
  auto move = [&] {
    if (SpinMayMove(f)) f.heroX += SpinKickStep * f.heroDirX;
    CameraFollowStep(g);
  };
  switch (f.heroMoveStep) {
    case 2:
      move();
      DrawFixedCell(g, SpinKick2, f.heroX, f.heroY);
      f.heroMoveStep = 3;
      break;
    case 3:
      f.heroShiftX = 30;
      move();
      DrawFixedCell(g, SpinKick3, f.heroX - 30, f.heroY);
      f.heroMoveStep = 4;
      HitTest(g, SpinKickBackBox);
      break;
    case 4:
      // Frame 3 reached 30 px further left than frame 4 covers.
      RestoreBackdrop(g, f.heroX - f.heroShiftX, f.heroY, 130, 110);
      move();
      f.heroShiftX = 0;
      DrawFixedCell(g, SpinKick4, f.heroX, f.heroY);
      f.heroMoveStep = 1;
      break;
    default:
      move();
      DrawFixedCell(g, SpinKick1, f.heroX, f.heroY);
      f.heroMoveStep = 2;
      HitTest(g, SpinKickFrontBox);
      break;
  }
}

void RisingSpinFrame(Game& g) {
  FightRecord& f = g.f;
  // 1.
  if (f.heroMoveStep == 0) {
    PlaySound(g, "SIMU.WAV", WavePlayOn);
    f.heroMoveStep = 1;
    f.heroDirX = Forwards(f);
  }
  // 2. High enough: the spin ends, the rest of this frame still runs.
  if (f.heroY <= -100) {
    f.heroState = FighterNeutral;
    f.heroJumpPhase = JumpFalling;
    CameraDownStep(g);
  }
  // 3.
  if (f.heroMoveStep < 10) {
    f.heroMoveStep += 1;
    if (SpinMayMove(f)) f.heroX += WalkStep * f.heroDirX;
  }
  // 4.
  CameraFollowStep(g);
  f.heroY = Rise(f.heroY);
  if (f.heroY <= 50) CameraUpStep(g);
  // 5. and 6.
  f.heroFacing = f.heroFacing == 0 ? FacingOffset : 0;
  DrawHeroCell(g, RisingSpin, f.heroX, f.heroY);
  HitTest(g, RisingSpinBox);
}

void ThrowFrame(Game& g) {
  FightRecord& f = g.f;
  const int s = f.heroMoveStep == 1 ? 1 : 0;
  DrawHeroCell(g, Throw, f.heroX, f.heroY, ThrowFrameStep * s);
  if (f.heroMoveStep == 0) {
    f.heroMoveStep = 1;
    // The throw always takes a neutral opponent within reach; a decided
    // round's fighters keep their poses.
    if (InRoundEndState(f.oppState)) return;
    f.heroHitPower = 6;
    f.oppHitStreak = 5;
    f.oppPoseShown = 0;
    f.oppMoveStep = 0;
    f.oppMoveTicks = 0;
    f.oppPlanAge = 0;
    f.oppPlanLength = 0;
    f.oppState = FighterThrown;
  } else if (f.heroMoveStep == 1) {
    f.heroState = FighterNeutral;
    f.heroMoveStep = 0;
    f.heroTouching = 0;
    f.oppTouching = 0;
  }
}

}  // namespace iv::hero
