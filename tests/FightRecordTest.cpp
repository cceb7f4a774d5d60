// What a round build and FIGHT set in the fight record, and what they leave
// as it was: a record full of leftovers from the round before.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fight/FightRecord.h"

using namespace iv;

namespace {

using Field = i16 FightRecord::*;

// What FIGHT sets, and to what.
const std::vector<std::pair<Field, i16>> FightSets = {
    {&FightRecord::heroX, 100},      {&FightRecord::heroY, 176},         {&FightRecord::heldKey, 0},
    {&FightRecord::heroDirX, 0},     {&FightRecord::oppDirX, 0},         {&FightRecord::oppHeightStep, 0},
    {&FightRecord::heroState, 0},    {&FightRecord::heroPoseShown, 0},   {&FightRecord::heroMoveStep, 0},
    {&FightRecord::heroHitStreak, 0}, {&FightRecord::heroJumpPhase, 0},  {&FightRecord::heroCrouching, 0},
    {&FightRecord::heroShocked, 0},  {&FightRecord::loserSettled, 0},    {&FightRecord::heroTimeUpDone, 0},
    {&FightRecord::oppTimeUpDone, 0}, {&FightRecord::oppState, 0},       {&FightRecord::oppPoseShown, 0},
    {&FightRecord::oppMoveStep, 0},  {&FightRecord::oppHitStreak, 0},    {&FightRecord::oppJumpPhase, 0},
    {&FightRecord::oppCrouching, 0}, {&FightRecord::oppAuxCount, 0},     {&FightRecord::oppPlanAge, 0},
    {&FightRecord::oppPlanLength, 0}, {&FightRecord::heroFacing, 0},     {&FightRecord::oppFacing, 0},
    {&FightRecord::roundTime, 99},   {&FightRecord::scrollX, 70},        {&FightRecord::scrollY, 20},
    {&FightRecord::heroWidth, 80},   {&FightRecord::heroHeight, 110},    {&FightRecord::heroMoveTicks, 0},
};

FightRecord Leftovers() {
  FightRecord f;
  for (const auto& entry : FightSets) f.*entry.first = 3;
  for (Field m : {Field(&FightRecord::heroLife), Field(&FightRecord::oppLife), Field(&FightRecord::oppX),
                  Field(&FightRecord::oppY), Field(&FightRecord::oppWidth), Field(&FightRecord::oppHeight)})
    f.*m = 3;
  f.heroHurtTop = 30;
  f.heroShiftX = 30;
  f.heroTouching = 1;
  f.oppPlan = 2;
  f.heroHitPower = 4;
  f.heroShotX = 300;
  return f;
}

// Left alone by both: a crouch that ended the round keeps its hurt top, and
// the shift of a move, the contact flag, the plan, powers and shots stay.
void ExpectLeftAlone(const FightRecord& f) {
  EXPECT_EQ(f.heroHurtTop, 30);
  EXPECT_EQ(f.heroShiftX, 30);
  EXPECT_EQ(f.heroTouching, 1);
  EXPECT_EQ(f.oppPlan, 2);
  EXPECT_EQ(f.heroHitPower, 4);
  EXPECT_EQ(f.heroShotX, 300);
}

TEST(FightRecord, FightSetsItsFieldsAndLeavesTheRest) {
  FightRecord f = Leftovers();
  ResetAtFight(f);

  for (std::size_t i = 0; i < FightSets.size(); ++i)
    EXPECT_EQ(f.*FightSets[i].first, FightSets[i].second) << "field " << i << " of the table";
  // Life and the opponent's place come with the round build, not FIGHT.
  EXPECT_EQ(f.heroLife, 3);
  EXPECT_EQ(f.oppX, 3);
  ExpectLeftAlone(f);
}

TEST(FightRecord, TheRoundBuildTakesTheOpponentsBody) {
  struct Case {
    int opponentNo;
    i16 width, height, y;
  } cases[] = {{1, 80, 130, 156}, {2, 70, 110, 176}, {3, 130, 150, 146}, {6, 80, 110, 176}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opponentNo);
    FightRecord f = Leftovers();
    ResetForRoundBuild(f, c.opponentNo);
    EXPECT_EQ(f.oppWidth, c.width);
    EXPECT_EQ(f.oppHeight, c.height);
    EXPECT_EQ(f.oppY, c.y);
    EXPECT_EQ(f.oppX, 450);
    EXPECT_EQ(f.heroLife, FullLife);
    EXPECT_EQ(f.oppLife, FullLife);
    EXPECT_EQ(f.heroX, 100);
    EXPECT_EQ(f.scrollY, 20);
    EXPECT_EQ(f.heroTimeUpDone, 0);
    // Moves and states are FIGHT's to reset.
    EXPECT_EQ(f.heroState, 3);
    ExpectLeftAlone(f);
  }
}

}  // namespace
