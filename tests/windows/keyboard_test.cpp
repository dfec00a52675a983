/*
 * Drives the task windows from the keyboard and checks what Enter does and where the focus ends
 * up. A test opens a window through its factory, makes it active, focuses a control by name and
 * sends key presses, then reads the report and the focused control's name. The window must be
 * active before a control is focused, since the focus is checked at once. A RecordingDialogs
 * object lives through each run, so error boxes are collected and can be counted.
 */
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "shell/task_window.h"
#include "window_test_support.h"
#include "windows/forward_intersection_window.h"
#include "windows/linear_angular_intersection_window.h"
#include "windows/linear_intersection_window.h"
#include "windows/resection_window.h"
#include "windows/traverse_window.h"

namespace {

using namespace testing_support;

// Holds a factory instead of a window because the constants below are initialised before main,
// when no QApplication exists yet and widgets cannot be created.
struct Window {
    const char* name;
    std::function<std::unique_ptr<shell::TaskWindow>()> make;
};

// Form cannot be deduced from the argument and has to be named; it must derive from
// shell::TaskWindow for the returned pointer to convert.
template <typename Form>
Window window(const char* name) {
    return {name, [] { return std::make_unique<Form>(); }};
}

const Window resection = window<windows::ResectionWindow>("resection");
const Window intersection = window<windows::ForwardIntersectionWindow>("intersection");
const Window linear = window<windows::LinearIntersectionWindow>("linear");
const Window linearAngular = window<windows::LinearAngularIntersectionWindow>("linear-angular");
const Window traverseWindow = window<windows::TraverseWindow>("traverse");

// Gives a fresh, caller-owned window. The fixed comma separator makes texts such as "7621353.2"
// unreadable whatever the system's locale.
std::unique_ptr<shell::TaskWindow> open(const Window& which) {
    std::unique_ptr<shell::TaskWindow> made = which.make();
    made->setDecimalSeparator(QStringLiteral(","));
    return made;
}

// The closing check catches a control that did not take the focus, for example a hidden one;
// without it the key press would go elsewhere.
void focus(QWidget& window, const QString& control) {
    auto* widget = window.findChild<QWidget*>(control);
    ASSERT_NE(widget, nullptr) << control.toStdString();
    widget->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(focusName(), control);
}

QLineEdit* edit(QWidget& window, const QString& control) { return window.findChild<QLineEdit*>(control); }

// Enter and the keypad's Enter press the focused button, whatever it does in its window.
TEST(Keyboard, EnterPressesTheFocusedButton) {
    // The earlier clicks put a window into the state where the tested button has an effect:
    // clearing the resection's report needs a computation first.
    const struct {
        const Window& window;
        const char* commandsBefore;  // buttons clicked first, space-separated
        const char* button;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {resection, "", "Button1", Qt::NoModifier},
        {resection, "Button1", "Button2", Qt::KeypadModifier},
        {intersection, "", "Button1", Qt::KeypadModifier},
        {linear, "", "Button2", Qt::NoModifier},
        {linearAngular, "", "Button1", Qt::NoModifier},
        {linearAngular, "Button1", "Button3", Qt::KeypadModifier},
        {traverseWindow, "Button1 Button2 Button2", "Button3", Qt::NoModifier},
        {traverseWindow, "Button1 Button2 Button3", "Button4", Qt::KeypadModifier},
    };
    RecordingDialogs dialogs;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window.name) + " " + c.button);
        const auto window = open(c.window);
        ASSERT_TRUE(showActive(*window));
        // Skipping empty parts matters for "", which would otherwise split into one empty button
        // name.
        for (const QString& button : QString::fromLatin1(c.commandsBefore).split(' ', Qt::SkipEmptyParts))
            click(*window, button);
        const QString before = reportText(*window);
        focus(*window, QString::fromLatin1(c.button));
        // Qt reports the main key as Key_Return and the keypad's as Key_Enter with KeypadModifier,
        // so the modifier selects the key.
        pressKey(c.modifiers == Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return, c.modifiers);
        // Some buttons add text and others clear it, so a change of either kind counts as a press.
        EXPECT_NE(reportText(*window), before);
    }
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// In the report and in the fields Enter presses nothing, and the report does not take a line break from it.
TEST(Keyboard, EnterElsewhereDoesNothing) {
    RecordingDialogs dialogs;
    const auto window = open(resection);
    ASSERT_TRUE(showActive(*window));
    // With a filled report, both an unwanted clearing and a second computation would show.
    click(*window, QStringLiteral("Button1"));
    const QString report = reportText(*window);
    for (const char* control : {"Memo1", "Edit4", "Edit17"}) {
        SCOPED_TRACE(control);
        focus(*window, QString::fromLatin1(control));
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_Enter, Qt::KeypadModifier);
        // Shift+Enter is tried too, because Qt's text editors normally insert a line break for it.
        pressKey(Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_EQ(reportText(*window), report);
        EXPECT_EQ(focusName(), QString::fromLatin1(control));
    }
    // Typing into the report still works.
    focus(*window, QStringLiteral("Memo1"));
    // Proves that the report is editable, so the checks above did not pass merely because it
    // ignores keys.
    pressKey(Qt::Key_A);
    EXPECT_NE(reportText(*window), report);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// After the error box, a field whose text is not a number has the focus with its whole text selected.
TEST(Keyboard, AReadingErrorPutsTheFocusOnTheFailedField) {
    // The texts fail in different ways: a point instead of the comma, a word, a letter O among
    // digits, a unit after the number.
    const struct {
        const Window& window;
        const char* field;
        const char* text;
        const char* button;
    } cases[] = {
        {resection, "Edit10", "7621353.2", "Button1"},
        {resection, "Edit17", "двенадцать", "Button1"},
        {intersection, "Edit9", "7018153.7", "Button1"},
        {linear, "Edit11", "1O4", "Button1"},
        {linearAngular, "Edit12", "0,5м", "Button1"},
        {traverseWindow, "Edit5", "4617509.5", "Button1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window.name) + " " + c.field);
        // Made anew for each case, so the count of one error belongs to this case alone.
        RecordingDialogs dialogs;
        const auto window = open(c.window);
        ASSERT_TRUE(showActive(*window));
        typeInto(*window, QString::fromLatin1(c.field), QString::fromUtf8(c.text));
        // Starting on the button means that finding the focus on the field afterwards proves it
        // was moved there.
        focus(*window, QString::fromLatin1(c.button));
        pressKey(Qt::Key_Return);
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_EQ(dialogs.errors[0], QStringLiteral("'%1' is not a valid floating point value.").arg(QString::fromUtf8(c.text)));
        EXPECT_EQ(focusName(), QString::fromLatin1(c.field));
        EXPECT_EQ(edit(*window, QString::fromLatin1(c.field))->selectedText(), QString::fromUtf8(c.text));
        EXPECT_EQ(controlText(*window, QString::fromLatin1(c.field)), QString::fromUtf8(c.text));
    }
}

// A failure that no shown field holds leaves the focus where it was: a hidden field's text, an arithmetic fault.
TEST(Keyboard, OtherFailuresLeaveTheFocus) {
    // Shared by both halves of the test, so the error count goes from 1 to 2.
    RecordingDialogs dialogs;
    const auto angular = open(linearAngular);
    ASSERT_TRUE(showActive(*angular));
    trigger(*angular, QStringLiteral("N12"));  // the third variant hides Edit8 but reads it
    typeInto(*angular, QStringLiteral("Edit8"), QStringLiteral("88OO"));
    focus(*angular, QStringLiteral("Button4"));
    pressKey(Qt::Key_Return);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(focusName(), QStringLiteral("Button4"));

    const auto circles = open(linear);
    ASSERT_TRUE(showActive(*circles));
    // This text reads as a number, so the failure arises in the computation and there is no field
    // to send the focus to.
    typeInto(*circles, QStringLiteral("Edit10"), QStringLiteral("100000"));
    focus(*circles, QStringLiteral("Button1"));
    pressKey(Qt::Key_Return);
    ASSERT_EQ(dialogs.errors.size(), 2);
    EXPECT_EQ(dialogs.errors[1], QStringLiteral("Invalid floating point operation."));
    EXPECT_EQ(focusName(), QStringLiteral("Button1"));
}

}  // namespace
