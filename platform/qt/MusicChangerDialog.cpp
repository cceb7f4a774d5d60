#include "platform/qt/MusicChangerDialog.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cstring>

#include "assets/FrontRegions.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qtgui/QtText.h"
#include "shell/Dialogs.h"
#include "shell/Game.h"

namespace iv {

namespace {

QFont ChangerFont(int pixels) {
  QFont f(QString::fromUtf8(FontStandIn(Form21Font)));
  f.setPixelSize(pixels);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

// Names are bytes; ones that are not UTF-8 show with replacement marks but
// reach the game unchanged, since the lists hand back row numbers.
QString Shown(const std::string& bytes) { return QString::fromUtf8(bytes.data(), qsizetype(bytes.size())); }

}  // namespace

// ---- ChangerList -------------------------------------------------------------

void ChangerList::mouseDoubleClickEvent(QMouseEvent* e) {
  inDouble_ = true;
  QListWidget::mouseDoubleClickEvent(e);
}

void ChangerList::mouseReleaseEvent(QMouseEvent* e) {
  QListWidget::mouseReleaseEvent(e);
  inDouble_ = false;
}

void ChangerList::keyPressEvent(QKeyEvent* e) {
  if (opensOnEnter_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
    emit enterPressed(currentRow());
    return;
  }
  const int before = currentRow();
  QListWidget::keyPressEvent(e);
  if (currentRow() != before && currentRow() >= 0) emit keyMoved(currentRow());
}

// Qt makes the first row current when a list without one gets the focus;
// the list keeps no row, so the first Down chooses the first file.
void ChangerList::focusInEvent(QFocusEvent* e) {
  const bool none = currentRow() < 0;
  QListWidget::focusInEvent(e);
  if (none && currentRow() >= 0) {
    const QSignalBlocker quiet(this);
    setCurrentRow(-1);
  }
}

// ---- the dialog ----------------------------------------------------------------

MusicChangerDialog::MusicChangerDialog(Game& g, MusicChanger& changer, QWidget* parent)
    : QDialog(parent), g_(g), m_(changer) {
  // Fixed border, no control box: the only ways out are Ok and Cancel.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QString::fromUtf8(Form21Caption));
  setFixedSize(Form21Width, Form21Height);
  setModal(true);
  for (const auto& c : Form21Controls) make(c);
  // The labels' access keys lead to the lists they name.
  static const std::pair<const char*, const char*> buddies[] = {
      {"Label1", "Combo1"}, {"Label4", "File1"}, {"Label5", "Dir1"}, {"Label2", "Drive1"}};
  for (const auto& [label, target] : buddies)
    findChild<QLabel*>(label)->setBuddy(findChild<QWidget*>(target));
  const QCursor pointer = ProgramPointer(g_);
  for (QWidget* w : {static_cast<QWidget*>(command1_), static_cast<QWidget*>(command2_),
                     static_cast<QWidget*>(command3_), static_cast<QWidget*>(command4_),
                     static_cast<QWidget*>(combo1_), static_cast<QWidget*>(drive1_)})
    w->setCursor(pointer);

  // Centred over the main window; before it shows, over its planned place
  // in the middle of the screen.
  QRect over = parent && parent->isVisible() ? parent->frameGeometry() : QRect();
  if (over.isNull()) {
    if (QScreen* s = QGuiApplication::primaryScreen()) over = s->availableGeometry();
  }
  if (!over.isNull()) move(over.center() - QPoint(Form21Width / 2, Form21Height / 2));

  connect(combo1_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    if (syncing_) return;
    m_.chooseScene(i);
    after();
  });
  connect(file1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (syncing_ || file1_->inDoubleClick()) return;
    m_.clickFile(file1_->row(item));
    after();
  });
  connect(file1_, &ChangerList::keyMoved, this, [this](int row) {
    if (syncing_) return;
    m_.clickFile(row);
    after();
  });
  // The first click of a double-click has run the click handler already.
  connect(file1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
    if (syncing_) return;
    m_.PreviewBgmFile();
    after();
  });
  connect(dir1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    enterFolderAt(dir1_->row(item));
  });
  connect(dir1_, &ChangerList::enterPressed, this, [this](int row) { enterFolderAt(row); });
  connect(drive1_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    if (syncing_ || i < 0 || i >= int(shownDrives_.size())) return;
    m_.setDrive(shownDrives_[std::size_t(i)]);
    after();
  });
  drive1_->installEventFilter(this);
  const std::pair<QPushButton*, const char*> buttons[] = {
      {command1_, "Command1"}, {command2_, "Command2"}, {command3_, "Command3"}, {command4_, "Command4"}};
  for (const auto& [button, name] : buttons) {
    connect(button, &QPushButton::clicked, this, [this, name = name] {
      m_.press(name);
      after();
    });
  }
  sync();
}

