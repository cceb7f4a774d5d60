// The speech balloon: where each kind stands beside its speaker, how long
// lines widen it, where the text starts, counted in characters; the twips
// conversion and its rounding; and a golden picture with the real font.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "assets/DorbmpRegions.h"
#include "frontend/Balloon.h"
#include "platform/headless/Headless.h"
#include "platform/qtgui/QtText.h"
#include "shell/Game.h"

using namespace iv;

TEST(TwipsText, HalfPixelsGoRightAndDown) {
  struct Case {
    double twips;
    int pixels;
  } cases[] = {{450, 30}, {457.5, 31}, {442.5, 30}, {449, 30}, {451, 30}, {0, 0}, {-7.5, 0}, {-22.5, -1}, {-8, -1}};
  for (const Case& c : cases) EXPECT_EQ(TwipsToPixels(c.twips, 15), c.pixels) << c.twips;
  // k x TwipsPerPixelX points are 20k pixels, whatever the screen.
  EXPECT_EQ(FontPixelHeight(0.65 * 15, 15), 13);
  EXPECT_EQ(FontPixelHeight(1.6 * 15, 15), 32);
  EXPECT_EQ(FontPixelHeight(0.65 * 12, 12), 13);
}

TEST(TwipsText, CountsCharactersNotBytes) {
  EXPECT_EQ(CharCount(""), 0);
  EXPECT_EQ(CharCount("abc"), 3);
  EXPECT_EQ(CharCount("誰だっけ？"), 5);
  EXPECT_EQ(CharCount("３年前"), 3);
}

namespace {

const Pixel KindColour[3] = {Rgb(250, 240, 200), Rgb(200, 240, 250), Rgb(250, 200, 240)};

struct BalloonFixture : ::testing::Test {
  headless::HeadlessPlatform hp;
  Game g{hp.platform};

  BalloonFixture() {
    // Each balloon picture a flat colour of its own over a solid mask.
    Surface& dor = g.sheets.get("DORBMP");
    const SheetSprite* pics[3] = {&DorBalloonHero, &DorBalloonOpp, &DorBalloonShout};
    for (int i = 0; i < 3; ++i) {
      const SheetSprite& r = *pics[i];
      dor.fillBox(r.x, r.y, r.x + r.w - 1, r.y + r.h - 1, KindColour[i]);
      dor.fillBox(r.maskX, r.maskY, r.maskX + r.w - 1, r.maskY + r.h - 1, Black);
    }
    g.s.PP.clear(Black);
    g.s.PPText.fontPoints = SceneFontScale * g.c.TwipsPerPixelX;
    g.f.heroX = 204;
    g.f.heroY = 176;
    g.f.oppX = 350;
    g.f.oppY = 160;
  }
  void Draw(i16 kind, const std::string& text) {
    g.s.PP.clear(Black);
    hp.text.drawn.clear();
    g.balloon.balloonKind = kind;
    g.balloon.balloonText = text;
    g.f.loopIndex = 7;
    DrawBalloon(g);
  }
  // The columns of row y that show the balloon's colour.
  std::pair<int, int> Span(int y, Pixel colour) const {
    int first = -1, last = -1;
    for (int x = 0; x < g.s.PP.width(); ++x)
      if (g.s.PP.at(x, y) == colour) {
        if (first < 0) first = x;
        last = x;
      }
    return {first, last};
  }
};

}  // namespace

TEST_F(BalloonFixture, EachKindStandsBesideItsSpeakerAndLongLinesWidenIt) {
  struct Case {
    i16 kind;
    const char* text;
    int left, right, top;  // the balloon on PP
  } cases[] = {
      // The hero at (204, 176), the opponent at (350, 160).
      {0, "ちょっと待て", 184, 335, 86},
      {1, "ちょっと待て", 330, 481, 70},
      {2, "ちょっと待て", 184, 335, 76},
      {3, "ちょっと待て", 330, 481, 60},
      // Nine characters keep the plain 152; ten widen it by 20 each side.
      {0, "あいうえおかきくけ", 184, 335, 86},
      {0, "あいうえおかきくけこ", 164, 355, 86},
      {3, "あいうえおかきくけこさしす", 310, 501, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " " << c.text);
    Draw(c.kind, c.text);
    const Pixel colour = KindColour[c.kind == 3 ? 2 : c.kind];
    const auto [left, right] = Span(c.top + 10, colour);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(right, c.right);
    EXPECT_NE(g.s.PP.at(c.left + 5, c.top), Black);
    EXPECT_EQ(g.s.PP.at(c.left + 5, c.top - 1), Black);
    EXPECT_EQ(g.s.PP.at(c.left + 5, c.top + 97), colour);
    EXPECT_EQ(g.s.PP.at(c.left + 5, c.top + 98), Black);
    EXPECT_EQ(g.f.loopIndex, 0);
  }
}

