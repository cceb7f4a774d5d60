#pragma once
// A story scene watched one tick at a time, on sheets whose every pixel
// names its own place: after a tick, the colour at a point of PP tells which
// sheet point was drawn there, so a table can say which picture a figure is
// drawn from and where it stands; every line printed is kept with the pixel
// its text starts at, which is where its balloon and speaker are.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "assets/StoryLines.h"

#include "platform/TwipsText.h"
#include "tests/StoryFixture.h"

namespace ivtest {

// A line of text as printed on PP, with the pixel its top-left lands on.
struct Printed {
  std::string text;
  int x = 0, y = 0;
};

// Prints nothing; keeps what would have been printed, and where.
class PlacedText : public iv::TextRenderer {
 public:
  void draw(iv::Surface&, int x, int y, const std::string& utf8, const iv::Font&, iv::Pixel) override {
    printed.push_back({utf8, x, y});
  }
  int width(const std::string& utf8, const iv::Font& font) override {
    return iv::CharCount(utf8) * font.pixelHeight;
  }
  std::vector<Printed> printed;
};

// The sheets a scene draws from, told apart by their colours.
enum class OnSheet { Hero, Opponent, Back };

// A sheet point: which sheet and where on it.
struct SheetPoint {
  OnSheet sheet = OnSheet::Hero;
  int x = -1, y = -1;
  bool operator==(const SheetPoint&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const SheetPoint& s) {
  const char* names[] = {"hero sheet", "opponent sheet", "BACK"};
  return o << names[int(s.sheet)] << " (" << s.x << ", " << s.y << ")";
}

struct SceneTable : StoryFixture {
  static constexpr SheetPoint Nothing{OnSheet::Hero, -1, -1};
  PlacedText placed;
  // The phase and sceneTick the last tick began with.
  int phaseBefore = 0, tickBefore = 0;

  SceneTable() { hp.platform.text = &placed; }

  // The colour of a sheet point: x + 1 in the upper 12 bits, and in the
  // lower 12 the row counted on from where the sheet's rows begin.
  static constexpr int kRowBase[3] = {1, 1300, 3300};
  static iv::Pixel PlaceCode(OnSheet sheet, int x, int y) {
    return 0xFF000000u | (iv::Pixel(x + 1) << 12) | iv::Pixel(kRowBase[int(sheet)] + y);
  }
  static void CodeSurface(iv::Surface& s, OnSheet sheet) {
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width(); ++x) s.set(x, y, PlaceCode(sheet, x, y));
  }
  // The hero's sheet and the current opponent's: call before the scene
  // starts. BACK is built by the bout manager: code it after the start.
  void CodeSheets(const char* opponentSheet) {
    CodeSurface(g.sheets.get("DORBMP"), OnSheet::Hero);
    CodeSurface(g.sheets.get(opponentSheet), OnSheet::Opponent);
  }
  void CodeBack() { CodeSurface(g.s.BACK, OnSheet::Back); }

  // The sheet point whose picture shows at (x, y) of PP.
  SheetPoint At(int x, int y) const {
    if (x < 0 || y < 0 || x >= g.s.PP.width() || y >= g.s.PP.height()) return Nothing;
    const iv::Pixel p = g.s.PP.at(x, y) & 0xFFFFFFu;
    if (p == 0) return Nothing;
    const int row = int(p & 0xFFFu);
    const OnSheet sheet = row >= kRowBase[2] ? OnSheet::Back : row >= kRowBase[1] ? OnSheet::Opponent : OnSheet::Hero;
    return {sheet, int(p >> 12) - 1, row - kRowBase[int(sheet)]};
  }

