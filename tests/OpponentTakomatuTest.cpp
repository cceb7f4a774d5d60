// Takomatu: which picture each state draws in both facings, his sounds, the
// ink blob that becomes a punch while a blob flies, the length and bounces
// of his flight, and the last picture of his victory left in BACK.
#include <functional>
#include <vector>

#include "assets/TakbmpRegions.h"
#include "fight/Shots.h"
#include "tests/OpponentSheetFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

// Runs Takomatu's step one frame at a time and compares the drawn pictures, the sounds and the
// fighter's fields with expected values. Each test calls Stand() for a known start, overwrites the
// few fields its case needs, queues random draws in rnd.values and then calls Step(). Stand() has
// to come first, because it empties that queue and resets the move. It leaves the strength level,
// the scroll, the ink shot, the timers and the list of played sounds as they are, so these carry
// over from one case to the next within a test.
struct TakomatuFixture : OpponentSheetFixture {
  TakomatuFixture()
      : OpponentSheetFixture(3, "TAKBMP", TakbmpW, TakbmpH, kTakbmpRegions, std::size(kTakbmpRegions),
                             {"ボッ.WAV", "ﾀｺｽﾐ.WAV", "ﾍｲﾍﾞｲ.WAV", "ﾌｫﾝ.WAV", "ﾀｺｳﾜ.WAV", "ﾀｺﾀﾞﾒ.WAV", "ﾀｺｶﾁ.WAV"}) {}

  // Takomatu on his ground at x 250, the hero far off on the side he faces.
  void Stand(bool right) {
    f.oppX = 250;
    f.oppY = 146;
    f.oppState = FighterNeutral;
    f.oppJumpPhase = JumpOnGround;
    f.oppCrouching = 0;
    // The step and tick counts say how far a move has come. A case that enters a move midway sets
    // them after Stand(), as "flight 3" does with step 3 and 30 ticks.
    f.oppPoseShown = f.oppMoveStep = f.oppMoveTicks = f.oppHitStreak = f.oppAuxCount = 0;
    f.oppHeightStep = 0;
    f.oppWalkFrame = 0;
    f.oppDirX = 0;
    f.oppTouching = f.heroTouching = 0;
    f.heroState = FighterNeutral;
    HeroAt(right ? 700 : -400, 176);
    Face(right);
    // A flat fill, so that a picture an earlier case drew at the same spot can't pass for this
    // one's.
    g.s.PP.clear(Rgb(1, 2, 3));
    rnd.values.clear();
  }
};

// Whether the expected place is counted from where he stood before the frame or from where the
// frame leaves him. In flight the two are 30 px apart on each axis.
enum class TakAt { Before, After };

// One row of the picture table. set() runs between Stand() and Step(), and the picture is then
// expected at his position plus dx, dy. The picture is held by reference, so it has to name a
// region that outlives the table.
struct TakomatuCase {
  const char* what;
  std::function<void(TakomatuFixture&)> set;
  const SheetSprite& picture;
  TakAt at;
  int dx = 0, dy = 0;
  bool tentacle = false;  // drawn at oppX + oppShiftX
};

}  // namespace

