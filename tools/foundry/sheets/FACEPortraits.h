#pragma once
// The big portraits of the faces sheet: the hero and the six opponents,
// each a 200x230 bust with a name band at the bottom, drawn on a
// transparent layer so picture and mask come from the same strokes.
#include <QColor>
#include <QImage>
#include <QPainter>

namespace faces {

enum class Who { Dorrik, Viv, Jennifer, Takomatu, Kumeo, Iyokotu, Vendrel };

// Draws the bust of `who` into a 200x230 cell at (0, 0).
void Portrait(QPainter& p, Who who);
// The bust's head alone, scaled to size x size on transparency: the status
// panel's small face and the free-battle thumbnail show it.
QImage Head(Who who, int size);
// His colour: the name band under his portrait, and the ground of his small
// face and of his thumbnail.
QColor Band(Who who);
// The burst behind the VS letters, same cell size.
void VsBurst(QPainter& p);

}  // namespace faces
