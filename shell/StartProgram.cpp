#include "shell/StartProgram.h"

#include "shell/MainWindow.h"
#include "shell/Settings.h"

namespace iv {

bool StartProgram(Game& g) {
  System& sys = *g.pf.system;
  if (!sys.claimSingleInstance()) return false;
  g.c.AppFolder = sys.appFolder();
  g.c.TwipsPerPixelX = i16(sys.twipsPerPixelX());
  g.c.TwipsPerPixelY = i16(sys.twipsPerPixelY());
  g.sheets.attach(g.pf.sheets, g.c.AppFolder);
  const int x = StartupWindowX(sys.screenWidth());
  const int y = StartupWindowY(sys.screenHeight());
  ReadStartupSettings(g);
  g.pf.ui->showStartupWindow(g.sheets.get("WAITPIC"), x, y);
  // FORM2: the hero's sheet comes into memory now; BACK takes its size from
  // the stage at each round build.
  g.sheets.get("DORBMP");
  LoadMainWindow(g);
  return true;
}

}  // namespace iv
