#include "tasks/sample_pictures.h"
#include "tasks/intersection.h"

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

namespace {

using tasks::intersection::compute;
using tasks::intersection::Mode;
survey::TaskPicture newPicture(std::string separator, tasks::intersection::Mode mode = tasks::intersection::Mode::forward) {
    return testing_support::intersectionPicture(std::move(separator), mode);
}

// Runs the command as a window does; the error box's text, if it stopped.
std::optional<std::string> run(survey::TaskPicture& picture) { return survey::runCommand(picture, compute); }

using testing_support::Point;
using testing_support::solutionOf;

TEST(Intersection, SampleInForwardModeLetterForLetter) {
    survey::TaskPicture picture = newPicture(",");
    ASSERT_EQ(run(picture), std::nullopt);
    testing_support::expectReport(picture.appended, {
        "Прямая засечка",
        "Пункт(\u0410) Елань X=7020153,8 Y=8526855,4",
        "Горизонтальный уголa PAB =33,4747",
        "Горизонтальный угол A\u0412P=39,4425",
        "Пункт(\u0412) Залудье X=7018153,7 Y=8522105,0",
        "Горизонтальный угол PBC=39,4425",
        "Горизонтальный угол BCP=33,4747",
        "Пункт(\u0421) Озерный X=7020153,8 Y=8517354,6",
        "Определяемый пункт Корба",
        "Координаты по пунктам \u0410\u0412:  X= 7017303,5 Y=8524955,1",
        "Координаты по пунктам \u0412\u0421:  X= 7017303,5 Y=8519254,9",
        "Расхождение по \u0425= 0,0Расхождение по Y= 5700,1",
        "Расхождение координат удовлетворяет требованиям для Большое расхождение координат",
        "Средние координаты:  X=7017303,5 Y=8522105,0",
        "СКП определения места по \u0410\u0412\u0421 M1= 0,35",
        "СКП определения места по \u0410\u0412\u0421 M2= 0,35",
        "Cреднее СКП определения места M= 0,35",
        "При СКП измерения углов теодолитом m= 15 секунд",
    });
    EXPECT_EQ(picture.label, (survey::ClassLabel{"Большое расхождение координат", true, true}));
}

// Combined mode turns the angles at P into station angles in the fields and switches the window to
// forward mode; the report of that run is the combined one, with the errors over the angles at P as
// typed. A second run on the same fields is then a forward run to the same point.
TEST(Intersection, CombinedRewritesTheAnglesSwitchesToForwardAndComputesTheSamePointAgain) {
    survey::TaskPicture picture = newPicture(",", Mode::combined);
    ASSERT_EQ(run(picture), std::nullopt);
    testing_support::expectReport(picture.appended, {
        "Комбинированная засечка",
        "Пункт(\u0410) Елань X=7020153,8 Y=8526855,4",
        "Горизонтальный уголa APB =107,0828",
        "Горизонтальный угол A\u0412P=39,4425",
        "Пункт(\u0412) Залудье X=7018153,7 Y=8522105,0",
        "Горизонтальный угол PBC=39,4425",
        "Горизонтальный угол PCB=107,0828",
        "Пункт(\u0421) Озерный X=7020153,8 Y=8517354,6",
        "Определяемый пункт Корба",
        "Координаты по пунктам \u0410\u0412:  X= 7015600,4 Y=8530664,8",
        "Координаты по пунктам \u0412\u0421:  X= 7015600,4 Y=8513545,2",
        "Расхождение по \u0425= 0,0Расхождение по Y= 17119,6",
        "Расхождение координат удовлетворяет требованиям для Большое расхождение координат",
        "Средние координаты:  X=7015600,4 Y=8522105,0",
        "СКП определения места по \u0410\u0412\u0421 M1= 1,04",
        "СКП определения места по \u0410\u0412\u0421 M2= 1,04",
        "Cреднее СКП определения места M= 1,04",
        "При СКП измерения углов теодолитом m= 15 секунд",
    });
    EXPECT_EQ(picture.text("Edit5"), "107,0828");
    EXPECT_EQ(picture.text("Edit7"), "107,0828");
    EXPECT_EQ(tasks::intersection::mode(picture), Mode::forward);
    EXPECT_TRUE(picture.isChecked("RadioButton1"));
    EXPECT_FALSE(picture.isChecked("RadioButton2"));

    const std::vector<std::string> first = picture.appended;
    picture.appended.clear();
    ASSERT_EQ(run(picture), std::nullopt);
    ASSERT_EQ(picture.appended.size(), 18u);
    EXPECT_EQ(picture.appended[0], "Прямая засечка");
    EXPECT_EQ(picture.appended[2], "Горизонтальный уголa PAB =107,0828");
    EXPECT_EQ(picture.appended[6], "Горизонтальный угол BCP=107,0828");
    for (std::size_t i : {9u, 10u, 11u, 13u}) EXPECT_EQ(picture.appended[i], first[i]) << "line " << i + 1;
    // Forward errors divide by the angles at P derived from the station angles: 1,41 here.
    EXPECT_EQ(picture.appended[16], "Cреднее СКП определения места M= 1,41");
    EXPECT_EQ(picture.text("Edit5"), "107,0828");
    EXPECT_EQ(tasks::intersection::mode(picture), Mode::forward);
}

// The stations on one straight base, P fixed by angles of 45 and 90 degrees, the whole figure turned
// about the origin: both solutions fall on the one point on the left of the directed bases A to B and
// B to C (its mirror image over the base, on the right, is never taken), in both modes.
struct TurnedProblem {
    Real turnDegrees;
    Mode mode;
};

std::string modeName(Mode mode) { return mode == Mode::forward ? "forward" : "combined"; }

void PrintTo(const TurnedProblem& p, std::ostream* os) {
    *os << modeName(p.mode) << " turned by " << testing_support::shortest(p.turnDegrees);
}

class IntersectionConsistentProblem : public testing::TestWithParam<TurnedProblem> {};

TEST_P(IntersectionConsistentProblem, BothSolutionsOnTheLeftOfTheBases) {
    const Real turn = GetParam().turnDegrees * survey::pi / 180;
    const auto turned = [turn](Real x, Real y) {
        return Point{x * std::cos(turn) - y * std::sin(turn), x * std::sin(turn) + y * std::cos(turn)};
    };
    const Point a = turned(0, 200), b = turned(0, 400), c = turned(0, 600), p = turned(200, 400);

    survey::TaskPicture picture = newPicture(",", GetParam().mode);
    const auto set = [&picture](const char* control, Real value) {
        picture.fields[control] = survey::general(value, ",");
    };
    set("Edit8", a.x), set("Edit12", a.y), set("Edit9", b.x), set("Edit13", b.y), set("Edit10", c.x),
        set("Edit14", c.y);
    picture.fields["Edit5"] = "45";
    picture.fields["Edit6"] = "90";
    picture.fields["Edit11"] = "90";
    picture.fields["Edit7"] = "45";
    ASSERT_EQ(run(picture), std::nullopt);
    ASSERT_EQ(picture.appended.size(), 18u);

    for (std::size_t line : {9u, 10u}) {
        const Point solution = solutionOf(picture.appended[line]);
        EXPECT_NEAR(solution.x, p.x, 0.051L) << picture.appended[line];
        EXPECT_NEAR(solution.y, p.y, 0.051L) << picture.appended[line];
    }
    // Left of a direction (dX, dY) in a plan with X north and Y east: dX·(Yp − Ya) − dY·(Xp − Xa) < 0.
    const Point first = solutionOf(picture.appended[9]);
    EXPECT_LT((b.x - a.x) * (first.y - a.y) - (b.y - a.y) * (first.x - a.x), 0);
    EXPECT_EQ(picture.label.text, "AC-0,4");
    EXPECT_FALSE(picture.label.red);
    // Both bases are 0.2 km: M1 = M2 = M.
    EXPECT_EQ(picture.appended[14], "СКП определения места по \u0410\u0412\u0421 M1= 0,04");
    EXPECT_EQ(picture.appended[15], "СКП определения места по \u0410\u0412\u0421 M2= 0,04");
    EXPECT_EQ(picture.appended[16], "Cреднее СКП определения места M= 0,04");
    // In combined mode the typed angles at P equal the station angles here, so the rewrite writes 45.
    EXPECT_EQ(picture.text("Edit5"), "45");
    EXPECT_EQ(picture.text("Edit7"), "45");
}

INSTANTIATE_TEST_SUITE_P(Turns, IntersectionConsistentProblem,
                         testing::Values(TurnedProblem{0, Mode::forward}, TurnedProblem{0, Mode::combined},
                                         TurnedProblem{90, Mode::forward}, TurnedProblem{150, Mode::forward},
                                         TurnedProblem{225, Mode::combined}, TurnedProblem{300, Mode::forward}),
                         [](const testing::TestParamInfo<TurnedProblem>& info) {
                             return modeName(info.param.mode) + "_turned_by_" +
                                    testing_support::numberName(info.param.turnDegrees);
                         });

// Each field in the order the command first reads it: with it and every later field not a number, the
// error names exactly that field.
struct ReadingOrder {
    Mode mode;
    std::vector<std::string> controls;
};

void PrintTo(const ReadingOrder& order, std::ostream* os) { *os << modeName(order.mode); }

class IntersectionReadingOrder : public testing::TestWithParam<ReadingOrder> {};

TEST_P(IntersectionReadingOrder, TheFirstBadFieldIsNamed) {
    testing_support::expectReadingOrder(newPicture(",", GetParam().mode), compute, GetParam().controls, "bad ");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, IntersectionReadingOrder,
    testing::Values(ReadingOrder{Mode::forward, {"Edit6", "Edit8", "Edit5", "Edit9", "Edit13", "Edit12", "Edit7",
                                                 "Edit11", "Edit10", "Edit14", "Edit15"}},
                    ReadingOrder{Mode::combined, {"Edit5", "Edit6", "Edit7", "Edit11", "Edit8", "Edit9", "Edit13",
                                                  "Edit12", "Edit10", "Edit14", "Edit15"}}),
    [](const testing::TestParamInfo<ReadingOrder>& info) { return modeName(info.param.mode); });

// What stays done when a combined run stops: both angles at P are read before either field is written,
// so a bad row P or row C keeps the window as typed and in combined mode; once both fields are written
// the window is in forward mode, whatever fails later.
TEST(Intersection, CombinedRunThatStopsKeepsFieldsAndModeConsistent) {
    survey::TaskPicture badRowP = newPicture(",", Mode::combined);
    badRowP.fields["Edit7"] = "3x";
    EXPECT_EQ(run(badRowP), "'3x' is not a valid floating point value.");
    EXPECT_EQ(badRowP.text("Edit5"), "33,4747");
    EXPECT_EQ(tasks::intersection::mode(badRowP), Mode::combined);

    survey::TaskPicture badCoordinate = newPicture(",", Mode::combined);
    badCoordinate.fields["Edit10"] = "";
    EXPECT_EQ(run(badCoordinate), "'' is not a valid floating point value.");
    EXPECT_EQ(badCoordinate.text("Edit5"), "107,0828");
    EXPECT_EQ(badCoordinate.text("Edit7"), "107,0828");
    EXPECT_EQ(tasks::intersection::mode(badCoordinate), Mode::forward);
    EXPECT_FALSE(badCoordinate.label.visible);
    EXPECT_TRUE(badCoordinate.appended.empty());
}

struct Fault {
    const char* what;
    Mode mode;
    std::vector<std::pair<const char*, const char*>> texts;
    const char* message;
};

void PrintTo(const Fault& f, std::ostream* os) { *os << f.what; }

class IntersectionFault : public testing::TestWithParam<Fault> {};

TEST_P(IntersectionFault, StopsAtItsStepWithNoReportLine) {
    survey::TaskPicture picture = newPicture(",", GetParam().mode);
    for (const auto& [control, text] : GetParam().texts) picture.fields[control] = text;
    EXPECT_EQ(run(picture), GetParam().message);
    EXPECT_TRUE(picture.appended.empty());
    // A command that stops leaves the label as it was, also when it had formed the class already.
    EXPECT_FALSE(picture.label.visible);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntersectionFault,
    testing::Values(
        Fault{"zero angle", Mode::forward, {{"Edit11", "0"}}, survey::divisionByZeroMessage},
        // The cotangent of the zero angle fails before the later field that is not a number is read.
        Fault{"zero angle before a bad coordinate", Mode::forward, {{"Edit5", "0"}, {"Edit9", "x"}},
              survey::divisionByZeroMessage},
        // Station angles of a triangle summing to 180 leave the sight lines parallel: here the two
        // cotangents cancel exactly in the solution.
        Fault{"parallel sight lines", Mode::forward, {{"Edit5", "30"}, {"Edit6", "150"}},
              survey::divisionByZeroMessage},
        // Here they do not quite cancel: the point flies off, and the angle at P of exactly 0 stops the
        // error estimate after the class is formed.
        Fault{"angle at P of zero in the error estimate", Mode::forward, {{"Edit5", "100"}, {"Edit6", "80"}},
              survey::divisionByZeroMessage},
        // An angle at P of 0 in combined mode: the sight lines from B and C are parallel, the point flies
        // off, and the error estimate divides by the squared sine of that angle.
        Fault{"combined angle at P of zero", Mode::combined, {{"Edit7", "0"}, {"Edit11", "90"}},
              survey::divisionByZeroMessage}),
    testing_support::namedByWhat);

}  // namespace
