// Jennifer, opponent 2: quick two-frame blows, a flurry of alternating
// blows of random length, a rolling rush across the field, and her grab.
#include "assets/JenbmpRegions.h"
#include "opponents/OpponentParts.h"
#include "shell/Sound.h"

namespace iv::opp {

namespace {

enum JenMove : i16 { Punch = 1, Kick = 2, Flurry = 3, Rush = 4 };

constexpr int WalkFrames = 4;
constexpr int FlurryPower = 4, RushPower = 4;
constexpr int RushFrames = 15, RushStep = 32;

// The blows' pictures and boxes (x facing right; facing left it is -20).
constexpr Blow BlowOf(const SheetSprite& r, int x, int y, int w, int h, bool knocksDown = false) {
  return {r.x, r.maskY, r.y, x, -20, y, w, h, knocksDown};
}
constexpr Blow kPunch = BlowOf(JenPunch, 78, 10, 52, 41);
constexpr Blow kCrouchPunch = BlowOf(JenCrouchPunch, 65, 60, 66, 36);
constexpr Blow kKick = BlowOf(JenKick, 70, 26, 57, 35);
constexpr Blow kCrouchKick = BlowOf(JenCrouchKick, 62, 60, 66, 36, true);

struct Box {
  int x, y, w, h;
};
// The flurry's box by the picture toggle: a low blow, then a high one.
constexpr Box kFlurryBox[2] = {{53, 15, 77, 89}, {53, 0, 77, 67}};

void JenPose(Game& g, Pose pose) {
  const FightRecord& f = g.f;
  const int x = f.oppX, y = f.oppY;
  switch (pose) {
    case Pose::Walk: {
      const int k = f.oppWalkFrame >= 0 && f.oppWalkFrame < WalkFrames ? f.oppWalkFrame : 0;
      Region(g, JenWalk[k], x, y);
      return;
    }
    case Pose::Crouch:
    case Pose::Landing: Region(g, JenCrouch, x, y); return;
    case Pose::Rising:
    case Pose::Falling:
    case Pose::RoundEndAirborne: Region(g, JenAir, x, y); return;
    case Pose::Guard: Region(g, JenGuard, x, y); return;
    case Pose::Hit: Region(g, JenHit, x, y); return;
    case Pose::KnockDown: Region(g, JenKnockDown, x, y + 70); return;
    case Pose::RoundEndLanded: Region(g, JenWalk[0], x, y); return;
  }
}

// After each walk picture: one chance in seven of her fourth frame next.
void JenWalkAdvanced(Game& g) {
  if (g.RandomBelow(7) == 1) g.f.oppWalkFrame = 3;
}

void FlurryFrame(Game& g) {
  FightRecord& f = g.f;
  // 1. Its length: 0 to 14 blows.
  if (f.oppMoveStep == 0) f.oppMoveTicks = i16(g.RandomBelow(15));
  // 2. The toggle flips every frame; the cry comes with every other.
  if (f.oppShotX != 0) {
    f.oppShotX = 0;
  } else {
    f.oppShotX = 1;
    PlaySound(g, "ｴｲ.WAV", WavePlayOn);
  }
  // 3. A blow.
  if (f.oppMoveStep < f.oppMoveTicks) {
    Region(g, JenFlurry[f.oppShotX], f.oppX - f.oppShiftX, f.oppY);
    f.oppMoveStep += 1;
    const Box& b = kFlurryBox[f.oppShotX];
    AttackTest(g, FacingRight(f) ? b.x : -20, b.y, b.w, b.h, FlurryPower);
    return;
  }
  // 4. Over.
  f.oppMoveStep = 0;
  f.oppState = FighterNeutral;
  f.oppMoveTicks = 0;
  WalkPicture(g, JenniferMoves());
}

void RushFrame(Game& g) {
  FightRecord& f = g.f;
  // 1. Up to fifteen frames, while she is inside 1..529.
  if (f.oppMoveStep < RushFrames && f.oppX >= 1 && f.oppX <= 529) {
    if (f.oppMoveStep == 0) {
      PlaySound(g, "ﾎｯﾎｯﾎ.WAV", WavePlayOn);
      f.oppDirX = FacingRight(f) ? 1 : -1;
    }
    Region(g, JenRush, f.oppX - f.oppShiftX, f.oppY);
    f.oppX = i16(f.oppX + RushStep * f.oppDirX);
    f.oppMoveStep += 1;
    // The same box whatever the facing.
    AttackTest(g, 0, 0, JenRush.w, JenRush.h, RushPower);
    return;
  }
  // 2. Over.
  f.oppDirX = 0;
  f.oppMoveStep = 0;
  f.oppState = FighterNeutral;
  WalkPicture(g, JenniferMoves());
}

void JenMoveFrame(Game& g) {
  const bool crouching = g.f.oppCrouching == 1;
  switch (g.f.oppState) {
    case Punch: BlowFrame(g, crouching ? kCrouchPunch : kPunch); return;
    case Kick: BlowFrame(g, crouching ? kCrouchKick : kKick); return;
    case Flurry: FlurryFrame(g); return;
    case Rush: RushFrame(g); return;
    default: return;  // she has no other move
  }
}

void JenGrabPicture(Game& g, int step) { Region(g, JenGrab[step], g.f.oppX, g.f.oppY); }

bool JenVictoryFrame(Game& g) {
  FightRecord& f = g.f;
  const int step = f.oppMoveTicks > 7 ? 7 : f.oppMoveTicks;
  // 1 to 3 are her first three pictures, 4 to 7 the fourth; on 5 she shows
  // it turned to the other side for a frame.
  const SheetSprite& picture = JenVictory[step < 4 ? step - 1 : 3];
  Region(g, picture, f.oppX, f.oppY);
  if (step == 4 || step == 5) f.oppFacing = f.oppFacing == 0 ? FacingOffset : i16(0);
  if (step == 7) {
    PlaySound(g, "女王.WAV", WaveWait);
    return true;
  }
  f.oppMoveTicks += 1;
  return false;
}

}  // namespace

const MoveSet& JenniferMoves() {
  static constexpr MoveSet moves{.pose = JenPose,
                                 .moveFrame = JenMoveFrame,
                                 .grabPicture = JenGrabPicture,
                                 .victoryFrame = JenVictoryFrame,
                                 .knockDownVoice = "ｷｧｱｱ.WAV",
                                 .knockOutVoice = "ﾓｳﾀﾞﾒ.WAV",
                                 .walkAdvanced = JenWalkAdvanced};
  return moves;
}

}  // namespace iv::opp
