// One picture per character for review, cut from the painted program
// folder: his fight stance, his big face as the VS intro shows it, his small
// status-panel face, his panel thumbnail, his story frames and his picture
// in the ending, side by side. With an old program folder given as well, it
// also writes before-and-after crops of every picture of Dorrik's,
// Viv-Ivuvavu's, Jennifer's and Takomatu's sheets, the big faces, the bonus
// lines, the dialogs' bubbles and the ending's road that has changed since
// and touched its cell's edge then.
// Usage: looks <program folder/> <out folder/> [<old program folder/> <cuts folder/>]
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "assets/DialogRegions.h"
#include "assets/DorbmpRegions.h"
#include "assets/EndingRegions.h"
#include "assets/FaceRegions.h"
#include "assets/FrontRegions.h"
#include "assets/IyobmpRegions.h"
#include "assets/JenbmpRegions.h"
#include "assets/KumbmpRegions.h"
#include "assets/MojiRegions.h"
#include "assets/MutbmpRegions.h"
#include "assets/StoryRegions.h"
#include "assets/TakbmpRegions.h"
#include "assets/VdlbmpRegions.h"

using iv::SheetSprite;

namespace {

// Backdrop lies behind masked pieces, Paper behind the whole board, so the cell of a masked piece
// stays visible as a lighter rectangle around the figure.
const QColor Backdrop(92, 104, 128), Paper(36, 38, 46), Label(235, 235, 235);

// The sheets of one folder, read at first use and kept. The folder is put before the name as it
// stands, so it must end in a slash. References handed out stay good while further sheets are
// loaded, since a std::map doesn't move its entries; LooksOf relies on that.
struct Sheets {
  std::string folder;
  std::map<std::string, QImage> loaded;
  const QImage& operator[](const std::string& name) {
    // The first request for a name inserts a null image, and null is the sign that it still has to
    // be read. A sheet that can't be read stays null, so each later request tries and reports it
    // again.
    QImage& img = loaded[name];
    if (img.isNull()) {
      // One pixel format for all sheets lets the colour tests and the image comparisons below work
      // on like data, whatever format the PNG has.
      img = QImage(QString::fromStdString(folder + name + ".png")).convertToFormat(QImage::Format_RGB32);
      if (img.isNull()) std::fprintf(stderr, "looks: no %s%s.png\n", folder.c_str(), name.c_str());
    }
    return img;
  }
};

// A masked picture over the backdrop, the way the game draws it.
QImage Masked(const QImage& sheet, QRect pic, QPoint mask) {
  // Picture and mask lie on the same sheet and have the same size, so the mask is given by its top
  // left corner alone. Both rectangles must lie within the sheet.
  QImage out(pic.size(), QImage::Format_RGB32);
  out.fill(Backdrop);
  for (int y = 0; y < pic.height(); ++y)
    for (int x = 0; x < pic.width(); ++x)
      if ((sheet.pixel(mask.x() + x, mask.y() + y) & 0xFFFFFFu) == 0)
        out.setPixel(x, y, sheet.pixel(pic.x() + x, pic.y() + y));
  return out;
}

// Cuts one region out of its sheet. dx shifts picture and mask together, which is how the set for
// the other facing is reached. Any kind but Masked is copied as a plain rectangle with its own
// background.
QImage Region(const QImage& sheet, const SheetSprite& r, int dx = 0) {
  const QRect pic(r.x + dx, r.y, r.w, r.h);
  if (r.kind == iv::SpriteKind::Masked) return Masked(sheet, pic, QPoint(r.maskX + dx, r.maskY));
  return sheet.copy(pic);
}

struct Piece {
  std::string label;
  QImage picture;
  // Whole-number enlargement, applied when Board draws; the picture itself keeps its sheet size.
  int scale = 1;
};

// Where to find everything about one character. The pointers refer to region tables that outlive
// the entry, and nothing here owns them.
struct Character {
  const char* name;
  const char* sheet;
  const SheetSprite* stance;
  int stanceDx;            // the set facing right
  const iv::face::Sprite* bigFace;
  int number;              // 0 the hero, 1..6 the opponents
  std::vector<std::pair<std::string, const SheetSprite*>> story;
  const char* storySheet;  // where the story frames lie
  // Added for story frames marked as faced; the others exist once and are read where they lie.
  int storyDx;
};

// The number of each opponent is one more than his index in OpponentBig, and LooksOf counts
// thumbnails and ending pictures the same way. Takomatu alone has a story shift, so his faced
// story frames come from the other set. Kumeo's stance uses Dorrik's walk region, but on Kumeo's
// own sheet.
std::vector<Character> Cast() {
  using namespace iv;
  const int f = FacingOffset;
  return {
      {"Dorrik", "DORBMP", &DorWalk[0], 0, &face::HeroBig, 0,
       {{"pose A", &StoryHeroPose[0]}, {"pose B", &StoryHeroPose[1]}, {"pose C", &StoryHeroPose[2]},
        {"sigh", &StoryHeroSigh}, {"shocked", &DorShock[0]}, {"lying", &DorLying}},
       "DORBMP", 0},
      {"Viv-Ivuvavu", "MUTBMP", &MutWalk[0], 0, &face::OpponentBig[0], 1,
       {{"walk", &StoryVivWalk[0]}, {"fuming A", &StoryVivFuming[0]}, {"fuming B", &StoryVivFuming[1]},
        {"down", &StoryVivDown}},
       "MUTBMP", 0},
      {"Jennifer", "JENBMP", &JenWalk[0], 0, &face::OpponentBig[1], 2,
       {{"walk", &StoryJenWalk[0]}, {"seated", &StoryJenSeated}, {"pose A", &StoryJenPose[0]},
        {"pose B", &StoryJenPose[1]}, {"pose C", &StoryJenPose[2]}, {"pose D", &StoryJenPose[3]}, {"down", &StoryJenDown}},
       "JENBMP", 0},
      {"Takomatu", "TAKBMP", &TakWalk[0], 0, &face::OpponentBig[2], 3,
       {{"walk", &StoryTakWalk[0]}, {"raised", &StoryTakRaised}, {"startled", &StoryTakStartled},
        {"upright", &StoryTakUpright}, {"down", &StoryTakDown}},
       "TAKBMP", f},
      {"Kumeo", "KUMBMP", &DorWalk[0], 0, &face::OpponentBig[3], 4,
       {{"walk", &StoryKumWalk[0]}, {"crouch", &StoryKumCrouch}, {"pratfall", &StoryKumPratfall},
        {"angry", &StoryKumAngry}, {"down", &StoryKumDown}},
       "KUMBMP", 0},
      {"Iyokotu", "IYOBMP", &IyoWalk[0], 0, &face::OpponentBig[4], 5,
       {{"walk", &StoryIyoWalk[0]}, {"begging", &StoryIyoBegging}, {"bowed A", &StoryIyoBowed[0]},
        {"bowed B", &StoryIyoBowed[1]}, {"down", &StoryIyoDown}, {"rush", &StoryIyoRush[0]}},
       "IYOBMP", 0},
      {"Vendrel", "VDLBMP", &VdlWalk[0], 0, &face::OpponentBig[5], 6,
       {{"walk", &StoryVdlWalk[0]}, {"shock", &StoryVdlShock[0]}, {"casting A", &StoryVdlCasting[0]},
        {"casting B", &StoryVdlCasting[1]}, {"down", &StoryVdlDown}},
       "VDLBMP", 0},
  };
}

// The pieces in a row each, a label above each piece.
QImage Board(const std::string& title, const std::vector<std::vector<Piece>>& rows) {
  // Works in two passes, measuring and then drawing, and both must add up the same paddings. For
  // one row with a 100x50 piece at scale 2 and a 60x80 piece at scale 1, the width is 12 + 212 +
  // 72 = 296 and the height 40 + 18 + 100 + 12 = 170.
  constexpr int Pad = 12, LabelH = 18, TitleH = 28;
  int w = 0, h = TitleH + Pad;
  for (const auto& row : rows) {
    int rw = Pad, rh = 0;
    for (const Piece& p : row) {
      rw += p.picture.width() * p.scale + Pad;
      rh = std::max(rh, p.picture.height() * p.scale);
    }
    w = std::max(w, rw);
    h += LabelH + rh + Pad;
  }
  QImage out(w, h, QImage::Format_RGB32);
  out.fill(Paper);
  QPainter p(&out);
  QFont font("DejaVu Sans");
  // Sizes in pixels, not points, keep the text in step with the fixed title and label heights at
  // any display resolution.
  font.setPixelSize(16);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Label);
  p.drawText(Pad, 20, QString::fromStdString(title));
  font.setPixelSize(12);
  font.setBold(false);
  // The painter holds its own copy of the font, so a changed size counts only once it is set
  // again.
  p.setFont(font);
  int y = TitleH + Pad;
  for (const auto& row : rows) {
    int x = Pad, rh = 0;
    for (const Piece& piece : row) {
      // The y given here is the text's baseline: 13 down in a label strip of 18 leaves room for
      // descenders above the picture.
      p.drawText(x, y + 13, QString::fromStdString(piece.label));
      const QSize s = piece.picture.size() * piece.scale;
      p.drawImage(QRect(QPoint(x, y + LabelH), s), piece.picture);
      x += s.width() + Pad;
      rh = std::max(rh, s.height());
    }
    y += LabelH + rh + Pad;
  }
  return out;
}

