/*
 * Checks the linear-angular fix in its three variants, both through complete commands and through
 * the two direction helpers below them. A command test takes a form filled with sample values,
 * overwrites some fields, runs compute and then inspects the appended report lines, the class
 * label and any error text. The report layout shifts with the variant, so tests that index lines
 * pick the position by variant. Expected numbers come from fixed report texts or from triangles
 * worked out independently in the test.
 */
#include "tasks/linear_angular.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "survey/arithmetic_faults.h"
#include "survey/command_error.h"
#include "survey/number_printing.h"
#include "tasks/command_checks.h"
#include "tasks/linear_angular_form.h"
#include "tasks/task_list.h"

namespace {

using tasks::linear_angular::allVariants;
// Ties the shared form builder to this task's entry. The separator is the decimal mark used both
// for reading the fields and for printing the report, so the texts a test puts in have to use the
// same mark.
survey::TaskPicture newPicture(std::string separator) {
    return tasks::newPicture(tasks::linear_angular::entry, std::move(separator));
}
using tasks::linear_angular::numberOf;
using tasks::linear_angular::Variant;
using survey::TaskPicture;

// One command from a clean floating-point state, as the window and the CLI run it.
std::optional<std::string> run(Variant variant, TaskPicture& picture) {
    // Floating-point fault flags stay set until they are cleared, and several tests run many
    // commands in one process. Without this step a division by zero in one case could carry over
    // into the next.
    survey::clearArithmeticFaults();
    // Only a CommandError counts as an expected stop. Another exception type passes through and
    // fails the test instead of being compared as a message.
    try {
        tasks::linear_angular::compute(variant, picture);
    } catch (const survey::CommandError& error) {
        return error.what();
    }
    return std::nullopt;
}

// The fields not listed keep their sample values, so a test names just what it changes: {"Edit10",
// ...} alone still leaves a complete problem.
TaskPicture pictureWith(const std::vector<std::pair<std::string, std::string>>& texts, std::string separator = ",") {
    TaskPicture picture = newPicture(std::move(separator));
    // With at, a mistyped control name throws; the index operator would quietly add a field and
    // the test would go on with the sample value.
    for (const auto& [control, text] : texts) picture.fields.at(control) = text;
    return picture;
}

// Nine decimals keep the rounding of the typed values far below the one decimal that the report
// prints. to_chars ignores the locale and writes a point, so these texts suit a picture whose
// separator is the point. It adds no terminating zero, hence the string is built from the two
// ends.
std::string text(long double value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 9).ptr;
    return std::string(buffer, end);
}

// Cyrillic А, В, Р and Х as the report writes them.
#define CYR_A "\u0410"
// These are macros because adjacent string literals join only when each one is a literal; a
// constant could not stand between the pieces of a report line.
#define CYR_V "\u0412"
#define CYR_R "\u0420"
#define CYR_KH "\u0425"

// This text serves twice: as the label after a run on the sample values and, inside the report, as
// the name of the accuracy class.
const std::string largeDiscrepancy = "Большое расхождение координат";

// The lines are the whole report in order. The variant decides which measurements are listed: 17
// lines when both distances and both angles appear, 16 when one of them is left out.
struct SampleReport {
    Variant variant;
    std::vector<std::string> lines;
};

