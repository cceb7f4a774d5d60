/*
 * Draws the mode select on PP and turns mouse and keys into a choice between Scenario and Free
 * Battle. Hovering stores the pointer position and the choice in gameType, pressing uses that
 * position to set iconPressed, and releasing acts on iconPressed; the keys change gameType
 * directly. Both ways of confirming stop titi before calling ConfirmMode, which unloads the "sel"
 * sheet the tick draws from. ConfirmMode then opens the panel or sets up a new run and hands it to
 * the bout manager.
 */
#include "frontend/ModeSelect.h"

#include <cmath>

#include "assets/FrontRegions.h"
#include "fight/BoutManager.h"
#include "fight/StatusPanel.h"
#include "frontend/FreeBattle.h"
#include "shell/Sound.h"

namespace iv {

namespace {

// The icons' hit boxes in whole pixels of PP, edges included; the same for
// hover and press. Index 0 Scenario, 1 Free Battle.
struct HitBox {
  int x1, y1, x2, y2;
};
// The boxes don't overlap, so the order of the search doesn't matter. Each frame lies two pixels
// outside its box at the top left and one at the bottom right.
constexpr HitBox kModeHitBoxes[2] = {{145, 121, 245, 206}, {377, 121, 477, 206}};
// The outline frames round the icons.
constexpr HitBox kModeFrames[2] = {{143, 119, 246, 207}, {375, 119, 478, 207}};

// 1 Scenario, 2 Free Battle, 0 neither.
int ModeUnderPointer(const Game& g) {
  // Uses the position HoverModeButton stored last, in pixels: (145, 121) gives 1, x 300 gives 0.
  const int x = g.modeSelect.mouseX, y = g.modeSelect.mouseY;
  for (int i = 0; i < 2; ++i) {
    const HitBox& b = kModeHitBoxes[i];
    if (x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2) return i + 1;
  }
  return 0;
}

void DrawCaption(Game& g, const SelCaption& c) {
  MaskedBlt(g.s.PP, c.atX, c.atY, c.w, c.h, g.sheets.get("sel"), c.picX, c.picY, c.maskX, c.maskY);
}

// kindX holds one source column for each icon and so selects the lit, unlit or pressed look. mode
// must be 1 or 2, as it indexes the arrays less one.
void DrawIcon(Game& g, int mode, const int (&kindX)[2]) {
  const int i = mode - 1;
  BitBlt(g.s.PP, ModeIconAtX[i], ModeIconAtY, SelIconW, SelIconH, g.sheets.get("sel"), kindX[i], SelIconY,
         Rop::SrcCopy);
}

void DrawFrame(Game& g, int mode, int colour) {
  const HitBox& f = kModeFrames[mode - 1];
  g.s.PP.box(f.x1, f.y1, f.x2, f.y2, QBColor(colour));
}

// The instruction line is left out because the tick makes it blink; these captions are drawn every
// time.
void DrawCaptionsAboveThePrompt(Game& g) {
  DrawCaption(g, SelWelcome);
  DrawCaption(g, SelSelectMode);
  DrawCaption(g, SelScenarioCaption);
  DrawCaption(g, SelFreeBattleCaption);
  DrawCaption(g, SelBetweenWord);
}

// Positions are kept in twips and divided down here: at 15 twips a pixel, 4800 is column 320.
void PlotStar(Game& g, int i) {
  const ModeSelectState& m = g.modeSelect;
  g.s.PP.point(m.starX[std::size_t(i)] / g.c.TwipsPerPixelX, m.starY[std::size_t(i)] / g.c.TwipsPerPixelY,
               QBColor(15));
}

// 13 is the Enter key, which confirms whatever the key table holds.
bool IsConfirmKey(const Game& g, int vk) {
  return vk == 13 || vk == g.c.KeyTable[KeyPunch] || vk == g.c.KeyTable[KeyKick];
}

}  // namespace

void ShowModeChoice(Game& g, int choice) {
  const int other = choice == 1 ? 2 : 1;
  DrawFrame(g, choice, 7);
  // Colour 0 paints the other frame black, which erases it against the background.
  DrawFrame(g, other, 0);
  DrawIcon(g, choice, SelIconLitX);
  DrawIcon(g, other, SelIconUnlitX);
}

void PaintModeSelectEntry(Game& g, bool fromTitle) {
  ModeSelectState& m = g.modeSelect;
  g.s.PP.fillBox(0, 0, 618, 315, QBColor(0));
  // From the panel stars 31 to 50 keep their old places and speeds.
  const int last = fromTitle ? 50 : 30;
  for (int i = 0; i <= last; ++i) {
    const std::size_t k = std::size_t(i);
    m.starSpeed[k] = i16(fromTitle ? g.RandomBelow(8) + 1 : g.RandomBelow(2) + 1);
    m.starX[k] = g.RandomBelow(640) * g.c.TwipsPerPixelX;
    m.starY[k] = g.RandomBelow(315) * g.c.TwipsPerPixelY;
  }
  for (int i = 0; i <= last; ++i) PlotStar(g, i);
  DrawIcon(g, 1, SelIconLitX);
  DrawIcon(g, 2, SelIconUnlitX);
  DrawCaptionsAboveThePrompt(g);
  DrawCaption(g, SelInstruction);
  DrawCaption(g, SelGoodLuck);
  DrawFrame(g, 1, 7);
  // Matches the icon and frame just drawn, so the next tick shows the same choice.
  m.gameType = GameScenario;
}

void ModeSelectTick(Game& g) {
  ModeSelectState& m = g.modeSelect;
  // The fill wipes everything, so stars, captions, frames and icons are all drawn again below.
  g.s.PP.fillBox(0, 0, 640, 315, QBColor(0));
  for (int i = 0; i < StarCount; ++i) {
    const std::size_t k = std::size_t(i);
    PlotStar(g, i);
    m.starY[k] -= m.starSpeed[k] * g.c.TwipsPerPixelY;
    if (m.starY[k] < -10) {
      // Past the top edge: it comes back in from below.
      m.starY[k] = 350 * g.c.TwipsPerPixelY;
      // Even a slow star returns with a speed of 1 to 8. It starts 35 rows below the filled area,
      // so at speed 5 it needs seven ticks to climb to its edge.
      m.starX[k] = g.RandomBelow(640) * g.c.TwipsPerPixelX;
      m.starSpeed[k] = i16(g.RandomBelow(8) + 1);
    }
  }
  DrawCaptionsAboveThePrompt(g);
  // The counter runs from 0 to 30: the line shows for 25 ticks and is gone for 6.
  if (m.promptBlink < 25) DrawCaption(g, SelInstruction);
  ++m.promptBlink;
  if (m.promptBlink > 30) m.promptBlink = 0;
  DrawCaption(g, SelGoodLuck);
  if (m.gameType == GameScenario) ShowModeChoice(g, 1);
  if (m.gameType == GameFreeBattle) ShowModeChoice(g, 2);
  g.s.PP.refresh();
}

void HoverModeButton(Game& g, int, int, int x, int y) {
  if (g.c.ScreenMode != ModeSelect) return;
  ModeSelectState& m = g.modeSelect;
  // Halves go to the even neighbour, as the old conversion did.
  m.mouseX = i16(std::nearbyint(double(x) / g.c.TwipsPerPixelX));
  m.mouseY = i16(std::nearbyint(double(y) / g.c.TwipsPerPixelY));
  const int mode = ModeUnderPointer(g);
  if (mode != 0) {
    m.gameType = i16(mode);
    // Shows the new choice without waiting for titi; it also moves the stars and the blink on by
    // one step.
    ModeSelectTick(g);
    g.pf.ui->setMousePointer("PP", "Image1");
    ShowModeChoice(g, mode);
    m.iconHover = 1;
  } else {
    // gameType stays as it was, so the icon last pointed at remains chosen after the pointer
    // leaves.
    m.iconHover = 0;
    g.pf.ui->setMousePointer("PP", "default");
  }
}

// Its own coordinates are ignored; the position from the last hover decides.
void PressModeButton(Game& g, int, int, int, int) {
  if (g.c.ScreenMode != ModeSelect) return;
  const int mode = ModeUnderPointer(g);
  if (mode != 0) {
    g.modeSelect.iconPressed = i16(mode);
    DrawFrame(g, mode, 7);
    DrawFrame(g, mode == 1 ? 2 : 1, 0);
    DrawIcon(g, mode, SelIconPressedX);
    g.s.PP.refresh();
  }
  g.s.PP.refresh();
}

void ReleaseModeButton(Game& g, int button, int, int x, int y) {
  // In a fight the right button opens the game menu at the pointer, converted to pixels and offset
  // by PP's place on the form.
  if (g.c.ScreenMode == ModeFight && button == 2)
    g.pf.ui->popupGameMenu(g.form1.PP.x + x / g.c.TwipsPerPixelX, g.form1.PP.y + y / g.c.TwipsPerPixelY);
  if (g.c.ScreenMode != ModeSelect) return;
  ModeSelectState& m = g.modeSelect;
  // The release position isn't checked: the icon that was pressed is confirmed.
  if (m.iconPressed == 1) {
    g.t.titi.stop();
    g.pf.ui->setMousePointer("PP", "Image1");
    DrawIcon(g, 1, SelIconUnlitX);
    m.gameType = GameScenario;
    g.s.PP.refresh();
    PlaySound(g, "スチャッ.WAV", WaveWait);
    g.c.OpponentNo = 1;
    ConfirmMode(g);
  } else if (m.iconPressed == 2) {
    g.t.titi.stop();
    g.pf.ui->setMousePointer("PP", "Image1");
    DrawIcon(g, 2, SelIconUnlitX);
    m.gameType = GameFreeBattle;
    g.s.PP.refresh();
    PlaySound(g, "スチャッ.WAV", WaveWait);
    // Must precede ConfirmMode, because OpenFreeBattle reads the bars.
    ResetPanelBars(g);
    ConfirmMode(g);
  }
  g.s.PP.refresh();
}

void ModeSelectKeyDown(Game& g, int vk) {
  ModeSelectState& m = g.modeSelect;
  if (IsConfirmKey(g, vk)) {
    DrawIcon(g, m.gameType == GameFreeBattle ? 2 : 1, SelIconPressedX);
    g.s.PP.refresh();
    PlaySound(g, "スチャッ.WAV", WaveWait);
    g.t.titi.stop();
    if (m.gameType == GameFreeBattle) ResetPanelBars(g);
    ConfirmMode(g);
    return;
  }
  // 37 and 39 are the arrow keys, which work beside the configured ones.
  if (vk == g.c.KeyTable[KeyLeft] || vk == 37) {
    DrawFrame(g, 2, 0);
    DrawFrame(g, 1, 7);
    DrawIcon(g, 2, SelIconUnlitX);
    DrawIcon(g, 1, SelIconLitX);
    m.gameType = GameScenario;
  } else if (vk == g.c.KeyTable[KeyRight] || vk == 39) {
    DrawFrame(g, 1, 0);
    DrawFrame(g, 2, 7);
    DrawIcon(g, 1, SelIconUnlitX);
    DrawIcon(g, 2, SelIconLitX);
    m.gameType = GameFreeBattle;
  }
  g.s.PP.refresh();
}

void ConfirmMode(Game& g) {
  g.sheets.unload("sel");
  // The mouse handlers act on an icon only in ModeSelect, so they ignore input from here on.
  g.c.ScreenMode = ModeBusy;
  g.pf.ui->setMousePointer("PP", "default");
  g.s.Picture1.refresh();

  if (g.modeSelect.gameType == GameFreeBattle) {
    g.c.ScreenMode = ModeSetup;
    OpenFreeBattle(g);
    // The same values that bars at 0 stand for.
    g.c.StrengthLevel = 1;
    g.c.OpponentNo = 1;
    g.c.StageNo = 1;
    BitBlt(g.s.Picture1, 208, 395, 103, 25, g.sheets.get("FACE"), 330, 460, Rop::SrcCopy);
    STAGE_NUM(g);
    // FRBG lies in front of the play field whenever it is visible.
    g.panel.changed();
    g.pf.ui->freeBattlePanelChanged();
    return;
  }
  BitBlt(g.s.Picture1, 208, 395, 103, 25, g.sheets.get("FACE"), 433, 460, Rop::SrcCopy);
  STAGE_NUM(g);

  g.pf.random->reseedFromClock();
  // A run opens with one of opponents 1 to 4, never Iyokotu or Vendrel, on the stage of the same
  // number.
  g.c.OpponentNo = i16(g.RandomBelow(4) + 1);

  g.f.roundTime = 99;
  g.f.roundNumber = 1;
  g.c.StageNo = g.c.OpponentNo;
  g.c.StrengthLevel = 1;
  g.modeSelect.gameType = GameScenario;
  for (int n = 1; n <= 7; ++n) g.run.oppBeaten[std::size_t(n)] = 0;

  DrawWaitScreen(g);
  AdvanceBout(g);
}

// 29 by 16 tiles cover the field up to x 638 and y 336. The two pictures on top join at row 159,
// and the refresh shows them before the caller starts building the bout.
void DrawWaitScreen(Game& g) {
  Surface& face = g.sheets.get("FACE");
  for (int x = 0; x <= 616; x += 22)
    for (int y = 0; y <= 315; y += 21) BitBlt(g.s.PP, x, y, 22, 21, face, 246, 460, Rop::SrcCopy);
  BitBlt(g.s.PP, 188, 131, 241, 28, face, 543, 460, Rop::SrcCopy);
  BitBlt(g.s.PP, 188, 159, 241, 24, face, 784, 460, Rop::SrcCopy);
  g.s.PP.refresh();
}

}  // namespace iv
