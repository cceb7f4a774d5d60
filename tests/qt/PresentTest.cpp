// The window shows every pixel the game has shown: after each present, what
// the canvas holds in the window's backing store is the surfaces' shown
// pixels, whatever changed, moved, hid or restacked in between; the
// menus and the mouse pointer follow the game at each present.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QMenuBar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/Headless.h"
#include "platform/qt/QtDesktop.h"
#include "shell/Game.h"
#include "shell/MainWindow.h"

using namespace iv;

namespace {

struct Window {
  headless::HeadlessPlatform hp;
  Game g{hp.platform};
  Form1Window window{g};
  QtUi ui;

  Window() {
    LayoutMainWindow(g);
    ui.attach(&g, &window);
    // Every surface starts with a picture of its own, so that a part left
    // unpainted cannot pass for a right one.
    Pattern(g.s.Picture1, 1);
    Pattern(g.s.TIMP, 2);
    Pattern(g.s.PP, 3);
    Pattern(g.s.TIPIC, 4);
    window.show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ui.present();
  }

  static void Pattern(Surface& s, int seed) {
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width(); ++x) s.set(x, y, Rgb(x * seed, y * seed, (x ^ y) + 40 * seed));
    s.refresh();
  }

  // What the canvas holds now: its part of the window's backing store.
  QImage shown() {
    auto* img = static_cast<QImage*>(window.backingStore()->paintDevice());
    const QPoint at = window.canvas()->mapTo(&window, QPoint(0, 0));
    return img->copy(QRect(at, window.canvas()->size())).convertToFormat(QImage::Format_RGB32);
  }
  // What the canvas should show: the surfaces' shown pixels at their places,
  // back to front, the clock box on the panel, the title in front of all.
  QImage expected() {
    QImage img(window.canvas()->size(), QImage::Format_RGB32);
    img.fill(Qt::black);
    auto put = [&img](const Surface& s, const SurfacePlace& at) {
      if (!s.visible()) return;
      for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
          if (img.rect().contains(at.x + x, at.y + y))
            img.setPixel(at.x + x, at.y + y, s.shown()[std::size_t(y) * std::size_t(s.width()) + std::size_t(x)]);
    };
    const Form1State& f = g.form1;
    for (const std::string& name : f.stacking) {
      if (name == "Picture1" && g.s.Picture1.visible()) {
        put(g.s.Picture1, f.Picture1);
        put(g.s.TIMP, f.TIMP);
      }
      if (name == "PP") put(g.s.PP, f.PP);
    }
    put(g.s.TIPIC, f.TIPIC);
    return img;
  }

  // The first pixel where the canvas differs from what it should show, or "".
  std::string firstWrong() {
    const QImage a = shown(), b = expected();
    if (a.size() != b.size()) return "size";
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixel(x, y) != b.pixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
    return "";
  }
};

// One window at a time, gone before the application is.
std::unique_ptr<Window> current;

Window& Fresh() {
  current.reset();
  current = std::make_unique<Window>();
  return *current;
}

Surface& SurfaceNamed(Game& g, const std::string& name) {
  if (name == "Picture1") return g.s.Picture1;
  if (name == "TIMP") return g.s.TIMP;
  if (name == "PP") return g.s.PP;
  return g.s.TIPIC;
}

// Points of a surface changed between two presents.
struct Change {
  const char* name;
  const char* surface;
  bool tipicShown;
  std::vector<std::pair<int, int>> points;  // negative: from the right or bottom edge
  bool shows = true;                        // false: hidden behind the title
};

class PresentShowsChange : public ::testing::TestWithParam<Change> {};

