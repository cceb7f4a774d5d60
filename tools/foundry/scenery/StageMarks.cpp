/*
 * Lists the stage tables' rectangles as named boxes through the canvas's mark call, so the layout
 * stays in those tables.
 */
#include "tools/foundry/scenery/StageMarks.h"

#include <string>

namespace stagemarks {

void MarkStage(foundry::SheetCanvas& c, int stage, bool spare) {
  using namespace iv::stage;
  c.mark("stage", 0, 0, VisibleW, VisibleH);
  c.mark("feet line", 0, FeetY, VisibleW, 1);
  if (!spare) return;
  // The index is used as given, so it must lie within the table; with `spare` false it is not
  // read.
  const SpareList& list = Spare[stage];
  for (int i = 0; i < list.count; ++i) {
    const Rect& r = list.rects[i];
    c.mark(r.label, r.x, r.y, r.w, r.h);
  }
}

void MarkSpot(foundry::SheetCanvas& c, const iv::stage::Spot& s, int frames) {
  c.mark(s.label, s.x, s.y, s.w, s.h);
  for (int k = 0; k < frames; ++k) c.mark(std::string(s.label) + " " + std::to_string(k), s.frameX(k), s.frameY(k), s.w, s.h);
}

void MarkSprite(foundry::SheetCanvas& c, const iv::stage::Sprite& s, int frames) {
  for (int k = 0; k < frames; ++k) {
    std::string n;
    // A single frame keeps the bare label; three frames end in " 0", " 1" and " 2".
    if (frames > 1) n.append(" ").append(std::to_string(k));
    c.mark(std::string(s.label) + n, s.picX + s.stepX * k, s.picY + s.stepY * k, s.w, s.h);
    c.mark(std::string(s.label) + n + " mask", s.maskX + s.stepX * k, s.maskY + s.stepY * k, s.w, s.h);
  }
}

}  // namespace stagemarks
