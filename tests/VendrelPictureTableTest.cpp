// Which picture each of Vendrel's states draws, where, and which sound he
// plays on which frame, in both facings.
#include "assets/VdlbmpRegions.h"
#include "tests/OpponentPictureTable.h"

using namespace iv;
using namespace ivtest;

namespace {

// Checks Vendrel's moves one table row at a time: the picture drawn, its place and the sounds
// played. A row gives a set-up, a number of frames, the expected picture, a function for its box,
// and the sounds due on the last of those frames. The fixture hands his sheet, its regions and his
// wave names to PictureTable, small helpers build the repeated set-ups and expectations, and
// RunPictureTable takes the finished table. Set-ups and places read the facing from the fixture
// they are given, so one row can serve both facings.
struct VendrelPictureTable : PictureTable {
  // The region count comes from std::size, so a region added to kVdlbmpRegions is passed on
  // without a change here. The wave names are the ones particular to his moves. Sounds such as
  // ボッ.WAV and スチャッ.WAV are expected by rows below but are not listed here.
  VendrelPictureTable()
      : PictureTable(6, "VDLBMP", VdlbmpW, VdlbmpH, kVdlbmpRegions, std::size(kVdlbmpRegions), 176, 30, 0,
                     {"VDLKURA.WAV", "VRETU.WAV", "爆発.WAV", "KYRETU.WAV", "VSOLT.WAV", "YAMETE.WAV", "ﾍﾞﾝﾀﾞﾒ.WAV",
                      "ﾍﾞﾝｶﾁ.WAV"}) {}
};

// Rows use this directly as their set-up, or call it and then put him in the air. The first frame
// after it still shows the landing, so "victory, frame 1" needs two frames and "victory, frame 17"
// needs eighteen.
void VdlWon(PictureTable& t) { t.Start(FighterVictory); }
// The ground blast, with the hero standing at x 450 or 100 on the side he faces.
void VdlBlastStart(PictureTable& t) {
  t.Start(4);
  // These x values have to match the ones in VdlEruption, which expects the blast at the hero's x.
  // Moving the hero here alone would make the three eruption rows look in the wrong place.
  t.HeroAt(t.right ? 450 : 100, 176);
}
// Where the blast erupts: at the hero's x, at y 230.
DrawnPlace VdlEruption() {
  // Neither fight record is used: the place depends only on the facing, and the size comes from
  // the picture. Facing right, a picture of w by h is expected at (450, 230), facing left at (100,
  // 230).
  return [](const PictureTable& t, const FightRecord&, const FightRecord&, const SheetSprite& r) {
    return Box{t.right ? 450 : 100, 230, r.w, r.h};
  };
}
// Turns a row offset into an index by whole division, with 130 to a picture: 0 gives
// VdlVictory[0], 390 gives VdlVictory[3] and 910, the highest used below, gives VdlVictory[7]. The
// poses come back out of order, so the same offset serves several frames, as 650 does for frames
// 10, 14, 17 and the last.
DrawnPicture VdlVictoryRow(int row) { return EitherSet(VdlVictory[row / 130]); }

// Rows sit on the frames where a move changes. The fireball charges up to frame 8, releases on 9
// and is back to standing on 10; the somersault is tucked on 4 and 7, unrolls on 8 and crouches on
// 9. A change to a move's timing therefore shows up as a wrong picture on one of these rows.
TEST_F(VendrelPictureTable, EveryStateDrawsItsPictureInBothFacings) {
  // The sounds are those of the last frame alone: the second punch frame expects none although the
  // first played ボッ.WAV. Blast frame 4 has two rows because that frame draws two pictures, his
  // pose and the first eruption. The time-up landing starts from walk frame 2 yet expects
  // VdlWalk[0], while the later time-over row keeps walk frame 3 and expects VdlWalk[3].
  const PictureCase cases[] = {
      {"standing, first frame", [](auto&) {}, 1, OwnSet(VdlWalk[0]), OnCell(), {}},
      {"standing, second frame", [](auto&) {}, 2, OwnSet(VdlWalk[1]), OnCell(), {}},
      {"standing, fourth frame", [](auto&) {}, 4, OwnSet(VdlWalk[3]), OnCell(), {}},
      {"crouching", [](auto& t) { t.f.oppCrouching = 1; }, 1, OwnSet(VdlCrouch), OnCell(), {}},
      {"rising", [](auto& t) { t.f.oppJumpPhase = JumpRising; }, 1, OwnSet(VdlAir), OnCell(), {}},
      {"falling", [](auto& t) { t.f.oppJumpPhase = JumpFalling, t.f.oppY = 86; }, 1, OwnSet(VdlAir), OnCell(), {}},
      {"landing", [](auto& t) { t.f.oppJumpPhase = JumpFalling, t.f.oppY = 146; }, 1, OwnSet(VdlAir), OnCell(),
       {"スチャッ.WAV"}},
      {"punch, first frame", [](auto& t) { t.Start(1); }, 1, OwnSet(VdlPunch), OnWide(), {"ボッ.WAV"}},
      {"punch, second frame", [](auto& t) { t.Start(1); }, 2, OwnSet(VdlPunch), OnWide(), {}},
      {"punch, crouching", [](auto& t) { t.Start(1), t.f.oppCrouching = 1; }, 1, OwnSet(VdlCrouchPunch), OnWide(),
       {"ボッ.WAV"}},
      {"kick", [](auto& t) { t.Start(2); }, 1, OwnSet(VdlKick), OnWide(), {"ボッ.WAV"}},
      {"kick, crouching", [](auto& t) { t.Start(2), t.f.oppCrouching = 1; }, 1, OwnSet(VdlCrouchKick), OnWide(),
       {"ボッ.WAV"}},
      {"fireball, first charge", [](auto& t) { t.Start(3); }, 1, OwnSet(VdlCharge[0]), OnCell(), {}},
      {"fireball, second charge", [](auto& t) { t.Start(3); }, 2, OwnSet(VdlCharge[1]), OnCell(), {}},
      {"fireball, eighth charge", [](auto& t) { t.Start(3); }, 8, OwnSet(VdlCharge[1]), OnCell(), {}},
      {"fireball, the release", [](auto& t) { t.Start(3); }, 9, OwnSet(VdlRelease), OnWide(), {"VDLKURA.WAV"}},
      {"fireball, over", [](auto& t) { t.Start(3); }, 10, OwnSet(VdlWalk[0]), OnCell(), {}},
      {"fireball while a shot flies: dropped", [](auto& t) { t.Start(3), t.g.t.Timer5.start(10); }, 1,
       OwnSet(VdlWalk[0]), OnCell(), {}},
      {"fireball in the air: a punch", [](auto& t) { t.Start(3), t.f.oppJumpPhase = JumpFalling, t.f.oppY = 86; }, 1,
       OwnSet(VdlPunch), OnWide(), {"ボッ.WAV"}},
      {"blast, first cast frame", VdlBlastStart, 1, OwnSet(VdlCast), OnCell(), {}},
      {"blast, second cast frame and its sound", VdlBlastStart, 2, OwnSet(VdlCast), OnCell(), {"VRETU.WAV"}},
      {"blast, third cast frame", VdlBlastStart, 3, OwnSet(VdlCast), OnCell(), {}},
      {"blast, his pose", VdlBlastStart, 4, OwnSet(VdlBlastPose), OnCell(), {}},
      {"blast, the first eruption", VdlBlastStart, 4, EitherSet(VdlBlast[1]), VdlEruption(), {}},
      {"blast, the second eruption", VdlBlastStart, 5, EitherSet(VdlBlast[0]), VdlEruption(), {}},
      {"blast, the third eruption and its bang", VdlBlastStart, 6, EitherSet(VdlBlast[1]), VdlEruption(), {"爆発.WAV"}},
      {"blast, over", VdlBlastStart, 7, OwnSet(VdlWalk[0]), OnCell(), {}},
      {"rush, first frame", [](auto& t) { t.Start(5); }, 1, OwnSet(VdlPunch), OnWideBefore(), {"KYRETU.WAV"}},
      {"rush, second frame", [](auto& t) { t.Start(5); }, 2, OwnSet(VdlRush[0]), OnWideBefore(), {}},
      {"rush, third frame", [](auto& t) { t.Start(5); }, 3, OwnSet(VdlRush[1]), OnWideBefore(), {}},
      {"rush, fourth frame", [](auto& t) { t.Start(5); }, 4, OwnSet(VdlKick), OnWideBefore(), {}},
      {"rush, fifth frame: the blows sound", [](auto& t) { t.Start(5); }, 5, OwnSet(VdlPunch), OnWideBefore(),
       {"ボッ.WAV"}},
      {"rush, tenth frame", [](auto& t) { t.Start(5); }, 10, OwnSet(VdlRush[1]), OnWideBefore(), {"ボッ.WAV"}},
      {"somersault, first frame", [](auto& t) { t.Start(6); }, 1, OwnSet(VdlSomersault), OnWideBefore(),
       {"VSOLT.WAV"}},
      {"somersault, third frame", [](auto& t) { t.Start(6); }, 3, OwnSet(VdlSomersault), OnWideBefore(), {}},
      {"somersault, tucked", [](auto& t) { t.Start(6); }, 4, OwnSet(VdlTuck), OnWideBefore(), {}},
      {"somersault, coming down tucked", [](auto& t) { t.Start(6); }, 7, OwnSet(VdlTuck), OnWideBefore(), {}},
      {"somersault, unrolling", [](auto& t) { t.Start(6); }, 8, OwnSet(VdlUnroll), OnWideBefore(), {}},
      {"somersault, the crouch", [](auto& t) { t.Start(6); }, 9, OwnSet(VdlCrouch), OnCell(), {}},
      {"grab, first frame", [](auto& t) { t.Start(7), t.f.oppTouching = 1; }, 1, OwnSet(VdlGrab[0]), OnCell(), {}},
      {"grab, second frame", [](auto& t) { t.Start(7), t.f.oppTouching = 1; }, 2, OwnSet(VdlGrab[1]), OnCell(), {}},
      {"guard", [](auto& t) { t.Hit(true); }, 1, OwnSet(VdlGuard), OnCell(), {"バッ.WAV"}},
      {"clean hit", [](auto& t) { t.Hit(false); }, 1, OwnSet(VdlHit), OnCell(), {"バシッ.WAV"}},
      {"knock-down on the ground", [](auto& t) { t.Hit(false, 5); }, 1, OwnSet(VdlKnockDown), OnCell(0, 70),
       {"YAMETE.WAV", "ズダン.WAV"}},
      {"knocked out", [](auto& t) { t.Start(FighterKO); }, 1, OwnSet(VdlKnockDown), OnCell(0, 70), {"ﾍﾞﾝﾀﾞﾒ.WAV"}},
      {"thrown", [](auto& t) { t.Start(FighterThrown), t.HeroAt(t.right ? 200 : 400, 176); }, 1,
       OtherSet(VdlKnockDown), OnThrown(70), {}},
      {"victory, landing in the air", [](auto& t) { VdlWon(t), t.f.oppJumpPhase = JumpFalling, t.f.oppY = 86; }, 1,
       OwnSet(VdlAir), OnCell(), {}},
      {"victory, landed", VdlWon, 1, OwnSet(VdlAir), OnCell(), {}},
      {"time-up, landed", [](auto& t) { t.Start(FighterTimeOver), t.f.oppWalkFrame = 2; }, 1, OwnSet(VdlWalk[0]),
       OnCell(), {}},
      {"victory, frame 1", VdlWon, 2, VdlVictoryRow(0), OnCell(0, -20), {}},
      {"victory, frame 2", VdlWon, 3, VdlVictoryRow(130), OnCell(0, -20), {}},
      {"victory, frame 3", VdlWon, 4, VdlVictoryRow(260), OnCell(0, -20), {}},
      {"victory, frame 4", VdlWon, 5, VdlVictoryRow(0), OnCell(0, -20), {}},
      {"victory, frame 5", VdlWon, 6, VdlVictoryRow(130), OnCell(0, -20), {}},
      {"victory, frame 6", VdlWon, 7, VdlVictoryRow(390), OnCell(0, -20), {}},
      {"victory, frame 8", VdlWon, 9, VdlVictoryRow(520), OnCell(0, -20), {}},
      {"victory, frame 10", VdlWon, 11, VdlVictoryRow(650), OnCell(0, -20), {}},
      {"victory, frame 11", VdlWon, 12, VdlVictoryRow(780), OnCell(0, -20), {}},
      {"victory, frame 12", VdlWon, 13, VdlVictoryRow(910), OnCell(0, -20), {}},
      {"victory, frame 13", VdlWon, 14, VdlVictoryRow(780), OnCell(0, -20), {}},
      {"victory, frame 14", VdlWon, 15, VdlVictoryRow(650), OnCell(0, -20), {}},
      {"victory, frame 15", VdlWon, 16, VdlVictoryRow(910), OnCell(0, -20), {}},
      {"victory, frame 17", VdlWon, 18, VdlVictoryRow(650), OnCell(0, -20), {}},
      {"victory, the last and his cry", VdlWon, 19, VdlVictoryRow(650), OnCell(0, -20), {"ﾍﾞﾝｶﾁ.WAV, to its end"}},
      {"time over", [](auto& t) { t.Start(FighterTimeOver), t.f.oppMoveTicks = 1, t.f.oppWalkFrame = 3; }, 1,
       OwnSet(VdlWalk[3]), OnCell(), {}},
  };
  // The fixture goes along with the rows because set-ups change its fight state and places read
  // its facing.
  RunPictureTable(*this, cases);
}

}  // namespace
