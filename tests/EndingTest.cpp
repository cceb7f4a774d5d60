// The ending on the painted sheets: its phases on their ticks, the music's
// start, the pictures at their roll offsets, frames compared pixel for pixel
// with frames put together from the sheets at the places the ending gives,
// the boss marker written once at the very end, and the close that cuts it
// short.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "assets/EndingRegions.h"
#include "frontend/BossMarker.h"
#include "frontend/Ending.h"
#include "frontend/FreeBattle.h"
#include "platform/headless/Headless.h"
#include "platform/qtgui/QtText.h"
#include "shell/Form1Events.h"
#include "shell/MainWindow.h"
#include "shell/Menus.h"
#include "tests/TestFolder.h"

using namespace iv;

namespace {

constexpr int LastTick = 1461;

struct EndingFixture : ::testing::Test {
  ivtest::TempFolder dir;
  headless::HeadlessPlatform hp;
  QtSheetLoader painted;
  Game g{hp.platform};
  int ticks = 0;                          // the ending's own ticks
  std::function<void()> afterTick;        // runs after each of them
  std::map<int, Surface> frames;          // TIPIC as shown after these ticks

  EndingFixture() {
    hp.sheets.fallback = &painted;
    g.c.AppFolder = dir.folder();
    g.sheets.attach(&hp.sheets, IRONVALE_PROGRAM_DIR);
    LayoutMainWindow(g);
    for (int e = 0; e < MusicEntries; ++e) {
      std::string name = "m";
      name += std::to_string(e);
      name += ".mid";
      g.c.BgmTable[std::size_t(e)] = dir.file(name);
    }
    dir.write("m8.mid", "MThd");
    auto tick = g.t.ENDING.onTick;
    g.t.ENDING.onTick = [this, tick] {
      tick();
      ++ticks;
      if (frames.count(ticks)) {
        Surface shown(636, 428);
        shown.pixels() = g.s.TIPIC.shown();
        frames[ticks] = shown;
      }
      if (afterTick) afterTick();
    };
  }
  // What the end of the run leaves before it starts the ending.
  void begin() {
    g.c.BgmLoopOn = 0;
    g.story = {};
    g.f.heroX = g.f.heroY = 0;
    StartEnding(g);
  }
  void runTo(int tick) { hp.runUntil([&] { return ticks >= tick; }, 3 * tick + 50); }
  bool endingMusicOpened() const {
    for (const auto& line : hp.sequencer.log)
      if (line == "open " + g.c.BgmTable[8]) return true;
    return false;
  }
  Surface& sheet(const char* name) { return g.sheets.get(name); }
};

// A frame put together from the sheets: black, with w x h of the sheet from
// (sx, sy) wherever it lands at (dx, dy); rows and columns outside the sheet
// stay black.
void Put(Surface& frame, const Surface& sheet, int sx, int sy, int w, int h, int dx, int dy) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int fx = dx + x, fy = dy + y, px = sx + x, py = sy + y;
      if (fx < 0 || fy < 0 || fx >= frame.width() || fy >= frame.height()) continue;
      const bool inSheet = px >= 0 && py >= 0 && px < sheet.width() && py < sheet.height();
      frame.set(fx, fy, inSheet ? sheet.at(px, py) : Black);
    }
}

void ExpectSameFrame(const Surface& got, const Surface& want, int tick) {
  for (int y = 0; y < want.height(); ++y)
    for (int x = 0; x < want.width(); ++x)
      if (got.at(x, y) != want.at(x, y)) {
        ADD_FAILURE() << "after tick " << tick << " the first pixel that differs is (" << x << ", " << y << "): "
                      << std::hex << got.at(x, y) << ", wanted " << want.at(x, y);
        return;
      }
}

}  // namespace

