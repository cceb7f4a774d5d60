#pragma once
// The main window FORM1: its load, layout and the ways out of the program.
#include <string>

#include "shell/Game.h"

namespace iv {

inline constexpr const char* MainWindowCaption = "アイアンベイル for Windows95(ver.R1.20)";
inline constexpr int ClientWidth = 636, ClientHeight = 427;

void LoadMainWindow(Game& g);
void LayoutMainWindow(Game& g);
// Every resize, minimising and restoring included.
void KeepWindowSize(Game& g);
// Every activation.
void RaisePlayField(Game& g);
// The window is about to close: false cancels the close.
bool CloseMainWindow(Game& g);
// Game > Exit.
void ExitGame(Game& g);
// Asked to end from outside (SIGTERM, SIGINT): the close answered Yes, with
// no question, and the program ends at once. Before the load has read the
// options there is nothing of this run to store.
void EndOnRequest(Game& g);

// The first-run check: entries 0..11 all name MIDI files by their ending.
bool MusicTableComplete(const Game& g);
bool EndsInMid(const std::string& path);

}  // namespace iv
