// How the hero takes hits, shocks and throws, and how his knock-out, victory
// pose and time-up stance hand a decided round over to the round flow.
#include <vector>

#include "tests/FightFixture.h"

using namespace iv;
using namespace ivtest;

namespace {

struct HeroReactionTest : FightFixture {
  // A hit of this power waiting for the hero's next step.
  void Hit(i16 power) {
    // The power is kept in the opponent's field. A guard writes the reduced power back there, so
    // it has to be set again before each hit.
    f.heroState = FighterHit;
    f.heroPoseShown = 0;
    f.oppHitPower = power;
  }
};

TEST_F(HeroReactionTest, GuardingHalvesThePowerAndCleanHitsCostSevenLifeAPoint) {
  struct Case {
    i16 power;
    bool guard;
    // A guarded hit costs the reduced power itself. Halves round to the even number, so 3 (1.5)
    // and 5 (2.5) both give 2, and a guarded 2 ends at 0, not 1. A clean hit leaves the power
    // alone and costs seven times as much: 4 costs 28.
    i16 loss, powerAfter;
  } cases[] = {
      {2, true, 0, 0}, {4, true, 2, 2}, {6, true, 3, 3}, {3, true, 2, 2}, {5, true, 2, 2},
      {2, false, 14, 2}, {4, false, 28, 4}, {6, false, 42, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.power << (c.guard ? " guarded" : " clean"));
    NewRound();
    f.heroLife = FullLife;
    // A guard is refused while this is not 0, so the guarded rows depend on it.
    f.heroMoveTicks = 0;
    f.heldKey = c.guard ? i16(VkLeft) : 0;  // his back key, facing right
    Hit(c.power);
    HeroStep(g);
    EXPECT_EQ(f.heroLife, FullLife - c.loss);
    EXPECT_EQ(f.oppHitPower, c.powerAfter);
    EXPECT_EQ(f.heroState, FighterNeutral);
    EXPECT_EQ(f.heroX, 100 - 16);  // stepped back either way
  }
}

TEST_F(HeroReactionTest, HisLifeBarIsRedFrom56ThenHisLifeInYellowUpTo280) {
  constexpr Pixel Panel = Rgb(1, 2, 3);
  struct Case {
    const char* what;
    bool guard;
    // Full life is 224, and yellow starts at 280 minus the life left. A clean 4 leaves 196 and
    // starts it at 84; guarded it leaves 222 and starts it at 58.
    i16 streak, yellowFrom;
  } cases[] = {{"clean hit", false, 0, 280 - 196}, {"guard", true, 0, 280 - 222}, {"knock-down", false, 5, 280 - 196}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NewRound();
    // A colour the bar does not use, so the pixels just outside it prove that nothing was drawn
    // there.
    g.s.Picture1.clear(Panel);
    f.heroLife = FullLife;
    // A streak of 5 makes this the sixth clean hit, the one that knocks down. The bar must show
    // the same loss as for an ordinary clean hit.
    f.heroHitStreak = c.streak;
    f.heldKey = c.guard ? i16(VkLeft) : 0;
    Hit(4);
    HeroStep(g);
    for (int y : {22, 33, 44}) {
      SCOPED_TRACE(y);
      EXPECT_EQ(g.s.Picture1.at(55, y), Panel);
      EXPECT_EQ(g.s.Picture1.at(56, y), QBColor(12));
      EXPECT_EQ(g.s.Picture1.at(c.yellowFrom - 1, y), QBColor(12));
      EXPECT_EQ(g.s.Picture1.at(c.yellowFrom, y), QBColor(14));
      EXPECT_EQ(g.s.Picture1.at(280, y), QBColor(14));
      EXPECT_EQ(g.s.Picture1.at(281, y), Panel);
    }
    for (int x : {56, 200, 280}) {
      EXPECT_EQ(g.s.Picture1.at(x, 21), Panel);
      EXPECT_EQ(g.s.Picture1.at(x, 45), Panel);
    }
  }
}

TEST_F(HeroReactionTest, NoGuardWhileShockedOrInTheFramesOfAMove) {
  // Either field alone is enough to refuse the guard: the back key is held in both rows, and both
  // pay the full 7 x 4 = 28.
  struct Case {
    i16 shocked, moveTicks;
  } cases[] = {{1, 0}, {0, 3}};
  for (const auto& c : cases) {
    NewRound();
    f.heroLife = FullLife;
    f.heroShocked = c.shocked;
    f.heroMoveTicks = c.moveTicks;
    f.heldKey = VkLeft;
    Hit(4);
    HeroStep(g);
    EXPECT_EQ(f.heroLife, FullLife - 28);
    EXPECT_EQ(f.heroMoveTicks, c.moveTicks);  // a clean hit leaves it
  }
}

// A round decided in the middle of one of his moves: the next round's
// FIGHT gives him his guard back, and his first knock-down takes life.
// The shock's no-guard lasts until his next neutral frame.
TEST_F(HeroReactionTest, AfterAShockANeutralFrameGivesHimHisGuardBack) {
  f.heroLife = FullLife;
  f.heroShocked = 1;
  // This step clears heroShocked. Without it the held back key would be ignored and the hit would
  // cost 14.
  HeroStep(g);  // neutral
  f.heldKey = VkLeft;
  Hit(2);
  HeroStep(g);
  EXPECT_EQ(f.heroLife, FullLife) << "he guards it";
}

TEST_F(HeroReactionTest, AMoveCutShortByTheRoundsEndDoesNotCarryIntoTheNext) {
  f.heroState = HeroSpinKick;
  // Left standing, this would refuse the guard in the next round, so NewRound has to clear it.
  f.heroMoveTicks = 5;
  NewRound();
  f.heroLife = FullLife;
  f.heldKey = VkLeft;
  Hit(2);  // a punch: 14 life unguarded
  HeroStep(g);
  EXPECT_EQ(f.heroLife, FullLife) << "he guards it";
}

TEST_F(HeroReactionTest, TheSixthCleanHitInARowKnocksDown) {
  f.heroX = 300;
  // Each hit is over in one step on the ground, which is why a new one can be set on each pass.
  for (int hit = 1; hit <= 5; ++hit) {
    Hit(2);
    HeroStep(g);
    ASSERT_EQ(f.heroHitStreak, hit);
  }
  EXPECT_EQ(Played("バシッ.WAV"), 5);
  EXPECT_EQ(Played("ウワッ.WAV"), 0);
  // Not zero, so that the check below shows the knock-down clearing the opponent's streak along
  // with his own.
  f.oppHitStreak = 3;
  Hit(2);
  HeroStep(g);
  EXPECT_EQ(f.heroHitStreak, 0);
  EXPECT_EQ(f.oppHitStreak, 0);
  EXPECT_EQ(f.heroLife, FullLife - 6 * 14);
  // On the ground the knock-down is one frame: down and straight up again.
  EXPECT_EQ(Played("ウワッ.WAV"), 1);
  EXPECT_EQ(Played("ズダン.WAV"), 1);
  EXPECT_EQ(f.heroState, FighterNeutral);
}

// No streak is built up here: being hit off the ground is enough to knock him down. He stays in
// the hit state for the whole fall, so the loss must be taken on one of its frames only.
TEST_F(HeroReactionTest, AKnockDownInTheAirTakesLifeOnceAndLandsWithTheCameraHome) {
  f.heroY = 56;
  f.heroJumpPhase = JumpRising;
  f.scrollY = 18;
  Hit(4);
  int frames = 0;
  do {
    HeroStep(g);
    // The bound of 20 ends the loop even if he never lands, and the count below then fails.
    ++frames;
  } while (f.heroState == FighterHit && frames < 20);
  EXPECT_EQ(frames, 4);  // 86, 116, 146, 176
  EXPECT_EQ(f.heroLife, FullLife - 28);
  EXPECT_EQ(f.heroY, GroundY);
  EXPECT_EQ(f.heroJumpPhase, JumpOnGround);
  EXPECT_EQ(f.scrollY, 20);
  EXPECT_EQ(Played("ズダン.WAV"), 1);
}

TEST_F(HeroReactionTest, AShockLastsWhileTheOpponentShocksThenItsHitCannotBeGuarded) {
  f.heroState = FighterShocked;
  f.oppState = 3;
  f.oppHitPower = 4;
  f.heldKey = VkLeft;
  HeroStep(g);
  HeroStep(g);
  EXPECT_EQ(f.heroState, FighterShocked);
  EXPECT_EQ(f.heroShocked, 1);
  // Two steps follow. The first only turns the shock into a hit, the second takes it, and as
  // heroShocked is still set the held back key does not help.
  f.oppState = FighterNeutral;
  HeroStep(g);
  EXPECT_EQ(f.heroState, FighterHit);
  HeroStep(g);
  EXPECT_EQ(f.heroLife, FullLife - 28);
}

TEST_F(HeroReactionTest, AThrownHeroFliesFourFramesThenTakesTheGrabOrGuardsIt) {
  struct Case {
    i16 heldKey;
    i16 loss;
  } cases[] = {{0, 42}, {VkRight, 3}};  // Right: his back key once the throw has turned him
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heldKey);
    NewRound();
    f.heroLife = FullLife;
    f.oppX = 300;
    f.heroState = FighterThrown;
    f.heroMoveStep = 0;
    f.heroMoveTicks = 0;
    // With a streak of 5 and the body in the air, the unguarded grab knocks him down; the loss is
    // still the plain 7 x 6 = 42.
    f.heroHitStreak = 5;
    f.oppHitPower = 6;
    f.heldKey = c.heldKey;
    std::vector<int> xs;
    for (int i = 0; i < 4; ++i) {
      HeroStep(g);
      xs.push_back(f.heroX);
    }
    // The first step puts him on the far side of the 70 px wide opponent and moves him 16 on, 300
    // + 70 + 16 = 386. Each later step adds 16, while he rises 30 a frame from 176 to 56.
    ExpectTrace("heroX", xs, {386, 402, 418, 434});
    EXPECT_EQ(f.heroFacing, FacingOffset);
    EXPECT_EQ(f.heroY, 56);
    HeroStep(g);
    EXPECT_EQ(f.heroLife, FullLife - c.loss);
  }
}

