// Every picture a region table cuts out of a painted sheet stays inside its
// cell: a figure that runs into its cell's edge shows on screen as a hard
// straight cut. A masked picture's figure is its mask's shape; a picture
// copied on black is its lit pixels; a framed scene must fill its frame.
// A few pictures must touch an edge, and are listed below with the reason.
#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <string>
#include <vector>

#include "assets/DialogRegions.h"
#include "assets/DorbmpRegions.h"
#include "assets/EndingRegions.h"
#include "assets/FaceRegions.h"
#include "assets/ForestRegions.h"
#include "assets/FrontRegions.h"
#include "assets/IyobmpRegions.h"
#include "assets/JenbmpRegions.h"
#include "assets/KumbmpRegions.h"
#include "assets/MojiRegions.h"
#include "assets/MutbmpRegions.h"
#include "assets/SeaRegions.h"
#include "assets/ShedRegions.h"
#include "assets/SiteRegions.h"
#include "assets/StoryRegions.h"
#include "assets/StreetRegions.h"
#include "assets/TakbmpRegions.h"
#include "assets/TrainRegions.h"
#include "assets/VdlbmpRegions.h"

namespace {

// How a cell's figure is told from what is around it.
enum class Figure {
  Mask,     // not white in the mask at (maskX, maskY)
  OnBlack,  // not black in the picture
  Framed,   // a scene in a 5 px frame: no unpainted black just inside it
  OnCorner, // copied with its ground: not the colour of its top-left pixel
};

struct Cell {
  std::string sheet, name;
  int x, y, w, h;
  int maskX, maskY;
  Figure figure;
};

enum Side : unsigned { Top = 1, Bottom = 2, Left = 4, Right = 8 };

// The fighters' sheets: every picture stands or lies on its cell's bottom
// row, the ground line the fight places it by.
const char* const kFloorSheets[] = {"DORBMP", "MUTBMP", "JENBMP", "TAKBMP", "KUMBMP", "IYOBMP", "VDLBMP"};
// What in those sheets never stands there: shots, sparks, marks, balloons,
// props drawn in the air, and Takomatu's flight. (Vendrel's ground blast
// does: its fire column rises out of the floor.) Kumeo, Iyokotu and Vendrel
// lie down a row above it, so a knock-down cut flat by the next region
// shows here.
struct OffTheFloor {
  const char* sheet;
  const char* name;
};
const OffTheFloor kOffTheFloor[] = {
    {"DORBMP", "shot"},       {"DORBMP", "hit spark"}, {"DORBMP", "clash spark"}, {"DORBMP", "!"},
    {"DORBMP", "?"},          {"DORBMP", "sweat"},     {"DORBMP", "talk hero"},   {"DORBMP", "talk opp"},
    {"DORBMP", "shout"},      {"TAKBMP", "ink"},       {"TAKBMP", "t.punch"},     {"TAKBMP", "flight*"},
    {"KUMBMP", "stone"},      {"KUMBMP", "down"},      {"IYOBMP", "down"},        {"VDLBMP", "down"},
};

// The pictures that must touch their cells' edges. A faced region is named
// by its base set; the set facing the other way touches the mirrored sides.
// A name ending in '*' stands for every cell it begins.
struct Allowed {
  const char* sheet;
  const char* name;
  unsigned sides;
  const char* why;
};
constexpr unsigned All = Top | Bottom | Left | Right;
const Allowed kAllowed[] = {
    {"DORBMP", "small digits", Top, "a row of digit plates copied whole, each filling its height"},
    {"DORBMP", "name plates", Top | Left | Right, "six name plates side by side, each filling its cell"},
    {"DORBMP", "big digits", Top, "the digits are as tall as their row"},
    // Her punches and kicks: the arm or leg runs out of the body's cell at the
    // front, where its strip is drawn on; the strips join body and fist.
    {"MUTBMP", "fist", Left, "the arm leaves at the front, where the fist strip goes on"},
    {"MUTBMP", "leg", Left, "the leg leaves at the front, where the leg strip goes on"},
    {"MUTBMP", "c.fist", Left, "the arm leaves at the front, where the fist strip goes on"},
    {"MUTBMP", "c.leg", Left, "the leg leaves at the front, where the leg strip goes on"},
    {"MUTBMP", "fist strip*", All, "a limb strip: read a slice at a time between body and fist"},
    {"MUTBMP", "leg strip*", All, "a limb strip: read a slice at a time between body and foot"},
    {"TAKBMP", "strike", Left, "the striking arm leaves at the front, where the tentacle strip goes on"},
    {"TAKBMP", "t.punch", Right, "the tentacle strip joins the striking body at its back end"},
    {"TAKBMP", "t.kick", Right, "the tentacle strip joins the striking body at its back end"},
    {"FACE", "Level", All, "a label plate copied whole"},
    {"FACE", "Stage", All, "a label plate copied whole"},
    {"FACE", "wait tile", All, "a tile that joins its neighbours"},
    {"FACE", "loading top", All, "the upper half of a plate; the lower half joins it"},
    {"FACE", "loading bottom", All, "the lower half of a plate, joined to the upper one"},
    {"FACE", "flame*", Left | Right, "flame tiles that join one another along the VS band"},
    {"TITLE", "parade*", All, "a framed card whose border is its cell's edge"},
    {"sel", "select mode", Bottom | Left | Right,
     "its mask's last row is the welcome picture's first row, which the tables share: it draws a black row "
     "on the mode select's black sky"},
    {"CURSORS", "arrow", Top | Left, "the pointer's tip is its hot spot, two pixels from the corner"},
};

bool Matches(const Cell& c, const std::string& name) {
  if (!name.empty() && name.back() == '*') return c.name.rfind(name.substr(0, name.size() - 1), 0) == 0;
  return c.name == name;
}

unsigned Mirror(unsigned sides) {
  return (sides & (Top | Bottom)) | ((sides & Left) ? unsigned(Right) : 0u) | ((sides & Right) ? unsigned(Left) : 0u);
}

bool IsAllowed(const Cell& c, unsigned side) {
  const std::string other = " (other facing)";
  const bool mirrored = c.name.size() > other.size() && c.name.ends_with(other);
  Cell base = c;
  if (mirrored) base.name = c.name.substr(0, c.name.size() - other.size());
  if (side == Bottom) {
    bool floor = false;
    for (const char* s : kFloorSheets) floor = floor || c.sheet == s;
    for (const OffTheFloor& o : kOffTheFloor) floor = floor && !(c.sheet == o.sheet && Matches(base, o.name));
    if (floor) return true;
  }
  for (const Allowed& a : kAllowed)
    if (c.sheet == a.sheet && Matches(base, a.name) && ((mirrored ? Mirror(a.sides) : a.sides) & side)) return true;
  return false;
}

void AddSprites(std::vector<Cell>& out, const char* sheet, const iv::SheetSprite* r, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const iv::SheetSprite& s = r[i];
    if (s.kind == iv::SpriteKind::MaskOnly) continue;  // shadows and the dimming pattern: no figure
    for (int dx : {0, int(iv::FacingOffset)}) {
      if (dx && !s.faced) continue;
      const std::string name = std::string(s.name) + (dx ? " (other facing)" : "");
      if (s.kind == iv::SpriteKind::Masked)
        out.push_back({sheet, name, s.x + dx, s.y, s.w, s.h, s.maskX + dx, s.maskY, Figure::Mask});
      else
        out.push_back({sheet, name, s.x + dx, s.y, s.w, s.h, 0, 0, Figure::OnBlack});
    }
  }
}