TEST_F(TakomatuFixture, EachStateDrawsItsOwnPictureInBothFacings) {
  // A row checks one picture. A pose made of two parts therefore takes two rows with the same
  // setup, as "strike body" and "punch tentacle" do for step 1 of state 1.
  const TakomatuCase cases[] = {
      {"walk 0", [](auto&) {}, TakWalk[0], TakAt::After},
      {"walk 1", [](auto& t) { t.f.oppWalkFrame = 1; }, TakWalk[1], TakAt::After},
      {"walk 2", [](auto& t) { t.f.oppWalkFrame = 2; }, TakWalk[2], TakAt::After},
      // A walk frame an earlier bout left above his last reads as his first.
      {"walk 3, left over", [](auto& t) { t.f.oppWalkFrame = 3; }, TakWalk[0], TakAt::After},
      {"crouch", [](auto& t) { t.f.oppCrouching = 1; }, TakCrouch, TakAt::After},
      {"rising", [](auto& t) { t.f.oppJumpPhase = JumpRising; }, TakRising, TakAt::After},
      {"falling", [](auto& t) { t.f.oppJumpPhase = JumpFalling, t.f.oppY = 56; }, TakCrouch, TakAt::After},
      {"landing", [](auto& t) { t.f.oppJumpPhase = JumpFalling, t.f.oppY = 116; }, TakCrouch, TakAt::After},
      {"wind-up", [](auto& t) { t.f.oppState = 1; }, TakWindUp, TakAt::After},
      {"strike body", [](auto& t) { t.f.oppState = 1, t.f.oppMoveStep = 1; }, TakStrike, TakAt::After},
      {"punch tentacle", [](auto& t) { t.f.oppState = 1, t.f.oppMoveStep = 1; }, TakTentaclePunch, TakAt::After, 0, 20,
       true},
      {"kick tentacle", [](auto& t) { t.f.oppState = 2, t.f.oppMoveStep = 1; }, TakTentacleKick, TakAt::After, 0, 10,
       true},
      {"ink release", [](auto& t) { t.f.oppState = 3, t.f.oppMoveStep = 1; }, TakStrike, TakAt::After},
      {"flight 0", [](auto& t) { t.f.oppState = 4; }, TakFlight[0], TakAt::After},
      {"flight 3",
       [](auto& t) { t.f.oppState = 4, t.f.oppMoveStep = 3, t.f.oppMoveTicks = 30, t.f.oppFlightFrame = 3; },
       TakFlight[3], TakAt::After},
      {"grab 0", [](auto& t) { t.f.oppState = 5, t.f.oppTouching = 1; }, TakGrab[0], TakAt::After},
      {"grab 1", [](auto& t) { t.f.oppState = 5, t.f.oppTouching = 1, t.f.oppMoveStep = 1; }, TakGrab[1], TakAt::After},
      {"guard",
       [](auto& t) {
         // The low draw makes him guard. The two hit rows after it queue no draw and get the
         // loop's high one, which lets the blow through; a streak of 5 then turns it into a
         // knock-down.
         t.f.oppState = FighterHit, t.f.heroHitPower = 2, t.g.c.StrengthLevel = 1, t.rnd.values = {0.0};
       },
       TakGuard, TakAt::After},
      {"clean hit", [](auto& t) { t.f.oppState = FighterHit, t.f.heroHitPower = 2; }, TakHit, TakAt::After},
      {"knock-down", [](auto& t) { t.f.oppState = FighterHit, t.f.heroHitPower = 2, t.f.oppHitStreak = 5; },
       TakKnockDown, TakAt::After, 0, 40},
      {"knock-out", [](auto& t) { t.f.oppState = FighterKO; }, TakKnockDown, TakAt::After, 0, 40},
      {"victory, landed", [](auto& t) { t.f.oppState = FighterVictory; }, TakWalk[0], TakAt::After},
      {"victory, falling", [](auto& t) { t.f.oppState = FighterVictory, t.f.oppY = 56; }, TakCrouch, TakAt::After},
      {"victory dance 0", [](auto& t) { t.f.oppState = FighterVictory, t.f.oppMoveTicks = 1; }, TakVictoryCycle[0],
       TakAt::After},
      {"victory dance 2",
       [](auto& t) { t.f.oppState = FighterVictory, t.f.oppMoveTicks = 1, t.f.oppMoveStep = 2; }, TakVictoryCycle[2],
       TakAt::After},
      {"victory bow", [](auto& t) { t.f.oppState = FighterVictory, t.f.oppMoveTicks = 2; }, TakVictoryBow, TakAt::After},
      {"victory last", [](auto& t) { t.f.oppState = FighterVictory, t.f.oppMoveTicks = 3; }, TakVictoryLast,
       TakAt::After},
      {"time-up stance", [](auto& t) { t.f.oppState = FighterTimeOver, t.f.oppMoveTicks = 1, t.f.oppWalkFrame = 1; },
       TakWalk[1], TakAt::After},
  };
  for (const bool right : {true, false}) {
    for (const TakomatuCase& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << (right ? ", facing right" : ", facing left"));
      Stand(right);
      c.set(*this);
      // Stand() emptied the queue, so if it is still empty the row asked for no draw of its own.
      if (rnd.values.empty()) rnd.values = {0.99, 0.99, 0.99};
      // Read after set(), which may move him, and before Step(). A tentacle is expected at the
      // shift he had going into the frame, added to the chosen position.
      const int x0 = f.oppX, y0 = f.oppY, shift = f.oppShiftX;
      Step();
      const int x = (c.at == TakAt::Before ? x0 : f.oppX) + (c.tentacle ? shift : 0) + c.dx;
      const int y = (c.at == TakAt::Before ? y0 : f.oppY) + c.dy;
      EXPECT_TRUE(DrewAt(c.picture, right, x, y));
    }
  }
  EXPECT_EQ(opp::RegionsOutside(), 0) << opp::FirstRegionOutside();
}

