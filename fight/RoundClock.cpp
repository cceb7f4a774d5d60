#include "fight/RoundClock.h"

#include "assets/MojiRegions.h"
#include "fight/StatusPanel.h"
#include "shell/Sound.h"

namespace iv {

namespace {

// Where TIME UP stands on PP.
constexpr int TimeUpAtX = 170, TimeUpAtY = 64;

}  // namespace

void RoundClockTick(Game& g) {
  FightRecord& f = g.f;
  // The count stands still during a pause.
  if (g.c.Paused == 1) return;
  // Each tick shows the count before lowering it, so 99 stays up for two seconds.
  TIMER_NUM(g);
  f.roundTime -= 1;
  if (f.roundTime != -1) return;

  f.roundTime = 0;
  TIMER_NUM(g);
  g.s.Picture1.refresh();
  StopSceneMusic(g);
  g.c.ScreenMode = ModeBusy;
  const moji::Sprite& word = moji::TimeUp;
  MaskedBlt(g.s.PP, TimeUpAtX, TimeUpAtY, word.w, word.h, g.sheets.get("MOJI"), word.picX, word.picY, word.maskX,
            word.maskY);
  g.s.PP.refresh();
  // Nothing else runs until the announcer has finished.
  PlaySound(g, "TIMEUP.WAV", WaveWait);
  // The word stays on screen until the next frame refreshes PP.
  BitBlt(g.s.PP, TimeUpAtX, TimeUpAtY, word.w, word.h, g.s.BACK, f.scrollX + TimeUpAtX, f.scrollY + TimeUpAtY,
         Rop::SrcCopy);
  f.loserSettled = 0;
  f.heroMoveStep = 0;
  f.heroShiftX = 0;
  f.heroPoseShown = 0;
  f.oppMoveStep = 0;
  f.oppShiftX = 0;
  f.oppPoseShown = 0;
  f.oppMoveTicks = 0;
  g.t.Timer1.stop();
  // The fighters' own steps play the poses out and hand the round over.
  if (f.heroLife > f.oppLife) {
    f.heroState = FighterVictory;
    f.oppState = FighterTimeOver;
  } else if (f.heroLife < f.oppLife) {
    f.oppState = FighterVictory;
    f.heroState = FighterTimeOver;
    CountTo99(g.c.LoseCount);
  } else {
    f.heroState = FighterTimeOver;
    f.oppState = FighterTimeOver;
  }
}

}  // namespace iv
