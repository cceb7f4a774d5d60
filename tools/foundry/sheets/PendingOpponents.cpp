// Kumeo, Iyokotu and Vendrel are not painted yet. Their
// sheets exist at their sizes so a bout against them runs: every mask is
// white and the standing cell's picture black, so nothing of them shows.
#include "opponents/OpponentParams.h"
#include "tools/foundry/Foundry.h"

namespace {

void PaintPending(foundry::SheetCanvas& c, int opponentNo) {
  const iv::OpponentParams& p = iv::ParamsOf(opponentNo);
  c.image().fill(Qt::white);
  QPainter(&c.image()).fillRect(0, 0, p.cellW, p.cellH, Qt::black);
  c.mark("not painted yet", 0, 0, c.image().width(), c.image().height());
}

}  // namespace

FOUNDRY_SHEET(KUMBMP) { PaintPending(c, 4); }
FOUNDRY_SHEET(IYOBMP) { PaintPending(c, 5); }
FOUNDRY_SHEET(VDLBMP) { PaintPending(c, 6); }