TEST_F(TakomatuFixture, HisTentaclesStrikeAfterAWindUpWithTheirOwnRectangleInBothFacings) {
  struct Case {
    i16 move;
    bool right;
    i16 boxX, boxY, boxW, boxH;
  };
  // The boxes are offsets from his position. At x 250 the punch to the right covers 380 to 500 and
  // the kick 380 to 482, while both start at 160 to the left. The box y of 20 or 10 is also the
  // height at which the picture table expects the tentacle.
  const Case cases[] = {{1, true, 130, 20, 120, 80}, {1, false, -90, 20, 120, 80},
                        {2, true, 130, 10, 102, 90}, {2, false, -90, 10, 102, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "move " << c.move << (c.right ? " right" : " left"));
    Stand(c.right);
    HeroAt(c.right ? 400 : 100, 176);  // where the tentacle reaches
    f.oppState = c.move;
    // Stand() keeps the played sounds, so without this the second case would count the first one's
    // blow too.
    hp.wave.played.clear();
    Step();
    EXPECT_EQ(f.heroState, FighterNeutral) << "no test on the wind-up";
    EXPECT_EQ(Played("ボッ.WAV"), 0);
    Step();
    EXPECT_EQ(f.heroState, FighterHit);
    EXPECT_EQ(Played("ボッ.WAV"), 1);
    EXPECT_EQ(f.oppHitX, c.boxX);
    EXPECT_EQ(f.oppHitY, c.boxY);
    EXPECT_EQ(f.oppHitW, c.boxW);
    EXPECT_EQ(f.oppHitH, c.boxH);
    EXPECT_EQ(f.oppHitPower, 2);
    // The strike left the hero hit. Only from neutral can he show whether the third frame tests
    // for contact again.
    f.heroState = FighterNeutral;
    Step();
    EXPECT_EQ(f.oppState, FighterNeutral) << "three frames in all";
    EXPECT_EQ(f.heroState, FighterNeutral) << "no test on the last";
  }
}

TEST_F(TakomatuFixture, HisInkBlobBecomesAPunchWhileABlobFliesAtTheShotInterval) {
  // A blob in flight at the shot interval: the second frame is a punch.
  Stand(true);
  // The second frame of state 3 decides between ink and punch. Timer5 at exactly the shot interval
  // counts as a blob in flight and gives the punch; 10 ms more, as further down, does not.
  g.t.Timer5.start(g.c.OpponentShotIntervalMs);
  // A marker value: a release to the right would overwrite it with 250 + 130 = 380.
  f.oppShotX = 77;
  f.oppState = 3;
  Step();
  Step();
  EXPECT_EQ(f.oppState, 1);
  EXPECT_EQ(Played("ボッ.WAV"), 1);
  EXPECT_EQ(Played("ﾀｺｽﾐ.WAV"), 0);
  EXPECT_EQ(f.oppShotX, 77) << "the flying blob is left alone";
  EXPECT_TRUE(DrewAt(TakTentaclePunch, true, f.oppX + f.oppShiftX, f.oppY + 20));
  // One whose interval was set before a change of Wait does not count.
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "left");
    Stand(right);
    // Needed in each pass, since the first release leaves Timer5 at the shot interval, which would
    // make the second pass a punch.
    g.t.Timer5.start(g.c.OpponentShotIntervalMs + 10);
    f.oppState = 3;
    Step();
    Step();
    EXPECT_EQ(f.oppState, FighterNeutral) << "the release ends the move";
    EXPECT_EQ(f.oppShotX, 250 + (right ? 130 : -90));
    EXPECT_EQ(f.oppShotY, 146 + 30);
    EXPECT_EQ(f.oppShotDir, right ? 1 : -1);
    EXPECT_EQ(g.t.Timer5.interval(), g.c.OpponentShotIntervalMs);
  }
  // Counted over the whole test: none from the punch, one from each of the two releases.
  EXPECT_EQ(Played("ﾀｺｽﾐ.WAV"), 2);
}