// Builds the board of one character in two rows: the fixed views first, then the story frames.
QImage LooksOf(Sheets& sheets, const Character& c) {
  using namespace iv;
  const QImage& face = sheets["FACE"];
  std::vector<Piece> first{
      {"fight stance x2", Region(sheets[c.sheet], *c.stance, c.stanceDx), 2},
      {"VS intro face",
       Masked(face, QRect(c.bigFace->picX, c.bigFace->picY, c.bigFace->w, c.bigFace->h),
              QPoint(c.bigFace->maskX, c.bigFace->maskY)),
       1},
  };
  const face::Rect& small = face::SmallFace(c.number);
  first.push_back({"small face x3", face.copy(small.x, small.y, small.w, small.h), 3});
  // The hero has no thumbnail; opponent 1 has the leftmost one.
  if (c.number > 0)
    first.push_back({"thumbnail x3",
                     sheets["THUMBS"].copy(ThumbOpponentW * (c.number - 1), 0, ThumbOpponentW, ThumbOpponentH), 3});
  // Opponents 1 to 6 take ending pictures 0 to 5, and the hero takes the last picture on the
  // sheet.
  const int p = c.number > 0 ? c.number - 1 : EngraPictures - 1;
  first.push_back({"ending picture", sheets["ENGRA"].copy(EngraPictureW * p, 0, EngraPictureW, EngraPictureH), 1});
  std::vector<Piece> story;
  for (const auto& [label, r] : c.story)
    story.push_back({"story: " + label, Region(sheets[c.storySheet], *r, r->faced ? c.storyDx : 0), 1});
  return Board(c.name, {first, story});
}

