// The six scenes on the painted sheets in the real font, caught at moments
// that show every kind of balloon, the caption, the props and the wipe.
// Every moment must show a picture of its own, with something drawn where
// the speaker stands. With IRONVALE_DOCS set to a folder (docs/story/ of the
// source) the pictures are also written there for review.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "fight/StatusPanel.h"
#include "platform/qtgui/QtText.h"
#include "tests/ClientScreen.h"
#include "tests/StoryFixture.h"

using namespace iv;
using namespace ivtest;

namespace {


struct Moment {
  const char* name;
  i16 opponent;
  bool afterWin;
  int tick;        // the story tick it is caught after
  int x, y, w, h;  // on PP: where something must be drawn
};

struct StoryPicturesTest : StoryFixture {
  QtSheetLoader painted;
  QtText realText;

  StoryPicturesTest() {
    hp.sheets.fallback = &painted;
    g.sheets.attach(&hp.sheets, IRONVALE_PROGRAM_DIR);
    hp.platform.text = &realText;
    LoadStatusPanel(g);
  }
};

}  // namespace

TEST_F(StoryPicturesTest, EveryMomentShowsAPictureOfItsOwn) {
  if (!std::filesystem::exists(std::string(IRONVALE_PROGRAM_DIR) + "JENBMP.png"))
    GTEST_SKIP() << "the painted sheets are not laid out";
  const Moment moments[] = {
      {"01-viv-caption", 1, false, 30, 230, 100, 200, 13},           // her voice from off the field
      {"02-viv-opponent-talks", 1, false, 73, 330, 70, 152, 98},     // kind 1
      {"03-viv-hero-talks", 1, false, 93, 184, 86, 152, 98},         // kind 0
      {"04-viv-opponent-shouts", 1, false, 118, 310, 60, 192, 98},   // kind 3, widened
      {"05-viv-wipe", 1, false, 307, 0, 0, 8, 315},                  // the blinds half open
      {"06-viv-after-win", 1, true, 41, 280, 70, 192, 98},
      {"07-viv-kicked-off", 1, true, 149, 204, 176, 130, 110},
      {"08-jen-hero-shouts", 2, false, 21, 230, 76, 152, 98},        // kind 2, among his poses
      {"09-jen-walks-in", 2, false, 171, 336, 86, 152, 98},
      {"10-jen-dare", 2, false, 371, 336, 86, 152, 98},
      {"11-jen-blanket", 2, true, 41, 240, 215, 160, 89},
      {"12-jen-morning", 2, true, 262, 0, 100, 616, 200},
      {"13-tak-passing", 3, false, 20, 0, 50, 616, 250},             // the drum can on his head
      {"14-tak-kick", 3, false, 38, 150, 150, 200, 140},
      {"15-tak-hero-talks", 3, false, 137, 80, 86, 192, 98},
      {"16-tak-sigh", 3, false, 447, 150, 50, 450, 250},
      {"17-tak-dumplings", 3, true, 110, 0, 76, 616, 98},            // the hero's line after the seventh kick
  };
  std::vector<QImage> shots;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.name);
    if (m.afterWin)
      StartAfterWin(m.opponent);
    else
      StartPreFight(m.opponent);
    hp.runUntil([&] { return storyTicks >= m.tick; }, m.tick + 5);
    ASSERT_EQ(storyTicks, m.tick);
    ASSERT_TRUE(g.t.SCENARIO.running());
    const QImage shot = ivtest::ClientScreen(g);
    bool drawn = false;
    for (int y = m.y; y < m.y + m.h && !drawn; ++y)
      for (int x = m.x; x < m.x + m.w && !drawn; ++x) drawn = g.s.PP.at(x, y) != Black;
    EXPECT_TRUE(drawn) << "nothing where the speaker stands";
    for (const QImage& other : shots) EXPECT_NE(shot, other);
    shots.push_back(shot);
  }
  if (const char* docs = std::getenv("IRONVALE_DOCS"); docs && *docs) {
    for (std::size_t i = 0; i < shots.size(); ++i) {
      EXPECT_TRUE(shots[i].save(QString::fromStdString(std::string(docs) + "/" + moments[i].name + ".png")));
    }
  }
}
