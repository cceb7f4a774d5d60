#pragma once
// Every picture sheet of the game by name, with its size. The foundry paints
// them; the game loads them as "<NAME>.png" from the program folder.
#include <span>
#include <string>

namespace iv {

struct SheetInfo {
  const char* name;
  int width, height;
};

// nullptr for a name that is no sheet of the game.
const SheetInfo* FindSheet(const std::string& name);
// Every sheet, in the table's order.
std::span<const SheetInfo> AllSheets();

}  // namespace iv
