#pragma once
// FORM1's menu bar on the desktop: Qt menus built from the game's menu tree
// and kept in step with its plain data (captions, check marks, enabling).
#include <QMainWindow>
#include <QMenu>
#include <map>
#include <string>

namespace iv {

struct Game;

class Form1Menus : public QObject {
  Q_OBJECT
 public:
  Form1Menus(Game& g, QMainWindow* window);
  // Mirrors the menu data when it has changed: on showing a menu, after an
  // item's action, and with every present of the window (QtUi::present).
  void sync();
  // A menu of the bar ("GAME", "OPT") as a popup at a point of the screen;
  // returns when it has closed.
  void popup(const std::string& menu, QPoint globalPos);

 private:
  Game& g_;
  std::map<std::string, QAction*> actions_;  // every row's action
  std::map<std::string, QMenu*> menus_;      // the bar's menus by name
  unsigned shown_ = ~0u;
};

}  // namespace iv