TEST_F(BalloonFixture, TheTextIsCentredByItsCharactersAndStartsSixtyAboveTheSpeaker) {
  struct Case {
    i16 kind;
    const char* text;
    int chars;
    double x;  // pixels, before rounding
    int y;
  } cases[] = {
      {0, "なにするタコ！", 7, 184 + 30.5, 116},  // 91 px of text in 152
      {2, "なにするタコ！", 7, 184 + 30.5, 116},  // a shout's text stands as low
      {1, "ほんとよ", 4, 330 + 50, 100},
      {3, "あいうえおかきくけこさしす", 13, 330 - 8.5, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Draw(c.kind, c.text);
    EXPECT_EQ(g.balloon.balloonTextWidth, 13 * c.chars);
    EXPECT_DOUBLE_EQ(g.s.PPText.currentX, c.x * 15);
    EXPECT_DOUBLE_EQ(g.s.PPText.currentY, c.y * 15.0);
    EXPECT_EQ(g.s.PPText.foreColour, QBColor(0));
    ASSERT_EQ(hp.text.drawn.size(), 1u);
    // The text's box starts at the rounded pixel: half pixels go right.
    const int x = TwipsToPixels(c.x * 15, 15);
    EXPECT_EQ(g.s.PP.at(x, c.y), QBColor(0));
    EXPECT_NE(g.s.PP.at(x - 1, c.y), QBColor(0));
  }
}

TEST_F(BalloonFixture, EmptyTextAndUnknownKinds) {
  Draw(0, "");
  EXPECT_EQ(Span(96, KindColour[0]).first, 184);
  EXPECT_TRUE(hp.text.drawn.empty());
  EXPECT_EQ(g.f.loopIndex, 0);
  for (i16 kind : {-1, 4}) {
    Draw(kind, "あいうえおかきくけこ");
    for (Pixel p : g.s.PP.pixels()) ASSERT_EQ(p, Black);
    EXPECT_TRUE(hp.text.drawn.empty());
    EXPECT_EQ(g.f.loopIndex, 0);
  }
}

// All four kinds, with short, long and the longest lines, on the painted
// sheet in the real font, against a stored picture. With
// IRONVALE_UPDATE_GOLDEN set the picture is written anew.
TEST(BalloonGolden, AllFourKindsInTheRealFont) {
  const std::string folder = IRONVALE_PROGRAM_DIR;
  const std::string golden = std::string(IRONVALE_SOURCE_DIR) + "tests/golden/balloons.png";
  if (!std::filesystem::exists(folder + "DORBMP.png")) GTEST_SKIP() << "the painted sheets are not laid out";
  headless::HeadlessPlatform hp;
  QtSheetLoader painted;
  QtText text;
  hp.sheets.fallback = &painted;
  hp.platform.text = &text;
  Game g{hp.platform};
  g.sheets.attach(&hp.sheets, folder);
  g.s.PP.clear(Black);
  g.s.PPText.fontPoints = SceneFontScale * g.c.TwipsPerPixelX;

  struct Shot {
    i16 kind;
    const char* text;
  } shots[] = {
      {0, "あれ？"},         {0, "ほめ言葉と受け取っとく"}, {1, "ほんとよ"},
      {1, "このお金だけはだめタコ"}, {2, "なにぃっ！"}, {2, "晩メシはたこ焼きだぜ"},
      {3, "ギクッ！"},       {3, "タコの生きざまを見せてやる"}, {0, "３年前のあの日の話だよな"},
  };
  // Three columns of balloons centred at x 102, 308 and 514, three rows.
  for (int i = 0; i < 9; ++i) {
    const int x = 102 + 206 * (i % 3) - 76 + 20;
    const int top = 105 * (i / 3);
    const bool hero = shots[i].kind % 2 == 0;
    const int above = shots[i].kind >= 2 ? 100 : 90;
    (hero ? g.f.heroX : g.f.oppX) = i16(x);
    (hero ? g.f.heroY : g.f.oppY) = i16(top + above);
    g.balloon.balloonKind = shots[i].kind;
    g.balloon.balloonText = shots[i].text;
    DrawBalloon(g);
  }
  const Surface& pp = g.s.PP;
  QImage got(pp.width(), pp.height(), QImage::Format_RGB32);
  for (int y = 0; y < pp.height(); ++y)
    for (int x = 0; x < pp.width(); ++x) got.setPixel(x, y, pp.at(x, y));
  if (std::getenv("IRONVALE_UPDATE_GOLDEN")) {
    std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
    ASSERT_TRUE(got.save(QString::fromStdString(golden)));
  }
  QImage want(QString::fromStdString(golden));
  ASSERT_FALSE(want.isNull()) << "no golden picture at " << golden;
  want = want.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(want.size(), got.size());
  for (int y = 0; y < got.height(); ++y)
    for (int x = 0; x < got.width(); ++x)
      if (want.pixel(x, y) != got.pixel(x, y)) {
        got.save("balloons-got.png");
        FAIL() << "first difference at (" << x << ", " << y << "); this run's picture: balloons-got.png";
      }
}
