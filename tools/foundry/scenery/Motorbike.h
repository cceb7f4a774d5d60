#pragma once
// A rider on a sports motorbike, for the night street's two crossing
// bikes: drawn in a w x h frame, facing `dir` (-1 left, 1 right), wheels
// turning with `frame`.
#include <QColor>
#include <QPainter>

namespace scenery {

struct BikeLook {
  QColor body, helmet, jacket, legs = QColor(40, 50, 90);
};
void Motorbike(QPainter& p, double w, double h, int dir, const BikeLook& look, int frame);

}  // namespace scenery
