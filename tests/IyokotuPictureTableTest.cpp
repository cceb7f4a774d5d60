// Which picture each of Iyokotu's states draws, where, and which sound it
// plays on which frame, in both facings.
#include "assets/IyobmpRegions.h"
#include "tests/OpponentPictureTable.h"

using namespace iv;
using namespace ivtest;

namespace {

// Checks a table of Iyokotu's states against the picture, place and sounds expected on one given
// frame, in both facings. The fixture names her sheet and voices, the small setup functions below
// put the fight into a state, and RunPictureTable plays the rows. A setup may read t.right,
// because hero positions and random draws have to be mirrored for the second facing. Rows never
// clear what an earlier one set, so each relies on starting from a fresh fight.
struct IyokotuPictureTable : PictureTable {
  // The sheet's name, size and region list describe one sheet and have to change together;
  // std::size keeps the count right when regions are added. Her own five voices are listed here,
  // while shared effects such as ボッ.WAV appear only in the rows that expect them.
  IyokotuPictureTable()
      : PictureTable(5, "IYOBMP", IyobmpW, IyobmpH, kIyobmpRegions, std::size(kIyobmpRegions), 176, 30, 0,
                     {"ｲﾖｺﾂｱﾀ.WAV", "ｲﾖｶﾈ.WAV", "ｲﾖﾋﾄﾞ.WAV", "ｲﾖﾀﾞﾒ.WAV", "ｲﾖﾀﾞｻ.WAV"}) {}
};

// Passed as it stands where victory needs nothing more, and called first inside the two landing
// setups, which then set the jump phase or walk frame themselves.
void IyoWon(PictureTable& t) { t.Start(FighterVictory); }
// The sink; she comes up again at x 200 facing right (the hero at 600),
// at x 400 facing left (the hero at -200).
void IyoSink(PictureTable& t) {
  t.Start(4);
  // Picks(k, n) is the random value that makes a draw out of n come out as k. The 200 and 400 here
  // are repeated in the row for her coming up, so change both together.
  t.rnd.values = {Picks(t.right ? 200 : 400, 640)};
}
// The ripple by its toggle, which enters as her shift: 30 facing left, 0 right.
DrawnPicture IyoRippleOf(bool firstOfTwo) {
  return [firstOfTwo](bool right) {
    // Facing right the first ripple is IyoRipple[1] and the second IyoRipple[0]; facing left it is
    // the other way round. The two alternate with each frame drawn: frame 1 is the first, frames 2
    // and 12 the second. Frames 13 to 21 draw none and leave the toggle alone, so frame 22 is the
    // thirteenth ripple and shows the first again; had the toggle run on, it would show the
    // second.
    const bool one = right == firstOfTwo;
    return Drawn{&IyoRipple[one ? 1 : 0], false};
  };
}
// A rush long enough for its seventeenth frame.
void IyoLongRush(PictureTable& t) {
  t.Start(5);
  t.g.c.StrengthLevel = 6;
  // The hero is put far out on the side she faces, at the mirrored x for the other facing. The
  // rush goes through three pictures, IyoRush[(frame - 1) % 3], so frame 16 shows picture 0 and
  // frame 17 picture 1.
  t.HeroAt(t.right ? 1000 : -1000, 176);
}

TEST_F(IyokotuPictureTable, EveryStateDrawsItsPictureInBothFacings) {
  // A row holds its name, the setup, the frame looked at counting from 1, the picture, its place
  // and the sounds of that frame alone; {} therefore means silence, as on a punch's second frame.
  // In the sink she goes down 8 px a frame, so frame 8 has her (8 - 1) * 8 = 56 px down and 60 -
  // 56 = 4 rows of her left above the ripple.
  const PictureCase cases[] = {
      {"standing, first frame", [](auto&) {}, 1, OwnSet(IyoWalk[0]), OnCell(), {}},
      {"standing, second frame", [](auto&) {}, 2, OwnSet(IyoWalk[1]), OnCell(), {}},
      {"standing, third frame", [](auto&) {}, 3, OwnSet(IyoWalk[2]), OnCell(), {}},
      {"standing, fourth frame", [](auto&) {}, 4, OwnSet(IyoWalk[3]), OnCell(), {}},
      {"crouching", [](auto& t) { t.f.oppCrouching = 1; }, 1, OwnSet(IyoCrouch), OnCell(), {}},
      {"rising", [](auto& t) { t.f.oppJumpPhase = JumpRising; }, 1, OwnSet(IyoRising), OnCell(), {}},
      {"falling", [](auto& t) { t.f.oppJumpPhase = JumpFalling, t.f.oppY = 86; }, 1, OwnSet(IyoCrouch), OnCell(), {}},
      {"landing", [](auto& t) { t.f.oppJumpPhase = JumpFalling, t.f.oppY = 146; }, 1, OwnSet(IyoCrouch), OnCell(),
       {"スチャッ.WAV"}},
      {"punch, first frame", [](auto& t) { t.Start(1); }, 1, OwnSet(IyoPunch), OnWide(), {"ボッ.WAV"}},
      {"punch, second frame", [](auto& t) { t.Start(1); }, 2, OwnSet(IyoPunch), OnWide(), {}},
      {"punch, crouching", [](auto& t) { t.Start(1), t.f.oppCrouching = 1; }, 1, OwnSet(IyoCrouchPunch), OnWide(),
       {"ボッ.WAV"}},
      {"kick", [](auto& t) { t.Start(2); }, 1, OwnSet(IyoKick), OnWide(), {"ボッ.WAV"}},
      // The sweep slides 16 px before each of its pictures.
      {"sweep, first frame", [](auto& t) { t.Start(2), t.f.oppCrouching = 1; }, 1, OwnSet(IyoSweep), OnWide(),
       {"ボッ.WAV"}},
      {"sweep, second frame", [](auto& t) { t.Start(2), t.f.oppCrouching = 1; }, 2, OwnSet(IyoSweep), OnWide(), {}},
      {"dive, rising", [](auto& t) { t.Start(3); }, 1, OwnSet(IyoRising), OnCell(), {}},
      {"dive, the fourth step up and her cry", [](auto& t) { t.Start(3); }, 4, OwnSet(IyoRising), OnCell(),
       {"ｲﾖｺﾂｱﾀ.WAV"}},
      {"dive, the swoop", [](auto& t) { t.Start(3); }, 5, OwnSet(IyoDive), OnWide(), {}},
      {"dive, landed", [](auto& t) { t.Start(3); }, 8, OwnSet(IyoCrouch), OnCell(), {"スチャッ.WAV"}},
      // The ripple lies over her lower 50 rows: of her body only the rows
      // above it show.
      {"sink, her body on the first frame", IyoSink, 1, OwnSet(IyoWalk[2]), OnPart(0, 0, 100, 60), {}},
      {"sink, the ripple on the first frame", IyoSink, 1, IyoRippleOf(true), OnCell(0, 60), {}},
      {"sink, her body on the second frame", IyoSink, 2, OwnSet(IyoWalk[2]), OnPart(0, 8, 100, 52), {}},
      {"sink, the ripple on the second frame", IyoSink, 2, IyoRippleOf(false), OnCell(0, 60), {}},
      {"sink, her body 56 px down", IyoSink, 8, OwnSet(IyoWalk[2]), OnPart(0, 56, 100, 4), {}},
      {"sink, the last ripple before she is hidden", IyoSink, 12, IyoRippleOf(false), OnCell(0, 60), {}},
      // Hidden nine frames; the ripple's toggle stands still meanwhile.
      {"sink, coming up where she was put", IyoSink, 22, IyoRippleOf(true),
       [](const PictureTable& t, const FightRecord&, const FightRecord&, const SheetSprite& r) {
         // Written out in numbers and not read from the two fight records, so the row also proves
         // that the draw made in IyoSink decided where she comes up. The height is the ground's
         // 176 plus the 60 rows that the other ripple rows give to OnCell.
         return Box{t.right ? 200 : 400, 176 + 60, r.w, r.h};
       },
       {}},
      {"sink, nearly up", IyoSink, 33, OwnSet(IyoWalk[2]), OnPart(0, 8, 100, 52), {}},
      {"sink, up and standing", IyoSink, 34, OwnSet(IyoWalk[0]), OnCell(), {}},
      {"rush, first frame", [](auto& t) { t.Start(5); }, 1, OwnSet(IyoRush[0]), OnWideBefore(), {"ｲﾖｶﾈ.WAV"}},
      {"rush, second frame", [](auto& t) { t.Start(5); }, 2, OwnSet(IyoRush[1]), OnWideBefore(), {}},
      {"rush, third frame", [](auto& t) { t.Start(5); }, 3, OwnSet(IyoRush[2]), OnWideBefore(), {}},
      {"rush, fourth frame", [](auto& t) { t.Start(5); }, 4, OwnSet(IyoRush[0]), OnWideBefore(), {}},
      {"rush, turned round by a draw of 2",
       [](auto& t) { t.Start(5), t.rnd.values = {Picks(2, 10)}; }, 1, OtherSet(IyoRush[0]), OnWideBefore(),
       {"ｲﾖｶﾈ.WAV"}},
      {"rush, sixteenth frame", IyoLongRush, 16, OwnSet(IyoRush[0]), OnWideBefore(), {}},
      {"rush, seventeenth frame: the blows sound", IyoLongRush, 17, OwnSet(IyoRush[1]), OnWideBefore(), {"ボッ.WAV"}},
      {"grab, first frame", [](auto& t) { t.Start(6), t.f.oppTouching = 1; }, 1, OwnSet(IyoGrab[0]), OnCell(), {}},
      {"grab, second frame", [](auto& t) { t.Start(6), t.f.oppTouching = 1; }, 2, OwnSet(IyoGrab[1]), OnCell(), {}},
      {"guard", [](auto& t) { t.Hit(true); }, 1, OwnSet(IyoGuard), OnCell(), {"バッ.WAV"}},
      {"clean hit", [](auto& t) { t.Hit(false); }, 1, OwnSet(IyoHit), OnCell(), {"バシッ.WAV"}},
      {"knock-down on the ground", [](auto& t) { t.Hit(false, 5); }, 1, OwnSet(IyoKnockDown), OnCell(0, 70),
       {"ｲﾖﾋﾄﾞ.WAV", "ズダン.WAV"}},
      {"knocked out", [](auto& t) { t.Start(FighterKO); }, 1, OwnSet(IyoKnockDown), OnCell(0, 70), {"ｲﾖﾀﾞﾒ.WAV"}},
      {"thrown", [](auto& t) { t.Start(FighterThrown), t.HeroAt(t.right ? 200 : 400, 176); }, 1,
       OtherSet(IyoKnockDown), OnThrown(70), {}},
      // In the air she comes down in the standing cell's part of her punch.
      {"victory, landing in the air", [](auto& t) { IyoWon(t), t.f.oppJumpPhase = JumpFalling, t.f.oppY = 86; }, 1,
       OwnSet(IyoPunch), OnPart(0, 0, 100, 110), {}},
      {"victory, landed", [](auto& t) { IyoWon(t), t.f.oppWalkFrame = 2; }, 1, OwnSet(IyoWalk[0]), OnCell(), {}},
      {"victory, first picture and her cry", IyoWon, 2, EitherSet(IyoVictory[0]), OnCell(), {"ｲﾖﾀﾞｻ.WAV"}},
      {"victory, second picture", IyoWon, 3, EitherSet(IyoVictory[1]), OnCell(), {}},
      {"victory, third picture", IyoWon, 4, EitherSet(IyoVictory[2]), OnCell(), {}},
      {"victory, third picture again", IyoWon, 5, EitherSet(IyoVictory[2]), OnCell(), {}},
      {"victory, first picture again", IyoWon, 6, EitherSet(IyoVictory[0]), OnCell(), {}},
      {"victory, ninth step", IyoWon, 10, EitherSet(IyoVictory[3]), OnCell(), {}},
      {"victory, the last, with no jingle", IyoWon, 11, EitherSet(IyoVictory[4]), OnCell(0, -20), {}},
      {"time over", [](auto& t) { t.Start(FighterTimeOver), t.f.oppMoveTicks = 1, t.f.oppWalkFrame = 3; }, 1,
       OwnSet(IyoWalk[3]), OnCell(), {}},
  };
  RunPictureTable(*this, cases);
}

}  // namespace
