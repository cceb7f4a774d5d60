#pragma once
// The desktop build of the platform: Qt windows, the system-tick driver and
// SDL_mixer sound, gathered behind the game's small interfaces.
#include <QCursor>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <map>
#include <memory>

#include "platform/Platform.h"
#include "platform/SheetStore.h"
#include "platform/qt/SdlAudio.h"
#include "platform/qtgui/QtText.h"
#include "shell/Form1State.h"

namespace iv {

struct Game;

class QtSystem : public System {
 public:
  bool claimSingleInstance() override;
  std::string appFolder() const override;
  int screenWidth() const override;
  int screenHeight() const override;

 private:
  int lockFd_ = -1;
};

// Says which sheet is missing or damaged, before the program stops.
void ReportMissingSheet(const MissingSheet& e);

// Maps a Qt key to the old desktop's virtual-key code; 0 when it has none.
// The keypad's digits and signs come as 96..111 (and its "=" as 146),
// known by the keypad modifier or by their own X key symbols.
int VirtualKeyFromQt(int qtKey, quint32 nativeVirtualKey, Qt::KeyboardModifiers modifiers = {});
// The virtual-key code of a key event.
int VirtualKeyOf(const class QKeyEvent* e);

// The program's own mouse pointer, "Image1" of the pointer sheet, which the
// dialogs' buttons show (FreeBattlePanel.cpp).
QCursor ProgramPointer(Game& g);

// FORM1's client area: the game's visible surfaces in their places and order.
class Form1Canvas : public QWidget {
  Q_OBJECT
 public:
  explicit Form1Canvas(Game& g, QWidget* parent = nullptr);
  void paintEvent(QPaintEvent*) override;
  // The mouse goes to the game's surfaces (Form1Window.cpp).
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  // Each surface has its own pointer; the one under the mouse shows.
  void setSurfaceCursor(const std::string& surface, const QCursor& cursor);
  void pickCursor();

 private:
  Game& g_;
  std::map<std::string, QCursor> cursors_;
  std::string shownCursor_ = "?";
};

class Form1Window : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form1Window(Game& g);
  Form1Canvas* canvas() const { return canvas_; }
  class Form1Menus* menus() const { return menus_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  // Resizes, minimising and activation (Form1Window.cpp).
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool event(QEvent* e) override;

 private:
  Game& g_;
  Form1Canvas* canvas_;
  class Form1Menus* menus_ = nullptr;
};

class QtUi : public Ui {
 public:
  void attach(Game* g, Form1Window* w) { g_ = g; window_ = w; }
  void showStartupWindow(const Surface& picture, int x, int y) override;
  void closeStartupWindow() override;
  void showMainWindow() override;
  void present() override;
  void quit() override;
  // The shell's window, menus, dialogs and help (Form1Window.cpp,
  // DialogWindow.cpp, HelpWindow.cpp).
  void placeMainWindow(int x, int y, int w, int h) override;
  void setMainWindowCaption(const std::string& caption) override;
  bool mainWindowMinimised() const override;
  void popupOptionMenu(int x, int y) override;
  void popupGameMenu(int x, int y) override;
  int showDialog(const DialogView& view) override;
  void messageBox(const std::string& title, const std::string& text) override;
  void showHelp(const std::string& path) override;
  void endProgram() override;
  // The music changer FORM21 (MusicChangerDialog.cpp).
  void showMusicChanger(MusicChanger& changer) override;
  // The high-score entry, the ranking view and the key dialog (OptionDialogs.cpp).
  void showHiscoreEntry(HiscoreEntry& entry) override;
  void showRanking(RankingView& view) override;
  void showKeyCustomise(KeyCustomiser& dialog) override;
  // The front end's pointers and its free-battle panel (FreeBattlePanel.cpp).
  void setMousePointer(const std::string& surface, const std::string& pointer) override;
  void freeBattlePanelChanged() override;

 private:
  Game* g_ = nullptr;
  Form1Window* window_ = nullptr;
  class FreeBattleWidget* panel_ = nullptr;
  std::map<std::string, std::string> pointers_;
  std::unique_ptr<QLabel> startup_;
  class HelpWindow* help_ = nullptr;  // made on first use, lives to the end
  QObject* keyPreview_ = nullptr;     // FORM1 sees every key first
  // What the canvas last painted of each surface, to repaint only what changed.
  struct Painted {
    std::uint64_t version = ~0ull;
    bool visible = false;
    SurfacePlace at;
    int w = 0, h = 0;  // the surface's own size
    std::vector<Pixel> pixels;
  };
  std::array<Painted, 4> painted_;
  decltype(Form1State::stacking) paintedStacking_;
};

// Turns wall-clock time into system ticks for the timer hub, and shows what
// the idle paint would show.
class TickDriver : public QObject {
  Q_OBJECT
 public:
  // A test program may run the clock faster than the system tick; the game
  // itself always runs at the system tick.
  TickDriver(Game& g, Ui& ui, int msPerTick = SystemTickMs);
  void start();

 protected:
  // Input drawn by its handlers is shown once the handler is done.
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void poll();
  void wakeAtNextTick();
  Game& g_;
  Ui& ui_;
  int msPerTick_;
  QTimer timer_;
  QElapsedTimer clock_;
  bool presentPending_ = false;
};

// Everything the desktop build owns, made in the right order.
struct QtDesktop {
  QtDesktop();
  Platform platform;
  QtSystem system;
  SeededRandom random;
  SdlAudio audio;
  std::unique_ptr<SdlWave> wave;
  SdlSequencer sequencer{audio};
  QtText text;
  QtSheetLoader sheets;
  QtUi ui;
};

}  // namespace iv