void AddStage(std::vector<Cell>& out, const char* sheet, const iv::stage::Sprite& s) {
  out.push_back({sheet, s.label, s.picX, s.picY, s.w, s.h, s.maskX, s.maskY, Figure::Mask});
}

std::vector<Cell> AllCells() {
  using namespace iv;
  std::vector<Cell> out;
  AddSprites(out, "DORBMP", kDorbmpRegions, std::size(kDorbmpRegions));
  AddSprites(out, "MUTBMP", kMutbmpRegions, std::size(kMutbmpRegions));
  AddSprites(out, "JENBMP", kJenbmpRegions, std::size(kJenbmpRegions));
  AddSprites(out, "TAKBMP", kTakbmpRegions, std::size(kTakbmpRegions));
  AddSprites(out, "KUMBMP", kKumbmpRegions, std::size(kKumbmpRegions));
  AddSprites(out, "IYOBMP", kIyobmpRegions, std::size(kIyobmpRegions));
  AddSprites(out, "VDLBMP", kVdlbmpRegions, std::size(kVdlbmpRegions));
  AddSprites(out, "KUMBMP", kStoryKumbmpRegions, std::size(kStoryKumbmpRegions));
  AddSprites(out, "IYOBMP", kStoryIyobmpRegions, std::size(kStoryIyobmpRegions));
  AddSprites(out, "VDLBMP", kStoryVdlbmpRegions, std::size(kStoryVdlbmpRegions));
  AddSprites(out, "DORBMP", &StoryTissueBox, 1);

  for (const auto& s : face::AllSprites)
    out.push_back({"FACE", s.label, s.picX, s.picY, s.w, s.h, s.maskX, s.maskY, Figure::Mask});
  for (const auto& r : face::AllRects) {
    if (std::string(r.label).rfind("s ", 0) == 0) continue;  // the small faces are framed portraits
    out.push_back({"FACE", r.label, r.x, r.y, r.w, r.h, 0, 0, Figure::OnBlack});
  }
  for (const auto& s : moji::All)
    out.push_back({"MOJI", s.label, s.picX, s.picY, s.w, s.h, s.maskX, s.maskY, Figure::Mask});

  for (int p = 0; p < EngraPictures; ++p)
    out.push_back({"ENGRA", "picture " + std::to_string(p), EngraPictureW * p, 0, EngraPictureW, EngraPictureH, 0, 0,
                   Figure::Framed});
  out.push_back({"ENMOJI", "epilogue", EnmojiEpilogue.x, EnmojiEpilogue.y, EnmojiEpilogue.w, EnmojiEpilogue.h, 0, 0,
                 Figure::OnBlack});
  out.push_back({"ENMOJI", "credit", EnmojiCredit.x, EnmojiCredit.y, EnmojiCredit.w, EnmojiCredit.h, 0, 0,
                 Figure::OnBlack});
  out.push_back({"ENSTAFF", "staff roll", 0, 0, EnstaffW, EnstaffH, 0, 0, Figure::OnBlack});

  for (int i = 0; i < 6; ++i) {
    const ParadePicture& t = TitleParade[i];
    out.push_back({"TITLE", "parade " + std::to_string(i), t.picX, t.picY, t.w, t.h, t.maskX, t.maskY, Figure::Mask});
  }
  for (int w = 0; w < 2; ++w) {
    const int y = TitleBirdY + TitleFlyerH * w;
    out.push_back({"TITLE", "bird A " + std::to_string(w), TitleBirdAPicX, y, TitleFlyerW, TitleFlyerH, TitleBirdAMaskX,
                   y, Figure::Mask});
    out.push_back({"TITLE", "bird B " + std::to_string(w), TitleBirdBPicX, y, TitleFlyerW, TitleFlyerH, TitleBirdBMaskX,
                   y, Figure::Mask});
  }
  const std::pair<const char*, SelCaption> captions[] = {
      {"welcome", SelWelcome},     {"select mode", SelSelectMode}, {"scenario", SelScenarioCaption},
      {"free battle", SelFreeBattleCaption}, {"between", SelBetweenWord}, {"instruction", SelInstruction},
      {"good luck", SelGoodLuck},
  };
  for (const auto& [name, s] : captions)
    out.push_back({"sel", name, s.picX, s.picY, s.w, s.h, s.maskX, s.maskY, Figure::Mask});
  // The logo intro's lines and logos, dark on the white card.
  const std::pair<const char*, SheetRect> rogo[] = {
      {"presents", RogoPresents}, {"hero name", RogoHeroName}, {"small word", RogoSmallWord},
      {"game title", RogoGameTitle}, {"maker logo", RogoMakerLogo}, {"credit", RogoCredit},
  };
  for (const auto& [name, r] : rogo) out.push_back({"ROGO", name, r.x, r.y, r.w, r.h, 0, 0, Figure::OnCorner});
  out.push_back({"DIALOGS", "quit bubble", DialogQuitBubble.x, DialogQuitBubble.y, DialogQuitBubble.w,
                 DialogQuitBubble.h, 0, 0, Figure::OnCorner});
  out.push_back({"DIALOGS", "title bubble", DialogTitleBubble.x, DialogTitleBubble.y, DialogTitleBubble.w,
                 DialogTitleBubble.h, 0, 0, Figure::OnCorner});
  out.push_back({"CURSORS", "arrow", CursorImage1X, 0, CursorSize, CursorSize, CursorImage1X, CursorMaskY, Figure::Mask});
  out.push_back({"CURSORS", "flower", CursorHanaX, 0, CursorSize, CursorSize, CursorHanaX, CursorMaskY, Figure::Mask});

  out.push_back({"SHED", "Continue?", shed::Title.x, shed::Title.y, shed::Title.w, shed::Title.h, shed::Title.x,
                 shed::TitleMaskY, Figure::Mask});
  for (int step = 0; step <= 10; ++step)
    out.push_back({"SHED", "number " + std::to_string(10 - step), shed::NumberX(step), shed::NumberY(step),
                   shed::NumberSize, shed::NumberSize, 0, 0, Figure::OnBlack});
  out.push_back({"SHED", "credit plate", shed::CreditPlate.x, shed::CreditPlate.y, shed::CreditPlate.w,
                 shed::CreditPlate.h, 0, 0, Figure::OnBlack});
  out.push_back({"SHED", "game over", shed::GameOver.x, shed::GameOver.y, shed::GameOver.w, shed::GameOver.h, 0, 0,
                 Figure::OnBlack});

  out.push_back({"DIALOGS", "runner", DialogRunner.x, DialogRunner.y, DialogRunner.w, DialogRunner.h, 0, 0,
                 Figure::OnCorner});

  // The stages' masked figures, each in its first frame.
  AddStage(out, "SEA", stage::sea::Runners);
  AddStage(out, "STREET", stage::street::WalkerA);
  AddStage(out, "STREET", stage::street::WalkerB);
  AddStage(out, "KOJO", stage::site::UprightCan);
  AddStage(out, "KOJO", stage::site::TippedCan);
  AddStage(out, "TRAIN", stage::train::DoorWomanHead);
  AddStage(out, "TRAIN", stage::train::RollingCan);
  AddStage(out, "MORI", stage::forest::Bear);
  AddStage(out, "MORI", stage::forest::Plane);
  AddStage(out, "MORI", stage::forest::Flock);
  AddStage(out, "MORI", stage::forest::Flyer);
  AddStage(out, "MORI", stage::forest::Rabbit);
  return out;
}

