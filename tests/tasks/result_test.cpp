#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "survey/command_runner.h"
#include "survey/dms_angles.h"
#include "survey/number_reading.h"
#include "tasks/sample_pictures.h"
#include "tasks/intersection.h"
#include "tasks/intersection_form.h"
#include "tasks/linear_angular.h"
#include "tasks/linear.h"
#include "tasks/resection.h"
#include "tasks/traverse_commands.h"
#include "tasks/traverse_form.h"
#include "tasks/linear_form.h"
#include "tasks/linear_angular_form.h"
#include "tasks/resection_form.h"
#include "tasks/task_list.h"

namespace {

using Figures = std::map<std::string, Real>;

// The result's numbers by path: "mean.x", "bearings.1", "increments.0.dy".
Figures figuresOf(const survey::Result& result) {
    Figures figures;
    struct Level {
        std::string path;
        bool array;
        int next;
    };
    std::vector<Level> levels{{"", false, 0}};
    for (const survey::Result::Item& item : result.items()) {
        if (item.kind == survey::Result::Kind::end) {
            levels.pop_back();
            continue;
        }
        Level& level = levels.back();
        const std::string name = level.array ? std::to_string(level.next++) : std::string(item.name);
        const std::string path = level.path.empty() ? name : level.path + "." + name;
        if (item.kind == survey::Result::Kind::number) {
            EXPECT_FALSE(figures.contains(path)) << path;
            figures[path] = item.value;
        } else {
            levels.push_back({path, item.kind == survey::Result::Kind::array, 0});
        }
    }
    EXPECT_EQ(levels.size(), 1u) << "every object and array closed";
    return figures;
}

// A figure as a report prints it: its value and half a unit of its last printed digit.
struct Printed {
    Real value;
    Real halfUnit;
};

// The figure that starts at `text` (after an "=" and any spaces): a number with the comma, or an angle in
// degrees, minutes and seconds, which runs to its seconds mark.
Printed printedAt(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    if (const std::size_t degreeMark = text.find("°"); degreeMark != std::string_view::npos &&
                                                         degreeMark < text.find(' ')) {
        const std::string_view angle = text.substr(0, text.find('"') + 1);
        const auto value = survey::parseDmsAngle(angle, ",");
        EXPECT_TRUE(value) << angle;
        return {value.value_or(0), 0.05L / 3600};
    }
    std::size_t end = 0;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == ',' ||
                                 text[end] == '-' || text[end] == 'E' || text[end] == '+'))
        ++end;
    const std::string_view number = text.substr(0, end);
    const auto value = survey::parseNumber(number, ",");
    EXPECT_TRUE(value) << text;
    const std::size_t comma = number.find(',');
    const int decimals = comma == std::string_view::npos ? 0 : static_cast<int>(end - comma - 1);
    return {value.value_or(0), 0.5L * std::pow(10.0L, -decimals)};
}

// Every figure printed after an "=" in the line, in the order of the line.
std::vector<Printed> printedIn(const std::string& line) {
    std::vector<Printed> printed;
    for (std::size_t at = line.find('='); at != std::string::npos; at = line.find('=', at + 1)) {
        const std::string_view rest = std::string_view(line).substr(at + 1);
        const std::size_t first = rest.find_first_not_of(' ');
        // A blank coordinate: "X=   Y= ".
        if (first == std::string_view::npos || !(std::isdigit(static_cast<unsigned char>(rest[first])) ||
                                                 rest[first] == '-')) continue;
        printed.push_back(printedAt(rest));
    }
    return printed;
}

void expectAgrees(const Figures& figures, const std::string& path, const Printed& printed) {
    ASSERT_TRUE(figures.contains(path)) << path;
    const Real value = figures.at(path);
    EXPECT_LE(std::fabs(value - printed.value), printed.halfUnit * (1 + 1e-12L) + 1e-9L * std::fabs(value))
        << path << ": " << static_cast<double>(value) << " printed " << static_cast<double>(printed.value);
}

// Matches the report's lines to the result's paths: for each line (counted from the end of the report when
// negative) the paths of the figures printed in it after an "=", in their order; an empty path skips one.
using LineFigures = std::vector<std::pair<int, std::vector<std::string>>>;

