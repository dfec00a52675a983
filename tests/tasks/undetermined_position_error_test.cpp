#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "formats/result_json.h"
#include "survey/command_runner.h"
#include "tasks/linear.h"
#include "tasks/linear_form.h"
#include "tasks/resection.h"
#include "tasks/resection_form.h"
#include "tasks/task_list.h"

// Fixes whose two solutions are sound but one of whose position errors cannot be formed: with the least-squares
// option off the command stops on the fault as it always has; with it on the error is printed as not
// determined and the adjustment follows.
namespace {

struct UndeterminedCase {
    std::string name;
    std::function<survey::TaskPicture()> picture;
    std::function<void(survey::TaskPicture&)> command;
    std::string determinedLine;    // M1, formed as usual
    std::string undeterminedLine;  // M2
    std::string adjustedPoint;     // the adjusted point in the block
};

void fill(survey::TaskPicture& picture, const std::vector<std::pair<survey::Field, std::string>>& texts) {
    for (const auto& [field, text] : texts) picture.fields.at(std::string(field.name)) = text;
}

// A textbook resection: stations C and E are 103 m apart, so the reciprocal distances of B, C and E form no
// triangle. Angles 30°29′33″, 38°30′31″, 10°29′57″ with σ 6″.
survey::TaskPicture textbookResection() {
    namespace f = tasks::resection::fields;
    survey::TaskPicture picture = tasks::newPicture(tasks::resection::entry, ",");
    fill(picture, {{f::stationAX, "1458,615"}, {f::stationAY, "1303,599"}, {f::stationBX, "1310,468"},
                   {f::stationBY, "1636,436"}, {f::stationCX, "888,362"}, {f::stationCY, "1503,395"},
                   {f::stationEX, "785,061"}, {f::stationEY, "1506,262"},
                   {f::alpha, "30,4925"}, {f::beta, "38,5086111111111111"}, {f::gamma, "10,4991666666666667"},
                   {f::angleError, "6"}});
    return picture;
}

// A linear intersection whose circles about A and B just miss each other (50 + 49,99 < 100): the second
// solution is taken on the base all the same, but the angle of its position error has a sine above 1.
survey::TaskPicture missingCircles() {
    namespace f = tasks::linear::fields;
    survey::TaskPicture picture = tasks::newPicture(tasks::linear::entry, ",");
    fill(picture, {{f::stationAX, "0"}, {f::stationAY, "0"}, {f::stationBX, "100"}, {f::stationBY, "0"},
                   {f::stationCX, "50"}, {f::stationCY, "100"}, {f::distanceA, "50"}, {f::distanceB, "49,99"},
                   {f::distanceC, "100"}, {f::distanceError, "0,01"}});
    return picture;
}

const std::vector<UndeterminedCase>& cases() {
    static const std::vector<UndeterminedCase> all{
        {"resection", textbookResection, tasks::resection::compute, "СКП определения места по АВС M1= 0,02",
         "СКП определения места по ВСE M2= не определена", "X=1000,028 Y=999,996"},
        {"linear", missingCircles, tasks::linear::compute, "СКП определения места по ВСР M1= 0,02",
         "СКП определения места по АВР M2= не определена", "Пункт Орех: X=50,005 Y=0,000"},
    };
    return all;
}

bool has(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != line.npos; });
}

TEST(UndeterminedPositionError, StopsWithTheOptionOffAndIsNotDeterminedWithItOn) {
    for (const UndeterminedCase& c : cases()) {
        SCOPED_TRACE(c.name);
        survey::TaskPicture off = c.picture();
        EXPECT_EQ(survey::runCommand(off, c.command), "Invalid floating point operation.");
        EXPECT_TRUE(off.appended.empty());

        survey::TaskPicture on = c.picture();
        on.options.leastSquares = true;
        ASSERT_EQ(survey::runCommand(on, c.command), std::nullopt);
        EXPECT_TRUE(has(on.appended, c.determinedLine));
        EXPECT_TRUE(std::find(on.appended.begin(), on.appended.end(), c.undeterminedLine) != on.appended.end());
        EXPECT_TRUE(std::find(on.appended.begin(), on.appended.end(),
                              "Cреднее СКП определения места M= не определена") != on.appended.end());
        EXPECT_TRUE(has(on.appended, "Уравнивание по методу наименьших квадратов"));
        ASSERT_TRUE(on.adjustment.has_value());
        EXPECT_TRUE(has(on.appended, c.adjustedPoint));
        const std::string json = formats::resultJson(on.result);
        EXPECT_NE(json.find("\"m2\": null, \"m\": null}"), std::string::npos) << json;
    }
}

TEST(UndeterminedPositionError, AFieldThatIsNotANumberStillStopsTheCommand) {
    survey::TaskPicture picture = textbookResection();
    picture.options.leastSquares = true;
    picture.fields.at(std::string(tasks::resection::fields::angleError.name)) = "шесть";
    EXPECT_EQ(survey::runCommand(picture, tasks::resection::compute), "'шесть' is not a valid floating point value.");
    EXPECT_TRUE(picture.appended.empty());
}

}  // namespace
