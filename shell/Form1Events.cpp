#include "shell/Form1Events.h"

namespace iv {

void Form1KeyDown(Game&, int) {}
void Form1KeyUp(Game&, int) {}
bool Form1QueryClose(Game&) { return true; }

}  // namespace iv
