// What the hero's hits do to the opponent: guard, knock-down or clean hit,
// the score they earn, the opponent's life bar and its knock-out.
#include "fight/StatusPanel.h"
#include "opponents/OpponentParts.h"
#include "shell/Sound.h"

namespace iv::opp {

namespace {

// The hit spark in the hero's sheet.
constexpr int SparkW = 75, SparkH = 70, SparkX = 454, SparkMaskY = 1010, SparkPicY = 940;

void LoseLife(FightRecord& f, int amount) { f.oppLife = SaturatingAdd(f.oppLife, -amount); }

void AddScore(Game& g) {
  g.c.Score = SaturatingAdd(g.c.Score, ScorePerPower * g.f.heroHitPower);
  SCORE_NUM(g);
}

// Knocked out in the frame that took the last of its life.
void KnockOutNow(Game& g, const MoveSet& moves) {
  FightRecord& f = g.f;
  f.oppLife = 0;
  f.oppMoveTicks = 0;
  f.oppState = FighterKO;
  KnockOutFrame(g, moves);
}

bool OffTheGround(const Game& g) { return Above(g, Params(g).groundLine); }

void KnockDown(Game& g, const MoveSet& moves) {
  FightRecord& f = g.f;
  const OpponentParams& p = Params(g);
  f.oppHitStreak = 0;
  f.heroHitStreak = 0;
  // Only the first frame costs life.
  if (f.oppMoveTicks == 0) {
    LoseLife(f, LifePerPower * f.heroHitPower);
    if (f.oppLife < 1) {
      KnockOutNow(g, moves);
      return;
    }
    DrawLifeBar(g);
    if (*moves.knockDownVoice) PlaySound(g, moves.knockDownVoice, WavePlayOn);
    AddScore(g);
  }
  const int before = f.oppMoveTicks;
  CountHeld(f.oppMoveTicks);
  if (before < 9 && OffTheGround(g)) f.oppX += WalkStep * f.oppDirX;
  if (OffTheGround(g) && Above(g, p.downFallLine)) {
    f.oppY += FallStep;
    f.oppHeightStep += 1;
  }
  moves.pose(g, Pose::KnockDown);
  if (Reached(g, p.downLandLine)) {
    f.oppJumpPhase = JumpOnGround;
    f.oppState = FighterNeutral;
    f.oppMoveTicks = 0;
    PlaySound(g, "ズダン.WAV", WavePlayOn);
    f.oppHeightStep = 0;
  }
}

void CleanHit(Game& g, const MoveSet& moves) {
  FightRecord& f = g.f;
  AddScore(g);
  f.heroHitStreak = 0;
  f.oppX += f.oppFacing == 0 ? WalkStep : -WalkStep;
  PlaySound(g, "バシッ.WAV", WavePlayOn);
  moves.pose(g, Pose::Hit);
  // The spark lands somewhere on the upper half of the body: x drawn first.
  const int rx = int(g.Rnd() * f.oppWidth);
  const int ry = int(g.Rnd() * f.oppHeight / 2);
  HeroSheetSprite(g, f.oppX + rx, f.oppY + ry, SparkW, SparkH, SparkX, SparkMaskY, SparkX, SparkPicY);
  CountHeld(f.oppHitStreak);
  LoseLife(f, LifePerPower * f.heroHitPower);
  f.oppState = FighterNeutral;
  if (f.oppLife > 0) {
    DrawLifeBar(g);
  } else {
    KnockOutNow(g, moves);
  }
}

void DrawLifeBarEmpty(Game& g) { g.s.Picture1.fillBox(355, 22, 579, 44, QBColor(12)); }

}  // namespace

void DrawLifeBar(Game& g) {
  DrawLifeBarEmpty(g);
  g.s.Picture1.fillBox(355, 22, 355 + g.f.oppLife, 44, QBColor(14));
}

void HitReaction(Game& g, const MoveSet& moves) {
  FightRecord& f = g.f;
  // 1. Reset, and away from the hero.
  f.oppPoseShown = 0;
  f.oppShiftX = 0;
  f.oppMoveStep = 0;
  f.oppPlanAge = 0;
  f.oppPlanLength = 0;
  // Viv-Ivuvavu's limb, Jennifer's toggle, Iyokotu's and Vendrel's shot
  // fields start again from 0; Takomatu's and Kumeo's stones fly on.
  if (!moves.hitKeepsShot) {
    f.oppShotX = 0;
    f.oppShotY = 0;
  }
  f.oppDirX = FacingRight(f) ? -1 : 1;
  // 2. Guard, only at the start of a reaction.
  const int guardDraw = g.RandomBelow(9);
  if (g.c.StrengthLevel > guardDraw && f.oppMoveTicks == 0) {
    f.oppX += WalkStep * f.oppDirX;
    f.heroHitPower = GuardedPower(f.heroHitPower);
    LoseLife(f, f.heroHitPower);
    if (f.oppLife > 0) {
      DrawLifeBar(g);
      moves.pose(g, Pose::Guard);
      PlaySound(g, "バッ.WAV", WavePlayOn);
      f.oppState = FighterNeutral;
      f.oppMoveTicks = 0;
    } else {
      KnockOutNow(g, moves);
    }
    return;
  }
  // 3. Knock-down after a streak, or when hit in the air; 4. else a clean hit.
  if (f.oppHitStreak > 4 || f.oppJumpPhase != JumpOnGround) {
    KnockDown(g, moves);
  } else {
    CleanHit(g, moves);
  }
}

void KnockOutFrame(Game& g, const MoveSet& moves) {
  FightRecord& f = g.f;
  const OpponentParams& p = Params(g);
  // The first frame hands the round to the hero.
  if (f.oppMoveTicks == 0) {
    DrawLifeBarEmpty(g);
    StopSceneMusic(g);
    g.c.ScreenMode = ModeBusy;
    g.t.Timer1.stop();
    f.loserSettled = 0;
    if (!InRoundEndState(f.heroState)) {
      f.heroState = FighterVictory;
      f.heroPoseShown = 0;
      f.heroShiftX = 0;
      f.heroMoveStep = 0;
    }
    if (*moves.knockOutVoice) PlaySound(g, moves.knockOutVoice, WavePlayOn);
  }
  // Every frame: the fall, then settled once down (or after 20 frames).
  // Here airborne is the jump phase: one knocked out while crouching on a
  // pending jump sinks a step below the ground, as the lift rule expects.
  const bool airborne = f.oppJumpPhase != JumpOnGround;
  const int before = f.oppMoveTicks;
  CountHeld(f.oppMoveTicks);
  if (before < 9 && airborne) f.oppX += WalkStep * f.oppDirX;
  if (airborne) {
    f.oppY += FallStep;
    f.oppHeightStep += 1;
  }
  moves.pose(g, Pose::KnockDown);
  if (f.oppMoveTicks > 19) {
    f.loserSettled = 1;
  } else if (Reached(g, p.koLine)) {
    f.oppJumpPhase = JumpOnGround;
    f.oppMoveTicks = 20;
  }
}

}  // namespace iv::opp
