#include "survey/command_runner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace survey;

volatile Real minusOne = -1.0L;
volatile Real sink;

void invalidOperation() { sink = std::sqrt(minusOne); }

// A failure names the field only when that field's own text is not a number; a fault pending when a
// field is read is raised first and names none, and the message is the one the runner has always given.
TEST(CommandRunner, AFailureNamesTheFieldWhoseTextIsNotANumber) {
    constexpr FieldDesign designs[] = {{"Edit1", "angle", "1,5"}, {"Edit2", "angle", "67.663"}};
    const struct {
        const char* name;
        std::function<void(TaskPicture&)> command;
        std::optional<CommandFailure> failure;
    } cases[] = {
        {"reads", [](TaskPicture& p) { p.append(std::to_string(double(p.number("Edit1")))); }, std::nullopt},
        {"bad text", [](TaskPicture& p) { static_cast<void>(p.number("Edit1") + p.number("Edit2")); },
         CommandFailure{"'67.663' is not a valid floating point value.", "Edit2"}},
        {"fault before a good read", [](TaskPicture& p) { invalidOperation(); static_cast<void>(p.number("Edit1")); },
         CommandFailure{"Invalid floating point operation.", ""}},
        {"fault before a bad read", [](TaskPicture& p) { invalidOperation(); static_cast<void>(p.number("Edit2")); },
         CommandFailure{"Invalid floating point operation.", ""}},
        {"fault after the reads", [](TaskPicture& p) { static_cast<void>(p.number("Edit1")); invalidOperation(); p.append("x"); },
         CommandFailure{"Invalid floating point operation.", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TaskPicture picture(designs, "Label14", ",");
        const std::optional<CommandFailure> failure = tryCommand(picture, c.command);
        ASSERT_EQ(failure.has_value(), c.failure.has_value());
        if (failure) {
            EXPECT_EQ(failure->message, c.failure->message);
            EXPECT_EQ(failure->field, c.failure->field);
        }
        TaskPicture same(designs, "Label14", ",");
        EXPECT_EQ(runCommand(same, c.command), c.failure ? std::optional(c.failure->message) : std::nullopt);
    }
}

// A command that stops keeps the fields it rewrote, but the class label stays as it was: like the report,
// it speaks of the last computation that went through.
TEST(CommandRunner, AStoppedCommandLeavesTheClassLabelAsItWas) {
    constexpr FieldDesign designs[] = {{"Edit1", "angle", "1,5"}};
    TaskPicture picture(designs, "Label14", ",");
    picture.label = {"AC-1", true, false};
    const ClassLabel before = picture.label;
    const std::optional<CommandFailure> failure = tryCommand(picture, [](TaskPicture& p) {
        p.setText("Edit1", "2,5");
        p.setLabel({"Большое расхождение координат", true, true});
        invalidOperation();
        p.append("x");
    });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message, "Invalid floating point operation.");
    EXPECT_EQ(picture.label, before);
    EXPECT_EQ(picture.text("Edit1"), "2,5");
    EXPECT_TRUE(picture.appended.empty());
}

}  // namespace