  // One story tick; what it printed is in placed.printed. The balloon's
  // text is cleared first, so a line not set on this tick shows no words.
  void Tick() {
    placed.printed.clear();
    g.balloon.balloonText.clear();
    phaseBefore = g.story.scenePhase;
    tickBefore = g.story.sceneTick;
    const int n = storyTicks;
    hp.runUntil([&] { return storyTicks > n; }, 5);
  }
  // Story ticks until the next one would begin with this phase and sceneTick.
  bool RunToBefore(int phase, int sceneTick, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (g.story.scenePhase == phase && g.story.sceneTick == sceneTick) return true;
      Tick();
    }
    return false;
  }

  // How much of the w x h rectangle at (dx, dy) on PP shows the sheet's
  // rectangle at (sx, sy) point for point: 0 to 1, of the part on the field.
  // A picture from another place, or drawn 1 px off, shows none of it.
  double Shows(OnSheet sheet, int sx, int sy, int dx, int dy, int w, int h) const {
    int on = 0, same = 0;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        if (dx + i < 0 || dy + j < 0 || dx + i >= g.s.PP.width() || dy + j >= g.s.PP.height()) continue;
        ++on;
        same += At(dx + i, dy + j) == SheetPoint{sheet, sx + i, sy + j};
      }
    return on ? double(same) / on : 0.0;
  }

  // A picture on the sheet drawn where part of it lies over another one
  // already drawn: a rectangle of the sheet at `below` was shown at
  // (bx, by), bw x bh, then the w x h picture at `pic` with its mask at
  // `mask` at (dx, dy). How much of the picture's rectangle shows what the
  // mask, then the picture, leave on the one below (or on black): 0 to 1.
  double ShowsOver(SheetPoint below, int bx, int by, int bw, int bh, SheetPoint mask, SheetPoint pic, int dx,
                   int dy, int w, int h) const {
    int on = 0, same = 0;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        const int x = dx + i, y = dy + j;
        if (x < 0 || y < 0 || x >= g.s.PP.width() || y >= g.s.PP.height()) continue;
        ++on;
        const bool under = x >= bx && x < bx + bw && y >= by && y < by + bh;
        const iv::Pixel b = under ? PlaceCode(below.sheet, below.x + x - bx, below.y + y - by) : 0u;
        const iv::Pixel want =
            ((b & PlaceCode(mask.sheet, mask.x + i, mask.y + j)) ^ PlaceCode(pic.sheet, pic.x + i, pic.y + j)) &
            0xFFFFFFu;
        same += (g.s.PP.at(x, y) & 0xFFFFFFu) == want;
      }
    return on ? double(same) / on : 0.0;
  }

  // This tick said the line (chars long) in a balloon of that kind (0 hero
  // talks, 1 opponent talks, 2 hero shouts, 3 opponent shouts) beside a
  // speaker whose cell's top-left is (sx, sy): the text centred on the
  // balloon 60 px below the speaker's top, the balloon's picture at its
  // corner, 20 px further out on each side for 10 characters or more.
  void ExpectBalloon(const std::string& text, int chars, int kind, int sx, int sy) {
    EXPECT_EQ(iv::CharCount(text), chars) << text;
    const int bx = sx - 20, by = sy - (kind >= 2 ? 100 : 90);
    const int d = 152 - 13 * chars;  // an odd one rounds up
    const Printed want{text, bx + (d + 1) / 2, sy - 60};
    bool found = false;
    for (const Printed& p : placed.printed) found |= p.text == want.text && p.x == want.x && p.y == want.y;
    EXPECT_TRUE(found) << "the line of " << chars << " characters is not printed at (" << want.x << ", " << want.y
                       << ")" << PrintedList();
    const SheetPoint corner = kind == 0 ? SheetPoint{OnSheet::Hero, 906, 662}
                       : kind == 1 ? SheetPoint{OnSheet::Hero, 906, 858}
                                   : SheetPoint{OnSheet::Hero, 1258, 323};
    const int left = bx - (chars >= 10 ? 20 : 0);
    if (left >= 0 && by >= 0) {
      EXPECT_EQ(At(left, by), corner) << "the balloon's corner at (" << left << ", " << by << ")";
    }
  }

  // A line of a scene table: said on the ticks first..last of its phase and
  // on neither tick beside them, with its speaker's cell at (x0, y0) on the
  // first tick and at (x1, y1) on the last.
  struct LineRow {
    int phase, first, last;
    int slot, kind, chars;
    int x0, y0, x1, y1;
  };
  // A picture a tick draws: the w x h rectangle at (sx, sy) of its sheet
  // shown at (dx, dy), over at least that share of the part on the field.
  struct DrawRow {
    int phase, tick;
    const char* what;
    OnSheet sheet;
    int sx, sy, dx, dy, w, h;
    double least = 0.5;
  };
  // Runs the scene from its first tick to its end (the wipe or the hand-over)
  // and checks every row on its ticks. A tick is named by its phase and the
  // sceneTick it began with; in a phase of counted, by its count from 0 in
  // that phase instead. With setUpFirst the first tick, which begins in
  // phase 0, sets up and runs phase 1.
  void RunTable(const char* scene, std::span<const LineRow> lines, std::span<const DrawRow> draws,
                bool setUpFirst, std::set<int> counted = {}, const std::function<void()>& afterTick = {}) {
    const iv::i16 step = g.story.storyStep;
    std::set<const void*> seen;
    int lastPhase = -1, nth = 0;
    for (int i = 0; i < 3000 && g.story.storyStep == step && g.story.scenePhase < iv::ScenePhaseWipe; ++i) {
      Tick();
      int phase = phaseBefore;
      if (i == 0 && setUpFirst) phase = 1;
      nth = phase == lastPhase ? nth + 1 : 0;
      lastPhase = phase;
      const int tick = counted.count(phase) ? nth : tickBefore;
      SCOPED_TRACE(testing::Message() << scene << " phase " << phase << " tick " << tick);
      for (const LineRow& r : lines) {
        if (r.phase != phase) continue;
        const iv::StoryLine* line = iv::FindStoryLine(scene, r.slot);
        if (!line) {
          ADD_FAILURE() << "no line " << r.slot;
          continue;
        }
        if (tick == r.first || tick == r.last) {
          seen.insert(&r);
          SCOPED_TRACE(testing::Message() << "line " << r.slot);
          ExpectBalloon(line->text, r.chars, r.kind, tick == r.first ? r.x0 : r.x1, tick == r.first ? r.y0 : r.y1);
        }
        if (tick == r.first - 1 || tick == r.last + 1) {
          bool inOther = false;
          for (const LineRow& o : lines)
            inOther |= &o != &r && o.phase == phase && tick >= o.first && tick <= o.last &&
                       iv::FindStoryLine(scene, o.slot) && iv::FindStoryLine(scene, o.slot)->text == line->text;
          for (const Printed& p : placed.printed)
            EXPECT_TRUE(inOther || p.text != line->text) << "line " << r.slot << " shown outside " << r.first << ".."
                                                         << r.last;
        }
      }
      for (const DrawRow& d : draws) {
        if (d.phase != phase || d.tick != tick) continue;
        seen.insert(&d);
        EXPECT_GE(Shows(d.sheet, d.sx, d.sy, d.dx, d.dy, d.w, d.h), d.least)
            << d.what << " from " << SheetPoint{d.sheet, d.sx, d.sy} << " at (" << d.dx << ", " << d.dy << ")";
      }
      if (afterTick) afterTick();
    }
    for (const LineRow& r : lines) EXPECT_TRUE(seen.count(&r)) << scene << " line " << r.slot << " never reached";
    for (const DrawRow& d : draws) EXPECT_TRUE(seen.count(&d)) << d.what << " at tick " << d.tick << " never reached";
  }

  std::string PrintedList() const {
    std::string s = "; printed:";
    for (const Printed& p : placed.printed)
      s += " [" + p.text + " at " + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
    return s;
  }
};

}  // namespace ivtest
