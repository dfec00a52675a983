#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "plan/plan_builder.h"
#include "plan/plan_captions.h"
#include "survey/command_runner.h"
#include "tasks/task_list.h"

namespace {

struct Sample {
    std::string task;
    tasks::ChoiceValues choices;
    long long scale;
    std::size_t stations, points, rays, arcs;
};

plan::PlanSheet sheetOf(const survey::NetworkPlan& computed, const std::optional<adjustment::AdjustmentOutcome>& adjusted,
                        plan::SheetFormat format = {}) {
    return plan::makePlanSheet(computed, adjusted, format, "Задача", "17.12.2026", ",");
}

plan::PlanSheet sampleSheet(const Sample& sample, bool leastSquares) {
    const tasks::TaskEntry* task = tasks::findTask(sample.task);
    survey::TaskPicture picture = tasks::newPicture(*task, sample.choices, ",");
    picture.options.leastSquares = leastSquares;
    const auto failure = survey::tryCommand(picture, [&](survey::TaskPicture& p) { task->run(p, sample.choices); });
    EXPECT_FALSE(failure) << (failure ? failure->message : "");
    if (!picture.plan) {
        ADD_FAILURE() << sample.task << " kept no plan";
        return {};
    }
    return sheetOf(*picture.plan, picture.adjustment);
}

bool onMap(const plan::PlanSheet& sheet, plan::Ground point) {
    const plan::Paper2D at = sheet.onSheet(point);
    const plan::SheetRect& map = sheet.layout.map;
    return at.x >= map.left && at.x <= map.right() && at.y >= map.top && at.y <= map.bottom();
}

// What every plan keeps to: every mark on the map, and each magnified thing drawn at a size that can be seen
// but does not swamp the drawing.
void expectSound(const plan::PlanSheet& sheet, const std::string& what) {
    SCOPED_TRACE(what);
    std::vector<plan::Ground> marks;
    for (const auto* list : {&sheet.stations, &sheet.points})
        for (const plan::Mark& mark : *list) marks.push_back(mark.at);
    for (const plan::Ground& mark : marks) {
        EXPECT_TRUE(std::isfinite(mark.x) && std::isfinite(mark.y));
        EXPECT_TRUE(onMap(sheet, mark)) << mark.x << " " << mark.y;
    }
    const double millimetresPerMetre = 1000 / double(sheet.scale);
    if (sheet.solutions && sheet.solutions->inInset && sheet.solutions->factor > 0) {
        const double apart = std::hypot(sheet.solutions->first.x - sheet.solutions->second.x,
                                        sheet.solutions->first.y - sheet.solutions->second.y);
        EXPECT_LT(apart * millimetresPerMetre, 0.3);
        const double magnified = apart * millimetresPerMetre * sheet.solutions->factor;
        EXPECT_GT(magnified, 4.8);
        EXPECT_LE(magnified, 12);
    }
    if (sheet.misclosure && sheet.misclosure->factor > 1) {
        const double drawn = std::hypot(sheet.misclosure->tip.x - sheet.misclosure->end.x,
                                        sheet.misclosure->tip.y - sheet.misclosure->end.y);
        EXPECT_NEAR(drawn, sheet.misclosure->length * sheet.misclosure->factor, 1e-6 * drawn);
        EXPECT_GT(drawn * millimetresPerMetre, 6);
        EXPECT_LE(drawn * millimetresPerMetre, 15);
    }
    for (const plan::Outline& ellipse : sheet.ellipses)
        for (const plan::Ground& vertex : ellipse.vertices) EXPECT_TRUE(std::isfinite(vertex.x) && std::isfinite(vertex.y));
}

const Sample samples[] = {
    {"resection", {}, 100000, 4, 1, 4, 0},
    {"intersection", {}, 50000, 3, 1, 5, 0},
    {"intersection", {{"mode", "combined"}}, 100000, 3, 1, 5, 0},
    {"linear", {}, 50000, 3, 1, 0, 3},
    {"linear-angular", {}, 50000, 2, 1, 3, 2},
    {"linear-angular", {{"variant", "2"}}, 50000, 2, 1, 2, 2},
    {"linear-angular", {{"variant", "3"}}, 50000, 2, 1, 3, 1},
    {"traverse", {}, 100000, 4, 2, 0, 0},
};

std::string whatOf(const Sample& sample) {
    return sample.task + (sample.choices.empty() ? "" : " " + sample.choices.begin()->second);
}

TEST(PlanOfSamples, EachTaskDrawsItsStationsPointAndMeasurementsAtAScaleThatHoldsThem) {
    for (const Sample& sample : samples) {
        const std::string what = whatOf(sample);
        for (const bool leastSquares : {false, true}) {
            const plan::PlanSheet sheet = sampleSheet(sample, leastSquares);
            EXPECT_EQ(sheet.scale, sample.scale) << what;
            EXPECT_EQ(sheet.stations.size(), sample.stations) << what;
            EXPECT_EQ(sheet.points.size(), sample.points) << what;
            EXPECT_EQ(sheet.rays.size(), sample.rays) << what;
            EXPECT_EQ(sheet.arcs.size(), sample.arcs) << what;
            EXPECT_EQ(sheet.ellipses.size(), leastSquares ? sample.points : 0) << what;
            EXPECT_EQ(sheet.solutions.has_value(), sample.task != "traverse") << what;
            EXPECT_EQ(sheet.misclosure.has_value(), sample.task == "traverse") << what;
            expectSound(sheet, what);
        }
    }
}

TEST(PlanOfSamples, TheResectionsSolutionsGoToAnInsetAndItsEllipseIsMagnified) {
    const plan::PlanSheet sheet = sampleSheet({"resection", {}, 0, 0, 0, 0, 0}, true);
    ASSERT_TRUE(sheet.solutions);
    EXPECT_TRUE(sheet.solutions->inInset);
    EXPECT_EQ(sheet.solutions->factor, 5000);
    EXPECT_EQ(sheet.ellipseFactor, 2000);
    EXPECT_EQ(plan::solutionsCaption(*sheet.solutions), "Решения пункта Рудная (Р): расхождение увеличено в 5000 раз");
    EXPECT_EQ(sheet.title.points, std::vector<std::string>{"Рудная (Р)"});
}

double paperMillimetres(const plan::PlanSheet& sheet, double metres) { return metres * 1000 / double(sheet.scale); }

// The same plan at smaller scales: what is drawn to scale stays, what is drawn at a size on paper is sized
// again for the new scale.
TEST(PlanOfSamples, AtASmallerScaleWhatIsMagnifiedIsSizedAgain) {
    for (const Sample& sample : samples) {
        const plan::PlanSheet sheet = sampleSheet(sample, true);
        long long scale = sheet.scale;
        for (int smaller = 1; smaller <= 3; ++smaller) {
            scale = plan::nextSmallerScale(scale);
            const std::string what = whatOf(sample) + " at 1:" + std::to_string(scale);
            const plan::PlanSheet scaled = plan::atScale(sheet, scale);
            EXPECT_EQ(scaled.scale, scale) << what;
            expectSound(scaled, what);
            EXPECT_EQ(scaled.rays.size(), sheet.rays.size()) << what;
            EXPECT_EQ(scaled.stations.size(), sheet.stations.size()) << what;
            ASSERT_EQ(scaled.arcs.size(), sheet.arcs.size()) << what;
            for (std::size_t k = 0; k < sheet.arcs.size(); ++k) {
                const plan::Arc& arc = scaled.arcs[k];
                EXPECT_EQ(arc.centre, sheet.arcs[k].centre) << what;
                EXPECT_NEAR(arc.fromBearing + arc.toBearing, sheet.arcs[k].fromBearing + sheet.arcs[k].toBearing, 1e-9)
                    << what;
                const double halfOnPaper = paperMillimetres(scaled, arc.radius * (arc.toBearing - arc.fromBearing) / 2 *
                                                                        std::numbers::pi / 180);
                EXPECT_TRUE(std::abs(halfOnPaper - 10) < 1e-6 || std::abs(arc.toBearing - arc.fromBearing - 60) < 1e-9)
                    << what << ": " << halfOnPaper;
            }
            // The largest ellipse as large on paper as a rounded factor makes it: above 8/2.5 mm, at most 8.
            double largest = 0;
            for (const plan::Outline& ellipse : scaled.ellipses) {
                plan::Ground centre;
                for (const plan::Ground& vertex : ellipse.vertices) {
                    centre.x += vertex.x / double(ellipse.vertices.size());
                    centre.y += vertex.y / double(ellipse.vertices.size());
                }
                for (const plan::Ground& vertex : ellipse.vertices)
                    largest = std::max(largest, std::hypot(vertex.x - centre.x, vertex.y - centre.y));
            }
            ASSERT_FALSE(scaled.ellipses.empty()) << what;
            EXPECT_GT(scaled.ellipseFactor, sheet.ellipseFactor) << what;
            EXPECT_GT(paperMillimetres(scaled, largest), 8 / 2.5) << what;
            EXPECT_LE(paperMillimetres(scaled, largest), 8 + 1e-9) << what;
            if (scaled.misclosure) {
                const plan::Misclosure& before = *sheet.misclosure;
                const plan::Misclosure& after = *scaled.misclosure;
                const double cross = (before.tip.x - before.end.x) * (after.tip.y - after.end.y) -
                                     (before.tip.y - before.end.y) * (after.tip.x - after.end.x);
                EXPECT_NEAR(cross, 0, 1e-6) << what;
                EXPECT_GT(after.factor, before.factor) << what;
            }
        }
    }
}

// Networks made by hand for geometry no sample has.
struct OddNetwork {
    std::string what;
    std::vector<adjustment::PlanePoint> stations;
    adjustment::PlanePoint point;
    long long scale;
};

TEST(PlanOfOddGeometry, TheDrawingFitsAndNothingIsDrawnAtANonFiniteNumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<OddNetwork> networks{
        {"stations a metre apart", {{100, 100}, {101, 100}, {100, 101}}, {100.4, 100.3}, 500},
        {"every point on one line", {{0, 0}, {0, 500}, {0, 1000}}, {0, 1500}, 10000},
        {"coordinates of 10^7 m", {{1e7, 1e7}, {1e7 + 300, 1e7}, {1e7, 1e7 + 400}}, {1e7 + 120, 1e7 + 130}, 5000},
        {"a station at NaN", {{0, 0}, {nan, 5}, {300, 0}}, {150, 200}, 5000},
        {"one point only", {}, {5, 5}, 500},
    };
    for (const OddNetwork& odd : networks) {
        survey::NetworkPlan computed;
        std::vector<adjustment::PointId> ids;
        for (std::size_t i = 0; i < odd.stations.size(); ++i)
            ids.push_back(computed.network.addFixedPoint("S" + std::to_string(i), odd.stations[i]));
        const auto p = computed.network.addUnknownPoint("P", odd.point);
        for (std::size_t i = 0; i < ids.size(); ++i) computed.network.addDistance("d", ids[i], p, 100, 0.01);
        if (ids.size() >= 2) computed.network.addAngle("a", p, ids[0], ids[1], 45, 10);
        computed.solutions = survey::TwoSolutions{odd.point, {odd.point.x + 1e-4, odd.point.y}};
        const plan::PlanSheet sheet = sheetOf(computed, std::nullopt);
        EXPECT_EQ(sheet.scale, odd.scale) << odd.what;
        expectSound(sheet, odd.what);
        for (const plan::Line& ray : sheet.rays)
            EXPECT_TRUE(std::isfinite(ray.from.y) && std::isfinite(ray.to.y)) << odd.what;
        for (const plan::Arc& arc : sheet.arcs) EXPECT_TRUE(std::isfinite(arc.centre.x)) << odd.what;
    }
}

TEST(PlanOfOddGeometry, ATraverseFortyKilometresLongFitsAtTheScaleOfSurveyMaps) {
    survey::NetworkPlan computed;
    auto& network = computed.network;
    std::vector<adjustment::PointId> course{network.addFixedPoint("Н", {-1000, 0}), network.addFixedPoint("1", {0, 0})};
    for (int k = 1; k < 8; ++k)
        course.push_back(network.addUnknownPoint(std::to_string(k + 1), {k * 5000.0, 1000.0 * (k % 2)}));
    course.push_back(network.addFixedPoint("К", {40000, 0}));
    course.push_back(network.addFixedPoint("О", {41000, 0}));
    computed.course = survey::TraverseCourse{course, {0.3, -0.4}};
    for (const auto& [format, scale] : {std::pair{plan::SheetFormat{plan::Paper::a4, plan::Orientation::landscape}, 500000L},
                                        {plan::SheetFormat{plan::Paper::a4, plan::Orientation::portrait}, 500000L},
                                        {plan::SheetFormat{plan::Paper::a3, plan::Orientation::portrait}, 200000L}}) {
        const plan::PlanSheet sheet = sheetOf(computed, std::nullopt, format);
        EXPECT_EQ(sheet.scale, scale) << plan::nameOf(format);
        expectSound(sheet, std::string(plan::nameOf(format)));
        ASSERT_EQ(sheet.traverse.size(), 1u);
        EXPECT_EQ(sheet.traverse[0].size(), 9u);
        EXPECT_EQ(sheet.directions.size(), 2u);
        ASSERT_TRUE(sheet.misclosure);
        EXPECT_DOUBLE_EQ(sheet.misclosure->length, 0.5);
        EXPECT_EQ(sheet.misclosure->end, (plan::Ground{40000, 0}));
    }
}

TEST(PlanScale, TheSmallestStandardScaleThatHoldsTheDrawing) {
    struct Case {
        double width, height;
        long long scale;
    };
    // A map area of 200 × 100 mm.
    for (const Case& c : {Case{0, 0, 500}, {100, 50, 500}, {100.1, 50, 1000}, {150, 80, 1000}, {1000, 10, 5000},
                          {2000, 500, 10000}, {4000, 1000, 25000}, {20000, 1, 100000}, {20001, 1, 200000},
                          {1e5, 1, 500000}, {1e6, 1e6, 10000000}})
        EXPECT_EQ(plan::smallestScaleThatFits(c.width, c.height, 200, 100), c.scale) << c.width << " x " << c.height;
}

TEST(PlanScale, TheNextSmallerScaleFollowsTheSameOrder) {
    for (const auto& [scale, next] : {std::pair{500LL, 1000LL}, {1000, 2000}, {10000, 25000}, {25000, 50000},
                                      {100000, 200000}, {200000, 500000}, {500000, 1000000}, {1000000, 2000000},
                                      {1234, 2000}, {1, 500}})
        EXPECT_EQ(plan::nextSmallerScale(scale), next) << scale;
}

TEST(PlanCaptions, FactorsScalesAndTheirWords) {
    EXPECT_EQ(plan::roundFactor(0.3), 1);
    EXPECT_EQ(plan::roundFactor(1.9), 1);
    EXPECT_EQ(plan::roundFactor(4.99), 2);
    EXPECT_EQ(plan::roundFactor(5), 5);
    EXPECT_EQ(plan::roundFactor(123456), 100000);
    EXPECT_EQ(plan::roundFactor(std::numeric_limits<double>::infinity()), 1);
    EXPECT_EQ(plan::scaleCaption(1000), "Масштаб 1:1000");
    EXPECT_EQ(plan::scaleCaption(25000), "Масштаб 1:25 000");
    EXPECT_EQ(plan::scaleCaption(1000000), "Масштаб 1:1 000 000");
    EXPECT_EQ(plan::ellipsesCaption(2), "Эллипсы ошибок увеличены в 2 раза");
    EXPECT_EQ(plan::ellipsesCaption(20000), "Эллипсы ошибок увеличены в 20 000 раз");
    EXPECT_EQ(plan::ellipsesCaption(1), "Эллипсы ошибок в масштабе плана");
    EXPECT_EQ(plan::misclosureCaption({{}, {}, 0.1234, 50}, "."), "Невязка fs=0.123 м увеличена в 50 раз");
    EXPECT_EQ(plan::pointsCaption({"", {"1", "2"}, ""}), "Пункты: 1, 2");
}

}  // namespace
