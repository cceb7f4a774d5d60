#include "platform/qt/FreeBattlePanel.h"

#include <QBitmap>
#include <QCursor>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QShortcut>

#include "assets/DialogRegions.h"
#include "assets/FrontRegions.h"
#include "frontend/FreeBattle.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qtgui/QtText.h"
#include "shell/Game.h"

namespace iv {

namespace {

// FRBG's place in the window: PP at (10, 65), the panel at (28, 6) on it.
constexpr int kPanelX = 10 + 28, kPanelY = 65 + 6;

QFont PanelFont(const char* family, double factor) {
  QFont f(FontStandIn(family));
  f.setPixelSize(int(20 * factor + 0.5));
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

QPixmap Picture(const Surface& s, bool shown) {
  const auto& px = shown ? s.shown() : s.pixels();
  if (px.empty() || s.empty()) return {};
  QImage img(reinterpret_cast<const uchar*>(px.data()), s.width(), s.height(), s.width() * 4, QImage::Format_RGB32);
  return QPixmap::fromImage(img.copy());
}

// A thumbnail: a picture that answers a click.
class Thumb : public QLabel {
 public:
  Thumb(QWidget* parent, std::function<void()> click) : QLabel(parent), click_(std::move(click)) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) click_();
  }

 private:
  std::function<void()> click_;
};

QString Colour(QColor c) { return c.name(); }

// The bars are as small as the old panel's: the desktop style's smallest
// thumb would not fit in them, and a bar without a thumb does not show its
// value. Here the thumb may be as short as 8 px.
class SmallBarStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
    if (m == PM_ScrollBarSliderMin) return 8;
    return QProxyStyle::pixelMetric(m, o, w);
  }
};

QStyle* BarStyle() {
  static SmallBarStyle* style = new SmallBarStyle;  // shared by the panel's three bars, for the run
  return style;
}

// The old panel's bar answered the arrow keys one step at a time, Home and
// End to its ends; the toolkit's bar leaves the arrows alone.
class PanelBar : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    switch (e->key()) {
      case Qt::Key_Left: case Qt::Key_Up: triggerAction(SliderSingleStepSub); break;
      case Qt::Key_Right: case Qt::Key_Down: triggerAction(SliderSingleStepAdd); break;
      case Qt::Key_Home: triggerAction(SliderToMinimum); break;
      case Qt::Key_End: triggerAction(SliderToMaximum); break;
      default: QScrollBar::keyPressEvent(e); return;
    }
    e->accept();
  }
};

// A caption's access key moves the focus to its control, as on the old panel.
void GiveAccessKey(QLabel* caption, const char* text, QWidget* control) {
  caption->setText(QString::fromUtf8(text));
  caption->setBuddy(control);
}

}  // namespace

QLabel* FreeBattleWidget::label(QWidget* parent, const char* text, int x, int y, int w, int h, double factor,
                                QColor fg, Qt::Alignment align) {
  // The access key's "&" is not shown.
  auto* l = new QLabel(QString::fromUtf8(text).remove('&'), parent);
  l->setGeometry(x, y, w, h);
  l->setFont(PanelFont("Arial", factor));
  l->setAlignment(align);
  l->setStyleSheet("color: " + Colour(fg) + "; background: transparent;");
  l->setTextFormat(Qt::PlainText);
  return l;
}

// A caption and its shadow 1 px right and down, beneath it.
QLabel* FreeBattleWidget::shadowed(QWidget* parent, const char* text, int x, int y, int w, int h, double factor,
                                   QColor fg, QColor shadow, Qt::Alignment align) {
  label(parent, text, x + 1, y + 1, w, h, factor, shadow, align);
  return label(parent, text, x, y, w, h, factor, fg, align);
}

QLabel* FreeBattleWidget::nameBox(QWidget* parent, int x, int y, int w, int h) {
  auto* l = new QLabel(parent);
  l->setGeometry(x, y, w, h);
  l->setFont(PanelFont("Arial", 0.7));
  l->setAlignment(Qt::AlignCenter);
  l->setFrameStyle(QFrame::Box | QFrame::Plain);
  l->setStyleSheet("color: #00ff00; background: black; border: 1px solid #808080;");
  l->setTextFormat(Qt::PlainText);
  return l;
}

QScrollBar* FreeBattleWidget::bar(QWidget* parent, int x, int y, int w, int h, void (*set)(Game&, int)) {
  auto* b = new PanelBar(Qt::Horizontal, parent);
  b->setGeometry(x, y, w, h);
  b->setRange(0, 5);
  b->setPageStep(1);
  // A dragged thumb changes the value where it is let go, as the old bar did.
  b->setTracking(false);
  b->setStyle(BarStyle());
  // Thumb and arrows grey on a light groove, as the old bar was drawn: the
  // thumb must stand out where the value puts it.
  QPalette pal = b->palette();
  pal.setColor(QPalette::Button, QColor(0xA8, 0xA8, 0xA8));
  pal.setColor(QPalette::Window, QColor(0xF4, 0xF4, 0xF4));
  b->setPalette(pal);
  // Tab and the access keys reach the bar, its arrow keys move it; the main
  // window's key preview still sees every key first.
  b->setFocusPolicy(Qt::StrongFocus);
  connect(b, &QScrollBar::valueChanged, this, [this, set](int v) {
    if (syncing_) return;
    set(g_, v);
    sync();
  });
  return b;
}