// --- before and after ---------------------------------------------------------

bool TouchesASide(const QImage& sheet, QRect pic, QPoint mask, bool masked, bool floorFree) {
  // Lit means drawn: under a mask that is a black mask pixel, whatever the picture's colour, and
  // without one it is any pixel that isn't black.
  auto lit = [&](int x, int y) {
    return masked ? (sheet.pixel(mask.x() + x, mask.y() + y) & 0xFFFFFFu) == 0
                  : (sheet.pixel(pic.x() + x, pic.y() + y) & 0xFFFFFFu) != 0;
  };
  for (int x = 0; x < pic.width(); ++x)
    if (lit(x, 0) || (!floorFree && lit(x, pic.height() - 1))) return true;
  // The side columns run down to the bottom row, so a lit bottom corner counts even when floorFree
  // excuses the rest of that row.
  for (int y = 0; y < pic.height(); ++y)
    if (lit(0, y) || lit(pic.width() - 1, y)) return true;
  return false;
}

void SavePair(const std::string& out, const std::string& name, const QImage& before, const QImage& after) {
  // Both pictures are cut with the same rectangle, so the width of one sets the scale for both:
  // 199 pixels wide is tripled, 200 doubled.
  const int s = before.width() < 200 ? 3 : 2;
  std::vector<Piece> row{{"before", before, s}, {"after", after, s}};
  // Only the name is turned into a file name, as in "DIALOGS-Quit-bubble.png"; the folder is added
  // afterwards so that its slashes survive.
  std::string file = name;
  for (char& ch : file)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '-';
  Board(name, {row}).save(QString::fromStdString(out + file + ".png"));
}

