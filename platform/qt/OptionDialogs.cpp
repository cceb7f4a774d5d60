// The option dialogs on the desktop: the high-score entry Form23, the ranking
// view FORM30 and the key dialog Form28. Qt widgets placed from the dialogs'
// tables, mirroring their logic and handing the player's actions to it.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "dialogs/KeyCustomise.h"
#include "dialogs/Ranking.h"
#include "platform/qt/DialogWindow.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qtgui/QtText.h"
#include "shell/Game.h"

namespace iv {

namespace {

QFont ControlFont(const char* family, int pixels) {
  QFont f(QString::fromUtf8(FontStandIn(family)));
  f.setPixelSize(pixels);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

Qt::Alignment AlignmentOf(TextAlign a) {
  switch (a) {
    case TextAlign::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// The stand-in fonts run wider than the ones the layouts were made for: a
// caption that would not fit its control is condensed until it does.
void FitCaption(QWidget* w, const QString& text, int room) {
  QFont f = w->font();
  const int advance = QFontMetrics(f).horizontalAdvance(QString(text).remove('&'));
  if (advance <= room || advance == 0) return;
  f.setStretch(std::max(60, 100 * room / advance));
  w->setFont(f);
}

QString Shown(const std::string& utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

// A rectangle drawn on the dialog (Shape1): a black border, no fill.
class Shape : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

// A dialog of the old desktop: fixed border, no control box, its controls
// in pixels, centred over the main window when shown.
class OptionDialog : public QDialog {
 public:
  OptionDialog(Game& g, QWidget* main, const char* name, const char* caption, int w, int h)
      : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
        g_(g),
        main_(main) {
    setObjectName(name);
    setWindowTitle(QString::fromUtf8(caption));
    setModal(true);
    setFixedSize(w, h);
  }

  // Modal; the keys go back to the main window afterwards.
  void run() {
    CentreOverMainWindow(this, main_);
    exec();
    if (main_ && main_->isVisible()) main_->activateWindow();
  }

  QWidget* make(const DialogControl& c, int top) {
    QWidget* w = nullptr;
    switch (c.kind) {
      case ControlKind::Label: {
        auto* l = new QLabel(QString::fromUtf8(c.caption), this);
        l->setAlignment(AlignmentOf(c.align));
        if (c.boxed) {
          l->setAutoFillBackground(true);
          l->setStyleSheet("QLabel { background: white; border: 1px solid black; }"
                           "QLabel:disabled { color: #808080; }");
        }
        w = l;
        break;
      }
      case ControlKind::Frame: w = new Shape(this); break;
      case ControlKind::TextBox: w = new QLineEdit(this); break;
      case ControlKind::Button: {
        auto* b = new QPushButton(QString::fromUtf8(c.caption), this);
        b->setAutoDefault(false);
        b->setDefault(c.isDefault);
        b->setCursor(ProgramPointer(g_));
        w = b;
        break;
      }
      case ControlKind::CheckBox: w = new QCheckBox(QString::fromUtf8(c.caption), this); break;
      case ControlKind::OptionButton: w = new QRadioButton(QString::fromUtf8(c.caption), this); break;
    }
    w->setObjectName(c.name);
    if (c.fontPixels > 0) w->setFont(ControlFont(c.font, c.fontPixels));
    // Check boxes and option buttons give some of their width to the box.
    const int room = c.kind == ControlKind::CheckBox || c.kind == ControlKind::OptionButton ? c.width - 20 : c.width - 2;
    if (c.kind == ControlKind::Label || c.kind == ControlKind::CheckBox || c.kind == ControlKind::OptionButton)
      FitCaption(w, QString::fromUtf8(c.caption), room);
    w->setGeometry(c.left, c.top + top, c.width, c.height);
    return w;
  }

 protected:
  Game& g_;
  QWidget* main_;
};

// --- Form23 ---------------------------------------------------------------------

class HiscoreDialog : public OptionDialog {
 public:
  HiscoreDialog(Game& g, HiscoreEntry& e, QWidget* main)
      : OptionDialog(g, main, "Form23", Form23Caption, Form23Width, Form23Height), e_(e) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    setAutoFillBackground(true);
    for (const DialogControl& c : Form23Controls) make(c, 0);
    place_ = findChild<QLabel*>("Label1");
    score_ = findChild<QLabel*>("Label2");
    name_ = findChild<QLineEdit*>("TEXT1");
    name_->setMaxLength(1 << 30);  // no limit of its own
    findChild<QLabel*>("Label6")->setBuddy(name_);
    place_->setText(Shown(e_.Label1));
    score_->setText(Shown(e_.Label2));
    name_->setText(Shown(e_.TEXT1));
    name_->setFocus();
    // Typed text, the desktop's input method included, goes to the logic.
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& t) { e_.typeName(t.toStdString()); });
    connect(findChild<QPushButton*>("COMMAND1"), &QPushButton::clicked, this, [this] { ok(); });
  }

 protected:
  // OK is the only way out: Esc and the window manager's close stand for it.
  void reject() override { ok(); }

 private:
  void ok() {
    e_.pressOk();
    if (e_.closed()) accept();
  }
  HiscoreEntry& e_;
  QLabel *place_ = nullptr, *score_ = nullptr;
  QLineEdit* name_ = nullptr;
};

// --- FORM30 ---------------------------------------------------------------------

class RankingDialog : public OptionDialog {
 public:
  RankingDialog(Game& g, RankingView& v, QWidget* main)
      : OptionDialog(g, main, "FORM30", Form30Caption, Form30Width, Form30Height), v_(v) {
    for (const DialogControl& c : Form30Controls) make(c, 0);
    const std::array<std::string, RankRows>* columns[] = {&v_.Label1, &v_.Label2, &v_.Label3, &v_.Label4, &v_.Label5};
    for (int i = 0; i < RankRows; ++i) {
      int k = 0;
      for (const DialogControl& c : Form30RowControls) {
        auto* l = static_cast<QLabel*>(make(c, Form30RowTop + Form30RowPitch * i));
        l->setObjectName(QString("%1_%2").arg(c.name).arg(i));
        l->setTextFormat(Qt::PlainText);
        l->setText(Shown((*columns[k++])[std::size_t(i)]));
        if (c.autoSize) {
          l->adjustSize();
          l->move(c.left, Form30RowTop + Form30RowPitch * i);
        }
      }
    }
    connect(findChild<QPushButton*>("Command1"), &QPushButton::clicked, this, [this] { reject(); });
  }

 protected:
  // Ok, Esc and the window manager's close all close the view.
  void reject() override {
    v_.pressOk();
    accept();
  }

 private:
  RankingView& v_;
};

// --- Form28 ---------------------------------------------------------------------

class KeyDialog : public OptionDialog {
 public:
  KeyDialog(Game& g, KeyCustomiser& d, QWidget* main)
      : OptionDialog(g, main, "Form28", Form28Caption, Form28Width, Form28Height), d_(d) {
    for (const DialogControl& c : Form28Controls) make(c, 0);
    group_ = new QButtonGroup(this);
    for (int i = 0; i < KeyActions; ++i) {
      const KeyRow& r = Form28Rows[i];
      const std::string label = "Label3_" + std::to_string(i), option = "Option1_" + std::to_string(i);
      labels_[std::size_t(i)] = static_cast<QLabel*>(make({label.c_str(), ControlKind::Label, "", r.labelLeft, r.top,
                                                           KeyLabelW, KeyRowH, KeyLabelFontPixels, Form28Font,
                                                           TextAlign::Centre, true},
                                                          0));
      labels_[std::size_t(i)]->setTextFormat(Qt::PlainText);
      auto* o = static_cast<QRadioButton*>(make({option.c_str(), ControlKind::OptionButton, r.caption, r.optionLeft,
                                                 r.top, KeyOptionW, KeyRowH, KeyOptionFontPixels, Form28Font},
                                                0));
      group_->addButton(o, i);
    }
    check_ = findChild<QCheckBox*>("CHECK1");
    ok_ = findChild<QPushButton*>("Command1");
    connect(group_, &QButtonGroup::idClicked, this, [this](int i) {
      d_.pressOption(i);
      after();
    });
    connect(check_, &QCheckBox::clicked, this, [this] {
      d_.clickDefaultBox();
      after();
    });
    connect(ok_, &QPushButton::clicked, this, [this] {
      d_.pressOk();
      after();
    });
    connect(findChild<QPushButton*>("Command2"), &QPushButton::clicked, this, [this] {
      d_.pressCancel();
      after();
    });
    sync();
    // The dialog sees every key before its controls.
    qApp->installEventFilter(this);
  }
  ~KeyDialog() override { qApp->removeEventFilter(this); }

 protected:
  // The window manager's close: as Cancel. Esc never comes here; it is a key.
  void reject() override {
    d_.pressCancel();
    after();
  }

  // Every key pressed in the dialog is the key handler's, whichever control
  // has the focus: Esc, Enter, Space, Tab and the arrows bind keys and do
  // nothing else. The desktop keeps only Alt, alone or held with a key, for
  // the captions' access keys, so pressing Alt never binds a key.
  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type type = e->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->window() != this) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Alt || (k->modifiers() & Qt::AltModifier)) return false;
    if (type == QEvent::ShortcutOverride) {
      e->accept();  // no shortcut takes it: it comes as a key press
      return true;
    }
    // Taken where it first arrives (the focused control), so it goes no further.
    if (type == QEvent::KeyPress) {
      d_.pressKey(VirtualKeyOf(k));
      after();
    }
    return true;
  }