TEST_F(TakomatuFixture, HisFlightLastsItsDrawnLengthAndBouncesOffTheFieldsLimits) {
  Stand(true);
  f.oppX = 300;
  g.c.StrengthLevel = 1;
  // Far from the flight's path, so that no contact changes its course.
  HeroAt(-2000, 176);
  // T = Int(Rnd x 10) + 10 = 19, then the first way across: right.
  rnd.values = {Picks(9, 10), Picks(1, 2)};
  f.oppState = 4;
  std::vector<int> xs, ys, heights;
  int frames = 0;
  while (f.oppState == 4 && frames < 100) {
    Step();
    ++frames;
    xs.push_back(f.oppX);
    ys.push_back(f.oppY);
    heights.push_back(f.oppHeightStep);
  }
  EXPECT_EQ(frames, 20) << "T + 1 frames";
  // He moves 30 px a frame on both axes and turns only once he is past a limit. 510 is still
  // inside, 540 is past 529, and the next frame brings him back to 510. Upwards, -94 is inside and
  // -124 is past -99.
  const std::vector<int> firstXs = {330, 360, 390, 420, 450, 480, 510, 540, 510, 480, 450, 420};
  const std::vector<int> firstYs = {116, 86, 56, 26, -4, -34, -64, -94, -124, -94, -64, -34};
  EXPECT_EQ(std::vector<int>(xs.begin(), xs.begin() + 12), firstXs) << "turns after passing 529";
  EXPECT_EQ(std::vector<int>(ys.begin(), ys.begin() + 12), firstYs) << "turns after passing -99";
  // On the ninth frame he has risen from 146 to -124, which is 270 px or nine steps of 30, counted
  // as negative on the way up.
  EXPECT_EQ(heights[8], -9);
  // On the way down 116 is not yet past 117, so he goes one step further before turning.
  EXPECT_EQ(*std::max_element(ys.begin(), ys.end()), 146) << "and back down past 117";
  EXPECT_EQ(f.oppState, FighterNeutral);
  EXPECT_EQ(f.oppJumpPhase, JumpFalling) << "he falls from where it ends";
  EXPECT_EQ(f.oppMoveStep, 0);
  EXPECT_EQ(Played("ﾍｲﾍﾞｲ.WAV"), 1);
  EXPECT_EQ(Played("ﾌｫﾝ.WAV"), 3) << "once a wing cycle, on frames 5, 11 and 17";
  // The length follows the strength.
  struct Length {
    i16 strength;
    double draw;
    int frames;
  };
  // The draw is scaled by ten times the strength. At strength 6, 0.999 x 60 is cut to 59, plus 10
  // makes T = 69, and the flight takes 70 frames. A draw of 0.0 gives the shortest, 11.
  for (const Length& c : {Length{1, 0.0, 11}, Length{1, 0.999, 20}, Length{6, 0.999, 70}}) {
    SCOPED_TRACE(testing::Message() << "strength " << c.strength << " draw " << c.draw);
    Stand(false);
    g.c.StrengthLevel = c.strength;
    rnd.values = {c.draw, 0.0};
    f.oppState = 4;
    int n = 0;
    // The cap lies above the longest row, so a flight that never ended would fail the count
    // instead of hanging the test.
    while (f.oppState == 4 && n < 100) {
      Step();
      ++n;
    }
    EXPECT_EQ(n, c.frames);
  }
}

