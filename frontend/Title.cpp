/*
 * Plays the title sequence on TIPIC from three timers, then hands over to mode select. EnterTitle
 * resets the run and starts Timer11, whose LogoIntroTick steps logoPhase from 0 to 7, reusing the
 * same few counters with different meanings, until EndLogoIntro swaps Timer11 for Timer9 and
 * Timer10. From then on TitleParadeTick composes background and caption in BG, and TitleFlyersTick
 * copies BG to TIPIC and draws the birds on top. LeaveTitle can come at either stage, so it checks
 * each timer. BackToTitle clears a run and ends in ContinueOrTitle.
 */
#include "frontend/Title.h"

#include "assets/FrontRegions.h"
#include "fight/ContinueScreen.h"
#include "fight/StatusPanel.h"
#include "frontend/FreeBattle.h"
#include "frontend/ModeSelect.h"
#include "shell/Dialogs.h"
#include "shell/Menus.h"
#include "shell/Pause.h"
#include "shell/Sound.h"

namespace iv {

namespace {

// One strip phase of the intro: a 32-row line opening from its middle.
struct LogoStrip {
  SheetRect src;     // the line in ROGO
  int atX, centreY;  // on TIPIC
  int srcCentre;     // source row of the line's middle
  int holdCount;
};
// Indexed directly by logoPhase, so the empty row 1 must stay or later phases would take the wrong
// line.
constexpr LogoStrip kLogoStrips[5] = {
    {RogoPresents, 127, 205, 282, 20},   // phase 0
    {},                                  // phase 1 closes with a box
    {RogoHeroName, 206, 150, 282, 10},   // phase 2
    {RogoSmallWord, 302, 195, 284, 10},  // phase 3
    {RogoGameTitle, 184, 235, 280, 20},  // phase 4
};

constexpr int kFaceAtX = 212, kFaceAtY = 40;
constexpr int kFaceWindowEnd = 1272;  // x of frame 6, the final still
constexpr int kCreditStartY = 430;

// Cuts source and target about their own middles by the same half height, so the line is
// uncovered, not stretched. At size 32 and srcCentre 282 it copies source rows 266 to 297.
void DrawStrip(Game& g, const LogoStrip& s, int size) {
  if (size <= 0) return;
  BitBlt(g.s.TIPIC, s.atX, s.centreY - size / 2, s.src.w, size, g.sheets.get("ROGO"), s.src.x, s.srcCentre - size / 2,
         Rop::SrcCopy);
}

// Phases 0, 2, 3 and 4.
void StripPhase(Game& g) {
  TitleState& t = g.title;
  // The size runs 0, 4 and so on to 32, then the line is held. With holdCount 20 the full line is
  // drawn on 19 ticks and the 20th moves on without drawing.
  if (t.logoSize > 30) {
    ++t.logoHold;
    if (t.logoHold == kLogoStrips[t.logoPhase].holdCount) {
      // Read before the phase is stepped. Phase 1 has to start from size 0, while phases 3, 4 and
      // 5 start from 4.
      const bool presents = t.logoPhase == 0;
      ++t.logoPhase;
      t.logoHold = 0;
      t.logoSize = 0;
      if (presents) return;  // phase 1 begins at its next tick
      // The new phase's first strip has height 0: nothing shows, but it grows.
      t.logoSize += 4;
      return;
    }
  }
  DrawStrip(g, kLogoStrips[t.logoPhase], t.logoSize);
  if (t.logoSize < 31) t.logoSize += 4;
}

// Phases 1 and 5: white boxes close over the lines from their middles.
void ClosingPhase(Game& g) {
  TitleState& t = g.title;
  // The last box drawn has s = 30, well past the 16 rows a full line takes on each side of its
  // middle. logoLoops is cleared because phase 6 counts with it from 0.
  if (t.logoSize >= 31) {
    ++t.logoPhase;
    t.logoHold = 0;
    t.logoLoops = 0;
    t.logoSize = 0;
    return;
  }
  const int s = t.logoSize;
  const Pixel white = QBColor(15);
  if (t.logoPhase == 1) {
    g.s.TIPIC.fillBox(127, 205 - s, 529, 205 + s, white);
  } else {
    g.s.TIPIC.fillBox(206, 150 - s, 430, 150 + s, white);
    g.s.TIPIC.fillBox(302, 195 - s, 333, 195 + s, white);
    g.s.TIPIC.fillBox(184, 235 - s, 451, 235 + s, white);
  }
  if (t.logoSize < 31) t.logoSize += 2;
}

void DrawCredit(Game& g) {
  BitBlt(g.s.TIPIC, 202, g.title.logoLoops, RogoCredit.w, RogoCredit.h, g.sheets.get("ROGO"), RogoCredit.x,
         RogoCredit.y, Rop::SrcCopy);
}

// Phase 6: the face animation, then the final still with the credit sliding up.
void FacePhase(Game& g) {
  TitleState& t = g.title;
  Surface& rogo = g.sheets.get("ROGO");
  // Shows three neighbouring frames in turn, three times over, then slides on by one frame:
  // logoHold is the frame within the window, logoLoops the round, logoSize the window's x. Each
  // window lasts 9 ticks.
  if (t.logoSize < kFaceWindowEnd) {
    // All three values must match, so the sound starts once, on the fourth tick, as the first
    // window begins its second round.
    if (t.logoSize == 0 && t.logoHold == 0 && t.logoLoops == 1) PlaySound(g, "ザザー.WAV", WavePlayOn);
    BitBlt(g.s.TIPIC, kFaceAtX, kFaceAtY, RogoFrameW, RogoFrameH, rogo, t.logoSize + RogoFrameW * t.logoHold, 0,
           Rop::SrcCopy);
    ++t.logoHold;
    if (t.logoHold > 2) {
      t.logoHold = 0;
      ++t.logoLoops;
    }
    if (t.logoLoops == 3) {
      t.logoSize = i16(t.logoSize + RogoFrameW);
      t.logoLoops = 0;
    }
    return;
  }
  // Runs once: logoLoops is 0 when the last window ends, and from here on it holds the credit's y
  // instead.
  if (t.logoLoops == 0) {
    BitBlt(g.s.TIPIC, kFaceAtX, kFaceAtY, RogoFrameW, RogoFrameH, rogo, kFaceWindowEnd, 0, Rop::SrcCopy);
    BitBlt(g.s.TIPIC, 165, 280, RogoMakerLogo.w, RogoMakerLogo.h, rogo, RogoMakerLogo.x, RogoMakerLogo.y,
           Rop::SrcCopy);
    t.logoLoops = kCreditStartY;
    t.logoHold = 0;
    // What is drawn stands on the screen while the voice holds everything.
    g.s.TIPIC.refresh();
    PlaySound(g, "臭魂？.WAV", WaveWait);
  }
  if (t.logoLoops > 340) {
    DrawCredit(g);
    t.logoLoops = i16(t.logoLoops - 3);
    return;
  }
  // The credit has risen from 430 to 340 by now. It is drawn there once, takes a last step to 337
  // and rests, until the 20th count moves on to phase 7.
  ++t.logoHold;
  if (t.logoHold != 20) {
    DrawCredit(g);
    if (t.logoLoops > 339) t.logoLoops = i16(t.logoLoops - 3);
    return;
  }
  t.logoPhase = 7;
  t.logoHold = 0;
  t.logoLoops = 0;
}

void StartFlyer(Game& g, TitleFlyer& bird, int x, int y, int dir) {
  bird.x = i16(x);
  bird.y = i16(y);
  bird.dir = i16(dir);
  bird.turnAt = i16(g.RandomBelow(20));
}

// Phase 7: the intro is over; the animated title and its music begin.
void EndLogoIntro(Game& g) {
  TitleState& t = g.title;
  // Stopped first, since logoPhase goes back to 0 and a further tick would play the intro again.
  g.t.Timer11.stop();
  t.logoSize = 0;
  t.logoPhase = 0;
  Surface& sheet = g.sheets.get("TITLE");
  BitBlt(g.s.TIPIC, 0, 0, 636, 480, sheet, TitleBackground.x, TitleBackground.y, Rop::SrcCopy);
  // BG gets the background too: Timer9's interval is 1 and Timer10's 100, so the birds' tick
  // copies BG before the parade tick has filled it.
  BitBlt(t.BG, 0, 0, 636, 480, sheet, TitleBackground.x, TitleBackground.y, Rop::SrcCopy);
  g.t.Timer9.start(1);
  g.t.Timer10.start(100);
  StartSceneMusic(g, 0);
  StartFlyer(g, t.titleFlyerA, 640, 100, +1);
  StartFlyer(g, t.titleFlyerB, -100, 400, -1);
}

void MoveFlyer(TitleFlyer& bird, int dx) {
  bird.x = i16(bird.x + dx);
  bird.y = i16(bird.y + 16 * bird.dir);
  bird.ticks = SaturatingAdd(bird.ticks, 1);
}

void TurnFlyer(Game& g, TitleFlyer& bird) {
  // One turn is enough at an edge: the next 16-pixel step takes back the one that crossed it, as
  // from 496 to 480, which no longer counts as outside. With turnAt 0 the bird turns again after
  // one move.
  if (bird.y > 480 || bird.y < -60 || bird.ticks > bird.turnAt) {
    bird.dir = i16(-bird.dir);
    bird.turnAt = i16(g.RandomBelow(20));
    bird.ticks = 0;
  }
}

void FlapWings(TitleFlyer& bird) {
  if (bird.dir == 1) bird.wing = 0;
  else bird.wing = i16(bird.wing == 0 ? 1 : 0);
}

void DrawFlyer(Game& g, const Surface& sheet, const TitleFlyer& bird, int picX, int maskX) {
  const int y = TitleBirdY + TitleFlyerH * bird.wing;
  MaskedBlt(g.s.TIPIC, bird.x, bird.y, TitleFlyerW, TitleFlyerH, sheet, picX, y, maskX, y);
}

}  // namespace

void EnterTitle(Game& g) {
  TitleState& t = g.title;
  t.titleShown = 1;
  g.s.TIPIC.clear(QBColor(15));
  g.pf.ui->setMousePointer("TIPIC", "Image1");

  g.c.Continues = 2;
  t.endingShown = 0;
  g.menu.PAUSEYO.checked = false;
  for (int n = 1; n <= 6; ++n) g.run.oppBeaten[std::size_t(n)] = 0;

  MenusAtTitle(g);
  g.c.ScreenMode = ModeTitle;

  t.paradeIndex = 0;
  t.paradeTicks = 0;
  g.s.TIPIC.setVisible(true);
  g.pf.ui->showMainWindow();

  g.f.heroX = 0;
  g.f.heroY = 0;
  g.c.Paused = 0;

  g.t.Timer11.start(1);
}

void LogoIntroTick(Game& g) {
  TitleState& t = g.title;
  if (t.logoIntroArmed == 0) {
    if (t.logoPhase == 0 && t.logoSize == 0 && t.logoHold == 0 && t.logoLoops == 0) {
      t.logoIntroArmed = 1;
    } else {
      // An intro left midway: clear it, and the next tick starts afresh.
      t.logoPhase = t.logoSize = t.logoHold = t.logoLoops = 0;
      return;
    }
  }
  switch (t.logoPhase) {
    case 0: case 2: case 3: case 4: StripPhase(g); break;
    case 1: case 5: ClosingPhase(g); break;
    case 6: FacePhase(g); break;
    default: EndLogoIntro(g); break;
  }
  g.s.TIPIC.refresh();
}

void TitleFlyersTick(Game& g) {
  TitleState& t = g.title;
  Surface& sheet = g.sheets.get("TITLE");
  BitBlt(g.s.TIPIC, 0, 0, 640, 480, t.BG, 0, 0, Rop::SrcCopy);
  DrawFlyer(g, sheet, t.titleFlyerA, TitleBirdAPicX, TitleBirdAMaskX);
  DrawFlyer(g, sheet, t.titleFlyerB, TitleBirdBPicX, TitleBirdBMaskX);
  MoveFlyer(t.titleFlyerA, -16);
  MoveFlyer(t.titleFlyerB, +16);
  TurnFlyer(g, t.titleFlyerA);
  TurnFlyer(g, t.titleFlyerB);
  // A's 47th move brings it from 640 to -112, and B's from -100 to 652. Each comes back at its
  // starting side at a new height, with its dir kept.
  if (t.titleFlyerA.x < -100) {
    t.titleFlyerA.x = 640;
    t.titleFlyerA.y = i16(g.RandomBelow(480));
  }
  if (t.titleFlyerB.x > 640) {
    t.titleFlyerB.x = -100;
    t.titleFlyerB.y = i16(g.RandomBelow(480));
  }
  FlapWings(t.titleFlyerA);
  FlapWings(t.titleFlyerB);
  // The next tick copies the whole background over the drawing first, and
  // whatever shows TIPIC after the title clears it.
  g.s.TIPIC.refreshBeforeRedraw();
}

void TitleParadeTick(Game& g) {
  TitleState& t = g.title;
  Surface& sheet = g.sheets.get("TITLE");
  // Draws in BG, not TIPIC, so the picture shows at the next flyer tick, beneath the birds.
  // Starting from the bare background keeps the jittered copies from piling up.
  BitBlt(t.BG, 0, 0, 640, 480, sheet, TitleBackground.x, TitleBackground.y, Rop::SrcCopy);
  const int jitterX = g.RandomBelow(3) - 1;
  const int jitterY = g.RandomBelow(3) - 1;
  const ParadePicture& p = TitleParade[t.paradeIndex];
  MaskedBlt(t.BG, p.x + 2 * jitterX, p.y + 2 * jitterY, p.w, p.h, sheet, p.picX, p.picY, p.maskX, p.maskY);
  // Each picture gets 60 ticks, counts 0 to 59. The index stops at 5, so the sixth picture stays
  // up.
  if (t.paradeTicks == 59) {
    t.paradeTicks = 0;
    if (t.paradeIndex < 5) ++t.paradeIndex;
  } else {
    ++t.paradeTicks;
  }
}

void LeaveTitle(Game& g) {
  TitleState& t = g.title;
  if (t.endingShown == 1) return;
  g.pf.ui->setMousePointer("TIPIC", "hourglass");

  // EndLogoIntro starts Timer9 together with the title music, so a running Timer9 also means there
  // is music to stop.
  if (g.t.Timer9.running()) {
    g.t.Timer9.stop();
    g.c.BgmLoopOn = 0;
    StopBgm(g);
  }
  if (g.t.Timer10.running()) g.t.Timer10.stop();
  if (g.t.Timer11.running()) g.t.Timer11.stop();

  g.f.heroX = 0;
  g.f.heroY = 0;
  // Comes after the timers are stopped, as their ticks fetch these two sheets.
  g.sheets.unload("ROGO");
  g.sheets.unload("TITLE");

  g.c.BgmFile = g.c.BgmTable[10];
  StartBgm(g, g.c.BgmFile);
  g.c.BgmLoopOn = 1;

  g.menu.GOTIT.enabled = true;
  g.menu.changed();
  t.endingShown = 0;
  g.f.sequenceStep = 0;
  g.f.bannerY = 0;
  g.c.OpponentNo = 1;
  g.c.ScreenMode = ModeSelect;
  g.c.WinCount = g.c.LoseCount = g.c.DrawCount = 0;
  g.story.sceneTick = 0;
  g.story.storyStep = StoryPreFightNext;
  g.story.scenePhase = 0;
  g.c.Score = 0;

  g.panel.ENEMYFACE.clear(Black);
  g.f.roundTime = 99;
  TIMER_NUM(g);

  Surface& p1 = g.s.Picture1;
  PutOutRoundLamps(g);
  Surface& face = g.sheets.get("FACE");
  BitBlt(p1, 12, 15, 32, 32, face, 0, 460, Rop::SrcCopy);
  BitBlt(p1, 592, 15, 32, 32, face, 32, 460, Rop::SrcCopy);
  BitBlt(p1, 446, 0, 138, 22, g.sheets.get("DORBMP"), 0, 1210, Rop::SrcCopy);

  g.panel.show(false);
  g.panel.changed();
  g.pf.ui->freeBattlePanelChanged();
  SetHScroll1(g, 0);
  g.c.OpponentNo = 1;
  g.c.StageNo = 1;
  g.c.StrengthLevel = 1;

  // Painted while TIPIC still covers the window, so mode select appears finished when TIPIC is
  // hidden.
  PaintModeSelectEntry(g, true);

  g.s.TIPIC.setVisible(false);
  g.pf.ui->setMousePointer("TIPIC", "default");
  g.pf.ui->setMousePointer("PP", "default");

  t.titleShown = 0;
  g.c.ScreenMode = ModeSelect;
  g.c.WinCount = g.c.LoseCount = g.c.DrawCount = 0;
  g.modeSelect.iconPressed = 0;
  g.modeSelect.iconHover = 0;

  MenusAtModeSelect(g);

  g.s.PP.refresh();
  g.t.titi.start(10);
}

void BackToTitle(Game& g) {
  // The pause comes before the question, so the fight holds still while the player decides.
  if (g.c.ScreenMode == ModeFight) {
    g.c.Paused = 1;
    ApplyPause(g);
  }
  g.c.MessageNo = ConfirmTitle;
  FORM20(g);
  if (g.c.ConfirmAnswer == ReplyNo) return;

  if (g.c.BgmLoopOn == 1) StopBgm(g);

  g.t.titi.stop();
  g.panel.enabled = false;
  g.panel.show(false);
  g.panel.changed();
  g.pf.ui->freeBattlePanelChanged();
  if (g.t.FIRE.interval() == 10) g.t.FIRE.stop();

  for (Timer* timer : {&g.t.Timer1, &g.t.Timer2, &g.t.Timer4, &g.t.Timer5, &g.t.Timer6, &g.t.Timer8}) timer->stop();

  g.f.heroRoundWins = 0;
  g.f.oppRoundWins = 0;
  g.story.storyStep = StoryPreFightNext;
  for (int n = 0; n <= 6; ++n) g.run.oppBeaten[std::size_t(n)] = 0;
  g.c.Score = 0;
  g.c.ScreenMode = ModeTitle;

  if (g.t.Timer7.running()) g.t.Timer7.stop();

  // TIPIC is the front surface whenever it is visible.
  g.title.paradeIndex = 0;
  g.title.paradeTicks = 0;
  g.f.heroX = 0;
  g.f.heroY = 0;

  ContinueOrTitle(g);
}

}  // namespace iv