// All three use the same form values, with the base running due east. From A the bearing is 90 −
// 62 = 28, so X = 4850000 + 4400·cos 28° = 4853885,0 and Y = 8440000 + 4400·sin 28° = 8442065,7.
// Two distances give a height of √(4400² − 2000²) = 3919,2 over the middle of the base, and two
// angles give 2000·tan 62° = 3761,5, so the fixes differ on purpose.
const SampleReport sampleReports[] = {
    {Variant::twoAnglesTwoDistances,
     {
         "Вычисление линейно-угловой засечки",
         "Пункт(" CYR_A ") Суслоново X=4850000 Y=8440000",
         "Расстояние " CYR_A CYR_R "=4400",
         "Угол " CYR_R CYR_A CYR_V "=62",
         "Пункт(" CYR_V ") Тихоново X=4850000 Y=8444000",
         "Расстояние " CYR_V CYR_R "=4400",
         "Угол " CYR_R CYR_V CYR_A "=62",
         "Определяемый пункт Гаврюшино",
         "Координаты с пункта " CYR_A ":  X= 4853885,0 Y=8442065,7",
         "Координаты с пункта " CYR_V ":  X= 4853885,0 Y=8441934,3",
         "Расхождение по " CYR_KH "= 0,0.  Расхождение по Y= 131,3",
         "Расхождение координат удовлетворяет требованиям для Большое расхождение координат",
         "Средние координаты:  X=4853885,0 Y=8442000,0",
         "СКП определения места по " CYR_A " M1= 0,56",
         "СКП определения места по " CYR_V " M2= 0,56",
         "Cреднее СКП определения места M= 0,56",
         "При СКП измерения расстояний m= 0,5 метров и СКП измерения угла в сек 12",
     }},
    {Variant::twoDistancesOneAngle,
     {
         "Вычисление линейно-угловой засечки",
         "Пункт(" CYR_A ") Суслоново X=4850000 Y=8440000",
         "Расстояние " CYR_A CYR_R "=4400",
         "Угол " CYR_R CYR_A CYR_V "=62",
         "Пункт(" CYR_V ") Тихоново X=4850000 Y=8444000",
         "Расстояние " CYR_V CYR_R "=4400",
         "Определяемый пункт Гаврюшино",
         "Координаты с пункта " CYR_A " по углу и расстоянию:  X= 4853885,0 Y=8442065,7",
         "Координаты по двум расстояниям:  X= 4853919,2 Y=8442000,0",
         "Расхождение по " CYR_KH "= -34,2.  Расхождение по Y= 65,7",
         "Расхождение координат удовлетворяет требованиям для Большое расхождение координат",
         "Средние координаты:  X=4853902,1 Y=8442032,8",
         "СКП определения места по M1= 0,56",
         "СКП определения места по M2= 0,50",
         "Cреднее СКП определения места M= 0,53",
         "При СКП измерения расстояний m= 0,5 метров и СКП измерения угла в сек 12",
     }},
    {Variant::twoAnglesOneDistance,
     {
         "Вычисление линейно-угловой засечки",
         "Пункт(" CYR_A ") Суслоново X=4850000 Y=8440000",
         "Расстояние " CYR_A CYR_R "=4400",
         "Угол " CYR_R CYR_A CYR_V "=62",
         "Пункт(" CYR_V ") Тихоново X=4850000 Y=8444000",
         "Угол " CYR_R CYR_V CYR_A "=62",
         "Определяемый пункт Гаврюшино",
         "Координаты с пункта " CYR_A " по углу и расстоянию:  X= 4853885,0 Y=8442065,7",
         "Координаты по двум углам:  X= 4853761,5 Y=8442000,0",
         "Расхождение по " CYR_KH "= 123,5.  Расхождение по Y= 65,7",
         "Расхождение координат удовлетворяет требованиям для Большое расхождение координат",
         "Средние координаты:  X=4853823,2 Y=8442032,8",
         "СКП определения места M1= 0,56",
         "СКП определения места M2= 0,26",
         "Cреднее СКП определения места M= 0,41",
         "При СКП измерения расстояний m= 0,5 метров и СКП измерения угла в сек 12",
     }},
};

// The sample measurements do not fit one triangle, which is why each variant ends with the
// large-discrepancy label. In the comparison the last flag is set here, while it is clear for the
// class AC-0,4 in the test of a base due north.
TEST(LinearAngular, SampleReportsLetterForLetter) {
    for (const SampleReport& sample : sampleReports) {
        SCOPED_TRACE(numberOf(sample.variant));
        TaskPicture picture = newPicture(",");
        EXPECT_EQ(run(sample.variant, picture), std::nullopt);
        testing_support::expectReport(picture.appended, sample.lines);
        EXPECT_EQ(picture.label, (survey::ClassLabel{largeDiscrepancy, true, true}));
    }
}

TEST(LinearAngular, SecondRunAppendsBelowTheFirst) {
    TaskPicture picture = newPicture(",");
    ASSERT_EQ(run(Variant::twoAnglesTwoDistances, picture), std::nullopt);
    ASSERT_EQ(run(Variant::twoAnglesOneDistance, picture), std::nullopt);
    ASSERT_EQ(picture.appended.size(), 17u + 16u);
    EXPECT_EQ(picture.appended[17], "Вычисление линейно-угловой засечки");
    EXPECT_EQ(picture.appended[17 + 8], "Координаты по двум углам:  X= 4853761,5 Y=8442000,0");
}