QWidget* MusicChangerDialog::make(const Form21Control& c) {
  QWidget* w = nullptr;
  switch (c.kind) {
    case Form21Kind::Label: {
      auto* l = new QLabel(QString::fromUtf8(c.caption), this);
      if (std::strcmp(c.name, "Label6") == 0) {
        label6_ = l;
        label6_->setTextFormat(Qt::PlainText);  // a path is shown as it is, "&" and all
      }
      w = l;
      break;
    }
    case Form21Kind::Combo:
      w = combo1_ = new QComboBox(this);
      combo1_->setEditable(false);  // a drop-down list without free text
      break;
    case Form21Kind::FileList:
      w = file1_ = new ChangerList(this);
      break;
    case Form21Kind::DirList:
      w = dir1_ = new ChangerList(this);
      dir1_->setOpensOnEnter(true);  // Enter opens the folder, as a double-click does
      break;
    case Form21Kind::DriveList:
      w = drive1_ = new QComboBox(this);
      break;
    case Form21Kind::Button: {
      auto* b = new QPushButton(QString::fromUtf8(c.caption), this);
      b->setAutoDefault(false);
      b->setDefault(std::strcmp(c.name, Form21DefaultButton) == 0);
      if (std::strcmp(c.name, "Command1") == 0) command1_ = b;
      if (std::strcmp(c.name, "Command2") == 0) command2_ = b;
      if (std::strcmp(c.name, "Command3") == 0) command3_ = b;
      if (std::strcmp(c.name, "Command4") == 0) command4_ = b;
      w = b;
      break;
    }
  }
  w->setObjectName(c.name);
  w->setFont(ChangerFont(c.fontPixels));
  const int h = c.height > 0 ? c.height : w->sizeHint().height();
  w->setGeometry(c.left, c.top, c.width, h);
  return w;
}

void MusicChangerDialog::sync() {
  if (shownVersion_ == m_.version()) return;
  shownVersion_ = m_.version();
  syncing_ = true;
  if (combo1_->count() != int(m_.Combo1.items.size())) {
    combo1_->clear();
    for (const auto& s : m_.Combo1.items) combo1_->addItem(Shown(s));
  }
  combo1_->setCurrentIndex(m_.Combo1.listIndex);
  label6_->setText(Shown(m_.Label6));

  // Lists are rebuilt only when their contents change, so a double-click
  // always lands on the item its first click chose.
  if (m_.File1.items != shownFiles_ || m_.File1.path != shownFilePath_) {
    file1_->clear();
    for (const auto& s : m_.File1.items) file1_->addItem(Shown(s));
    shownFiles_ = m_.File1.items;
    shownFilePath_ = m_.File1.path;
  }
  file1_->setCurrentRow(m_.File1.listIndex);
  if (m_.File1.listIndex < 0) file1_->clearSelection();

  std::vector<std::string> rows = m_.ancestors();
  const std::size_t open = rows.size();
  for (const auto& s : m_.Dir1.subfolders) rows.push_back(s);
  if (rows != shownDirRows_) {
    dir1_->clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      std::string name = rows[i];
      if (i < open && name != "/") name = name.substr(name.find_last_of('/') + 1);
      const int depth = int(i < open ? i : open);
      const QIcon icon = style()->standardIcon(i < open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon);
      dir1_->addItem(new QListWidgetItem(icon, QString(depth * 2, ' ') + Shown(name)));
    }
    shownDirRows_ = rows;
  }
  if (open > 0) dir1_->setCurrentRow(int(open) - 1);

  std::vector<std::string> drives = m_.Drive1.drives;
  if (!m_.Drive1.drive.empty() && std::find(drives.begin(), drives.end(), m_.Drive1.drive) == drives.end())
    drives.push_back(m_.Drive1.drive);
  if (drives != shownDrives_) {
    drive1_->clear();
    for (const auto& d : drives) drive1_->addItem(Shown(d));
    shownDrives_ = drives;
  }
  const auto at = std::find(shownDrives_.begin(), shownDrives_.end(), m_.Drive1.drive);
  drive1_->setCurrentIndex(at == shownDrives_.end() ? -1 : int(at - shownDrives_.begin()));

  command1_->setEnabled(m_.Command1.enabled);
  command2_->setEnabled(m_.Command2.enabled);
  command3_->setEnabled(m_.Command3.enabled);
  command4_->setEnabled(m_.Command4.enabled);
  syncing_ = false;
}

void MusicChangerDialog::after() {
  sync();
  if (m_.closed()) accept();
}

void MusicChangerDialog::enterFolderAt(int row) {
  if (syncing_ || row < 0) return;
  const std::vector<std::string> up = m_.ancestors();
  std::string target;
  if (std::size_t(row) < up.size()) {
    target = up[std::size_t(row)];
  } else if (std::size_t(row) - up.size() < m_.Dir1.subfolders.size()) {
    target = m_.Dir1.path + (m_.Dir1.path == "/" ? "" : "/") + m_.Dir1.subfolders[std::size_t(row) - up.size()];
  }
  if (target.empty()) return;
  // A folder that has gone since the list was read: the list stays.
  if (const int e = m_.setDirPath(target)) ShowFileError(g_, i16(e));
  after();
}

void MusicChangerDialog::reject() {
  m_.press(Form21DefaultButton);
  after();
}

void MusicChangerDialog::closeEvent(QCloseEvent* e) {
  if (!m_.closed()) {
    e->ignore();
    reject();
    return;
  }
  QDialog::closeEvent(e);
}

bool MusicChangerDialog::eventFilter(QObject* watched, QEvent* e) {
  if (watched == drive1_) {
    if (e->type() == QEvent::FocusIn) {
      m_.focusDrives();
      after();
    } else if (e->type() == QEvent::KeyPress) {
      m_.keyInDrives();
      after();
    }
  }
  return QDialog::eventFilter(watched, e);
}

// ---- the desktop's side of the Ui hook -------------------------------------------

void QtUi::showMusicChanger(MusicChanger& changer) {
  if (!g_) return;
  MusicChangerDialog dialog(*g_, changer, window_);
  dialog.exec();
  // The focus was the dialog's: without this nothing in the main window has
  // it, and the menu bar keeps it once a menu has been opened.
  if (window_ && window_->isVisible()) {
    window_->activateWindow();
    window_->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace iv
