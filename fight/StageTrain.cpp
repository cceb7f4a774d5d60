// The train: the country shakes and scrolls past the windows, a new piece
// of landscape every 1.4 s and the six tiles of a station when the round
// clock ends in 0; the sign text scrolls, an empty can rolls about on the
// floor and the passengers fidget.
#include <string>

#include "assets/TrainRegions.h"
#include "fight/StageAnimation.h"

namespace iv::stage {

namespace {

using namespace train;

void WindowViews(Game& g) {
  StageAnimState& s = g.stage;
  s[trainShakeY] = i16(g.f.scrollY - ShakeBase + Rand(g, 2));
  // The last panes read past the sheet's right edge; what lies beyond is
  // skipped and the window post painted under them stays.
  for (const Pane& p : Panes) Copy(g, p.x, p.y, p.w, p.h, p.sourceX, s[trainShakeY] + p.y + Pane::SourceDY);
}

void Landscape(Game& g) {
  StageAnimState& s = g.stage;
  Copy(g, Scenery.x + ScrollStep, Scenery.y, Scenery.w, Scenery.h, Scenery.x, Scenery.y);
  s[eventTick] = i16(s[eventTick] + 1);
  if (s[eventTick] < TileTicks) return;
  s[eventTick] = 0;
  const std::string clock = std::to_string(g.f.roundTime);
  if (s[eventFrame] != 0 || clock.back() == '0') {
    // Once started, the station runs through all six tiles.
    Copy(g, Scenery.x, Scenery.y, TileW, TileH, StationRightX - TileW * s[eventFrame], TileRow);
    s[eventFrame] = i16(s[eventFrame] + 1);
    if (s[eventFrame] == StationTiles) s[eventFrame] = 0;
  } else {
    Copy(g, Scenery.x, Scenery.y, TileW, TileH, TileW * Rand(g, LandscapeTiles), TileRow);
  }
}

void PassengersAndStraps(Game& g) {
  const StageAnimState& s = g.stage;
  for (const Passenger& p : Passengers) {
    const int k = p.by == Passenger::CycleA ? s[animFrameA] : s[animFrameC];
    if (p.masked)
      DrawSprite(g, p.x, p.y, p.sprite, k);
    else
      CopySpot(g, p.copy, k);
  }
}

void RollTheCan(Game& g) {
  StageAnimState& s = g.stage;
  const int a = s[animFrameA];
  s[propY] = i16(Rand(g, 3) - 1);
  s[fireworkAY] = i16(Rand(g, 3) - 1);
  const int sx = s[propY], sy = s[fireworkAY];
  if (s[propX] + sx < CanMaxX && s[propX] + 2 * sx > CanMinX) s[propX] = i16(s[propX] + 2 * sx);
  if (s[flyY] + sy < CanMaxY && s[flyY] + 2 * sy > CanMinY) s[flyY] = i16(s[flyY] + 2 * sy);
  Save(g, s[propX], s[flyY], TrainCanBuffer);
  DrawSprite(g, s[propX], s[flyY], RollingCan, a);
  s[animFrameA] = i16((a + 1) % 3);
}

void SignText(Game& g) {
  StageAnimState& s = g.stage;
  Copy(g, SignWindow.x, SignWindow.y, SignWindow.w, SignWindow.h, s[animFrameB], SignTextRow);
  s[animFrameB] = i16(s[animFrameB] + SignTextStep);
  if (s[animFrameB] > SignTextLast) s[animFrameB] = 0;
}

}  // namespace

void AnimateTrain(Game& g) {
  StageAnimState& s = g.stage;
  Restore(g, s[propX], s[flyY], TrainCanBuffer);
  Copy(g, TrainDoorPlace.x, TrainDoorPlace.y, TrainDoorPatch.w, TrainDoorPatch.h, TrainDoorPatch.x, TrainDoorPatch.y);
  WindowViews(g);
  Landscape(g);
  for (const Placed& p : Stickers) DrawSprite(g, p.x, p.y, *p.sprite, 0);
  DrawSprite(g, DoorWomanX, DoorWomanY, DoorWomanHead, 0);
  PassengersAndStraps(g);
  RollTheCan(g);
  SignText(g);
  DrawSprite(g, DoorPairX, DoorPairY, DoorPair, s[animFrameC]);
  s[animFrameC] = i16(Rand(g, 3));
}

}  // namespace iv::stage
