/*
 * Digits, lamps, faces and bars are painted straight onto the surfaces Picture1, TIMP and PP from
 * the fight and game state in g. A number goes through Formatted to become text, and each
 * character then picks a column in a digit strip of the sheet. LoadStatusPanel copies over the
 * whole of Picture1, so it has to run before the other painters there. Some painters refresh their
 * surface themselves; the lamps, plate, faces and life bars leave that to the caller.
 */
#include "fight/StatusPanel.h"

#include <algorithm>
#include <string>

#include "assets/DorbmpRegions.h"
#include "assets/FaceRegions.h"
#include "assets/MojiRegions.h"
#include "assets/PanelRegions.h"

namespace iv {

namespace {

// How far apart the digits of a number stand on screen.
constexpr int SmallPitch = 15, BigPitch = 23;

// Round-win lamps: 7x7 at y 7..13; the first win's lamp lies nearer the clock.
constexpr int LampY = 7, LampSize = 7;
constexpr int HeroLampX[2] = {277, 266};
constexpr int OppLampX[2] = {352, 363};
constexpr int LampLit = 13, LampUnlit = 7;

// A digit that is not 0..9 would read beside the set; it is held inside it.
int DigitIndex(int d) { return std::clamp(d, 0, 9); }

// The value with at least `width` digits, leading zeros; negatives as 0.
std::string Formatted(int value, int width) {
  // A value longer than the width is kept whole: 7 at width 2 gives "07", -5 gives "00" and 120
  // stays "120".
  std::string text = std::to_string(std::max(value, 0));
  if (int(text.size()) < width) text.insert(0, std::size_t(width - int(text.size())), '0');
  return text;
}

// The plain copy overwrites the old digit, so nothing has to be cleared first.
void SmallDigit(Game& g, int x, int y, int d) {
  BitBlt(g.s.Picture1, x, y, DorSmallDigitW, DorSmallDigitH, g.sheets.get("DORBMP"),
         DorSmallDigitX + DorSmallDigitW * DigitIndex(d), DorSmallDigitY, Rop::SrcCopy);
}

// The masked copy leaves the ground between the strokes alone, so a new number needs a fresh
// background or the old digits show through.
void BigDigits(Game& g, Surface& dst, int x, int y, const std::string& text) {
  Surface& dor = g.sheets.get("DORBMP");
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int sx = DorBigDigitX + DorBigDigitPitch * DigitIndex(text[i] - '0');
    MaskedBlt(dst, x + BigPitch * int(i), y, DorBigDigitW, DorBigDigitH, dor, sx, DorBigDigitY, sx,
              DorBigDigitMaskY);
  }
}

// A bonus line's figures: the figure, =, ten times the figure.
void BonusFigures(Game& g, int y) {
  // A figure of 7 reads "07 = 070". Both bonus lines take it from the same field, so it must be
  // set before each call.
  const int figure = g.f.bonusFigure;
  BigDigits(g, g.s.PP, 309, y, Formatted(figure, 2));
  const moji::Sprite& eq = moji::Equals;
  MaskedBlt(g.s.PP, 429, y + 9, eq.w, eq.h, g.sheets.get("MOJI"), eq.picX, eq.picY, eq.maskX, eq.maskY);
  BigDigits(g, g.s.PP, 449, y, Formatted(figure * 10, 3));
  g.s.PP.refresh();
}

void Lamp(Game& g, int x, int colour) {
  g.s.Picture1.fillBox(x, LampY, x + LampSize - 1, LampY + LampSize - 1, QBColor(colour));
}

}  // namespace

void ROUND_NUM(Game& g) {
  SmallDigit(g, 398, 398, g.f.roundNumber);
  g.s.Picture1.refresh();
}

void STAGE_NUM(Game& g) {
  SmallDigit(g, 289, 398, g.c.StrengthLevel);
  g.s.Picture1.refresh();
}

