#pragma once
// The people of the bridge, each drawn in its own frame's coordinates
// (walkers and fireworks) or at its place on the stage (spectators).
#include <QPainter>
#include <QRect>

#include "tools/foundry/scenery/Kit.h"

namespace scenery::bridge {

// A spectator whose head and arms lie inside `spot` and change with the
// pose 0..2: clapping, cheering with both arms up, waving. A whole figure
// (`whole`) stands in the spot, feet on its bottom edge, and hops in pose
// 2; otherwise only its upper body is in the spot, and the body below it
// is the same in every pose.
void Spectator(QPainter& p, const QRect& spot, const PersonLook& look, int pose, bool whole);
// The feet of the spectator Spectator() draws for that spot.
double SpectatorFeet(const QRect& spot, bool whole);

// Walkers, frame 0..2 of the stride.
void Woman(QPainter& p, int frame);
void Cat(QPainter& p, int frame);
void GreenMan(QPainter& p, int frame);
void Chubby(QPainter& p, int frame);
void Boxer(QPainter& p, int frame);
void Policeman(QPainter& p, int frame);

// Firework pictures: the rocket, the flash, the first burst, the big bursts
// 0..2 and the fading sparks.
void Rocket(QPainter& p);
void Flash(QPainter& p);
void SmallBurst(QPainter& p);
void BigBurst(QPainter& p, int kind);
void Fading(QPainter& p);

}  // namespace scenery::bridge
