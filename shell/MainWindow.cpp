#include "shell/MainWindow.h"

namespace iv {

void LoadMainWindow(Game& g) {
  g.pf.ui->closeStartupWindow();
  g.s.Picture1.setVisible(true);
  g.s.PP.setVisible(true);
  g.s.TIMP.setVisible(true);
}

}  // namespace iv
