/*
 * Draws actors, balloons and captions onto PP and hands a finished scene back to the bout manager.
 * Positions and frame counters live in the shared FightRecord, so what one helper changes is what
 * the next one draws. The helpers paint over what PP already holds, so a script that needs a fresh
 * picture calls Clear first.
 */
#include "frontend/scenes/SceneKit.h"

#include "assets/StoryLines.h"
#include "fight/BoutManager.h"
#include "frontend/Balloon.h"
#include "opponents/OpponentParams.h"
#include "shell/Sound.h"

namespace iv::scene {
namespace {

const LineSlot* FindSlot(const SceneLines& lines, int slot) {
  for (const LineSlot& s : lines.slots)
    if (s.slot == slot) return &s;
  return nullptr;
}

std::string TextOf(const SceneLines& lines, int slot) {
  const StoryLine* line = FindStoryLine(lines.scene, slot);
  return line ? line->text : std::string();
}

}  // namespace

void Clear(Game& g) { g.s.PP.clear(QBColor(0)); }

Surface& HeroSheet(Game& g) { return g.sheets.get("DORBMP"); }
Surface& OpponentSheet(Game& g) { return g.sheets.get(ParamsOf(g.c.OpponentNo).sheet); }

void Masked(Game& g, const Surface& sheet, const SheetSprite& r, int f, int x, int y) {
  MaskedBlt(g.s.PP, x, y, r.w, r.h, sheet, r.x + f, r.y, r.maskX + f, r.maskY);
}

void Copied(Game& g, const Surface& sheet, const SheetSprite& r, int f, int x, int y) {
  BitBlt(g.s.PP, x, y, r.w, r.h, sheet, r.x + f, r.y, Rop::SrcCopy);
}

void Inverted(Game& g, const Surface& sheet, const SheetSprite& r, int f, int x, int y) {
  BitBlt(g.s.PP, x, y, r.w, r.h, sheet, r.x + f, r.y, Rop::SrcInvert);
}

void Hero(Game& g, const SheetSprite& r, int facing, int x, int y) { Masked(g, HeroSheet(g), r, facing, x, y); }

void HeroWalk(Game& g, int facing) {
  Hero(g, DorWalk[FrameIn(g.f.heroWalkFrame, 3)], facing, g.f.heroX, g.f.heroY);
}

void Mark(Game& g, const SheetSprite& r, int x, int y) { Hero(g, r, 0, x, y); }

// Overwrites oppPlanAge and oppPlanLength, so a script that keeps its own count in either must set
// it again after this call.
void HitSparkOnOpponent(Game& g) {
  FightRecord& f = g.f;
  f.oppPlanAge = i16(g.RandomBelow(f.oppWidth));
  f.oppPlanLength = i16(g.RandomBelow(f.oppHeight / 2));
  Mark(g, DorHitSpark, f.oppX + f.oppPlanAge, f.oppY + f.oppPlanLength);
}

// The reset is written back through the reference, which gives the step functions below their
// wrap: with last 3, a frame of 3 steps to 4 and comes back as 0.
i16 FrameIn(i16& frame, int last) {
  if (frame < 0 || frame > last) frame = 0;
  return frame;
}

void HeroFrameStep(Game& g) {
  i16& n = g.f.heroWalkFrame;
  n = i16(n + 1);
  FrameIn(n, 3);
}

void OpponentFrameStep(Game& g, int last) {
  i16& n = g.f.oppWalkFrame;
  n = i16(n + 1);
  FrameIn(n, last);
}

// Kind and text are looked up separately: a slot missing from the table takes the CaptionLine
// kind, and one missing from the data gives empty text.
void Say(Game& g, const SceneLines& lines, int slot) {
  const LineSlot* s = FindSlot(lines, slot);
  g.balloon.balloonKind = s ? s->kind : CaptionLine;
  g.balloon.balloonText = TextOf(lines, slot);
  DrawBalloon(g);
}

void Caption(Game& g, const SceneLines& lines, int slot, int x, int y, Pixel colour) {
  TextPen& pen = g.s.PPText;
  pen.foreColour = colour;
  // The pen counts in twips, so pixels are scaled first: x 230 at 15 twips per pixel becomes 3450.
  pen.currentX = double(x) * g.c.TwipsPerPixelX;
  pen.currentY = double(y) * g.c.TwipsPerPixelY;
  PrintWithPen(*g.pf.text, g.s.PP, pen, g.c.TwipsPerPixelX, g.c.TwipsPerPixelY, TextOf(lines, slot));
}

void Sound(Game& g, const char* name) { PlaySound(g, name, WavePlayOn); }

void EndPreFight(Game& g) {
  g.f.heroX = 0;
  g.f.heroY = 0;
  g.story.scenePhase = ScenePhaseWipe;
}

void EndAfterWinScene(Game& g) {
  StoryState& st = g.story;
  st.scenePhase = 0;
  st.sceneTick = 0;
  st.storyStep = StoryAfterWinDone;
  g.t.SCENARIO.stop();
  StopSceneMusic(g);
  // Comes after storyStep is set and the scene counters are cleared, so the bout manager sees the
  // finished state.
  AdvanceBout(g);
  g.s.PP.refresh();
}

void HandOverToFight(Game& g) {
  StoryState& st = g.story;
  g.t.SCENARIO.stop();
  st.storyStep = StoryAfterWinNext;
  st.sceneTick = 0;
  st.scenePhase = 0;
  StopSceneMusic(g);
  // The scenes borrow the hero's move counters; one left set would keep him
  // from guarding and spoil the spin kick's end in the first round.
  g.f.heroMoveTicks = 0;
  AdvanceBout(g);
}

}  // namespace iv::scene