// Compares the two folders region by region and returns how many pairs it passed to SavePair.
int Cuts(Sheets& now, Sheets& old, const std::string& out) {
  struct Table {
    const char* sheet;
    const SheetSprite* r;
    std::size_t n;
  };
  // The last three entries are further regions on sheets already named above, so those sheets are
  // walked twice, with different tables.
  const Table tables[] = {
      {"DORBMP", iv::kDorbmpRegions, std::size(iv::kDorbmpRegions)},
      {"MUTBMP", iv::kMutbmpRegions, std::size(iv::kMutbmpRegions)},
      {"JENBMP", iv::kJenbmpRegions, std::size(iv::kJenbmpRegions)},
      {"TAKBMP", iv::kTakbmpRegions, std::size(iv::kTakbmpRegions)},
      {"KUMBMP", iv::kKumbmpRegions, std::size(iv::kKumbmpRegions)},
      {"IYOBMP", iv::kIyobmpRegions, std::size(iv::kIyobmpRegions)},
      {"VDLBMP", iv::kVdlbmpRegions, std::size(iv::kVdlbmpRegions)},
      {"KUMBMP", iv::kStoryKumbmpRegions, std::size(iv::kStoryKumbmpRegions)},
      {"IYOBMP", iv::kStoryIyobmpRegions, std::size(iv::kStoryIyobmpRegions)},
      {"VDLBMP", iv::kStoryVdlbmpRegions, std::size(iv::kStoryVdlbmpRegions)},
  };
  int written = 0;
  for (const Table& t : tables)
    for (std::size_t i = 0; i < t.n; ++i) {
      const SheetSprite& r = t.r[i];
      // A mask alone has no picture to show.
      if (r.kind == iv::SpriteKind::MaskOnly) continue;
      const bool isMasked = r.kind == iv::SpriteKind::Masked;
      // Shift 0 is tried for every region, the second facing only where the region has one.
      for (int dx : {0, int(iv::FacingOffset)}) {
        if (dx && !r.faced) continue;
        const QRect pic(r.x + dx, r.y, r.w, r.h);
        const QPoint mask(r.maskX + dx, r.maskY);
        const QImage before = Region(old[t.sheet], r, dx), after = Region(now[t.sheet], r, dx);
        // A figure lying down is cut where it meets the floor row, too.
        const bool floorFree = std::string(r.name) != "down";
        // The edge test looks at the old sheet alone: a picture that was cut then is shown even if
        // the new one reaches the edge too. Comparing first spares unchanged pictures the scan.
        if (before == after || !TouchesASide(old[t.sheet], pic, mask, isMasked, floorFree)) continue;
        SavePair(out, std::string(t.sheet) + " " + r.name + (dx ? " other facing" : ""), before, after);
        ++written;
      }
    }
  // A masked picture that stands on no floor.
  auto masked = [&](const char* sheet, const char* label, QRect pic, QPoint mask) {
    // Same two conditions as in the loop above, but the bottom row always counts as an edge here.
    const QImage before = Masked(old[sheet], pic, mask), after = Masked(now[sheet], pic, mask);
    if (before == after || !TouchesASide(old[sheet], pic, mask, true, false)) return;
    SavePair(out, std::string(sheet) + " " + label, before, after);
    ++written;
  };
  for (const iv::face::Sprite& s : iv::face::OpponentBig)
    masked("FACE", s.label, QRect(s.picX, s.picY, s.w, s.h), QPoint(s.maskX, s.maskY));
  for (const iv::moji::Sprite& s : {iv::moji::VitalityLine, iv::moji::TimerLine})
    masked("MOJI", s.label, QRect(s.picX, s.picY, s.w, s.h), QPoint(s.maskX, s.maskY));
  for (const auto& [name, r] : {std::pair{"Quit bubble", iv::DialogQuitBubble}, {"Goto Title bubble", iv::DialogTitleBubble}}) {
    const QRect pic(r.x, r.y, r.w, r.h);
    // For the bubbles any change is enough; no edge test is made.
    if (old["DIALOGS"].copy(pic) == now["DIALOGS"].copy(pic)) continue;
    SavePair(out, std::string("DIALOGS ") + name, old["DIALOGS"].copy(pic), now["DIALOGS"].copy(pic));
    ++written;
  }
  // Iyokotu's landing at a round's end is read from the left of her punch.
  for (int dx : {0, int(iv::FacingOffset)}) {
    // The mask lies directly under the picture, at 220 + 110 = 330, and both move with the facing.
    // Again any change counts.
    const QRect pic(dx, 220, 100, 110);
    const QPoint mask(dx, 330);
    const QImage before = Masked(old["IYOBMP"], pic, mask), after = Masked(now["IYOBMP"], pic, mask);
    if (before == after) continue;
    SavePair(out, std::string("IYOBMP airborne landing") + (dx ? " other facing" : ""), before, after);
    ++written;
  }
  // The forest and the road had a black band at their left edges.
  for (int picture : {4, iv::EngraPictures - 1}) {
    // The pictures stand side by side, so the index times the width gives the left edge. The last
    // one is the picture LooksOf shows for the hero.
    const QRect engra(iv::EngraPictureW * picture, 0, iv::EngraPictureW, iv::EngraPictureH);
    if (old["ENGRA"].copy(engra) == now["ENGRA"].copy(engra)) continue;
    SavePair(out, "ENGRA picture " + std::to_string(picture), old["ENGRA"].copy(engra), now["ENGRA"].copy(engra));
    ++written;
  }
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  // Needed before any text is drawn, even onto an image. It also takes Qt's own options, such as
  // -platform, out of argc, so the count below sees only the program's arguments.
  QGuiApplication app(argc, argv);
  // The old folder and the cuts folder come together or not at all.
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: looks <program folder/> <out folder/> [<old program folder/> <cuts folder/>]\n");
    return 2;
  }
  Sheets now{argv[1], {}};
  const std::string out = argv[2];
  for (const Character& c : Cast()) {
    std::string file = c.name;
    // Viv-Ivuvavu's board becomes Viv_Ivuvavu.png.
    for (char& ch : file)
      if (ch == '-') ch = '_';
    // The first board that can't be saved ends the run; those written before it stay.
    if (!LooksOf(now, c).save(QString::fromStdString(out + file + ".png"))) {
      std::fprintf(stderr, "looks: cannot write into %s\n", out.c_str());
      return 1;
    }
  }
  if (argc == 5) {
    // A cache of its own keeps old and new sheets of the same name apart, while the new ones
    // already read for the boards are used again.
    Sheets old{argv[3], {}};
    std::printf("looks: %d before-and-after crops\n", Cuts(now, old, argv[4]));
  }
  return 0;
}