 private:
  void after() {
    sync();
    if (d_.closed()) accept();
  }

  void sync() {
    if (shown_ == d_.version()) return;
    shown_ = d_.version();
    for (int i = 0; i < KeyActions; ++i) {
      labels_[std::size_t(i)]->setText(Shown(d_.Label3[std::size_t(i)]));
      labels_[std::size_t(i)]->setEnabled(d_.Label3Enabled[std::size_t(i)]);
    }
    group_->setExclusive(false);
    for (int i = 0; i < KeyActions; ++i) group_->button(i)->setChecked(i == d_.Option1);
    group_->setExclusive(true);
    check_->setChecked(d_.CHECK1);
    ok_->setEnabled(d_.Command1Enabled);
  }

  KeyCustomiser& d_;
  std::array<QLabel*, KeyActions> labels_{};
  QButtonGroup* group_ = nullptr;
  QCheckBox* check_ = nullptr;
  QPushButton* ok_ = nullptr;
  unsigned shown_ = ~0u;
};

}  // namespace

// --- the desktop's side of the Ui hooks ---------------------------------------------

void QtUi::showHiscoreEntry(HiscoreEntry& entry) {
  if (!g_) return;
  HiscoreDialog dialog(*g_, entry, window_);
  dialog.run();
}

void QtUi::showRanking(RankingView& view) {
  if (!g_) return;
  RankingDialog dialog(*g_, view, window_);
  dialog.run();
}

void QtUi::showKeyCustomise(KeyCustomiser& d) {
  if (!g_) return;
  KeyDialog dialog(*g_, d, window_);
  dialog.run();
}

}  // namespace iv
