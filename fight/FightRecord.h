#pragma once
// The fight: one record that the fighters, the shots, the clock, the round
// flow and the bout manager all read and write directly.
#include "assets/Facing.h"
#include "shell/Common.h"

namespace iv {

inline constexpr i16 FullLife = 224;
inline constexpr i16 LifePerPower = 7;
inline constexpr i16 ScorePerPower = 5;
inline constexpr i16 GroundY = 176;
inline constexpr i16 RoundSeconds = 99;
inline constexpr i16 HeroStartX = 100, HeroStartY = GroundY;
inline constexpr i16 OppStartX = 450;
inline constexpr i16 CameraHomeX = 70, CameraHomeY = 20;
// Step units: a walking step (doubled in the spin kicks), a vertical step of
// jumps and falls, and a camera step.
inline constexpr i16 WalkStep = 16, SpinKickStep = 32, FallStep = 30, CameraStep = 2;

// Each opponent's body, set at every round build, and its ground line in BACK.
struct OpponentBody {
  i16 width, height, startY, groundY;
};
inline constexpr OpponentBody OpponentBodies[7] = {
    {80, 130, 156, 176},  // 0: not an opponent; read as Viv-Ivuvavu
    {80, 130, 156, 176},  // 1 Viv-Ivuvavu
    {70, 110, 176, 196},  // 2 Jennifer
    {130, 150, 146, 166}, // 3 Takomatu
    {80, 110, 176, 196},  // 4 Kumeo
    {80, 110, 176, 196},  // 5 Iyokotu
    {80, 110, 176, 196},  // 6 Vendrel
};
inline const OpponentBody& OpponentBodyOf(int opponentNo) {
  return OpponentBodies[opponentNo >= 1 && opponentNo <= 6 ? opponentNo : 0];
}

enum FighterStates : i16 {
  FighterNeutral = 0,
  FighterPunch = 1,
  FighterKick = 2,
  HeroShot = 3,
  HeroSpinKick = 4,
  HeroRisingSpin = 5,
  HeroThrow = 6,
  FighterHit = 9,
  FighterShocked = 10,
  FighterKO = 11,
  FighterVictory = 12,
  FighterTimeOver = 13,
  FighterThrown = 14,
};

// Once a round is decided these states hold until the round flow takes
// over: a late shot or hit must not change them, or the hand-over would
// never come and the loss could be counted twice.
inline bool InRoundEndState(i16 state) {
  return state == FighterKO || state == FighterVictory || state == FighterTimeOver;
}

enum JumpPhases : i16 { JumpOnGround = 0, JumpRising = 1, JumpFalling = 2 };

enum RoundFlows : i16 {
  RoundIdle = 0,
  RoundBanner = 1,
  RoundWon = 2,
  RoundLost = 3,
  RoundDrawn = 4,
  RoundVsIntro = 5,
};

// A guard lowers the attacker's power in place: 2 becomes 0, any other power
// is halved, halves going to the even neighbour (4 gives 2, 6 gives 3).
inline i16 GuardedPower(i16 power) {
  if (power == 2) return 0;
  if (power % 2 == 0) return i16(power / 2);
  const int below = (power - 1) / 2;  // an odd power's half lies between below and below + 1
  return i16(below % 2 == 0 ? below : below + 1);
}

// Counters that grow every frame of a state that may last: held at 32767.
inline void CountHeld(i16& counter) {
  if (counter < 32767) ++counter;
}

// Boxes meet when they overlap, edges included.
inline bool BoxesMeet(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
  return x1 + w1 >= x2 && x1 <= x2 + w2 && y1 + h1 >= y2 && y1 <= y2 + h2;
}

struct HeroFighter {
  i16 heldKey = 0;
  i16 heroX = 100, heroY = GroundY;
  i16 heroWidth = 80, heroHeight = 110;
  i16 heroState = FighterNeutral;
  i16 heroJumpPhase = JumpOnGround;
  i16 heroFacing = 0;
  i16 heroShiftX = 0;
  i16 heroPoseShown = 0;
  i16 heroMoveStep = 0;
  i16 heroMoveTicks = 0;
  i16 heroDirX = 0;
  i16 heroWalkFrame = 0;
  i16 heroCrouching = 0;
  i16 heroHurtTop = 0;
  i16 heroTouching = 0;
  i16 heroShocked = 0;
  i16 heroHitStreak = 0;
  i16 heroLife = FullLife;
  i16 heroHitX = 0, heroHitY = 0, heroHitW = 0, heroHitH = 0;
  i16 heroHitPower = 0;
};

struct HeroShotState {
  i16 heroShotX = 0, heroShotY = 0, heroShotDir = 1;
};

struct OpponentFighter {
  i16 oppX = 450, oppY = 156;
  i16 oppWidth = 80, oppHeight = 130;
  i16 oppState = FighterNeutral;
  i16 oppJumpPhase = JumpOnGround;
  i16 oppFacing = 0;
  i16 oppShiftX = 0;
  i16 oppPoseShown = 0;
  i16 oppMoveStep = 0;
  i16 oppMoveTicks = 0;
  i16 oppDirX = 0;
  i16 oppWalkFrame = 0;
  i16 oppCrouching = 0;
  i16 oppHurtTop = 0;
  i16 oppTouching = 0;
  i16 oppHitStreak = 0;
  i16 oppLife = FullLife;
  i16 oppHitX = 0, oppHitY = 0, oppHitW = 0, oppHitH = 0;
  i16 oppHitPower = 0;
  // The opponent's own.
  i16 oppAuxCount = 0;
  i16 oppHeightStep = 0;
  i16 oppPlan = 0, oppPlanAge = 0, oppPlanLength = 0;
  i16 oppFlightDirX = 0, oppFlightDirY = 0, oppFlightFrame = 0;
  i16 oppBlastX = 0, oppBlastY = 0;
};

struct OpponentShotState {
  i16 oppShotX = 0, oppShotY = 0, oppShotDir = -1;
};

struct RoundState {
  i16 roundNumber = 1;
  i16 roundTime = RoundSeconds;
  i16 loserSettled = 0;
  i16 heroRoundWins = 0, oppRoundWins = 0;
  i16 roundFlow = RoundIdle;
  i16 roundFlowStep = 0;
  i16 bannerY = -80;
  i16 sequenceStep = 0;
  i16 bonusFigure = 0;
  i16 perfectRound = 0;
  i16 heroTimeUpDone = 0, oppTimeUpDone = 0;
  // A loop counter of the main window that the WIN tally borrows as a flag
  // (the vitality line is drawn) and the wait screen as its column counter.
  i16 loopIndex = 0;
  // 1 while the continue screen answers a key release.
  i16 continueScreenUp = 0;
};

struct Camera {
  i16 scrollX = 70, scrollY = 20;
};

struct FightRecord : HeroFighter, HeroShotState, OpponentFighter, OpponentShotState, RoundState, Camera {};

// What the round build sets before every round; the rest stays as it was.
inline void ResetForRoundBuild(FightRecord& f, int opponentNo) {
  const OpponentBody& body = OpponentBodyOf(opponentNo);
  f.heroLife = FullLife;
  f.oppLife = FullLife;
  f.oppX = OppStartX;
  f.oppY = body.startY;
  f.oppWidth = body.width;
  f.oppHeight = body.height;
  f.heroX = HeroStartX;
  f.heroY = HeroStartY;
  f.heroWidth = 80;
  f.heroHeight = 110;
  f.heroDirX = 0;
  f.oppDirX = 0;
  f.oppHeightStep = 0;
  f.scrollX = CameraHomeX;
  f.scrollY = CameraHomeY;
  f.heroTimeUpDone = 0;
  f.oppTimeUpDone = 0;
}

// What FIGHT sets in the record as a round begins. The caller also resets
// the stage animation, starts Timer1, Timer6 and Timer2 and enters ModeFight.
// Left as they were: the move counters and shift fields, walk frames, hurt
// tops, contact flags, oppPlan, attack boxes and powers, and both shots.
inline void ResetAtFight(FightRecord& f) {
  f.heroX = HeroStartX;
  f.heroY = HeroStartY;
  f.heldKey = 0;
  f.heroDirX = 0;
  f.oppDirX = 0;
  f.oppHeightStep = 0;
  f.heroState = FighterNeutral;
  f.heroPoseShown = 0;
  f.heroMoveStep = 0;
  // A round decided in the middle of one of his moves must not leave him
  // unable to guard, or his first knock-down free, in the next.
  f.heroMoveTicks = 0;
  f.heroHitStreak = 0;
  f.heroJumpPhase = JumpOnGround;
  f.heroCrouching = 0;
  f.heroShocked = 0;
  f.loserSettled = 0;
  f.heroTimeUpDone = 0;
  f.oppTimeUpDone = 0;
  f.oppState = FighterNeutral;
  f.oppPoseShown = 0;
  f.oppMoveStep = 0;
  f.oppHitStreak = 0;
  f.oppJumpPhase = JumpOnGround;
  f.oppCrouching = 0;
  f.oppAuxCount = 0;
  f.oppPlanAge = 0;
  f.oppPlanLength = 0;
  f.heroFacing = 0;
  f.oppFacing = 0;
  f.roundTime = RoundSeconds;
  f.scrollX = CameraHomeX;
  f.scrollY = CameraHomeY;
  f.heroWidth = 80;
  f.heroHeight = 110;
}

}  // namespace iv
