#pragma once
// The small dialogs of the shell: the confirmation FORM20, the message
// dialog Form13, the About box FORM11, and the file-error message box. Each
// is modal: the show returns when the dialog has closed, and timers tick on.
#include <string>

#include "shell/Game.h"

namespace iv {

// Asks the question of MessageNo (1 quit, 2 back to title); the answer is
// left in ConfirmAnswer (1 No, 2 Yes).
void FORM20(Game& g);
// True while FORM20 is on screen; the story, round-flow and continue ticks
// wait for its answer.
bool ConfirmDialogVisible(const Game& g);

// Shows message MessageNo; message 6 (the first-run welcome) also sets the
// first-run defaults and offers "&Quit", which ends the program.
void Form13(Game& g);
// The text of message n; empty for a number the table does not hold.
std::string MessageText(int n);

// The About box.
void FORM11(Game& g);

// Shows the message of a file error code and returns 0; a code not in the
// table shows nothing and returns 3.
i16 ShowFileError(Game& g, i16 code);
// The message of a file error code; empty for a code not in the table.
std::string FileErrorMessage(int code);
inline constexpr const char* FileErrorTitle = "ドリック、青春の過ち。";

// Ends the program at once, saving nothing; the callers return straight away.
void EndProgram(Game& g);

}  // namespace iv