// B due north of A, the equilateral triangle to the west: every route gives X = 500, Y = -866.
TEST(LinearAngular, StationBDueNorthOfA) {
    for (Variant variant : allVariants) {
        SCOPED_TRACE(numberOf(variant));
        TaskPicture picture = pictureWith({{"Edit3", "0"}, {"Edit5", "0"}, {"Edit4", "1000"}, {"Edit6", "0"},
                                           {"Edit7", "1000"}, {"Edit8", "1000"}, {"Edit9", "60"}, {"Edit10", "60"}});
        ASSERT_EQ(run(variant, picture), std::nullopt);
        // The first fix follows the line naming the new point. Variant one lists both a distance
        // and an angle for B, which puts the fix at index 8; the others list one of the two, so it
        // is at 7.
        const std::size_t first = variant == Variant::twoAnglesTwoDistances ? 8 : 7;
        // Only the end is compared, since the wording before the colon depends on the variant and
        // on the route.
        EXPECT_TRUE(picture.appended.at(first).ends_with(":  X= 500,0 Y=-866,0")) << picture.appended[first];
        EXPECT_TRUE(picture.appended.at(first + 1).ends_with(":  X= 500,0 Y=-866,0")) << picture.appended[first + 1];
        EXPECT_EQ(picture.appended.at(first + 2), "Расхождение по " CYR_KH "= 0,0.  Расхождение по Y= 0,0");
        EXPECT_EQ(picture.label, (survey::ClassLabel{"AC-0,4", true, false}));
    }
}

// Consistent measurements of a point left of the line from A to B agree whichever way the base runs.
TEST(LinearAngular, ConsistentMeasurementsAgreeForEveryBaseDirection) {
    const long double pi = 3.141592653589793238462643383279502884L;
    const long double xA = 6000, yA = -2000, length = 1500;
    // The list has bearings along the axes and between them, and some where subtracting 50 falls
    // below zero: at 37 the ray to P is −13, which the command has to bring to 347 and which sine
    // and cosine here take as it is.
    for (const long double bearing : {0.0L, 37.0L, 90.0L, 135.0L, 200.0L, 270.0L, 315.0L}) {
        SCOPED_TRACE(static_cast<double>(bearing));
        const long double toB = bearing * pi / 180;
        // The triangle with 50 degrees at A and 70 at B, P left of the line from A to B.
        const long double toP = (bearing - 50) * pi / 180;
        // By the sine rule the third angle is 180 − 50 − 70 = 60, and each distance is opposite
        // the angle at the other station: about 1627,6 from A and 1326,8 from B for a base of
        // 1500.
        const long double distanceA = length * std::sin(70 * pi / 180) / std::sin(60 * pi / 180);
        const long double distanceB = length * std::sin(50 * pi / 180) / std::sin(60 * pi / 180);
        for (Variant variant : allVariants) {
            SCOPED_TRACE(numberOf(variant));
            TaskPicture picture = pictureWith({{"Edit3", text(xA)},
                                               {"Edit5", text(yA)},
                                               {"Edit4", text(xA + length * std::cos(toB))},
                                               {"Edit6", text(yA + length * std::sin(toB))},
                                               {"Edit7", text(distanceA)},
                                               {"Edit8", text(distanceB)},
                                               {"Edit9", "50"},
                                               {"Edit10", "70"},
                                               {"Edit12", "0.5"}},
                                              ".");
            ASSERT_EQ(run(variant, picture), std::nullopt);
            const std::size_t first = variant == Variant::twoAnglesTwoDistances ? 8 : 7;
            // The expected point is computed from A alone and printed by the same survey functions
            // as the report. The second fix is covered by the zero differences checked below.
            const std::string expectedFix = ":  X= " + survey::fixedX(xA + distanceA * std::cos(toP), ".") + " Y=" +
                survey::fixedY(yA + distanceA * std::sin(toP), ".");
            EXPECT_TRUE(picture.appended.at(first).ends_with(expectedFix)) << picture.appended[first];
            EXPECT_EQ(picture.appended.at(first + 2), "Расхождение по " CYR_KH "= 0.0.  Расхождение по Y= 0.0");
        }
    }
}

