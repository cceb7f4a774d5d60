// Which picture each of Jennifer's states draws, where, and which sound it
// plays on which frame, in both facings.
#include "assets/JenbmpRegions.h"
#include "tests/OpponentPictureTable.h"

using namespace iv;
using namespace ivtest;

namespace {

// Checks Jennifer's states one frame at a time: which picture is drawn, where, and what is heard,
// facing left and facing right. The fixture ties the shared picture-table code to her sheet and
// voices, and the test's rows force a state, let the fight run to the frame they name and compare.
// Moves that depend on chance are made repeatable by filling t.rnd.values before the frames run.
struct JenniferPictureTable : PictureTable {
  // Name, measures and regions must all belong to the same sheet. The voices listed are hers
  // alone; each is expected by at least one row, and the effects she shares with other fighters
  // are left to the rows.
  JenniferPictureTable()
      : PictureTable(2, "JENBMP", JenbmpW, JenbmpH, kJenbmpRegions, std::size(kJenbmpRegions), 176, 30, 0,
                     {"ｴｲ.WAV", "ﾎｯﾎｯﾎ.WAV", "ｷｧｱｱ.WAV", "ﾓｳﾀﾞﾒ.WAV", "女王.WAV"}) {}
};

// Victory rows count frames from here. Frame 1 still shows her standing, so JenVictory[0] to
// JenVictory[3] fall on frames 2 to 5, and her cry comes on frame 8.
void JenWon(PictureTable& t) { t.Start(FighterVictory); }

TEST_F(JenniferPictureTable, EveryStateDrawsItsPictureInBothFacings) {
  // Draws are used up in order, so the position of a value matters: the chance frame needs three
  // values of 0.99 before Picks(1, 7), and an extra draw earlier in the frame would shift it. The
  // flurry rows set oppShotX to 0 because it is the toggle between high and low blow: frames 1 and
  // 3 show JenFlurry[1] with the cry, frame 2 shows JenFlurry[0] in silence. Picks(6, 15) gives
  // six blows, enough for the third to be seen, while 1 and 0 test the short ends.
  const PictureCase cases[] = {
      {"standing, first frame", [](auto&) {}, 1, OwnSet(JenWalk[0]), OnCell(), {}},
      {"standing, second frame", [](auto&) {}, 2, OwnSet(JenWalk[1]), OnCell(), {}},
      {"standing, third frame", [](auto&) {}, 3, OwnSet(JenWalk[2]), OnCell(), {}},
      {"standing, fourth frame: back to the first", [](auto&) {}, 4, OwnSet(JenWalk[0]), OnCell(), {}},
      // Three plan draws, then the one in seven that gives her fourth frame.
      {"standing, her chance frame", [](auto& t) { t.rnd.values = {0.99, 0.99, 0.99, Picks(1, 7)}; }, 2,
       OwnSet(JenWalk[3]), OnCell(), {}},
      {"crouching", [](auto& t) { t.f.oppCrouching = 1; }, 1, OwnSet(JenCrouch), OnCell(), {}},
      {"rising", [](auto& t) { t.f.oppJumpPhase = JumpRising; }, 1, OwnSet(JenAir), OnCell(), {}},
      {"falling", [](auto& t) { t.f.oppJumpPhase = JumpFalling, t.f.oppY = 86; }, 1, OwnSet(JenAir), OnCell(), {}},
      {"landing", [](auto& t) { t.f.oppJumpPhase = JumpFalling, t.f.oppY = 146; }, 1, OwnSet(JenCrouch), OnCell(),
       {"スチャッ.WAV"}},
      {"punch, first frame", [](auto& t) { t.Start(1); }, 1, OwnSet(JenPunch), OnWide(), {"ボッ.WAV"}},
      {"punch, second frame", [](auto& t) { t.Start(1); }, 2, OwnSet(JenPunch), OnWide(), {}},
      {"punch, crouching", [](auto& t) { t.Start(1), t.f.oppCrouching = 1; }, 1, OwnSet(JenCrouchPunch), OnWide(),
       {"ボッ.WAV"}},
      {"kick", [](auto& t) { t.Start(2); }, 1, OwnSet(JenKick), OnWide(), {"ボッ.WAV"}},
      {"kick, crouching", [](auto& t) { t.Start(2), t.f.oppCrouching = 1; }, 1, OwnSet(JenCrouchKick), OnWide(),
       {"ボッ.WAV"}},
      // The toggle enters as 0: the first blow is the high one, with her cry.
      {"flurry, first blow", [](auto& t) { t.Start(3), t.f.oppShotX = 0, t.rnd.values = {Picks(6, 15)}; }, 1,
       OwnSet(JenFlurry[1]), OnWide(), {"ｴｲ.WAV"}},
      {"flurry, second blow", [](auto& t) { t.Start(3), t.f.oppShotX = 0, t.rnd.values = {Picks(6, 15)}; }, 2,
       OwnSet(JenFlurry[0]), OnWide(), {}},
      {"flurry, third blow", [](auto& t) { t.Start(3), t.f.oppShotX = 0, t.rnd.values = {Picks(6, 15)}; }, 3,
       OwnSet(JenFlurry[1]), OnWide(), {"ｴｲ.WAV"}},
      // Over after its last blow: her walk frame in the same frame.
      {"flurry of one blow, over", [](auto& t) { t.Start(3), t.f.oppShotX = 0, t.rnd.values = {Picks(1, 15)}; },
       2, OwnSet(JenWalk[0]), OnCell(), {}},
      {"flurry of no blows: over at once, and still the cry",
       [](auto& t) { t.Start(3), t.f.oppShotX = 0, t.rnd.values = {Picks(0, 15)}; }, 1, OwnSet(JenWalk[0]), OnCell(),
       {"ｴｲ.WAV"}},
      // Drawn where the frame starts, then she rolls on 32 px.
      {"rolling rush, first frame", [](auto& t) { t.Start(4); }, 1, OwnSet(JenRush), OnWideBefore(), {"ﾎｯﾎｯﾎ.WAV"}},
      {"rolling rush, second frame", [](auto& t) { t.Start(4); }, 2, OwnSet(JenRush), OnWideBefore(), {}},
      {"grab, first frame", [](auto& t) { t.Start(5), t.f.oppTouching = 1; }, 1, OwnSet(JenGrab[0]), OnCell(), {}},
      {"grab, second frame", [](auto& t) { t.Start(5), t.f.oppTouching = 1; }, 2, OwnSet(JenGrab[1]), OnCell(), {}},
      {"guard", [](auto& t) { t.Hit(true); }, 1, OwnSet(JenGuard), OnCell(), {"バッ.WAV"}},
      {"clean hit", [](auto& t) { t.Hit(false); }, 1, OwnSet(JenHit), OnCell(), {"バシッ.WAV"}},
      {"knock-down on the ground", [](auto& t) { t.Hit(false, 5); }, 1, OwnSet(JenKnockDown), OnCell(0, 70),
       {"ｷｧｱｱ.WAV", "ズダン.WAV"}},
      {"knocked out", [](auto& t) { t.Start(FighterKO); }, 1, OwnSet(JenKnockDown), OnCell(0, 70), {"ﾓｳﾀﾞﾒ.WAV"}},
      {"thrown", [](auto& t) { t.Start(FighterThrown), t.HeroAt(t.right ? 200 : 400, 176); }, 1,
       OtherSet(JenKnockDown), OnThrown(70), {}},
      {"victory, landing in the air", [](auto& t) { JenWon(t), t.f.oppJumpPhase = JumpFalling, t.f.oppY = 86; }, 1,
       OwnSet(JenAir), OnCell(), {}},
      {"victory, landed", JenWon, 1, OwnSet(JenWalk[0]), OnCell(), {}},
      {"victory 1", JenWon, 2, OwnSet(JenVictory[0]), OnCell(), {}},
      {"victory 2", JenWon, 3, OwnSet(JenVictory[1]), OnCell(), {}},
      {"victory 3", JenWon, 4, OwnSet(JenVictory[2]), OnCell(), {}},
      {"victory 4", JenWon, 5, OwnSet(JenVictory[3]), OnCell(), {}},
      {"victory 5: turned for a frame", JenWon, 6, OtherSet(JenVictory[3]), OnCell(), {}},
      {"victory 6: back", JenWon, 7, OwnSet(JenVictory[3]), OnCell(), {}},
      {"victory 7, her cry", JenWon, 8, OwnSet(JenVictory[3]), OnCell(), {"女王.WAV, to its end"}},
      {"time over", [](auto& t) { t.Start(FighterTimeOver), t.f.oppMoveTicks = 1, t.f.oppWalkFrame = 2; }, 1,
       OwnSet(JenWalk[2]), OnCell(), {}},
  };
  // The fixture itself is handed over, since the setups change the fight, the clock of moves and
  // the random values through it. Falling from 146, 30 px above the ground's 176, she lands within
  // the frame looked at and is heard; from 86 she is still in the air and silent.
  RunPictureTable(*this, cases);
}

}  // namespace
