// The hero's step: its frame order, the neutral frame (facing, walking,
// contact, crouching), jumping, the camera, the push-apart, the shadow and
// the charge aura.
#include "fight/FrameTick.h"
#include "fight/HeroParts.h"
#include "opponents/Opponent.h"
#include "shell/Sound.h"

namespace iv {

using namespace heropics;

void DrawFixedCell(Game& g, const Cell& c, int x, int y, int columnAdd, int rowAdd) {
  MaskedSheetBlt(g.s.PP, x, y, c.w, c.h, g.sheets.get("DORBMP"), c.picX + columnAdd, c.picY + rowAdd,
              c.maskX + columnAdd, c.maskY + rowAdd);
}

void DrawHeroCell(Game& g, const Cell& c, int x, int y, int columnAdd, int rowAdd) {
  DrawFixedCell(g, c, x, y, HeroFacingSet(g.f) + columnAdd, rowAdd);
}

void DrawChargeAura(Game& g, int x, int y, int step, bool roundOpponent) {
  const int cx = x + 50, cy = y + 50;
  const int radius = step * step * 30;
  Surface& pp = g.s.PP;
  switch (g.c.FlashMode) {
    case 3:  // none
      return;
    case 1:  // white, fill and rim alike
      pp.fillCircle(cx, cy, radius, QBColor(15));
      return;
    case 2:  // yellow; round an opponent its rim is white
      if (roundOpponent) {
        pp.fillCircle(cx, cy, radius, QBColor(15));
        if (radius > 0) pp.fillCircle(cx, cy, radius - 1, QBColor(14));
      } else {
        pp.fillCircle(cx, cy, radius, QBColor(14));
      }
      return;
    default:
      // Grey, and any value the settings file left outside 1..3. The white
      // rim merged with its inverse changes nothing, so only the fill shows.
      pp.fillCircle(cx, cy, radius, QBColor(8), DrawMode::MergeNotPen);
      return;
  }
}

namespace hero {

namespace {

void DrawShadow(Game& g) {
  const FightRecord& f = g.f;
  const int x = f.heroX + f.heroDirX, y = ShadowBaseY - f.scrollY;
  // A camera height the strip has no row for reads as black.
  const bool inStrip = f.scrollY <= ShadowTopScroll && f.scrollY >= ShadowBottomScroll;
  const int stripY = inStrip ? ShadowHomeY + ShadowH * (CameraHomeY - f.scrollY) : -ShadowH;
  SheetBlt(g.s.PP, x, y, ShadowW, ShadowH, g.sheets.get("DORBMP"), ShadowX, stripY, Rop::SrcAnd);
}

// A walk frame out of range reads picture 0.
int WalkPicture(const FightRecord& f) { return f.heroWalkFrame >= 0 && f.heroWalkFrame <= 3 ? f.heroWalkFrame : 0; }

void DrawCrouch(Game& g) { DrawHeroCell(g, Crouch, g.f.heroX, g.f.heroY); }
void DrawJump(Game& g) { DrawHeroCell(g, Jump, g.f.heroX, g.f.heroY); }

}  // namespace

void RestoreBackdrop(Game& g, int x, int y, int w, int h) {
  SheetBlt(g.s.PP, x, y, w, h, g.s.BACK, x + g.f.scrollX, y + g.f.scrollY, Rop::SrcCopy);
}

void DrawWalkPicture(Game& g) { DrawHeroCell(g, Walk, g.f.heroX, g.f.heroY, WalkFrameStep * WalkPicture(g.f)); }

void DrawWalkFrame(Game& g) {
  FightRecord& f = g.f;
  const int w = WalkPicture(f);
  DrawWalkPicture(g);
  if (f.heroDirX != 0) f.heroWalkFrame = i16((w + 1) % 4);
}

void CameraFollowStep(Game& g) {
  FightRecord& f = g.f;
  // Looks one step ahead, so the camera starts before the hero reaches the edge.
  const int ax = f.heroX + WalkStep * f.heroDirX;
  if ((f.heroDirX == -1 && ax < 200 && f.scrollX > 2) || (f.heroDirX == 1 && ax > 340 && f.scrollX < 130)) {
    f.scrollX += CameraStep * f.heroDirX;
    f.oppX -= CameraStep * f.heroDirX;
    f.oppShotX -= CameraStep * f.heroDirX;
  }
}

void CameraUpStep(Game& g) {
  FightRecord& f = g.f;
  f.scrollY -= CameraStep;
  f.oppY += CameraStep;
  f.oppShotY += CameraStep;
}

void CameraDownStep(Game& g) {
  FightRecord& f = g.f;
  // Never below its resting height: a climb whose up steps were not all
  // taken (a rising spin begun high in a crouch) must not sink the field.
  if (f.scrollY >= CameraHomeY) return;
  f.scrollY += CameraStep;
  f.oppY -= CameraStep;
  f.oppShotY -= CameraStep;
}

void PushApart(Game& g, int nx, int ny) {
  FightRecord& f = g.f;
  if (!BoxesMeet(nx, ny, f.heroWidth, f.heroHeight, f.oppX, f.oppY, f.oppWidth, f.oppHeight)) return;
  // Centres compared in halves: doubled, they stay exact.
  const int oppCentre2 = 2 * f.oppX + f.oppWidth, heroCentre2 = 2 * nx + f.heroWidth;
  if (oppCentre2 >= heroCentre2 && f.heroX >= 0) {
    f.heroX -= WalkStep;
  } else if (oppCentre2 <= heroCentre2 && f.heroX <= 530) {
    f.heroX += WalkStep;
  } else {
    f.heroX += int(2 * g.Rnd()) == 0 ? WalkStep : -WalkStep;
  }
}

void CrouchCheck(Game& g) {
  FightRecord& f = g.f;
  f.heroHurtTop = 30;
  const i16 k = f.heldKey;
  if (k == 0 || k == Key(g, KeyLeft) || k == Key(g, KeyRight) || k == Key(g, KeyJump)) {
    f.heroHurtTop = 0;
    f.heroCrouching = 0;
    DrawWalkFrame(g);
  } else {
    DrawCrouch(g);
  }
}

void JumpFrame(Game& g) {
  FightRecord& f = g.f;
  if (f.heroJumpPhase == JumpRising) {
    f.heroX += WalkStep * f.heroDirX;
    CameraFollowStep(g);
    f.heroY -= FallStep;
    if (f.heroY <= 50) CameraUpStep(g);
    if (f.heroY < -100) {
      f.heroJumpPhase = JumpFalling;
      CameraDownStep(g);
    }
    PushApart(g, f.heroX + WalkStep * f.heroDirX, f.heroY - FallStep);
    DrawJump(g);
  } else if (f.heroJumpPhase == JumpFalling) {
    // No camera follow while falling.
    f.heroX += WalkStep * f.heroDirX;
    f.heroY += FallStep;
    if (f.heroY <= 50) CameraDownStep(g);
    if (f.heroY >= GroundY) {
      f.heroY = GroundY;
      f.heroJumpPhase = JumpOnGround;
      DrawCrouch(g);
      PlaySound(g, "スチャッ.WAV", WavePlayOn);
    } else {
      PushApart(g, f.heroX + WalkStep * f.heroDirX, f.heroY + FallStep);
      DrawCrouch(g);
    }
  }
}

void NeutralFrame(Game& g) {
  FightRecord& f = g.f;
  // 1.
  f.heroShocked = 0;
  // 2. A crouching hero neither turns, walks, rises nor falls.
  if (f.heroCrouching == 1) {
    CrouchCheck(g);
    return;
  }
  // 3. Facing.
  if (f.heroX < f.oppX) {
    f.heroFacing = 0;
    f.heroShiftX = 0;
  } else {
    f.heroFacing = FacingOffset;
    f.heroShiftX = 30;
  }
  // 4. Direction; walking stops only once he stands beyond 530 or before 0.
  f.heroDirX = i16((f.heldKey == Key(g, KeyRight) && f.heroX < 640 ? 1 : 0) -
                   (f.heldKey == Key(g, KeyLeft) && f.heroX > -100 ? 1 : 0));
  if ((f.heroDirX == 1 && f.heroX > 530) || (f.heroDirX == -1 && f.heroX < 0)) f.heroDirX = 0;
  // 5.
  if (f.heroJumpPhase != JumpOnGround) {
    JumpFrame(g);
    return;
  }
  // 6. Contact: the step that would touch the opponent is refused.
  const int nx = f.heroX + WalkStep * f.heroDirX;
  if (BoxesMeet(nx, f.heroY, f.heroWidth, f.heroHeight, f.oppX, f.oppY, f.oppWidth, f.oppHeight)) {
    f.heroDirX = 0;
    f.heroTouching = 1;
  } else {
    f.heroTouching = 0;
  }
  // 7.
  f.heroX += WalkStep * f.heroDirX;
  CameraFollowStep(g);
  // 8.
  DrawWalkFrame(g);
}

void MoveEndFrame(Game& g) {
  FightRecord& f = g.f;
  // Wipes the move's wide cell, and the shadow and an aura drawn there.
  RestoreBackdrop(g, f.heroX - f.heroShiftX, f.heroY, 130, 110);
  f.heroMoveTicks = 0;
  f.heroMoveStep = 0;
  if (f.heroCrouching == 1) {
    CrouchCheck(g);
  } else if (f.heroJumpPhase != JumpOnGround) {
    JumpFrame(g);
  } else {
    DrawWalkFrame(g);
  }
}

}  // namespace hero

void HeroStep(Game& g) {
  using namespace hero;
  FightRecord& f = g.f;
  // 1. Kumeo's and Vendrel's charge.
  if (OpponentCharging(g)) DrawChargeAura(g, f.oppX, f.oppY, f.oppMoveStep, true);
  // 2.
  DrawShadow(g);
  // 3.
  if (f.heroState == FighterNeutral) {
    NeutralFrame(g);
    return;
  }
  if (f.heroPoseShown == 1) {
    // The last pose of the move was shown on the last frame.
    f.heroPoseShown = 0;
    f.heroState = FighterNeutral;
    MoveEndFrame(g);
    return;
  }
  switch (f.heroState) {
    case FighterPunch:
    case FighterKick: PunchOrKickFrame(g); break;
    case HeroShot: ShotMoveFrame(g); break;
    case HeroSpinKick: SpinKickFrame(g); break;
    case HeroRisingSpin: RisingSpinFrame(g); break;
    case HeroThrow: ThrowFrame(g); break;
    case FighterShocked: ShockedFrame(g); break;
    case FighterHit: HitFrame(g); break;
    case FighterVictory: VictoryFrame(g); break;
    case FighterKO: KnockOutFrame(g); break;
    case FighterTimeOver: TimeOverFrame(g); break;
    case FighterThrown: ThrownFrame(g); break;
    default: break;
  }
}

}  // namespace iv