bool Lit(const QImage& img, const Cell& c, int i, int j) {
  if (c.figure == Figure::Mask) return (img.pixel(c.maskX + i, c.maskY + j) & 0xFFFFFFu) != 0xFFFFFFu;
  const QRgb ground = c.figure == Figure::OnCorner ? img.pixel(c.x, c.y) & 0xFFFFFFu : 0;
  return (img.pixel(c.x + i, c.y + j) & 0xFFFFFFu) != ground;
}

// The sides of a cell its figure touches, with the first place found on each.
std::map<unsigned, std::pair<int, int>> Touches(const QImage& img, const Cell& c) {
  std::map<unsigned, std::pair<int, int>> out;
  auto look = [&](unsigned side, int i, int j) {
    if (!out.count(side) && Lit(img, c, i, j)) out[side] = {i, j};
  };
  if (c.figure == Figure::Framed) {
    // Inside the frame, the scene must cover every pixel: pure black is
    // a place nothing was painted.
    constexpr int In = 5;
    for (int i = In; i < c.w - In; ++i) {
      if ((img.pixel(c.x + i, c.y + In) & 0xFFFFFFu) == 0) out.emplace(Top, std::pair{i, In});
      if ((img.pixel(c.x + i, c.y + c.h - 1 - In) & 0xFFFFFFu) == 0) out.emplace(Bottom, std::pair{i, c.h - 1 - In});
    }
    for (int j = In; j < c.h - In; ++j) {
      if ((img.pixel(c.x + In, c.y + j) & 0xFFFFFFu) == 0) out.emplace(Left, std::pair{In, j});
      if ((img.pixel(c.x + c.w - 1 - In, c.y + j) & 0xFFFFFFu) == 0) out.emplace(Right, std::pair{c.w - 1 - In, j});
    }
    return out;
  }
  for (int i = 0; i < c.w; ++i) {
    look(Top, i, 0);
    look(Bottom, i, c.h - 1);
  }
  for (int j = 0; j < c.h; ++j) {
    look(Left, 0, j);
    look(Right, c.w - 1, j);
  }
  return out;
}

