// Viv-Ivuvavu, opponent 1: a fist and a leg that stretch across the field
// and pull back, an electric shock that stuns the hero, and her grab.
#include "opponents/OpponentParts.h"
#include "shell/Sound.h"

namespace iv::opp {

namespace {

enum VivMoves : i16 { StretchFist = 1, StretchLeg = 2, Shock = 3 };

constexpr int CellW = 100, CellH = 130;
// Limb strips: facing right the limb is the right-hand part of a strip that
// ends at x 718, facing left the left-hand part of one that starts at x 0.
constexpr int LimbH = 50, LimbStripEnd = 718, LimbGrowth = 30;
constexpr int TipW = 30, TipH = 24;

struct Limb {
  const char* sound;
  int standingCol, crouchingCol;  // body picture, rows 390/260
  int standingDrop, crouchingDrop;  // oppShotY below oppY
  int maskRow, picRow;              // the strip
};
constexpr Limb kFist{"ﾆｮｷｹﾝ.WAV", 0, 200, 16, 48, 700, 650};
constexpr Limb kLeg{"ﾆｮｷｱｼ.WAV", 100, 300, 39, 75, 800, 750};

// The victory pose after its eight spinning frames, one frame a step.
struct Still {
  int maskX, maskY, picX, picY;
};
constexpr Still kVictoryStills[5] = {
    {700, 950, 600, 950},  // oppMoveTicks 2
    {900, 950, 800, 950},  // 3
    {300, 780, 200, 780},  // 4
    {929, 740, 400, 740},  // 5
    {829, 780, 729, 780},  // 6, after her cry
};
constexpr int SpinFrames = 8;

void VivPose(Game& g, Pose pose) {
  const FightRecord& f = g.f;
  const int F = f.oppFacing;
  switch (pose) {
    case Pose::Walk:
    case Pose::Rising:  // in the air the walk frame stands still
    case Pose::Falling: Cell(g, F + 100 * f.oppWalkFrame, 130, 0); return;
    case Pose::Crouch:
    case Pose::Landing:
    case Pose::RoundEndAirborne: Cell(g, F + 400, 130, 0); return;
    case Pose::Guard: Cell(g, F + 400, 390, 260); return;
    case Pose::Hit: Sprite(g, f.oppX, f.oppY, CellW, CellH, F + 100, 520, F, 520); return;
    case Pose::KnockDown: Sprite(g, f.oppX, f.oppY + 80, 150, 50, F, 900, F, 850); return;
    case Pose::RoundEndLanded: Sprite(g, f.oppX, f.oppY, CellW, CellH, 100, 950, 0, 950); return;
  }
}

void EndLimb(Game& g, const MoveSet& moves) {
  FightRecord& f = g.f;
  f.oppState = FighterNeutral;
  f.oppPoseShown = 0;
  // The body picture of this frame goes; she stands in her walk frame.
  RestoreBackdrop(g, f.oppX, f.oppY, CellW, CellH);
  WalkPicture(g, moves);
}

void LimbFrame(Game& g, const Limb& limb) {
  FightRecord& f = g.f;
  const int F = f.oppFacing;
  const bool right = FacingRight(f);
  // 1. The body.
  Cell(g, F + (f.oppCrouching == 1 ? limb.crouchingCol : limb.standingCol), 390, 260);
  // 2. The first frame draws the move's length T: 4, 6, 8 or 10 frames.
  if (f.oppPoseShown == 0) {
    PlaySound(g, limb.sound, WavePlayOn);
    f.oppMoveTicks = i16((g.RandomBelow(4) + 2) * 2);
    f.oppMoveStep = 0;
    f.oppShiftX = LimbGrowth;
    f.oppShotX = i16(right ? f.oppX + 100 : f.oppX - 30);
    f.oppShotY = i16(f.oppY + (f.oppCrouching == 1 ? limb.crouchingDrop : limb.standingDrop));
  }
  // 3. Out for the first half, back for the second; the inner end stays put.
  f.oppPoseShown += 1;
  if (f.oppMoveTicks / 2 > f.oppPoseShown) {
    f.oppShiftX += LimbGrowth;
    if (!right) f.oppShotX -= LimbGrowth;
  } else {
    f.oppShiftX -= LimbGrowth;
    if (!right) f.oppShotX += LimbGrowth;
    // Pulled all the way back once the count reaches T.
    if (f.oppPoseShown >= f.oppMoveTicks) {
      EndLimb(g, VivIvuvavuMoves());
      return;
    }
  }
  // 4. The limb, oppShiftX wide.
  const int w = f.oppShiftX;
  const int sx = right ? LimbStripEnd - w : 0;
  if (w >= 0) Sprite(g, f.oppShotX, f.oppShotY, w, LimbH, sx, limb.maskRow, sx, limb.picRow);
  // 5. Its tip hits, in play-field coordinates.
  if (f.heroState == FighterHit) return;
  f.oppHitPower = 2;
  f.oppHitX = i16(right ? f.oppShotX + f.oppShiftX - TipW : f.oppShotX);
  f.oppHitY = f.oppShotY;
  f.oppHitW = TipW;
  f.oppHitH = TipH;
  if (MeetsHeroHurtBox(g, f.oppHitX, f.oppHitY, f.oppHitW, f.oppHitH) && !InRoundEndState(f.heroState)) {
    f.heroMoveTicks = 0;
    HitHero(g);
  }
}

void ShockFrame(Game& g) {
  FightRecord& f = g.f;
  // 1. Its length, 0 to 14 frames.
  if (f.oppPoseShown == 0) f.oppMoveTicks = i16(g.RandomBelow(15));
  // 2.
  if (f.oppPoseShown >= f.oppMoveTicks) {
    f.oppPoseShown = 0;
    f.oppState = FighterNeutral;
    f.oppShiftX = 0;
    f.oppMoveTicks = 0;
    WalkPicture(g, VivIvuvavuMoves());
    return;
  }
  // 3. The two shock pictures in turn.
  f.oppShiftX = f.oppShiftX == 0 ? 1 : 0;
  const int col = f.oppFacing + 200 + 100 * f.oppShiftX;
  Cell(g, col, 650, 520);
  PlaySound(g, "BIBIBI.WAV", WavePlayOn);
  f.oppPoseShown += 1;
  f.oppHitPower = 4;
  f.oppHitX = -20;
  f.oppHitY = -20;
  f.oppHitW = 120;
  f.oppHitH = 150;
  // The shock also catches a hero who is already hit.
  if (MeetsHeroHurtBox(g, f.oppX + f.oppHitX, f.oppY + f.oppHitY, f.oppHitW, f.oppHitH) &&
      !InRoundEndState(f.heroState)) {
    f.heroShiftX = 0;
    f.heroPoseShown = 0;
    f.heroState = FighterShocked;
  }
}

void VivMoveFrame(Game& g) {
  switch (g.f.oppState) {
    case StretchFist: LimbFrame(g, kFist); return;
    case StretchLeg: LimbFrame(g, kLeg); return;
    case Shock: ShockFrame(g); return;
    default: return;  // she has no other move
  }
}

void VivGrabPicture(Game& g, int step) {
  const FightRecord& f = g.f;
  const int F = f.oppFacing;
  Sprite(g, f.oppX, f.oppY, CellW, CellH, F + 100 + 200 * step, 1080, F + 200 * step, 1080);
}

bool VivVictoryFrame(Game& g) {
  FightRecord& f = g.f;
  // 1. Eight spinning frames; oppMoveStep counts them.
  if (f.oppMoveTicks <= 1) {
    f.oppShiftX = f.oppShiftX == 200 ? 0 : 200;
    Sprite(g, f.oppX, f.oppY, CellW, CellH, 300 + f.oppShiftX, 950, 200 + f.oppShiftX, 950);
    f.oppMoveStep += 1;
    if (f.oppMoveStep >= SpinFrames) f.oppMoveTicks = 2;
    return false;
  }
  // 2. One still a frame; 3. the last ends the round.
  const int step = f.oppMoveTicks > 6 ? 6 : f.oppMoveTicks;
  if (step == 6) PlaySound(g, "ﾑﾀVIC.WAV", WaveWait);
  const Still& s = kVictoryStills[step - 2];
  Sprite(g, f.oppX, f.oppY, CellW, CellH, s.maskX, s.maskY, s.picX, s.picY);
  if (step == 6) return true;
  f.oppMoveTicks += 1;
  return false;
}

}  // namespace

const MoveSet& VivIvuvavuMoves() {
  static constexpr MoveSet moves{VivPose, VivMoveFrame, VivGrabPicture, VivVictoryFrame, "ﾑﾀ-ｳﾜｯ.WAV", "無念.WAV"};
  return moves;
}

}  // namespace iv::opp
