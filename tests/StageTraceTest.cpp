// The sea, the night street, the building site and the train, tick by tick
// after a real round build and FIGHT: every transfer of a tick, in its
// order, against the places, sizes and frames of the stages' own layout,
// written out here number by number. A region moved by a pixel, a frame
// read from the wrong row, a sign that skips a frame or two steps drawn in
// the other order each show as the first transfer that differs.
#include <sstream>

#include "tests/StageFixture.h"

using namespace iv;
using namespace ivtest;
using K = stage::Transfer::Kind;

namespace {

struct Want {
  std::string what;
  K kind;
  int dx, dy, w, h, sx, sy;
};

std::string Describe(K kind, int dx, int dy, int w, int h, int sx, int sy) {
  static const char* names[] = {"copy", "mask", "picture", "save", "restore"};
  std::ostringstream o;
  o << names[kind] << " (" << sx << ", " << sy << ") " << w << "x" << h << " onto (" << dx << ", " << dy << ")";
  return o.str();
}

// A tick's transfers as the layout gives them, in order.
struct Trace {
  std::vector<Want> want;
  void copy(const std::string& what, int dx, int dy, int w, int h, int sx, int sy) {
    want.push_back({what, K::Copy, dx, dy, w, h, sx, sy});
  }
  void masked(const std::string& what, int dx, int dy, int w, int h, int maskX, int maskY, int picX, int picY) {
    want.push_back({what + " mask", K::Mask, dx, dy, w, h, maskX, maskY});
    want.push_back({what, K::Picture, dx, dy, w, h, picX, picY});
  }
  // The element's place (x, y) into its buffer (bx, by), and back.
  void save(const std::string& what, int x, int y, int w, int h, int bx, int by) {
    want.push_back({what + " save", K::Save, bx, by, w, h, x, y});
  }
  void restore(const std::string& what, int bx, int by, int w, int h, int x, int y) {
    want.push_back({what + " restore", K::Restore, x, y, w, h, bx, by});
  }
};

struct StageTraceTest : StageFixture {
  // One tick, its transfers held against the trace.
  void TickAgainst(const Trace& t, const std::string& tick) {
    SCOPED_TRACE(tick);
    transfers.clear();
    Tick();
    const std::size_t n = std::min(t.want.size(), transfers.size());
    for (std::size_t i = 0; i < n; ++i) {
      const Want& w = t.want[i];
      const stage::Transfer& g = transfers[i];
      const std::string want = Describe(w.kind, w.dx, w.dy, w.w, w.h, w.sx, w.sy);
      const std::string got = Describe(g.kind, g.dx, g.dy, g.w, g.h, g.sx, g.sy);
      ASSERT_EQ(got, want) << "transfer " << i + 1 << ", " << w.what;
    }
    ASSERT_EQ(transfers.size(), t.want.size()) << "transfers in the tick";
  }
};

TEST_F(StageTraceTest, SeaRunnersAndSpots) {
  StartRound(1);
  // propX before each tick, and the frame the tick shows.
  struct Step {
    int x, f;
  } steps[] = {{750, 1}, {740, 0}, {730, 1}};
  for (const Step& s : steps) {
    Trace t;
    const int x = s.x - 10, f = s.f;
    t.restore("runners", 750, 0, 193, 104, s.x, 192);
    t.copy("surfers talking", 10, 190, 90, 100, 963 + 90 * f, 208);
    t.copy("surfer crouching", 130, 220, 60, 60, 1143 + 60 * f, 208);
    t.copy("lighthouse", 580, 110, 100, 60, 1143 + 100 * f, 268);
    t.save("runners", x, 192, 193, 104, 750, 0);
    t.masked("runners", x, 192, 193, 104, 1156, 104 * f, 963, 104 * f);
    TickAgainst(t, "runners from " + std::to_string(s.x));
  }
  // From -180 it moves to -190, three columns still on the stage: it is
  // saved and drawn there, not yet taken back to the right.
  {
    V(propX) = -180;
    V(animFrameA) = 0;
    Trace t;
    t.restore("runners", 750, 0, 193, 104, -180, 192);
    t.copy("surfers talking", 10, 190, 90, 100, 963 + 90, 208);
    t.copy("surfer crouching", 130, 220, 60, 60, 1143 + 60, 208);
    t.copy("lighthouse", 580, 110, 100, 60, 1143 + 100, 268);
    t.save("runners", -190, 192, 193, 104, 750, 0);
    t.masked("runners", -190, 192, 193, 104, 1156, 104, 963, 104);
    TickAgainst(t, "runners at the left edge");
  }
  // From -190 the group moves to -200, is 750 at once, saved and drawn
  // there out of sight.
  V(propX) = -190;
  V(animFrameA) = 1;
  Trace t;
  t.restore("runners", 750, 0, 193, 104, -190, 192);
  t.copy("surfers talking", 10, 190, 90, 100, 963, 208);
  t.copy("surfer crouching", 130, 220, 60, 60, 1143, 208);
  t.copy("lighthouse", 580, 110, 100, 60, 1143, 268);
  t.save("runners", 750, 192, 193, 104, 750, 0);
  t.masked("runners", 750, 192, 193, 104, 1156, 0, 963, 0);
  TickAgainst(t, "runners wrapping");
  // Any stage number but 2 to 6 animates the sea.
  for (i16 other : {i16(0), i16(7)}) {
    g.c.StageNo = other;
    transfers.clear();
    Tick();
    EXPECT_EQ(DrawnAt(K::Restore, V(propX) + 10, 192), 1) << other;
    EXPECT_EQ(SourceOf(K::Copy, 580, 110).second, 268) << other;
  }
}

// Seven ticks of the night street from FIGHT: both walkers and the alley
// scene triggered on the first, every bottom-edge spot in turn, and the
// cycles of the signs.
TEST_F(StageTraceTest, NightStreetSevenTicks) {
  StartRound(2);
  struct Edge {
    int dx, dy, w, h, sx, sy, fx, fy;  // frame f from (sx + fx f, sy + fy f)
  };
  // By flickerSpot 1..6.
  const Edge edges[7] = {{},
                         {64, 322, 44, 13, 988, 295, 0, 13},
                         {155, 321, 43, 15, 1032, 295, 0, 15},
                         {311, 313, 37, 23, 999, 222, 37, 0},
                         {373, 325, 33, 11, 938, 325, 33, 0},
                         {472, 323, 29, 13, 1072, 90, 29, 0},
                         {64, 322, 44, 13, 988, 295, 0, 13}};
  // The edge spot and its frame drawn on each tick.
  const std::pair<int, int> spots[] = {{3, 1}, {6, 0}, {2, 1}, {4, 0}, {5, 1}, {1, 1}, {2, 0}};
  // The alley's frame pairs: none drawn on the trigger tick, then five and
  // the rest picture.
  const std::pair<int, int> alley[] = {{-1, -1}, {0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}, {0, 0}};
  int xa = 750, xb = -200;
  for (int tick = 0; tick < 7; ++tick) {
    const auto [spot, f] = spots[tick];
    rnd.Give(spot - 1, 6);
    rnd.Give(f, 2);
    if (tick == 0) {
      rnd.Give(14, 50);  // the alley scene
      rnd.Give(7, 60);   // walker B
      rnd.Give(2, 60);   // walker A
    }
    const int a = tick % 3, d = tick % 4;
    Trace t;
    t.restore("walker A", 750, 0, 162, 100, xa, 192);
    t.restore("walker B", 912, 0, 154, 94, xb, 187);
    const Edge& e = edges[spot];
    t.copy("edge spot " + std::to_string(spot), e.dx, e.dy, e.w, e.h, e.sx + e.fx * f, e.sy + e.fy * f);
    t.copy("alley lamp", 230, 160, 50, 40, 938, 245 + 40 * f);
    t.copy("neon burst", 260, 100, 50, 50, 999, 122 + 50 * f);
    t.copy("smoker", 40, 160, 50, 30, 1072, 30 * a);
    t.copy("scooter", 50, 240, 40, 30, 1122, 30 * a);
    t.copy("hotel sign", 200, 30, 61, 41, 938, 122 + 41 * a);
    t.copy("bin", 572, 190, 29, 50, 988 + 29 * a, 245);
    t.copy("earring", 90, 11, 35, 23, 1049, 122 + 23 * a);
    t.copy("column lights", 164, 76, 57, 18, 1075, 245 + 18 * a);
    t.copy("stars", 484, 17, 19, 22, 1075 + 20 * a, 299);
    t.copy("yellow sign", 423, 20, 45, 26, 1162, 26 * d);
    xb += 10;
    t.save("walker B", xb, 187, 154, 94, 912, 0);
    xa -= 10;
    t.save("walker A", xa, 192, 162, 100, 750, 0);
    if (tick > 0) {
      const auto [pe, ct] = alley[tick];
      t.copy("passer-by", 232, 161, 64, 68, 1153 + 64 * pe, 188);
      t.copy("cloaked figure", 199, 164, 35, 71, 1153 + 35 * ct, 256);
      const int c = (tick - 1) % 2;
      t.masked("walker B", xb, 187, 154, 94, 1217 + 154 * c, 94, 1217 + 154 * c, 0);
      t.masked("walker A", xa, 192, 162, 100, 1525 + 162 * c, 100, 1525 + 162 * c, 0);
    }
    TickAgainst(t, "street tick " + std::to_string(tick + 1));
    if (tick == 0) {
      // Triggered: back at their entry points, drawn 10 px in next tick.
      xa = 750;
      xb = -200;
    }
  }
  EXPECT_EQ(V(animStepA), 0);  // the scene is over
}

// The building site's spots on the 3-frame cycle a and the 2-frame cycle c.
void CycleSpots(Trace& t, int a) {
  t.copy("cloud", 248, 0, 47, 26, 814, 221 + 26 * a);
  t.copy("dangling figure", 58, 117, 46, 35, 861, 221 + 35 * a);
  t.copy("clouds in a window", 497, 57, 79, 76, 907 + 79 * a, 260);
  t.copy("cars", 228, 70, 152, 31, 750, 128 + 31 * a);
  t.copy("cars further right", 435, 64, 64, 18, 750, 221 + 18 * a);
  t.copy("cars far right", 631, 61, 26, 28, 902, 128 + 28 * a);
  t.copy("cars left", 176, 90, 54, 16, 750, 275 + 16 * a);
  t.copy("billboard figure", 10, 204, 41, 37, 928 + 41 * a, 176);
}
void TwoFrameSpots(Trace& t, int c) {
  t.copy("vertical sign", 334, 209, 29, 48, 928 + 29 * c, 128);
  t.copy("figure at a window", 188, 173, 33, 22, 986 + 33 * c, 128);
  t.copy("people in a window", 105, 200, 46, 30, 1015 + 46 * c, 221);
}

// The building site from FIGHT: the hero, hit and high at the right, sends
// the can flying and sets the sign swinging on the first tick, while the
// door one-shot is triggered; five ticks later the can waits above, then
// drops with a whistle.
TEST_F(StageTraceTest, BuildingSiteCanSignAndDoor) {
  StartRound(3);
  FightRecord& f = g.f;
  f.scrollX = 70;
  f.scrollY = 20;
  f.heroState = FighterHit;
  f.heroX = 434;  // 504 in BACK, on the can; its right edge a step ahead 530
  f.heroDirX = 1;
  f.heroWidth = 80;
  f.heroHeight = 110;
  f.heroY = 100;  // high in a jump, the feet (230) below the can's top
  f.oppState = FighterNeutral;
  f.oppX = 0;
  f.oppY = 176;
  f.oppDirX = 1;
  f.oppWidth = 80;
  f.oppHeight = 110;
  struct Step {
    int door;  // the door's frame copied, -1 none
    int sign;  // the sign's frame, 4 the rest picture, -1 none
    int canX, canY;
  } steps[] = {{-1, 0, 486, 227}, {0, 1, 502, 259}, {1, 2, 518, 291}, {2, 3, 534, 323}, {3, 4, 0, 0}};
  int cx = 470, cy = 195;
  for (int tick = 0; tick < 5; ++tick) {
    const Step& s = steps[tick];
    if (tick == 0) rnd.Give(4, 50);  // the door one-shot
    if (tick == 4) {
      rnd.Give(0, 50);
      rnd.Give(123, 250);  // where the can will drop: 473
    }
    const int a = tick % 3, c = tick % 2;
    Trace t;
    CycleSpots(t, a);
    if (s.door == 3) t.copy("door at rest", 667, 210, 36, 39, 907, 221);
    else if (s.door >= 0) t.copy("door", 667, 210, 36, 39, 907 + 36 * s.door, 221);
    TwoFrameSpots(t, c);
    if (s.sign == 4) t.copy("sign at rest", 622, 20, 128, 128, 1006, 0);
    else t.copy("sign", 622, 20, 128, 128, 750 + 128 * s.sign, 0);
    t.restore("can", 1052, 128, 94, 93, cx, cy);
    if (tick < 4) {
      t.save("can", s.canX, s.canY, 94, 93, 1052, 128);
      t.masked("tipped can", s.canX, s.canY, 94, 93, 1247, 221, 1153, 220);
      cx = s.canX;
      cy = s.canY;
    }
    TickAgainst(t, "site tick " + std::to_string(tick + 1));
    if (tick == 0) {
      f.heroState = FighterNeutral;
      f.heroY = 176;
      EXPECT_EQ(Played("ドラム缶.WAV"), 1);
    }
  }
  EXPECT_EQ(V(propX), 473);
  EXPECT_EQ(V(propY), -93);
  // Waiting above: the whistle, then the drop from -93.
  rnd.Give(0, 50);
  rnd.Give(2, 30);
  Tick();
  EXPECT_EQ(Played("ピューイ.WAV"), 1);
  Trace t;
  const int a = 0, c = 0;  // the seventh tick after FIGHT
  CycleSpots(t, a);
  TwoFrameSpots(t, c);
  t.restore("can", 1052, 128, 94, 93, 473, -93);
  t.save("can", 473, -61, 94, 93, 1052, 128);
  t.masked("upright can", 473, -61, 94, 93, 1247, 128, 1153, 128);
  rnd.Give(0, 50);
  TickAgainst(t, "the drop");
}

// The train from FIGHT: the can restored and the door patch put back, the
// eighteen window panes, the strip's scroll, a station tile and a landscape
// tile, the stickers, the passengers by frame and pose, the can, the sign
// text and the door pair.
TEST_F(StageTraceTest, TrainThreeTicks) {
  StartRound(4);
  g.f.scrollY = 20;
  struct Pane {
    int dx, dy, w, h, sx, sy;
  };
  const Pane panes[18] = {
      {0, 133, 37, 55, 57, 578},    {68, 138, 6, 43, 127, 583},   {81, 138, 11, 52, 138, 583},
      {108, 136, 63, 16, 165, 581}, {108, 157, 64, 30, 165, 602}, {182, 135, 65, 16, 239, 580},
      {182, 156, 65, 32, 239, 601}, {261, 135, 63, 16, 319, 580}, {261, 156, 63, 31, 319, 601},
      {335, 134, 65, 16, 392, 579}, {335, 155, 65, 31, 392, 600}, {411, 135, 24, 53, 468, 580},
      {480, 130, 48, 56, 537, 575}, {555, 131, 48, 54, 612, 576}, {648, 138, 6, 53, 705, 583},
      {661, 138, 12, 53, 716, 583}, {688, 136, 62, 16, 745, 581}, {688, 156, 62, 32, 745, 601},
  };
  struct Step {
    int shake, tile;  // the shake drawn; the tile's source x, -1 none
    int station;      // the tile is a station's (else rand(8) gives tile / 56)
    int sx, sy;       // the can's steps
    int pose;         // the pose drawn for the next tick
    int clock, eventTick;
  } steps[] = {
      {1, -1, 0, 1, -1, 2, 99, 0},
      {0, 736, 1, -1, 1, 1, 60, 13},  // the clock ends in 0: the station's first tile
      {1, 680, 1, 0, 0, 0, 57, 13},   // and its second, whatever the clock shows
  };
  int canX = 389, canY = 280, a = 0, c = 0, b = 0;
  for (int tick = 0; tick < 3; ++tick) {
    const Step& s = steps[tick];
    g.f.roundTime = i16(s.clock);
    V(eventTick) = i16(s.eventTick);
    rnd.Give(s.shake, 2);
    rnd.Give(s.sx + 1, 3);
    rnd.Give(s.sy + 1, 3);
    rnd.Give(s.pose, 3);
    Trace t;
    t.restore("can", 567, 486, 25, 17, canX, canY);
    t.copy("door patch", 14, 152, 57, 125, 0, 432);
    const int shake = 20 - 7 + s.shake;
    for (const Pane& p : panes) t.copy("pane", p.dx, p.dy, p.w, p.h, p.sx, shake + p.sy);
    t.copy("scenery strip", 4, 572, 800, 76, 0, 572);
    if (s.tile >= 0) t.copy("tile", 0, 572, 56, 76, s.tile, 651);
    t.masked("sticker", 492, 150, 25, 25, 750, 546, 750, 521);
    t.masked("sticker", 0, 150, 25, 25, 775, 546, 775, 521);
    t.masked("sticker", 568, 150, 25, 25, 775, 546, 775, 521);
    t.masked("door woman's head", 460, 150, 48, 37, 750, 385, 750, 260);
    t.copy("door woman's hands", 459, 195, 48, 45, 750, 123 + 46 * c);
    t.copy("straps left", 85, 90, 370, 32, 0, 336 + 32 * a);
    t.copy("straps right", 666, 90, 84, 32, 666, 336 + 32 * a);
    t.copy("legs in jeans", 151, 227, 47, 67, 399 + 47 * c, 409);
    t.copy("shoes", 66, 247, 28, 38, 460 + 28 * a, 336);
    t.copy("legs right", 661, 227, 61, 54, 567 + 61 * c, 432);
    t.masked("red-haired head", 197, 175, 29, 35, 515 + 58 * a, 518, 486 + 58 * a, 518);
    t.masked("face right", 677, 174, 30, 29, 660, 524, 660, 495);
    t.masked("blue collar", 107, 170, 29, 28, 373 + 29 * c, 378, 373 + 29 * c, 350);
    t.copy("man reading", 99, 201, 42, 35, 460 + 42 * c, 374);
    t.masked("dozing head", 146, 168, 36, 29, 622, 336 + 29 * a, 586, 336 + 29 * a);
    t.copy("drunk", 412, 217, 39, 42, 399 + 39 * a, 476);
    t.copy("drunk's back", 358, 228, 29, 20, 399 + 29 * c, 518);
    canX += 2 * s.sx;
    canY += 2 * s.sy;
    t.save("can", canX, canY, 25, 17, 567, 486);
    t.masked("can", canX, canY, 25, 17, 540, 426 + 34 * a, 540, 409 + 34 * a);
    t.copy("sign text", 476, 97, 133, 14, b, 557);
    t.masked("door pair", 12, 154, 57, 125, 114 + 114 * c, 432, 57 + 114 * c, 432);
    TickAgainst(t, "train tick " + std::to_string(tick + 1));
    a = (a + 1) % 3;
    b += 2;
    c = s.pose;
  }
  // A landscape tile: rand(8) picks one of the eight from x 0.
  V(eventTick) = 13;
  V(eventFrame) = 0;
  g.f.roundTime = 57;
  rnd.Give(0, 2);
  rnd.Give(6, 8);
  transfers.clear();
  Tick();
  EXPECT_EQ(SourceOf(K::Copy, 0, 572), std::make_pair(336, 651));
}

// The signs' frame orders over many ticks: the street's hotel sign and
// yellow sign, the train's sign text to its end and round again.
TEST_F(StageTraceTest, SignsRunThroughTheirFramesInOrder) {
  StartRound(2);
  std::vector<std::pair<int, int>> hotel, yellow;
  for (int i = 0; i < 9; ++i) {
    transfers.clear();
    Tick();
    hotel.push_back(SourceOf(K::Copy, 200, 30));
    yellow.push_back(SourceOf(K::Copy, 423, 20));
  }
  using V2 = std::vector<std::pair<int, int>>;
  EXPECT_EQ(hotel, (V2{{938, 122}, {938, 163}, {938, 204}, {938, 122}, {938, 163}, {938, 204}, {938, 122},
                       {938, 163}, {938, 204}}));
  EXPECT_EQ(yellow, (V2{{1162, 0}, {1162, 26}, {1162, 52}, {1162, 78}, {1162, 0}, {1162, 26}, {1162, 52},
                        {1162, 78}, {1162, 0}}));
  iv::UnloadBoutSheets(g);
  StartRound(4);
  std::vector<int> text;
  V(animFrameB) = 570;
  for (int i = 0; i < 6; ++i) {
    transfers.clear();
    Tick();
    text.push_back(SourceOf(K::Copy, 476, 97).first);
  }
  EXPECT_EQ(text, (std::vector<int>{570, 572, 574, 576, 0, 2}));
}

}  // namespace

