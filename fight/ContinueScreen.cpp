#include "fight/ContinueScreen.h"

#include "assets/DorbmpRegions.h"
#include "assets/ShedRegions.h"
#include "dialogs/Ranking.h"
#include "fight/BoutManager.h"
#include "fight/StatusPanel.h"
#include "frontend/Title.h"
#include "shell/Dialogs.h"
#include "shell/Sound.h"

namespace iv {

namespace {

constexpr int FadeTicks = 16;
constexpr int SlapSubTick = 13;  // the sub-tick of the slap; 10..12 squash the number
constexpr int LastStep = 10;     // the step that shows 0

// The hero's pictures of this screen are drawn alone onto black.
void HeroPicture(Game& g, const SheetSprite& s, int x, int y) {
  BitBlt(g.s.PP, x, y, s.w, s.h, g.sheets.get("DORBMP"), s.x + g.f.heroFacing, s.y, Rop::SrcInvert);
}

void GameOver(Game& g) {
  Surface& pp = g.s.PP;
  pp.clear(Black);
  PlaySound(g, "ウォォ.WAV", WavePlayOn);
  HeroPicture(g, DorLying, 240, g.f.heroY + 50);
  g.t.Timer7.stop();
  const shed::Rect& r = shed::GameOver;
  BitBlt(pp, shed::GameOverAtX, shed::GameOverAtY, r.w, r.h, g.sheets.get("SHED"), r.x, r.y, Rop::SrcCopy);
  pp.refresh();
}

void CountdownTick(Game& g) {
  FightRecord& f = g.f;
  Surface& pp = g.s.PP;
  Surface& sheet = g.sheets.get("SHED");
  // 1.
  const shed::Rect& plate = shed::CreditPlate;
  BitBlt(pp, shed::CreditAtX, shed::CreditAtY, plate.w, plate.h, sheet, plate.x, plate.y, Rop::SrcCopy);
  CREDIT_NUM(g);
  // 2. The mask blacks out the last tick's title, and the new one goes on
  // that black: the title shakes without a background to restore.
  const shed::Rect& t = shed::Title;
  BitBlt(pp, shed::TitleAtX - f.oppX, shed::TitleAtY - f.oppY, t.w, t.h, sheet, t.x, shed::TitleMaskY, Rop::SrcAnd);
  f.oppX = i16(g.RandomBelow(3));
  f.oppY = i16(g.RandomBelow(3));
  BitBlt(pp, shed::TitleAtX - f.oppX, shed::TitleAtY - f.oppY, t.w, t.h, sheet, t.x, t.y, Rop::SrcInvert);
  // 3.
  pp.fillBox(270, f.heroY, 375, f.heroY + 115, Black);
  // 4.
  if (f.scrollX != SlapSubTick) HeroPicture(g, DorGuard, 270 + f.oppX, f.heroY + f.oppY);
  // 5.
  if (f.scrollX > 9) {
    if (f.scrollX == SlapSubTick) {
      // The number box keeps the last squash frame on this tick.
      f.scrollX = 0;
      ++f.scrollY;
      PlaySound(g, "バシッ.WAV", WavePlayOn);
      HeroPicture(g, DorHit, 270, f.heroY);
    } else {
      const int frame = f.scrollX - 10;
      BitBlt(pp, shed::NumberAtX, shed::NumberAtY, shed::NumberSize, shed::NumberSize, sheet,
             shed::SquashX + shed::NumberSize * frame, shed::SecondRowY, Rop::SrcCopy);
    }
    pp.refresh();
    ++f.scrollX;
    return;
  }
  // 6.
  ++f.scrollX;
  BitBlt(pp, shed::NumberAtX, shed::NumberAtY, shed::NumberSize, shed::NumberSize, sheet, shed::NumberX(f.scrollY),
         shed::NumberY(f.scrollY), Rop::SrcCopy);
  pp.refresh();
  if (f.scrollY == LastStep) GameOver(g);
}

// A continue: the same opponent on the same stage from round 1.
void TakeContinue(Game& g) {
  FightRecord& f = g.f;
  // 1.
  --g.c.Continues;
  // 2.
  g.s.PP.clear(Black);
  g.s.PP.refresh();
  // The screen is no longer the continue screen: a click or a key during the
  // continued bout's VS intro must not be taken for an answer to it.
  g.c.ScreenMode = ModeBusy;
  // 3.
  f.roundNumber = 1;
  StopSceneMusic(g);
  f.heroRoundWins = 0;
  f.oppRoundWins = 0;
  g.c.Score = 0;
  // 4. to 5.
  PutOutRoundLamps(g);
  SCORE_NUM(g);
  ROUND_NUM(g);
  // 6.
  g.sheets.unload("SHED");
  // 7.
  g.pf.ui->setMousePointer("PP", "Image1");
  // 8. storyStep is still StoryAfterWinNext: no pre-fight scene, the VS intro.
  AdvanceBout(g);
}

void GoBackToTitle(Game& g) {
  // 1.
  g.pf.ui->setMousePointer("PP", "hourglass");
  g.c.Score = 0;
  SCORE_NUM(g);
  // 2.
  UnloadBoutSheets(g);
  // 3.
  for (Timer* t : {&g.t.Timer1, &g.t.Timer2, &g.t.Timer4, &g.t.Timer5, &g.t.Timer8})
    if (t->running()) t->stop();
  // 4.
  StopSceneMusic(g);
  // 5.
  g.s.TIPIC.setVisible(true);
  g.f.heroX = 0;
  g.f.heroY = 0;
  g.title.paradeIndex = 0;
  g.title.paradeTicks = 0;
  g.pf.ui->setMousePointer("PP", "default");
  g.title.logoIntroArmed = 0;
  // 6.
  EnterTitle(g);
  g.f.continueScreenUp = 0;
}

}  // namespace

void ContinueTick(Game& g) {
  FightRecord& f = g.f;
  // 1.
  f.continueScreenUp = 1;
  // 2.
  if (ConfirmDialogVisible(g) || f.roundNumber == 1 || g.title.titleShown == 1) return;
  // 3.
  if (f.sequenceStep < FadeTicks) {
    Surface& pp = g.s.PP;
    Surface& sheet = g.sheets.get("SHED");
    const shed::Rect& d = shed::Dither;
    for (int y : {0, 90, 180, 270}) BitBlt(pp, f.sequenceStep - 10, y, d.w, d.h, sheet, d.x, d.y, Rop::SrcAnd);
    if (g.c.Continues != -1) {
      const shed::Rect& t = shed::Title;
      MaskedBlt(pp, shed::TitleAtX, shed::TitleAtY, t.w, t.h, sheet, t.x, t.y, t.x, shed::TitleMaskY);
    }
    pp.refresh();
    ++f.sequenceStep;
    return;
  }
  // 4.
  if (g.c.Continues == -1) {
    GameOver(g);
    return;
  }
  // 5.
  CountdownTick(g);
}

void ContinueOrTitle(Game& g) {
  FightRecord& f = g.f;
  // 1.
  if (g.t.Timer7.running() && f.sequenceStep != FadeTicks) return;
  if (HiscoreEntryVisible(g)) return;
  // 2.
  if (g.c.BgmLoopOn != 0) StopSceneMusic(g);
  // 3.
  if (g.t.Timer7.running()) {
    f.continueScreenUp = 0;
    g.t.Timer7.stop();
    if (g.c.Continues != -1) {
      TakeContinue(g);
      return;
    }
  } else {
    f.continueScreenUp = 0;
  }
  // 4.
  GoBackToTitle(g);
}

}  // namespace iv
