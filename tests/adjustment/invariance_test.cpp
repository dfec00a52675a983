#include <cmath>
#include <gtest/gtest.h>

#include <ostream>

#include "adjustment/survey_problem.h"

namespace {

using namespace adjustment_testing;
using adjustment::Adjustment;

Adjustment adjusted(const SurveyProblem& problem) {
    auto outcome = adjustment::adjust(networkOf(problem, {0.5, -0.5}));
    EXPECT_TRUE(std::holds_alternative<Adjustment>(outcome));
    return std::get<Adjustment>(std::move(outcome));
}

double bearingDifference(double later, double earlier) {
    return std::remainder(later - earlier, 180.0);
}

void expectSameShapes(const Adjustment& changed, const Adjustment& original) {
    ASSERT_EQ(changed.points.size(), original.points.size());
    for (std::size_t i = 0; i < original.points.size(); ++i) {
        const auto& a = changed.points[i].ellipse;
        const auto& b = original.points[i].ellipse;
        EXPECT_NEAR(a.major, b.major, 1e-7 * b.major) << original.points[i].name;
        EXPECT_NEAR(a.minor, b.minor, 1e-7 * b.minor) << original.points[i].name;
        EXPECT_NEAR(changed.points[i].mP, original.points[i].mP, 1e-7 * original.points[i].mP);
    }
    for (std::size_t i = 0; i < original.observations.size(); ++i) {
        if (!original.observations[i].sigmaResidual) continue;
        EXPECT_NEAR(*changed.observations[i].sigmaResidual, *original.observations[i].sigmaResidual,
            1e-7 * *original.observations[i].sigmaResidual);
    }
}

struct NamedProblem {
    const char* name;
    SurveyProblem problem;
};

void PrintTo(const NamedProblem& c, std::ostream* out) { *out << c.name; }

class WholeProblem : public testing::TestWithParam<NamedProblem> {};

TEST_P(WholeProblem, MovedByMillionsOfMetresKeepsEveryErrorFigure) {
    const Adjustment original = adjusted(GetParam().problem);
    for (const auto& [dx, dy] : {std::pair{-6.2e6, -7.6e6}, std::pair{3e6, 9e6}}) {
        const Adjustment shifted = adjusted(moved(GetParam().problem, dx, dy));
        expectSameShapes(shifted, original);
        for (std::size_t i = 0; i < original.points.size(); ++i) {
            EXPECT_NEAR(shifted.points[i].mX, original.points[i].mX, 1e-7 * original.points[i].mX);
            EXPECT_NEAR(bearingDifference(shifted.points[i].ellipse.bearingDegrees,
                            original.points[i].ellipse.bearingDegrees),
                0, 1e-5);
        }
    }
}

TEST_P(WholeProblem, TurnedKeepsTheEllipsesAndTurnsTheirAxes) {
    const Adjustment original = adjusted(GetParam().problem);
    for (const double degrees : {30.0, 137.0, 250.0}) {
        const Adjustment rotated = adjusted(turned(GetParam().problem, degrees));
        expectSameShapes(rotated, original);
        for (std::size_t i = 0; i < original.points.size(); ++i)
            EXPECT_NEAR(bearingDifference(rotated.points[i].ellipse.bearingDegrees,
                            original.points[i].ellipse.bearingDegrees),
                bearingDifference(degrees, 0), 1e-5)
                << original.points[i].name;
    }
}

INSTANTIATE_TEST_SUITE_P(Adjustment, WholeProblem,
    testing::Values(NamedProblem{"Resection", resectionProblem()},
        NamedProblem{"Linear", linearIntersectionProblem()}, NamedProblem{"Traverse", traverseProblem()}),
    [](const testing::TestParamInfo<NamedProblem>& info) { return info.param.name; });

// Equal distances from three stations 120 degrees apart fix P equally well in every direction.
TEST(Adjustment, SymmetricGeometryGivesACircle) {
    SurveyProblem problem{{{"P", {500.0, 500.0}, false}}, {}, {}};
    for (const double bearing : {20.0, 140.0, 260.0}) {
        const double radians = bearing * std::numbers::pi / 180;
        problem.points.push_back({"S", {500 + 300 * std::cos(radians), 500 + 300 * std::sin(radians)}});
        problem.distances.push_back({0, static_cast<int>(problem.points.size()) - 1, 0.004});
    }
    const Adjustment result = adjusted(problem);
    const auto& ellipse = result.points.at(0).ellipse;
    // Each distance carries weight along its own direction: N = (3/2) / sigma² times the unit matrix.
    EXPECT_NEAR(ellipse.major, 0.004 / std::sqrt(1.5), 1e-10);
    EXPECT_NEAR(ellipse.minor, ellipse.major, 1e-10);
    EXPECT_NEAR(result.points[0].mX, result.points[0].mY, 1e-10);
}

}  // namespace
