#pragma once

#include <cmath>
#include <numbers>
#include <string>

#include "adjustment/adjustment.h"
#include "plan/plan_builder.h"
#include "survey/network_plan.h"

// Small networks of the kinds the tasks compute, and their plans, for the plot tests.
namespace plot_samples {

inline constexpr plan::SheetFormat a4Landscape{plan::Paper::a4, plan::Orientation::landscape};

inline double bearing(adjustment::PlanePoint from, adjustment::PlanePoint to) {
    const double degrees = std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

// The angle at `station` turned clockwise from `back` to `forward`, as it was measured.
inline void addExactAngle(adjustment::Network& network, adjustment::PointId station, adjustment::PointId back,
                          adjustment::PointId forward) {
    const auto& points = network.points();
    double angle = bearing(points[station].position, points[forward].position) -
                   bearing(points[station].position, points[back].position);
    if (angle < 0) angle += 360;
    network.addAngle("angle", station, back, forward, angle, 5);
}

inline void addExactDistance(adjustment::Network& network, adjustment::PointId from, adjustment::PointId to) {
    const auto& points = network.points();
    const double metres = std::hypot(points[to].position.x - points[from].position.x,
                                     points[to].position.y - points[from].position.y);
    network.addDistance("distance", from, to, metres, 0.01);
}

// A resection of the point Р15 from three stations, with a distance to one of them; the two solutions
// `apart` metres from each other on the north.
inline survey::NetworkPlan resectionPlan(double apart = 0.006) {
    survey::NetworkPlan computed;
    adjustment::Network& network = computed.network;
    const auto a = network.addFixedPoint("Гора", {6065310.42, 4311820.17});
    const auto b = network.addFixedPoint("Лес", {6065470.88, 4312215.03});
    const auto c = network.addFixedPoint("Мост", {6065085.50, 4312330.74});
    const adjustment::PlanePoint mean{6065260.12, 4312105.66};
    const auto p = network.addUnknownPoint("Р15", mean);
    addExactAngle(network, p, a, b);
    addExactAngle(network, p, b, c);
    addExactDistance(network, c, p);
    computed.solutions = survey::TwoSolutions{{mean.x + apart / 2, mean.y}, {mean.x - apart / 2, mean.y}};
    return computed;
}

// A traverse from Т1 (direction from Т0) through the new points 1, 2, 3 to Т4 (direction to Т5), with
// angles and distances measured along it and a misclosure of a few centimetres.
inline survey::NetworkPlan traversePlan() {
    survey::NetworkPlan computed;
    adjustment::Network& network = computed.network;
    const auto t0 = network.addFixedPoint("Т0", {2000.00, 1000.00});
    const auto t1 = network.addFixedPoint("Т1", {1850.00, 1060.00});
    const auto n1 = network.addUnknownPoint("1", {1880.40, 1240.15});
    const auto n2 = network.addUnknownPoint("2", {1795.72, 1410.63});
    const auto n3 = network.addUnknownPoint("3", {1860.06, 1580.90});
    const auto t4 = network.addFixedPoint("Т4", {1790.33, 1745.28});
    const auto t5 = network.addFixedPoint("Т5", {1655.00, 1850.00});
    const adjustment::PointId course[] = {t0, t1, n1, n2, n3, t4, t5};
    for (std::size_t k = 1; k + 1 < std::size(course); ++k) addExactAngle(network, course[k], course[k - 1], course[k + 1]);
    for (std::size_t k = 1; k + 2 < std::size(course); ++k) addExactDistance(network, course[k], course[k + 1]);
    computed.course = survey::TraverseCourse{{t0, t1, n1, n2, n3, t4, t5}, {0.042, -0.031}};
    return computed;
}

inline plan::PlanSheet sheetOf(const survey::NetworkPlan& computed, const std::string& task,
                               plan::SheetFormat format = a4Landscape, bool withEllipses = false) {
    std::optional<adjustment::AdjustmentOutcome> adjusted;
    if (withEllipses) adjusted = adjustment::adjust(computed.network);
    return plan::makePlanSheet(computed, adjusted, format, task, "17.12.2026", ",");
}

inline plan::PlanSheet resectionSheet(plan::SheetFormat format = a4Landscape) {
    return sheetOf(resectionPlan(), "ОБРАТНАЯ ЗАСЕЧКА", format);
}

inline plan::PlanSheet traverseSheet(plan::SheetFormat format = a4Landscape) {
    return sheetOf(traversePlan(), "ТЕОДОЛИТНЫЙ ХОД", format, true);
}

}  // namespace plot_samples