// A stays at the origin, so xB and yB are also the base vector. Angles and results are in degrees.
struct DirectionCase {
    const char* what;
    long double xB, yB, angle, expected;
};

// A at the origin; the angle at the station, the bearing it gives, wrapped once by 360 each way.
TEST(LinearAngular, DirectionFromA) {
    // The result is the bearing of the base minus the angle. With the base due east, −760 gives 90
    // + 760 = 850 and one step down leaves 490; 1000 gives −910 and one step up leaves −550.
    // Stations at one place count as a base bearing of 90, hence 90 − 62 = 28.
    const DirectionCase cases[] = {
        {"sample base due east", 0, 4000, 62, 28},
        {"base due north", 1000, 0, 60, 300},
        {"exactly 0 stays", 0, 4000, 90, 0},
        {"just below 0", 0, 4000, 91, 359},
        {"exactly 360 stays", 0, 4000, -270, 360},
        {"just above 360", 0, 4000, -271, 1},
        {"one step down only", 0, 4000, -760, 490},
        {"one step up only", 0, 4000, 1000, -550},
        {"coincident stations", 0, 0, 62, 28},
    };
    for (const DirectionCase& c : cases) {
        EXPECT_NEAR(static_cast<double>(tasks::linear_angular::directionFromA(0, 0, c.xB, c.yB, c.angle)),
                    static_cast<double>(c.expected), 1e-12)
            << c.what;
    }
}

TEST(LinearAngular, DirectionFromB) {
    // From B the base is seen the other way round and the angle is added. With the base due north
    // that is 180 + 60 = 240, and 180 + 600 = 780 becomes 420 after its single step down. The
    // limits 0 and 360 themselves are not wrapped.
    const DirectionCase cases[] = {
        {"sample base due east", 0, 4000, 62, 332},
        {"base due north", 1000, 0, 60, 240},
        {"exactly 360 stays", 1000, 0, 180, 360},
        {"just above 360", 1000, 0, 181, 1},
        {"exactly 0 stays", 1000, 0, -180, 0},
        {"just below 0", 1000, 0, -181, 359},
        {"one step down only", 1000, 0, 600, 420},
        {"one step up only", 1000, 0, -600, -60},
    };
    for (const DirectionCase& c : cases) {
        EXPECT_NEAR(static_cast<double>(tasks::linear_angular::directionFromB(0, 0, c.xB, c.yB, c.angle)),
                    static_cast<double>(c.expected), 1e-12)
            << c.what;
    }
}

struct ReadingOrder {
    Variant variant;
    std::vector<std::string> fields;
};

// Every field from the i-th of the variant's order on holds a bad text: the i-th is the one named, and
// the label and the report stay as the previous computation left them.
TEST(LinearAngular, FirstBadTextInTheVariantsOrderIsNamed) {
    // In each variant B's coordinates come before A's. The second list has no Edit10 because that
    // variant never reads it, and the third has Edit8 at the very end, as it is needed only for
    // the error estimate.
    const ReadingOrder orders[] = {
        {Variant::twoAnglesTwoDistances,
         {"Edit4", "Edit3", "Edit6", "Edit5", "Edit9", "Edit10", "Edit7", "Edit8", "Edit11", "Edit12"}},
        {Variant::twoDistancesOneAngle, {"Edit4", "Edit3", "Edit6", "Edit5", "Edit9", "Edit7", "Edit8", "Edit11", "Edit12"}},
        {Variant::twoAnglesOneDistance,
         {"Edit4", "Edit3", "Edit6", "Edit5", "Edit9", "Edit7", "Edit10", "Edit11", "Edit12", "Edit8"}},
    };
    for (const ReadingOrder& order : orders) {
        SCOPED_TRACE(numberOf(order.variant));
        TaskPicture computed = newPicture(",");
        // The good run comes first so that there is a label and a report that a stopped command
        // could spoil.
        ASSERT_EQ(run(order.variant, computed), std::nullopt);
        const Variant variant = order.variant;
        testing_support::expectReadingOrder(
            computed, [variant](TaskPicture& picture) { tasks::linear_angular::compute(variant, picture); },
            order.fields, "1.5 ");
    }
}

