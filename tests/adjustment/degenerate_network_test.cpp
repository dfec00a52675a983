#include <cfenv>
#include <cmath>
#include <gtest/gtest.h>

#include <ostream>
#include <limits>
#include <set>

#include "adjustment/survey_problem.h"

namespace {

using namespace adjustment_testing;
using adjustment::FailureReason;
using adjustment::Network;

constexpr int arithmeticFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

struct DegenerateCase {
    const char* name;
    std::function<Network()> network;
    std::set<FailureReason> reasons;
};

void PrintTo(const DegenerateCase& c, std::ostream* out) { *out << c.name; }

// P on the circle through the known stations: the angles at P stay the same all along the circle.
Network resectionOnTheDangerCircle(PlanePoint startOffset) {
    const PlanePoint centre{1000, 1000};
    const auto onCircle = [&](double bearing) {
        const double radians = bearing * std::numbers::pi / 180;
        return PlanePoint{centre.x + 500 * std::cos(radians), centre.y + 500 * std::sin(radians)};
    };
    return networkOf({{{"A", onCircle(10)}, {"B", onCircle(95)}, {"C", onCircle(170)}, {"E", onCircle(250)},
                          {"P", onCircle(320), false}},
                         {{4, 0, 1, 5}, {4, 1, 2, 5}, {4, 2, 3, 5}},
                         {}},
        startOffset);
}

// P on the line through A and B: both rays run along the base and cross nowhere in particular.
Network intersectionAlongTheBase() {
    return networkOf(
        {{{"A", {0.0, 0.0}}, {"B", {100.0, 0.0}}, {"P", {300.0, 0.0}, false}}, {{0, 1, 2, 3}, {1, 2, 0, 3}}, {}},
        {0.5, 0.5});
}

// Right angles at both ends of the base: the rays are parallel and never meet.
Network intersectionOfParallelRays() {
    Network network;
    const auto a = network.addFixedPoint("A", {0, 0});
    const auto b = network.addFixedPoint("B", {0, 100});
    const auto p = network.addUnknownPoint("P", {80, 50});
    network.addAngle("B-A-P", a, b, p, 270, 3);
    network.addAngle("P-B-A", b, p, a, 270, 3);
    return network;
}

// P on the base between the two stations: the two circles touch, and the distances say nothing across.
Network linearIntersectionOnTheBase() {
    return networkOf({{{"A", {0.0, 0.0}}, {"B", {0.0, 100.0}}, {"P", {0.0, 40.0}, false}}, {}, {{0, 2, 0.01}, {1, 2, 0.01}}});
}

Network withOneObservation(double sigma, double metres = 100) {
    Network network;
    const auto a = network.addFixedPoint("A", {0, 0});
    const auto p = network.addUnknownPoint("P", {100, 0});
    network.addDistance("A-P", a, p, metres, sigma);
    network.addDistance("A-P again", a, p, metres, 0.01);
    return network;
}

const double nan = std::numeric_limits<double>::quiet_NaN();

const DegenerateCase degenerateCases[] = {
    {"ResectionOnTheDangerCircle", [] { return resectionOnTheDangerCircle({}); },
        {FailureReason::singularNormalMatrix}},
    {"ResectionNearTheDangerCircle", [] { return resectionOnTheDangerCircle({1, 1}); },
        {FailureReason::singularNormalMatrix, FailureReason::notSettling}},
    {"IntersectionAlongTheBase", intersectionAlongTheBase, {FailureReason::singularNormalMatrix}},
    {"IntersectionOfParallelRays", intersectionOfParallelRays,
        {FailureReason::singularNormalMatrix, FailureReason::notSettling}},
    {"LinearOnTheBase", linearIntersectionOnTheBase, {FailureReason::singularNormalMatrix}},
    {"NoUnknownPoint",
        [] {
            Network network;
            network.addDistance("A-B", network.addFixedPoint("A", {0, 0}), network.addFixedPoint("B", {3, 4}), 5, 0.01);
            return network;
        },
        {FailureReason::noUnknowns}},
    {"FewerObservationsThanUnknowns",
        [] {
            Network network;
            network.addDistance("A-P", network.addFixedPoint("A", {0, 0}), network.addUnknownPoint("P", {3, 4}), 5, 0.01);
            return network;
        },
        {FailureReason::singularNormalMatrix}},
    {"UnknownPointNotObserved",
        [] {
            Network network = networkOf(linearIntersectionProblem());
            network.addUnknownPoint("Q", {0, 0});
            return network;
        },
        {FailureReason::singularNormalMatrix}},
    {"StartOnAKnownStation",
        [] {
            Network network;
            const auto a = network.addFixedPoint("A", {0, 0});
            const auto b = network.addFixedPoint("B", {0, 100});
            const auto p = network.addUnknownPoint("P", {0, 0});
            network.addDistance("A-P", a, p, 50, 0.01);
            network.addDistance("B-P", b, p, 70, 0.01);
            return network;
        },
        {FailureReason::coincidentPoints}},
    {"ZeroSigma", [] { return withOneObservation(0); }, {FailureReason::invalidInput}},
    {"NegativeSigma", [] { return withOneObservation(-0.01); }, {FailureReason::invalidInput}},
    {"SigmaWhoseWeightOverflows", [] { return withOneObservation(1e-200); }, {FailureReason::invalidInput}},
    {"NotANumberSigma", [] { return withOneObservation(nan); }, {FailureReason::invalidInput}},
    {"NotANumberDistance", [] { return withOneObservation(0.01, nan); }, {FailureReason::invalidInput}},
    {"InfiniteCoordinate",
        [] {
            Network network = networkOf(linearIntersectionProblem());
            network.addFixedPoint("Far", {std::numeric_limits<double>::infinity(), 0});
            return network;
        },
        {FailureReason::invalidInput}},
};

class DegenerateNetwork : public testing::TestWithParam<DegenerateCase> {};

// A network that fixes no point, or gives no numbers to work with, fails with its reason, raises no
// arithmetic fault for the caller to find, and has a line for the report.
TEST_P(DegenerateNetwork, FailsWithItsReason) {
    const Network network = GetParam().network();
    std::feclearexcept(FE_ALL_EXCEPT);
    const auto outcome = adjustment::adjust(network);
    EXPECT_EQ(std::fetestexcept(arithmeticFaults), 0);
    ASSERT_TRUE(std::holds_alternative<adjustment::AdjustmentFailure>(outcome));
    const FailureReason reason = std::get<adjustment::AdjustmentFailure>(outcome).reason;
    EXPECT_TRUE(GetParam().reasons.contains(reason)) << adjustment::reportText(reason);
    EXPECT_TRUE(adjustment::reportText(reason).starts_with("Уравнивание невозможно: "));
}

INSTANTIATE_TEST_SUITE_P(Adjustment, DegenerateNetwork, testing::ValuesIn(degenerateCases),
    [](const testing::TestParamInfo<DegenerateCase>& info) { return info.param.name; });

TEST(Adjustment, KeepsTheCallersFloatingPointFlags) {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_INEXACT);
    adjustment::adjust(resectionOnTheDangerCircle({}));
    adjustment::adjust(networkOf(traverseProblem(), {0.4, 0.4}));
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_INEXACT);
}

TEST(Network, RefusesAPointItDidNotGiveOut) {
    Network network;
    const auto a = network.addFixedPoint("A", {0, 0});
    EXPECT_THROW(network.addDistance("A-?", a, a + 1, 10, 0.01), std::out_of_range);
    EXPECT_THROW(network.addAngle("?-A-A", a, a + 1, a, 10, 5), std::out_of_range);
}

}  // namespace
