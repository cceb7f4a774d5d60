#pragma once
// Where the small dialogs' pictures lie in their sheet DIALOGS: the two
// question bubbles of the confirmation, its small runner, and the program's
// icon. The foundry paints to this table and the game reads from it.

namespace iv {

struct DialogRect {
  int x, y, w, h;
};

inline constexpr DialogRect DialogQuitBubble{0, 0, 77, 38};     // "Quit?"
inline constexpr DialogRect DialogTitleBubble{0, 40, 104, 36};  // "Goto Title?"
inline constexpr DialogRect DialogRunner{0, 80, 35, 35};        // a small running Dorrik
inline constexpr DialogRect DialogIcon{40, 80, 32, 32};         // the program's icon
inline constexpr int DialogSheetW = 112, DialogSheetH = 120;

}  // namespace iv
