#pragma once
// Cells painted once and placed twice: the picture on black and its mask
// (black shape on white) come from the same thresholded drawing, so the two
// always agree pixel for pixel.
#include <QImage>
#include <QPainter>
#include <functional>

#include "assets/DorbmpRegions.h"
#include "tools/foundry/Foundry.h"
#include "tools/foundry/kit/Fighter.h"

namespace kit {

// Draws into a cell whose origin is the cell's top-left corner.
using CellDraw = std::function<void(QPainter&)>;

// Renders a drawing into a transparent cell, antialiased inside but with a
// hard silhouette: pixels at least half covered become opaque, the rest
// vanish. Opaque pixels are never pure black. With an outline colour every
// empty pixel touching the shape becomes that colour (the dark rim of a
// 1990s sprite).
QImage RenderCell(int w, int h, const CellDraw& draw, QColor outline = QColor());

// The sides of a cell.
enum CellSide : unsigned { SideTop = 1, SideBottom = 2, SideLeft = 4, SideRight = 8 };

// Renders like RenderCell, but where the shape would touch a side not in
// `mayTouch` the drawing is shrunk, about the sides it may touch (the floor,
// the side a limb strip joins on), until a clear pixel separates them: a
// figure cut by its cell shows a hard straight edge on screen.
QImage RenderInside(int w, int h, const CellDraw& draw, QColor outline, unsigned mayTouch = SideBottom);
// The sides of a cell its picture touches.
unsigned TouchedSides(const QImage& cell);

// A fighter cell: `behind` is drawn first (streaks the body passes in front
// of), then the fighter in the pose, then `extra` over it (glows, flashes),
// all rimmed with the look's outline colour.
QImage FighterCell(int w, int h, const Look& look, const Pose& pose, const CellDraw& extra = {},
                   const CellDraw& behind = {});
// A fighter cell kept off every side but those in mayTouch (the floor).
QImage FighterInside(int w, int h, const Look& look, const Pose& pose, const CellDraw& extra = {},
                     const CellDraw& behind = {}, unsigned mayTouch = SideBottom);

// The cell turned to face the other way.
QImage Mirrored(const QImage& cell);

// Picture on black at pic, mask at mask.
void PlaceSprite(QImage& sheet, const QImage& cell, QPoint pic, QPoint mask);
// Mask only (shadows, dimming): black where the cell is drawn, white elsewhere.
void PlaceMask(QImage& sheet, const QImage& cell, QPoint at);
// An opaque copy: the cell over black.
void PlaceCopy(QImage& sheet, const QImage& cell, QPoint at);

// Places a sprite and names both halves on the contact sheet.
void Sprite(foundry::SheetCanvas& c, const std::string& label, const QImage& cell, QPoint pic, QPoint mask);

// Places a region of the tables: a masked pair, a mask alone or a copy, with
// its label. The cell must be the region's size.
void Place(foundry::SheetCanvas& c, const iv::SheetSprite& r, const QImage& cell, int dx = 0);
// A faced region from a cell drawn facing right: the set at the region's x
// faces right when baseFacesRight (the hero), left otherwise (opponents); the
// set FacingOffset px further right faces the other way.
void PlaceFaced(foundry::SheetCanvas& c, const iv::SheetSprite& r, const QImage& facingRight, bool baseFacesRight);

// A shadow strip of so many rows at its region, with the 13 rows above it
// white: a fighter sunk a step below its ground reads those and casts none.
void PlaceShadow(foundry::SheetCanvas& c, const iv::SheetSprite& strip, int rows);

}  // namespace kit
