#pragma once
// The pieces of the opponent step that the skeleton, the reactions and each
// opponent's move set share.
#include <string>

#include "assets/DorbmpRegions.h"
#include "opponents/Opponent.h"
#include "opponents/OpponentParams.h"

namespace iv::opp {

// The pictures each opponent draws for the skeleton's poses.
enum class Pose {
  Walk,            // the current walk frame (the skeleton advances it)
  Crouch,
  Rising,
  Falling,
  Landing,         // landing from a jump
  Guard,
  Hit,             // clean hit
  KnockDown,       // knock-down, KO and thrown
  RoundEndAirborne,// victory and time-up landing, still above the line
  RoundEndLanded,  // victory and time-up landing, landed
};

// One opponent's own part of the step. The first six members every move set
// gives; the hooks after them are optional (nullptr, false: the skeleton's
// own rule) and are best set by name: MoveSet{.pose = ..., .charging = ...}.
struct MoveSet {
  void (*pose)(Game& g, Pose pose) = nullptr;
  // A frame of one of its own moves, any state from 1 to 7 but the grab.
  void (*moveFrame)(Game& g) = nullptr;
  void (*grabPicture)(Game& g, int step) = nullptr;
  // One frame of the victory pose after the landing; true on its last.
  bool (*victoryFrame)(Game& g) = nullptr;
  const char* knockDownVoice = "";  // "" for a move set that has none yet
  const char* knockOutVoice = "";

