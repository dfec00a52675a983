#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "survey/command_runner.h"
#include "survey/number_printing.h"
#include "tasks/sample_pictures.h"
#include "tasks/intersection.h"
#include "tasks/linear_angular.h"
#include "tasks/linear.h"
#include "tasks/resection.h"
#include "tasks/traverse_commands.h"
#include "tasks/traverse_form.h"
#include "tasks/traverse_layout.h"
#include "tasks/linear_form.h"
#include "tasks/linear_angular_form.h"
#include "tasks/resection_form.h"
#include "tasks/task_list.h"

namespace {

using Lines = std::vector<std::string>;

const survey::Check& named(const std::vector<survey::Check>& checks, std::string_view name) {
    for (const survey::Check& check : checks)
        if (check.name == name) return check;
    throw std::runtime_error("no check " + std::string(name));
}

// Every task on its sample texts, as the window runs it.
struct SampleTask {
    std::string name;
    std::function<survey::TaskPicture()> picture;
    std::function<void(survey::TaskPicture&)> command;
    std::vector<std::string> checkNames;
};

std::vector<SampleTask> sampleTasks() {
    namespace la = tasks::linear_angular;
    std::vector<SampleTask> all{
        {"resection", [] { return tasks::newPicture(tasks::resection::entry, ","); }, tasks::resection::compute,
         {"danger_circle_abc", "danger_circle_bce"}},
        {"forward", [] { return testing_support::intersectionPicture(",", tasks::intersection::Mode::forward); },
         tasks::intersection::compute, {"intersection_angle_ab", "intersection_angle_bc"}},
        {"combined", [] { return testing_support::intersectionPicture(",", tasks::intersection::Mode::combined); },
         tasks::intersection::compute, {"intersection_angle_ab", "intersection_angle_bc"}},
        {"linear", [] { return tasks::newPicture(tasks::linear::entry, ","); }, tasks::linear::compute,
         {"intersection_angle_ab", "intersection_angle_bc"}},
        {"traverse", [] { return tasks::newPicture(tasks::traverse::entry, ","); },
         [](survey::TaskPicture& picture) {
             tasks::traverse::TraverseState state;
             tasks::traverse::start(picture, state);
             tasks::traverse::addPoint(picture, state);
             tasks::traverse::addPoint(picture, state);
             tasks::traverse::compute(picture, state);
         },
         {"angular_misclosure", "misclosure_x", "misclosure_y", "linear_misclosure", "perimeter", "relative_misclosure"}},
    };
    for (int variant = 1; variant <= 3; ++variant)
        all.push_back({"linear-angular " + std::to_string(variant), [] { return tasks::newPicture(tasks::linear_angular::entry, ","); },
                       [variant](survey::TaskPicture& picture) { la::compute(*la::variantNumbered(variant), picture); },
                       {"intersection_angle"}});
    return all;
}

// With the option on, the report is today's report and then the checks block, one line a check; with it
// off, nothing is added and no check is kept.
TEST(ChecksInReports, TheBlockFollowsTheUnchangedReportOnlyWhenTheOptionIsOn) {
    for (const SampleTask& task : sampleTasks()) {
        SCOPED_TRACE(task.name);
        survey::TaskPicture off = task.picture();
        ASSERT_EQ(survey::runCommand(off, task.command), std::nullopt);
        EXPECT_FALSE(off.checks.has_value());
        EXPECT_EQ(std::count(off.appended.begin(), off.appended.end(), "Контроль невязок и геометрии"), 0);

        survey::TaskPicture on = task.picture();
        on.options.checks = true;
        ASSERT_EQ(survey::runCommand(on, task.command), std::nullopt);
        ASSERT_TRUE(on.checks.has_value());
        std::vector<std::string> names;
        for (const survey::Check& check : *on.checks) names.push_back(check.name);
        EXPECT_EQ(names, task.checkNames);
        ASSERT_EQ(on.appended.size(), off.appended.size() + 1 + task.checkNames.size());
        EXPECT_EQ(Lines(on.appended.begin(), on.appended.begin() + std::ptrdiff_t(off.appended.size())), off.appended);
        EXPECT_EQ(on.appended[off.appended.size()], "Контроль невязок и геометрии");
        EXPECT_EQ(on.label, off.label);
        EXPECT_TRUE(std::equal(on.fields.begin(), on.fields.end(), off.fields.begin(), off.fields.end()));
        EXPECT_EQ(on.messages, off.messages);
    }
}

TEST(ChecksInReports, AFailedComputationAddsNoChecks) {
    for (const SampleTask& task : sampleTasks()) {
        SCOPED_TRACE(task.name);
        survey::TaskPicture picture = task.picture();
        picture.options.checks = true;
        for (auto& [control, text] : picture.fields) text = "x";
        EXPECT_NE(survey::runCommand(picture, task.command), std::nullopt);
        EXPECT_TRUE(picture.appended.empty());
        EXPECT_FALSE(picture.checks.has_value());
    }
}

// The sample intersections: the angles at P are those the solutions were formed with.
TEST(ChecksInReports, IntersectionAnglesComeFromTheAnglesUsed) {
    const std::vector<std::pair<std::string, std::string>> expected{
        {"forward", "Угол засечки по АВ= 107,08°  допуск от 30° до 150°  допустимо"},
        {"combined", "Угол засечки по АВ= 33,47°  допуск от 30° до 150°  допустимо"},
        {"linear", "Угол засечки по АВ= 44,56°  допуск от 30° до 150°  допустимо"},
        {"resection", "Удаление от опасного круга по АВС= 0,77 R  допуск не менее 0,20 R  допустимо"},
    };
    for (const SampleTask& task : sampleTasks()) {
        for (const auto& [name, line] : expected) {
            if (task.name != name) continue;
            SCOPED_TRACE(name);
            survey::TaskPicture picture = task.picture();
            picture.options.checks = true;
            ASSERT_EQ(survey::runCommand(picture, task.command), std::nullopt);
            EXPECT_EQ(picture.appended[picture.appended.size() - task.checkNames.size()], line);
        }
    }
}

// A traverse through the real adjustment with its misclosures set just inside or just outside the
// tolerances of each relative error. The open traverse runs straight along +X over two legs of 1000 m
// (three angles); the closed one is an equilateral triangle of 1000 m sides (four angles) whose last leg
// is longer by the linear misclosure. The angular misclosure is spread over every measured angle, so that
// the adjusted angles, and with them the linear misclosure, stay those of the exact figure.
struct TraverseCase {
    bool closed;
    std::string_view errorButton;
    Real angularSeconds;
    Real linear;
    bool angularOk;
    bool relativeOk;
};

survey::TaskPicture traversePicture(const TraverseCase& c) {
    using namespace tasks::traverse;
    survey::TaskPicture picture = tasks::newPicture(tasks::traverse::entry, ",");
    picture.options.checks = true;
    const auto set = [&picture](std::string_view control, Real value) {
        picture.fields[std::string(control)] = survey::general(value, ",");
    };
    for (std::string_view button : {"RadioButton3", "RadioButton4", "RadioButton5"})
        picture.checked[std::string(button)] = button == c.errorButton;
    picture.checked[std::string(openShape.name)] = !c.closed;
    picture.checked[std::string(closedShape.name)] = c.closed;
    set(fields::startDirectionX, 0);
    set(fields::startDirectionY, 0);
    set(fields::initialX, 1000);
    set(fields::initialY, 0);
    const Real f = c.angularSeconds / 3600;
    if (c.closed) {
        set(fields::initialAngle, 180 + f / 4);
        set(row(1).angle, 300 + f / 4);
        set(row(1).leg, 1000);
        set(row(2).angle, 300 + f / 4);
        set(row(2).leg, 1000);
        set(fields::endAngle, 300 + f / 4);
        set(fields::lastLeg, 1000 + c.linear);
        set(fields::endX, 1000);
        set(fields::endY, 0);
    } else {
        set(fields::initialAngle, 180 + f / 3);
        set(row(1).angle, 180 + f / 3);
        set(row(1).leg, 1000);
        set(fields::endAngle, 180 + f / 3);
        set(fields::lastLeg, 1000);
        set(fields::endX, 3000 - c.linear);
        set(fields::endY, 0);
    }
    set(fields::endDirectionX, 4000);
    set(fields::endDirectionY, 0);
    return picture;
}

TEST(ChecksInReports, TraverseMisclosuresJustInsideAndOutsideEachTolerance) {
    const std::vector<TraverseCase> cases{
        // Open: n = 3, 20″√3 = 34,64″, 60″√3 = 103,92″; ΣS = 2000 m.
        {false, "RadioButton3", 34.6L, 0.399L, true, true},
        {false, "RadioButton3", -34.7L, 0.401L, false, false},
        {false, "RadioButton4", 103.9L, 0.666L, true, true},
        {false, "RadioButton4", 104.0L, 0.667L, false, false},
        {false, "RadioButton5", -103.9L, 1.999L, true, true},
        {false, "RadioButton5", 104.0L, 2.001L, false, false},
        {false, "RadioButton5", 0, 0, true, true},
        // Closed: n = 4, 40″ and 120″; ΣS = 3000 m + fs.
        {true, "RadioButton3", 39.9L, 0.600L, true, true},
        {true, "RadioButton3", 40.1L, 0.601L, false, false},
        {true, "RadioButton4", -119.9L, 1.000L, true, true},
        {true, "RadioButton4", 120.1L, 1.001L, false, false},
        {true, "RadioButton5", 119.9L, 3.003L, true, true},
        {true, "RadioButton5", -120.1L, 3.004L, false, false},
    };
    for (const TraverseCase& c : cases) {
        SCOPED_TRACE(std::string(c.closed ? "closed " : "open ") + std::string(c.errorButton) + " " +
                     std::to_string(double(c.angularSeconds)) + "\" " + std::to_string(double(c.linear)) + " m");
        survey::TaskPicture picture = traversePicture(c);
        ASSERT_EQ(survey::runCommand(picture,
                                     [](survey::TaskPicture& p) {
                                         tasks::traverse::TraverseState state;
                                         tasks::traverse::start(p, state);
                                         for (int i = 0; i < (p.isChecked("RadioButton2") ? 2 : 1); ++i)
                                             tasks::traverse::addPoint(p, state);
                                         tasks::traverse::compute(p, state);
                                     }),
                  std::nullopt);
        ASSERT_TRUE(picture.checks.has_value());
        const std::vector<survey::Check>& checks = *picture.checks;
        const survey::Check& angular = named(checks, "angular_misclosure");
        ASSERT_TRUE(angular.value);
        EXPECT_NEAR(double(*angular.value), double(c.angularSeconds), 1e-6);
        EXPECT_EQ(angular.ok, c.angularOk);
        ASSERT_TRUE(named(checks, "linear_misclosure").value);
        EXPECT_NEAR(double(*named(checks, "linear_misclosure").value), double(c.linear), 1e-9);
        EXPECT_EQ(named(checks, "relative_misclosure").ok, c.relativeOk);
    }
}

}  // namespace
