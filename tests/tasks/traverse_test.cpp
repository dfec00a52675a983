#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "survey/arithmetic_faults.h"
#include "survey/command_runner.h"
#include "survey/command_error.h"
#include "survey/number_printing.h"
#include "survey/number_reading.h"
#include "tasks/command_checks.h"
#include "tasks/traverse_commands.h"
#include "tasks/traverse_form.h"
#include "tasks/traverse_layout.h"
#include "tasks/traverse_limits.h"
#include "tasks/traverse_sample_report.h"
#include "tasks/task_list.h"

namespace {

using namespace tasks::traverse;
using Lines = std::vector<std::string>;

// One traverse window: its picture and its state, with the commands run as the window runs them.
struct Window {
    survey::TaskPicture picture = tasks::newPicture(tasks::traverse::entry, ",");
    TraverseState state;

    std::optional<std::string> run(void (*command)(survey::TaskPicture&, TraverseState&)) {
        try {
            command(picture, state);
        } catch (const survey::CommandError& error) {
            return error.what();
        }
        return std::nullopt;
    }
    std::optional<std::string> start() { return run(tasks::traverse::start); }
    std::optional<std::string> add() { return run(addPoint); }
    std::optional<std::string> compute() { return run(tasks::traverse::compute); }
    void adds(int count) {
        for (int i = 0; i < count; ++i) ASSERT_EQ(add(), std::nullopt) << "add " << i + 1;
    }
    // Checks one radio button of a group and clears the others of that group.
    void choose(std::string_view button) {
        const int number = button.back() - '0';
        const int first = number <= 2 ? 1 : number <= 5 ? 3 : 6;
        const int last = number <= 2 ? 2 : number <= 5 ? 5 : 8;
        for (int i = first; i <= last; ++i) picture.checked["RadioButton" + std::to_string(i)] = i == number;
    }
    // Every row's leg set to the same text, the last leg included.
    void setAllLegs(const std::string& text) {
        for (const RowDesign& row : rows()) picture.fields[std::string(row.leg)] = text;
        picture.fields["Edit76"] = text;
    }
};

std::string general(Real value) { return survey::general(value, ","); }

const Lines& sampleReport = testing_support::traverseSampleReport;

using testing_support::expectReport;

TEST(TraverseSample, StartAddsAndComputeGiveTheTenLineReport) {
    Window window;
    ASSERT_EQ(window.start(), std::nullopt);
    const EnteredTraverse& entered = window.state.entered;
    EXPECT_EQ(window.state.stage, Stage::started);
    EXPECT_EQ(entered.sideCount, 1);
    EXPECT_EQ(general(entered.startDirection), "247,163288594532");
    EXPECT_EQ(general(entered.endDirection), "269,839572236614");
    EXPECT_EQ(traverseLists(window.state), (TraverseLists{{{"105,579"}, {}, {}, {}, {}, {}, {}, {" "}}}));

    window.adds(2);
    EXPECT_EQ(window.state.stage, Stage::entering);
    EXPECT_EQ(entered.sideCount, 3);
    EXPECT_EQ(window.state.revealedRows(), 2);
    EXPECT_EQ(traverseLists(window.state), (TraverseLists{{{"105,579", "107,938", "259,314"},
                                                           {},
                                                           {"5544,5", "5393,5"},
                                                           {},
                                                           {},
                                                           {},
                                                           {},
                                                           {" ", "Лужки", "Лебяжье"}}}));
    EXPECT_EQ(entered.angleSum, 105.579L + 107.938L + 259.314L);
    EXPECT_EQ(entered.enteredLength, 5544.5L + 5393.5L);
    EXPECT_TRUE(window.picture.messages.empty());

    ASSERT_EQ(window.compute(), std::nullopt);
    expectReport(window.picture.appended, sampleReport);

    // About 8'19" of angular misclosure, about 2'05" off every angle.
    EXPECT_NEAR(static_cast<double>(window.state.adjustment->angularMisclosure * 3600), 499.4, 0.1);
    EXPECT_NEAR(static_cast<double>(window.state.adjustment->angleCorrection * 3600), 124.8, 0.1);

    const TraverseLists lists = traverseLists(window.state);
    EXPECT_EQ(lists[0].size(), 4u);
    for (std::size_t list = 1; list <= 4; ++list) EXPECT_EQ(lists[list].size(), 3u) << list;
    EXPECT_EQ(lists[5], (Lines{" ", "4618505,1", "4617509,5"}));
    EXPECT_EQ(lists[6], (Lines{" ", "8622701,3", "8627997,1"}));
    EXPECT_EQ(lists[7], (Lines{" ", "Лужки", "Лебяжье"}));
}

TEST(TraverseSample, OneIntermediatePointGivesNineLines) {
    Window window;
    window.start();
    window.adds(1);
    ASSERT_EQ(window.compute(), std::nullopt);
    const Lines& report = window.picture.appended;
    ASSERT_EQ(report.size(), 9u);
    EXPECT_TRUE(report[5].starts_with("Пункт  Лужки  Ур. угол=" + report[7].substr(std::string("Уравненный угол=").size())))
        << report[5];
    EXPECT_TRUE(report[6].starts_with("Конечный пункт  Бровня")) << report[6];
}

TEST(TraverseBearing, FourQuadrantRule) {
    struct Case {
        Real dX, dY;
        const char* bearing;
    };
    for (const Case& c : {Case{-1, 0, "180"}, Case{1, 0, "0"}, Case{-1, 1, "135"}, Case{1, -1, "315"},
                          Case{-1, -1, "225"}, Case{1, 1, "45"}}) {
        survey::clearArithmeticFaults();
        EXPECT_EQ(general(gridBearing(c.dX, c.dY)), c.bearing) << c.dX << " " << c.dY;
    }
}

TEST(TraverseStart, StopsOnABadCoordinateOrANorthSouthLineAndChangesNothing) {
    struct Case {
        const char* control;
        const char* text;
        const char* error;
    };
    const Case cases[]{
        {"Edit2", "4624395.3", "'4624395.3' is not a valid floating point value."},
        {"Edit74", "", "'' is not a valid floating point value."},
        // The end-direction point due north or south of the end point.
        {"Edit73", "4612006,9", "Floating point division by zero."},
        // The start-direction point on the initial point.
        {"Edit2", "4624007,2", "Floating point division by zero."},
    };
    for (const Case& c : cases) {
        Window window;
        window.picture.fields[c.control] = c.text;
        EXPECT_EQ(window.start(), c.error) << c.control;
        EXPECT_EQ(window.state.stage, Stage::idle);
        EXPECT_EQ(traverseLists(window.state), TraverseLists{});
    }
    Window coincident;
    coincident.picture.fields["Edit73"] = "4612006,9";
    coincident.picture.fields["Edit74"] = "8628002";
    EXPECT_EQ(coincident.start(), "Invalid floating point operation.");
}

// The end group's places after the k-th add, in the left column and then in the right one.
TEST(TraverseLayout, EndGroupFollowsTheLastRevealedRow) {
    Window window;
    window.choose(error1000);
    window.start();
    const auto place = [](int rows, std::string_view control) {
        for (const ControlPlace& placed : endGroupPlaces(rows))
            if (placed.control == control) return placed.place;
        ADD_FAILURE() << control;
        return Place{};
    };
    struct Expected {
        std::string_view control;
        Place place;
    };
    const auto check = [&](int adds, std::vector<Expected> expected) {
        SCOPED_TRACE(adds);
        EXPECT_EQ(window.state.revealedRows(), adds);
        for (const Expected& e : expected) EXPECT_EQ(place(adds, e.control), e.place) << e.control;
    };
    window.adds(2);
    check(2, {{"Label31", {0, 144}}, {"Edit67", {60, 140}}, {"Edit75", {136, 140}}, {"Edit68", {528, 140}},
              {"Edit69", {592, 140}}, {"Edit76", {200, 128}}, {"Label32", {0, 168}}, {"Edit72", {60, 164}},
              {"Edit73", {528, 164}}, {"Edit74", {592, 164}}});
    window.adds(8);
    check(10, {{"Label31", {0, 336}}, {"Edit67", {60, 332}}, {"Edit76", {200, 320}}, {"Edit72", {60, 356}},
               {"Edit74", {592, 356}}});
    window.adds(1);
    check(11, {{"Label31", {264, 120}}, {"Edit67", {324, 116}}, {"Edit75", {400, 116}}, {"Edit68", {528, 116}},
               {"Edit76", {464, 104}}, {"Label32", {264, 144}}, {"Edit72", {324, 140}}, {"Edit73", {528, 140}}});
    EXPECT_EQ(row(11).legPlace, (Place{200, 320}));
    window.adds(8);
    check(19, {{"Edit67", {324, 308}}, {"Edit72", {324, 332}}, {"Label32", {264, 336}}, {"Edit74", {592, 332}}});

    // Reset puts the group back one pixel off the design for the end point's name and X and Y.
    EXPECT_EQ(place(0, "Edit67"), (Place{60, 92}));
    EXPECT_EQ(place(0, "Edit68"), (Place{528, 91}));
    EXPECT_EQ(designedEndGroup()[1], (ControlPlace{"Edit67", {60, 91}}));
}

// The limits table as the window's user meets it: each class's side limit and length limit at their
// bounds. Where a class sets no side limit the window's 19 rows still refuse a 20th point.
TEST(TraverseLimits, EveryClassAtItsBounds) {
    struct Row {
        std::string_view shape, error, network;
        int sideLimit;
        const char* sideMessage;
        Real lengthLimit;
        const char* lengthMessage;
    };
    const Row table[]{
        {openShape, error5000, networkAC04, 16, "Больше 16 сторон хода нельзя", 8000, "Больше 8 километров хода нельзя"},
        {openShape, error5000, networkAC1, 20, "Больше 20 сторон хода нельзя", 20000, "Больше 20 километров хода нельзя"},
        {openShape, error5000, networkAC2, 20, "Больше 20 сторон хода нельзя", 40000, "Больше 40 километров хода нельзя"},
        {closedShape, error5000, networkAC04, 8, "Больше 8 сторон хода нельзя", 4000, "Больше 4 километров хода нельзя"},
        {closedShape, error5000, networkAC1, 10, "Больше 10 сторон хода нельзя", 10000,
         "Больше 10 километров хода нельзя"},
        {closedShape, error5000, networkAC2, 10, "Больше 10 сторон хода нельзя", 20000,
         "Больше 20 километров хода нельзя"},
        {openShape, error3000, networkAC04, 16, "Больше 16 сторон хода нельзя", 4800, "Больше 4,8 километров хода нельзя"},
        {openShape, error3000, networkAC1, 20, "Больше 20 сторон хода нельзя", 12000, "Больше 12 километров хода нельзя"},
        {openShape, error3000, networkAC2, 20, "Больше 20 сторон хода нельзя", 24000, "Больше 24 километров хода нельзя"},
        {closedShape, error3000, networkAC04, 8, "Больше 8 сторон хода нельзя", 2400,
         "Больше 2,4 километров хода нельзя"},
        {closedShape, error3000, networkAC1, 10, "Больше 10 сторон хода нельзя", 6000, "Больше 6 километров хода нельзя"},
        {closedShape, error3000, networkAC2, 10, "Больше 10 сторон хода нельзя", 12000,
         "Больше 12 километров хода нельзя"},
        {openShape, error1000, networkAC04, 20, "Больше 20 сторон хода нельзя", 1600, "Больше 1,6 километров хода нельзя"},
        {openShape, error1000, networkAC1, 20, "Больше 20 сторон хода нельзя", 4000, "Больше 4 километров хода нельзя"},
        {openShape, error1000, networkAC2, 20, "Больше 20 сторон хода нельзя", 8000, "Больше 8 километров хода нельзя"},
        {closedShape, error1000, networkAC04, 20, "Больше 20 сторон хода нельзя", 800,
         "Больше 0,8 километров хода нельзя"},
        {closedShape, error1000, networkAC1, 20, "Больше 20 сторон хода нельзя", 2000, "Больше 2 километров хода нельзя"},
        {closedShape, error1000, networkAC2, 20, "Больше 20 сторон хода нельзя", 4000, "Больше 4 километров хода нельзя"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(std::string(row.shape) + " " + std::string(row.error) + " " + std::string(row.network));
        Window window;
        window.choose(row.shape);
        window.choose(row.error);
        window.choose(row.network);
        survey::TaskPicture& picture = window.picture;
        EXPECT_FALSE(testLimits(picture, row.sideLimit - 1, row.lengthLimit - 0.01L));
        EXPECT_TRUE(picture.messages.empty());
        EXPECT_TRUE(testLimits(picture, row.sideLimit, row.lengthLimit));
        EXPECT_EQ(picture.messages, (Lines{row.sideMessage, row.lengthMessage}));
    }
}

// A refused add leaves the traverse exactly as it was, every time; the length test still speaks.
TEST(TraverseLimits, RefusedAddsChangeNothing) {
    struct Case {
        std::string_view shape, error, network;
        int completedAdds;
        Lines messages;
    };
    const Case cases[]{
        {openShape, error5000, networkAC04, 15, {"Больше 16 сторон хода нельзя", "Больше 8 километров хода нельзя"}},
        {closedShape, error5000, networkAC04, 7, {"Больше 8 сторон хода нельзя", "Больше 4 километров хода нельзя"}},
        {openShape, error5000, networkAC1, 19, {"Больше 20 сторон хода нельзя", "Больше 20 километров хода нельзя"}},
        {openShape, error1000, networkAC2, 19, {"Больше 20 сторон хода нельзя", "Больше 8 километров хода нельзя"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completedAdds);
        Window window;
        window.choose(c.shape);
        window.choose(c.error);
        window.choose(c.network);
        window.start();
        for (int i = 0; i < c.completedAdds; ++i) window.add();
        ASSERT_EQ(window.state.entered.sideCount, c.completedAdds + 1);
        const TraverseLists lists = traverseLists(window.state);
        const EnteredTraverse before = window.state.entered;
        for (int attempt = 0; attempt < 2; ++attempt) {
            window.picture.messages.clear();
            EXPECT_EQ(window.add(), std::nullopt);
            EXPECT_EQ(window.picture.messages, c.messages);
            EXPECT_EQ(window.state.entered.sideCount, c.completedAdds + 1);
            EXPECT_EQ(window.state.entered.angleSum, before.angleSum);
            EXPECT_EQ(window.state.entered.enteredLength, before.enteredLength);
            EXPECT_EQ(window.state.revealedRows(), c.completedAdds);
            EXPECT_EQ(traverseLists(window.state), lists);
        }
    }
}

TEST(TraverseLimits, LengthWarningsLookOnlyAtTheLegsAlreadyEntered) {
    // The sample: quiet twice, then the 8 km warning, and the third row is added all the same.
    Window sample;
    sample.start();
    sample.adds(2);
    EXPECT_TRUE(sample.picture.messages.empty());
    sample.adds(1);
    EXPECT_EQ(sample.picture.messages, (Lines{"Больше 8 километров хода нельзя"}));
    EXPECT_EQ(sample.state.entered.sideCount, 4);

    Window closed;
    closed.choose(closedShape);
    closed.choose(error1000);
    closed.start();
    closed.adds(2);
    EXPECT_EQ(closed.picture.messages, (Lines{"Больше 0,8 километров хода нельзя"}));

    // Exactly at the limit.
    Window exact;
    exact.choose(closedShape);
    exact.picture.fields["Edit71"] = "4000";
    exact.start();
    exact.adds(1);
    EXPECT_TRUE(exact.picture.messages.empty());
    exact.adds(1);
    EXPECT_EQ(exact.picture.messages, (Lines{"Больше 4 километров хода нельзя"}));
}

// A new radio choice applies from the next add on.
TEST(TraverseLimits, AChangedChoiceTakesEffectAtTheNextAdd) {
    Window window;
    window.choose(networkAC1);
    window.start();
    window.adds(9);
    window.choose(closedShape);
    window.picture.messages.clear();
    window.add();
    EXPECT_EQ(window.picture.messages, (Lines{"Больше 10 сторон хода нельзя", "Больше 10 километров хода нельзя"}));
    EXPECT_EQ(window.state.entered.sideCount, 10);
    window.choose(openShape);
    window.picture.messages.clear();
    window.add();
    EXPECT_EQ(window.picture.messages, (Lines{"Больше 20 километров хода нельзя"}));
    EXPECT_EQ(window.state.entered.sideCount, 11);
}

// A failed add changes nothing, and the corrected add of the same row follows cleanly.
TEST(TraverseAdd, AFailedAddChangesNothing) {
    struct Case {
        const char* control;
        int row;
        const char* error;
    };
    for (const Case& c : {Case{"Edit29", 2, "'259.314' is not a valid floating point value."},
                          Case{"Edit9", 2, "'5393 5' is not a valid floating point value."},
                          Case{"Edit70", 1, "'x' is not a valid floating point value."},
                          Case{"Edit8", 1, "'' is not a valid floating point value."}}) {
        SCOPED_TRACE(c.control);
        Window window;
        window.start();
        window.adds(c.row - 1);
        const std::string good = window.picture.text(c.control);
        const std::string bad = std::string(c.error).substr(1, std::string(c.error).find('\'', 1) - 1);
        window.picture.fields[c.control] = bad;
        const TraverseState before = window.state;
        EXPECT_EQ(window.add(), c.error);
        EXPECT_EQ(window.state.stage, before.stage);
        EXPECT_EQ(window.state.entered.sideCount, c.row);
        EXPECT_EQ(window.state.entered.angleSum, before.entered.angleSum);
        EXPECT_EQ(window.state.entered.enteredLength, before.entered.enteredLength);
        EXPECT_EQ(traverseLists(window.state), traverseLists(before));

        window.picture.fields[c.control] = good;
        window.adds(3 - c.row);
        ASSERT_EQ(window.compute(), std::nullopt);
        expectReport(window.picture.appended, sampleReport);
    }
}

// After a computation the traverse as entered goes on: a second computation reads the end
// point's angle, the last leg and the coordinates afresh, and an add continues the entered traverse.
TEST(TraverseCompute, KeepsTheEnteredTraverse) {
    Window twice;
    twice.start();
    twice.adds(2);
    twice.compute();
    ASSERT_EQ(twice.compute(), std::nullopt);
    const Lines& both = twice.picture.appended;
    ASSERT_EQ(both.size(), 20u);
    expectReport(Lines(both.begin() + 10, both.end()), sampleReport);

    twice.picture.fields["Edit76"] = "5500,3";
    twice.picture.appended.clear();
    twice.compute();
    ASSERT_EQ(twice.picture.appended.size(), 10u);
    EXPECT_NE(twice.picture.appended[6].find("Расстояние=5500,3 "), std::string::npos);

    Window continued;
    continued.start();
    continued.adds(2);
    continued.compute();
    continued.adds(1);
    EXPECT_EQ(traverseLists(continued.state)[0], (Lines{"105,579", "107,938", "259,314", "269,984"}));
    continued.picture.appended.clear();
    continued.compute();

    Window fresh;
    fresh.start();
    fresh.adds(3);
    fresh.compute();
    expectReport(continued.picture.appended, fresh.picture.appended);
    EXPECT_EQ(fresh.picture.appended.size(), 11u);
}

// The angular misclosure is reduced by whole turns, so an end angle typed a turn larger leaves
// every bearing and coordinate as it was, and a closed traverse is not bent by a multiple of 360.
TEST(TraverseCompute, MisclosureReducedByWholeTurns) {
    Window turned;
    turned.picture.fields["Edit75"] = "629,984";
    turned.start();
    turned.adds(2);
    ASSERT_EQ(turned.compute(), std::nullopt);
    const Lines& report = turned.picture.appended;
    ASSERT_EQ(report.size(), 10u);
    for (int line : {0, 1, 3, 4, 5, 7}) EXPECT_EQ(report[line], sampleReport[line]) << line;
    const auto tail = [](const std::string& line) { return line.substr(line.find("Дир угол=")); };
    EXPECT_EQ(tail(report[6]), tail(sampleReport[6]));
    EXPECT_EQ(report[8], "Уравненный угол=629,949320910521");

    Window closed;
    closed.choose(closedShape);
    closed.start();
    closed.adds(2);
    ASSERT_EQ(closed.compute(), std::nullopt);
    // 742,815 of angles against 6 × 180: -337,185, a turn away from 22,815.
    EXPECT_NEAR(static_cast<double>(closed.state.adjustment->angularMisclosure), 22.815, 1e-9);
    EXPECT_EQ(closed.state.adjustment->angles,
              (Lines{"99,87525", "102,23425", "253,61025", "264,28025"}));
    EXPECT_EQ(closed.state.adjustment->bearings,
              (Lines{"167,038538594532", "89,2727885945317", "162,883038594532"}));
    ASSERT_EQ(closed.picture.appended.size(), 10u);
    // The increments of a closed traverse sum to zero within their rounding.
    Real sumX = 0;
    for (const std::string& increment : closed.state.adjustment->incrementsX)
        sumX += *survey::parseNumber(increment, ",");
    EXPECT_NEAR(static_cast<double>(sumX), 0.0, 0.15);
}

TEST(TraverseCompute, StopsWithoutAReportLineAndKeepsTheTraverse) {
    struct Case {
        const char* control;
        const char* text;
        const char* error;
    };
    const Case cases[]{
        {"Edit75", "269.984", "'269.984' is not a valid floating point value."},
        {"Edit76", "", "'' is not a valid floating point value."},
        {"Edit68", "X", "'X' is not a valid floating point value."},
        {"Edit6", "8622003,1 м", "'8622003,1 м' is not a valid floating point value."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        Window window;
        window.start();
        window.adds(2);
        const std::string good = window.picture.text(c.control);
        window.picture.fields[c.control] = c.text;
        EXPECT_EQ(window.compute(), c.error);
        EXPECT_TRUE(window.picture.appended.empty());
        EXPECT_FALSE(window.state.adjustment.has_value());
        window.picture.fields[c.control] = good;
        ASSERT_EQ(window.compute(), std::nullopt);
        expectReport(window.picture.appended, sampleReport);
    }

    Window flat;
    flat.setAllLegs("0");
    flat.start();
    flat.adds(2);
    EXPECT_EQ(flat.compute(), "Invalid floating point operation.");
    EXPECT_TRUE(flat.picture.appended.empty());
}

// Compute takes the traverse as its fields show it at that moment: a text changed after Start or after an
// add computes as if it had been there from the start, which is also what a task file of that screen
// replays.
TEST(TraverseCompute, TakesTheTraverseAsTheFieldsShowItNow) {
    struct Case {
        const char* control;
        const char* text;
        int addsBefore;  // the adds made before the text changes; -1: before Start
    };
    const Case cases[]{
        {"Edit70", "105,6", 0},   // the initial point's angle, after Start
        {"Edit70", "105,6", 2},   // ... and after the adds
        {"Edit8", "200", 1},      // a row's angle after its add
        {"Edit71", "5544,9", 2},  // a row's leg after its add
        {"Edit7", "Лужки-2", 2},  // a row's name
        {"Edit2", "4624396,3", 0},   // the start-direction point
        {"Edit68", "4612007,9", 2},  // the end point
        {"Edit74", "8627003,0", 1},  // the end-direction point
        {"Edit75", "269,9", 2},
        {"Edit76", "5500,4", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " after " + std::to_string(c.addsBefore) + " adds");
        Window changed;
        changed.start();
        changed.adds(c.addsBefore);
        changed.picture.fields[c.control] = c.text;
        changed.adds(2 - c.addsBefore);
        ASSERT_EQ(changed.compute(), std::nullopt);

        Window typedFirst;
        typedFirst.picture.fields[c.control] = c.text;
        typedFirst.start();
        typedFirst.adds(2);
        ASSERT_EQ(typedFirst.compute(), std::nullopt);
        expectReport(changed.picture.appended, typedFirst.picture.appended);
        EXPECT_NE(changed.picture.appended, sampleReport);
    }
}

// Every text that Compute reads is read through its field, so that the window can put the focus on the
// field whose text stopped it: the rows, the angles at both ends, the last leg, the known coordinates.
TEST(TraverseCompute, ABadTextIsNamedWithItsField) {
    for (const char* control : {"Edit70", "Edit8", "Edit29", "Edit71", "Edit9", "Edit75", "Edit76", "Edit2", "Edit3",
                                "Edit5", "Edit6", "Edit68", "Edit69", "Edit73", "Edit74"}) {
        SCOPED_TRACE(control);
        Window window;
        window.start();
        window.adds(2);
        window.picture.fields[control] = "abc";
        const auto failure =
            survey::tryCommand(window.picture, [&](survey::TaskPicture& p) { compute(p, window.state); });
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->message, "'abc' is not a valid floating point value.");
        EXPECT_EQ(failure->field, control);
        EXPECT_TRUE(window.picture.appended.empty());
    }
}

TEST(TraverseReset, BackToIdleWithEmptyListsAndAFreshStartFollows) {
    Window window;
    window.start();
    window.adds(2);
    window.compute();
    reset(window.state);
    EXPECT_EQ(window.state.stage, Stage::idle);
    EXPECT_EQ(window.state.revealedRows(), 0);
    EXPECT_EQ(traverseLists(window.state), TraverseLists{});
    EXPECT_EQ(general(window.state.entered.startDirection), "247,163288594532");

    // Adds and computations wait for a Start.
    EXPECT_EQ(window.add(), std::nullopt);
    EXPECT_EQ(window.compute(), std::nullopt);
    EXPECT_EQ(window.state.stage, Stage::idle);

    window.picture.appended.clear();
    window.start();
    window.adds(2);
    window.compute();
    expectReport(window.picture.appended, sampleReport);
}

}  // namespace
