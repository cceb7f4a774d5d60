#include "shell/StartProgram.h"

#include "assets/Sheets.h"
#include "platform/Profile.h"
#include "shell/MainWindow.h"
#include "shell/Settings.h"

namespace iv {

namespace {

// Every sheet is looked at once, before anything is shown: a missing or
// damaged picture is named, with all the others, before the game can need it.
void CheckEverySheet(Game& g) {
  std::vector<std::string> bad;
  for (const SheetInfo& s : AllSheets()) {
    const std::string path = g.c.AppFolder + s.name + ".png";
    if (!g.pf.sheets || !g.pf.sheets->check(path, s.width, s.height)) bad.push_back(path);
  }
  if (!bad.empty()) throw MissingSheet(std::move(bad));
}

}  // namespace

bool StartProgram(Game& g) {
  System& sys = *g.pf.system;
  if (!sys.claimSingleInstance()) return false;
  g.c.AppFolder = sys.appFolder();
  g.c.TwipsPerPixelX = i16(sys.twipsPerPixelX());
  g.c.TwipsPerPixelY = i16(sys.twipsPerPixelY());
  g.sheets.attach(g.pf.sheets, g.c.AppFolder);
  CheckEverySheet(g);
  const int x = StartupWindowX(sys.screenWidth());
  const int y = StartupWindowY(sys.screenHeight());
  // A write killed half-way leaves its temporary file; the settings file
  // itself is whole.
  RemoveStaleProfileTemps(SettingsPath(g));
  ReadStartupSettings(g);
  // Before the first-run welcome, which such a file would bring at every start.
  TellIfSettingsCannotBeKept(g);
  g.pf.ui->showStartupWindow(g.sheets.get("WAITPIC"), x, y);
  // FORM2: the hero's sheet comes into memory now; BACK takes its size from
  // the stage at each round build.
  g.sheets.get("DORBMP");
  LoadMainWindow(g);
  return true;
}

}  // namespace iv
