// FORM1 on the desktop: the mouse on its surfaces, resizes, minimising and
// activation, its place and caption, and the two popup menus.
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWindow>
#include <cstdio>
#include <set>
#include <unistd.h>

#include "assets/DialogRegions.h"
#include "platform/qt/Form1Menus.h"
#include "platform/qt/QtDesktop.h"
#include "shell/Form1Events.h"
#include "shell/Game.h"

namespace iv {

namespace {

int ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return MouseLeft;
    case Qt::RightButton: return MouseRight;
    case Qt::MiddleButton: return MouseMiddle;
    default: return 0;
  }
}

// The old desktop's held buttons while the mouse moves.
int ButtonsOf(Qt::MouseButtons b) {
  return (b & Qt::LeftButton ? MouseLeft : 0) | (b & Qt::RightButton ? MouseRight : 0) |
         (b & Qt::MiddleButton ? MouseMiddle : 0);
}

int ShiftOf(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

QPoint At(const QMouseEvent* e) { return e->position().toPoint(); }

// The keys whose last press reached the main window. A press that closes a
// dialog (Esc or Enter on the quit question) leaves its release to the main
// window, where the continue screen, game over and the fight would take it
// as the player's: a release is passed on only if its press came here too.
class HeldKeys {
 public:
  // Seen where a key first arrives, at the window, before any window's own
  // key handling can take it; true when the event goes no further.
  bool arrives(const QWindow* at, const QWindow* mainWindow, const QKeyEvent* k) {
    const QWindow* top = at;
    while (top->parent()) top = top->parent();
    const bool here = top == mainWindow;
    // The same physical key, whatever the modifiers made of it meanwhile.
    const int key = k->nativeScanCode() ? int(k->nativeScanCode()) : -k->key();
    if (k->type() == QEvent::KeyPress) {
      if (here) held_.insert(key);
      else held_.erase(key);
      return false;
    }
    if (k->isAutoRepeat()) return false;
    const bool pressedHere = held_.erase(key) != 0;
    return here && !pressedHere;
  }

 private:
  std::set<int> held_;
};

// Key preview: the main window sees every key first, also those that go to
// one of its controls (the free-battle panel's bars and buttons); the control
// then gets the key as well. A key that a control passes up to the window is
// not seen twice.
class KeyPreview : public QObject {
 public:
  KeyPreview(Game& g, QWidget* window) : QObject(window), g_(g), window_(window) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
    if (auto* at = qobject_cast<QWindow*>(o))
      return held_.arrives(at, window_->windowHandle(), static_cast<QKeyEvent*>(e));
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->window() != window_) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    // While a title of the menu bar is lit (Alt navigation) the keys are the
    // menu's. Otherwise the bar holds the focus only because nothing else
    // took it back (a menu closed with Esc): the keys are the game's alone,
    // since the bar would eat Esc, and the focus goes back to the window.
    auto* bar = qobject_cast<QMenuBar*>(w);
    if (bar && (bar->activeAction() || k->key() == Qt::Key_Alt || (k->modifiers() & Qt::AltModifier))) return false;
    if (bar) window_->setFocus(Qt::OtherFocusReason);
    const Seen seen{e->type(), k->key(), k->timestamp(), k->isAutoRepeat()};
    if (w == window_) return seen == last_;  // previewed already on its way up
    if (seen == last_) return false;
    last_ = seen;
    const int key = VirtualKeyOf(k);
    if (!key) return bar != nullptr;
    if (e->type() == QEvent::KeyPress) Form1KeyDown(g_, key);
    else if (!k->isAutoRepeat()) Form1KeyUp(g_, key);
    return bar != nullptr;
  }

 private:
  struct Seen {
    QEvent::Type type = QEvent::None;
    int key = 0;
    quint64 time = 0;
    bool repeat = false;
    bool operator==(const Seen&) const = default;
  };
  Game& g_;
  QWidget* window_;
  Seen last_;
  HeldKeys held_;
};

}  // namespace

