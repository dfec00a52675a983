#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "shell/task_window.h"
#include "tasks/intersection_form.h"
#include "tasks/linear_angular_form.h"
#include "tasks/linear_form.h"
#include "tasks/resection_form.h"
#include "tasks/traverse_form.h"
#include "window_test_support.h"
#include "task_windows/intersection_window.h"
#include "task_windows/linear_angular_window.h"
#include "task_windows/linear_window.h"
#include "task_windows/resection_window.h"
#include "task_windows/traverse_window.h"

namespace {

using namespace testing_support;

struct Window {
    const char* name;
    std::function<std::unique_ptr<shell::TaskWindow>()> make;
};

template <typename Form>
Window window(const char* name) {
    return {name, [] { return std::make_unique<Form>(); }};
}

const Window resection = window<task_windows::ResectionWindow>("resection");
const Window intersection = window<task_windows::IntersectionWindow>("intersection");
const Window linear = window<task_windows::LinearWindow>("linear");
const Window linearAngular = window<task_windows::LinearAngularWindow>("linear-angular");
const Window traverseWindow = window<task_windows::TraverseWindow>("traverse");

std::unique_ptr<shell::TaskWindow> open(const Window& which) {
    std::unique_ptr<shell::TaskWindow> made = which.make();
    made->setDecimalSeparator(QStringLiteral(","));
    return made;
}

void focus(QWidget& window, const QString& control) {
    auto* widget = window.findChild<QWidget*>(control);
    ASSERT_NE(widget, nullptr) << control.toStdString();
    widget->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(focusName(), control);
}

QLineEdit* edit(QWidget& window, const QString& control) { return window.findChild<QLineEdit*>(control); }

// Enter and the keypad's Enter press the focused button, whatever it does in its window.
TEST(Keyboard, EnterPressesTheFocusedButton) {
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
        for (const QString& button : QString::fromLatin1(c.commandsBefore).split(' ', Qt::SkipEmptyParts))
            click(*window, button);
        const QString before = reportText(*window);
        focus(*window, QString::fromLatin1(c.button));
        pressKey(c.modifiers == Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return, c.modifiers);
        EXPECT_NE(reportText(*window), before);
    }
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// In the report and in the fields Enter presses nothing, and the report does not take a line break from it.
TEST(Keyboard, EnterElsewhereDoesNothing) {
    RecordingDialogs dialogs;
    const auto window = open(resection);
    ASSERT_TRUE(showActive(*window));
    click(*window, QStringLiteral("Button1"));
    const QString report = reportText(*window);
    for (const char* control : {"Memo1", "Edit4", "Edit17"}) {
        SCOPED_TRACE(control);
        focus(*window, QString::fromLatin1(control));
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_Enter, Qt::KeypadModifier);
        pressKey(Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_EQ(reportText(*window), report);
        EXPECT_EQ(focusName(), QString::fromLatin1(control));
    }
    // Typing into the report still works.
    focus(*window, QStringLiteral("Memo1"));
    pressKey(Qt::Key_A);
    EXPECT_NE(reportText(*window), report);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// After the error box, a field whose text is not a number has the focus with its whole text selected.
TEST(Keyboard, AReadingErrorPutsTheFocusOnTheFailedField) {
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
        RecordingDialogs dialogs;
        const auto window = open(c.window);
        ASSERT_TRUE(showActive(*window));
        typeInto(*window, QString::fromLatin1(c.field), QString::fromUtf8(c.text));
        focus(*window, QString::fromLatin1(c.button));
        pressKey(Qt::Key_Return);
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_EQ(dialogs.errors[0], QStringLiteral("'%1' is not a valid floating point value.").arg(QString::fromUtf8(c.text)));
        EXPECT_EQ(focusName(), QString::fromLatin1(c.field));
        EXPECT_EQ(edit(*window, QString::fromLatin1(c.field))->selectedText(), QString::fromUtf8(c.text));
        EXPECT_EQ(controlText(*window, QString::fromLatin1(c.field)), QString::fromUtf8(c.text));
    }
}

// A failure that no field holds leaves the focus where it was: an arithmetic fault.
TEST(Keyboard, OtherFailuresLeaveTheFocus) {
    RecordingDialogs dialogs;
    const auto circles = open(linear);
    ASSERT_TRUE(showActive(*circles));
    typeInto(*circles, QStringLiteral("Edit10"), QStringLiteral("100000"));
    focus(*circles, QStringLiteral("Button1"));
    pressKey(Qt::Key_Return);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0], QStringLiteral("Invalid floating point operation."));
    EXPECT_EQ(focusName(), QStringLiteral("Button1"));
}

