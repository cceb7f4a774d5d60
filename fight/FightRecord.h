#pragma once
// The fight: one record that the fighters, the shots, the clock, the round
// flow and the bout manager all read and write directly.
#include "shell/Common.h"

namespace iv {

inline constexpr i16 FullLife = 224;
inline constexpr i16 LifePerPower = 7;
inline constexpr i16 ScorePerPower = 5;
inline constexpr i16 GroundY = 176;
inline constexpr i16 RoundSeconds = 99;
inline constexpr i16 FacingOffset = 529;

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

enum JumpPhases : i16 { JumpOnGround = 0, JumpRising = 1, JumpFalling = 2 };

enum RoundFlows : i16 {
  RoundIdle = 0,
  RoundBanner = 1,
  RoundWon = 2,
  RoundLost = 3,
  RoundDrawn = 4,
  RoundVsIntro = 5,
};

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
};

struct Camera {
  i16 scrollX = 70, scrollY = 20;
};

struct FightRecord : HeroFighter, HeroShotState, OpponentFighter, OpponentShotState, RoundState, Camera {};

}  // namespace iv
