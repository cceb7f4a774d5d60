#include "platform/qt/FreeBattlePanel.h"

#include <QBitmap>
#include <QCursor>
#include <QFrame>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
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
  auto* b = new QScrollBar(Qt::Horizontal, parent);
  b->setGeometry(x, y, w, h);
  b->setRange(0, 5);
  b->setPageStep(1);
  // A dragged thumb changes the value where it is let go, as the old bar did.
  b->setTracking(false);
  // Keys go to the main window first, as its key preview had them.
  b->setFocusPolicy(Qt::NoFocus);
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
  shadowed(this, "&Enemy Name", 264, 12, 87, 18, 0.7, Qt::white, Qt::black)->setTextFormat(Qt::PlainText);
  shadowed(this, "&Stage Select", 428, 12, 96, 16, 0.7, Qt::white, Qt::black);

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
    return f;
  };
  QGroupBox* log = frame("Fight log", 236, 66, 145, 123);
  const char* logCaptions[4] = {"Battle", "Win   ", "Lose", "Draw"};
  for (int i = 0; i < 4; ++i) {
    shadowed(log, logCaptions[i], 16, 30 + 18 * i, 54, 18, 0.9, Qt::white, Qt::red);
    counts_[std::size_t(i + 4)] = label(log, "00", 113, 31 + 18 * i, 19, 18, 0.9, Qt::black);
    counts_[std::size_t(i)] = label(log, "00", 112, 30 + 18 * i, 19, 18, 0.9, Qt::white);
  }
  QGroupBox* strongs = frame("S&trongs", 236, 192, 149, 85);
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
  ok_->setFocusPolicy(Qt::NoFocus);
  back_->setFocusPolicy(Qt::NoFocus);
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
  // The title surface covers the play field while it shows; otherwise the
  // surface last given a pointer is the one under it.
  if (surface == "PP" && g_->s.TIPIC.visible()) return;
  const std::string& kind = pointer;
  QWidget* canvas = window_->centralWidget();
  if (!canvas) return;
  try {
    if (kind == "Image1") canvas->setCursor(CursorFromSheet(*g_, CursorImage1X, CursorImage1HotX, CursorImage1HotY));
    else if (kind == "HANA") canvas->setCursor(CursorFromSheet(*g_, CursorHanaX, CursorHanaHotX, CursorHanaHotY));
    else if (kind == "Image2") canvas->setCursor(RunnerCursor(*g_));
    else if (kind == "hourglass") canvas->setCursor(Qt::WaitCursor);
    else canvas->setCursor(Qt::ArrowCursor);
  } catch (const MissingSheet&) {
    canvas->setCursor(Qt::ArrowCursor);
  }
}

void QtUi::freeBattlePanelChanged() {
  if (!g_ || !window_ || !window_->centralWidget()) return;
  if (!panel_) panel_ = new FreeBattleWidget(*g_, window_->centralWidget());
  panel_->sync();
}

}  // namespace iv
