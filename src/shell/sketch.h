#pragma once

#include <QPixmap>
#include <functional>

class QPainter;

namespace shell {

// A task window's 105 × 105 sketch: a white picture drawn by `draw` with antialiasing and the window
// font at `fontPixels` pixels.
QPixmap drawSketch(int fontPixels, const std::function<void(QPainter&)>& draw);

}  // namespace shell
