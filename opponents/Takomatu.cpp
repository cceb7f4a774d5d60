// Takomatu, opponent 3: a big octopus whose tentacles strike out after a
// one-frame wind-up, who spits ink, makes a long bouncing flight across the
// field, and grabs.
#include "assets/TakbmpRegions.h"
#include "opponents/OpponentParts.h"
#include "shell/Sound.h"

namespace iv::opp {

namespace {

enum TakMove : i16 { TentaclePunch = 1, TentacleKick = 2, Ink = 3, Flight = 4 };

constexpr int WalkFrames = 3;
constexpr int FlightStep = 30, FlightPictures = 6, FlightPower = 4;
// The flight turns at these x and y; plain numbers, not lines.
constexpr int FlightRight = 529, FlightLeft = 1, FlightTop = -99, FlightBottom = 117;
constexpr int VictoryCycles = 3;

void TakPose(Game& g, Pose pose) {
  const FightRecord& f = g.f;
  const int x = f.oppX, y = f.oppY;
  switch (pose) {
    case Pose::Walk: {
      // A walk frame another opponent left above his last reads as his first.
      const int k = f.oppWalkFrame >= 0 && f.oppWalkFrame < WalkFrames ? f.oppWalkFrame : 0;
      Region(g, TakWalk[k], x, y);
      return;
    }
    case Pose::Crouch:
    case Pose::Falling:
    case Pose::Landing:
    case Pose::RoundEndAirborne: Region(g, TakCrouch, x, y); return;
    case Pose::Rising: Region(g, TakRising, x, y); return;
    case Pose::Guard: Region(g, TakGuard, x, y); return;
    case Pose::Hit: Region(g, TakHit, x, y); return;
    case Pose::KnockDown: Region(g, TakKnockDown, x, y + 40); return;
    case Pose::RoundEndLanded: Region(g, TakWalk[0], x, y); return;
  }
}

void EndMove(FightRecord& f) {
  f.oppState = FighterNeutral;
  f.oppPoseShown = 0;
  f.oppMoveStep = 0;
  f.oppAuxCount = 0;
  f.oppMoveTicks = 0;
}

// The tentacle punch and kick and the ink: a wind-up, then the strike.
void StrikeFrame(Game& g) {
  FightRecord& f = g.f;
  // 1. Wind-up.
  if (f.oppMoveStep == 0) {
    Region(g, TakWindUp, f.oppX, f.oppY);
    f.oppMoveStep = 1;
    return;
  }
  // 2.1 Never a second blob while one flies: a punch instead.
  if (f.oppState == Ink && g.t.Timer5.interval() == g.c.OpponentShotIntervalMs) f.oppState = TentaclePunch;
  // 2.2 The body, then the tentacle as a piece of its own.
  Region(g, TakStrike, f.oppX, f.oppY);
  if (f.oppState == Ink) {
    // 2.7 The blob leaves; the move ends with it.
    const int dir = FacingRight(f) ? 1 : -1;
    PlaySound(g, "ﾀｺｽﾐ.WAV", WavePlayOn);
    LaunchOpponentShot(g, f.oppX + f.oppShiftX, f.oppY + 30, dir);
    EndMove(f);
    return;
  }
  const bool punch = f.oppState == TentaclePunch;
  const SheetSprite& tentacle = punch ? TakTentaclePunch : TakTentacleKick;
  const int drop = punch ? 20 : 10;
  Region(g, tentacle, f.oppX + f.oppShiftX, f.oppY + drop);
  // 2.5 The first strike frame tests the tentacle's own rectangle, in both
  // facings; 2.6 the second ends the move.
  if (f.oppPoseShown != 1) {
    f.oppPoseShown = 1;
    PlaySound(g, "ボッ.WAV", WavePlayOn);
    AttackTest(g, f.oppShiftX, drop, tentacle.w, tentacle.h, 2);
    return;
  }
  EndMove(f);
}

void FlightFrame(Game& g) {
  FightRecord& f = g.f;
  // 1. Take-off: the flight's length and its first direction.
  if (f.oppMoveStep == 0) {
    PlaySound(g, "ﾍｲﾍﾞｲ.WAV", WavePlayOn);
    f.oppPlanAge = 0;
    f.oppPlanLength = 0;
    f.oppMoveTicks = i16(int(g.Rnd() * g.c.StrengthLevel * 10) + 10);
    f.oppFlightFrame = 0;
    f.oppFlightDirY = -1;
    f.oppFlightDirX = g.RandomBelow(2) == 1 ? 1 : -1;
  }
  // 2.1 A wing beat once a cycle.
  if (f.oppFlightFrame == 4) PlaySound(g, "ﾌｫﾝ.WAV", WavePlayOn);
  // 2.2
  f.oppX = i16(f.oppX + FlightStep * f.oppFlightDirX);
  f.oppY = i16(f.oppY + FlightStep * f.oppFlightDirY);
  f.oppHeightStep = i16(f.oppHeightStep + f.oppFlightDirY);
  // 2.3 Bounces.
  if (f.oppFlightDirX > 0 && f.oppX > FlightRight) {
    f.oppFlightDirX = -1;
  } else if (f.oppFlightDirX < 0 && f.oppX < FlightLeft) {
    f.oppFlightDirX = 1;
  }
  if (f.oppFlightDirY < 0 && f.oppY < FlightTop) {
    f.oppFlightDirY = 1;
  } else if (f.oppFlightDirY > 0 && f.oppY > FlightBottom) {
    f.oppFlightDirY = -1;
  }
  // 2.4
  const int frame = f.oppFlightFrame >= 0 && f.oppFlightFrame < FlightPictures ? f.oppFlightFrame : 0;
  Region(g, TakFlight[frame], f.oppX, f.oppY);
  f.oppFlightFrame = i16((frame + 1) % FlightPictures);
  // 2.5 Over: he falls from wherever he is.
  CountHeld(f.oppMoveStep);
  if (f.oppMoveStep > f.oppMoveTicks) {
    f.oppState = FighterNeutral;
    f.oppJumpPhase = JumpFalling;
    f.oppFlightFrame = 0;
    f.oppMoveStep = 0;
  }
  // 2.6 The whole body hits; a hit in return knocks him down.
  if (f.heroState == FighterHit) return;
  f.oppJumpPhase = JumpFalling;
  AttackTest(g, 0, 0, TakFlight[0].w, TakFlight[0].h, FlightPower);
}

void TakMoveFrame(Game& g) {
  switch (g.f.oppState) {
    case TentaclePunch:
    case TentacleKick:
    case Ink: StrikeFrame(g); return;
    case Flight: FlightFrame(g); return;
    default: return;  // he has no other move
  }
}

void TakGrabPicture(Game& g, int step) { Region(g, TakGrab[step], g.f.oppX, g.f.oppY); }

bool TakVictoryFrame(Game& g) {
  FightRecord& f = g.f;
  // 1. Four cycles of three pictures; oppShiftX counts the cycles.
  if (f.oppMoveTicks <= 1) {
    const int s = f.oppMoveStep >= 0 && f.oppMoveStep < VictoryCycles ? f.oppMoveStep : 0;
    Region(g, TakVictoryCycle[s], f.oppX, f.oppY);
    f.oppMoveStep = i16(s + 1);
    if (f.oppMoveStep >= VictoryCycles) {
      f.oppMoveStep = 0;
      f.oppShiftX += 1;
      if (f.oppShiftX > 3) {
        f.oppMoveTicks = 2;
        f.oppMoveStep = 0;
      }
    }
    return false;
  }
  // 2. A bow.
  if (f.oppMoveTicks == 2) {
    Region(g, TakVictoryBow, f.oppX, f.oppY);
    f.oppMoveTicks = 3;
    return false;
  }
  // 3. The last picture, also left in the stage picture.
  Region(g, TakVictoryLast, f.oppX, f.oppY);
  RegionIntoBack(g, TakVictoryLast, f.oppX + f.scrollX, f.oppY + f.scrollY);
  g.s.BACK.refresh();
  g.s.PP.refresh();
  PlaySound(g, "ﾀｺｶﾁ.WAV", WaveWait);
  return true;
}

}  // namespace

const MoveSet& TakomatuMoves() {
  static constexpr MoveSet moves{.pose = TakPose,
                                 .moveFrame = TakMoveFrame,
                                 .grabPicture = TakGrabPicture,
                                 .victoryFrame = TakVictoryFrame,
                                 .knockDownVoice = "ﾀｺｳﾜ.WAV",
                                 .knockOutVoice = "ﾀｺﾀﾞﾒ.WAV",
                                 .hitKeepsShot = true};
  return moves;
}

}  // namespace iv::opp
