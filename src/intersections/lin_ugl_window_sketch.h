#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>

#include "shell/sketch.h"

namespace intersections {

// The 105 × 105 sketch of the linear-angular intersection: the base from A (lower left) to Б (lower
// right), P at the apex, the sides labelled "Da" and "Db", arcs marking the angles at A and at Б.
// It is drawn so that the window's white shapes, in sketch coordinates, hide exactly one mark each.
QPixmap linearAngularSketch(qreal pixelRatio = shell::sketchPixelRatio());

inline constexpr QColor sketchArcColour{0, 0, 255};
inline constexpr QColor sketchDistanceColour{0, 128, 0};
// Where the shape that covers the arc at Б and the one that covers "Db" lie over the sketch.
inline constexpr QRect sketchArcAtBCover{50, 66, 25, 21};
inline constexpr QRect sketchDbCover{68, 32, 25, 21};

}  // namespace intersections
