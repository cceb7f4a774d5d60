/*
 * Turns three scroll bars into the strength, opponent and stage of a free battle and keeps the
 * panel's pictures, captions and counters in step with them. A new value goes through SetBar,
 * which stores it and runs the matching Choose handler; the handler reads the bar back and updates
 * g.c. The handlers sound only while the panel is visible, so changes made while it is hidden are
 * silent. Opening prepares the pictures before showing the panel, and leaving stops the music and
 * the flame timer before a bout or the mode select takes over.
 */
#include "frontend/FreeBattle.h"

#include <algorithm>
#include <cstdio>

#include "assets/FrontRegions.h"
#include "fight/BoutManager.h"
#include "fight/StatusPanel.h"
#include "frontend/BossMarker.h"
#include "frontend/ModeSelect.h"
#include "shell/Menus.h"
#include "shell/Sound.h"

namespace iv {

namespace {

// Strength level n is index n - 1, opponent n index n + 5, stage n index n + 11.
constexpr const char* kPanelNames[18] = {
    " Baby",        " Whimpy",      " Nomalman",    " Yankey",   " Tough Guy",         " Monster",
    " Viv-Ivuvavu", " Jennifer",    " Takomatu",    " Kumeo",    " Iyokotu",           " Vendrel",
    " Sunrise Sea", " Noisy Street", " Building",   " Seibu Train", " Forest of monster", " Nise Tanakabashi",
};

// Indexed by HScroll2's value, so the order must match names 6 to 11 above.
constexpr const char* kNameVoices[6] = {"MUTARO.WAV", "JENIF.WAV", "TAKOM.WAV", "KUME-O.WAV", "ｲﾖｺﾂ.WAV",
                                        "VENDREL.WAV"};

// The dimming pattern on the hero's sheet.
constexpr int kDimX = 0, kDimY = 874;

void PanelChanged(Game& g) {
  g.panel.changed();
  g.pf.ui->freeBattlePanelChanged();
}


// Opponent pictures lie side by side in the top row of THUMBS, so index 2 starts two widths in.
void RestoreOpponentThumbnail(Game& g, int i) {
  Surface& t = g.panel.Picture2[std::size_t(i)];
  t.resize(ThumbOpponentW, ThumbOpponentH);
  BitBlt(t, 0, 0, ThumbOpponentW, ThumbOpponentH, g.sheets.get("THUMBS"), ThumbOpponentW * i, 0, Rop::SrcCopy);
}

void RestoreStageThumbnail(Game& g, int i) {
  Surface& t = g.panel.Picture3[std::size_t(i)];
  t.resize(ThumbStageW, ThumbStageH);
  BitBlt(t, 0, 0, ThumbStageW, ThumbStageH, g.sheets.get("THUMBS"), ThumbStageW * i, ThumbStageY, Rop::SrcCopy);
}

// The AND keeps only the bits the pattern also has, so dimming an already dimmed picture changes
// nothing more. An empty thumbnail gets its picture first, because the AND needs one to work on.
void DimOpponentThumbnail(Game& g, int i) {
  Surface& t = g.panel.Picture2[std::size_t(i)];
  if (t.empty()) RestoreOpponentThumbnail(g, i);
  BitBlt(t, 0, 0, ThumbOpponentW, ThumbOpponentH, g.sheets.get("DORBMP"), kDimX, kDimY, Rop::SrcAnd);
}

void DimStageThumbnail(Game& g, int i) {
  Surface& t = g.panel.Picture3[std::size_t(i)];
  if (t.empty()) RestoreStageThumbnail(g, i);
  BitBlt(t, 0, 0, ThumbStageW, ThumbStageH, g.sheets.get("DORBMP"), kDimX, kDimY, Rop::SrcAnd);
}

// Faces are 200 pixels apart with the mask 230 rows below: opponent 1 reads from x 400, opponent 6
// from x 1400.
void DrawBigFace(Game& g) {
  const int x = 200 + 200 * g.c.OpponentNo;
  MaskedBlt(g.panel.ENEMYFACE, 0, 0, 200, 230, g.sheets.get("FACE"), x, 0, x, 230);
}

// The small faces are indexed by the opponent number itself, the name strips from zero: opponent 3
// takes its face at x 96 and its name at x 276.
void PaintOpponentOnStatusPanel(Game& g) {
  const int n = g.c.OpponentNo;
  BitBlt(g.s.Picture1, 592, 15, 32, 32, g.sheets.get("FACE"), 32 * n, 460, Rop::SrcCopy);
  BitBlt(g.s.Picture1, 446, 0, 138, 22, g.sheets.get("DORBMP"), 138 * (n - 1), 1210, Rop::SrcCopy);
  g.s.Picture1.refresh();
}

std::string Format00(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// The value is clamped before it is compared, so 9 on a bar already at its Max of 5 runs nothing.
// It is stored before the handler runs because the handlers read the bar.
void SetBar(Game& g, ScrollBar& bar, int value, void (*change)(Game&)) {
  const i16 v = i16(value < 0 ? 0 : value > bar.max ? bar.max : value);
  if (v == bar.value) return;
  bar.value = v;
  change(g);
  PanelChanged(g);
}

// A lower Max pulls a value above it down, and that is a change.
void SetBarMax(Game& g, ScrollBar& bar, int max, void (*change)(Game&)) {
  // No panel notice is sent from here; OpenFreeBattle sends one when it has finished.
  bar.max = i16(max);
  if (bar.value > bar.max) {
    bar.value = bar.max;
    change(g);
  }
}

// PP in front of the status panel, whatever the order was.
void RaisePPToFront(Game& g) {
  // The last name in the list is the front one; the others keep their order among themselves.
  auto& order = g.form1.stacking;
  std::stable_partition(order.begin(), order.end(), [](const std::string& s) { return s != "PP"; });
}

void StartPanelMusic(Game& g, int entry) {
  g.c.BgmFile = g.c.BgmTable[std::size_t(entry)];
  StartBgm(g, g.c.BgmFile);
  g.c.BgmLoopOn = 1;
}

}  // namespace

void SetHScroll1(Game& g, int value) { SetBar(g, g.panel.HScroll1, value, ChooseStrength); }
void SetHScroll2(Game& g, int value) { SetBar(g, g.panel.HScroll2, value, ChooseOpponent); }
void SetHScroll3(Game& g, int value) { SetBar(g, g.panel.HScroll3, value, ChooseStage); }

// A bar already at 0 runs no handler, so callers that need the counters at 1 also set them
// themselves.
void ResetPanelBars(Game& g) {
  SetHScroll1(g, 0);
  SetHScroll2(g, 0);
  SetHScroll3(g, 0);
}

void PickOpponentThumbnail(Game& g, int index) { SetHScroll2(g, index); }
void PickStageThumbnail(Game& g, int index) { SetHScroll3(g, index); }

void OpenFreeBattle(Game& g) {
  FreeBattlePanel& p = g.panel;
  g.c.BgmLoopOn = 0;
  StopBgm(g);

  g.pf.ui->setMousePointer("PP", "hourglass");
  g.title.titleShown = 0;
  p.enabled = true;

  // Without the marker both bars end at 4, which keeps index 5, Vendrel and his stage, out of
  // reach, and their thumbnails are hidden.
  if (!BossMarkerStored(g)) {
    SetBarMax(g, p.HScroll2, 4, ChooseOpponent);
    SetBarMax(g, p.HScroll3, 4, ChooseStage);
    p.Picture2Visible[5] = false;
    p.Picture3Visible[5] = false;
  }

  STAGE_NUM(g);
  g.f.roundNumber = 1;
  ROUND_NUM(g);
  g.c.Score = 0;
  SCORE_NUM(g);

  g.c.ScreenMode = ModeSetup;
  MenusAtFreeBattle(g);

  DrawWaitScreen(g);

  const int battles = g.c.WinCount + g.c.LoseCount + g.c.DrawCount;
  const int counts[4] = {battles, g.c.WinCount, g.c.LoseCount, g.c.DrawCount};
  // Entries 4 to 7 repeat the texts of 0 to 3. With 3 wins, 2 losses and 1 draw both groups read
  // 06, 03, 02, 01.
  for (int i = 0; i < 4; ++i) {
    p.Label14[std::size_t(i)] = Format00(counts[i]);
    p.Label14[std::size_t(i + 4)] = Format00(counts[i]);
  }

  for (int i = 0; i < 18; ++i) g.run.panelNames[std::size_t(i)] = kPanelNames[i];

  PutOutRoundLamps(g);

  // The mode select sets the bars to 0 before opening the panel, so index 0 is the choice left
  // bright; the loop fills and dims the others.
  RestoreOpponentThumbnail(g, 0);
  RestoreStageThumbnail(g, 0);
  for (int i = 0; i < PanelChoices; ++i) {
    if (i != p.HScroll2.value) DimOpponentThumbnail(g, i);
    if (i != p.HScroll3.value) DimStageThumbnail(g, i);
  }

  g.c.StrengthLevel = i16(p.HScroll1.value + 1);
  STAGE_NUM(g);

  DrawBigFace(g);
  p.ENEMYFACE.refresh();

  BitBlt(g.s.Picture1, 12, 15, 32, 32, g.sheets.get("FACE"), 0, 460, Rop::SrcCopy);
  PaintOpponentOnStatusPanel(g);

  g.pf.ui->setMousePointer("PP", "default");
  p.show(true);
  g.s.PP.fillBox(0, 0, 635, 366, QBColor(7));
  g.s.PP.refresh();

  g.t.FIRE.start(10);
  g.pf.ui->showMainWindow();
  PanelChanged(g);

  StartPanelMusic(g, 11);
}

void ChooseStrength(Game& g) {
  const int v = g.panel.HScroll1.value;
  g.panel.Label10 = g.run.panelNames[std::size_t(v)];
  g.c.StrengthLevel = i16(v + 1);
  STAGE_NUM(g);
  if (g.panel.visible) PlaySound(g, "バッ.WAV", WavePlayOn);
}

void ChooseOpponent(Game& g) {
  FreeBattlePanel& p = g.panel;
  const int v = p.HScroll2.value;
  // All six are dimmed first and the chosen one is then copied fresh, so the previous choice needs
  // no tracking.
  for (int i = 0; i < PanelChoices; ++i) DimOpponentThumbnail(g, i);
  RestoreOpponentThumbnail(g, v);

  p.Label9 = g.run.panelNames[std::size_t(v + 6)];
  // Must come before the two paint calls below, which read OpponentNo. Bar value 2 gives name 8,
  // Takomatu, and opponent 3.
  g.c.OpponentNo = i16(v + 1);

  PaintOpponentOnStatusPanel(g);

  p.ENEMYFACE.clear(Black);
  DrawBigFace(g);

  if (p.visible) PlaySound(g, kNameVoices[v], WavePlayOn);
}

// Works like ChooseOpponent with names from index 12: bar value 1 gives Noisy Street and stage 2.
void ChooseStage(Game& g) {
  FreeBattlePanel& p = g.panel;
  const int v = p.HScroll3.value;
  for (int i = 0; i < PanelChoices; ++i) DimStageThumbnail(g, i);
  RestoreStageThumbnail(g, v);
  p.Label8 = g.run.panelNames[std::size_t(v + 12)];
  g.c.StageNo = i16(v + 1);
  if (p.visible) PlaySound(g, "バシッ.WAV", WavePlayOn);
}

// Rebuilds the portrait from black on each tick: eight flame columns with random start, lift and
// sideways shift, then the face on top. A column starting at 0 gets eight tiles, one starting at
// 149 gets four.
void PortraitFlameTick(Game& g) {
  FreeBattlePanel& p = g.panel;
  if (!p.visible) return;
  Surface& face = g.sheets.get("FACE");
  p.ENEMYFACE.clear(Black);
  for (int x = 0; x <= 224; x += 32) {
    const int start = g.RandomBelow(150);
    const int lift = g.RandomBelow(25);
    for (int y = start; y <= 250; y += 32) {
      const int tile = g.RandomBelow(4);
      const int dx = x - g.RandomBelow(25);
      MaskedBlt(p.ENEMYFACE, dx, y - lift, 50, 50, face, 1600, 100 * tile, 1600, 100 * tile + 50);
    }
  }
  DrawBigFace(g);
  p.ENEMYFACE.refresh();
  g.pf.ui->freeBattlePanelChanged();
}

void StartFreeBattle(Game& g) {
  FreeBattlePanel& p = g.panel;
  g.c.BgmLoopOn = 0;
  StopBgm(g);
  g.t.FIRE.stop();
  p.enabled = false;
  p.show(false);
  PanelChanged(g);

  g.pf.random->reseedFromClock();

  g.f.roundTime = 99;
  g.f.roundNumber = 1;
  // The bars are read again here, so they decide the bout whatever the counters held in between.
  g.c.StrengthLevel = i16(p.HScroll1.value + 1);
  STAGE_NUM(g);
  g.c.OpponentNo = i16(p.HScroll2.value + 1);
  g.c.StageNo = i16(p.HScroll3.value + 1);
  for (int n = 1; n <= 7; ++n) g.run.oppBeaten[std::size_t(n)] = 0;

  // PP has to be visible and in front before the wait screen is drawn, since AdvanceBout follows
  // at once.
  g.s.PP.setVisible(true);
  RaisePPToFront(g);
  DrawWaitScreen(g);

  AdvanceBout(g);
}

void BackToModeSelect(Game& g) {
  FreeBattlePanel& p = g.panel;
  g.c.BgmLoopOn = 0;
  StopBgm(g);
  g.t.FIRE.stop();
  p.enabled = false;
  p.ENEMYFACE.clear(Black);

  PutOutRoundLamps(g);
  g.c.OpponentNo = 1;
  g.c.StageNo = 1;
  g.c.StrengthLevel = 1;

  // Painted while the panel is still up, so the mode select is ready underneath when the panel
  // goes.
  PaintModeSelectEntry(g, false);

  p.show(false);
  PanelChanged(g);
  RaisePPToFront(g);

  // Runs after the panel is hidden, otherwise the handlers would play their sounds.
  ResetPanelBars(g);

  g.c.ScreenMode = ModeSelect;
  g.c.WinCount = g.c.LoseCount = g.c.DrawCount = 0;
  g.modeSelect.iconPressed = 0;
  g.modeSelect.iconHover = 0;
  g.modeSelect.gameType = GameScenario;
  g.c.Continues = 2;

  g.s.PP.refresh();
  g.s.Picture1.refresh();

  StartPanelMusic(g, 10);

  g.t.titi.start(10);
}

}  // namespace iv
