// The ending's captions and staff roll, all on black: the four-line epilogue
// (its last rows left black, since it moves without being cleared), the
// maker's credit with the logo of the intro, and the staff roll of the team's
// nicknames (its last rows black for the same reason).
#include "assets/EndingRegions.h"
#include "tools/foundry/sheets/MakerLogo.h"
#include "tools/foundry/sheets/TITLE_Art.h"

using namespace foundry::front;

namespace {

// PaintEpilogue counts these four lines by hand, in its loop and in the division of the height by
// 4.0, so a fifth line needs both changed with it.
constexpr const char* kEpilogue[4] = {
    "VENDREL HAS FALLEN, AND THE BRIDGE IS QUIET.",
    "THE FIGHTERS OF THE VALE GO THEIR OWN WAYS,",
    "AND DORRIK WALKS ON, HANDS IN HIS POCKETS,",
    "LOOKING FOR THE NEXT GOOD FIGHT.",
};

void PaintEpilogue(QPainter& p) {
  const iv::SheetRect& r = iv::EnmojiEpilogue;
  // The lines share only the height above the black rows, because the sheet function blackens
  // those rows after the painting and would cut off lettering that reached into them.
  const int textH = r.h - iv::EnmojiEpilogueBlackRows;
  const qreal lineH = textH / 4.0;
  for (int i = 0; i < 4; ++i) {
    const QRectF box(r.x + 4, r.y + lineH * i, r.w - 8, lineH);
    // The gradient is built anew for each line from that line's own box, since its ends are sheet
    // coordinates and move down with the text.
    Lettering l{GameFont("Liberation Serif", 21, true, true), QBrush(SteelGradient(box.top() + 6, box.bottom() - 4)),
                QColor(10, 20, 60), 1.6};
    l.stretch = 0.9;
    DrawLettering(p, kEpilogue[i], box, l);
  }
}

void PaintCredit(QPainter& p) {
  const iv::SheetRect& r = iv::EnmojiCredit;
  // The centre may fall on a half pixel when the width is odd. The logo's rectangle cuts it to an
  // int, so the logo starts on a whole pixel.
  const qreal cx = r.x + r.w / 2.0;
  Lettering small{GameFont("Liberation Sans", 14, true), QBrush(QColor(230, 230, 240)), QColor(20, 20, 40), 1.0};
  DrawLettering(p, "PRESENTED BY", QRectF(r.x, r.y + 6, r.w, 20), small);
  // The logo as the intro shows it, on its own white plate.
  const iv::SheetRect logo{int(cx) - iv::RogoMakerLogo.w / 2, r.y + 32, iv::RogoMakerLogo.w, iv::RogoMakerLogo.h};
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(180, 180, 190), 2));
  p.setBrush(Qt::white);
  // The plate reaches 10 pixels past the logo at the sides and 5 above and below. It has to be
  // drawn first, or it would cover the logo.
  p.drawRoundedRect(QRectF(logo.x - 10, logo.y - 5, logo.w + 20, logo.h + 10), 8, 8);
  PaintMakerLogo(p, logo);
  Lettering thanks{GameFont("Liberation Sans", 30, true, true), QBrush(FireGradient(r.y + 88, r.y + 122)),
                   QColor(40, 0, 0), 2.5};
  DrawLettering(p, "THANK YOU FOR PLAYING!", QRectF(r.x, r.y + 86, r.w, 38), thanks);
  DrawLettering(p, QString::fromUtf8("© 1997 ANVILWORKS   ALL RIGHTS RESERVED"), QRectF(r.x, r.y + 128, r.w, 20),
                small);
}

