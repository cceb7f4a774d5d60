// How the hero answers what the other side and the round clock do to him:
// hit (guard, clean hit, knock-down), shocked, thrown, knocked out, and the
// victory pose and time-up stance that hand a decided round over.
#include "fight/HeroParts.h"
#include "shell/Sound.h"

namespace iv::hero {

using namespace heropics;

namespace {

// The hero's life bar on Picture1: red, then heroLife px of yellow ending at 280.
void RedrawLifeBar(Game& g) {
  g.s.Picture1.fillBox(56, 22, 280, 44, QBColor(12));
  g.s.Picture1.fillBox(280 - g.f.heroLife, 22, 280, 44, QBColor(14));
}
void DrawLifeBarEmpty(Game& g) { g.s.Picture1.fillBox(56, 22, 280, 44, QBColor(12)); }

void DrawLying(Game& g) { DrawHeroCell(g, Lying, g.f.heroX, g.f.heroY + LyingDrop); }

void LoseLife(FightRecord& f, int amount) { f.heroLife = SaturatingAdd(f.heroLife, -amount); }

void KnockOutStart(Game& g) {
  FightRecord& f = g.f;
  f.heroLife = 0;
  f.heroState = FighterKO;
  f.heroShiftX = 0;
  f.heroPoseShown = 0;
  KnockOutFrame(g);
}

// The decided round goes to the round flow.
void HandRoundOver(Game& g, i16 flow) {
  FightRecord& f = g.f;
  f.bannerY = -80;
  f.sequenceStep = 0;
  f.roundFlowStep = 0;
  f.bonusFigure = 0;
  f.roundFlow = flow;
  if (flow == RoundWon) CountHeld(f.heroRoundWins);
  g.t.Timer2.stop();
  g.t.Timer6.stop();
  g.t.Timer8.start(1);
  if (flow == RoundWon) CountTo99(g.c.WinCount);
}

// The fall to the ground shared by the victory pose and the time-up stance,
// while heroShiftX is 0. A hero on the ground passes through one such frame.
void LandingFrame(Game& g) {
  FightRecord& f = g.f;
  const int nx = f.heroX + WalkStep * f.heroDirX;
  if (nx > 0 && nx < 530) f.heroX = i16(nx);
  f.heroY += FallStep;
  if (f.heroY <= 50) CameraDownStep(g);
  if (f.heroY >= GroundY) {
    f.heroY = GroundY;
    f.heroJumpPhase = JumpOnGround;
    f.heroShiftX = 1;
    DrawHeroCell(g, Crouch, f.heroX, f.heroY);
    return;
  }
  PushApart(g, f.heroX + WalkStep * f.heroDirX, f.heroY + FallStep);
  DrawHeroCell(g, Crouch, f.heroX, f.heroY);
}

void KnockDown(Game& g) {
  FightRecord& f = g.f;
  f.heroHitStreak = 0;
  f.oppHitStreak = 0;
  // Only the first knock-down frame takes life.
  if (f.heroMoveTicks == 0) {
    LoseLife(f, LifePerPower * f.oppHitPower);
    if (f.heroLife <= 0) {
      KnockOutStart(g);
      return;
    }
    RedrawLifeBar(g);
    PlaySound(g, "ウワッ.WAV", WavePlayOn);
  }
  CountHeld(f.heroMoveTicks);
  if (f.heroMoveTicks < 10 && f.heroJumpPhase != JumpOnGround && f.heroX >= 0 && f.heroX <= 530)
    f.heroX += WalkStep * f.heroDirX;
  if (f.heroY < GroundY) {
    f.heroY += FallStep;
    if (f.heroY <= 50) CameraDownStep(g);
  }
  CameraFollowStep(g);
  DrawLying(g);
  if (f.heroY >= GroundY) {
    f.heroY = GroundY;
    f.heroJumpPhase = JumpOnGround;
    f.heroState = FighterNeutral;
    f.heroMoveTicks = 0;
    PlaySound(g, "ズダン.WAV", WavePlayOn);
    // The camera comes home; the opponent is not moved with it.
    if (f.scrollY < CameraHomeY) f.scrollY = CameraHomeY;
  }
}

void CleanHit(Game& g) {
  FightRecord& f = g.f;
  f.oppHitStreak = 0;
  if (f.heroFacing == 0 && f.heroX >= 0) {
    f.heroX -= WalkStep;
  } else if (f.heroX <= 640) {
    f.heroX += WalkStep;
  }
  CameraFollowStep(g);
  PlaySound(g, "バシッ.WAV", WavePlayOn);
  DrawHeroCell(g, Hit, f.heroX, f.heroY);
  const int rx = int(g.Rnd() * f.heroWidth);
  const int ry = int(g.Rnd() * f.heroHeight / 2);
  DrawFixedCell(g, HitSpark, f.heroX + rx, f.heroY + ry);
  CountHeld(f.heroHitStreak);
  LoseLife(f, LifePerPower * f.oppHitPower);
  f.heroState = FighterNeutral;
  if (f.heroLife <= 0) {
    KnockOutStart(g);
  } else {
    RedrawLifeBar(g);
  }
}

}  // namespace

void HitFrame(Game& g) {
  FightRecord& f = g.f;
  // 1.
  f.heroPoseShown = 0;
  f.heroShiftX = 0;
  f.heroMoveStep = 0;
  // 2. Guard: holding the back key, not shocked, and not in a move's frames.
  if (f.heroMoveTicks == 0 && f.heroShocked == 0 && f.heldKey == BackKey(g)) {
    f.heroDirX = i16(-Forwards(f));
    if (f.heroX >= 0 && f.heroX <= 530) f.heroX += WalkStep * f.heroDirX;
    CameraFollowStep(g);
    f.oppHitPower = GuardedPower(f.oppHitPower);
    LoseLife(f, f.oppHitPower);
    if (f.heroLife <= 0) {
      KnockOutStart(g);
      return;
    }
    RedrawLifeBar(g);
    DrawHeroCell(g, Guard, f.heroX, f.heroY);
    PlaySound(g, "バッ.WAV", WavePlayOn);
    f.heroState = FighterNeutral;
    f.heroMoveTicks = 0;
    return;
  }
  // 3.
  f.heroDirX = i16(-Forwards(f));
  if (f.heroHitStreak >= 5 || f.heroJumpPhase != JumpOnGround || f.heroY < GroundY) {
    KnockDown(g);
  } else {
    CleanHit(g);
  }
}

void KnockOutFrame(Game& g) {
  FightRecord& f = g.f;
  // 1. The first frame hands the round to the opponent.
  if (f.heroShiftX == 0) {
    DrawLifeBarEmpty(g);
    StopSceneMusic(g);
    g.c.ScreenMode = ModeBusy;
    g.t.Timer1.stop();
    f.loserSettled = 0;
    f.oppState = FighterVictory;
    f.oppPoseShown = 0;
    f.oppMoveTicks = 0;
    f.oppShiftX = 0;
    f.oppMoveStep = 0;
    PlaySound(g, "ウォォ.WAV", WavePlayOn);
    CountTo99(g.c.LoseCount);
  }
  // 2. heroShiftX counts the frames; the round flow may be long in coming.
  CountHeld(f.heroShiftX);
  if (f.heroShiftX < 10 && f.heroJumpPhase != JumpOnGround) {
    f.heroX += WalkStep * f.heroDirX;
  } else {
    f.heroDirX = 0;
  }
  // 3.
  if (f.heroY < GroundY) {
    f.heroY += FallStep;
    if (f.heroY <= 50) CameraDownStep(g);
  }
  CameraFollowStep(g);
  DrawLying(g);
  // 4. Settled the frame after he has come down.
  if (f.heroShiftX >= 20) {
    f.loserSettled = 1;
  } else if (f.heroY >= GroundY) {
    f.heroJumpPhase = JumpOnGround;
    f.heroShiftX = 20;
  }
}

void ShockedFrame(Game& g) {
  FightRecord& f = g.f;
  f.heroShocked = 1;
  f.heroMoveStep = f.heroMoveStep == 0 ? 1 : 0;
  if (f.heroMoveStep == 0) {
    DrawHeroCell(g, Hit, f.heroX, f.heroY);
  } else {
    DrawFixedCell(g, f.heroFacing == 0 ? ShockRight : ShockLeft, f.heroX, f.heroY);
  }
  if (f.oppState == 3) return;
  // The shock is over: its power lands next frame, and cannot be guarded.
  f.heroMoveStep = 0;
  f.heroShiftX = 0;
  f.heroState = FighterHit;
}

void ThrownFrame(Game& g) {
  FightRecord& f = g.f;
  // 1.
  f.heroJumpPhase = JumpFalling;
  // 2. Carried to the opponent's other side, turned towards it.
  if (f.heroMoveStep == 0) {
    f.heroMoveStep = 1;
    f.heroMoveTicks = 0;
    if (f.heroFacing == 0) {
      f.heroFacing = FacingOffset;
      f.heroX = f.oppX + f.oppWidth;
      f.heroDirX = 1;
    } else {
      f.heroFacing = 0;
      f.heroX = f.oppX - f.heroWidth;
      f.heroDirX = -1;
    }
  }
  // 3. After four frames of flight the grab's hit lands, in the air.
  f.heroMoveTicks += 1;
  if (f.heroMoveTicks >= 5) {
    f.heroMoveTicks = 0;
    f.heroMoveStep = 0;
    f.heroState = FighterHit;
    HitFrame(g);
    return;
  }
  // 4.
  DrawLying(g);
  f.heroX += WalkStep * f.heroDirX;
  CameraFollowStep(g);
  f.heroY = Rise(f.heroY);
  if (f.heroY <= 50) CameraUpStep(g);
  if (f.heroY < -100) {
    f.heroState = FighterHit;
    CameraDownStep(g);
    f.heroMoveTicks = 0;
    f.heroMoveStep = 0;
  }
}

void VictoryFrame(Game& g) {
  FightRecord& f = g.f;
  if (f.heroShiftX == 0) {
    LandingFrame(g);
    return;
  }
  if (f.heroShiftX >= 1 && f.heroShiftX <= 5) {
    // The turn: five turns of four pictures.
    if (f.heroShiftX == 1) f.heroFacing = f.heroFacing == 0 ? 0 : VictoryLeftSet;
    if (f.heroMoveStep < 0 || f.heroMoveStep > 3) f.heroMoveStep = 0;
    DrawFixedCell(g, VictoryTurn, f.heroX, f.heroY - VictoryLift, 0, VictoryRow * f.heroMoveStep);
    f.heroMoveStep += 1;
    if (f.heroMoveStep == 4) {
      f.heroMoveStep = 0;
      f.heroShiftX += 1;
    }
    return;
  }
  // The poses 6 to 8; pose 8 stays until the loser has settled.
  if (f.heroShiftX > 8) f.heroShiftX = 8;
  if (f.heroShiftX == 7) PlaySound(g, "VICTORY.WAV", WavePlayOn);
  const int columns = f.heroFacing == 0 ? 0 : VictoryLeftSet;
  DrawFixedCell(g, VictoryPose, f.heroX, f.heroY - VictoryLift, columns, VictoryRow * (f.heroShiftX - 6));
  if (f.heroShiftX < 8) {
    f.heroShiftX += 1;
  } else if (f.loserSettled == 1) {
    HandRoundOver(g, RoundWon);
  }
}

void TimeOverFrame(Game& g) {
  FightRecord& f = g.f;
  if (f.heroShiftX == 0) {
    LandingFrame(g);
    return;
  }
  f.heroTimeUpDone = 1;
  f.loserSettled = 1;
  DrawWalkPicture(g);
  if (f.oppTimeUpDone == 1) HandRoundOver(g, RoundDrawn);
}

}  // namespace iv::hero
