#pragma once
// A scene played tick by tick on coded sheets and held against a frame put
// together by the test: every pixel of DORBMP and of the opponent's sheet
// names its own place, so a picture drawn from the wrong region, in the
// wrong facing, at the wrong place or through the wrong mask changes the
// frame. The test draws what a tick must show (pictures, marks, balloons)
// with its own plain blitter, lists the lines it must say and the sounds it
// must play, and every tick is compared whole.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "assets/StoryLines.h"
#include "opponents/OpponentParams.h"
#include "tests/SceneTable.h"

namespace ivtest {

inline std::string DescribePixel(iv::Pixel p) {
  p &= 0xFFFFFFu;
  if (p == 0) return "black";
  const int row = int(p & 0xFFFu);
  const OnSheet sheet = row >= SceneTable::kRowBase[2]   ? OnSheet::Back
                        : row >= SceneTable::kRowBase[1] ? OnSheet::Opponent
                                                         : OnSheet::Hero;
  std::ostringstream o;
  o << SheetPoint{sheet, int(p >> 12) - 1, row - SceneTable::kRowBase[int(sheet)]} << " [" << std::hex << p << "]";
  return o.str();
}
inline bool operator==(const Printed& a, const Printed& b) { return a.text == b.text && a.x == b.x && a.y == b.y; }
inline std::ostream& operator<<(std::ostream& o, const Printed& l) {
  return o << "\"" << l.text << "\" at (" << l.x << ", " << l.y << ")";
}

// Draw k of the random source, known to the test as well as to the game.
inline double ScriptedDraw(int k) { return std::fmod(0.137 + 0.618033988749895 * k, 1.0); }
class DrawCountingRandom : public iv::Random {
 public:
  double next() override { return ScriptedDraw(draws++); }
  void reseedFromClock() override {}
  int draws = 0;
};

// What a tick must show, drawn by the test.
class ExpectedFrame {
 public:
  ExpectedFrame(int w, int h) : w_(w), h_(h), px_(std::size_t(w) * h, iv::Black) {}
  enum Op { Copy, And, Invert };

  void clear() {
    std::fill(px_.begin(), px_.end(), iv::Black);
    lines.clear();
    sounds.clear();
  }
  // The field black again, the lines and sounds kept: the tick an after-win
  // scene ends, the bout manager blacks the field for the next bout.
  void blank() { std::fill(px_.begin(), px_.end(), iv::Black); }
  // A region of a sheet at (x, y): copied opaque, masked, or SRCINVERT alone.
  void copy(OnSheet s, int sx, int sy, int w, int h, int x, int y) { blit(s, sx, sy, w, h, x, y, Copy); }
  void masked(OnSheet s, int sx, int sy, int mx, int my, int w, int h, int x, int y) {
    blit(s, mx, my, w, h, x, y, And);
    blit(s, sx, sy, w, h, x, y, Invert);
  }
  void inverted(OnSheet s, int sx, int sy, int w, int h, int x, int y) { blit(s, sx, sy, w, h, x, y, Invert); }

  // A line said in a balloon of that kind, the speaker at (sx, sy): the
  // balloon of 152x98 (192 wide from ten characters on) and its text.
  void balloon(int kind, int length, int sx, int sy, const std::string& text) {
    static constexpr int pic[4][4] = {
        {906, 662, 906, 760}, {906, 858, 906, 956}, {1258, 323, 1258, 421}, {1258, 323, 1258, 421}};
    const int bx = sx - 20, by = sy - (kind >= 2 ? 100 : 90);
    const int extra = length >= 10 ? 40 : 0;
    const int* p = pic[kind];
    stretch(p[2], p[3], bx - extra / 2, by, 152 + extra, And);
    stretch(p[0], p[1], bx - extra / 2, by, 152 + extra, Invert);
    lines.push_back({text, int(std::floor(bx + (152 - 13 * length) / 2.0 + 0.5)), sy - 60});
  }

  const std::vector<iv::Pixel>& pixels() const { return px_; }
  std::vector<Printed> lines;
  std::vector<std::string> sounds;

 private:
  void put(int x, int y, iv::Pixel s, Op op) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    iv::Pixel& d = px_[std::size_t(y) * w_ + x];
    d = op == Copy ? s : op == And ? d & s : (d ^ s) | 0xFF000000u;
  }
  void blit(OnSheet s, int sx, int sy, int w, int h, int x, int y, Op op) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) put(x + i, y + j, SceneTable::PlaceCode(s, sx + i, sy + j), op);
  }
  void stretch(int sx, int sy, int x, int y, int w, Op op) {
    for (int j = 0; j < 98; ++j)
      for (int i = 0; i < w; ++i) put(x + i, y + j, SceneTable::PlaceCode(OnSheet::Hero, sx + i * 152 / w, sy + j), op);
  }
  int w_, h_;
  std::vector<iv::Pixel> px_;
};