FreeBattleWidget::FreeBattleWidget(Game& g, QWidget* parent) : QWidget(parent), g_(g) {
  setGeometry(kPanelX, kPanelY, 561, 305);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  setPalette(pal);

  shadowed(this, "-Free Battle Mode-", 28, 8, 184, 24, 1.06, Qt::white, Qt::red, Qt::AlignCenter);
  QLabel* enemyCaption = shadowed(this, "&Enemy Name", 264, 12, 87, 18, 0.7, Qt::white, Qt::black);
  QLabel* stageCaption = shadowed(this, "&Stage Select", 428, 12, 96, 16, 0.7, Qt::white, Qt::black);

  face_ = new QLabel(this);
  face_->setGeometry(16, 38, 213, 197);
  face_->setStyleSheet("background: black;");

  label9_ = nameBox(this, 240, 34, 141, 20);
  label8_ = nameBox(this, 392, 34, 161, 20);

  auto frame = [this](const char* caption, int x, int y, int w, int h) {
    auto* f = new QGroupBox(this);
    f->setGeometry(x, y, w, h);
    f->setStyleSheet("QGroupBox { border: 1px solid #808080; margin-top: 8px; background: #c0c0c0; }");
    auto* l = label(f, caption, 8, -1, 89, 20, 0.7, Qt::white);
    l->setStyleSheet("color: white; background: #c0c0c0;");
    l->adjustSize();
    return std::pair{f, l};
  };
  QGroupBox* log = frame("Fight log", 236, 66, 145, 123).first;
  const char* logCaptions[4] = {"Battle", "Win   ", "Lose", "Draw"};
  for (int i = 0; i < 4; ++i) {
    shadowed(log, logCaptions[i], 16, 30 + 18 * i, 54, 18, 0.9, Qt::white, Qt::red);
    counts_[std::size_t(i + 4)] = label(log, "00", 113, 31 + 18 * i, 19, 18, 0.9, Qt::black);
    counts_[std::size_t(i)] = label(log, "00", 112, 30 + 18 * i, 19, 18, 0.9, Qt::white);
  }
  const auto [strongs, strongsCaption] = frame("S&trongs", 236, 192, 149, 85);
  label10_ = nameBox(strongs, 8, 18, 133, 20);
  label10_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  hs1_ = bar(strongs, 44, 52, 57, 16, SetHScroll1);
  shadowed(strongs, "Easy", 8, 52, 32, 16, 0.7, Qt::white, Qt::black);
  shadowed(strongs, "Hard", 108, 52, 32, 16, 0.7, Qt::white, Qt::black);

  for (int i = 0; i < 6; ++i) {
    auto* t = new Thumb(this, [this, i] {
      PickOpponentThumbnail(g_, i);
      sync();
    });
    t->setGeometry(16 + 36 * i, 244, 32, 32);
    opp_[std::size_t(i)] = t;
  }
  hs2_ = bar(this, 92, 282, 69, 16, SetHScroll2);
  shadowed(this, "Back", 54, 282, 32, 16, 0.7, Qt::white, Qt::black);
  shadowed(this, "Next", 168, 282, 32, 16, 0.7, Qt::white, Qt::black);

  const int stageAt[6][2] = {{392, 58}, {476, 58}, {392, 114}, {476, 114}, {392, 170}, {476, 170}};
  for (int i = 0; i < 6; ++i) {
    auto* t = new Thumb(this, [this, i] {
      PickStageThumbnail(g_, i);
      sync();
    });
    t->setGeometry(stageAt[i][0], stageAt[i][1], 77, 52);
    stage_[std::size_t(i)] = t;
  }
  hs3_ = bar(this, 432, 226, 81, 16, SetHScroll3);
  shadowed(this, "Back", 396, 226, 32, 16, 0.7, Qt::white, Qt::black);
  shadowed(this, "Next", 520, 226, 32, 20, 0.7, Qt::white, Qt::black);

  ok_ = new QPushButton("&Ok", this);
  ok_->setGeometry(392, 248, 161, 25);
  ok_->setFont(PanelFont("IPAPGothic", 0.7));
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, [this] {
    StartFreeBattle(g_);
    sync();
  });
  back_ = new QPushButton("&Back to menu", this);
  back_->setGeometry(392, 276, 161, 25);
  back_->setFont(PanelFont("IPAPGothic", 0.7));
  connect(back_, &QPushButton::clicked, this, [this] {
    BackToModeSelect(g_);
    sync();
  });
  GiveAccessKey(enemyCaption, "&Enemy Name", hs2_);
  GiveAccessKey(stageCaption, "&Stage Select", hs3_);
  GiveAccessKey(strongsCaption, "S&trongs", hs1_);
  strongsCaption->adjustSize();
  // The order Tab takes: strength, opponent, stage, then the two buttons.
  setTabOrder(hs1_, hs2_);
  setTabOrder(hs2_, hs3_);
  setTabOrder(hs3_, ok_);
  setTabOrder(ok_, back_);
  // "&Ok" is the default button: Enter presses it while the panel shows.
  for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* enter = new QShortcut(QKeySequence(key), this, nullptr, nullptr, Qt::WindowShortcut);
    connect(enter, &QShortcut::activated, ok_, &QPushButton::click);
  }
  hide();
}

