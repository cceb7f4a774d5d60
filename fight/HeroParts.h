#pragma once
// The pieces of HeroStep, spread over the hero's files: movement and camera,
// attacks and special moves, reactions and round-end poses.
#include "fight/Hero.h"

namespace iv::hero {

// Keys of KeyTable, and the hero's forward and back keys by his facing.
inline i16 Key(const Game& g, KeyAction a) { return g.c.KeyTable[a]; }
inline i16 ForwardKey(const Game& g) { return Key(g, g.f.heroFacing == 0 ? KeyRight : KeyLeft); }
inline i16 BackKey(const Game& g) { return Key(g, g.f.heroFacing == 0 ? KeyLeft : KeyRight); }
// +1 facing right, -1 facing left.
inline i16 Forwards(const FightRecord& f) { return f.heroFacing == 0 ? 1 : -1; }

// One 30-px step up, held at -32768 rather than wrapping round: spins
// started again and again from a crouch held in the air climb without end.
inline i16 Rise(i16 y) { return SaturatingAdd(y, -FallStep); }

// Movement (HeroMove.cpp).
void NeutralFrame(Game& g);
void CrouchCheck(Game& g);
void JumpFrame(Game& g);
void MoveEndFrame(Game& g);
void DrawWalkPicture(Game& g);  // draws heroWalkFrame
void DrawWalkFrame(Game& g);    // draws heroWalkFrame, then advances it while walking
void CameraFollowStep(Game& g);
void CameraUpStep(Game& g);
void CameraDownStep(Game& g);
void PushApart(Game& g, int nx, int ny);
void RestoreBackdrop(Game& g, int x, int y, int w, int h);

// Attacks and special moves (HeroAttacks.cpp).
void PunchOrKickFrame(Game& g);
void ShotMoveFrame(Game& g);
void SpinKickFrame(Game& g);
void RisingSpinFrame(Game& g);
void ThrowFrame(Game& g);

// Reactions and round-end poses (HeroReactions.cpp).
void HitFrame(Game& g);
void ShockedFrame(Game& g);
void ThrownFrame(Game& g);
void KnockOutFrame(Game& g);
void VictoryFrame(Game& g);
void TimeOverFrame(Game& g);

}  // namespace iv::hero