// Every field of every window whose text a command reads as a number or an angle: with a text that is not
// one, the command stops with the error box, and then that field has the focus with its text selected. A
// field the window hides at that moment is shown first: the distance from B, which the third
// linear-angular variant does not show but reads, and the traverse row that an add takes before it
// reveals it (the row is then shown, editable, until the next command).
TEST(Keyboard, EveryFieldThatStopsACommandTakesTheFocusWithItsTextSelected) {
    struct Command {
        const char* name;
        const Window& window;
        const survey::Form& form;
        // Radio buttons and push buttons clicked and menu items (N...) triggered in order, until the first error.
        const char* steps;
        QStringList fields;    // the fields the steps read; empty: every listed field that is no name
        QStringList notRead;   // listed fields that these steps never read
    };
    const Command commands[]{
        {"resection", resection, tasks::resection::form(), "Button1", {}, {}},
        {"forward intersection", intersection, tasks::intersection::form(), "Button1", {}, {}},
        {"combined intersection", intersection, tasks::intersection::form(), "RadioButton2 Button1", {}, {}},
        {"linear intersection", linear, tasks::linear::form(), "Button1", {}, {}},
        {"linear-angular 1", linearAngular, tasks::linear_angular::form(), "N15 Button1", {}, {}},
        // The second variant neither shows nor reads the angle at B.
        {"linear-angular 2", linearAngular, tasks::linear_angular::form(), "N11 Button2", {},
         {QStringLiteral("Edit10")}},
        {"linear-angular 3", linearAngular, tasks::linear_angular::form(), "N12 Button4", {}, {}},
        {"traverse Start", traverseWindow, tasks::traverse::form(), "Button1",
         {"Edit2", "Edit3", "Edit5", "Edit6", "Edit68", "Edit69", "Edit73", "Edit74"}, {}},
        // The first add reads the initial point's angle and row 1, the second row 2, Compute the rest.
        {"traverse adds and Compute", traverseWindow, tasks::traverse::form(), "Button1 Button2 Button2 Button3",
         {"Edit70", "Edit8", "Edit71", "Edit29", "Edit9", "Edit75", "Edit76"}, {}},
    };
    const QString bad = QStringLiteral("abc");
    int checked = 0;
    for (const Command& command : commands) {
        QStringList fields = command.fields;
        if (fields.isEmpty())
            for (const survey::FieldDesign& field : survey::listedFields(command.form))
                if (field.meaning.find("name") == std::string_view::npos)
                    fields << QString::fromUtf8(field.control.data(), qsizetype(field.control.size()));
        for (const QString& notRead : command.notRead) fields.removeAll(notRead);
        for (const QString& field : fields) {
            SCOPED_TRACE(std::string(command.name) + " " + field.toStdString());
            RecordingDialogs dialogs;
            const auto window = open(command.window);
            ASSERT_TRUE(showActive(*window));
            typeInto(*window, field, bad);
            for (const QString& step : QString::fromLatin1(command.steps).split(' ')) {
                if (step.startsWith(QLatin1String("RadioButton")))
                    window->findChild<QAbstractButton*>(step)->click();
                else if (step.startsWith(QLatin1Char('N'))) trigger(*window, step);
                else click(*window, step);
                if (!dialogs.errors.isEmpty()) break;
            }
            ASSERT_EQ(dialogs.errors, QStringList{QStringLiteral("'abc' is not a valid floating point value.")});
            EXPECT_TRUE(edit(*window, field)->isVisible());
            EXPECT_EQ(focusName(), field);
            EXPECT_EQ(edit(*window, field)->selectedText(), bad);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 12 + 11 + 11 + 10 + 10 + 9 + 10 + 8 + 7);
}

// Alt with a menu's underlined letter opens the menu from a field; Alt with any other letter types nothing.
// The keys are those of the Russian layout, whose letters are reported as their capitals' code points.
TEST(Keyboard, AltWithALetterOpensAMenuOrDoesNothingButNeverTypes) {
    const QChar ef(0x0424);    // Ф, the underlined letter of "&Файл"
    const QChar short_i(0x0419);  // Й, no menu's letter
    RecordingDialogs dialogs;
    for (const Window* which : {&resection, &intersection, &linear, &linearAngular, &traverseWindow}) {
        SCOPED_TRACE(which->name);
        const auto window = open(*which);
        ASSERT_TRUE(showActive(*window));
        QLineEdit* field = window->findChildren<QLineEdit*>().front();
        field->setFocus(Qt::TabFocusReason);
        const QString before = field->text();

        QTest::sendKeyEvent(QTest::Click, field, Qt::Key(short_i.unicode()), short_i.toLower(), Qt::AltModifier);
        EXPECT_EQ(field->text(), before);

        auto* file = window->findChild<QMenu*>(QStringLiteral("N1"));
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key(ef.unicode()), ef.toLower(), Qt::AltModifier);
        EXPECT_EQ(field->text(), before);
        EXPECT_TRUE(file->isVisible());
        file->hide();
    }
}

}  // namespace
