/*
 * Runs the intersection, resection, linear, linear-angular and traverse commands with the
 * least-squares option off and on, and checks the adjustment block that the option adds to the
 * report. The exact tasks start from known points, work out the angles and distances those points
 * imply, write them into a window's fields as text and give that window to the command. The first
 * test runs every such task and expects the same points back; the later ones reuse some of them
 * with one thing altered: a measurement, an accuracy or the angle format. A command changes the
 * window it runs on, so each run gets a picture of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "survey/command_runner.h"
#include "survey/dms_angles.h"
#include "survey/number_printing.h"
#include "survey/number_reading.h"
#include "tasks/sample_pictures.h"
#include "tasks/intersection.h"
#include "tasks/intersection_form.h"
#include "tasks/linear_angular.h"
#include "tasks/linear_angular_form.h"
#include "tasks/linear.h"
#include "tasks/linear_form.h"
#include "tasks/resection.h"
#include "tasks/resection_form.h"
#include "tasks/traverse_commands.h"
#include "tasks/traverse_form.h"
#include "tasks/traverse_layout.h"
#include "tasks/task_list.h"

namespace {

using Lines = std::vector<std::string>;
// First line of the adjustment block. The tests search for it or count it to find where a task's
// own report ends.
constexpr std::string_view heading = "Уравнивание по методу наименьших квадратов";

// A plan position with bearings counted from the X axis towards Y, which is why bearing() passes
// the Y difference to atan2 first.
struct Point {
    Real x, y;
};

// Direction from one point to another in degrees, in [0, 360). atan2 gives negative values for the
// half plane of falling Y, and these are raised by a full turn: from (0, 0) to (0, -100) it gives
// -90, returned as 270.
Real bearing(Point from, Point to) {
    const Real degrees = std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<Real>;
    return degrees < 0 ? degrees + 360 : degrees;
}

// The angle at `station` turned clockwise from `back` to `forward`, in [0, 360).
Real clockwise(Point station, Point back, Point forward) {
    // Both bearings lie in [0, 360), so their difference is above -360 and one added turn is
    // enough: forward 10 and back 350 give -340, returned as 20.
    const Real degrees = bearing(station, forward) - bearing(station, back);
    return degrees < 0 ? degrees + 360 : degrees;
}

// The angle of a triangle at `station`, in [0, 180].
Real interior(Point station, Point first, Point second) {
    // The order of the two sides does not matter: a clockwise angle of 300 one way is 60 the other
    // way, and both come out as 60.
    const Real degrees = clockwise(station, first, second);
    return degrees > 180 ? 360 - degrees : degrees;
}

Real distance(Point from, Point to) { return std::hypot(to.x - from.x, to.y - from.y); }

// The decimal comma has to match the separator the pictures below are created with, or the command
// could not read the text back.
std::string text(Real value) { return survey::general(value, ","); }

// A task run on field texts made from a known point, so that every measurement is exact.
struct ExactTask {
    // Shown by SCOPED_TRACE, so that a failure inside the loop over all tasks names the task.
    std::string name;
    // Builds a new picture on each call, so the runs with the option off and on start from equal
    // fields even where a command rewrites them, as the combined intersection does with its
    // angles.
    std::function<survey::TaskPicture()> picture;
    std::function<void(survey::TaskPicture&)> command;
    // The expected n and u of the block; their difference is the redundancy r that the counts line
    // must print.
    int observations;
    int unknowns;
    std::vector<Point> points;  // the determined points as they are
};

void set(survey::TaskPicture& picture, std::string_view control, Real value) {
    picture.fields[std::string(control)] = text(value);
}
// Lets the tasks name a field by its form constant; the value is stored under the control name the
// constant carries.
void set(survey::TaskPicture& picture, survey::Field field, Real value) { set(picture, field.name, value); }

ExactTask exactResection() {
    namespace f = tasks::resection::fields;
    // The stations are not written into the picture, only the angles are. These coordinates must
    // therefore equal the ones the form starts with, or the angles would no longer be exact. Only
    // p is free to choose.
    const Point a{6263553.3L, 7619431.7L}, b{6267973.2L, 7621353.2L}, c{6266433.2L, 7626342.4L},
        e{6258417.4L, 7627814.6L}, p{6263841.53L, 7623411.17L};
    // The lambda copies the points because it is called after this function has returned. Three
    // angles against the X and Y of one point leave a redundancy of 1.
    return {"resection",
            [=] {
                survey::TaskPicture picture = tasks::newPicture(tasks::resection::entry, ",");
                set(picture, f::alpha, clockwise(p, a, b));
                set(picture, f::beta, clockwise(p, b, c));
                set(picture, f::gamma, clockwise(p, c, e));
                return picture;
            },
            tasks::resection::compute, 3, 2, {p}};
}

ExactTask exactIntersection(tasks::intersection::Mode mode) {
    namespace f = tasks::intersection::fields;
    // As in the resection, a, b and c repeat the stations already in the sample picture and have
    // to change together with them.
    const Point a{7020153.8L, 8526855.4L}, b{7018153.7L, 8522105.0L}, c{7020153.8L, 8517354.6L},
        p{7015302.4L, 8522480.6L};
    // The mode decides what the fields of rows A and P hold: the angles at stations A and C in
    // forward mode, the two angles at P in combined mode. The angles at B are the same in both.
    const bool combined = mode == tasks::intersection::Mode::combined;
    return {combined ? "combined" : "forward",
            [=] {
                survey::TaskPicture picture = testing_support::intersectionPicture(",", mode);
                set(picture, f::rowAAngle, combined ? interior(p, a, b) : interior(a, b, p));
                set(picture, f::beta, interior(b, a, p));
                set(picture, f::gamma, interior(b, p, c));
                set(picture, f::rowPAngle, combined ? interior(p, b, c) : interior(c, b, p));
                return picture;
            },
            tasks::intersection::compute, 4, 2, {p}};
}

ExactTask exactLinear() {
    namespace f = tasks::linear::fields;
    const Point a{0, 0}, b{300, 400}, c{0, 800}, p{-120.5L, 410.25L};
    return {"linear",
            [=] {
                survey::TaskPicture picture = tasks::newPicture(tasks::linear::entry, ",");
                // Unlike the tasks above, this one writes its stations too, so it does not depend
                // on the form's coordinates. The first pair spells out the element type, and the
                // braces after it are converted to that type.
                for (auto [field, value] : {std::pair{f::stationAX, a.x}, {f::stationAY, a.y}, {f::stationBX, b.x},
                                            {f::stationBY, b.y}, {f::stationCX, c.x}, {f::stationCY, c.y}})
                    set(picture, field, value);
                set(picture, f::distanceA, distance(a, p));
                set(picture, f::distanceB, distance(b, p));
                set(picture, f::distanceC, distance(c, p));
                return picture;
            },
            tasks::linear::compute, 3, 2, {p}};
}

// The variant must be 1, 2 or 3, since the result of variantNumbered is dereferenced unchecked.
// All four measurements are always filled in, but the expected count is 4 for variant 1 and 3 for
// the others. The stations again have to match the form's.
ExactTask exactLinearAngular(int variant) {
    namespace la = tasks::linear_angular;
    namespace f = la::fields;
    const Point a{4850000, 8440000}, b{4850000, 8444000}, p{4853287.65L, 8441840.5L};
    return {"linear-angular " + std::to_string(variant),
            [=] {
                survey::TaskPicture picture = tasks::newPicture(tasks::linear_angular::entry, ",");
                set(picture, f::distanceA, distance(a, p));
                set(picture, f::distanceB, distance(b, p));
                set(picture, f::angleA, interior(a, p, b));
                set(picture, f::angleB, interior(b, p, a));
                return picture;
            },
            [variant](survey::TaskPicture& picture) { la::compute(*la::variantNumbered(variant), picture); },
            variant == 1 ? 4 : 3, 2, {p}};
}

// The traverse along +X from (1000, 0) through (2000, 0) to (3000, 0), or round an equilateral triangle
// of 1000 m sides back to (1000, 0); both from the start direction (0, 0).
ExactTask exactTraverse(bool closed) {
    using namespace tasks::traverse;
    // Height of the equilateral triangle, about 866.03 m. Leaving (2000, 0) with a turned angle of
    // 300 gives the bearing 0 + 180 + 300 - 360 = 120, so the next point is (1500, h), the second
    // one expected below.
    const Real h = 1000 * std::sqrt(3.0L) / 2;
    return {closed ? "closed traverse" : "open traverse",
            [=] {
                survey::TaskPicture picture = tasks::newPicture(tasks::traverse::entry, ",");
                // Both shape buttons are written, so exactly one is on whatever the form starts
                // with.
                picture.checked[std::string(openShape.name)] = !closed;
                picture.checked[std::string(closedShape.name)] = closed;
                set(picture, fields::startDirectionX, 0);
                set(picture, fields::startDirectionY, 0);
                set(picture, fields::initialX, 1000);
                set(picture, fields::initialY, 0);
                set(picture, fields::initialAngle, 180);
                set(picture, row(1).angle, closed ? 300 : 180);
                set(picture, row(1).leg, 1000);
                // The closed figure has one more point, hence a second row. It measures 4 angles
                // and 3 legs for 2 points (n=7, u=4), the open one 3 angles and 2 legs for 1 point
                // (n=5, u=2); both have a redundancy of 3.
                if (closed) {
                    set(picture, row(2).angle, 300);
                    set(picture, row(2).leg, 1000);
                }
                set(picture, fields::endAngle, closed ? 300 : 180);
                set(picture, fields::lastLeg, 1000);
                set(picture, fields::endX, closed ? 1000 : 3000);
                set(picture, fields::endY, 0);
                set(picture, fields::endDirectionX, 4000);
                set(picture, fields::endDirectionY, 0);
                return picture;
            },
            [closed](survey::TaskPicture& picture) {
                // The state passes from step to step and lives only for this call, so each run
                // begins anew. The order is start, then one addPoint for each filled row, then
                // compute; the number of calls has to agree with the rows set above.
                TraverseState state;
                start(picture, state);
                for (int i = 0; i < (closed ? 2 : 1); ++i) addPoint(picture, state);
                compute(picture, state);
            },
            closed ? 7 : 5, closed ? 4 : 2,
            closed ? std::vector<Point>{{2000, 0}, {1500, h}} : std::vector<Point>{{2000, 0}}};
}

std::vector<ExactTask> exactTasks() {
    std::vector<ExactTask> all{exactResection(), exactIntersection(tasks::intersection::Mode::forward),
                               exactIntersection(tasks::intersection::Mode::combined), exactLinear()};
    // Variant numbers count from 1.
    for (int variant = 1; variant <= 3; ++variant) all.push_back(exactLinearAngular(variant));
    all.push_back(exactTraverse(false));
    all.push_back(exactTraverse(true));
    return all;
}

// Exact measurements: every residual is nil, the points come back to the tenth of a millimetre, and
// the block follows the task's own report unchanged.
TEST(LeastSquaresInReports, ExactMeasurementsGiveThePointsBackWithNilResiduals) {
    for (const ExactTask& task : exactTasks()) {
        SCOPED_TRACE(task.name);
        // The run without the option is the reference: it gives the task's own lines, label and
        // messages, which the second run must repeat.
        survey::TaskPicture off = task.picture();
        ASSERT_EQ(survey::runCommand(off, task.command), std::nullopt);
        EXPECT_FALSE(off.adjustment.has_value());
        EXPECT_EQ(std::count(off.appended.begin(), off.appended.end(), heading), 0);

        survey::TaskPicture on = task.picture();
        on.options.leastSquares = true;
        ASSERT_EQ(survey::runCommand(on, task.command), std::nullopt);
        // Has to be an ASSERT: the next two checks take the first off.appended.size() lines and
        // index the one after them, which is only valid if the second report is longer.
        ASSERT_GT(on.appended.size(), off.appended.size());
        EXPECT_EQ(Lines(on.appended.begin(), on.appended.begin() + std::ptrdiff_t(off.appended.size())), off.appended);
        EXPECT_EQ(on.appended[off.appended.size()], heading);
        EXPECT_EQ(on.label, off.label);
        EXPECT_EQ(on.messages, off.messages);

        ASSERT_TRUE(on.adjustment.has_value());
        // The result holds either an adjustment or a failure; get_if gives null for a failure, and
        // the ASSERT then stops before it is dereferenced.
        const auto* adjusted = std::get_if<adjustment::Adjustment>(&*on.adjustment);
        ASSERT_NE(adjusted, nullptr);
        EXPECT_EQ(adjusted->observationCount, task.observations);
        EXPECT_EQ(adjusted->unknownCount, task.unknowns);
        for (const adjustment::AdjustedObservation& observation : adjusted->observations) {
            SCOPED_TRACE(observation.name);
            // The measurements passed through decimal text, so the residuals are nil only within a
            // tolerance, which is wider for angles than for distances.
            EXPECT_NEAR(observation.residual, 0, observation.kind == adjustment::ObservationKind::angle ? 1e-3 : 1e-6);
        }
        // Compared before the loop, which indexes both lists by the same i.
        ASSERT_EQ(adjusted->points.size(), task.points.size());
        for (std::size_t i = 0; i < task.points.size(); ++i) {
            EXPECT_NEAR(adjusted->points[i].position.x, double(task.points[i].x), 1e-4);
            EXPECT_NEAR(adjusted->points[i].position.y, double(task.points[i].y), 1e-4);
        }
        // n, u, r and the iterations; then one line an observation, the statistics, one line a point.
        const std::string counts = on.appended[off.appended.size() + 1];
        // Only the start of the line is compared, leaving the number of iterations open. For the
        // linear task it reads n=3, u=2, r=1.
        EXPECT_TRUE(counts.starts_with("Измерений n=" + std::to_string(task.observations) + ", неизвестных u=" +
                                       std::to_string(task.unknowns) + ", избыточных r=" +
                                       std::to_string(task.observations - task.unknowns) + ", итераций "))
            << counts;
        EXPECT_EQ(on.appended.back(),
                  "СКП и эллипсы по заданной точности измерений (m0=1); оси эллипса 95 % в 2,45 раза больше");
    }
}

// The lines of one adjustment as a surveyor reads them: signed residuals to a tenth of a second or
// millimetre, the standardized residual, the global test, the point with its errors and ellipse.
TEST(LeastSquaresInReports, TheBlockOfADisturbedLinear) {
    ExactTask task = exactLinear();
    survey::TaskPicture picture = task.picture();
    picture.options.leastSquares = true;
    // The exact distance from A is about 427.581 m, so this one is some 19 mm too long. The
    // adjustment spreads the contradiction over all three distances; v is adjusted minus measured,
    // here 427.592 - 427.600, or about -8 mm.
    picture.fields[std::string(tasks::linear::fields::distanceA.name)] = "427,600";
    // 0.01 m is the 10.0 mm printed as the error of each distance. It also sets the weights: (8.3²
    // + 4.8² + 8.2²) / 10² is about 1.60, the vPv below, and its root 1.27 is m0 because r is 1.
    picture.fields[std::string(tasks::linear::fields::distanceError.name)] = "0,01";
    ASSERT_EQ(survey::runCommand(picture, task.command), std::nullopt);
    const auto block = std::find(picture.appended.begin(), picture.appended.end(), heading);
    ASSERT_NE(block, picture.appended.end());
    // With one redundant distance every |w| is √vᵀPv and m0 the same.
    EXPECT_EQ(Lines(block, picture.appended.end()),
              (Lines{std::string(heading),
                     "Измерений n=3, неизвестных u=2, избыточных r=1, итераций 2",
                     "Расстояние АР: измерено 427,600 уравнено 427,592 v=-8,3 мм СКП=10,0 мм w=-1,27",
                     "Расстояние ВР: измерено 420,625 уравнено 420,630 v=+4,8 мм СКП=10,0 мм w=+1,27",
                     "Расстояние СР: измерено 407,953 уравнено 407,944 v=-8,2 мм СКП=10,0 мм w=-1,27",
                     "СКП единицы веса m0=1,27",
                     "Проверка vPv=1,60 по хи-квадрат с 1 степ. свободы, границы 0,00 и 5,02: принимается",
                     "Пункт Орех: X=-120,505 Y=410,260 mX=9,3 мм mY=7,4 мм mP=11,8 мм эллипс a=9,3 мм b=7,4 мм "
                     "дир. угол a=1,1°",
                     "СКП и эллипсы по заданной точности измерений (m0=1); оси эллипса 95 % в 2,45 раза больше"}));
}

// An accuracy field is read as such only with the option on: a number that is not positive stops the
// command on that field, and a task without redundancy says so.
TEST(LeastSquaresInReports, AnAccuracyThatIsNotPositiveStopsOnItsFieldOnlyWithTheOptionOn) {
    namespace la = tasks::linear_angular;
    // Each task is paired with the control that must be blamed. The linear-angular command appears
    // twice, with the angle error in variant 1 and the distance error in variant 2.
    const std::vector<std::pair<ExactTask, std::string>> cases{
        {exactResection(), std::string(tasks::resection::fields::angleError.name)},
        {exactIntersection(tasks::intersection::Mode::forward),
         std::string(tasks::intersection::fields::angleError.name)},
        {exactLinear(), std::string(tasks::linear::fields::distanceError.name)},
        {exactLinearAngular(1), std::string(la::fields::angleError.name)},
        {exactLinearAngular(2), std::string(la::fields::distanceError.name)},
    };
    for (const auto& [task, control] : cases) {
        for (const std::string value : {"0", "-1"}) {
            SCOPED_TRACE(task.name + " " + control + "=" + value);
            survey::TaskPicture off = task.picture();
            off.fields[control] = value;
            // With the option off, zero and negative accuracies let the command run to its end.
            EXPECT_EQ(survey::tryCommand(off, task.command), std::nullopt);

            survey::TaskPicture on = task.picture();
            on.options.leastSquares = true;
            on.fields[control] = value;
            // tryCommand is used here because its failure carries the field as well as the
            // message.
            const auto failure = survey::tryCommand(on, task.command);
            ASSERT_TRUE(failure.has_value());
            EXPECT_EQ(failure->message, "СКП измерений должна быть положительным числом.");
            EXPECT_EQ(failure->field, control);
            // The stop comes before anything is reported: even the task's own lines are absent.
            EXPECT_TRUE(on.appended.empty());
            EXPECT_FALSE(on.adjustment.has_value());
        }
    }
}

// Geometry that fixes nothing gives the block's reason, not figures; the task's own lines stay.
TEST(LeastSquaresInReports, AnUnfixablePointGivesTheReasonInsteadOfFigures) {
    namespace f = tasks::linear::fields;
    // The stations and the point on one line: the distances fix nothing across it.
    survey::TaskPicture picture = tasks::newPicture(tasks::linear::entry, ",");
    picture.options.leastSquares = true;
    // The distances put the point at (900, 0). Seen from there every station lies along X, so a
    // small shift in Y changes no distance to first order; the normal matrix gets nothing for Y
    // and is singular.
    for (auto [field, value] : {std::pair{f::stationAX, 0}, {f::stationAY, 0}, {f::stationBX, 300}, {f::stationBY, 0},
                                {f::stationCX, 600}, {f::stationCY, 0}, {f::distanceA, 900}, {f::distanceB, 600},
                                {f::distanceC, 300}})
        set(picture, field, value);
    // The command itself succeeds: a failed adjustment is stored as a result and reported, not
    // raised as an error.
    ASSERT_EQ(survey::runCommand(picture, tasks::linear::compute), std::nullopt);
    ASSERT_TRUE(picture.adjustment.has_value());
    ASSERT_TRUE(std::holds_alternative<adjustment::AdjustmentFailure>(*picture.adjustment));
    // Read from the end, the report has the reason, the heading and then the last line of the task
    // itself, so nothing else stands in the block. The 0,5 is the form's own accuracy, which this
    // test does not set.
    EXPECT_EQ(picture.appended.back(), "Уравнивание невозможно: нормальная матрица вырождена");
    EXPECT_EQ(picture.appended[picture.appended.size() - 2], heading);
    EXPECT_EQ(picture.appended[picture.appended.size() - 3], "При СКП измерения расстояний m= 0,5 метров");
}

// Angles are printed in the window's angle format.
TEST(LeastSquaresInReports, AnglesFollowTheAngleFormat) {
    ExactTask task = exactResection();
    survey::TaskPicture picture = task.picture();
    picture.options.leastSquares = true;
    picture.options.angles = survey::AngleFormat::dms;
    // The option above makes the window work in dms, so the decimal texts are rewritten to match
    // and the angles stay exact. The parse result is dereferenced directly, which relies on the
    // texts having been written with the same comma.
    for (survey::Field field : {tasks::resection::fields::alpha, tasks::resection::fields::beta,
                                tasks::resection::fields::gamma})
        picture.fields[std::string(field.name)] =
            survey::dmsText(*survey::parseNumber(task.picture().text(field.name), ","), ",");
    ASSERT_EQ(survey::runCommand(picture, task.command), std::nullopt);
    const auto line = std::find_if(picture.appended.begin(), picture.appended.end(),
                                   [](const std::string& l) { return l.starts_with("Угол А: измерено "); });
    ASSERT_NE(line, picture.appended.end());
    EXPECT_NE(line->find("°"), std::string::npos) << *line;
    // A nil residual is printed without a sign, unlike the +4,8 and -8,3 of the disturbed linear.
    // The 12,0 seconds come from the form's accuracy field, left as it was.
    EXPECT_NE(line->find(" v=0,0\" СКП=12,0\""), std::string::npos) << *line;
}

}  // namespace
