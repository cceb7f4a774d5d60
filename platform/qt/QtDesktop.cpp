#include "platform/qt/QtDesktop.h"

#include <fcntl.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/file.h>
#include <unistd.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <algorithm>
#include <cstring>

#include "shell/Game.h"
#include "shell/Form1Events.h"
#include "platform/qt/Form1Menus.h"
#include "platform/qt/HelpWindow.h"

namespace iv {

// --- system --------------------------------------------------------------

bool QtSystem::claimSingleInstance() {
  // An advisory lock per user; the kernel drops it when the process ends. It
  // lives only where no one else can make, hold or replace it.
  const std::string dir = PrivateLockFolder(qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString(),
                                            QDir::tempPath().toStdString());
  if (dir.empty()) return true;  // no lock to be had: run rather than refuse
  const std::string path = dir + "/ironvale.lock";
  lockFd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
  if (lockFd_ < 0) return true;
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
  return errno != EWOULDBLOCK;  // only a copy that holds it refuses this one
}

std::string QtSystem::appFolder() const {
  return QCoreApplication::applicationDirPath().toStdString() + "/";
}

int QtSystem::screenWidth() const {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() : 1024;
}

int QtSystem::screenHeight() const {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 768;
}

// --- keys ----------------------------------------------------------------

namespace {

// The keypad's digits and signs: by their X key symbols (KP_0 .. KP_9 at
// 0xffb0, KP_Multiply .. KP_Divide at 0xffaa, KP_Equal), else by the keypad
// modifier on the key they type.
int KeypadKey(int k, quint32 native, Qt::KeyboardModifiers modifiers) {
  if (native >= 0xffb0 && native <= 0xffb9) return 96 + int(native - 0xffb0);
  if (native >= 0xffaa && native <= 0xffaf) return 106 + int(native - 0xffaa);
  if (native == 0xffbd) return 146;
  if (!(modifiers & Qt::KeypadModifier)) return 0;
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return 96 + (k - Qt::Key_0);
  switch (k) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Comma: return 108;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period: return 110;
    case Qt::Key_Slash: return 111;
    case Qt::Key_Equal: return 146;
    default: return 0;
  }
}

}  // namespace

int VirtualKeyOf(const QKeyEvent* e) { return VirtualKeyFromQt(e->key(), e->nativeVirtualKey(), e->modifiers()); }

int VirtualKeyFromQt(int k, quint32 native, Qt::KeyboardModifiers modifiers) {
  if (const int pad = KeypadKey(k, native, modifiers)) return pad;
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Space: return 32;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Clear: return 12;  // the keypad's 5 without Num Lock
    case Qt::Key_Tab: return 9;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
    case Qt::Key_Plus: case Qt::Key_Equal: return 187;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
    case Qt::Key_Period: case Qt::Key_Greater: return 190;
    case Qt::Key_Slash: case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
    default: break;
  }
  return 0;
}

// --- FORM1 ---------------------------------------------------------------

namespace {
QImage View(const Surface& s) {
  const auto& px = s.shown();
  if (px.empty()) return {};
  return QImage(reinterpret_cast<const uchar*>(px.data()), s.width(), s.height(), s.width() * 4,
                QImage::Format_RGB32);
}
}  // namespace

Form1Canvas::Form1Canvas(Game& g, QWidget* parent) : QWidget(parent), g_(g) {
  setFixedSize(636, 427);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  // A window of its own, so the client area can be seen from outside.
  setAttribute(Qt::WA_NativeWindow);
}

void Form1Canvas::paintEvent(QPaintEvent* e) {
  const Surfaces& s = g_.s;
  const Form1State& w = g_.form1;
  // Back to front as the window stacks them; TIPIC in front while shown.
  struct Layer {
    const Surface* surface;
    QRect at;
  };
  std::vector<Layer> layers;
  auto add = [&layers](const Surface& sf, const SurfacePlace& at) {
    layers.push_back({&sf, QRect(at.x, at.y, sf.width(), sf.height())});
  };
  for (const std::string& name : w.stacking) {
    if (name == "Picture1" && s.Picture1.visible()) {
      add(s.Picture1, w.Picture1);
      if (s.TIMP.visible()) add(s.TIMP, w.TIMP);
    }
    if (name == "PP" && s.PP.visible()) add(s.PP, w.PP);
  }
  if (s.TIPIC.visible()) add(s.TIPIC, w.TIPIC);
  QPainter p(this);
  // A rectangle at a time: under a plain rectangular clip the pictures are
  // copied straight, where a clip of many bands sends every row through the
  // general span filler, spread over worker threads that each wake for it.
  for (const QRect& r : e->region()) {
    // The pictures are opaque: nothing behind one that covers the rectangle shows.
    std::size_t first = layers.size();
    while (first > 0 && !layers[first - 1].at.contains(r)) --first;
    if (first > 0) --first;
    p.setClipRect(r);
    for (std::size_t i = first; i < layers.size(); ++i)
      p.drawImage(layers[i].at.topLeft(), View(*layers[i].surface));
  }
}

