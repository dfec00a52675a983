#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>

#include "shell/sketch.h"

#include "tasks/linear_angular_form.h"

namespace task_windows {

// The 105 × 105 sketch of the linear-angular intersection: the base from A (lower left) to Б (lower
// right), P at the apex, the sides labelled "Da" and "Db", arcs marking the angles at A and at Б.
// It is drawn so that the window's white shapes, in sketch coordinates, hide exactly one mark each.
QPixmap linearAngularSketch(qreal pixelRatio = shell::sketchPixelRatio());

inline constexpr QColor sketchArcColour{0, 0, 255};
inline constexpr QColor sketchDistanceColour{0, 128, 0};
// Where a white shape of the window lies over the sketch.
constexpr QRect overSketch(survey::Place cover) {
    const survey::Place& sketch = tasks::linear_angular::sketchPlace;
    return QRect(cover.left - sketch.left, cover.top - sketch.top, cover.width, cover.height);
}
// The shape that covers the arc at Б and the one that covers "Db".
inline constexpr QRect sketchArcAtBCover = overSketch(tasks::linear_angular::arcAtBCover);
inline constexpr QRect sketchDbCover = overSketch(tasks::linear_angular::dbCover);

}  // namespace task_windows