  // --- Hooks --------------------------------------------------------------
  // The hit reaction leaves oppShotX and oppShotY alone, so a shot in flight
  // flies on (Takomatu's ink, Kumeo's stone); otherwise it clears them.
  bool hitKeepsShot = false;
  // True while a shot is being charged: the hero step then draws the charge
  // aura round the opponent (OpponentCharging asks this). None: never.
  bool (*charging)(const Game& g) = nullptr;
  // False on frames that draw no shadow (Iyokotu while sunk). None: always.
  bool (*drawsShadow)(const Game& g) = nullptr;
  // The re-plan has drawn oppPlan: start whatever move it means. None: a
  // plan above 4 starts move oppPlan - 4. Kumeo starts his only on the ground.
  void (*replanStarts)(Game& g) = nullptr;
  // The plan's attack test passed: the move it starts, drawing as it likes.
  // None: Int(Rnd x attackRange) + 1.
  i16 (*attackPick)(Game& g) = nullptr;
  // After each walk picture has advanced oppWalkFrame through the cycle:
  // Jennifer's chance of her fourth frame.
  void (*walkAdvanced)(Game& g) = nullptr;
  // At the start of every neutral frame, before the plan (Iyokotu clears
  // her move counters there).
  void (*neutralBegins)(Game& g) = nullptr;
  // At the start of every thrown frame (Iyokotu clears oppShotX).
  void (*thrownBegins)(Game& g) = nullptr;
  // On the grab's second step, as it lets go (Iyokotu clears oppMoveTicks).
  void (*grabReleased)(Game& g) = nullptr;
};

const MoveSet& VivIvuvavuMoves();
const MoveSet& JenniferMoves();
const MoveSet& TakomatuMoves();
// The opponents whose own move sets are still to come.
const MoveSet& PendingMoves(int opponentNo);
// The move set of opponent OpponentNo.
const MoveSet& MovesOf(const Game& g);

inline const OpponentParams& Params(const Game& g) { return ParamsOf(g.c.OpponentNo); }

// Lines fixed in BACK (see OpponentParams.h).
inline bool Reached(const Game& g, int line) { return g.f.oppY >= line - g.f.scrollY; }
inline bool Above(const Game& g, int line) { return !Reached(g, line); }
inline bool FacingRight(const FightRecord& f) { return f.oppFacing == FacingOffset; }

// --- Drawing from the opponent's sheet ---------------------------------
// Every region read is checked against its sheet; a read outside it counts
// here (and shows black).
long RegionsOutside();
const std::string& FirstRegionOutside();
void ResetRegionCheck();
void CheckRegion(const Surface& sheet, const char* name, int x, int y, int w, int h);

// A masked sprite from the opponent's sheet at (x, y) of PP.
void Sprite(Game& g, int x, int y, int w, int h, int maskX, int maskY, int picX, int picY);
// A region of the sheet's table at (x, y) of PP; a faced region is taken
// from the set of the current facing.
void Region(Game& g, const SheetSprite& r, int x, int y);
// The same region drawn into BACK at (x, y) of the stage picture, where it
// stays until BACK is next rebuilt.
void RegionIntoBack(Game& g, const SheetSprite& r, int x, int y);
// The standing cell with "col c, rows m/p" (mask (c, m), picture (c, p)).
void Cell(Game& g, int col, int maskRow, int picRow);
// A masked sprite from the hero's sheet (the hit spark).
void HeroSheetSprite(Game& g, int x, int y, int w, int h, int maskX, int maskY, int picX, int picY);
// SRCCOPY from BACK under the rectangle (x, y, w, h) of PP.
void RestoreBackdrop(Game& g, int x, int y, int w, int h);

// --- The skeleton ------------------------------------------------------
void RunSkeleton(Game& g, const MoveSet& moves);
// The frame over again from its state, grab conversion included, without
// the shadow: for a move that flows into another in the same frame
// (Vendrel's rush, his airborne blast becoming a punch).
void RestartFrame(Game& g, const MoveSet& moves);
void DrawShadow(Game& g, const MoveSet& moves);
void GrabConversion(Game& g);
void NeutralStep(Game& g, const MoveSet& moves);
// The walk picture of oppWalkFrame, then the frame advances through the cycle.
void WalkPicture(Game& g, const MoveSet& moves);

// Pieces of the neutral step that moves use on their own.
// In the move sets, airborne is the jump phase.
inline bool Airborne(const FightRecord& f) { return f.oppJumpPhase != JumpOnGround; }
// Facing turn: oppFacing and oppShiftX towards the hero.
void FaceHero(Game& g);
// oppX + 16 x oppDirX, kept only while it lies in 1..529.
void StepAcross(FightRecord& f);
// 16 px away from the hero when the body box at (x, y) meets his body.
void PushAway(Game& g, int x, int y);
// One rising or falling frame of a jump, with its push-away, landing and
// picture; AirborneStep takes whichever oppJumpPhase says (none on the ground).
void RisingStep(Game& g, const MoveSet& moves);
void FallingStep(Game& g, const MoveSet& moves);
void AirborneStep(Game& g, const MoveSet& moves);

// The attack test with the box and power as they stand, relative to
// (oppX, oppY); skipped while the hero is already hit.
void AttackTest(Game& g);
// Sets the box and power, then the attack test (unless the hero is hit).
void AttackTest(Game& g, int x, int y, int w, int h, int power);
// The same box test, with the box given in play-field coordinates; true
// when it meets the hero's hurt box.
bool MeetsHeroHurtBox(const Game& g, int x, int y, int w, int h);
// The hero takes the opponent's hit (heroPoseShown 0, heroState 9), unless
// the round is already decided for him.
void HitHero(Game& g);
void GrabFrame(Game& g, const MoveSet& moves);

// The usual two-frame punch or kick: a 130 x 110 attack picture at
// (oppX - oppShiftX, oppY), col F + col, rows maskRow/picRow. The first frame
// plays its sound and tests the box (x boxRight facing right, boxLeft facing
// left); the second shows the picture again and ends the move. True on the
// frame that ends it, for a move set that clears more there.
struct Blow {
  int col, maskRow, picRow;
  int boxRight, boxLeft, boxY, boxW, boxH;
  bool knocksDown = false;  // heroHitStreak 5 on its test frame, hit or miss
};
bool BlowFrame(Game& g, const Blow& blow);

// --- Reactions and round end ------------------------------------------
void HitReaction(Game& g, const MoveSet& moves);
void DrawLifeBar(Game& g);
void KnockOutFrame(Game& g, const MoveSet& moves);
void VictoryFrame(Game& g, const MoveSet& moves);
void TimeUpFrame(Game& g, const MoveSet& moves);
void ThrownFrame(Game& g, const MoveSet& moves);
// The decided round goes to the round flow: RoundLost or RoundDrawn.
void HandRoundOver(Game& g, i16 flow);

}  // namespace iv::opp