Form1Window::Form1Window(Game& g) : g_(g), canvas_(new Form1Canvas(g, this)) {
  setWindowTitle(QString::fromUtf8("アイアンベイル for Windows95(ver.R1.20)"));
  setCentralWidget(canvas_);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  menus_ = new Form1Menus(g, this);
}

void Form1Window::keyPressEvent(QKeyEvent* e) {
  const int key = VirtualKeyOf(e);
  if (key) Form1KeyDown(g_, key);
}

void Form1Window::keyReleaseEvent(QKeyEvent* e) {
  // Auto-repeat comes as repeated key-downs with no key-ups in between.
  if (e->isAutoRepeat()) return;
  const int key = VirtualKeyOf(e);
  if (key) Form1KeyUp(g_, key);
}

void Form1Window::closeEvent(QCloseEvent* e) {
  if (Form1QueryClose(g_)) e->accept();
  else e->ignore();
}

// --- UI ------------------------------------------------------------------

void QtUi::showStartupWindow(const Surface& picture, int x, int y) {
  startup_ = std::make_unique<QLabel>();
  startup_->setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
  startup_->setStyleSheet("background: #808080");
  QImage img(reinterpret_cast<const uchar*>(picture.pixels().data()), picture.width(), picture.height(),
             picture.width() * 4, QImage::Format_RGB32);
  startup_->setPixmap(QPixmap::fromImage(img.copy()));
  startup_->setFixedSize(300, 200);
  startup_->setCursor(Qt::WaitCursor);
  startup_->move(x, y);
  startup_->show();
  QCoreApplication::processEvents();
}

void QtUi::closeStartupWindow() { startup_.reset(); }

void QtUi::showMainWindow() {
  if (!window_) return;
  window_->show();
  window_->raise();
  window_->activateWindow();
}

namespace {

// Adds to the region the parts of a surface whose pixels differ from what
// was painted last, in bands of rows moved to (x0, y0) of the canvas, and
// brings the painted copy up to date: only the rows that changed are copied.
void TakeChanged(QRegion& region, const std::vector<Pixel>& now, std::vector<Pixel>& before, int w, int h, int x0,
                 int y0) {
  constexpr int Band = 8;
  for (int top = 0; top < h; top += Band) {
    const int bottom = std::min(h, top + Band);
    int left = w, right = -1;
    for (int y = top; y < bottom; ++y) {
      const Pixel* a = now.data() + std::size_t(y) * w;
      Pixel* b = before.data() + std::size_t(y) * w;
      if (std::memcmp(a, b, std::size_t(w) * sizeof(Pixel)) == 0) continue;
      // Eight pixels at a time to the first and the last that differ.
      constexpr int Step = 8;
      int l = 0, r = w;
      while (l + Step <= r && std::memcmp(a + l, b + l, Step * sizeof(Pixel)) == 0) l += Step;
      while (a[l] == b[l]) ++l;
      while (r - Step > l && std::memcmp(a + r - Step, b + r - Step, Step * sizeof(Pixel)) == 0) r -= Step;
      --r;
      while (a[r] == b[r]) --r;
      std::copy(a + l, a + r + 1, b + l);
      left = std::min(left, l);
      right = std::max(right, r);
    }
    if (right >= left) region += QRect(x0 + left, y0 + top, right - left + 1, bottom - top);
  }
}

}  // namespace