void FreeBattleWidget::sync() {
  const FreeBattlePanel& p = g_.panel;
  if (p.ENEMYFACE.shownVersion() != faceVersion_) {
    faceVersion_ = p.ENEMYFACE.shownVersion();
    face_->setPixmap(Picture(p.ENEMYFACE, true));
  }
  if (p.version == shownVersion_) return;
  shownVersion_ = p.version;
  syncing_ = true;
  setEnabled(p.enabled);
  const ScrollBar* bars[3] = {&p.HScroll1, &p.HScroll2, &p.HScroll3};
  QScrollBar* widgets[3] = {hs1_, hs2_, hs3_};
  for (int i = 0; i < 3; ++i) {
    widgets[i]->setMaximum(bars[i]->max);
    widgets[i]->setValue(bars[i]->value);
  }
  label8_->setText(QString::fromStdString(p.Label8));
  label9_->setText(QString::fromStdString(p.Label9));
  label10_->setText(QString::fromStdString(p.Label10));
  for (std::size_t i = 0; i < counts_.size(); ++i) counts_[i]->setText(QString::fromStdString(p.Label14[i]));
  for (int i = 0; i < 6; ++i) {
    opp_[std::size_t(i)]->setPixmap(Picture(p.Picture2[std::size_t(i)], false));
    opp_[std::size_t(i)]->setVisible(p.Picture2Visible[std::size_t(i)]);
    stage_[std::size_t(i)]->setPixmap(Picture(p.Picture3[std::size_t(i)], false));
    stage_[std::size_t(i)]->setVisible(p.Picture3Visible[std::size_t(i)]);
  }
  const bool wasVisible = isVisible();
  setVisible(p.visible);
  if (p.visible) raise();
  // Opening and leaving the panel give the main window the focus.
  if (wasVisible != p.visible) window()->setFocus();
  syncing_ = false;
}

// --- the desktop's side of the front end's Ui hooks -------------------------

namespace {

QCursor CursorFromSheet(Game& g, int x, int hotX, int hotY) {
  const Surface& sheet = g.sheets.get("CURSORS");
  QImage img(CursorSize, CursorSize, QImage::Format_ARGB32);
  for (int y = 0; y < CursorSize; ++y)
    for (int i = 0; i < CursorSize; ++i) {
      const bool on = (sheet.at(x + i, CursorMaskY + y) & 0xFFFFFF) == 0;
      img.setPixel(i, y, on ? (sheet.at(x + i, y) | 0xFF000000u) : 0u);
    }
  return QCursor(QPixmap::fromImage(img), hotX, hotY);
}

// The fight cursor: the confirmation's small runner, its black left clear.
QCursor RunnerCursor(Game& g) {
  const Surface& sheet = g.sheets.get("DIALOGS");
  const DialogRect& r = DialogRunner;
  QImage img(r.w, r.h, QImage::Format_ARGB32);
  for (int y = 0; y < r.h; ++y)
    for (int i = 0; i < r.w; ++i) {
      const Pixel p = sheet.at(r.x + i, r.y + y);
      img.setPixel(i, y, (p & 0xFFFFFF) == 0 ? 0u : (p | 0xFF000000u));
    }
  return QCursor(QPixmap::fromImage(img), r.w / 2, r.h / 2);
}

}  // namespace

QCursor ProgramPointer(Game& g) {
  if (g.sheets.get("CURSORS").empty()) return QCursor(Qt::ArrowCursor);
  return CursorFromSheet(g, CursorImage1X, CursorImage1HotX, CursorImage1HotY);
}

void QtUi::setMousePointer(const std::string& surface, const std::string& pointer) {
  pointers_[surface] = pointer;
  if (!g_ || !window_) return;
  // Each surface keeps its own pointer, shown while the mouse is over it (the
  // title surface, while shown, covers the play field and its pointer).
  const std::string& kind = pointer;
  QCursor cursor(Qt::ArrowCursor);
  try {
    if (kind == "Image1") cursor = CursorFromSheet(*g_, CursorImage1X, CursorImage1HotX, CursorImage1HotY);
    else if (kind == "HANA") cursor = CursorFromSheet(*g_, CursorHanaX, CursorHanaHotX, CursorHanaHotY);
    else if (kind == "Image2") cursor = RunnerCursor(*g_);
    else if (kind == "hourglass") cursor = QCursor(Qt::WaitCursor);
  } catch (const MissingSheet&) {
  }
  window_->canvas()->setSurfaceCursor(surface, cursor);
}

void QtUi::freeBattlePanelChanged() {
  if (!g_ || !window_ || !window_->centralWidget()) return;
  if (!panel_) panel_ = new FreeBattleWidget(*g_, window_->centralWidget());
  panel_->sync();
}

}  // namespace iv
