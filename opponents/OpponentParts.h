#pragma once
// The pieces of the opponent step that the skeleton, the reactions and each
// opponent's move set share.
#include <string>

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

// One opponent's own part of the step.
struct MoveSet {
  void (*pose)(Game& g, Pose pose);
  // A frame of one of its own moves, any state from 1 to 7 but the grab.
  void (*moveFrame)(Game& g);
  void (*grabPicture)(Game& g, int step);
  // One frame of the victory pose after the landing; true on its last.
  bool (*victoryFrame)(Game& g);
  const char* knockDownVoice;  // "" for a move set that has none yet
  const char* knockOutVoice;
};

const MoveSet& VivIvuvavuMoves();
// The opponents whose own move sets are still to come.
const MoveSet& PendingMoves();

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
// The standing cell with "col c, rows m/p" (mask (c, m), picture (c, p)).
void Cell(Game& g, int col, int maskRow, int picRow);
// A masked sprite from the hero's sheet (the hit spark).
void HeroSheetSprite(Game& g, int x, int y, int w, int h, int maskX, int maskY, int picX, int picY);
// SRCCOPY from BACK under the rectangle (x, y, w, h) of PP.
void RestoreBackdrop(Game& g, int x, int y, int w, int h);

// --- The skeleton ------------------------------------------------------
void RunSkeleton(Game& g, const MoveSet& moves);
void DrawShadow(Game& g);
void GrabConversion(Game& g);
void NeutralStep(Game& g, const MoveSet& moves);
// The walk picture of oppWalkFrame, then the frame advances through the cycle.
void WalkPicture(Game& g, const MoveSet& moves);
// The attack test with the box and power as they stand, relative to
// (oppX, oppY); skipped while the hero is already hit.
void AttackTest(Game& g);
// The same box test, with the box given in play-field coordinates; true
// when it meets the hero's hurt box.
bool MeetsHeroHurtBox(const Game& g, int x, int y, int w, int h);
// The hero takes the opponent's hit (heroPoseShown 0, heroState 9), unless
// the round is already decided for him.
void HitHero(Game& g);
void GrabFrame(Game& g, const MoveSet& moves);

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
