// The building site reacts to the fight: a fighter knocked back into the
// drum can sends it flying off the roof, and it later drops back in at a
// random place; a fighter jumping high near the right sets the hanging sign
// swinging. Cars, clouds and people in windows move all the while.
#include "assets/SiteRegions.h"
#include "fight/StageAnimation.h"
#include "shell/Sound.h"

namespace iv::stage {

namespace {

using namespace site;

// A fighter's right edge one walking step ahead, high in a jump.
bool NearTheSign(int x, int dirX, int width, int y) {
  return x + SignStepAhead * dirX + width >= SignReachX && y <= SignJumpY;
}

// Being hit with the left edge over the can and the feet down to its top.
bool KnocksTheCan(const Game& g, int state, int x, int y, int height) {
  const StageAnimState& s = g.stage;
  const int left = x + g.f.scrollX, bottom = y + g.f.scrollY + height;
  return state == FighterHit && left >= s[propX] && left <= s[propX] + UprightCan.w && bottom >= s[propY];
}

void DoorOneShot(Game& g) {
  StageAnimState& s = g.stage;
  const int b = s[animFrameB];
  if (s[leftWalkerKind] != 0 && b < DoorFrames) {
    CopySpot(g, Door, b);
    s[animFrameB] = i16(b + 1);
  }
  if (b == DoorFrames) {
    CopySpot(g, Door, 0);
    s[animFrameB] = 0;
    s[leftWalkerKind] = 0;
  }
  if (Rand(g, 50) == 4 && s[leftWalkerKind] == 0) s[leftWalkerKind] = 1;
}

void SwingingSign(Game& g) {
  StageAnimState& s = g.stage;
  if (s[fireworkAState] == 0) return;
  const int d = s[animFrameD];
  if (d < SignFrames) {
    CopySpot(g, Sign, d);
    s[animFrameD] = i16(d + 1);
  } else {
    Copy(g, Sign.x, Sign.y, Sign.w, Sign.h, SignRest.x, SignRest.y);
    s[animFrameD] = 0;
    s[fireworkAState] = 0;
  }
}

void DrumCan(Game& g) {
  StageAnimState& s = g.stage;
  if (s[rightWalkerKind] == CanWaiting && s[fireworkBState] == 1) {
    Restore(g, s[propX], s[propY], CanBuffer);
    s[propY] = i16(s[propY] + CanFallY);
    Save(g, s[propX], s[propY], CanBuffer);
    DrawSprite(g, s[propX], s[propY], UprightCan, 0);
    if (s[propY] < CanStandY) return;
    PlaySound(g, "ドラム缶.WAV", WavePlayOn);
    s[rightWalkerKind] = CanStanding;
    s[fireworkBState] = 0;
  } else if (s[rightWalkerKind] == CanWaiting) {
    if (Rand(g, 30) == 2) {
      s[fireworkBState] = 1;
      PlaySound(g, "ピューイ.WAV", WavePlayOn);
    }
  } else if (s[rightWalkerKind] == CanFlying) {
    Restore(g, s[propX], s[propY], CanBuffer);
    s[propX] = i16(s[propX] + CanFlyX);
    s[propY] = i16(s[propY] + CanFlyY);
    if (s[propY] < CanGoneY) {
      Save(g, s[propX], s[propY], CanBuffer);
      DrawSprite(g, s[propX], s[propY], TippedCan, 0);
    } else {
      s[propX] = i16(CanDropX + Rand(g, CanDropRange));
      s[rightWalkerKind] = CanWaiting;
      s[propY] = CanAboveY;
    }
  }
}

}  // namespace

void AnimateSite(Game& g) {
  StageAnimState& s = g.stage;
  const FightRecord& f = g.f;
  const int a = s[animFrameA];
  for (const Spot& spot : CycleSpots) CopySpot(g, spot, a);
  s[animFrameA] = i16((a + 1) % 3);

  DoorOneShot(g);

  const int c = s[animFrameC];
  for (const Spot& spot : TwoFrameSpots) CopySpot(g, spot, c);
  s[animFrameC] = i16((c + 1) % 2);

  if (s[fireworkAState] == 0 && (NearTheSign(f.heroX, f.heroDirX, f.heroWidth, f.heroY) ||
                                 NearTheSign(f.oppX, f.oppDirX, f.oppWidth, f.oppY)))
    s[fireworkAState] = 1;
  SwingingSign(g);

  if (s[rightWalkerKind] == CanStanding &&
      (KnocksTheCan(g, f.heroState, f.heroX, f.heroY, f.heroHeight) ||
       KnocksTheCan(g, f.oppState, f.oppX, f.oppY, f.oppHeight))) {
    s[rightWalkerKind] = CanFlying;
    PlaySound(g, "ドラム缶.WAV", WavePlayOn);
  }
  DrumCan(g);
}

}  // namespace iv::stage
