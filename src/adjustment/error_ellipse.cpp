#include "adjustment/error_ellipse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "adjustment/double_math.h"

namespace adjustment {

// The eigenvalues of [qxx qxy; qxy qyy] are their mean plus and minus half of h = hypot(qxx - qyy, 2 qxy),
// and the major axis turns from X by half of atan2(2 qxy, qxx - qyy).
ErrorEllipse standardErrorEllipse(double varianceX, double covarianceXY, double varianceY) {
    const double mean = (varianceX + varianceY) / 2;
    const double halfDifference = hypotD(varianceX - varianceY, 2 * covarianceXY) / 2;
    // Rounding may leave a vanishing eigenvalue just below zero.
    const double larger = std::max(mean + halfDifference, 0.0);
    const double smaller = std::max(mean - halfDifference, 0.0);
    ErrorEllipse ellipse{std::sqrt(larger), std::sqrt(smaller), 0};
    // Axes closer than rounding of the covariance can tell apart make a circle, with no major direction.
    const double scale = std::abs(varianceX) + std::abs(varianceY);
    if (larger - smaller <= 1e-12 * scale) return ellipse;
    double bearing = atan2D(2 * covarianceXY, varianceX - varianceY) / 2 * 180 / std::numbers::pi;
    if (bearing < 0) bearing += 180;
    if (bearing >= 180) bearing -= 180;
    ellipse.bearingDegrees = bearing;
    return ellipse;
}

}  // namespace adjustment
