#include "platform/qt/Form1Menus.h"

#include <QMenuBar>

#include "shell/Game.h"
#include "shell/Menus.h"

namespace iv {

namespace {

// The shortcut text the menu shows at the right edge. The key itself comes
// through the window's key handler, so a disabled item ignores it.
QString ShortcutText(int vk) { return vk ? QString("\tF%1").arg(vk - 111) : QString(); }

}  // namespace

Form1Menus::Form1Menus(Game& g, QMainWindow* window) : QObject(window), g_(g) {
  QMenuBar* bar = window->menuBar();
  QMenu* top = nullptr;
  QMenu* sub = nullptr;
  const auto rows = MenuTree();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const MenuRow& row = rows[i];
    QAction* action = nullptr;
    if (row.depth == 0) {
      top = bar->addMenu(QString());
      menus_[row.name] = top;
      action = top->menuAction();
      QObject::connect(top, &QMenu::aboutToShow, this, [this] { sync(); });
    } else if (row.depth == 1 && i + 1 < rows.size() && rows[i + 1].depth == 2) {
      sub = top->addMenu(QString());
      action = sub->menuAction();
    } else if (std::string(row.english) == "-") {
      action = top->addSeparator();
    } else {
      action = (row.depth == 2 ? sub : top)->addAction(QString());
      const char* name = row.name;
      QObject::connect(action, &QAction::triggered, this, [this, name] {
        ChooseMenuItem(g_, name);
        sync();
      });
    }
    actions_[row.name] = action;
  }
  sync();
}

void Form1Menus::sync() {
  if (shown_ == g_.menu.version) return;
  shown_ = g_.menu.version;
  for (const MenuRow& row : MenuTree()) {
    const MenuItem& item = g_.menu.*row.item;
    QAction* a = actions_[row.name];
    if (!a->isSeparator()) a->setText(QString::fromStdString(item.caption) + ShortcutText(row.shortcut));
    a->setEnabled(item.enabled);
    a->setVisible(item.visible);
    // A check mark shows only on the item that carries it, as on the old menus.
    a->setCheckable(item.checked);
    a->setChecked(item.checked);
  }
}

void Form1Menus::popup(const std::string& menu, QPoint globalPos) {
  sync();
  const auto it = menus_.find(menu);
  if (it != menus_.end()) it->second->exec(globalPos);
}

}  // namespace iv
