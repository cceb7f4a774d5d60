#include "fight/Shots.h"

#include "assets/TakbmpRegions.h"
#include "fight/FrameTick.h"
#include "fight/Hero.h"

namespace iv {

namespace {

using heropics::ClashSpark;
using heropics::Shot;

// The opponents that throw something, by OpponentNo.
struct OpponentShotPicture {
  const char* sheet;
  int w, h;
  int picX, picY, maskX, maskY;  // before oppFacing is added to the columns
};
constexpr OpponentShotPicture InkBlob{"TAKBMP", TakInk.w, TakInk.h, TakInk.x, TakInk.y, TakInk.maskX, TakInk.maskY};
constexpr OpponentShotPicture Stone{"KUMBMP", 63, 70, 460, 440, 460, 510};
constexpr OpponentShotPicture Fireball{"VDLBMP", 63, 60, 430, 440, 430, 500};

const OpponentShotPicture* ShotOf(int opponentNo) {
  switch (opponentNo) {
    case 3: return &InkBlob;
    case 4: return &Stone;
    case 6: return &Fireball;
    default: return nullptr;
  }
}

// While the round's loser has settled or a time-up stance stands, both shots
// hold still; they fly on after the next FIGHT.
bool ShotsIdle(const Game& g) {
  const FightRecord& f = g.f;
  return f.loserSettled == 1 || f.heroTimeUpDone == 1 || f.oppTimeUpDone == 1 || g.c.Paused == 1;
}

// A shot moves 24 px; once past the field's edges it is cleared and its
// timer stopped, and the tick ends.
bool FliesOn(i16& x, i16& y, i16& dir, Timer& timer) {
  x += ShotStep * dir;
  if (x > 640 || x < -100) {
    x = 0;
    y = 0;
    dir = 0;
    timer.stop();
    return false;
  }
  return true;
}

}  // namespace

void HeroShotTick(Game& g) {
  FightRecord& f = g.f;
  // 1.
  if (ShotsIdle(g)) return;
  // 2. and 3.
  if (!FliesOn(f.heroShotX, f.heroShotY, f.heroShotDir, g.t.Timer4)) return;
  // 4. The picture follows the hero's current facing.
  DrawHeroCell(g, Shot, f.heroShotX, f.heroShotY);
  // 5. A hit keeps the shot's fields; a decided round's opponent lets it fly on.
  if (!InRoundEndState(f.oppState) && BoxesMeet(f.heroShotX, f.heroShotY, Shot.w, Shot.h, f.oppX, f.oppY + f.oppHurtTop,
                                                f.oppWidth, f.oppHeight - f.oppHurtTop)) {
    f.heroHitPower = 4;
    g.t.Timer4.stop();
    f.oppMoveTicks = 0;
    f.oppState = FighterHit;
  }
  // 6. Any opponent shot counts as 91x75 here.
  if (g.t.Timer5.interval() == g.c.OpponentShotIntervalMs &&
      BoxesMeet(f.oppShotX, f.oppShotY, InkBlob.w, InkBlob.h, f.heroShotX, f.heroShotY, Shot.w, Shot.h)) {
    g.t.Timer4.stop();
    g.t.Timer5.stop();
    DrawFixedCell(g, ClashSpark, f.heroShotX, f.heroShotY);
  }
}

void OpponentShotTick(Game& g) {
  FightRecord& f = g.f;
  // 1.
  if (ShotsIdle(g)) return;
  // 2.
  const OpponentShotPicture* shot = ShotOf(g.c.OpponentNo);
  if (!shot) return;
  // 3.
  if (!FliesOn(f.oppShotX, f.oppShotY, f.oppShotDir, g.t.Timer5)) return;
  // 4.
  MaskedSheetBlt(g.s.PP, f.oppShotX, f.oppShotY, shot->w, shot->h, g.sheets.get(shot->sheet), shot->picX + f.oppFacing,
              shot->picY, shot->maskX + f.oppFacing, shot->maskY);
  // 5.
  if (!InRoundEndState(f.heroState) && BoxesMeet(f.oppShotX, f.oppShotY, shot->w, shot->h, f.heroX, f.heroY + f.heroHurtTop,
                                                 f.heroWidth, f.heroHeight - f.heroHurtTop)) {
    f.oppHitPower = 4;
    g.t.Timer5.stop();
    f.heroPoseShown = 0;
    f.heroState = FighterHit;
  }
  // 6. The hero shot counts as 60 px high against the fireball.
  const int heroShotH = g.c.OpponentNo == 6 ? 60 : Shot.h;
  if (g.t.Timer4.interval() == g.c.HeroShotIntervalMs &&
      BoxesMeet(f.oppShotX, f.oppShotY, shot->w, shot->h, f.heroShotX, f.heroShotY, Shot.w, heroShotH)) {
    g.t.Timer4.stop();
    g.t.Timer5.stop();
    DrawFixedCell(g, ClashSpark, f.oppShotX, f.oppShotY);
  }
}

}  // namespace iv