const char* SideName(unsigned s) {
  switch (s) {
    case Top: return "top";
    case Bottom: return "bottom";
    case Left: return "left";
    default: return "right";
  }
}

TEST(SheetEdges, NoPictureIsCutByItsCell) {
  std::map<std::string, QImage> sheets;
  for (const Cell& c : AllCells()) {
    QImage& img = sheets[c.sheet];
    if (img.isNull()) {
      img = QImage(QString::fromStdString(std::string(IRONVALE_PROGRAM_DIR) + c.sheet + ".png"))
                .convertToFormat(QImage::Format_RGB32);
      ASSERT_FALSE(img.isNull()) << c.sheet << " is not painted";
    }
    ASSERT_TRUE(img.rect().contains(QRect(c.x, c.y, c.w, c.h))) << c.sheet << " " << c.name;
    if (c.figure == Figure::Mask) {
      ASSERT_TRUE(img.rect().contains(QRect(c.maskX, c.maskY, c.w, c.h))) << c.name;
    }
    for (const auto& [side, at] : Touches(img, c))
      EXPECT_TRUE(IsAllowed(c, side)) << c.sheet << " " << c.name << " (" << c.x << ", " << c.y << ") is cut at its "
                                      << SideName(side) << " edge, first at (" << at.first << ", " << at.second
                                      << ") in the cell";
  }
}

