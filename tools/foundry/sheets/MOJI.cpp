// The letters sheet: round and result banners, PAUSE, TIME UP and the
// bonus tally's captions, each a picture on black with its mask.
#include <QString>

#include "assets/MojiRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/scenery/Kit.h"

namespace {

using iv::moji::Sprite;
using scenery::BannerStyle;

// Fits a line of banner text into the box, leaving room for the outline,
// the drop shadow and the lean.
QPainterPath FittedText(const QString& text, const QRectF& box, const char* family, int startSize, double margin) {
  // The text is rebuilt one size smaller at a time until it fits, so the result is the largest
  // size, from startSize down, that does. Size 9 is the last one tried: if even that is too large,
  // its path is returned and overruns the box. A startSize of 8 or less never enters the loop and
  // gives an empty path.
  int size = startSize;
  QPainterPath path;
  for (; size > 8; --size) {
    path = scenery::TextPath(text, scenery::BannerFont(size, family), box);
    const QRectF b = path.boundingRect();
    // The measured rectangle covers the bare letters, so the margin is added on both sides, and a
    // fifth of the height is kept as extra width for the lean. With margin 3.5 and a box of 100 by
    // 30, letters 85 wide and 20 tall need 96 by 27 and pass.
    if (b.width() + 2 * margin + 0.2 * b.height() <= box.width() && b.height() + 2 * margin <= box.height()) break;
  }
  return path;
}

void BannerSprite(foundry::SheetCanvas& c, const Sprite& s, const QString& text, const BannerStyle& style,
                  const char* family = "DejaVu Sans", int startSize = 72) {
  scenery::MaskedSprite(c.image(), s.picX, s.picY, s.maskX, s.maskY, s.w, s.h, [&](QPainter& p) {
    // The margin grows with the outline, so a heavier outline leaves less of the same box for the
    // letters.
    const double margin = style.outlineWidth + 4;
    // The box counts from the sprite's own corner, not the sheet's, and stays one pixel inside
    // each edge.
    const QRectF box(1, 1, s.w - 2, s.h - 2);
    scenery::Banner(p, FittedText(text, box, family, startSize, margin), style);
  });
  c.mark(s.label, s.picX, s.picY, s.w, s.h);
  c.mark(std::string(s.label) + " mask", s.maskX, s.maskY, s.w, s.h);
}

// A bonus line: the words on the left, the figure's gap kept empty, "x10"
// after it.
void BonusLine(foundry::SheetCanvas& c, const Sprite& s, const QString& words) {
  const BannerStyle style{QColor(120, 230, 255), QColor(30, 90, 230), QColor(6, 10, 40), QColor(230, 250, 255), 2.5, -0.15};
  scenery::MaskedSprite(c.image(), s.picX, s.picY, s.maskX, s.maskY, s.w, s.h, [&](QPainter& p) {
    const auto gap = iv::moji::BonusFigureGap;
    const auto tail = iv::moji::BonusTimesTen;
    // The banner's shadow falls below the letters: they stop short of the last rows.
    const QRectF wordsBox(4, 1, gap.x - 10, s.h - 5);
    scenery::Banner(p, FittedText(words, wordsBox, "DejaVu Sans", 22, 3.5), style);
    const QRectF tailBox(tail.x + 2, 1, tail.w - 6, s.h - 5);
    scenery::Banner(p, FittedText("x10", tailBox, "DejaVu Sans", 22, 3.5), style);
  });
  c.mark(s.label, s.picX, s.picY, s.w, s.h);
  c.mark(std::string(s.label) + " mask", s.maskX, s.maskY, s.w, s.h);
}

}  // namespace

FOUNDRY_SHEET(MOJI) {
  using namespace iv::moji;
  const BannerStyle gold{QColor(255, 236, 90), QColor(236, 110, 10)};
  const BannerStyle fire{QColor(255, 250, 150), QColor(220, 30, 10), QColor(40, 0, 0), QColor(255, 220, 120), 7, -0.22};
  const BannerStyle ice{QColor(170, 240, 255), QColor(20, 110, 230), QColor(0, 10, 50)};
  const BannerStyle win{QColor(255, 255, 150), QColor(255, 130, 0), QColor(60, 10, 0), QColor(255, 255, 255), 6, -0.2};
  const BannerStyle lose{QColor(200, 170, 255), QColor(70, 30, 170), QColor(10, 0, 30), QColor(220, 220, 255), 6, -0.2};
  const BannerStyle draw{QColor(200, 255, 170), QColor(30, 150, 40), QColor(0, 30, 5), QColor(240, 255, 230), 6, -0.2};
  const BannerStyle alarm{QColor(255, 255, 255), QColor(230, 20, 40), QColor(40, 0, 10), QColor(255, 200, 200), 6, -0.12};
  const BannerStyle perfect{QColor(255, 190, 255), QColor(220, 20, 160), QColor(40, 0, 30), QColor(255, 255, 255), 4, -0.2};

  BannerSprite(c, Pause, "PAUSE", ice);
  BannerSprite(c, Fight, "FIGHT!", fire, "DejaVu Sans", 80);
  BannerSprite(c, Win, "You win!!", win);
  BannerSprite(c, Lose, "You Lose...", lose);
  BannerSprite(c, TimeUp, "TIME UP", alarm);
  BannerSprite(c, Draw, "Draw...", draw);
  const char* rounds[4] = {"Round 1", "Round 2", "Round 3", "Final Round"};
  // The final round burns red, so it reads as the decider.
  const BannerStyle final{QColor(255, 240, 120), QColor(230, 30, 20), QColor(40, 0, 0), QColor(255, 230, 160), 6, -0.18};
  // RoundBanner is called with 1 to 4 while the array counts from 0, so n = 4 picks rounds[3],
  // "Final Round", and the red style.
  for (int n = 1; n <= 4; ++n) BannerSprite(c, RoundBanner(n), rounds[n - 1], n == 4 ? final : gold);
  BonusLine(c, VitalityLine, "VITALITY BONUS");
  BonusLine(c, TimerLine, "TIMER BONUS");
  BannerSprite(c, Perfect, "PERFECT!!", perfect, "DejaVu Sans", 40);
  BannerSprite(c, Thousand, "1000", BannerStyle{QColor(255, 255, 160), QColor(250, 150, 0), QColor(50, 10, 0),
                                               QColor(255, 255, 255), 3.5, -0.15}, "DejaVu Sans", 34);
  // The equals sign between a bonus figure and its points: two bars.
  scenery::MaskedSprite(c.image(), Equals.picX, Equals.picY, Equals.maskX, Equals.maskY, Equals.w, Equals.h,
                        [](QPainter& p) {
                          p.setPen(Qt::NoPen);
                          // Each dark backing sticks out one pixel round its light bar. For y = 2
                          // it fills rows 1 to 6, for y = 10 rows 9 to 14, which leaves rows 7 and
                          // 8 empty between the bars.
                          for (int y : {2, 10}) {
                            p.setBrush(QColor(6, 10, 40));
                            p.drawRect(1, y - 1, 18, 6);
                            p.setBrush(QColor(140, 230, 255));
                            p.drawRect(2, y, 16, 4);
                          }
                        });
  c.mark("=", Equals.picX, Equals.picY, Equals.w, Equals.h);
  c.mark("= mask", Equals.maskX, Equals.maskY, Equals.w, Equals.h);
}
