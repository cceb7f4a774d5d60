// A key that answers a dialog on its press gives the main window no release:
// the game-over screen, which answers a release by going to the title, stays
// as it was after Esc or Enter closed the quit question, a message box, the
// About box, the high-score entry or the music changer; a key pressed and
// released in the main window still answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>

#include "dialogs/MusicChanger.h"
#include "dialogs/Ranking.h"
#include "platform/headless/Headless.h"
#include "platform/qt/QtDesktop.h"
#include "shell/Common.h"
#include "shell/Dialogs.h"
#include "shell/Game.h"
#include "shell/MainWindow.h"
#include "tests/TestFolder.h"

using namespace iv;

namespace {

void SendKey(QWindow* to, QEvent::Type type, int key) {
  QKeyEvent e(type, key, Qt::NoModifier);
  QCoreApplication::sendEvent(to, &e);
}

// Presses key in the first modal dialog to show, once it is up.
void PressInNextDialog(int key, bool& pressed) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, key, &pressed] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->windowHandle()) return;
    poll->stop();
    poll->deleteLater();
    pressed = true;
    SendKey(dialog->windowHandle(), QEvent::KeyPress, key);
  });
  poll->start(5);
}

struct KeyCase {
  const char* name;
  std::function<void(Game&, QtUi&)> dialog;  // shows it; null: no dialog at all
  int key;
  bool answers;  // the release reaches the game-over screen
};

}  // namespace

TEST(KeyRelease, OnlyAReleaseWhosePressCameToTheMainWindowReachesTheGame) {
  const KeyCase cases[] = {
      {"Esc on the quit question", [](Game& g, QtUi&) { g.c.MessageNo = ConfirmQuit; FORM20(g); }, Qt::Key_Escape,
       false},
      {"Enter on the quit question", [](Game& g, QtUi&) { g.c.MessageNo = ConfirmQuit; FORM20(g); }, Qt::Key_Return,
       false},
      {"Enter on a message box", [](Game&, QtUi& ui) { ui.messageBox("Ironvale", "a message"); }, Qt::Key_Return,
       false},
      {"Esc on the About box", [](Game& g, QtUi&) { FORM11(g); }, Qt::Key_Escape, false},
      {"Enter on the high-score entry", [](Game& g, QtUi&) { Form23(g); }, Qt::Key_Return, false},
      {"Esc on the music changer", [](Game& g, QtUi&) { ShowMusicChanger(g); }, Qt::Key_Escape, false},
      {"Esc pressed and released in the main window", nullptr, Qt::Key_Escape, true},
      {"X pressed and released in the main window", nullptr, Qt::Key_X, true},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    ivtest::TempFolder dir;
    headless::HeadlessPlatform hp;
    QtUi ui;
    hp.platform.ui = &ui;
    Game g(hp.platform);
    g.c.AppFolder = dir.folder();
    g.sheets.attach(&hp.sheets, dir.folder());
    Form1Window window(g);
    ui.attach(&g, &window);
    LayoutMainWindow(g);
    ui.placeMainWindow(-1, -1, ClientWidth, ClientHeight);
    window.show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    // The game-over screen of a scenario run: a release goes to the title.
    g.c.ScreenMode = ModeTitle;
    g.f.continueScreenUp = 1;

    QWindow* main = window.windowHandle();
    ASSERT_NE(main, nullptr);
    if (c.dialog) {
      bool pressed = false;
      PressInNextDialog(c.key, pressed);
      c.dialog(g, ui);
      ASSERT_TRUE(pressed);
      ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "the key did not close the dialog";
    } else {
      SendKey(main, QEvent::KeyPress, c.key);
    }
    // The window system hands the release to the window that has the keys now.
    SendKey(main, QEvent::KeyRelease, c.key);
    QApplication::processEvents();
    if (c.answers) {
      EXPECT_EQ(g.f.continueScreenUp, 0);
      EXPECT_EQ(g.title.titleShown, 1);
    } else {
      EXPECT_EQ(g.f.continueScreenUp, 1) << "the release answered the game-over screen";
      EXPECT_EQ(g.title.titleShown, 0);
      EXPECT_EQ(g.c.ScreenMode, ModeTitle);
    }
  }
}
