#include "shell/Pause.h"

#include "shell/Settings.h"
#include "shell/Sound.h"

namespace iv {

void TogglePause(Game& g) {
  if (g.c.ScreenMode != ModeFight) return;
  g.c.Paused = g.c.Paused == 1 ? 0 : 1;
  ApplyPause(g);
}

void ApplyPause(Game& g) {
  if (g.c.ScreenMode == ModeBusy) {
    g.c.Paused = 0;
    return;
  }
  Surface& pp = g.s.PP;
  if (g.c.Paused != 0) {
    g.menu.PAUSEYO.checked = true;
    g.menu.changed();
    g.c.BgmLoopOn = 0;
    StopBgm(g);
    BitBlt(g.s.MSAV, 0, 0, PauseWordW, PauseWordH, pp, PauseWordX, PauseWordY, Rop::SrcCopy);
    const Surface& moji = g.sheets.get("MOJI");
    MaskedBlt(pp, PauseWordX, PauseWordY, PauseWordW, PauseWordH, moji, 0, 0, 0, PauseWordH);
    pp.refresh();
    return;
  }
  g.menu.PAUSEYO.checked = false;
  g.menu.changed();
  // Music chosen in the changer during the pause is used from now on.
  ReadMusicTable(g, MusicEntries - 1);
  // Stage n plays entry n + 1; the index stays inside the table.
  const int entry = g.c.StageNo + 1;
  if (entry >= 0 && entry < MusicEntries) StartSceneMusic(g, entry);
  // The next fight frame shows the play field again.
  BitBlt(pp, PauseWordX, PauseWordY, PauseWordW, PauseWordH, g.s.MSAV, 0, 0, Rop::SrcCopy);
}

}  // namespace iv
