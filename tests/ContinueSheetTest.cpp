// The painted continue sheet on the real screen: the title agrees with its
// mask, the dither darkens a sixteenth more of the field at each fade tick
// so that the fade ends in black, and the numbers, plate and GAME OVER carry
// a picture. A lost bout against Viv-Ivuvavu runs through the fade, the
// countdown and game over on the painted sheets; with IRONVALE_DOCS set to a
// folder (docs/continue/ of the source) the three screens are written there.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "assets/ShedRegions.h"
#include "assets/Sheets.h"
#include "fight/BoutManager.h"
#include "fight/StatusPanel.h"
#include "platform/headless/Headless.h"
#include "platform/qtgui/QtText.h"
#include "shell/Game.h"
#include "tests/ClientScreen.h"

using namespace iv;

namespace {

Surface PaintedShed() {
  QtSheetLoader loader;
  Surface s;
  EXPECT_TRUE(loader.load(std::string(IRONVALE_PROGRAM_DIR) + "SHED.png", s));
  return s;
}

int NonBlack(const Surface& s, int x0, int y0, int w, int h) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) n += (s.at(x, y) & 0xFFFFFF) != 0;
  return n;
}


}  // namespace

TEST(ContinueSheet, PaintedToItsRegions) {
  const Surface s = PaintedShed();
  ASSERT_EQ(s.width(), FindSheet("SHED")->width);
  ASSERT_EQ(s.height(), FindSheet("SHED")->height);
  ASSERT_GE(s.width(), 677);
  ASSERT_GE(s.height(), 424);
  // The title: black wherever its mask lets the field through.
  const shed::Rect& t = shed::Title;
  int stray = 0, shape = 0;
  for (int y = 0; y < t.h; ++y)
    for (int x = 0; x < t.w; ++x) {
      const Pixel mask = s.at(t.x + x, shed::TitleMaskY + y) & 0xFFFFFF;
      stray += mask == 0xFFFFFF && (s.at(t.x + x, t.y + y) & 0xFFFFFF) != 0;
      shape += mask == 0;
    }
  EXPECT_EQ(stray, 0);
  EXPECT_GT(shape, t.w * t.h / 8);
  // The fade's sixteen ticks on a white field: each darkens more of it,
  // and the last leaves it black.
  Surface field(616, 315);
  field.clear(White);
  int dark = 0;
  for (int step = 0; step < 16; ++step) {
    const shed::Rect& d = shed::Dither;
    for (int y : {0, 90, 180, 270}) BitBlt(field, step - 10, y, d.w, d.h, s, d.x, d.y, Rop::SrcAnd);
    const int now = 616 * 315 - NonBlack(field, 0, 0, 616, 315);
    EXPECT_GT(now, dark) << "fade tick " << step + 1;
    EXPECT_LT(now - dark, 616 * 315 / 8) << "fade tick " << step + 1 << " darkens too much at once";
    dark = now;
  }
  EXPECT_EQ(dark, 616 * 315);
  for (int step = 0; step <= 10; ++step)
    EXPECT_GT(NonBlack(s, shed::NumberX(step), shed::NumberY(step), 80, 80), 600) << "number " << 10 - step;
  for (int k = 0; k < 3; ++k) EXPECT_GT(NonBlack(s, shed::SquashX + 80 * k, shed::SecondRowY, 80, 80), 100) << k;
  const shed::Rect& c = shed::CreditPlate;
  EXPECT_GT(NonBlack(s, c.x, c.y, c.w, c.h), 400);
  const shed::Rect& o = shed::GameOver;
  EXPECT_GT(NonBlack(s, o.x, o.y, o.w, o.h), 5000);
}

TEST(ContinueSheet, ALostBoutShowsTheContinueScreenOnThePaintedSheets) {
  headless::HeadlessPlatform hp;
  QtSheetLoader painted;
  hp.sheets.fallback = &painted;
  Game g{hp.platform};
  g.c.AppFolder = IRONVALE_PROGRAM_DIR;
  g.sheets.attach(&hp.sheets, IRONVALE_PROGRAM_DIR);
  for (Surface* s : {&g.s.Picture1, &g.s.PP, &g.s.TIMP}) s->setVisible(true);
  LoadStatusPanel(g);
  PutOutRoundLamps(g);
  g.modeSelect.gameType = GameScenario;
  g.story.storyStep = StoryAfterWinNext;
  g.c.OpponentNo = 1;
  g.c.StageNo = 1;
  // The last fight picture: the stage with both fighters, as a round build paints it.
  g.f.roundNumber = 2;
  AdvanceBout(g);
  g.t.Timer8.stop();
  BitBlt(g.s.PP, 0, 0, 616, 315, g.s.BACK, 70, 20, Rop::SrcCopy);
  g.f.oppRoundWins = 2;
  g.f.roundNumber = 3;
  AdvanceBout(g);
  ASSERT_TRUE(g.t.Timer7.running());
  hp.runTicks(8);
  const QImage fading = ivtest::ClientScreen(g);
  hp.runTicks(8 + 40);
  const QImage countdown = ivtest::ClientScreen(g);
  // The credit digit and the countdown number stand on the screen.
  EXPECT_GT(NonBlack(g.s.PP, shed::NumberAtX, shed::NumberAtY, 80, 80), 300);
  EXPECT_GT(NonBlack(g.s.PP, shed::CreditAtX, shed::CreditAtY, 150, 27), 400);
  ASSERT_TRUE(hp.runUntil([&] { return !g.t.Timer7.running(); }, 200));
  const QImage over = ivtest::ClientScreen(g);
  EXPECT_GT(NonBlack(g.s.PP, shed::GameOverAtX, shed::GameOverAtY, 346, 142), 5000);
  if (const char* docs = std::getenv("IRONVALE_DOCS"); docs && *docs) {
    const std::string dir = std::string(docs) + "/";
    EXPECT_TRUE(fading.save(QString::fromStdString(dir + "continue-fade.png")));
    EXPECT_TRUE(countdown.save(QString::fromStdString(dir + "continue-countdown.png")));
    EXPECT_TRUE(over.save(QString::fromStdString(dir + "game-over.png")));
  }
}
