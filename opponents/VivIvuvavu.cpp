// Viv-Ivuvavu, opponent 1: a fist and a leg that stretch across the field
// and pull back, an electric shock that stuns the hero, and her grab.
#include "assets/MutbmpRegions.h"
#include "opponents/OpponentParts.h"
#include "shell/Sound.h"

namespace iv::opp {

namespace {

enum VivMoves : i16 { StretchFist = 1, StretchLeg = 2, Shock = 3 };

constexpr int CellW = 100, CellH = 130;
constexpr int WalkFrames = 4;
constexpr int LimbGrowth = 30;
constexpr int TipW = 30, TipH = 24;

struct Limb {
  const char* sound;
  const SheetSprite& standing;  // her body
  const SheetSprite& crouching;
  int standingDrop, crouchingDrop;  // oppShotY below oppY
  // Facing right the limb is the right-hand part of a strip that ends at
  // its right edge, facing left the left-hand part of one that starts at x 0.
  const SheetSprite& stripRight;
  const SheetSprite& stripLeft;
};
constexpr Limb kFist{"ﾆｮｷｹﾝ.WAV", MutFist, MutCrouchFist, 16, 48, MutFistStripR, MutFistStripL};
constexpr Limb kLeg{"ﾆｮｷｱｼ.WAV", MutLeg, MutCrouchLeg, 39, 75, MutLegStripR, MutLegStripL};

constexpr int SpinFrames = 8;

void VivPose(Game& g, Pose pose) {
  const FightRecord& f = g.f;
  const int x = f.oppX, y = f.oppY;
  switch (pose) {
    case Pose::Walk:
    case Pose::Rising:  // in the air the walk frame stands still
    case Pose::Falling: {
      const int k = f.oppWalkFrame >= 0 && f.oppWalkFrame < WalkFrames ? f.oppWalkFrame : 0;
      Region(g, MutWalk[k], x, y);
      return;
    }
    case Pose::Crouch:
    case Pose::Landing:
    case Pose::RoundEndAirborne: Region(g, MutCrouch, x, y); return;
    case Pose::Guard: Region(g, MutGuard, x, y); return;
    case Pose::Hit: Region(g, MutHit, x, y); return;
    case Pose::KnockDown: Region(g, MutKnockDown, x, y + 80); return;
    case Pose::RoundEndLanded: Region(g, MutLanded, x, y); return;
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
  const bool right = FacingRight(f);
  // 1. The body.
  Region(g, f.oppCrouching == 1 ? limb.crouching : limb.standing, f.oppX, f.oppY);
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
  const SheetSprite& strip = right ? limb.stripRight : limb.stripLeft;
  const int sx = right ? strip.x + strip.w - w : strip.x;
  if (w >= 0) Sprite(g, f.oppShotX, f.oppShotY, w, strip.h, sx, strip.maskY, sx, strip.y);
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
  Region(g, MutShock[f.oppShiftX], f.oppX, f.oppY);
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
  Region(g, MutGrab[step], g.f.oppX, g.f.oppY);
}

bool VivVictoryFrame(Game& g) {
  FightRecord& f = g.f;
  // 1. Eight spinning frames; oppMoveStep counts them.
  if (f.oppMoveTicks <= 1) {
    f.oppShiftX = f.oppShiftX == 200 ? 0 : 200;
    Region(g, MutVictorySpin[f.oppShiftX == 200 ? 0 : 1], f.oppX, f.oppY);
    f.oppMoveStep += 1;
    if (f.oppMoveStep >= SpinFrames) f.oppMoveTicks = 2;
    return false;
  }
  // 2. One still a frame; 3. the last ends the round.
  const int step = f.oppMoveTicks > 6 ? 6 : f.oppMoveTicks;
  if (step == 6) PlaySound(g, "ﾑﾀVIC.WAV", WaveWait);
  Region(g, MutVictory[step - 2], f.oppX, f.oppY);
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
