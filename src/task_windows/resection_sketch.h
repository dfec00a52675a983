#pragma once

#include <QPixmap>

namespace task_windows {

// The 105 × 105 sketch of the resection: P in the middle, A lower left, B upper left, C upper right,
// E lower right, with the angles α, β, γ between the rays from P.
QPixmap resectionSketch();

}  // namespace task_windows
