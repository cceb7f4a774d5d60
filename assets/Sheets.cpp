#include "assets/Sheets.h"

#include <iterator>

namespace iv {
namespace {

constexpr SheetInfo kSheets[] = {
    {"WAITPIC", 300, 200},   // the start-up window's please-wait picture
    {"DORBMP", 1460, 1233},  // the hero
    {"MUTBMP", 1060, 1230},  {"JENBMP", 1060, 1210}, {"TAKBMP", 1060, 1950},
    {"KUMBMP", 1260, 1210},  {"IYOBMP", 1050, 1210}, {"VDLBMP", 1258, 1330},
    {"SEA", 1350, 336},      {"STREET", 1850, 336},  {"KOJO", 1350, 336},
    {"TRAIN", 800, 750},     {"MORI", 1350, 536},    {"TANAKA", 1444, 750},
    {"MOJI", 652, 890},      {"FACE", 1650, 492},    {"TITLE", 960, 1200},
    {"sel", 612, 348},
    {"ROGO", 1696, 300},     // the logo intro: eight face slots, lines, maker logo, credit
    {"THUMBS", 462, 84},     // the free-battle panel's opponent and stage thumbnails
    {"CURSORS", 64, 64},     // the pointer pictures Image1 and HANA with their masks
    {"DIALOGS", 112, 120},   // the small dialogs' question bubbles, runner and program icon
    {"PANEL", 636, 428},     // the status panel's stored picture behind Picture1
    {"ENMOJI", 492, 293},    // the ending's captions: the epilogue and the maker's credit
    {"ENGRA", 2240, 268},    // the ending's seven pictures
    {"ENSTAFF", 250, 1716},  // the staff roll
    {"SHED", 677, 424},      // the continue and game-over screens
};

}  // namespace

std::span<const SheetInfo> AllSheets() { return kSheets; }

const SheetInfo* FindSheet(const std::string& name) {
  for (const auto& s : kSheets)
    if (name == s.name) return &s;
  return nullptr;
}

}  // namespace iv
