#include <gtest/gtest.h>

#include <ostream>

#include "adjustment/survey_problem.h"

namespace {

using namespace adjustment_testing;
using adjustment::Adjustment;

struct ExactCase {
    const char* name;
    SurveyProblem problem;
    int redundancy;
};

void PrintTo(const ExactCase& c, std::ostream* out) { *out << c.name; }

class ExactObservations : public testing::TestWithParam<ExactCase> {};

// Observations computed from the true points leave nothing to distribute: a start 1 m off comes back to
// the true points, with no residuals. With no residual left Gauss-Newton converges quadratically, so the
// points come back far closer than the 0.01 mm that stops the iterations.
TEST_P(ExactObservations, GiveTheTruePointsBackFromAStartOneMetreOff) {
    const SurveyProblem& problem = GetParam().problem;
    for (const PlanePoint offset : {PlanePoint{1, 0}, PlanePoint{-0.6, 0.8}}) {
        const auto outcome = adjustment::adjust(networkOf(problem, offset));
        ASSERT_TRUE(std::holds_alternative<Adjustment>(outcome));
        const Adjustment& result = std::get<Adjustment>(outcome);
        EXPECT_EQ(result.redundancy, GetParam().redundancy);
        EXPECT_EQ(result.observationCount, static_cast<int>(problem.angles.size() + problem.distances.size()));
        EXPECT_GE(result.iterations, 2);
        EXPECT_LE(result.iterations, 5);
        std::size_t unknown = 0;
        for (const SurveyedPoint& point : problem.points) {
            if (point.fixed) continue;
            ASSERT_LT(unknown, result.points.size());
            const auto& adjusted = result.points[unknown++];
            EXPECT_EQ(adjusted.name, point.name);
            EXPECT_NEAR(adjusted.position.x, point.truth.x, 1e-6) << point.name;
            EXPECT_NEAR(adjusted.position.y, point.truth.y, 1e-6) << point.name;
            EXPECT_GT(adjusted.mP, 0);
        }
        EXPECT_EQ(unknown, result.points.size());
        for (const auto& observation : result.observations) {
            EXPECT_NEAR(observation.residual, 0, 1e-5 * observation.sigma) << observation.name;
            EXPECT_NEAR(observation.adjusted, observation.measured, 1e-7) << observation.name;
        }
        EXPECT_NEAR(result.weightedSquareSum, 0, 1e-10);
        if (result.redundancy > 0) {
            ASSERT_TRUE(result.sigma0.has_value());
            EXPECT_NEAR(*result.sigma0, 0, 1e-5);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Adjustment, ExactObservations,
    testing::Values(ExactCase{"Resection", resectionProblem(), 1},
        ExactCase{"Intersection", intersectionProblem(), 0},
        ExactCase{"Linear", linearIntersectionProblem(), 1},
        ExactCase{"Traverse", traverseProblem(), 3}),
    [](const testing::TestParamInfo<ExactCase>& info) { return info.param.name; });

// With no redundancy nothing checks an observation: there is no sigma0, no global test and no
// standardized residual.
TEST(Adjustment, WithoutRedundancyNoObservationIsChecked) {
    const auto outcome = adjustment::adjust(networkOf(intersectionProblem(), {0.3, -0.2}));
    ASSERT_TRUE(std::holds_alternative<Adjustment>(outcome));
    const Adjustment& result = std::get<Adjustment>(outcome);
    EXPECT_FALSE(result.sigma0.has_value());
    EXPECT_FALSE(result.globalTest.has_value());
    for (const auto& observation : result.observations) {
        EXPECT_FALSE(observation.sigmaResidual.has_value());
        EXPECT_FALSE(observation.standardizedResidual.has_value());
        EXPECT_FALSE(observation.flagged);
    }
}

}  // namespace