TEST_F(HeroReactionTest, AKnockOutHandsTheRoundToTheOpponentAndCountsTheLossOnce) {
  struct Case {
    // The count stops at 99 and does not go on to 100.
    i16 loseBefore, loseAfter;
  } cases[] = {{98, 99}, {99, 99}};
  for (const auto& c : cases) {
    NewRound();
    g.c.LoseCount = c.loseBefore;
    g.c.ScreenMode = ModeFight;
    g.c.BgmLoopOn = 1;
    g.t.Timer1.start(1000);
    // Less than the 14 the hit costs, so the life has to stop at 0 and not go to -4.
    f.heroLife = 10;
    // Set beforehand so that the knock-out must clear it. A value left at 1 would let the victory
    // pose hand over before he is down.
    f.loserSettled = 1;
    Hit(2);
    HeroStep(g);
    EXPECT_EQ(f.heroState, FighterKO);
    EXPECT_EQ(f.heroLife, 0);
    EXPECT_EQ(f.oppState, FighterVictory);
    EXPECT_EQ(g.c.ScreenMode, ModeBusy);
    EXPECT_EQ(g.c.BgmLoopOn, 0);
    EXPECT_FALSE(g.t.Timer1.running());
    EXPECT_EQ(f.loserSettled, 0);
    EXPECT_EQ(g.c.LoseCount, c.loseAfter);
    HeroStep(g);
    EXPECT_EQ(f.loserSettled, 1);  // the frame after he has come down
    // He stays knocked out through these steps, and the loss must not be counted again on any of
    // them.
    for (int i = 0; i < 5; ++i) HeroStep(g);
    EXPECT_EQ(g.c.LoseCount, c.loseAfter);
  }
}