TEST_P(PresentShowsChange, CanvasShowsTheSurfaces) {
  const Change& c = GetParam();
  Window& w = Fresh();
  w.g.s.TIPIC.setVisible(c.tipicShown);
  w.ui.present();
  ASSERT_EQ(w.firstWrong(), "");
  Surface& s = SurfaceNamed(w.g, c.surface);
  const QImage before = w.shown();
  for (auto [x, y] : c.points) {
    const int px = x < 0 ? s.width() + x : x, py = y < 0 ? s.height() + y : y;
    s.set(px, py, Rgb(255, 0, 255) ^ s.at(px, py));
  }
  s.refresh();
  w.ui.present();
  EXPECT_EQ(w.firstWrong(), "");
  if (c.shows) EXPECT_NE(w.shown(), before) << "the change should be on the canvas";
  else EXPECT_EQ(w.shown(), before) << "the change should stay hidden";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PresentShowsChange,
    ::testing::Values(
        Change{"TopLeftCorner", "Picture1", false, {{0, 0}}},
        Change{"BottomRightCorner", "Picture1", false, {{-1, 426}}},
        // 428 rows, the last band of rows a short one, the last row off the canvas.
        Change{"LastShortBand", "Picture1", false, {{300, 425}, {301, 426}}},
        Change{"PlayFieldLastRow", "PP", false, {{615, 314}}},
        // The pixels either side of an eight-pixel step, at both ends of a row.
        Change{"StepEdges", "PP", false, {{7, 40}, {8, 41}, {607, 42}, {608, 43}, {615, 44}}},
        Change{"BothEndsOfOneRow", "PP", false, {{0, 100}, {615, 100}}},
        Change{"FarApartBands", "PP", false, {{3, 2}, {500, 300}, {250, 150}}},
        Change{"ClockBox", "TIMP", false, {{0, 0}, {48, 28}}},
        Change{"TitleInFront", "TIPIC", true, {{635, 426}, {1, 1}, {320, 9}}},
        // Behind the title nothing of it may show.
        Change{"BehindTheTitle", "PP", true, {{10, 10}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Present, PaintedCopyFollowsEveryChange) {
  // Each present compares with what was painted last: a row's pixel painted
  // once, then put back, must show put back; a change beside it, later, too.
  Window& w = Fresh();
  Surface& pp = w.g.s.PP;
  const Pixel was = pp.at(20, 50);
  const std::vector<std::function<void()>> steps{
      [&] { pp.set(20, 50, White); },
      [&] { pp.set(20, 50, was); pp.set(600, 50, White); },
      [&] { pp.set(300, 50, Black); pp.set(20, 51, Black); },
      [&] { pp.set(600, 50, Black); },
      [&] { pp.clear(Black); },
      [&] { Window::Pattern(pp, 5); },
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i]();
    pp.refresh();
    w.ui.present();
    EXPECT_EQ(w.firstWrong(), "") << "after step " << i;
  }
}

TEST(Present, DrawingShowsOnlyOnceRefreshedOrIdlePainted) {
  Window& w = Fresh();
  const QImage before = w.shown();
  w.g.s.PP.set(30, 30, White);  // not shown until a refresh
  w.ui.present();
  EXPECT_EQ(w.shown(), before);
  w.g.s.PP.fillBox(100, 100, 120, 110, White);  // marks itself for the idle paint
  w.ui.present();
  EXPECT_EQ(w.firstWrong(), "");
  EXPECT_EQ(w.shown().pixel(10 + 110, 65 + 105), 0xFFFFFFFFu);
  EXPECT_EQ(w.shown().pixel(10 + 30, 65 + 30), 0xFFFFFFFFu);
}

TEST(Present, LayoutChangesRepaintOldAndNewPlaces) {
  Window& w = Fresh();
  Game& g = w.g;
  const std::vector<std::pair<const char*, std::function<void()>>> steps{
      {"title shown", [&] { g.s.TIPIC.setVisible(true); Window::Pattern(g.s.TIPIC, 6); }},
      {"title hidden", [&] { g.s.TIPIC.setVisible(false); }},
      {"play field hidden", [&] { g.s.PP.setVisible(false); }},
      {"play field shown again", [&] { g.s.PP.setVisible(true); Window::Pattern(g.s.PP, 7); }},
      {"play field behind the panel", [&] { g.form1.stacking = {"PP", "Picture1"}; }},
      {"play field in front again", [&] { g.form1.stacking = {"Picture1", "PP"}; }},
      {"clock box moved", [&] { g.form1.TIMP.x += 40; g.form1.TIMP.y += 3; }},
      {"clock box hidden", [&] { g.s.TIMP.setVisible(false); }},
      {"play field moved", [&] { g.form1.PP.x = 0; g.form1.PP.y = 100; }},
  };
  for (const auto& [what, step] : steps) {
    step();
    w.ui.present();
    EXPECT_EQ(w.firstWrong(), "") << what;
  }
}

TEST(Present, MenusFollowTheGameAtEachPresent) {
  Window& w = Fresh();
  QAction* game = w.window.menuBar()->actions().at(0);
  w.g.menu.GAME.caption = "Changed";
  w.g.menu.GAME.enabled = false;
  w.g.menu.changed();
  w.ui.present();
  EXPECT_EQ(game->text(), "Changed");
  EXPECT_FALSE(game->isEnabled());
  w.g.menu.GAME.enabled = true;
  w.g.menu.changed();
  w.ui.present();
  EXPECT_TRUE(game->isEnabled());
}

TEST(Present, PointerFollowsTheSurfaceThatComesUnderTheMouse) {
  Window& w = Fresh();
  Form1Canvas* canvas = w.window.canvas();
  canvas->setSurfaceCursor("TIPIC", QCursor(Qt::CrossCursor));
  canvas->setSurfaceCursor("PP", QCursor(Qt::PointingHandCursor));
  canvas->setSurfaceCursor("Picture1", QCursor(Qt::WaitCursor));
  QCursor::setPos(canvas->mapToGlobal(QPoint(300, 200)));  // over the play field
  w.g.s.TIPIC.setVisible(true);
  w.ui.present();
  EXPECT_EQ(canvas->cursor().shape(), Qt::CrossCursor);
  w.g.s.TIPIC.setVisible(false);
  w.ui.present();
  EXPECT_EQ(canvas->cursor().shape(), Qt::PointingHandCursor);
  w.g.form1.PP.x = 400;  // the play field moves away from under the mouse
  w.ui.present();
  EXPECT_EQ(canvas->cursor().shape(), Qt::WaitCursor);
}

}  // namespace

int main(int argc, char** argv) {
  // The backing store read here is the offscreen platform's picture.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int failed = RUN_ALL_TESTS();
  current.reset();
  return failed;
}
