// The stage animation of the sea, the night street, the building site and
// the train, tick by tick after a real round build and FIGHT: Animation Off
// and pause leave everything as it stands, and a table of each stage's
// triggers and bounds.
#include <tuple>

#include "assets/SeaRegions.h"
#include "assets/SiteRegions.h"
#include "assets/StreetRegions.h"
#include "assets/TrainRegions.h"
#include "tests/StageFixture.h"

using namespace iv;
using namespace iv::stage;
using namespace ivtest;
using K = stage::Transfer::Kind;

namespace {

struct StageTest : StageFixture {};

TEST_F(StageTest, AnimationOffAndPauseLeaveEveryStageAsItStands) {
  for (int stageNo : {1, 2, 3, 4}) {
    SCOPED_TRACE(stageNo);
    StartRound(stageNo);
    // Some life first: random draws as they come.
    hp.platform.random = &hp.random;
    g.t.Timer6.start(100);
    hp.runTicks(60);
    for (int how : {0, 1}) {
      if (how == 0) g.menu.AOFF.checked = true;
      else g.c.Paused = 1;
      const Surface before = g.s.BACK;
      const StageAnimState state = g.stage;
      const std::size_t sounds = hp.wave.played.size();
      hp.runTicks(40);  // about 20 ticks of Timer6
      EXPECT_EQ(g.s.BACK.pixels(), before.pixels()) << (how ? "paused" : "Animation Off");
      EXPECT_EQ(g.stage.v, state.v);
      EXPECT_EQ(hp.wave.played.size(), sounds);
      g.menu.AOFF.checked = false;
      g.c.Paused = 0;
    }
    // On again, the stage goes on from where it stood.
    const StageAnimState state = g.stage;
    hp.runTicks(4);
    EXPECT_NE(g.stage.v, state.v);
    g.t.Timer6.stop();
    iv::UnloadBoutSheets(g);
  }
}

TEST_F(StageTest, SeaRunnersWrapAtTheLeftAndSpotsStartOnFrameOne) {
  StartRound(1);
  EXPECT_EQ(V(propX), 750);
  Tick();
  // The first tick shows frame 1 of every spot and of the runner group.
  for (const auto& spot : stage::sea::Spots) EXPECT_TRUE(ShowsSpot(spot, 1)) << spot.label;
  EXPECT_EQ(SourceOf(K::Picture, 740, 192), std::make_pair(963, 104));
  Tick();
  for (const auto& spot : stage::sea::Spots) EXPECT_TRUE(ShowsSpot(spot, 0)) << spot.label;

  V(propX) = -190;
  transfers.clear();
  Tick();
  EXPECT_EQ(V(propX), 750);
  EXPECT_EQ(DrawnAt(K::Restore, -190, 192), 1);
  EXPECT_EQ(SourceOf(K::Save, 750, 0), std::make_pair(750, 192));
  EXPECT_EQ(DrawnAt(K::Mask, 750, 192), 1);
  Tick();
  EXPECT_EQ(V(propX), 740);
}

// The street's draws in a tick: the edge spot and its frame, then (when
// free) the alley, walker B and walker A triggers.
TEST_F(StageTest, StreetSpotsAndTriggers) {
  using namespace stage::street;
  StartRound(2);
  EXPECT_EQ(V(propX), 750);
  EXPECT_EQ(V(propY), -200);

  // flickerSpot 6 changes the bald head, as 1 does, and no other edge spot.
  for (int spot : {6, 1}) {
    SCOPED_TRACE(spot);
    const Surface before = g.s.BACK;
    rnd.Give(spot - 1, 6);
    rnd.Give(1, 2);
    transfers.clear();
    Tick();
    EXPECT_TRUE(ShowsSpot(EdgeSpots[0], 1));
    for (int i = 1; i < 5; ++i) {
      const auto& s = EdgeSpots[i];
      EXPECT_EQ(DrawnAt(K::Copy, s.x, s.y), 0) << s.label;
    }
    EXPECT_TRUE(ShowsSpot(RandomSpots[0], 1));
    EXPECT_TRUE(ShowsSpot(RandomSpots[1], 1));
    // Put the head back for the next case.
    BitBlt(g.s.BACK, 64, 322, 44, 13, before, 64, 322, Rop::SrcCopy);
  }
  // The stars' frames are 19 wide and 20 apart.
  V(animFrameA) = 2;
  Tick();
  EXPECT_TRUE(Shows(484, 17, 19, 22, 1115, 299));

  // A walker is not drawn on the tick that triggers it, then comes in 10 px.
  rnd.Give(0, 6);
  rnd.Give(0, 2);
  rnd.Give(0, 50);  // no alley scene
  rnd.Give(7, 60);  // walker B
  rnd.Give(2, 60);  // walker A
  transfers.clear();
  Tick();
  EXPECT_EQ(V(fireworkAState), 1);
  EXPECT_EQ(V(leftWalkerKind), 1);
  EXPECT_EQ(V(propY), -200);
  EXPECT_EQ(V(propX), 750);
  for (K k : {K::Mask, K::Picture}) {
    for (const auto& t : transfers) EXPECT_FALSE(t.kind == k && (t.dy == WalkerAY || t.dy == WalkerBY));
  }
  transfers.clear();
  Tick();
  EXPECT_EQ(SourceOf(K::Picture, -190, WalkerBY), std::make_pair(1217, 0));
  EXPECT_EQ(SourceOf(K::Picture, 740, WalkerAY), std::make_pair(1525, 0));
  transfers.clear();
  Tick();
  // Each flips its frame.
  EXPECT_EQ(SourceOf(K::Picture, -180, WalkerBY), std::make_pair(1217 + 154, 0));
  EXPECT_EQ(SourceOf(K::Picture, 730, WalkerAY), std::make_pair(1525 + 162, 0));
  // Walker A wraps at -193 and is hidden again; B at 750.
  V(propX) = -190;
  V(propY) = 740;
  Tick();
  EXPECT_EQ(V(propX), 750);
  EXPECT_EQ(V(leftWalkerKind), 0);
  EXPECT_EQ(V(propY), -200);
  EXPECT_EQ(V(fireworkAState), 0);
}

TEST_F(StageTest, StreetAlleySceneRunsSixTicksAndOnlyWhileNoneRuns) {
  using namespace stage::street;
  StartRound(2);
  rnd.Give(0, 6);
  rnd.Give(0, 2);
  rnd.Give(14, 50);
  Tick();
  EXPECT_EQ(V(animStepA), 1);
  const std::pair<int, int> pairs[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}, {0, 0}};
  for (auto [e, t] : pairs) {
    SCOPED_TRACE(e);
    // A running scene draws no rand(50): the next draw after the spot is
    // walker B's, which 14/50 would not trigger anyway; count the draws.
    const int before = rnd.draws;
    Tick();
    // The cloaked figure, copied after it, covers its first two columns.
    EXPECT_TRUE(Shows(PasserBy.x + 2, PasserBy.y, PasserBy.w - 2, PasserBy.h, PasserBy.frameX(e) + 2, PasserBy.fy));
    EXPECT_TRUE(ShowsSpot(Cloaked, t));
    EXPECT_EQ(rnd.draws - before, 4);  // edge spot, frame, walker B, walker A
  }
  EXPECT_EQ(V(animStepA), 0);
  const int before = rnd.draws;
  Tick();
  EXPECT_EQ(rnd.draws - before, 5);  // free again: the alley draws
}

