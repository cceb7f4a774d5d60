// Iyokotu, opponent 5: a small forest creature. Punch and kick (crouching,
// a sliding sweep), a rising dive that swoops down on the hero, a sink into
// the ground after which she comes up elsewhere, and a spinning rush.
#include "assets/IyobmpRegions.h"
#include "opponents/OpponentParts.h"
#include "shell/Sound.h"

namespace iv::opp {

namespace {

enum IyoMove : i16 { Punch = 1, Kick = 2, Dive = 3, Sink = 4, Rush = 5 };

constexpr int SpecialPower = 4;
constexpr int SweepStep = 16, DiveStep = 64, RushStep = 32;
// The sink: 8 px deeper a frame down to 96, hidden until the count reaches
// 10, then up again from wherever she was put.
constexpr int SinkStep = 8, SinkShown = 90, Resurface = 10, Reappearing = 40;
// Tries at a new place clear of the hero before she is put on his far side.
constexpr int PlaceTries = 64;

constexpr Blow BlowOf(const SheetSprite& r, int x, int y, int w, int h, bool knocksDown = false) {
  return {r.x, r.maskY, r.y, x, -20, y, w, h, knocksDown};
}
constexpr Blow kPunch = BlowOf(IyoPunch, 71, 29, 59, 25);
constexpr Blow kCrouchPunch = BlowOf(IyoCrouchPunch, 53, 17, 77, 45);
constexpr Blow kKick = BlowOf(IyoKick, 56, 63, 74, 24);
constexpr Blow kSweep = BlowOf(IyoSweep, 40, 76, 90, 37, true);

void IyoPose(Game& g, Pose pose) {
  const FightRecord& f = g.f;
  const int x = f.oppX, y = f.oppY;
  switch (pose) {
    case Pose::Walk: Region(g, IyoWalk[f.oppWalkFrame >= 0 && f.oppWalkFrame < 4 ? f.oppWalkFrame : 0], x, y); return;
    case Pose::Crouch:
    case Pose::Falling:
    case Pose::Landing: Region(g, IyoCrouch, x, y); return;
    case Pose::Rising: Region(g, IyoRising, x, y); return;
    case Pose::Guard: Region(g, IyoGuard, x, y); return;
    case Pose::Hit: Region(g, IyoHit, x, y); return;
    case Pose::KnockDown: Region(g, IyoKnockDown, x, y + 70); return;
    // In the air she comes down in the standing cell's part of her punch.
    case Pose::RoundEndAirborne: Cell(g, f.oppFacing + IyoPunch.x, IyoPunch.maskY, IyoPunch.y); return;
    case Pose::RoundEndLanded: Region(g, IyoWalk[0], x, y); return;
  }
}

const MoveSet& Moves();

void BlowMove(Game& g) {
  FightRecord& f = g.f;
  const bool crouching = f.oppCrouching == 1;
  const Blow& b = f.oppState == Punch ? (crouching ? kCrouchPunch : kPunch) : (crouching ? kSweep : kKick);
  // The sweep slides on both its frames.
  if (&b == &kSweep) {
    if (!FacingRight(f) && f.oppX > 0) {
      f.oppX -= SweepStep;
    } else if (f.oppX < 640) {
      f.oppX += SweepStep;
    }
  }
  if (BlowFrame(g, b)) f.oppMoveTicks = 0;
}

void DiveFrame(Game& g) {
  FightRecord& f = g.f;
  // 1. Up four steps, then the swoop.
  if (f.oppMoveStep == 0) {
    RisingStep(g, Moves());
    f.oppJumpPhase = JumpFalling;
    if (f.oppHeightStep < -3) {
      f.oppMoveStep = 1;
      PlaySound(g, "ｲﾖｺﾂｱﾀ.WAV", WavePlayOn);
    }
    return;
  }
  // 2. Down on the hero; a dive never turns into the grab.
  f.heroTouching = 0;
  f.oppTouching = 0;
  f.oppDirX = FacingRight(f) ? 1 : -1;
  f.oppY += FallStep;
  f.oppHeightStep += 1;
  if (Above(g, Params(g).groundLine)) {
    const int nx = f.oppX + DiveStep * f.oppDirX;
    if (nx >= 1 && nx <= 639) f.oppX = i16(nx);
    Region(g, IyoDive, f.oppX - f.oppShiftX, f.oppY);
    AttackTest(g, 0, 0, IyoDive.w, IyoDive.h, SpecialPower);
    return;
  }
  f.oppJumpPhase = JumpOnGround;
  IyoPose(g, Pose::Landing);
  PlaySound(g, "スチャッ.WAV", WavePlayOn);
  f.oppState = FighterNeutral;
  f.oppMoveStep = 0;
}

// The top 110 - d rows of walk frame 2 drawn d px lower, and the ripple.
void SunkPicture(Game& g, int d) {
  FightRecord& f = g.f;
  const int F = f.oppFacing;
  const SheetSprite& body = IyoWalk[2];
  Sprite(g, f.oppX, f.oppY + d, body.w, body.h - d, F + body.maskX, body.maskY, F + body.x, body.y);
  f.oppShiftX = i16(f.oppShiftX == 0 ? 1 : 0);
  Region(g, IyoRipple[f.oppShiftX], f.oppX, f.oppY + 60);
}

void TurnToHero(FightRecord& f) { f.oppFacing = f.heroX < f.oppX ? 0 : FacingOffset; }

bool ClearOfHero(const FightRecord& f) {
  return f.oppX + f.oppWidth < f.heroX || f.heroX + f.heroWidth < f.oppX;
}

// Somewhere new on the field, clear of the hero. A source that keeps
// drawing places over him cannot hold her under the ground: after so many
// tries she comes up on his far side.
void PlaceAwayFromHero(Game& g) {
  FightRecord& f = g.f;
  for (int i = 0; i < PlaceTries; ++i) {
    f.oppX = i16(g.RandomBelow(640));
    if (ClearOfHero(f)) return;
  }
  f.oppX = i16(f.heroX + f.heroWidth / 2 < 320 ? 639 : 0);
}

void SinkFrame(Game& g) {
  FightRecord& f = g.f;
  // 1. Not from the air.
  if (Airborne(f)) {
    f.oppMoveTicks = 0;
    f.oppMoveStep = 0;
    f.oppState = FighterNeutral;
    WalkPicture(g, Moves());
    return;
  }
  // 2. Sinking; the hurt box sinks with her.
  if (f.oppMoveTicks == 0) {
    const int d = f.oppMoveStep;
    f.oppHurtTop = i16(d);
    if (d < SinkShown) {
      SunkPicture(g, d);
      f.oppMoveStep = i16(d + SinkStep);
      return;
    }
    f.oppMoveTicks = 1;
  }
  // 3. Hidden, turning to the hero; 4. then put somewhere new.
  if (f.oppMoveTicks < Reappearing) {
    f.oppMoveTicks += 1;
    if (f.oppMoveTicks < Resurface) {
      TurnToHero(f);
    } else {
      PlaceAwayFromHero(g);
      f.oppMoveTicks = Reappearing;
      TurnToHero(f);
    }
    return;
  }
  // 5. Coming up.
  const int d = f.oppMoveStep;
  f.oppHurtTop = i16(d);
  SunkPicture(g, d);
  f.oppMoveStep = i16(d - SinkStep);
  if (f.oppMoveStep <= 0) {
    f.oppMoveTicks = 0;
    f.oppMoveStep = 0;
    f.oppState = FighterNeutral;
  }
}

void RushFrame(Game& g) {
  FightRecord& f = g.f;
  // 1.
  if (Airborne(f)) {
    f.oppMoveTicks = 0;
    f.oppMoveStep = 0;
    f.oppState = FighterNeutral;
    WalkPicture(g, Moves());
    return;
  }
  // 2. and 3.
  if (f.oppMoveStep > 2 || f.oppMoveStep < 0) f.oppMoveStep = 0;
  if (f.oppMoveTicks == 0) PlaySound(g, "ｲﾖｶﾈ.WAV", WavePlayOn);
  if (f.oppMoveTicks >= 16) PlaySound(g, "ボッ.WAV", WavePlayOn);
  // 4. Now and then she turns round.
  if (g.RandomBelow(10) == 2) f.oppFacing = FacingRight(f) ? 0 : FacingOffset;
  // 5.
  Region(g, IyoRush[f.oppMoveStep], f.oppX - f.oppShiftX, f.oppY);
  f.oppMoveStep += 1;
  // 6. The way she faces.
  if (!FacingRight(f)) {
    if (f.oppX > 0) f.oppX -= RushStep;
  } else if (f.oppX < 530) {
    f.oppX += RushStep;
  }
  // 7. Each frame may be the last; a higher strength makes long rushes likelier.
  f.oppMoveTicks += 1;
  const int r = g.RandomBelow(5);
  if (f.oppMoveTicks >= (g.c.StrengthLevel + 1) * r + 1) {
    f.oppMoveTicks = 0;
    f.oppMoveStep = 0;
    f.oppState = FighterNeutral;
    return;
  }
  // 8.
  AttackTest(g, 0, 0, 130, 110, SpecialPower);
}

void IyoMoveFrame(Game& g) {
  switch (g.f.oppState) {
    case Punch:
    case Kick: BlowMove(g); return;
    case Dive: DiveFrame(g); return;
    case Sink: SinkFrame(g); return;
    case Rush: RushFrame(g); return;
    default: return;  // she has no other move
  }
}

void IyoGrabPicture(Game& g, int step) { Region(g, IyoGrab[step], g.f.oppX, g.f.oppY); }

bool IyoVictoryFrame(Game& g) {
  FightRecord& f = g.f;
  // The picture of each step, then the step goes on.
  static constexpr int kFrames[10] = {0, 1, 2, 2, 0, 1, 2, 2, 3, 4};
  const int step = f.oppMoveTicks < 1 ? 1 : f.oppMoveTicks > 10 ? 10 : f.oppMoveTicks;
  if (step == 1) PlaySound(g, "ｲﾖﾀﾞｻ.WAV", WavePlayOn);
  const SheetSprite& r = IyoVictory[kFrames[step - 1]];
  Region(g, r, f.oppX, f.oppY + IyoVictory[0].h - r.h);
  if (step == 9) f.oppFacing = FacingRight(f) ? 0 : FacingOffset;
  if (step == 10) return true;
  f.oppMoveTicks = i16(step + 1);
  return false;
}

void IyoNeutralBegins(Game& g) {
  g.f.oppMoveTicks = 0;
  g.f.oppMoveStep = 0;
}

bool IyoDrawsShadow(const Game& g) { return g.f.oppState != Sink; }
void IyoThrownBegins(Game& g) { g.f.oppShotX = 0; }
void IyoGrabReleased(Game& g) { g.f.oppMoveTicks = 0; }

const MoveSet& Moves() {
  static constexpr MoveSet moves{.pose = IyoPose,
                                 .moveFrame = IyoMoveFrame,
                                 .grabPicture = IyoGrabPicture,
                                 .victoryFrame = IyoVictoryFrame,
                                 .knockDownVoice = "ｲﾖﾋﾄﾞ.WAV",
                                 .knockOutVoice = "ｲﾖﾀﾞﾒ.WAV",
                                 .drawsShadow = IyoDrawsShadow,
                                 .neutralBegins = IyoNeutralBegins,
                                 .thrownBegins = IyoThrownBegins,
                                 .grabReleased = IyoGrabReleased};
  return moves;
}

}  // namespace

const MoveSet& IyokotuMoves() { return Moves(); }

// Out of her sink, however it ended (a hit, a throw, the round's end, or
// coming up), her hurt box is her whole height again: a crouch sets its own.
void IyokotuOutOfSink(Game& g) {
  FightRecord& f = g.f;
  if (f.oppState != Sink && f.oppCrouching == 0) f.oppHurtTop = 0;
}

}  // namespace iv::opp
