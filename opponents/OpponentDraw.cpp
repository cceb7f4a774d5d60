// Block transfers of the opponent step, each checked against its sheet.
#include "fight/FrameTick.h"
#include "opponents/OpponentParts.h"

namespace iv::opp {

namespace {
// Tally of source rectangles that did not fit their sheet since the last reset; only the first is
// described, later ones just raise the count.
long outside = 0;
std::string firstOutside;
}  // namespace

long RegionsOutside() { return outside; }
const std::string& FirstRegionOutside() { return firstOutside; }
void ResetRegionCheck() {
  outside = 0;
  firstOutside.clear();
}

// Only records: the callers draw whether or not the block fits. Touching the edge is allowed, so
// on a sheet 640 wide a block 100 wide fits at x 540 but counts at 541.
void CheckRegion(const Surface& sheet, const char* name, int x, int y, int w, int h) {
  if (x >= 0 && y >= 0 && w >= 0 && h >= 0 && x + w <= sheet.width() && y + h <= sheet.height()) return;
  if (outside++ == 0)
    firstOutside = std::string(name) + " " + std::to_string(w) + "x" + std::to_string(h) + " at (" +
                   std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Takes the mask corner before the picture corner; MaskedSheetBlt wants them the other way round.
void Sprite(Game& g, int x, int y, int w, int h, int maskX, int maskY, int picX, int picY) {
  const char* name = Params(g).sheet;
  const Surface& sheet = g.sheets.get(name);
  CheckRegion(sheet, name, maskX, maskY, w, h);
  CheckRegion(sheet, name, picX, picY, w, h);
  MaskedSheetBlt(g.s.PP, x, y, w, h, sheet, picX, picY, maskX, maskY);
}

// The facing shifts the source columns of mask and picture alike, never the place on screen.
void Region(Game& g, const SheetSprite& r, int x, int y) {
  const int F = r.faced ? g.f.oppFacing : 0;
  Sprite(g, x, y, r.w, r.h, r.maskX + F, r.maskY, r.x + F, r.y);
}

// x and y are stage coordinates, so the caller adds the scroll first, as KumVictoryFrame does.
void RegionIntoBack(Game& g, const SheetSprite& r, int x, int y) {
  const char* name = Params(g).sheet;
  const Surface& sheet = g.sheets.get(name);
  const int F = r.faced ? g.f.oppFacing : 0;
  CheckRegion(sheet, name, r.maskX + F, r.maskY, r.w, r.h);
  CheckRegion(sheet, name, r.x + F, r.y, r.w, r.h);
  MaskedSheetBlt(g.s.BACK, x, y, r.w, r.h, sheet, r.x + F, r.y, r.maskX + F, r.maskY);
}

// No facing is added here: col must already include it.
void Cell(Game& g, int col, int maskRow, int picRow) {
  const OpponentParams& p = Params(g);
  Sprite(g, g.f.oppX, g.f.oppY, p.cellW, p.cellH, col, maskRow, col, picRow);
}

void HeroSheetSprite(Game& g, int x, int y, int w, int h, int maskX, int maskY, int picX, int picY) {
  const Surface& sheet = g.sheets.get("DORBMP");
  CheckRegion(sheet, "DORBMP", maskX, maskY, w, h);
  CheckRegion(sheet, "DORBMP", picX, picY, w, h);
  MaskedSheetBlt(g.s.PP, x, y, w, h, sheet, picX, picY, maskX, maskY);
}

// Screen x 100 with scrollX 200 copies from BACK column 300.
void RestoreBackdrop(Game& g, int x, int y, int w, int h) {
  // Past the stage's edge BACK reads black, as the frame's backdrop copy does.
  SheetBlt(g.s.PP, x, y, w, h, g.s.BACK, x + g.f.scrollX, y + g.f.scrollY, Rop::SrcCopy);
}

}  // namespace iv::opp