TEST_F(StageTest, SiteDrumCanKickFlightAndDrop) {
  using namespace stage::site;
  StartRound(3);
  FightRecord& f = g.f;
  EXPECT_EQ(V(propX), 470);
  EXPECT_EQ(V(propY), 195);
  // The can stands in BACK, drawn by FIGHT over the saved roof.
  EXPECT_TRUE(Shows(CanBuffer.x, CanBuffer.y, 94, 93, 470, 195));
  f.scrollX = 70;
  f.scrollY = 20;
  struct Case {
    const char* what;
    i16 state, x, y;
    bool flies;
  };
  // The left edge in BACK is x + 70 (470..564 knocks), the feet y + 20 + 110.
  const Case cases[] = {
      {"left edge at the can's left", FighterHit, 400, 65, true},
      {"left edge at the can's right", FighterHit, 494, 65, true},
      {"left of the can", FighterHit, 399, 65, false},
      {"right of the can", FighterHit, 495, 65, false},
      {"feet above its top", FighterHit, 430, 64, false},
      {"not being hit", FighterNeutral, 430, 176, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V(rightWalkerKind) = 0;
    V(propX) = 470;
    V(propY) = 195;
    f.heroState = c.state;
    f.heroX = c.x;
    f.heroY = c.y;
    f.oppState = FighterNeutral;
    const int sounds = Played("ドラム缶.WAV");
    Tick();
    EXPECT_EQ(V(rightWalkerKind), c.flies ? 1 : 0);
    EXPECT_EQ(Played("ドラム缶.WAV") - sounds, c.flies ? 1 : 0);
  }

  // Both fighters hit at the can at once: one flight, one sound.
  V(rightWalkerKind) = 0;
  V(propX) = 470;
  V(propY) = 195;
  f.heroState = FighterHit;
  f.heroX = 420;
  f.heroY = 176;
  f.oppState = FighterHit;
  f.oppX = 430;
  f.oppY = 176;
  f.oppHeight = 110;
  int sounds = Played("ドラム缶.WAV");
  Tick();
  EXPECT_EQ(Played("ドラム缶.WAV") - sounds, 1);
  // It flies off the roof through these places, tipped over, and is gone.
  EXPECT_EQ(SourceOf(K::Picture, 486, 227), std::make_pair(TippedPicture.x, TippedPicture.y));
  EXPECT_EQ(SourceOf(K::Mask, 486, 227), std::make_pair(1247, 221));
  for (auto [x, y] : {std::pair{502, 259}, {518, 291}, {534, 323}}) {
    Tick();
    EXPECT_EQ(V(propX), x);
    EXPECT_EQ(V(propY), y);
  }
  rnd.Give(49, 50);  // the door's draw comes first
  rnd.Give(0, 250);  // where it will drop: 350
  Tick();
  EXPECT_EQ(V(rightWalkerKind), CanWaiting);
  EXPECT_EQ(V(propY), -93);
  EXPECT_EQ(V(propX), 350);

  // Waiting or falling, hits do not affect it.
  f.heroX = 300;
  f.heroY = 176;
  rnd.Give(49, 50);
  rnd.Give(2, 30);
  const int whistles = Played("ピューイ.WAV");
  Tick();
  EXPECT_EQ(V(fireworkBState), 1);
  EXPECT_EQ(Played("ピューイ.WAV") - whistles, 1);
  EXPECT_EQ(V(propY), -93);  // the drop starts on the next tick
  sounds = Played("ドラム缶.WAV");
  for (int y : {-61, -29, 3, 35, 67, 99, 131, 163}) {
    Tick();
    EXPECT_EQ(V(propY), y);
    EXPECT_EQ(V(rightWalkerKind), CanWaiting);
  }
  Tick();
  EXPECT_EQ(V(propY), 195);
  EXPECT_EQ(V(rightWalkerKind), CanStanding);
  EXPECT_EQ(V(fireworkBState), 0);
  EXPECT_EQ(Played("ドラム缶.WAV") - sounds, 1);
  // Standing at its new x, it can be kicked again there.
  f.heroX = 280;  // 350 in BACK
  f.heroY = 176;
  f.oppState = FighterNeutral;
  Tick();
  EXPECT_EQ(V(rightWalkerKind), CanFlying);
}

TEST_F(StageTest, SiteSignSwingsOnceAndTheDoorRunsItsFrames) {
  using namespace stage::site;
  StartRound(3);
  FightRecord& f = g.f;
  f.heroState = FighterNeutral;
  f.oppState = FighterNeutral;
  f.oppX = 100;
  f.oppY = 176;
  struct Case {
    const char* what;
    i16 x, dir, y;
    bool swings;
  };
  const Case cases[] = {
      {"right edge a step ahead at 530, high", 434, 1, 128, true},
      {"at 529", 433, 1, 128, false},
      {"walking left", 466, -1, 128, true},
      {"not high enough", 434, 1, 129, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V(fireworkAState) = 0;
    V(animFrameD) = 0;
    f.heroX = c.x;
    f.heroDirX = c.dir;
    f.heroY = c.y;
    Tick();
    EXPECT_EQ(V(fireworkAState), c.swings ? 1 : 0);
  }
  // Swinging: frames 0..3, then the rest picture; jumping again meanwhile
  // does not restart it.
  V(fireworkAState) = 0;
  V(animFrameD) = 0;
  f.heroX = 434;
  f.heroDirX = 1;
  f.heroY = 100;
  for (int d = 0; d < 4; ++d) {
    Tick();
    EXPECT_TRUE(ShowsSpot(Sign, d)) << d;
  }
  Tick();
  EXPECT_TRUE(Shows(Sign.x, Sign.y, 128, 128, SignRest.x, SignRest.y));
  EXPECT_EQ(V(fireworkAState), 0);

  // The door: frames 0, 1, 2 and the rest frame 0 on the fourth tick.
  f.heroY = 176;
  rnd.Give(4, 50);
  Tick();
  EXPECT_EQ(V(leftWalkerKind), 1);
  for (int b : {0, 1, 2}) {
    Tick();
    EXPECT_TRUE(ShowsSpot(Door, b)) << b;
  }
  transfers.clear();
  Tick();
  EXPECT_EQ(SourceOf(K::Copy, Door.x, Door.y), std::make_pair(Door.fx, Door.fy));
  EXPECT_EQ(V(leftWalkerKind), 0);
}

TEST_F(StageTest, TrainStationAtTheClockAndTheLandscapeTiles) {
  using namespace stage::train;
  StartRound(4);
  EXPECT_EQ(V(propX), 389);
  EXPECT_EQ(V(flyY), 280);
  // Every 14th tick a tile enters at (0, 572).
  auto tileSource = [&] { return SourceOf(K::Copy, 0, 572); };
  g.f.roundTime = 61;
  V(eventTick) = 12;
  Tick();
  EXPECT_EQ(tileSource(), std::make_pair(-1, -1));
  rnd.Give(0, 2);  // shake
  rnd.Give(5, 8);  // landscape tile 5
  Tick();
  EXPECT_EQ(tileSource(), std::make_pair(280, 651));
  EXPECT_EQ(V(eventTick), 0);
  // The clock ends in 0: the station's six tiles, right end first, whatever
  // the clock shows after it has started.
  const int clocks[] = {60, 58, 57, 51, 10, 9};
  for (int i = 0; i < 6; ++i) {
    g.f.roundTime = i16(clocks[i]);
    V(eventTick) = 13;
    transfers.clear();
    Tick();
    EXPECT_EQ(tileSource(), std::make_pair(736 - 56 * i, 651)) << i;
  }
  EXPECT_EQ(V(eventFrame), 0);
  g.f.roundTime = 57;
  V(eventTick) = 13;
  transfers.clear();
  rnd.Give(0, 2);
  rnd.Give(7, 8);
  Tick();
  EXPECT_EQ(tileSource(), std::make_pair(392, 651));
  // The strip moves 4 px right each tick.
  EXPECT_EQ(SourceOf(K::Copy, 4, 572), std::make_pair(0, 572));
}

TEST_F(StageTest, TrainCanBoundsViewsAndSignText) {
  using namespace stage::train;
  StartRound(4);
  struct Case {
    i16 x, y;
    int sx, sy;  // the steps drawn, -1..1
    i16 wantX, wantY;
  };
  const Case cases[] = {
      {389, 280, 1, 1, 391, 282}, {381, 268, -1, -1, 381, 268}, {383, 270, -1, -1, 381, 268},
      // From the odd start x 389 and the even y 280, x reaches 1279 and y 600.
      {1277, 598, 1, 1, 1279, 600}, {1279, 600, 1, 1, 1279, 600}, {500, 300, 0, 0, 500, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    V(propX) = c.x;
    V(flyY) = c.y;
    rnd.Give(0, 2);           // shake
    rnd.Give(c.sx + 1, 3);
    rnd.Give(c.sy + 1, 3);
    V(eventTick) = 0;
    transfers.clear();
    Tick();
    EXPECT_EQ(V(propX), c.wantX);
    EXPECT_EQ(V(flyY), c.wantY);
    EXPECT_EQ(SourceOf(K::Save, TrainCanBuffer.x, TrainCanBuffer.y), std::make_pair(int(c.wantX), int(c.wantY)));
    EXPECT_EQ(DrawnAt(K::Restore, c.x, c.y), 1);
  }
  // The views follow the camera's height and shake by a pixel.
  for (auto [scroll, shake] : {std::pair{20, 0}, {20, 1}, {8, 1}}) {
    g.f.scrollY = i16(scroll);
    rnd.Give(shake, 2);
    transfers.clear();
    Tick();
    EXPECT_EQ(V(trainShakeY), scroll - 7 + shake);
    for (const Pane& p : Panes)
      EXPECT_EQ(SourceOf(K::Copy, p.x, p.y), std::make_pair(p.sourceX, scroll - 7 + shake + p.y + 445));
  }
  // The sign text's window: 576 is drawn, then it starts again at 0.
  V(animFrameB) = 574;
  Tick();
  EXPECT_EQ(SourceOf(K::Copy, 476, 97), std::make_pair(574, 557));
  Tick();
  EXPECT_EQ(SourceOf(K::Copy, 476, 97), std::make_pair(576, 557));
  EXPECT_EQ(V(animFrameB), 0);
  Tick();
  EXPECT_EQ(SourceOf(K::Copy, 476, 97), std::make_pair(0, 557));
  // The door pair takes the pose drawn at the end of the last tick.
  rnd.Give(0, 2);
  rnd.Give(1, 3);
  rnd.Give(1, 3);
  rnd.Give(2, 3);  // the next pose
  Tick();
  EXPECT_EQ(V(animFrameC), 2);
  transfers.clear();
  Tick();
  EXPECT_EQ(SourceOf(K::Picture, 12, 154), std::make_pair(57 + 114 * 2, 432));
  EXPECT_EQ(SourceOf(K::Copy, 358, 228), std::make_pair(399 + 29 * 2, 518));
}

}  // namespace