TEST_F(EndingFixture, PhasesMusicAndPicturesComeOnTheirTicksAndTheMarkerOnTheLast) {
  std::map<int, int> phaseFrom;       // phase -> the tick after which it holds
  std::map<int, int> pictureDrawnAt;  // picture -> tick
  std::vector<int> clearedAt;         // ticks on which the picture area went black
  int musicAt = 0, markerAt = 0, stoppedAt = 0;
  int lastPicture = 0;
  afterTick = [&] {
    if (!phaseFrom.count(g.story.scenePhase)) phaseFrom[g.story.scenePhase] = ticks;
    if (g.f.bannerY != lastPicture && g.story.scenePhase == 3) {
      pictureDrawnAt[lastPicture] = ticks;
      lastPicture = g.f.bannerY;
    }
    if (phaseFrom.count(3) && ticks > phaseFrom[3] && g.story.scenePhase == 3 && g.s.TIPIC.at(100, 100) == Black && g.s.TIPIC.at(200, 200) == Black &&
        g.s.TIPIC.at(300, 150) == Black)
      clearedAt.push_back(ticks);
    if (!musicAt && endingMusicOpened()) musicAt = ticks;
    if (!markerAt && BossMarkerStored(g)) markerAt = ticks;
    if (!stoppedAt && !g.t.ENDING.running()) stoppedAt = ticks;
  };
  begin();
  EXPECT_TRUE(g.t.ENDING.running());
  EXPECT_EQ(g.t.ENDING.interval(), 1);
  runTo(LastTick + 20);

  // 93 rising, 99 holding, 62 scrolling away, 1113 of pictures and roll,
  // 93 of the final caption, then the tick that writes the marker.
  const std::map<int, int> phases{{0, 1}, {1, 93}, {2, 192}, {3, 254}, {4, 1367}};
  EXPECT_EQ(phaseFrom, phases);
  EXPECT_EQ(musicAt, 192) << "the first 192 ticks are silent, the music starts on the last of them";
  EXPECT_EQ(g.c.BgmLoopOn, 1);
  // Picture p is drawn on the tick the roll offset reaches its draw point.
  const std::map<int, int> drawn{{0, 256}, {1, 398}, {2, 541}, {3, 684}, {4, 812}, {5, 955}, {6, 1098}};
  EXPECT_EQ(pictureDrawnAt, drawn);
  // Each clear comes the tick before its picture: picture 3 for 256 px of roll, the rest 284 or 286.
  EXPECT_EQ(clearedAt, (std::vector<int>{255, 397, 540, 683, 811, 954, 1097}));
  EXPECT_EQ(markerAt, LastTick);
  EXPECT_EQ(stoppedAt, LastTick);
  EXPECT_EQ(ticks, LastTick) << "ENDING stops itself";
  EXPECT_EQ(g.t.ENDING.interval(), 0);
  EXPECT_FALSE(g.t.ENDING.enabled());

  // Written once: nothing writes it again, however long the program stands.
  std::filesystem::remove(dir.file("RURUVO.ini"));
  hp.runTicks(200);
  EXPECT_FALSE(std::filesystem::exists(dir.file("RURUVO.ini")));

  // The free-battle panel of the next start offers the boss and his stage.
  WriteBossMarker(g);
  OpenFreeBattle(g);
  EXPECT_EQ(g.panel.HScroll2.max, 5);
  EXPECT_EQ(g.panel.HScroll3.max, 5);
  EXPECT_TRUE(g.panel.Picture2Visible[5]);
}

TEST_F(EndingFixture, FramesAreTheSheetsAtTheirPlaces) {
  for (int t : {1, 93, 200, 300, 1000, 1200, 1400, LastTick}) frames[t] = Surface();
  begin();
  runTo(LastTick);
  const Surface& moji = sheet("ENMOJI");
  const Surface& gra = sheet("ENGRA");
  const Surface& staff = sheet("ENSTAFF");
  const SheetRect& e = EnmojiEpilogue;
  const SheetRect& k = EnmojiCredit;
  auto blank = [] { return Surface(636, 428); };
  std::map<int, Surface> want;
  // The first copy lies below TIPIC: nothing shows.
  want[1] = blank();
  // Risen to 112: the black bottom rows have wiped the trail away.
  want[93] = blank();
  Put(want[93], moji, e.x, e.y, e.w, e.h, 74, 112);
  // Scrolling away, drawn at 108 - 4 x 7 on the 8th tick of its phase.
  want[200] = blank();
  Put(want[200], moji, e.x, e.y, e.w, e.h, 74, 80);
  Put(want[200], moji, e.x, e.y + e.h - 4, e.w, 4, 74, 80 + e.h);
  // Roll offset 90: picture 0, and the roll's first 90 rows ending at 480.
  want[300] = blank();
  Put(want[300], gra, 0, 0, 320, 268, 30, 60);
  Put(want[300], staff, 0, 0, 250, 90, 360, 390);
  // Roll offset 1490: picture 5, the roll's top 1010 rows above TIPIC.
  want[1000] = blank();
  Put(want[1000], gra, 320 * 5, 0, 320, 268, 30, 60);
  Put(want[1000], staff, 0, 0, 250, 1490, 360, 480 - 1490);
  // The band has scrolled 2 px a tick for 53 ticks past the roll's last offset 1784.
  want[1200] = blank();
  Put(want[1200], gra, 320 * 6, 0, 320, 268, 30, 60);
  Put(want[1200], staff, 0, 1304 + 106, 250, 428, 360, 0);
  // The band is empty; picture 6 stays until the credit clears it.
  want[1400] = blank();
  Put(want[1400], moji, k.x, k.y, k.w, k.h, 74, 480 - 4 * 32);
  want[LastTick] = blank();
  Put(want[LastTick], moji, k.x, k.y, k.w, k.h, 74, 112);
  // A frame that compared against a black picture alone would prove nothing.
  const auto lit = [](const Surface& s) { return std::count_if(s.pixels().begin(), s.pixels().end(), [](Pixel p) { return p != Black; }); };
  ASSERT_GT(lit(want[93]), 5000);
  ASSERT_GT(lit(want[1200]), 5000);
  for (auto& [t, frame] : want) {
    ASSERT_FALSE(frames[t].empty()) << t;
    ExpectSameFrame(frames[t], frame, t);
  }
}

