#pragma once

#include <QPixmap>
#include <functional>

class QPainter;

namespace shell {

// The device pixels per pixel that sketches are drawn at: the highest of the screens', so that at a
// display scale of 1.5 or 2 a sketch is drawn sharp rather than enlarged.
qreal sketchPixelRatio();

// A white 105 × 105 picture for a sketch, at `pixelRatio` device pixels per pixel; a painter on it draws
// in the sketch's own 105 × 105 coordinates.
QPixmap blankSketch(qreal pixelRatio);

// A task window's 105 × 105 sketch: a white picture drawn by `draw` with antialiasing and the window
// font at `fontPixels` pixels.
QPixmap drawSketch(int fontPixels, const std::function<void(QPainter&)>& draw,
                   qreal pixelRatio = sketchPixelRatio());

}  // namespace shell
