#pragma once
// What every scene script is made of. The story player runs one script tick
// on every SCENARIO tick and shows PP afterwards; a script clears PP, draws
// its actors and what stands in front of them, says the lines of the tick
// and plays its sounds, all through the helpers below, so that every scene
// reads the same way.
//
// A window a..b is the inclusive range of sceneTick values an action runs
// on, tested before the script adds 1 to sceneTick. Actors are the fighter
// fields, free while no round is fought; positions are pixels on PP, the
// top-left of the fighter's cell. A hero facing is 0 (right) or 529 (left),
// an opponent facing 0 (left) or 529 (right).
#include <cstddef>
#include <span>

#include "assets/DorbmpRegions.h"
#include "shell/Game.h"

namespace iv {

// One line a script says: its slot in the lines data (content/story_lines.tsv),
// its balloon kind (0 hero talks, 1 opponent talks, 2 hero shouts, 3
// opponent shouts, or CaptionLine) and the length in characters it was
// written for, which fixes the balloon's width and the centring.
struct LineSlot {
  int slot;
  i16 kind;
  int length;
};
// A line printed straight on the field rather than in a balloon.
inline constexpr i16 CaptionLine = -1;

// A scene's lines: its name in the lines data and every slot it says.
struct SceneLines {
  const char* scene;
  std::span<const LineSlot> slots;
};

namespace scene {

// --- windows of sceneTick -----------------------------------------------
inline bool In(const Game& g, int a, int b) { return g.story.sceneTick >= a && g.story.sceneTick <= b; }
inline bool At(const Game& g, int a) { return g.story.sceneTick == a; }
inline bool From(const Game& g, int a) { return g.story.sceneTick >= a; }

// --- the field ----------------------------------------------------------
void Clear(Game& g);

// --- pictures -----------------------------------------------------------
// The sheets a scene draws from: the hero's, the current opponent's, and
// BACK with the stage picture.
Surface& HeroSheet(Game& g);
Surface& OpponentSheet(Game& g);
// A region of a sheet at (x, y) on PP, with facing f added to the picture's
// and the mask's columns: masked (mask SRCAND, picture SRCINVERT), copied
// opaque, or the picture alone with SRCINVERT.
void Masked(Game& g, const Surface& sheet, const SheetSprite& r, int f, int x, int y);
void Copied(Game& g, const Surface& sheet, const SheetSprite& r, int f, int x, int y);
void Inverted(Game& g, const Surface& sheet, const SheetSprite& r, int f, int x, int y);
// A hero region of DORBMP, masked, at (x, y).
void Hero(Game& g, const SheetSprite& r, int facing, int x, int y);
// The hero walk frame heroWalkFrame with that facing at (heroX, heroY).
void HeroWalk(Game& g, int facing);
// A mark (exclamation, question, sweat drop, sparks) at (x, y).
void Mark(Game& g, const SheetSprite& r, int x, int y);
// The hit spark at random offsets on the opponent: a = random below oppWidth
// in oppPlanAge, b = random below oppHeight / 2 in oppPlanLength, drawn at
// (oppX + a, oppY + b). The offsets are left in place.
void HitSparkOnOpponent(Game& g);

// --- frames -------------------------------------------------------------
// A frame index that the bout left outside 0..last goes back to 0 before it
// is read, so no picture is read from outside its sheet.
i16 FrameIn(i16& frame, int last);
// 0 -> 1 -> 2 -> 3 -> 0.
void HeroFrameStep(Game& g);
// 0 -> 1 -> ... -> last -> 0.
void OpponentFrameStep(Game& g, int last);
// 0 <-> 1.
inline void Flip(i16& v, i16 a, i16 b) { v = v == a ? b : a; }

// --- words and sounds ---------------------------------------------------
// The balloon of the line in that slot beside its speaker.
void Say(Game& g, const SceneLines& lines, int slot);
// The line in that slot printed at (x, y) pixels in the colour, in PP's font.
void Caption(Game& g, const SceneLines& lines, int slot, int x, int y, Pixel colour);
// Every scene sound plays on (asynchronously).
void Sound(Game& g, const char* name);

// --- ways out -----------------------------------------------------------
// A pre-fight script is over: the blinds wipe runs from the next tick.
void EndPreFight(Game& g);
// An after-win scene of opponents 1 to 5 ends: the bout manager goes on to
// the next opponent.
void EndAfterWinScene(Game& g);
// The scene hands over to the fight: the end of the blinds wipe.
void HandOverToFight(Game& g);

}  // namespace scene
}  // namespace iv