TEST_F(HeroReactionTest, AKnockOutThatLastsKeepsItsFrameCounterInRange) {
  f.heroState = FighterKO;
  // While he is knocked out this field counts frames. The first step takes it to 32767, the
  // largest i16, and the second must leave it there and not wrap to a negative number.
  f.heroShiftX = 32766;
  HeroStep(g);
  HeroStep(g);
  EXPECT_EQ(f.heroShiftX, 32767);
  EXPECT_EQ(f.loserSettled, 1);
}

TEST_F(HeroReactionTest, TheVictoryPoseHandsOverOnceTheLoserHasSettled) {
  struct Case {
    i16 winBefore, winAfter;
  } cases[] = {{5, 6}, {99, 99}};
  for (const auto& c : cases) {
    NewRound();
    g.c.WinCount = c.winBefore;
    f.heroRoundWins = 0;
    f.roundFlow = RoundIdle;
    f.bannerY = 0;
    f.heroState = FighterVictory;
    f.heroShiftX = 0;
    f.heroMoveStep = 0;
    f.heroFacing = FacingOffset;
    f.loserSettled = 0;
    // Both timers are started by hand so that the checks below can see them stopped at the
    // hand-over, and still running before it.
    g.t.Timer2.start(50);
    g.t.Timer6.start(100);
    hp.wave.played.clear();
    // Landing, twenty turn frames, poses 6 and 7; pose 8 waits for the loser.
    for (int i = 0; i < 40; ++i) HeroStep(g);
    EXPECT_EQ(f.heroShiftX, 8);
    EXPECT_EQ(f.heroFacing, 200);
    EXPECT_EQ(f.roundFlow, RoundIdle);
    EXPECT_TRUE(g.t.Timer2.running());
    EXPECT_EQ(Played("VICTORY.WAV"), 1);
    f.loserSettled = 1;
    HeroStep(g);
    EXPECT_EQ(f.roundFlow, RoundWon);
    EXPECT_EQ(f.bannerY, -80);
    EXPECT_EQ(f.heroRoundWins, 1);
    EXPECT_EQ(g.c.WinCount, c.winAfter);
    EXPECT_FALSE(g.t.Timer2.running());
    EXPECT_FALSE(g.t.Timer6.running());
    EXPECT_TRUE(g.t.Timer8.running());
    EXPECT_EQ(g.t.Timer8.interval(), 1);
    // Otherwise it would still be running in the second pass, and the check that the hand-over
    // starts it would prove nothing.
    g.t.Timer8.stop();
  }
}

