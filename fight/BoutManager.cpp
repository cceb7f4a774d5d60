#include "fight/BoutManager.h"

#include <algorithm>

#include "assets/StageRegions.h"
#include "dialogs/Ranking.h"
#include "fight/StatusPanel.h"
#include "frontend/FreeBattle.h"
#include "frontend/ModeSelect.h"
#include "opponents/OpponentParams.h"
#include "shell/Menus.h"
#include "shell/Sound.h"

namespace iv {

namespace {

// The shadow strips are 13 high, in the hero's sheet and in each opponent's.
constexpr int ShadowH = 13;

// Each opponent's sheet, its standing cell at (0, 0) with the mask below it,
// and its shadow: the opponents' own table, which the fighting reads too.
const OpponentParams& Opponent(const Game& g) { return ParamsOf(g.c.OpponentNo); }
const char* StageSheet(const Game& g) { return stage::Sheets[std::clamp<int>(g.c.StageNo, 1, 6) - 1].name; }

bool Scenario(const Game& g) { return g.modeSelect.gameType == GameScenario; }


// The stage's state as a round build leaves it, inside BACK.
void BuildStageState(Game& g) {
  Surface& back = g.s.BACK;
  switch (g.c.StageNo) {
    case 1:
      g.stage[propX] = 750;
      BitBlt(back, 750, 0, 193, 104, back, 750, 192, Rop::SrcCopy);
      break;
    case 2:
      g.stage[propX] = 750;
      g.stage[propY] = -200;
      BitBlt(back, 750, 0, 162, 100, back, 750, 192, Rop::SrcCopy);
      break;
    case 3:
      g.stage[propX] = 470;
      g.stage[propY] = 195;
      DrawDrumCan(g);
      break;
    case 4:
      g.stage[propX] = 389;
      g.stage[flyY] = 280;
      break;
    default:
      break;
  }
}

// Both fighters standing at their start places, painted into BACK so that
// the VS intro and the banner slide over a still picture.
void PaintFightersIntoBack(Game& g) {
  const FightRecord& f = g.f;
  Surface& back = g.s.BACK;
  Surface& dor = g.sheets.get("DORBMP");
  BitBlt(back, f.heroX + f.scrollX, f.scrollY + 276, 100, ShadowH, dor, 1303, 287 - ShadowH * f.scrollY, Rop::SrcAnd);
  MaskedBlt(back, f.heroX + f.scrollX, f.heroY + f.scrollY, 100, 110, dor, 0, 0, 0, 110);
  const OpponentParams& o = Opponent(g);
  Surface& sheet = g.sheets.get(o.sheet);
  BitBlt(back, f.oppX + f.scrollX, 296, o.shadowW, ShadowH, sheet, o.shadowX, o.shadowY, Rop::SrcAnd);
  MaskedBlt(back, f.oppX + f.scrollX, f.oppY + f.scrollY, o.cellW, o.cellH, sheet, 0, 0, 0, o.cellH);
}

void StartStoryScene(Game& g) {
  // A shot the last bout left flying must not fly on into the next one, and
  // the scenes borrow the shot fields.
  g.t.Timer4.stop();
  g.t.Timer5.stop();
  g.s.PP.fillBox(0, 0, 640, 300, QBColor(0));
  g.f.heroX = -100;
  StartSceneMusic(g, 9);
  g.pf.ui->setMousePointer("PP", "Image1");
  MenusAtStoryStart(g);
  g.c.ScreenMode = ModeBusy;
  g.t.SCENARIO.start(10);
}

void BuildRound(Game& g) {
  FightRecord& f = g.f;
  g.s.PP.clear(Black);
  g.pf.ui->setMousePointer("PP", "hourglass");

  // Bodies, start places, camera and full lives, as before every round.
  ResetForRoundBuild(f, g.c.OpponentNo);
  DrawNamePlate(g);
  g.sheets.get(Opponent(g).sheet);

  TakeStagePicture(g);
  BuildStageState(g);

  ROUND_NUM(g);
  DrawSmallFaces(g);
  DrawFullLifeBars(g);
  g.s.Picture1.refresh();

  PaintFightersIntoBack(g);
  g.pf.ui->setMousePointer("PP", "default");

  if (Scenario(g) && f.roundNumber == 1 && g.story.storyStep == StoryPreFightNext) {
    StartStoryScene(g);
    return;
  }

  BitBlt(g.s.PP, 0, 0, g.s.PP.width(), g.s.PP.height(), g.s.BACK, f.scrollX, f.scrollY, Rop::SrcCopy);
  f.sequenceStep = 0;
  f.bannerY = 0;
  f.roundFlowStep = 0;
  f.bonusFigure = 0;
  f.roundFlow = f.roundNumber == 1 ? RoundVsIntro : RoundBanner;
  g.s.PP.refresh();
  g.t.Timer8.start(1);
}

// After a decided bout: the after-win scene, the next opponent, or the panel.
void BoutDecided(Game& g) {
  g.c.StrengthLevel = std::min<i16>(g.c.StrengthLevel, 6);
  if (Scenario(g) && g.f.roundNumber == 1 && g.story.storyStep == StoryAfterWinNext) {
    StartStoryScene(g);
  } else if (Scenario(g)) {
    NextOpponent(g);
  } else {
    UnloadBoutSheets(g);
    g.f.oppRoundWins = 0;
    StopSceneMusic(g);
    OpenFreeBattle(g);
  }
}

void LostBout(Game& g) {
  FightRecord& f = g.f;
  f.heroRoundWins = 0;
  f.oppRoundWins = 0;
  f.sequenceStep = 0;
  g.c.ScreenMode = ModeTitle;
  // The continue screen keeps its counters in these.
  f.scrollX = 0;
  f.scrollY = 0;
  f.oppX = 0;
  f.oppY = 0;
  f.oppFacing = 0;
  if (g.c.Score > g.c.RankScore[RankRows - 1]) Form23(g);
  StartSceneMusic(g, 1);
  if (Scenario(g)) {
    g.pf.ui->setMousePointer("PP", "Image1");
    g.t.Timer7.start(10);
    return;
  }
  BoutDecided(g);
}

}  // namespace

void UnloadBoutSheets(Game& g) {
  g.sheets.unload(Opponent(g).sheet);
  g.sheets.unload(StageSheet(g));
}

void TakeStagePicture(Game& g) { g.s.BACK = g.sheets.get(StageSheet(g)); }

void DrawDrumCan(Game& g) {
  Surface& back = g.s.BACK;
  const int x = g.stage[propX], y = g.stage[propY];
  const stage::Rect& buf = stage::CanBuffer;
  BitBlt(back, buf.x, buf.y, buf.w, buf.h, back, x, y, Rop::SrcCopy);
  MaskedBlt(back, x, y, buf.w, buf.h, back, stage::CanPicture.x, stage::CanPicture.y, stage::CanMask.x,
            stage::CanMask.y);
}

void AdvanceBout(Game& g) {
  FightRecord& f = g.f;
  g.s.PP.refresh();
  if (Scenario(g) && g.story.storyStep == StoryAfterWinDone) {
    BoutDecided(g);
    return;
  }
  for (StageVar v : {animFrameA, animFrameB, animFrameC, animFrameD, animStepA, eventFrame, eventTick, fireworkAState,
                     fireworkBState})
    g.stage[v] = 0;

  const int W = f.heroRoundWins, L = f.oppRoundWins, R = f.roundNumber;
  if (W == 2 || (R >= 4 && W > L)) {
    f.heroRoundWins = 0;
    f.roundNumber = 1;
    g.run.oppBeaten[std::size_t(std::clamp<int>(g.c.OpponentNo, 0, 7))] = 1;
    g.c.StrengthLevel = SaturatingAdd(g.c.StrengthLevel, 1);
    if (Scenario(g)) StopSceneMusic(g);
    BoutDecided(g);
  } else if (L == 2 || (R >= 4 && W < L) || (R == 5 && W <= L)) {
    LostBout(g);
  } else {
    BuildRound(g);
  }
}

void NextOpponent(Game& g) {
  FightRecord& f = g.f;
  f.heroTouching = 0;
  f.oppTouching = 0;
  DrawWaitScreen(g);
  // The wait screen's tiling borrows the opponent's plan as its row counter.
  f.oppPlan = 0;
  STAGE_NUM(g);
  g.s.PP.refresh();
  g.pf.ui->setMousePointer("PP", "hourglass");
  PutOutRoundLamps(g);
  UnloadBoutSheets(g);
  f.oppRoundWins = 0;
  g.story.storyStep = StoryPreFightNext;

  auto& beaten = g.run.oppBeaten;
  if (std::all_of(beaten.begin() + 1, beaten.begin() + 6, [](i16 b) { return b == 1; })) {
    g.c.OpponentNo = 6;
  } else {
    // The boss is never drawn: only 1..5, until one not yet beaten comes up.
    int n = 0;
    do n = g.RandomBelow(5) + 1;
    while (beaten[std::size_t(n)] == 1);
    g.c.OpponentNo = i16(n);
  }
  // Each opponent fights on the stage of its own number.
  g.c.StageNo = g.c.OpponentNo;

  StopSceneMusic(g);
  ROUND_NUM(g);
  g.s.Picture1.refresh();
  g.pf.ui->setMousePointer("PP", "default");
  AdvanceBout(g);
}

}  // namespace iv
