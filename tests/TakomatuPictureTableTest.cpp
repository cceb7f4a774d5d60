// Which picture each of Takomatu's states draws, where, and which sound it
// plays on which frame, in both facings.
#include "assets/TakbmpRegions.h"
#include "fight/Shots.h"
#include "tests/OpponentPictureTable.h"

using namespace iv;
using namespace ivtest;

namespace {

struct TakomatuPictureTable : PictureTable {
  TakomatuPictureTable()
      : PictureTable(3, "TAKBMP", TakbmpW, TakbmpH, kTakbmpRegions, std::size(kTakbmpRegions), 146, -90, 130,
                     {"ﾀｺｽﾐ.WAV", "ﾍｲﾍﾞｲ.WAV", "ﾌｫﾝ.WAV", "ﾀｺｳﾜ.WAV", "ﾀｺﾀﾞﾒ.WAV", "ﾀｺｶﾁ.WAV"}) {}
};

void TakWon(PictureTable& t) { t.Start(FighterVictory); }
// A flight of twenty frames, starting to the right.
void TakFlightStart(PictureTable& t) {
  t.Start(4);
  t.rnd.values = {0.99, Picks(1, 2)};
}

TEST_F(TakomatuPictureTable, EveryStateDrawsItsPictureInBothFacings) {
  const PictureCase cases[] = {
      {"standing, first frame", [](auto&) {}, 1, OwnSet(TakWalk[0]), OnCell(), {}},
      {"standing, second frame", [](auto&) {}, 2, OwnSet(TakWalk[1]), OnCell(), {}},
      {"standing, third frame", [](auto&) {}, 3, OwnSet(TakWalk[2]), OnCell(), {}},
      {"standing, fourth frame: back to the first", [](auto&) {}, 4, OwnSet(TakWalk[0]), OnCell(), {}},
      {"crouching", [](auto& t) { t.f.oppCrouching = 1; }, 1, OwnSet(TakCrouch), OnCell(), {}},
      {"rising", [](auto& t) { t.f.oppJumpPhase = JumpRising; }, 1, OwnSet(TakRising), OnCell(), {}},
      {"falling", [](auto& t) { t.f.oppJumpPhase = JumpFalling, t.f.oppY = 56; }, 1, OwnSet(TakCrouch), OnCell(), {}},
      {"landing", [](auto& t) { t.f.oppJumpPhase = JumpFalling, t.f.oppY = 116; }, 1, OwnSet(TakCrouch), OnCell(),
       {"スチャッ.WAV"}},
      {"punch, wind-up", [](auto& t) { t.Start(1); }, 1, OwnSet(TakWindUp), OnCell(), {}},
      {"punch, the body", [](auto& t) { t.Start(1); }, 2, OwnSet(TakStrike), OnCell(), {"ボッ.WAV"}},
      {"punch, the tentacle", [](auto& t) { t.Start(1); }, 2, OwnSet(TakTentaclePunch), OnReach(20), {"ボッ.WAV"}},
      {"punch, again", [](auto& t) { t.Start(1); }, 3, OwnSet(TakTentaclePunch), OnReach(20), {}},
      {"punch, over", [](auto& t) { t.Start(1); }, 4, OwnSet(TakWalk[0]), OnCell(), {}},
      {"kick, wind-up", [](auto& t) { t.Start(2); }, 1, OwnSet(TakWindUp), OnCell(), {}},
      {"kick, the body", [](auto& t) { t.Start(2); }, 2, OwnSet(TakStrike), OnCell(), {"ボッ.WAV"}},
      {"kick, the tentacle", [](auto& t) { t.Start(2); }, 2, OwnSet(TakTentacleKick), OnReach(10), {"ボッ.WAV"}},
      {"ink, wind-up", [](auto& t) { t.Start(3); }, 1, OwnSet(TakWindUp), OnCell(), {}},
      {"ink, the release", [](auto& t) { t.Start(3); }, 2, OwnSet(TakStrike), OnCell(), {"ﾀｺｽﾐ.WAV"}},
      // While his last blob flies the ink becomes a tentacle punch.
      {"ink while a blob flies",
       [](auto& t) { t.Start(3), t.g.t.Timer5.start(t.g.c.OpponentShotIntervalMs); }, 2,
       OwnSet(TakTentaclePunch), OnReach(20), {"ボッ.WAV"}},
      {"flight, first frame", TakFlightStart, 1, EitherSet(TakFlight[0]), OnCell(), {"ﾍｲﾍﾞｲ.WAV"}},
      {"flight, second frame", TakFlightStart, 2, EitherSet(TakFlight[1]), OnCell(), {}},
      {"flight, fourth frame", TakFlightStart, 4, EitherSet(TakFlight[3]), OnCell(), {}},
      {"flight, fifth frame: the wing's beat", TakFlightStart, 5, EitherSet(TakFlight[4]), OnCell(), {"ﾌｫﾝ.WAV"}},
      {"flight, sixth frame", TakFlightStart, 6, EitherSet(TakFlight[5]), OnCell(), {}},
      {"flight, seventh frame: round again", TakFlightStart, 7, EitherSet(TakFlight[0]), OnCell(), {}},
      {"grab, first frame", [](auto& t) { t.Start(5), t.f.oppTouching = 1; }, 1, OwnSet(TakGrab[0]), OnCell(), {}},
      {"grab, second frame", [](auto& t) { t.Start(5), t.f.oppTouching = 1; }, 2, OwnSet(TakGrab[1]), OnCell(), {}},
      {"guard", [](auto& t) { t.Hit(true); }, 1, OwnSet(TakGuard), OnCell(), {"バッ.WAV"}},
      {"clean hit", [](auto& t) { t.Hit(false); }, 1, OwnSet(TakHit), OnCell(), {"バシッ.WAV"}},
      {"knock-down on the ground", [](auto& t) { t.Hit(false, 5); }, 1, OwnSet(TakKnockDown), OnCell(0, 40),
       {"ﾀｺｳﾜ.WAV", "ズダン.WAV"}},
      {"knocked out", [](auto& t) { t.Start(FighterKO); }, 1, OwnSet(TakKnockDown), OnCell(0, 40), {"ﾀｺﾀﾞﾒ.WAV"}},
      {"thrown", [](auto& t) { t.Start(FighterThrown), t.HeroAt(t.right ? 250 : 400, 176); }, 1,
       OtherSet(TakKnockDown), OnThrown(40), {}},
      {"victory, landing in the air", [](auto& t) { TakWon(t), t.f.oppJumpPhase = JumpFalling, t.f.oppY = 56; }, 1,
       OwnSet(TakCrouch), OnCell(), {}},
      {"victory, landed", [](auto& t) { TakWon(t), t.f.oppWalkFrame = 2; }, 1, OwnSet(TakWalk[0]), OnCell(), {}},
      {"victory, first dance picture", TakWon, 2, EitherSet(TakVictoryCycle[0]), OnCell(), {}},
      {"victory, second dance picture", TakWon, 3, EitherSet(TakVictoryCycle[1]), OnCell(), {}},
      {"victory, third dance picture", TakWon, 4, EitherSet(TakVictoryCycle[2]), OnCell(), {}},
      {"victory, second round of the dance", TakWon, 5, EitherSet(TakVictoryCycle[0]), OnCell(), {}},
      {"victory, the dance's last picture", TakWon, 13, EitherSet(TakVictoryCycle[2]), OnCell(), {}},
      {"victory, the bow", TakWon, 14, EitherSet(TakVictoryBow), OnCell(), {}},
      {"victory, the last picture and his cry", TakWon, 15, EitherSet(TakVictoryLast), OnCell(), {"ﾀｺｶﾁ.WAV, to its end"}},
      {"time over", [](auto& t) { t.Start(FighterTimeOver), t.f.oppMoveTicks = 1, t.f.oppWalkFrame = 2; }, 1,
       OwnSet(TakWalk[2]), OnCell(), {}},
  };
  RunPictureTable(*this, cases);
}

// The blob as the shot's tick draws it, from the set he faces.
TEST_F(TakomatuPictureTable, TheInkBlobIsDrawnWhereItFliesFromTheSetHeFaces) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "facing right" : "facing left");
    ResetAtFight(f);
    g.t.Timer5.stop();
    Face(right);
    Start(3);
    Step();
    Step();
    // Released at (oppX + shift, oppY + 30): 430 or 210, and 176.
    ASSERT_EQ(f.oppShotX, right ? 300 + 130 : 300 - 90);
    ASSERT_EQ(f.oppShotY, 146 + 30);
    g.s.PP.clear(Rgb(40, 90, 160));
    OpponentShotTick(g);
    EXPECT_EQ(Find(g.s.PP, colours.shows(TakInk, right)), (Box{right ? 454 : 186, 176, 91, 75}));
  }
}

}  // namespace