TEST(LinearAngular, TwoDistancesOneAngleDoesNotReadTheAngleAtB) {
    TaskPicture picture = pictureWith({{"Edit10", "шестьдесят"}});
    EXPECT_EQ(run(Variant::twoDistancesOneAngle, picture), std::nullopt);
    EXPECT_EQ(picture.appended.size(), 16u);
}

// The distance from B is hidden in this variant, yet it gives the second fix's error: a new value there
// changes M2 and M and no other line.
TEST(LinearAngular, TwoAnglesOneDistanceTakesTheHiddenDistanceForItsSecondError) {
    TaskPicture sample = newPicture(",");
    ASSERT_EQ(run(Variant::twoAnglesOneDistance, sample), std::nullopt);
    TaskPicture changed = pictureWith({{"Edit8", "8800"}});
    ASSERT_EQ(run(Variant::twoAnglesOneDistance, changed), std::nullopt);
    ASSERT_EQ(changed.appended.size(), sample.appended.size());
    for (std::size_t i = 0; i < sample.appended.size(); ++i) {
        // Indexes 13 and 14 are the M2 and M lines of this 16-line report.
        if (i == 13 || i == 14) continue;
        EXPECT_EQ(changed.appended[i], sample.appended[i]) << i;
    }
    // Doubling the distance from 4400 to 8800 doubles the second error from about 0,256 to 0,512.
    // M is the mean of the unrounded errors, (0,562 + 0,512) / 2 = 0,537, which prints as 0,54.
    EXPECT_EQ(changed.appended[13], "СКП определения места M2= 0,51");
    EXPECT_EQ(changed.appended[14], "Cреднее СКП определения места M= 0,54");
}

// The texts replace sample values, and an empty error means that the command is expected to
// finish.
struct FaultCase {
    const char* what;
    Variant variant;
    std::vector<std::pair<std::string, std::string>> texts;
    std::optional<std::string> error;
};

TEST(LinearAngular, ArithmeticFaults) {
    const std::string byZero = "Floating point division by zero.";
    const std::vector<std::pair<std::string, std::string>> coincident{{"Edit4", "4850000"}, {"Edit6", "8440000"}};
    // The cases with a "?" fix the order of work: the division fails before the later field is
    // read, so the bad text is never reported. Moving all reading to the front would change those
    // messages. Polar fixes divide by neither the base nor a cotangent sum, so the same inputs
    // pass there.
    const FaultCase cases[] = {
        {"coincident stations: two polar fixes", Variant::twoAnglesTwoDistances, coincident, std::nullopt},
        {"coincident stations: no base for the circles", Variant::twoDistancesOneAngle, coincident, byZero},
        {"coincident stations before a bad distance from B",
         Variant::twoDistancesOneAngle,
         {{"Edit4", "4850000"}, {"Edit6", "8440000"}, {"Edit8", "?"}},
         byZero},
        {"zero angle at A", Variant::twoAnglesOneDistance, {{"Edit9", "0"}}, byZero},
        {"zero angle at B", Variant::twoAnglesOneDistance, {{"Edit10", "0"}}, byZero},
        {"zero angle at A before a bad angle at B", Variant::twoAnglesOneDistance, {{"Edit9", "0"}, {"Edit10", "?"}},
         byZero},
        {"parallel rays, cotangents cancel exactly", Variant::twoAnglesOneDistance, {{"Edit9", "30"}, {"Edit10", "150"}},
         byZero},
        {"angles that sum to 180 without exact cancellation: a far point", Variant::twoAnglesOneDistance,
         {{"Edit9", "62"}, {"Edit10", "118"}}, std::nullopt},
        {"zero angles do not stop the polar fixes", Variant::twoAnglesTwoDistances, {{"Edit9", "0"}, {"Edit10", "0"}},
         std::nullopt},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        TaskPicture picture = pictureWith(c.texts);
        EXPECT_EQ(run(c.variant, picture), c.error);
        if (c.error) {
            // Label12 is the text the label has before a first run; a stopped command must leave
            // it hidden and unchanged.
            EXPECT_EQ(picture.label, (survey::ClassLabel{"Label12", false, false}));
            EXPECT_TRUE(picture.appended.empty());
        } else {
            EXPECT_TRUE(picture.label.visible);
            EXPECT_EQ(picture.appended.size(), c.variant == Variant::twoAnglesTwoDistances ? 17u : 16u);
        }
    }
}

}  // namespace