void expectReportAgrees(const survey::TaskPicture& picture, const LineFigures& expected) {
    const Figures figures = figuresOf(picture.result);
    const int size = static_cast<int>(picture.appended.size());
    for (const auto& [index, paths] : expected) {
        const std::string& line = picture.appended.at(static_cast<std::size_t>(index < 0 ? size + index : index));
        SCOPED_TRACE(line);
        const std::vector<Printed> printed = printedIn(line);
        ASSERT_GE(printed.size(), paths.size());
        for (std::size_t i = 0; i < paths.size(); ++i)
            if (!paths[i].empty()) expectAgrees(figures, paths[i], printed[i]);
    }
}

// The ending every fix shares, from the end of its report: the two solutions, the differences, the
// class, the means, M1, M2, their mean and the accuracies.
const LineFigures fixEnding{
    {-9, {"first_solution.x", "first_solution.y"}},
    {-8, {"second_solution.x", "second_solution.y"}},
    {-7, {"differences.dx", "differences.dy"}},
    {-5, {"mean.x", "mean.y"}},
    {-4, {"m1"}},
    {-3, {"m2"}},
    {-2, {"m"}},
};

TEST(Result, EveryFixRecordsTheFiguresItsReportPrints) {
    namespace fi = tasks::intersection;
    namespace lai = tasks::linear_angular;
    struct Case {
        std::string name;
        std::function<survey::TaskPicture()> picture;
        std::function<void(survey::TaskPicture&)> compute;
        std::size_t members;  // of the result's top level
    };
    const auto variant = [](lai::Variant v) { return [v](survey::TaskPicture& p) { lai::compute(v, p); }; };
    const std::vector<Case> cases{
        {"resection", [] { return tasks::newPicture(tasks::resection::entry, ","); }, tasks::resection::compute, 7},
        {"forward", [] { return testing_support::intersectionPicture(",", fi::Mode::forward); }, fi::compute, 7},
        {"combined", [] { return testing_support::intersectionPicture(",", fi::Mode::combined); }, fi::compute, 8},
        {"linear", [] { return tasks::newPicture(tasks::linear::entry, ","); }, tasks::linear::compute,
         7},
        {"linear-angular 1", [] { return tasks::newPicture(tasks::linear_angular::entry, ","); }, variant(lai::Variant::twoAnglesTwoDistances), 7},
        {"linear-angular 2", [] { return tasks::newPicture(tasks::linear_angular::entry, ","); }, variant(lai::Variant::twoDistancesOneAngle), 7},
        {"linear-angular 3", [] { return tasks::newPicture(tasks::linear_angular::entry, ","); }, variant(lai::Variant::twoAnglesOneDistance), 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        survey::TaskPicture picture = c.picture();
        ASSERT_EQ(survey::runCommand(picture, c.compute), std::nullopt);
        expectReportAgrees(picture, fixEnding);
        std::size_t topLevel = 0;
        int depth = 0;
        for (const survey::Result::Item& item : picture.result.items()) {
            if (depth == 0) ++topLevel;
            depth += item.kind == survey::Result::Kind::end ? -1 : item.kind == survey::Result::Kind::number ? 0 : 1;
        }
        EXPECT_EQ(topLevel, c.members);

        // A second run that stops on a field leaves no figures behind.
        for (auto& [control, text] : picture.fields) text = "x";
        EXPECT_NE(survey::runCommand(picture, c.compute), std::nullopt);
        EXPECT_TRUE(picture.result.empty());
    }
}

// Combined mode writes the station angles it derives into the angle fields; the result gives the angles
// the solutions used, in degrees as in DMS.
TEST(Result, CombinedModeGivesTheDerivedStationAngles) {
    namespace fi = tasks::intersection;
    for (const survey::AngleFormat angles : {survey::AngleFormat::degrees, survey::AngleFormat::dms}) {
        survey::TaskPicture picture = testing_support::intersectionPicture(",", fi::Mode::combined);
        picture.options.angles = angles;
        ASSERT_EQ(survey::runCommand(picture, fi::compute), std::nullopt);
        const Figures figures = figuresOf(picture.result);
        for (const auto& [path, field] : {std::pair{"derived_angles.pab", fi::fields::rowAAngle},
                                          std::pair{"derived_angles.bcp", fi::fields::rowPAngle}}) {
            const std::string written = "=" + picture.text(field.name);
            expectAgrees(figures, path, printedIn(written).at(0));
        }
    }
}

// The traverse: the adjusted angle of the initial point, then a line a side with its adjusted angle,
// bearing, leg, corrected increments and (from the second side on) the coordinates of the point it ends
// at, the end point's adjusted angle; and the checks block with the misclosures.
TEST(Result, TheTraverseRecordsTheFiguresItsReportPrints) {
    namespace tr = tasks::traverse;
    struct Case {
        std::string name;
        bool closed;
        int adds;
        survey::AngleFormat angles;
    };
    const std::vector<Case> cases{
        {"open", false, 2, survey::AngleFormat::degrees},
        {"closed", true, 1, survey::AngleFormat::degrees},
        {"open, DMS", false, 3, survey::AngleFormat::dms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        survey::TaskPicture picture = tasks::newPicture(tasks::traverse::entry, ",");
        picture.options.checks = true;
        picture.options.angles = c.angles;
        if (c.closed) {
            picture.checked[std::string(tr::openShape)] = false;
            picture.checked[std::string(tr::closedShape)] = true;
        }
        tr::TraverseState state;
        ASSERT_EQ(survey::runCommand(picture,
                                     [&](survey::TaskPicture& p) {
                                         tr::start(p, state);
                                         for (int i = 0; i < c.adds; ++i) tr::addPoint(p, state);
                                         tr::compute(p, state);
                                     }),
                  std::nullopt);
        const int sides = c.adds + 1;
        LineFigures expected{{3, {"adjusted_angles.0"}}, {3 + sides + 2, {"adjusted_angles." + std::to_string(sides)}}};
        for (int i = 0; i < sides; ++i) {
            const std::string side = std::to_string(i);
            std::vector<std::string> paths{"adjusted_angles." + std::to_string(i + 1), "bearings." + side, "",
                                           "increments." + side + ".dx", "increments." + side + ".dy"};
            if (i > 0) {
                paths.push_back("points." + std::to_string(i - 1) + ".x");
                paths.push_back("points." + std::to_string(i - 1) + ".y");
            }
            expected.push_back({4 + i, paths});
        }
        expected.push_back({-5, {"misclosure_x"}});
        expected.push_back({-4, {"misclosure_y"}});
        expected.push_back({-3, {"linear_misclosure"}});
        expected.push_back({-2, {"perimeter"}});
        expectReportAgrees(picture, expected);

        const Figures figures = figuresOf(picture.result);
        EXPECT_FALSE(figures.contains("points." + std::to_string(sides - 1) + ".x")) << "the end point is known";
        // "Угловая невязка= 499,4"  допуск ±40,0"" and "Относительная невязка= 1:900  допуск ...".
        const std::string& angular = picture.appended.at(picture.appended.size() - 6);
        SCOPED_TRACE(angular);
        expectAgrees(figures, "angular_misclosure_sec", printedIn(angular).at(0));
        expectAgrees(figures, "angular_misclosure_limit_sec", printedAt(angular.substr(angular.find("±") + 2)));
        const std::string& relative = picture.appended.back();
        EXPECT_TRUE(relative.starts_with(
            "Относительная невязка= 1:" +
            std::to_string(static_cast<long long>(std::floor(1 / figures.at("relative_misclosure"))))))
            << relative;
    }
}

// Start and adds compute nothing; the figures come with Compute.
TEST(Result, TraverseCommandsBeforeComputeRecordNothing) {
    namespace tr = tasks::traverse;
    survey::TaskPicture picture = tasks::newPicture(tasks::traverse::entry, ",");
    tr::TraverseState state;
    ASSERT_EQ(survey::runCommand(picture, [&](survey::TaskPicture& p) { tr::start(p, state); }), std::nullopt);
    ASSERT_EQ(survey::runCommand(picture, [&](survey::TaskPicture& p) { tr::addPoint(p, state); }), std::nullopt);
    EXPECT_TRUE(picture.result.empty());
    ASSERT_EQ(survey::runCommand(picture, [&](survey::TaskPicture& p) { tr::compute(p, state); }), std::nullopt);
    EXPECT_FALSE(picture.result.empty());
}

}  // namespace
