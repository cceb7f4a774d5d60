#pragma once
// The creatures of the monster forest, each drawn in its own frame's
// coordinates: the bear walking right, the aeroplane and the far flock in
// the far sky, the flyer and the rabbit heading left.
#include <QPainter>

namespace scenery::forest {

// `usableW`: the bear keeps to the columns left of it.
void Bear(QPainter& p, int frame, int usableW);
void Plane(QPainter& p);
void Flock(QPainter& p, int frame);  // in black
void Flyer(QPainter& p, int frame);
void Rabbit(QPainter& p, int frame);

}  // namespace scenery::forest
