#pragma once
// FORM21 on the desktop: Qt widgets that mirror the music changer's plain
// data and hand the player's actions to its handlers.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <string>
#include <vector>

#include "dialogs/MusicChanger.h"

namespace iv {

// A list that tells a double-click's own clicks apart: the click handler
// runs once for the first click, never again for the second.
class ChangerList : public QListWidget {
  Q_OBJECT
 public:
  using QListWidget::QListWidget;
  bool inDoubleClick() const { return inDouble_; }
  // Enter is the list's own (enterPressed) rather than the default button's.
  void setOpensOnEnter(bool on) { opensOnEnter_ = on; }

 signals:
  void keyMoved(int row);
  void enterPressed(int row);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  bool inDouble_ = false;
  bool opensOnEnter_ = false;
};

class MusicChangerDialog : public QDialog {
  Q_OBJECT
 public:
  MusicChangerDialog(Game& g, MusicChanger& changer, QWidget* parent);
  // Shows what the changer holds now; cheap when nothing changed.
  void sync();

 protected:
  void reject() override;  // Esc and the window manager's close: as Cancel
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void after();  // after every action: mirror, and close once the logic has
  void enterFolderAt(int row);
  QWidget* make(const Form21Control& c);

  Game& g_;
  MusicChanger& m_;
  unsigned shownVersion_ = ~0u;
  bool syncing_ = false;
  QComboBox *combo1_ = nullptr, *drive1_ = nullptr;
  QLabel* label6_ = nullptr;
  ChangerList *file1_ = nullptr, *dir1_ = nullptr;
  QPushButton *command1_ = nullptr, *command2_ = nullptr, *command3_ = nullptr, *command4_ = nullptr;
  std::vector<std::string> shownFiles_, shownDirRows_, shownDrives_;
  std::string shownFilePath_;
};

}  // namespace iv