namespace {

// FIGHT saves the roof under (470, 195) into the can's buffer (1052, 128)
// and draws the upright can there: mask (1247, 128), picture (1153, 128),
// 94x93.
TEST_F(StageTraceTest, TheBuildingSiteStartsWithTheCanDrawnOverItsSavedRoof) {
  StartRound(3);
  for (int j = 0; j < 93; ++j)
    for (int i = 0; i < 94; ++i) {
      ASSERT_EQ(g.s.BACK.at(1052 + i, 128 + j), sheet.at(470 + i, 195 + j)) << "buffer at " << i << ", " << j;
      const Pixel can = (sheet.at(470 + i, 195 + j) & sheet.at(1247 + i, 128 + j)) ^ sheet.at(1153 + i, 128 + j);
      ASSERT_EQ(g.s.BACK.at(470 + i, 195 + j) & 0xFFFFFF, can & 0xFFFFFF) << "can at " << i << ", " << j;
    }
  // Around it the roof is the sheet's.
  for (int i = -1; i <= 94; ++i) {
    EXPECT_EQ(g.s.BACK.at(470 + i, 194), sheet.at(470 + i, 194));
    EXPECT_EQ(g.s.BACK.at(470 + i, 288), sheet.at(470 + i, 288));
  }
  EXPECT_EQ(g.s.BACK.at(469, 240), sheet.at(469, 240));
  EXPECT_EQ(g.s.BACK.at(564, 240), sheet.at(564, 240));
}

}  // namespace
