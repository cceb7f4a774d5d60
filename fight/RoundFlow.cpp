#include "fight/RoundFlow.h"

#include <algorithm>

#include "assets/FaceRegions.h"
#include "assets/MojiRegions.h"
#include "fight/BoutManager.h"
#include "fight/StatusPanel.h"
#include "shell/Dialogs.h"
#include "shell/Menus.h"
#include "shell/Sound.h"

namespace iv {

namespace {

constexpr int BannerStep = 32;   // pixels a banner slides per tick
constexpr int BannerParked = -80;
constexpr int BannerRest = 58;   // a banner sliding in stops once it is this low
constexpr int NarrowBannerX = 170, WideBannerX = 145;

// The opponents' name voices by OpponentNo.
constexpr const char* NameVoices[6] = {"MUTARO.WAV", "JENIF.WAV", "TAKOM.WAV", "KUME-O.WAV", "ｲﾖｺﾂ.WAV", "VENDREL.WAV"};
// The number said after "ROUND" in rounds 1 to 3.
constexpr const char* RoundWords[3] = {"ONE.WAV", "TWO.WAV", "THREE.WAV"};

int OpponentIndex(const Game& g) { return std::clamp<int>(g.c.OpponentNo, 1, 6); }

void RestoreField(Game& g) {
  BitBlt(g.s.PP, 0, 0, g.s.PP.width(), g.s.PP.height(), g.s.BACK, g.f.scrollX, g.f.scrollY, Rop::SrcCopy);
}

void RestoreArea(Game& g, int x, int y, int w, int h) {
  BitBlt(g.s.PP, x, y, w, h, g.s.BACK, g.f.scrollX + x, g.f.scrollY + y, Rop::SrcCopy);
}

void DrawMoji(Game& g, const moji::Sprite& s, int x, int y) {
  MaskedBlt(g.s.PP, x, y, s.w, s.h, g.sheets.get("MOJI"), s.picX, s.picY, s.maskX, s.maskY);
}

void DrawFace(Game& g, const face::Sprite& s, int x, int y) {
  MaskedBlt(g.s.PP, x, y, s.w, s.h, g.sheets.get("FACE"), s.picX, s.picY, s.maskX, s.maskY);
}

// One slide step of a banner: the band it stood on is restored from BACK,
// then it is drawn one step further and shown.
void Slide(Game& g, const moji::Sprite& banner, int x, int step) {
  RestoreArea(g, x, g.f.bannerY, banner.w, 80);
  g.f.bannerY = i16(g.f.bannerY + step);
  DrawMoji(g, banner, x, g.f.bannerY);
  g.s.PP.refresh();
}

// One step of the VS intro's faces, in from both sides or out again: the
// whole field is restored, then both faces drawn at the new offset and shown.
void SlideFaces(Game& g, int step) {
  RestoreField(g);
  g.f.bannerY = i16(g.f.bannerY + step);
  DrawFace(g, face::HeroBig, g.f.bannerY - 200, 50);
  DrawFace(g, face::OpponentFace(OpponentIndex(g)), 640 - g.f.bannerY, 50);
  g.s.PP.refresh();
}

void VsIntro(Game& g) {
  FightRecord& f = g.f;
  f.heroX = 100;
  f.heroY = GroundY;
  if (f.roundFlowStep == 0) {
    SlideFaces(g, BannerStep);
    if (f.bannerY < 230) return;
    DrawFace(g, face::VsBurst, 220, 50);
    f.roundFlowStep = 1;
    g.s.PP.refresh();
    // The announcer sets the pace: nothing moves until each name is said.
    PlaySound(g, "DORRIK.WAV", WaveWait);
    PlaySound(g, "VS.WAV", WaveWait);
    PlaySound(g, NameVoices[OpponentIndex(g) - 1], WaveWait);
    PlaySound(g, "GETRED.WAV", WavePlayOn);
    RestoreArea(g, 220, 50, face::BigW, face::BigH);
    g.s.PP.refresh();
  } else if (f.roundFlowStep == 1) {
    SlideFaces(g, -BannerStep);
    if (f.bannerY > 0) return;
    f.bannerY = BannerParked;
    f.roundFlow = RoundBanner;
    f.roundFlowStep = 0;
    f.sequenceStep = 0;
    g.sheets.unload("FACE");
    g.s.PP.refresh();
  }
}

void Fight(Game& g) {
  FightRecord& f = g.f;
  DrawMoji(g, moji::Fight, NarrowBannerX, 64);
  g.s.PP.refresh();
  // WaveFlags is still as the banner voices left it: this one is waited for too.
  PlayWave(g, "FIGHT.WAV");
  // The first frame tick shows the field without the word.
  RestoreArea(g, NarrowBannerX, 64, moji::Fight.w, moji::Fight.h);

  f.roundFlow = RoundIdle;
  f.roundFlowStep = 0;
  f.bannerY = 0;
  f.sequenceStep = 0;
  f.bonusFigure = 0;
  g.menu.PAUSEYO.enabled = true;
  g.menu.changed();
  g.t.Timer8.stop();
  g.sheets.unload("MOJI");

  // The clean stage again: this wipes the fighters the round build painted.
  TakeStagePicture(g);
  FightStageState(g);
  StartSceneMusic(g, g.c.StageNo + 1);

  // Fighters at their start, moves and streaks cleared, the clock full, the
  // camera home.
  ResetAtFight(f);
  for (StageVar v : {leftWalkerKind, rightWalkerKind, fireworkAState, fireworkBState, animFrameA, animFrameB,
                     animFrameC, animFrameD, animStepA, eventFrame, eventTick})
    g.stage[v] = 0;

  TIMER_NUM(g);
  ROUND_NUM(g);
  g.s.Picture1.refresh();
  g.t.Timer1.start(1000);
  g.t.Timer6.start(100);
  g.t.Timer2.start(g.c.FrameIntervalMs);
  g.pf.ui->showMainWindow();
  g.pf.ui->setMousePointer("PP", "Image2");
  g.c.ScreenMode = ModeFight;
  MenusAtFight(g);
}

void Banner(Game& g) {
  FightRecord& f = g.f;
  const int round = std::clamp<int>(f.roundNumber, 1, 4);
  const moji::Sprite& banner = moji::RoundBanner(round);
  if (f.roundFlowStep == 0) {
    Slide(g, banner, NarrowBannerX, BannerStep);
    if (f.bannerY < BannerRest) return;
    f.roundFlowStep = 1;
    if (round == 4) {
      PlaySound(g, "FINAL.WAV", WaveWait);
      PlaySound(g, "ROUND.WAV", WaveWait);
    } else {
      PlaySound(g, "ROUND.WAV", WaveWait);
      PlaySound(g, RoundWords[round - 1], WaveWait);
    }
  } else if (f.roundFlowStep == 1) {
    Slide(g, banner, NarrowBannerX, -BannerStep);
    if (f.bannerY > BannerParked) return;
    Fight(g);
  }
}

void AddScore(Game& g, int points) {
  g.c.Score = SaturatingAdd(g.c.Score, points);
  SCORE_NUM(g);
}

// After a result: the next round's number, the banner parked, the clock
// full again, and the bout manager decides. Only a won round clears the field.
void HandToBoutManager(Game& g, bool clearField) {
  FightRecord& f = g.f;
  f.roundNumber += 1;
  f.roundFlowStep = 0;
  f.bannerY = BannerParked;
  f.sequenceStep = 0;
  f.roundTime = RoundSeconds;
  TIMER_NUM(g);
  if (clearField) g.s.PP.clear(Black);
  g.t.Timer8.stop();
  AdvanceBout(g);
}

// One tick of the bonus tally; sequenceStep may move on several times in it.
void Tally(Game& g) {
  FightRecord& f = g.f;
  if (f.heroLife > 0 && f.sequenceStep == 0) {
    if (f.loopIndex == 0) {
      DrawMoji(g, moji::VitalityLine, 111, 180);
      VIT_NUM(g);
      f.loopIndex = 1;
    }
    f.heroLife = i16(std::max(0, f.heroLife - 7));
    DrawHeroLifeBar(g);
    AddScore(g, 10);
    PlaySound(g, "Pi.WAV", WavePlayOn);
  } else if (f.sequenceStep == 0) {
    f.sequenceStep = 1;
    f.bonusFigure = f.roundTime;
  }

  if (f.roundTime > 0 && f.sequenceStep == 1) {
    DrawMoji(g, moji::TimerLine, 111, 210);
    TIM_NUM(g);
    f.sequenceStep = 2;
  }

  if (f.sequenceStep == 2 && f.roundTime > 0) {
    f.roundTime -= 1;
    TIMER_NUM(g);
    AddScore(g, 10);
    PlaySound(g, "Pi.WAV", WavePlayOn);
  } else if (f.sequenceStep == 1 || f.sequenceStep == 2) {
    f.sequenceStep = 3;
  }

  if (f.perfectRound == 1 && f.sequenceStep == 3) {
    DrawMoji(g, moji::Perfect, 202, 240);
    DrawMoji(g, moji::Thousand, 265, 275);
    g.s.PP.refresh();
    PlaySound(g, "PERFECT.WAV", WaveWait);
    AddScore(g, 1000);
    f.roundFlowStep = 2;
    f.perfectRound = 0;
    f.bonusFigure = 0;
    f.sequenceStep = 0;
  } else if (f.sequenceStep == 3) {
    f.roundFlowStep = 2;
    f.perfectRound = 0;
    f.bonusFigure = 0;
  }
}

void Won(Game& g) {
  FightRecord& f = g.f;
  if (f.roundFlowStep == 0) {
    LightHeroLamp(g, f.heroRoundWins);
    // The first tick shows the last frame the frame tick composed.
    if (f.bannerY == BannerParked) g.s.PP.refresh();
    Slide(g, moji::Win, WideBannerX, BannerStep);
    if (f.bannerY < BannerRest) return;
    TIMER_NUM(g);
    f.roundFlowStep = 1;
    f.sequenceStep = 0;
    // 224 life shows 32; no life value falls halfway between two figures.
    f.bonusFigure = i16((f.heroLife + 3) / 7);
    f.loopIndex = 0;
    f.perfectRound = f.heroLife == FullLife && f.roundTime != 0 ? 1 : 0;
    PlaySound(g, "WIN.WAV", WaveWait);
  } else if (f.roundFlowStep == 1) {
    Tally(g);
  } else if (f.roundFlowStep == 2) {
    Slide(g, moji::Win, WideBannerX, -BannerStep);
    if (f.bannerY > BannerParked) return;
    HandToBoutManager(g, true);
  }
}

// LOSE or DRAW: in, the voice, out, then the bout manager. True on the tick
// the banner comes to rest and its voice has been said.
bool LostOrDrawnBanner(Game& g, const moji::Sprite& banner, int x, const char* voice) {
  FightRecord& f = g.f;
  if (f.roundFlowStep == 0) {
    Slide(g, banner, x, BannerStep);
    if (f.bannerY < BannerRest) return false;
    TIMER_NUM(g);
    f.roundFlowStep = 1;
    PlaySound(g, voice, WaveWait);
    return true;
  }
  if (f.roundFlowStep == 1) {
    Slide(g, banner, x, -BannerStep);
    if (f.bannerY > BannerParked) return false;
    // The last fight frame stays under what comes next.
    HandToBoutManager(g, false);
  }
  return false;
}

void Lost(Game& g) {
  // A box on the panel; it reaches the screen at the next idle paint.
  LightOpponentLamp(g, g.f.oppRoundWins);
  LostOrDrawnBanner(g, moji::Lose, WideBannerX, "LOSE.WAV");
}

void Drawn(Game& g) {
  if (LostOrDrawnBanner(g, moji::Draw, NarrowBannerX, "DRAW.WAV")) CountTo99(g.c.DrawCount);
}

}  // namespace

// The stage's own state set again at FIGHT, on the fresh picture in BACK.
void FightStageState(Game& g) {
  switch (g.c.StageNo) {
    case 1:
      g.stage[propX] = 750;
      break;
    case 3:
      DrawDrumCan(g);
      break;
    case 5:
    case 6:
      g.stage[rightWalkerX] = 0;
      g.stage[propX] = 0;
      break;
    default:
      break;
  }
}

void RoundFlowTick(Game& g) {
  // The quit or back-to-title question holds the sequence where it stands.
  if (ConfirmDialogVisible(g)) return;
  MenusAtRoundFlowTick(g);
  g.c.ScreenMode = ModeBusy;
  switch (g.f.roundFlow) {
    case RoundBanner:
      Banner(g);
      break;
    case RoundWon:
      Won(g);
      break;
    case RoundLost:
      Lost(g);
      break;
    case RoundDrawn:
      Drawn(g);
      break;
    case RoundVsIntro:
      VsIntro(g);
      break;
    default:
      break;
  }
}

}  // namespace iv