// The rules bite: a figure drawn up to a cell's edge is found on that side
// alone, and the framed rule finds a hole next to the frame.
TEST(SheetEdges, TheRuleFindsAFigureOnTheSideItTouches) {
  QImage img(40, 20, QImage::Format_RGB32);
  img.fill(Qt::white);
  for (int y = 5; y < 20; ++y)
    for (int x = 12; x < 18; ++x) img.setPixel(x, y, 0xFF000000u);  // a leg down to row 19 of the mask
  const Cell onFloor{"T", "t", 0, 0, 20, 20, 0, 0, Figure::Mask};
  const auto t = Touches(img, onFloor);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t.begin()->first, unsigned(Bottom));
  EXPECT_EQ(t.begin()->second, std::make_pair(12, 19));
  const Cell clear{"T", "t", 0, 0, 20, 20, 20, 0, Figure::Mask};  // the right half is all white
  EXPECT_TRUE(Touches(img, clear).empty());

  QImage scene(30, 30, QImage::Format_RGB32);
  scene.fill(QColor(200, 180, 90));
  scene.setPixel(5, 14, 0xFF000000u);
  const auto f = Touches(scene, {"T", "s", 0, 0, 30, 30, 0, 0, Figure::Framed});
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f.begin()->first, unsigned(Left));
}

}  // namespace
