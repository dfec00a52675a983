/*
 * Checks the figures, verdicts and printed lines of the survey acceptance checks. Traverse, danger
 * circle and intersection angle functions produce Check values, which the tests either inspect
 * directly or turn into report lines with checkLines. Where rounding decides the verdict,
 * judgeAsPrinted has to run before checkLines and with the same angle format. Tests of degenerate
 * geometry also clear the floating-point flags before the call and read them after it, so a
 * division by zero is caught even when the result looks right.
 */
#include "survey/acceptance_checks.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>
#include <vector>

namespace survey {
namespace {

// Returns a reference into checks, so the vector must outlive its use; a temporary vector will do
// only if the Check is copied within the same full expression. A missing name throws and so fails
// the test, instead of comparing against some default.
const Check& named(const std::vector<Check>& checks, std::string_view name) {
    for (const Check& check : checks)
        if (check.name == name) return check;
    throw std::runtime_error("no check " + std::string(name));
}

// The flags are sticky and stay set until cleared, so a caller must clear them before the code
// under test. Inexact results are normal in this arithmetic and are not counted.
bool faultPending() { return std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW) != 0; }

// The sign of the misclosure does not matter, and the limit itself passes: four angles at 1:5000
// allow 20″√4 = 40″, so 40,0″ is accepted and 40,1″ is not. Classes 1:3000 and 1:1000 share the
// 60″ factor.
TEST(AcceptanceChecks, AngularMisclosureAgainstTheClassTolerance) {
    struct Row {
        Real seconds;
        int angles;
        int relativeError;
        bool ok;
    };
    // 20″√5 = 44,72″ and 60″√5 = 134,16″; closed and open traverses share the rule.
    const Row rows[] = {
        {44.7L, 5, 5000, true},    {44.8L, 5, 5000, false},  {-44.7L, 5, 5000, true}, {-44.8L, 5, 5000, false},
        {134.1L, 5, 3000, true},   {134.3L, 5, 3000, false}, {134.1L, 5, 1000, true}, {-134.3L, 5, 1000, false},
        {40.0L, 4, 5000, true},    {40.1L, 4, 5000, false},  {0, 2, 5000, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(double(row.seconds)) + "\" of " + std::to_string(row.angles));
        // The rows are in seconds, while traverseChecks takes the angular misclosure in degrees.
        const std::vector<Check> checks = traverseChecks(row.seconds / 3600, row.angles, 0, 0, 1000, row.relativeError);
        EXPECT_EQ(named(checks, "angular_misclosure").ok, row.ok);
    }
}

TEST(AcceptanceChecks, RelativeMisclosureAgainstTheChosenRelativeError) {
    struct Row {
        Real fx, fy, perimeter;
        int relativeError;
        bool ok;
        std::string_view line;
    };
    // The denominator is the perimeter over √(fx² + fy²), cut down to a whole number: 0,12 and
    // 0,16 give 0,2 m, and 1000 / 0,2 = 5000 passes, while 1500 / 0,50804 = 2952,55 prints as
    // 2952. With a zero perimeter, no misclosure still passes, but any real one has no ratio,
    // prints a dash and fails.
    const Row rows[] = {
        {0.12L, 0.16L, 1000, 5000, true, "Относительная невязка= 1:5000  допуск 1:5000  допустимо"},
        {0.12L, 0.1601L, 1000, 5000, false, "Относительная невязка= 1:4998  допуск 1:5000  недопустимо"},
        {0.3L, 0.4L, 1500, 3000, true, "Относительная невязка= 1:3000  допуск 1:3000  допустимо"},
        {0.3L, 0.41L, 1500, 3000, false, "Относительная невязка= 1:2952  допуск 1:3000  недопустимо"},
        {-0.6L, 0.8L, 1000, 1000, true, "Относительная невязка= 1:1000  допуск 1:1000  допустимо"},
        {-0.6L, 0.81L, 1000, 1000, false, "Относительная невязка= 1:992  допуск 1:1000  недопустимо"},
        {0, 0, 1000, 5000, true, "Относительная невязка= 0  допуск 1:5000  допустимо"},
        {0, 0, 0, 5000, true, "Относительная невязка= 0  допуск 1:5000  допустимо"},
        {0.1L, 0, 0, 5000, false, "Относительная невязка= —  допуск 1:5000  недопустимо"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        std::feclearexcept(FE_ALL_EXCEPT);
        const std::vector<Check> checks = traverseChecks(0, 3, row.fx, row.fy, row.perimeter, row.relativeError);
        EXPECT_EQ(named(checks, "relative_misclosure").ok, row.ok);
        // The relative misclosure is the last line of the traverse block, so back() picks it out.
        EXPECT_EQ(checkLines(checks, ",", AngleFormat::degrees).back(), row.line);
        EXPECT_FALSE(faultPending());
    }
}

TEST(AcceptanceChecks, TraverseBlockReadsAsAReport) {
    // Comparing the whole list holds the order and the heading as well as the wording. Lines
    // without a tolerance carry no verdict. The ratio uses the unrounded misclosure: 1234,56 /
    // 0,0360555 gives 34240, whereas the printed 0,036 would give 34293.
    const std::vector<Check> checks = traverseChecks(-12.3L / 3600, 5, 0.012L, -0.034L, 1234.56L, 5000);
    const std::vector<std::string> expected{
        "Контроль невязок и геометрии",
        "Угловая невязка= -12,3\"  допуск ±44,7\"  допустимо",
        "Невязка по X fx= 0,012 м",
        "Невязка по Y fy= -0,034 м",
        "Линейная невязка fs= 0,036 м",
        "Длина хода= 1234,560 м",
        "Относительная невязка= 1:34240  допуск 1:5000  допустимо",
    };
    EXPECT_EQ(checkLines(checks, ",", AngleFormat::degrees), expected);
}

// The share is the point's distance from the circle itself, inside or outside, divided by the
// radius, and at least 0,20 is needed. At 790 m from the centre it is |790 − 1000| / 1000 = 0,21
// and passes; at 1050 m it is 0,05 and fails.
TEST(AcceptanceChecks, DangerCircleShareOfTheRadius) {
    // Stations on a circle of radius 1000 m about a point with survey-sized coordinates.
    const PlanePoint centre{6263553.3L, 7619431.7L};
    const auto onCircle = [&](Real degrees) {
        return PlanePoint{centre.x + 1000 * std::cos(degrees * 3.14159265358979323846L / 180),
                          centre.y + 1000 * std::sin(degrees * 3.14159265358979323846L / 180)};
    };
    const PlanePoint a = onCircle(10), b = onCircle(100), c = onCircle(230);
    struct Row {
        Real fromCentre;  // metres, towards 0°
        Real share;
        bool ok;
    };
    const Row rows[] = {{0, 1, true}, {790, 0.21L, true}, {810, 0.19L, false}, {1000, 0, false},
                        {1050, 0.05L, false}, {1300, 0.3L, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(double(row.fromCentre)));
        std::feclearexcept(FE_ALL_EXCEPT);
        const Check check = dangerCircleCheck("danger_circle_abc", "по АВС", {centre.x + row.fromCentre, centre.y},
                                              a, b, c);
        ASSERT_TRUE(check.value);
        // The tolerance is far wider than in the tests with small coordinates because subtracting
        // coordinates in the millions loses digits.
        EXPECT_NEAR(*check.value, row.share, 1e-9L);
        EXPECT_EQ(check.ok, row.ok);
        EXPECT_EQ(check.unit, CheckUnit::radiusShare);
        EXPECT_FALSE(faultPending());
    }
}

// Three stations on one line have no circle, so the distance from the line is divided by the
// longest distance between stations, here 2000 m from a to c. A point 200 m off gives 0,1 and
// fails.
TEST(AcceptanceChecks, CollinearStationsUseTheDistanceFromTheirLine) {
    const PlanePoint a{1000, 1000}, b{1000, 1500}, c{1000, 3000};
    struct Row {
        PlanePoint point;
        Real share;
        bool ok;
    };
    // The last point lies beyond the end of the stations, yet its share is 1000 / 2000 = 0,5: the
    // distance is taken at right angles to the endless line and not to the nearest station.
    const Row rows[] = {{{1200, 2000}, 0.1L, false}, {{1000, 2000}, 0, false}, {{2000, 0}, 0.5L, true}};
    for (const Row& row : rows) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const Check check = dangerCircleCheck("danger_circle_bce", "по ВСE", row.point, a, b, c);
        ASSERT_TRUE(check.value);
        EXPECT_NEAR(*check.value, row.share, 1e-15L);
        EXPECT_EQ(check.ok, row.ok);
        EXPECT_EQ(check.unit, CheckUnit::longestDistanceShare);
        EXPECT_FALSE(faultPending());
    }
    // With all three stations at one point the longest distance is zero as well. The share must
    // then be 0 and fail, without a division by zero.
    const Check coincident = dangerCircleCheck("danger_circle_abc", "по АВС", {5, 5}, a, a, a);
    EXPECT_EQ(coincident.value, 0);
    EXPECT_FALSE(coincident.ok);
    EXPECT_FALSE(faultPending());
    EXPECT_EQ(checkLines({dangerCircleCheck("danger_circle_abc", "по АВС", {1200, 2000}, a, b, c)}, ",",
                         AngleFormat::degrees)
                  .back(),
              "Удаление от прямой пунктов по АВС= 0,10 L  допуск не менее 0,20 L  недопустимо");
}

// Both limits are included, and a negative angle is judged as it stands, without being brought
// into the range 0° to 360°.
TEST(AcceptanceChecks, IntersectionAngleFromThirtyToOneHundredFiftyDegrees) {
    struct Row {
        Real degrees;
        bool ok;
        std::string_view line;
    };
    const Row rows[] = {
        {29.9L, false, "Угол засечки= 29,90°  допуск от 30° до 150°  недопустимо"},
        {30, true, "Угол засечки= 30,00°  допуск от 30° до 150°  допустимо"},
        {150, true, "Угол засечки= 150,00°  допуск от 30° до 150°  допустимо"},
        {150.1L, false, "Угол засечки= 150,10°  допуск от 30° до 150°  недопустимо"},
        {-12, false, "Угол засечки= -12,00°  допуск от 30° до 150°  недопустимо"},
    };
    for (const Row& row : rows) {
        const Check check = intersectionAngleCheck("intersection_angle", "Угол засечки", row.degrees);
        EXPECT_EQ(check.ok, row.ok) << row.line;
        EXPECT_EQ(checkLines({check}, ",", AngleFormat::degrees).back(), row.line);
    }
    // The angle format changes how the value is written; the limits stay in whole degrees.
    EXPECT_EQ(checkLines({intersectionAngleCheck("intersection_angle", "Угол засечки", 62.5L)}, ",", AngleFormat::dms)
                  .back(),
              "Угол засечки= 62°30'00,0\"  допуск от 30° до 150°  допустимо");
}

// A value that prints equal to its limit passes, whatever lies below the printed digits; the verdict in
// degrees-minutes-seconds is on the value as that format prints it.
TEST(AcceptanceChecks, AValuePrintedEqualToItsLimitPasses) {
    struct Row {
        Check check;
        AngleFormat angles;
        std::string_view line;
    };
    // Four angles at 1:5000 give a tolerance of exactly 40″, so this value exceeds it only far
    // below the one printed decimal.
    const Real justOverForty = 40.00000000000006L;
    // The same 29,996° passes in degrees, where it prints as 30,00°, and fails in
    // degrees-minutes-seconds, where it prints as 29°59'45,6". In the circle rows the radius is
    // 1000 m about the origin, so 801 gives 0,199, printed 0,20 and accepted, while 806 gives
    // 0,194, printed 0,19 and refused.
    const Row rows[] = {
        {named(traverseChecks(justOverForty / 3600, 4, 0, 0, 1000, 5000), "angular_misclosure"), AngleFormat::degrees,
         "Угловая невязка= 40,0\"  допуск ±40,0\"  допустимо"},
        {named(traverseChecks(-40.04L / 3600, 4, 0, 0, 1000, 5000), "angular_misclosure"), AngleFormat::degrees,
         "Угловая невязка= -40,0\"  допуск ±40,0\"  допустимо"},
        {named(traverseChecks(40.06L / 3600, 4, 0, 0, 1000, 5000), "angular_misclosure"), AngleFormat::degrees,
         "Угловая невязка= 40,1\"  допуск ±40,0\"  недопустимо"},
        {intersectionAngleCheck("a", "Угол", 29.996L), AngleFormat::degrees, "Угол= 30,00°  допуск от 30° до 150°  допустимо"},
        {intersectionAngleCheck("a", "Угол", 150.004L), AngleFormat::degrees, "Угол= 150,00°  допуск от 30° до 150°  допустимо"},
        {intersectionAngleCheck("a", "Угол", 29.994L), AngleFormat::degrees, "Угол= 29,99°  допуск от 30° до 150°  недопустимо"},
        {intersectionAngleCheck("a", "Угол", 29.996L), AngleFormat::dms, "Угол= 29°59'45,6\"  допуск от 30° до 150°  недопустимо"},
        {intersectionAngleCheck("a", "Угол", 30 - 0.01L / 3600), AngleFormat::dms, "Угол= 30°00'00,0\"  допуск от 30° до 150°  допустимо"},
        {dangerCircleCheck("d", "по АВС", {0, 801}, {1000, 0}, {0, 1000}, {-1000, 0}), AngleFormat::degrees,
         "Удаление от опасного круга по АВС= 0,20 R  допуск не менее 0,20 R  допустимо"},
        {dangerCircleCheck("d", "по АВС", {0, 806}, {1000, 0}, {0, 1000}, {-1000, 0}), AngleFormat::degrees,
         "Удаление от опасного круга по АВС= 0,19 R  допуск не менее 0,20 R  недопустимо"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        std::vector<Check> checks{row.check};
        // The checks are built without knowing the angle format, so the verdict is settled here,
        // in place, on a copy of the row's check.
        judgeAsPrinted(checks, row.angles);
        EXPECT_EQ(checkLines(checks, ",", row.angles).back(), row.line);
    }
}

// As the three stations come onto one line the circle through them opens into that line: the figure goes
// over into the distance from the line as a share of the longest station distance, without a jump.
TEST(AcceptanceChecks, DangerCircleFigureIsContinuousAsTheStationsComeOntoOneLine) {
    // The outer stations are 4000 m apart and the point is 3000 m off their line, hence 3000 /
    // 4000 = 0,75.
    const PlanePoint a{6260000, 7610000}, c{6260000, 7614000}, point{6263000, 7612500};
    const Check onLine = dangerCircleCheck("d", "по АВС", point, a, {6260000, 7611000}, c);
    ASSERT_TRUE(onLine.value);
    EXPECT_NEAR(*onLine.value, 0.75L, 1e-12L);
    // Moving the middle station by 1 m gives a circle of about 1500 km radius. As a share of that
    // radius the figure would fall to about 0,002, so the longest distance has to remain the
    // divisor. The permitted difference shrinks with the offset, from 0,004 at 1 m to 0,000004 at
    // 1 mm.
    for (const Real offset : {0.001L, 0.01L, 1.0L, -0.001L}) {
        SCOPED_TRACE(std::to_string(double(offset)));
        const Check check = dangerCircleCheck("d", "по АВС", point, a, {6260000 + offset, 7611000}, c);
        ASSERT_TRUE(check.value);
        EXPECT_NEAR(*check.value, 0.75L, 4 * std::fabs(offset) / 1000);
        EXPECT_EQ(check.unit, CheckUnit::longestDistanceShare);
        EXPECT_TRUE(check.ok);
    }
    // The wording still names the circle, since the stations are not exactly in line, but the unit
    // is already L.
    EXPECT_EQ(checkLines({dangerCircleCheck("d", "по АВС", point, a, {6260000.001L, 7611000}, c)}, ",",
                         AngleFormat::degrees)
                  .back(),
              "Удаление от опасного круга по АВС= 0,75 L  допуск не менее 0,20 L  допустимо");
}

// A linear misclosure that prints as 0,000 gives a relative misclosure of 0; any other prints its
// denominator as a whole number, never in exponent form.
TEST(AcceptanceChecks, RelativeMisclosureOfANearlyClosedTraverse) {
    struct Row {
        Real fs, perimeter;
        std::string_view line;
        Real value;
    };
    // With fy zero, fs is the whole linear misclosure. 0,0004 m prints as 0,000 and counts as
    // exactly 0; 0,0006 m prints as 0,001, so its unrounded ratio is kept.
    const Row rows[] = {
        {4.8e-16L, 1000, "Относительная невязка= 0  допуск 1:5000  допустимо", 0},
        {0.0004L, 1000, "Относительная невязка= 0  допуск 1:5000  допустимо", 0},
        {0.0006L, 1e12L, "Относительная невязка= 1:1666666666666666  допуск 1:5000  допустимо", 0.0006L / 1e12L},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const std::vector<Check> checks = traverseChecks(0, 3, row.fs, 0, row.perimeter, 5000);
        const Check& relative = named(checks, "relative_misclosure");
        ASSERT_TRUE(relative.value);
        EXPECT_EQ(*relative.value, row.value);
        EXPECT_TRUE(relative.ok);
        EXPECT_EQ(checkLines(checks, ",", AngleFormat::degrees).back(), row.line);
    }
}

// The first argument is the vertex. The result is the smaller angle between the two directions,
// whatever their order: directions of 45° and 315° give 90 and not 270. When all points coincide
// there is no direction and the answer is 0.
TEST(AcceptanceChecks, AngleAtAPointBetweenTwoStations) {
    EXPECT_NEAR(angleAt({0, 0}, {10, 0}, {0, 10}), 90, 1e-15L);
    EXPECT_NEAR(angleAt({0, 0}, {10, 0}, {-10, 0}), 180, 1e-15L);
    EXPECT_NEAR(angleAt({0, 0}, {10, 0}, {20, 0}), 0, 1e-15L);
    EXPECT_NEAR(angleAt({0, 0}, {10, 10}, {10, -10}), 90, 1e-15L);
    EXPECT_EQ(angleAt({1, 1}, {1, 1}, {1, 1}), 0);
}

}  // namespace
}  // namespace survey