void QtUi::present() {
  if (!g_ || !window_) return;
  // The menus follow the game's menu data here, after every tick and every
  // input, rather than on a timer of their own.
  window_->menus()->sync();
  Surfaces& s = g_->s;
  const Form1State& w = g_->form1;
  const std::array<std::pair<Surface*, const SurfacePlace*>, 4> surfaces{
      {{&s.Picture1, &w.Picture1}, {&s.TIMP, &w.TIMP}, {&s.PP, &w.PP}, {&s.TIPIC, &w.TIPIC}}};
  QRegion region;
  const bool restacked = w.stacking != paintedStacking_;
  bool relaid = restacked;
  for (std::size_t i = 0; i < surfaces.size(); ++i) {
    Surface& sf = *surfaces[i].first;
    const SurfacePlace& at = *surfaces[i].second;
    sf.idlePaint();
    Painted& p = painted_[i];
    const bool moved = p.at.x != at.x || p.at.y != at.y;
    const bool laidOut = restacked || moved || p.visible != sf.visible() || p.at.w != at.w || p.at.h != at.h;
    if (!laidOut && p.version == sf.shownVersion()) continue;
    relaid = relaid || laidOut;
    if (laidOut || p.w != sf.width() || p.h != sf.height() || p.pixels.size() != sf.shown().size()) {
      region += QRect(at.x, at.y, sf.width(), sf.height());
      if (moved) region += QRect(p.at.x, p.at.y, p.w, p.h);
      p.pixels = sf.shown();
    } else if (sf.visible()) {
      TakeChanged(region, sf.shown(), p.pixels, sf.width(), sf.height(), at.x, at.y);
    }
    p.version = sf.shownVersion();
    p.visible = sf.visible();
    p.at = at;
    p.w = sf.width();
    p.h = sf.height();
  }
  paintedStacking_ = w.stacking;
  // What lies under the mouse changes only with the surfaces' places, sizes,
  // visibility and order; asking the window system where the mouse is costs
  // a round trip, so pixels alone do not ask.
  if (relaid) window_->canvas()->pickCursor();
  if (!region.isEmpty()) window_->canvas()->repaint(region);
}

void QtUi::quit() { QCoreApplication::quit(); }

// --- tick driver ---------------------------------------------------------

TickDriver::TickDriver(Game& g, Ui& ui, int msPerTick) : g_(g), ui_(ui), msPerTick_(msPerTick) {
  // One wake-up a system tick, not a poll: an idle game sleeps in between.
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
}

void TickDriver::start() {
  clock_.start();
  qApp->installEventFilter(this);
  wakeAtNextTick();
}

void TickDriver::wakeAtNextTick() {
  const qint64 next = (clock_.elapsed() / msPerTick_ + 1) * msPerTick_;
  timer_.start(int(std::max<qint64>(1, next - clock_.elapsed())));
}

bool TickDriver::eventFilter(QObject*, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      if (!presentPending_) {
        presentPending_ = true;
        QTimer::singleShot(0, this, [this] {
          presentPending_ = false;
          ui_.present();
        });
      }
      break;
    default:
      break;
  }
  return false;
}

void TickDriver::poll() {
  const std::int64_t tick = clock_.elapsed() / msPerTick_;
  if (tick > g_.pf.timers.now()) {
    try {
      g_.pf.timers.advanceTo(tick);
    } catch (const MissingSheet& e) {
      // A sheet first needed by a tick: the game cannot go on without it.
      ReportMissingSheet(e);
      std::exit(1);
    }
    ui_.present();
  }
  wakeAtNextTick();
}

void ReportMissingSheet(const MissingSheet& e) {
  QStringList files;
  for (const auto& p : e.paths) files << QString::fromStdString(p);
  const QString head =
      files.size() == 1 ? "A picture of the game is missing or damaged:" : "Pictures of the game are missing or damaged:";
  // Also on the terminal, for a start from one.
  std::fprintf(stderr, "%s\n%s\n", qPrintable(head), qPrintable(files.join("\n")));
  QMessageBox::critical(nullptr, "Ironvale", head + "\n" + files.join("\n"));
}

QtDesktop::QtDesktop() {
  wave = std::make_unique<SdlWave>(audio, system.appFolder() + "system/default.wav");
  platform.system = &system;
  platform.random = &random;
  platform.wave = wave.get();
  platform.sequencer = &sequencer;
  platform.text = &text;
  platform.sheets = &sheets;
  platform.ui = &ui;
}

}  // namespace iv