TEST_F(HeroReactionTest, TheVictoryPoseTakesTwentyFourFramesWhenTheLoserIsDown) {
  f.heroState = FighterVictory;
  f.loserSettled = 1;
  // One landing frame, twenty of the turn, then poses 6 and 7 make 23. Pose 8 comes on the 24th
  // step and, as the loser is already down, hands over at once.
  for (int i = 0; i < 23; ++i) HeroStep(g);
  EXPECT_EQ(f.roundFlow, RoundIdle);
  HeroStep(g);
  EXPECT_EQ(f.roundFlow, RoundWon);
}

TEST_F(HeroReactionTest, TwoTimeUpStancesHandOverADraw) {
  g.c.WinCount = 4;
  f.heroState = FighterTimeOver;
  // He falls 30 a frame, 146 and then 176, so two steps bring him down and the third reports his
  // stance as done.
  f.heroY = 116;  // caught in the air
  g.t.Timer2.start(50);
  HeroStep(g);
  HeroStep(g);
  EXPECT_EQ(f.heroY, GroundY);
  HeroStep(g);
  EXPECT_EQ(f.heroTimeUpDone, 1);
  EXPECT_EQ(f.loserSettled, 1);
  EXPECT_EQ(f.roundFlow, RoundIdle);  // the opponent is not in its stance yet
  // Set by hand, since only the hero is stepped here. The hero's next step sees both stances done
  // and declares the draw, which adds to neither his round wins nor the win count.
  f.oppTimeUpDone = 1;
  HeroStep(g);
  EXPECT_EQ(f.roundFlow, RoundDrawn);
  EXPECT_EQ(f.heroRoundWins, 0);
  EXPECT_EQ(g.c.WinCount, 4);
  EXPECT_FALSE(g.t.Timer2.running());
  EXPECT_EQ(g.t.Timer8.interval(), 1);
}

}  // namespace