// Where an actor stands and which frame it shows, as the test follows it.
struct Actor {
  int x = 0, y = 0, facing = 0, frame = 0;
  // A frame left outside 0..last reads as 0.
  int Frame(int last) {
    if (frame < 0 || frame > last) frame = 0;
    return frame;
  }
  void Step(int last) { frame = frame < 0 || frame >= last ? 0 : frame + 1; }
};

inline bool Within(int t, int a, int b) { return t >= a && t <= b; }

// A scene played on coded sheets, one story tick at a time, with the random
// source scripted.
struct SceneFrameFixture : SceneTable {
  DrawCountingRandom random;
  ExpectedFrame want{616, 315};
  int reported = 0, mismatchedTicks = 0;
  std::size_t soundsBefore = 0;

  SceneFrameFixture() {
    hp.platform.random = &random;
    for (const char* name : {"KAZEDAN.WAV", "ｾｷﾀﾞﾝ.WAV", "ｲﾖｶﾈ.WAV", "爆発.WAV", "ウワッ.WAV", "バシッ.WAV"})
      dir.write(name, "RIFF");
  }

  // The sheets of opponent n coded, and the draws counted from here.
  void Code(int n) {
    CodeSheets(iv::ParamsOf(n).sheet);
    random.draws = 0;
  }

  // The hero and the opponent as the test follows them, and the scene whose
  // lines they say.
  Actor hero, opp;
  const char* scene = "";

  // Hero pictures of DORBMP copied in his facing, at (x, y) or at his place.
  void HeroAt(int sx, int sy, int w, int h, int x, int y) { want.copy(OnSheet::Hero, hero.facing + sx, sy, w, h, x, y); }
  void Hero(int sx, int sy, int w = 100, int h = 110) { HeroAt(sx, sy, w, h, hero.x, hero.y); }
  void HeroWalk() { Hero(100 * hero.Frame(3), 0); }
  // An opponent picture copied in his facing, (dx, dy) from his place.
  void OppAt(int sx, int sy, int w, int h, int dx = 0, int dy = 0) {
    want.copy(OnSheet::Opponent, opp.facing + sx, sy, w, h, opp.x + dx, opp.y + dy);
  }
  // Line n of the scene in a balloon of that kind, beside its speaker.
  void Say(int n, int kind, int chars) {
    const Actor& s = kind == 0 || kind == 2 ? hero : opp;
    want.balloon(kind, chars, s.x, s.y, Line(scene, n));
  }
  void Check(const char* what, int t) { Compare(std::string(what) + " tick " + std::to_string(t)); }

  // The text of line n of a scene in the lines data.
  static std::string Line(const char* scene, int n) {
    const iv::StoryLine* line = iv::FindStoryLine(scene, n);
    return line ? line->text : std::string("(no line ") + std::to_string(n) + ")";
  }

  // One story tick: the balloon's text is cleared first, so a line shows
  // only where the script says it.
  void PlayTick() {
    soundsBefore = hp.wave.played.size();
    const int before = storyTicks;
    Tick();
    ASSERT_EQ(storyTicks, before + 1);
    want.clear();
  }

  // The tick just played against `want`.
  void Compare(const std::string& label) {
    bool bad = false;
    const std::vector<iv::Pixel>& got = g.s.PP.pixels();
    if (got.size() != want.pixels().size() ||
        std::memcmp(got.data(), want.pixels().data(), got.size() * sizeof(iv::Pixel)) != 0) {
      bad = true;
      if (reported < 6) {
        for (std::size_t i = 0; i < got.size(); ++i)
          if (got[i] != want.pixels()[i]) {
            ADD_FAILURE() << label << ": pixel (" << i % 616 << ", " << i / 616 << ") shows "
                          << DescribePixel(got[i]) << ", not " << DescribePixel(want.pixels()[i]);
            break;
          }
      }
    }
    if (placed.printed != want.lines) {
      bad = true;
      if (reported < 6) ADD_FAILURE() << label << ": lines " << testing::PrintToString(placed.printed) << ", not "
                                      << testing::PrintToString(want.lines);
    }
    std::vector<std::string> sounds;
    for (std::size_t i = soundsBefore; i < hp.wave.played.size(); ++i) {
      const std::string& p = hp.wave.played[i].path;
      sounds.push_back(p.substr(p.find_last_of('/') + 1));
      EXPECT_FALSE(hp.wave.played[i].wait) << label;
    }
    if (sounds != want.sounds) {
      bad = true;
      if (reported < 6)
        ADD_FAILURE() << label << ": sounds " << testing::PrintToString(sounds) << ", not "
                      << testing::PrintToString(want.sounds);
    }
    if (bad) {
      ++reported;
      ++mismatchedTicks;
    }
  }
};

}  // namespace ivtest
