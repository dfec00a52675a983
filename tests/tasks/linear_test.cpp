#include "tasks/linear.h"

#include <gtest/gtest.h>

#include "test_names.h"

#include "tasks/command_checks.h"
#include "tasks/solution_point.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "survey/arithmetic_faults.h"
#include "survey/command_runner.h"
#include "survey/number_printing.h"
#include "survey/number_reading.h"
#include "tasks/linear_form.h"
#include "tasks/task_list.h"

namespace {

using tasks::linear::compute;
survey::TaskPicture newPicture(std::string separator) {
    return tasks::newPicture(tasks::linear::entry, std::move(separator));
}

std::optional<std::string> run(survey::TaskPicture& picture) { return survey::runCommand(picture, compute); }

using testing_support::Point;
using testing_support::solutionOf;

// Places stations A, B, C and the distances to P in the fields.
void setProblem(survey::TaskPicture& picture, Point a, Point b, Point c, Real da, Real db, Real dc) {
    const auto set = [&picture](const char* control, Real value) {
        picture.fields[control] = survey::general(value, ",");
    };
    set("Edit6", a.x), set("Edit7", a.y), set("Edit5", b.x), set("Edit8", b.y), set("Edit4", c.x), set("Edit9", c.y);
    set("Edit12", da), set("Edit11", db), set("Edit10", dc);
}

TEST(Linear, SampleLetterForLetter) {
    survey::TaskPicture picture = newPicture(",");
    ASSERT_EQ(run(picture), std::nullopt);
    const std::vector<std::string> expected{
        "Вычисление линейной засечки",
        "Пункт(\u0410) Арусино X=4850000 Y=8448000",
        "Приведенное расстояние \u0410\u0420=5700",
        "Пункт(\u0412) Вязники X=4850000 Y=8444000",
        "Приведенное расстояние \u0412\u0420=4000",
        "Пункт(\u0421) Столбы X=4850000 Y=8440000",
        "Приведенное расстояние \u0421\u0420=5700",
        "Определяемый пункт Орех",
        "Координаты по пунктам \u0410\u0412:  X= 4853999,5 Y=8443938,8",
        "Координаты по пунктам \u0412\u0421:  X= 4853999,5 Y=8444061,3",
        "Расхождение по \u0425= 0,0Расхождение по Y= 122,5",
        "Расхождение координат удовлетворяет требованиям для Большое расхождение координат",
        "Средние координаты:  X=4853999,5 Y=8444000,0",
        "СКП определения места по \u0412\u0421\u0420 M1= 0,99",
        "СКП определения места по \u0410\u0412\u0420 M2= 0,99",
        "Cреднее СКП определения места M= 0,99",
        "При СКП измерения расстояний m= 0,5 метров",
    };
    testing_support::expectReport(picture.appended, expected);
    EXPECT_EQ(picture.label, (survey::ClassLabel{"Большое расхождение координат", true, true}));
}

// The consistent problem with bases not parallel to an axis, turned about the origin: A (0, 0),
// B (300, 400), C (0, 800), distances 400, 300, 400. Both solutions are P (0, 400), on the right of A to B
// and of B to C; the other intersections (384, 112) and (384, 688) are never taken. Both error estimates
// have x = 0.8: 0.5·√2/0.8 prints 0,88.
class LinearConsistentProblem : public testing::TestWithParam<Real> {};

TEST_P(LinearConsistentProblem, BothSolutionsOnTheRightOfTheBases) {
    const Real turn = GetParam() * survey::pi / 180;
    const auto turned = [turn](Real x, Real y) {
        return Point{x * std::cos(turn) - y * std::sin(turn), x * std::sin(turn) + y * std::cos(turn)};
    };
    const Point a = turned(0, 0), b = turned(300, 400), c = turned(0, 800), p = turned(0, 400);
    survey::TaskPicture picture = newPicture(",");
    setProblem(picture, a, b, c, 400, 300, 400);
    ASSERT_EQ(run(picture), std::nullopt);
    ASSERT_EQ(picture.appended.size(), 17u);
    for (std::size_t line : {8u, 9u}) {
        const Point solution = solutionOf(picture.appended[line]);
        EXPECT_NEAR(solution.x, p.x, 0.051L) << picture.appended[line];
        EXPECT_NEAR(solution.y, p.y, 0.051L) << picture.appended[line];
    }
    // Right of a direction (dX, dY) in a plan with X north and Y east: dX·(Yp − Ya) − dY·(Xp − Xa) > 0.
    const Point first = solutionOf(picture.appended[8]);
    EXPECT_GT((b.x - a.x) * (first.y - a.y) - (b.y - a.y) * (first.x - a.x), 0);
    EXPECT_EQ(picture.label.text, "AC-0,4");
    EXPECT_EQ(picture.appended[13], "СКП определения места по \u0412\u0421\u0420 M1= 0,88");
    EXPECT_EQ(picture.appended[14], "СКП определения места по \u0410\u0412\u0420 M2= 0,88");
    EXPECT_EQ(picture.appended[15], "Cреднее СКП определения места M= 0,88");
}

INSTANTIATE_TEST_SUITE_P(Turns, LinearConsistentProblem, testing::Values(0, 37, 90, 180, 250, 333),
                         [](const testing::TestParamInfo<Real>& info) {
                             return "turned_by_" + testing_support::numberName(info.param);
                         });

// Whenever the circles of both pairs meet, the point is at the typed distances from all three stations,
// whatever the directions of the bases; equal distances put the foot of the perpendicular at the middle.
struct Figure {
    const char* what;
    Point a, b, c, p;
};

void PrintTo(const Figure& f, std::ostream* os) { *os << f.what; }

class LinearFigure : public testing::TestWithParam<Figure> {};

TEST_P(LinearFigure, ThePointIsAtTheTypedDistances) {
    const Figure& f = GetParam();
    const auto distance = [](Point from, Point to) { return std::hypot(to.x - from.x, to.y - from.y); };
    survey::TaskPicture picture = newPicture(",");
    setProblem(picture, f.a, f.b, f.c, distance(f.a, f.p), distance(f.b, f.p), distance(f.c, f.p));
    ASSERT_EQ(run(picture), std::nullopt);
    ASSERT_EQ(picture.appended.size(), 17u);
    for (std::size_t line : {8u, 9u}) {
        const Point solution = solutionOf(picture.appended[line]);
        EXPECT_NEAR(solution.x, f.p.x, 0.051L) << picture.appended[line];
        EXPECT_NEAR(solution.y, f.p.y, 0.051L) << picture.appended[line];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, LinearFigure,
    testing::Values(Figure{"bases southward", {5000, 1000}, {2000, 1500}, {-1000, 1000}, {2000, 500}},
                    Figure{"bases westward", {100, 9000}, {-400, 6000}, {200, 3000}, {1500, 6200}},
                    Figure{"equal distances", {0, 0}, {0, 1000}, {0, 2000}, {-500, 1000}},
                    Figure{"large coordinates", {6263553.3, 7619431.7}, {6267973.2, 7621353.2},
                           {6266433.2, 7626342.4}, {6263841.6, 7623411.2}}),
    testing_support::namedByWhat);

TEST(Linear, TheFirstBadFieldInReadingOrderIsNamed) {
    // Only the distance accuracy is read after the check.
    testing_support::expectReadingOrder(
        newPicture(","), compute,
        {"Edit6", "Edit5", "Edit7", "Edit8", "Edit11", "Edit12", "Edit4", "Edit9", "Edit10", "Edit14"}, "bad ");
}

struct Fault {
    const char* what;
    std::vector<std::pair<const char*, const char*>> texts;
    const char* message;
};

void PrintTo(const Fault& f, std::ostream* os) { *os << f.what; }

class LinearFault : public testing::TestWithParam<Fault> {};

TEST_P(LinearFault, StopsAtItsStepWithNoReportLine) {
    survey::TaskPicture picture = newPicture(",");
    for (const auto& [control, text] : GetParam().texts) picture.fields[control] = text;
    EXPECT_EQ(run(picture), GetParam().message);
    EXPECT_TRUE(picture.appended.empty());
    // A command that stops leaves the label as it was, also when it had formed the class already.
    EXPECT_FALSE(picture.label.visible);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinearFault,
    testing::Values(
        // Two stations at one place: the base is zero before the label changes, and the fault comes
        // before the distance that is not a number is read.
        Fault{"A and B coincide", {{"Edit5", "4850000"}, {"Edit8", "8448000"}, {"Edit11", "?"}},
              survey::divisionByZeroMessage},
        Fault{"B and C coincide", {{"Edit4", "4850000"}, {"Edit9", "8444000"}}, survey::divisionByZeroMessage},
        // Circles that do not meet still give a point and a class; the error estimate's arcsine of more
        // than 1 then stops the command before any report line.
        Fault{"base longer than both distances", {{"Edit12", "100"}, {"Edit11", "3000"}},
              survey::invalidOperationMessage},
        Fault{"one circle inside the other", {{"Edit10", "100000"}}, survey::invalidOperationMessage}),
    testing_support::namedByWhat);

}  // namespace
