// The monster forest: a far layer of sky and mountains shows through two
// gaps in the trees and keeps its place on the play field while the camera
// moves; an aeroplane or a far flock may cross it. On the ground a bear may
// walk by from the left, a bird or a rabbit come from the right, and the
// stone heads' water falls and ripples.
#include "assets/ForestRegions.h"
#include "fight/StageAnimation.h"

namespace iv::stage {

namespace {

using namespace forest;

// The creature from the right: where it stands and its buffer, by kind.
struct RightPlace {
  int y;
  const Rect* save;
};
RightPlace PlaceOfRight(const StageAnimState& s) {
  switch (s[rightWalkerKind]) {
    case RightFlock: return {s[fireworkAY], &FlockSave};
    case RightFlyer: return {s[stageFlyerY], &FlyerSave};
    case RightRabbit: return {RabbitY, &RabbitSave};
    default: return {0, nullptr};
  }
}

void MoveRightCreature(Game& g) {
  StageAnimState& s = g.stage;
  const RightPlace at = PlaceOfRight(s);
  if (!at.save) return;
  Restore(g, s[rightWalkerX], at.y, *at.save);
  s[rightWalkerX] = i16(s[rightWalkerX] - Step);
  if (s[rightWalkerKind] == RightFlyer) s[stageFlyerY] = i16(s[stageFlyerY] + Step * s[stageFlyerDirY]);
  Save(g, s[rightWalkerX], PlaceOfRight(s).y, *at.save);
}

void EndRightAt(StageAnimState& s, int gone) {
  if (s[rightWalkerX] <= gone) {
    s[rightWalkerKind] = RightNone;
    s[rightWalkerX] = RightEntry;
  }
}

void FlyOn(Game& g) {
  StageAnimState& s = g.stage;
  DrawSprite(g, s[rightWalkerX], s[stageFlyerY], Flyer, s[animFrameB]);
  s[fireworkBState] = i16(s[fireworkBState] - 1);
  if (s[fireworkBState] < 0) {
    // A new course, taken without a look at the bounds.
    s[stageFlyerDirY] = i16(Rand(g, 3) - 1);
    s[fireworkBState] = i16(Rand(g, FlyerCountdown));
  } else {
    const int next = s[stageFlyerY] + Step * s[stageFlyerDirY];
    if (next > FlyerBottom || next < FlyerTop) s[stageFlyerDirY] = i16(-s[stageFlyerDirY]);
  }
  EndRightAt(s, FlyerGone);
}

void SpawnLeft(Game& g) {
  StageAnimState& s = g.stage;
  if (Rand(g, SpawnChance) != SpawnDraw) return;
  s[leftWalkerKind] = i16(Rand(g, 2) + 1);
  s[propX] = LeftEntry;
  s[leftDeepY] = i16(DeepTop + Rand(g, DeepRange));
}

void SpawnRight(Game& g) {
  StageAnimState& s = g.stage;
  if (Rand(g, SpawnChance) != SpawnDraw) return;
  s[rightWalkerKind] = i16(Rand(g, 3) + 1);
  s[rightWalkerX] = RightEntry;
  // The flyer enters level with the ground's middle, on the course and
  // countdown the last one left.
  s[stageFlyerY] = FlyerEntryY;
  if (s[rightWalkerKind] == RightFlock) {
    s[fireworkAY] = i16(DeepTop + Rand(g, DeepRange));
    s[fireworkBState] = i16(Rand(g, FlyerCountdown));
  }
}

}  // namespace

void AnimateForest(Game& g) {
  StageAnimState& s = g.stage;
  if (s[leftWalkerKind] == LeftBear) Restore(g, s[propX], BearY, BearSave);
  if (s[leftWalkerKind] == LeftPlane) Restore(g, s[propX], s[leftDeepY], PlaneSave);
  MoveRightCreature(g);

  // The aeroplane and the far flock are drawn into the far layer itself, so
  // only the windows show them.
  if (s[leftWalkerKind] == LeftPlane) {
    s[propX] = i16(s[propX] + Step);
    Save(g, s[propX], s[leftDeepY], PlaneSave);
    DrawSprite(g, s[propX], s[leftDeepY], Plane, 0);
    if (s[propX] >= PlaneGone) s[leftWalkerKind] = LeftNone;
  }
  if (s[rightWalkerKind] == RightFlock) {
    DrawSprite(g, s[rightWalkerX], s[fireworkAY], Flock, s[animFrameB]);
    EndRightAt(s, FlockGone);
  }

  // Read against the camera, so the far layer holds still on the play field.
  for (const FarWindow& w : FarWindows)
    Copy(g, w.target.x, w.target.y, w.target.w, w.target.h, w.sourceX - g.f.scrollX, w.sourceY - g.f.scrollY);
  for (const Cover& c : Covers) DrawSprite(g, c.x, c.y, c.sprite, 0);

  const int a = s[animFrameA];
  for (const Spot& spot : Water) CopySpot(g, spot, a);
  s[animFrameA] = i16((a + 1) % WaterFrames);
  s[animFrameB] = i16((s[animFrameB] + 1) % CreatureFrames);
  const int b = s[animFrameB];

  if (s[leftWalkerKind] == LeftBear) {
    s[propX] = i16(s[propX] + Step);
    Save(g, s[propX], BearY, BearSave);
    DrawSprite(g, s[propX], BearY, Bear, b);
    if (s[propX] >= BearGone) s[leftWalkerKind] = LeftNone;
  } else if (s[leftWalkerKind] == LeftNone) {
    SpawnLeft(g);
  }

  switch (s[rightWalkerKind]) {
    case RightFlyer:
      FlyOn(g);
      break;
    case RightRabbit:
      DrawSprite(g, s[rightWalkerX], RabbitY, Rabbit, b);
      EndRightAt(s, RabbitGone);
      break;
    case RightNone:
      SpawnRight(g);
      break;
    default:
      break;
  }
}

}  // namespace iv::stage
