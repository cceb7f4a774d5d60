// Which picture each of Kumeo's states draws, where, and which sound it
// plays on which frame, in both facings.
#include "assets/KumbmpRegions.h"
#include "tests/OpponentPictureTable.h"

using namespace iv;
using namespace ivtest;

namespace {

// Checks Kumeo's states by the picture, place and sounds of a chosen frame, in both facings.
// Setups force a state directly instead of pressing keys or waiting for him to choose a move, and
// the rows of one move look at successive frames to follow its cycle. Most of his pictures go by
// names starting with Dor, though the sheet is KUMBMP; those starting with Kum are his victory
// pictures.
struct KumeoPictureTable : PictureTable {
  // The sheet's name, size and regions go together, and his six voices each turn up in a row
  // below. A cry added to a move needs its file name here as well as in the row that expects it.
  KumeoPictureTable()
      : PictureTable(4, "KUMBMP", KumbmpW, KumbmpH, kKumbmpRegions, std::size(kKumbmpRegions), 176, 30, 0,
                     {"ｾｷﾀﾞﾝ.WAV", "ﾋﾞｭｰﾝ.WAV", "ｸﾞﾙﾝｯ.WAV", "ｸﾒｳﾜ.WAV", "ｸﾒﾏｹ.WAV", "ｸﾒｶﾁ.WAV"}) {}
};

// The landing row adds the jump phase and height after this call; the other victory rows use it
// bare and differ only in the frame they look at.
void KumWon(PictureTable& t) { t.Start(FighterVictory); }
// His victory pictures: rows from 0 facing left, from 550 facing right.
DrawnPicture KumVictoryPicture(int k) { return SetByFacing(KumVictory[1][k], KumVictory[0][k], false); }

// Frame numbers carry most of the meaning here. The stone's two charge pictures alternate over
// frames 1 to 5, so frame 5 shows DorCharge[0] again; frame 6 is the release with its cry, and by
// frame 7 he stands. The spin kick takes off on frame 1 and then goes through four pictures, so
// frame 6 is back at the picture of frame 2.
TEST_F(KumeoPictureTable, EveryStateDrawsItsPictureInBothFacings) {
  // The third spin picture uses DorKick again, as the first does, but with the second value of
  // Drawn set to true, which is why it is written out. A running Timer5 means a shot is in flight,
  // and the stone is then given up on its first frame. Lying down he is drawn 50 px lower, both on
  // the ground and when thrown, so the two numbers belong together. In victory, pictures 1 and 0
  // alternate from frame 2, which gives picture 1 on frame 10, before pictures 2 and 3 end it.
  const PictureCase cases[] = {
      {"standing, first frame", [](auto&) {}, 1, OwnSet(DorWalk[0]), OnCell(), {}},
      {"standing, second frame", [](auto&) {}, 2, OwnSet(DorWalk[1]), OnCell(), {}},
      {"standing, fourth frame", [](auto&) {}, 4, OwnSet(DorWalk[3]), OnCell(), {}},
      {"standing, fifth frame", [](auto&) {}, 5, OwnSet(DorWalk[0]), OnCell(), {}},
      {"crouching", [](auto& t) { t.f.oppCrouching = 1; }, 1, OwnSet(DorCrouch), OnCell(), {}},
      {"rising", [](auto& t) { t.f.oppJumpPhase = JumpRising; }, 1, OwnSet(DorJump), OnCell(), {}},
      {"falling", [](auto& t) { t.f.oppJumpPhase = JumpFalling, t.f.oppY = 86; }, 1, OwnSet(DorCrouch), OnCell(), {}},
      {"landing", [](auto& t) { t.f.oppJumpPhase = JumpFalling, t.f.oppY = 146; }, 1, OwnSet(DorCrouch), OnCell(),
       {"スチャッ.WAV"}},
      {"punch, first frame", [](auto& t) { t.Start(1); }, 1, OwnSet(DorPunch), OnWide(), {"ボッ.WAV"}},
      {"punch, second frame", [](auto& t) { t.Start(1); }, 2, OwnSet(DorPunch), OnWide(), {}},
      {"punch, crouching", [](auto& t) { t.Start(1), t.f.oppCrouching = 1; }, 1, OwnSet(DorCrouchPunch), OnWide(),
       {"ボッ.WAV"}},
      {"kick", [](auto& t) { t.Start(2); }, 1, OwnSet(DorKick), OnWide(), {"ボッ.WAV"}},
      {"kick, crouching", [](auto& t) { t.Start(2), t.f.oppCrouching = 1; }, 1, OwnSet(DorCrouchKick), OnWide(),
       {"ボッ.WAV"}},
      {"stone, first charge", [](auto& t) { t.Start(3); }, 1, OwnSet(DorCharge[0]), OnWide(), {}},
      {"stone, second charge", [](auto& t) { t.Start(3); }, 2, OwnSet(DorCharge[1]), OnWide(), {}},
      {"stone, fifth charge", [](auto& t) { t.Start(3); }, 5, OwnSet(DorCharge[0]), OnWide(), {}},
      {"stone, the release", [](auto& t) { t.Start(3); }, 6, OwnSet(DorRelease), OnWide(), {"ｾｷﾀﾞﾝ.WAV"}},
      {"stone, over", [](auto& t) { t.Start(3); }, 7, OwnSet(DorWalk[0]), OnCell(), {}},
      {"stone while a shot flies: dropped", [](auto& t) { t.Start(3), t.g.t.Timer5.start(10); }, 1,
       OwnSet(DorWalk[0]), OnCell(), {}},
      // From his ground one step up is high enough: he spins from the next frame.
      {"spin kick, take-off", [](auto& t) { t.Start(4); }, 1, OwnSet(DorJump), OnCell(), {"ﾋﾞｭｰﾝ.WAV"}},
      {"spin kick, first spin picture", [](auto& t) { t.Start(4); }, 2, EitherSet(DorKick), OnCell(), {}},
      {"spin kick, second spin picture", [](auto& t) { t.Start(4); }, 3, EitherSet(DorSpinKick2), OnCell(), {}},
      {"spin kick, third spin picture",
       [](auto& t) { t.Start(4); }, 4, [](bool) { return Drawn{&DorKick, true}; }, OnCell(), {}},
      {"spin kick, fourth spin picture", [](auto& t) { t.Start(4); }, 5, EitherSet(DorSpinKick4), OnCell(), {}},
      {"spin kick, round again", [](auto& t) { t.Start(4); }, 6, EitherSet(DorKick), OnCell(), {}},
      // He turns round on every frame of the rising spin, the first included.
      {"rising spin, first frame", [](auto& t) { t.Start(5); }, 1, OtherSet(DorRisingSpin), OnCell(), {"ｸﾞﾙﾝｯ.WAV"}},
      {"rising spin, second frame", [](auto& t) { t.Start(5); }, 2, OwnSet(DorRisingSpin), OnCell(), {}},
      {"grab, first frame", [](auto& t) { t.Start(6), t.f.oppTouching = 1; }, 1, OwnSet(DorThrow[0]), OnCell(), {}},
      {"grab, second frame", [](auto& t) { t.Start(6), t.f.oppTouching = 1; }, 2, OwnSet(DorThrow[1]), OnCell(), {}},
      {"guard", [](auto& t) { t.Hit(true); }, 1, OwnSet(DorGuard), OnCell(), {"バッ.WAV"}},
      {"clean hit", [](auto& t) { t.Hit(false); }, 1, OwnSet(DorHit), OnCell(), {"バシッ.WAV"}},
      {"knock-down on the ground", [](auto& t) { t.Hit(false, 5); }, 1, OwnSet(DorLying), OnCell(0, 50),
       {"ｸﾒｳﾜ.WAV", "ズダン.WAV"}},
      {"knocked out", [](auto& t) { t.Start(FighterKO); }, 1, OwnSet(DorLying), OnCell(0, 50), {"ｸﾒﾏｹ.WAV"}},
      {"thrown", [](auto& t) { t.Start(FighterThrown), t.HeroAt(t.right ? 200 : 400, 176); }, 1,
       OtherSet(DorLying), OnThrown(50), {}},
      {"victory, landing in the air", [](auto& t) { KumWon(t), t.f.oppJumpPhase = JumpFalling, t.f.oppY = 86; }, 1,
       OwnSet(DorCrouch), OnCell(), {}},
      {"victory, landed", KumWon, 1, OwnSet(DorCrouch), OnCell(), {}},
      {"victory, first picture", KumWon, 2, KumVictoryPicture(1), OnCell(0, -20), {}},
      {"victory, second picture", KumWon, 3, KumVictoryPicture(0), OnCell(0, -20), {}},
      {"victory, ninth picture", KumWon, 10, KumVictoryPicture(1), OnCell(0, -20), {}},
      {"victory, tenth picture", KumWon, 11, KumVictoryPicture(2), OnCell(0, -20), {}},
      {"victory, the last and his cry", KumWon, 12, KumVictoryPicture(3), OnCell(0, -50), {"ｸﾒｶﾁ.WAV, to its end"}},
      {"time over", [](auto& t) { t.Start(FighterTimeOver), t.f.oppMoveTicks = 1, t.f.oppWalkFrame = 3; }, 1,
       OwnSet(DorWalk[3]), OnCell(), {}},
  };
  // A new row in the array is enough to have it checked, as no count is kept here. It has to hold
  // for both facings, so an x written in a setup needs its mirrored value, as the thrown row does
  // with 200 and 400.
  RunPictureTable(*this, cases);
}

}  // namespace