// The roll: a heading in gold, then its names in white; gaps between blocks.
struct RollBlock {
  const char* heading;
  // The list doesn't own its strings. It stays valid here because kRoll is initialised in place at
  // namespace scope, which keeps the arrays behind the lists alive as long as kRoll itself.
  std::initializer_list<const char*> names;
};
// The blocks appear from top to bottom in this order. An empty list, as for CAST, gives a heading
// alone and still counts as one line.
const RollBlock kRoll[] = {
    {"IRONVALE", {"STAFF"}},
    {"EXECUTIVE PRODUCER", {"OLD FURNACE"}},
    {"DIRECTOR", {"CAPTAIN SPROCKET"}},
    {"GAME DESIGN", {"CAPTAIN SPROCKET", "MISS GEARWHEEL"}},
    {"MAIN PROGRAM", {"DR. SOLDER"}},
    {"FIGHT ENGINE", {"DR. SOLDER", "MR. FLUX"}},
    {"CHARACTER DESIGN", {"LADY TONGS"}},
    {"CHARACTER ANIMATION", {"LADY TONGS", "PIXEL SMITH", "THE NIGHT SHIFT"}},
    {"BACKGROUNDS", {"MISS GEARWHEEL", "LITTLE BELLOWS"}},
    {"STORY AND SCENES", {"SIR RIVET"}},
    {"SOUND EFFECTS", {"MR. FLUX", "TIN WHISTLE"}},
    {"VOICES", {"TIN WHISTLE", "THE WHOLE OFFICE"}},
    {"MUSIC", {"YOUR OWN RECORD BOX"}},
    {"TEST PLAY", {"THE NIGHT SHIFT", "LITTLE BELLOWS", "SIR RIVET'S NEPHEW"}},
    {"CAST", {}},
    {"DORRIK HALDANE", {"HIMSELF"}},
    {"VIV-IVUVAVU", {"THE RUBBER STAR"}},
    {"JENNIFER", {"THE ICE QUEEN"}},
    {"TAKOMATU", {"THE DEEP ONE"}},
    {"KUMEO", {"THE OLD PLAYMATE"}},
    {"IYOKOTU", {"THE HUNGRY ONE"}},
    {"VENDREL", {"THE BOSS"}},
    {"HIS COCKATIEL", {"AS HERSELF"}},
    {"SPECIAL THANKS", {"THE COFFEE MACHINE", "EVERYONE AT ANVILWORKS"}},
    {"AND", {"YOU!"}},
};

void PaintRoll(QPainter& p, int w, int h) {
  const QFont headFont = GameFont("Liberation Sans", 15, true);
  const QFont nameFont = GameFont("Liberation Sans", 18, true);
  // Spread the blocks over the roll, leaving its black last rows.
  int lines = 0;
  for (const RollBlock& b : kRoll) lines += 1 + int(b.names.size());
  // The 40 is a margin of 20 above the first heading, where y starts, and 20 between the last line
  // and the black rows.
  const int usable = h - iv::EnstaffBlackRows - 40;
  const double gap = 22;
  // The line height is what remains after the gaps: 25 blocks have 24 gaps, 528 pixels, and the
  // rest is shared by 25 headings and 34 names, 59 lines. More entries make the lines lower while
  // the font sizes stay the same.
  const double lineH = (usable - gap * (std::size(kRoll) - 1)) / lines;
  double y = 20;
  for (const RollBlock& b : kRoll) {
    Lettering head{headFont, QBrush(QColor(255, 204, 60)), QColor(60, 30, 0), 1.2};
    DrawLettering(p, b.heading, QRectF(0, y, w, lineH), head);
    y += lineH;
    for (const char* n : b.names) {
      Lettering name{nameFont, QBrush(QColor(240, 240, 250)), QColor(20, 30, 70), 1.2};
      name.stretch = 0.92;
      DrawLettering(p, n, QRectF(0, y, w, lineH), name);
      y += lineH;
    }
    y += gap;
  }
}

}  // namespace

FOUNDRY_SHEET(ENMOJI) {
  QPainter p(&c.image());
  PaintEpilogue(p);
  PaintCredit(p);
  // The painter is ended before the pixels are set directly, since a QImage shouldn't be changed
  // by other means while a painter is active on it.
  p.end();
  // The drawing must leave the epilogue's last rows black.
  QImage& img = c.image();
  const iv::SheetRect& e = iv::EnmojiEpilogue;
  for (int y = e.y + e.h - iv::EnmojiEpilogueBlackRows; y < e.y + e.h; ++y)
    for (int x = 0; x < e.w; ++x) img.setPixel(x, y, qRgb(0, 0, 0));
  c.mark("caption 1: epilogue", e.x, e.y, e.w, e.h);
  c.mark("black rows", e.x, e.y + e.h - iv::EnmojiEpilogueBlackRows, e.w, iv::EnmojiEpilogueBlackRows);
  const iv::SheetRect& k = iv::EnmojiCredit;
  c.mark("caption 2: credit", k.x, k.y, k.w, k.h);
}

FOUNDRY_SHEET(ENSTAFF) {
  QImage& img = c.image();
  QPainter p(&img);
  PaintRoll(p, iv::EnstaffW, iv::EnstaffH);
  p.end();
  // This runs after the roll is painted, so the rows end up black whatever the lettering left
  // there.
  for (int y = iv::EnstaffH - iv::EnstaffBlackRows; y < iv::EnstaffH; ++y)
    for (int x = 0; x < iv::EnstaffW; ++x) img.setPixel(x, y, qRgb(0, 0, 0));
  c.mark("staff roll", 0, 0, iv::EnstaffW, iv::EnstaffH);
  c.mark("black rows", 0, iv::EnstaffH - iv::EnstaffBlackRows, iv::EnstaffW, iv::EnstaffBlackRows);
}