TEST_F(TakomatuFixture, AFlightThatHitsLeavesHimAirborneSoTheHeroKnocksHimDown) {
  Stand(true);
  // With these draws the first frame takes him from 250, 146 to 280, 116, right onto the hero.
  HeroAt(280, 120);
  rnd.values = {Picks(9, 10), Picks(1, 2)};
  f.oppState = 4;
  Step();
  EXPECT_EQ(f.heroState, FighterHit);
  EXPECT_EQ(f.oppHitPower, 4);
  EXPECT_EQ(f.oppJumpPhase, JumpFalling);
}

TEST_F(TakomatuFixture, HisVictoryEndsWithItsLastPictureLeftInTheStagePicture) {
  Stand(false);
  // With a scroll of zero, field and stage positions would be the same. These values make sure the
  // last picture goes into BACK at his position plus the scroll.
  f.scrollX = 40;
  f.scrollY = 20;
  f.oppState = FighterVictory;
  hp.wave.played.clear();
  int frames = 0;
  // Timer8 gets its interval only when the victory is over, so zero means it is still running.
  while (g.t.Timer8.interval() == 0 && frames < 40) {
    Step();
    ++frames;
  }
  EXPECT_EQ(frames, 1 + 12 + 1 + 1) << "landing, four cycles of three, the bow, the last";
  EXPECT_EQ(f.roundFlow, RoundLost);
  ASSERT_EQ(hp.wave.played.size(), 1u);
  EXPECT_EQ(Played("ﾀｺｶﾁ.WAV"), 1);
  EXPECT_TRUE(hp.wave.played[0].wait);
  const int cx = f.oppX + f.scrollX + TakVictoryLast.w / 2, cy = f.oppY + f.scrollY + TakVictoryLast.h / 2;
  EXPECT_EQ(g.s.BACK.at(cx, cy), Shows(TakVictoryLast, false));
  EXPECT_TRUE(DrewAt(TakVictoryLast, false, f.oppX, f.oppY));
}

TEST_F(TakomatuFixture, HisVoicesAreHisOwnAndHisInkFliesOnWhenHeIsHit) {
  Stand(false);
  f.oppShotX = 123;
  f.oppShotY = 45;
  f.oppState = FighterHit;
  f.heroHitPower = 2;
  // A streak of 5 makes this hit a knock-down, which has its own voice and leaves the shot's
  // position alone.
  f.oppHitStreak = 5;
  rnd.values = {0.99};
  Step();
  EXPECT_EQ(Played("ﾀｺｳﾜ.WAV"), 1);
  EXPECT_EQ(f.oppShotX, 123);
  EXPECT_EQ(f.oppShotY, 45);
  Stand(false);
  // One point of life against a blow of 2 finishes him. Stand() has put the streak back to 0, so
  // the other voice comes from the lost life.
  f.oppLife = 1;
  f.oppState = FighterHit;
  f.heroHitPower = 2;
  rnd.values = {0.99, 0.99, 0.99};
  Step();
  EXPECT_EQ(Played("ﾀｺﾀﾞﾒ.WAV"), 1);
}

TEST_F(TakomatuFixture, HisInkBlobIsDrawnFromItsRegionInTheFacingHeHas) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "left");
    Stand(right);
    g.s.PP.clear(Rgb(1, 2, 3));
    f.oppShotX = 200;
    f.oppShotY = 100;
    // The direction stays 1 in both passes while his facing changes, which shows that the picture
    // follows the facing and not the flight. One tick carries the blob 24 px, from 200 to 224.
    f.oppShotDir = 1;
    g.t.Timer5.start(g.c.OpponentShotIntervalMs);
    OpponentShotTick(g);
    EXPECT_TRUE(DrewAt(TakInk, right, 224, 100));
  }
}
