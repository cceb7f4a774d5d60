#include "tools/foundry/scenery/StageMarks.h"

#include "assets/StageRegions.h"

namespace stagemarks {

void MarkStage(foundry::SheetCanvas& c, int stage) {
  using namespace iv::stage;
  c.mark("stage", 0, 0, VisibleW, VisibleH);
  c.mark("feet line", 0, FeetY, VisibleW, 1);
  const SpareList& spare = Spare[stage];
  for (int i = 0; i < spare.count; ++i) {
    const Rect& r = spare.rects[i];
    c.mark(r.label, r.x, r.y, r.w, r.h);
  }
}

}  // namespace stagemarks