void SCORE_NUM(Game& g) {
  const std::string text = Formatted(g.c.Score, 7);
  // The fixed seven digits cover the whole previous score: 1250 is drawn as 0001250, from x 506 to
  // the last digit at 596.
  for (std::size_t i = 0; i < text.size(); ++i) SmallDigit(g, 506 + SmallPitch * int(i), 398, text[i] - '0');
  g.s.Picture1.refresh();
}

void TIMER_NUM(Game& g) {
  // Clearing the box brings back its own picture.
  const panel::Rect& box = panel::ClockBox;
  BitBlt(g.s.TIMP, 0, 0, box.w, box.h, g.sheets.get("PANEL"), box.x, box.y, Rop::SrcCopy);
  BigDigits(g, g.s.TIMP, 0, 2, Formatted(g.f.roundTime, 2));
  // During the round flow the new digits wait for the box's next refresh.
  if (!g.t.Timer8.running()) g.s.TIMP.refresh();
}

void CREDIT_NUM(Game& g) { BigDigits(g, g.s.PP, 557, 250, Formatted(g.c.Continues, 1)); }

void VIT_NUM(Game& g) { BonusFigures(g, 180); }

void TIM_NUM(Game& g) { BonusFigures(g, 210); }

void LoadStatusPanel(Game& g) {
  Surface& sheet = g.sheets.get("PANEL");
  BitBlt(g.s.Picture1, 0, 0, g.s.Picture1.width(), g.s.Picture1.height(), sheet, 0, 0, Rop::SrcCopy);
  const panel::Rect& box = panel::ClockBox;
  BitBlt(g.s.TIMP, 0, 0, box.w, box.h, sheet, box.x, box.y, Rop::SrcCopy);
  g.s.Picture1.refresh();
  g.s.TIMP.refresh();
}

void PutOutRoundLamps(Game& g) {
  for (int x : HeroLampX) Lamp(g, x, LampUnlit);
  for (int x : OppLampX) Lamp(g, x, LampUnlit);
}

void LightHeroLamp(Game& g, int wins) {
  // One call lights one lamp, so at two wins the first stays lit from its own call. Other counts
  // would index outside the array and are ignored.
  if (wins >= 1 && wins <= 2) Lamp(g, HeroLampX[wins - 1], LampLit);
}

void LightOpponentLamp(Game& g, int wins) {
  if (wins >= 1 && wins <= 2) Lamp(g, OppLampX[wins - 1], LampLit);
}

void DrawNamePlate(Game& g) {
  const int n = std::clamp<int>(g.c.OpponentNo, 1, 6);
  BitBlt(g.s.Picture1, 446, 0, DorNamePlateW, DorNamePlateH, g.sheets.get("DORBMP"), DorNamePlateW * (n - 1),
         DorNamePlateY, Rop::SrcCopy);
}

void DrawSmallFaces(Game& g) {
  Surface& sheet = g.sheets.get("FACE");
  // Face 0 is the hero's, so the opponent's number is held to 1 or more.
  const face::Rect& opp = face::SmallFace(std::clamp<int>(g.c.OpponentNo, 1, 6));
  const face::Rect& hero = face::SmallFace(0);
  BitBlt(g.s.Picture1, 592, 15, opp.w, opp.h, sheet, opp.x, opp.y, Rop::SrcCopy);
  BitBlt(g.s.Picture1, 12, 15, hero.w, hero.h, sheet, hero.x, hero.y, Rop::SrcCopy);
}

void DrawFullLifeBars(Game& g) {
  g.s.Picture1.fillBox(56, 22, 280, 44, QBColor(14));
  g.s.Picture1.fillBox(355, 22, 579, 44, QBColor(14));
}

void DrawHeroLifeBar(Game& g) {
  g.s.Picture1.fillBox(56, 22, 280, 44, QBColor(12));
  // The yellow is anchored at x 280 and reaches left by heroLife: 100 puts its edge at 180, and
  // 224 fills the bar to 56.
  g.s.Picture1.fillBox(280, 22, 280 - g.f.heroLife, 44, QBColor(14));
}

}  // namespace iv
