#pragma once
// The maker's logo, an anvil with a spark and the maker's name, as the logo
// intro shows it; the ending's credit shows the same drawing.
#include <QPainter>

#include "assets/FrontRegions.h"

namespace foundry::front {

// Paints the logo into r (305x39 in the intro), on a light ground.
void PaintMakerLogo(QPainter& p, const iv::SheetRect& r);

}  // namespace foundry::front
