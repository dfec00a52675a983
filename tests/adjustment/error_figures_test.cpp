#include <cmath>
#include <numbers>
#include <gtest/gtest.h>

#include "adjustment/chi_square.h"
#include "adjustment/error_ellipse.h"

namespace {

struct ChiSquareCase {
    int degreesOfFreedom;
    double lower;
    double upper;
};

// Quantiles 0.025 and 0.975 of chi-square from printed tables; with 2 degrees of freedom they are
// -2 ln(1 - p) exactly.
TEST(ChiSquareBounds, MatchTheTabulatedQuantiles) {
    const ChiSquareCase cases[] = {
        {1, 0.000982069, 5.023886},
        {2, -2 * std::log(0.975), -2 * std::log(0.025)},
        {5, 0.831212, 12.832502},
        {10, 3.246973, 20.483177},
        {30, 16.790772, 46.979242},
    };
    for (const ChiSquareCase& c : cases) {
        const adjustment::ChiSquareBounds bounds = adjustment::chiSquareBounds(c.degreesOfFreedom, 0.95);
        EXPECT_NEAR(bounds.lower, c.lower, 1e-6 * c.lower) << c.degreesOfFreedom;
        EXPECT_NEAR(bounds.upper, c.upper, 1e-6 * c.upper) << c.degreesOfFreedom;
    }
}

struct EllipseCase {
    double varianceX;
    double covarianceXY;
    double varianceY;
    double major;
    double minor;
    double bearing;
};

// Covariances built from known axes: a = 3, b = 1 along the bearings 30 and 150 degrees give
// qxx = 9 cos² + sin² = 7, qyy = 3 and qxy = ±8 cos 30° sin 30°.
TEST(StandardErrorEllipse, HasTheAxesAndBearingOfItsCovariance) {
    const double q = 8 * std::cos(std::numbers::pi / 6) * std::sin(std::numbers::pi / 6);
    const EllipseCase cases[] = {
        {4, 0, 1, 2, 1, 0},
        {1, 0, 4, 2, 1, 90},
        {7, q, 3, 3, 1, 30},
        {7, -q, 3, 3, 1, 150},
        {3, q, 7, 3, 1, 60},
        {2, 0, 2, std::sqrt(2.0), std::sqrt(2.0), 0},
    };
    for (const EllipseCase& c : cases) {
        const auto ellipse = adjustment::standardErrorEllipse(c.varianceX, c.covarianceXY, c.varianceY);
        EXPECT_NEAR(ellipse.major, c.major, 1e-12) << c.bearing;
        EXPECT_NEAR(ellipse.minor, c.minor, 1e-12) << c.bearing;
        EXPECT_NEAR(ellipse.bearingDegrees, c.bearing, 1e-9) << c.bearing;
    }
}

}  // namespace
