// The bridge at night beside the park: the pirate ship swings, the roller
// coaster runs, the crowd fidgets, walkers cross from either side and two
// fireworks rise and burst, each on its own.
#include <algorithm>

#include "assets/BridgeRegions.h"
#include "fight/StageAnimation.h"

namespace iv::stage {

namespace {

using namespace bridge;

// A crossing walker by its kind 1..3; none for any other value.
const Walker* Kind(const Walker (&table)[3], int kind) { return kind >= 1 && kind <= 3 ? &table[kind - 1] : nullptr; }

// Both fireworks run one state machine over their own fields. Firework A
// rises on its turn and saves its box again in every state it draws in;
// firework B rises earlier in the tick and keeps the box of its last rise.
struct Firework {
  StageVar state, x, y;
  const Rect& save;
  bool isA;
};
const Firework A{fireworkAState, propY, fireworkAY, BoxSaveA, true};
const Firework B{fireworkBState, fireworkBX, fireworkBY, BoxSaveB, false};

void Draw(Game& g, const Firework& fw, const InBox& pic, int k) {
  const StageAnimState& s = g.stage;
  DrawSprite(g, s[fw.x] + pic.dx, s[fw.y] + pic.dy, pic.sprite, k);
}

void RiseBox(Game& g, const Firework& fw, int drift) {
  StageAnimState& s = g.stage;
  s[fw.y] = i16(s[fw.y] - Rise);
  s[fw.x] = i16(s[fw.x] + drift);
  Save(g, s[fw.x], s[fw.y], fw.save);
}

// Steps 4 and 5: the box of the last tick wiped, and a finished firework
// made ready for a new launch.
void WipeBox(Game& g, const Firework& fw) {
  StageAnimState& s = g.stage;
  if (s[fw.state] == Idle) return;
  Restore(g, s[fw.x], s[fw.y], fw.save);
  if (!fw.isA && s[fw.state] == Rising) {
    s[fw.y] = i16(s[fw.y] - Rise);
    s[fw.x] = i16(s[fw.x] + Rand(g, 2) - 1);
    Save(g, s[fw.x], s[fw.y], fw.save);
  }
  if (s[fw.state] == Done) s[fw.state] = Idle;
}

// Firework B is launched after A has drawn on the same tick, so where their
// boxes overlap its fresh save holds A's picture, which B's restores would
// then paste back into the sky for good. That part of B's buffer is taken
// from A's instead, which holds what lies under A's picture.
void KeepAOutOfB(Game& g) {
  const StageAnimState& s = g.stage;
  if (s[A.state] == Idle) return;
  const int ax = s[A.x], ay = s[A.y], bx = s[B.x], by = s[B.y];
  const int left = std::max({ax, bx, 0}), top = std::max({ay, by, 0});
  const int right = std::min({ax + BoxW, bx + BoxW, g.s.BACK.width()});
  const int bottom = std::min({ay + BoxH, by + BoxH, g.s.BACK.height()});
  if (right <= left || bottom <= top) return;
  Copy(g, BoxSaveB.x + left - bx, BoxSaveB.y + top - by, right - left, bottom - top, BoxSaveA.x + left - ax,
       BoxSaveA.y + top - ay);
}

void ActFirework(Game& g, const Firework& fw) {
  StageAnimState& s = g.stage;
  const int state = s[fw.state];
  if (state == Idle) {
    if (Rand(g, SpawnChance) != SpawnDraw) return;
    s[fw.state] = Rising;
    s[fw.x] = i16(LaunchX + Rand(g, LaunchRange));
    s[fw.y] = LaunchY;
    Save(g, s[fw.x], s[fw.y], fw.save);
    if (!fw.isA) KeepAOutOfB(g);
    return;
  }
  if (fw.isA) {
    if (state == Rising) RiseBox(g, fw, Rand(g, 3) - 1);
    else if (state < Done) Save(g, s[fw.x], s[fw.y], fw.save);
  }
  switch (state) {
    case Rising:
      Draw(g, fw, Rocket, 0);
      // The burst height is drawn afresh on every tick of the rise.
      if (s[fw.y] <= -Rand(g, BurstRange)) s[fw.state] = Flash;
      break;
    case Flash:
      Draw(g, fw, FlashPic, 0);
      s[fw.state] = Burst;
      break;
    case Burst:
      Draw(g, fw, BurstPic, 0);
      s[fw.state] = i16(BigBurst + Rand(g, 3));
      break;
    case Fading:
      Draw(g, fw, FadingPic, 0);
      s[fw.state] = Done;
      break;
    default:
      if (state >= BigBurst && state <= BigBurstLast) {
        Draw(g, fw, BigBurstPic, state - BigBurst);
        s[fw.state] = Fading;
      }
      break;
  }
}

// One ping-pong counter: on by its step, turned at either end.
void PingPong(StageAnimState& s, StageVar frame, StageVar step, int last) {
  s[frame] = i16(s[frame] + s[step]);
  if (s[frame] == last || s[frame] == 0) s[step] = i16(-s[step]);
}

}  // namespace

void AnimateBridge(Game& g) {
  StageAnimState& s = g.stage;
  // The first tick after FIGHT starts both rides moving forward.
  if (s[animFrameC] == 0) {
    s[animFrameC] = 1;
    s[animStepA] = 1;
  }
  const Walker* left = Kind(FromLeft, s[leftWalkerKind]);
  if (left) Restore(g, s[propX], left->y, left->save);
  if (const Walker* right = Kind(FromRight, s[rightWalkerKind])) {
    Restore(g, s[rightWalkerX], right->y, right->save);
    s[rightWalkerX] = i16(s[rightWalkerX] - Step);
    Save(g, s[rightWalkerX], right->y, right->save);
  }
  WipeBox(g, A);
  WipeBox(g, B);

  CopySpot(g, Ship, s[animFrameB]);
  CopySpot(g, Coaster, s[animFrameA]);
  PingPong(s, animFrameB, animFrameC, ShipLast);
  PingPong(s, animFrameA, animStepA, CoasterLast);

  for (const Spot& spot : Crowd) CopySpot(g, spot, s[animFrameD]);
  s[animFrameD] = i16(Rand(g, CrowdPoses));

  ActFirework(g, A);
  ActFirework(g, B);

  const int b = s[animFrameB];
  if (left) {
    s[propX] = i16(s[propX] + Step);
    Save(g, s[propX], left->y, left->save);
    DrawSprite(g, s[propX], left->y, left->sprite, b);
    if (s[propX] >= LeftGone) s[leftWalkerKind] = 0;
  } else if (Rand(g, SpawnChance) == SpawnDraw) {
    s[leftWalkerKind] = i16(Rand(g, 3) + 1);
    s[propX] = LeftEntry;
  }
  if (const Walker* right = Kind(FromRight, s[rightWalkerKind])) {
    DrawSprite(g, s[rightWalkerX], right->y, right->sprite, b);
    if (s[rightWalkerX] <= right->gone) s[rightWalkerKind] = 0;
  } else if (Rand(g, SpawnChance) == SpawnDraw) {
    s[rightWalkerKind] = i16(Rand(g, 3) + 1);
    s[rightWalkerX] = RightEntry;
  }
}

}  // namespace iv::stage