// --- the mouse on the surfaces ---------------------------------------------

void Form1Canvas::mousePressEvent(QMouseEvent* e) {
  const QPoint p = At(e);
  Form1MouseDown(g_, ButtonOf(e->button()), ShiftOf(e->modifiers()), p.x(), p.y());
}

void Form1Canvas::setSurfaceCursor(const std::string& surface, const QCursor& cursor) {
  cursors_[surface] = cursor;
  shownCursor_.assign(1, '?');  // no pointer is shown yet
  pickCursor();
}

void Form1Canvas::pickCursor() {
  const QPoint p = mapFromGlobal(QCursor::pos());
  const std::string surface = rect().contains(p) ? SurfaceAt(g_, p.x(), p.y()) : std::string();
  if (surface == shownCursor_) return;
  shownCursor_ = surface;
  const auto it = cursors_.find(surface);
  setCursor(it != cursors_.end() ? it->second : QCursor(Qt::ArrowCursor));
}

void Form1Canvas::mouseMoveEvent(QMouseEvent* e) {
  pickCursor();
  const QPoint p = At(e);
  Form1MouseMove(g_, ButtonsOf(e->buttons()), ShiftOf(e->modifiers()), p.x(), p.y());
}

void Form1Canvas::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = At(e);
  Form1MouseUp(g_, ButtonOf(e->button()), ShiftOf(e->modifiers()), p.x(), p.y());
}

void Form1Canvas::mouseDoubleClickEvent(QMouseEvent* e) {
  // The second press of a double-click is the double-click alone.
  if (e->button() != Qt::LeftButton) return;
  const QPoint p = At(e);
  Form1DblClick(g_, p.x(), p.y());
}

// --- the window ------------------------------------------------------------

void Form1Window::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange) Form1Resize(g_);
}

void Form1Window::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  if (e->oldSize().isValid()) Form1Resize(g_);
}

bool Form1Window::event(QEvent* e) {
  const bool done = QMainWindow::event(e);
  if (e->type() == QEvent::WindowActivate) {
    Form1Activate(g_);
    canvas_->update();
  }
  return done;
}

// --- the Ui hooks ------------------------------------------------------------

void QtUi::placeMainWindow(int x, int y, int w, int h) {
  if (!window_) return;
  window_->canvas()->setFixedSize(w, h);
  // Whatever the window system did to it, the window returns to its one size.
  window_->adjustSize();
  if (x >= 0 && y >= 0) window_->move(x, y);
  if (g_ && !keyPreview_) {
    keyPreview_ = new KeyPreview(*g_, window_);
    qApp->installEventFilter(keyPreview_);
  }
  if (g_ && window_->windowIcon().isNull()) {
    try {
      const Surface& sheet = g_->sheets.get("DIALOGS");
      QImage img(reinterpret_cast<const uchar*>(sheet.pixels().data()), sheet.width(), sheet.height(),
                 sheet.width() * 4, QImage::Format_RGB32);
      window_->setWindowIcon(QPixmap::fromImage(
          img.copy(DialogIcon.x, DialogIcon.y, DialogIcon.w, DialogIcon.h)));
    } catch (const MissingSheet&) {
    }
  }
}

void QtUi::setMainWindowCaption(const std::string& caption) {
  if (window_) window_->setWindowTitle(QString::fromStdString(caption));
}

bool QtUi::mainWindowMinimised() const { return window_ && window_->isMinimized(); }

void QtUi::popupOptionMenu(int x, int y) {
  if (window_) window_->menus()->popup("OPT", window_->canvas()->mapToGlobal(QPoint(x, y)));
}

void QtUi::popupGameMenu(int x, int y) {
  if (window_) window_->menus()->popup("GAME", window_->canvas()->mapToGlobal(QPoint(x, y)));
}

void QtUi::endProgram() {
  // At once, from wherever it is called (even before the event loop runs):
  // nothing is to be saved on this path.
  std::fflush(nullptr);
  ::_exit(0);
}

}  // namespace iv