TEST_F(EndingFixture, TheSheetsKeepTheBlackRowsTheMovingCopiesRelyOn) {
  const Surface& moji = sheet("ENMOJI");
  const Surface& staff = sheet("ENSTAFF");
  const SheetRect& e = EnmojiEpilogue;
  auto rowsBlack = [](const Surface& s, int x0, int w, int y0, int n) {
    for (int y = y0; y < y0 + n; ++y)
      for (int x = x0; x < x0 + w; ++x)
        if (s.at(x, y) != Black) return false;
    return true;
  };
  // The epilogue moves 4 px a tick without a clear, the roll 2 px.
  EXPECT_TRUE(rowsBlack(moji, e.x, e.w, e.y + e.h - 4, 4));
  EXPECT_TRUE(rowsBlack(staff, 0, EnstaffW, EnstaffH - 2, 2));
  // And they are not black all through.
  EXPECT_FALSE(rowsBlack(moji, e.x, e.w, e.y, e.h - 4));
  EXPECT_FALSE(rowsBlack(moji, EnmojiCredit.x, EnmojiCredit.w, EnmojiCredit.y, EnmojiCredit.h));
  EXPECT_FALSE(rowsBlack(staff, 0, EnstaffW, 0, EnstaffH - 2));
  for (int p = 0; p < EngraPictures; ++p)
    EXPECT_FALSE(rowsBlack(sheet("ENGRA"), EngraPictureW * p, EngraPictureW, 0, EngraPictureH)) << p;
}

TEST_F(EndingFixture, AfterTheEndNothingButTheCloseAnswers) {
  begin();
  EXPECT_EQ(g.c.ScreenMode, ModeTitle);
  EXPECT_EQ(g.title.endingShown, 1);
  EXPECT_TRUE(g.s.TIPIC.visible());
  EXPECT_EQ(SurfaceAt(g, 300, 200), "TIPIC");
  runTo(LastTick);
  const std::vector<Pixel> still = g.s.TIPIC.shown();
  for (auto item : SwitchedMenuItems) EXPECT_FALSE((g.menu.*item).enabled);
  Form1KeyDown(g, 13);
  Form1KeyDown(g, 32);
  Form1KeyUp(g, 32);
  Form1MouseDown(g, MouseLeft, 0, 300, 200);
  Form1MouseUp(g, MouseLeft, 0, 300, 200);
  Form1Activate(g);
  ChooseMenuItem(g, "GOTIT");
  ChooseMenuItem(g, "START");
  hp.runTicks(20);
  EXPECT_EQ(g.c.ScreenMode, ModeTitle);
  EXPECT_EQ(g.s.TIPIC.shown(), still);
  EXPECT_EQ(SurfaceAt(g, 300, 200), "TIPIC");
  EXPECT_TRUE(hp.ui.dialogs.empty());
  // The close still asks, and Yes ends the program.
  hp.ui.answers.push_back({0, 0, nullptr});
  EXPECT_TRUE(Form1QueryClose(g));
  EXPECT_TRUE(hp.ui.quitRequested);
}

TEST_F(EndingFixture, AClosingBeforeTheEndStopsItAndWritesNoMarker) {
  struct Case {
    int closeAfter;
    bool musicClosed;  // the ending's music had started
  } cases[] = {{50, false}, {191, false}, {192, true}, {1460, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closeAfter);
    std::filesystem::remove(dir.file("RURUVO.ini"));
    hp.ui.quitRequested = false;
    g.form1.ended = false;
    ticks = 0;
    g.c.BgmLoopOn = 1;  // what closes the music shows in the loop switch
    begin();
    g.c.BgmLoopOn = 1;
    runTo(c.closeAfter);
    hp.ui.answers.push_back({1, 0, nullptr});  // No: the ending goes on
    EXPECT_FALSE(Form1QueryClose(g));
    EXPECT_TRUE(g.t.ENDING.running());
    hp.ui.answers.push_back({0, 0, nullptr});  // Yes
    EXPECT_TRUE(Form1QueryClose(g));
    EXPECT_FALSE(g.t.ENDING.running());
    EXPECT_EQ(g.c.BgmLoopOn, c.musicClosed ? 0 : 1);
    hp.runTicks(50);
    EXPECT_FALSE(BossMarkerStored(g));
    g.c.Paused = 0;
  }
}
