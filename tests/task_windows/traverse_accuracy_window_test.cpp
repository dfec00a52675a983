/*
 * Drives the traverse window's accuracy dialog through its widgets and checks that the typed
 * values reach the ProgramOptions singleton, QSettings and the least-squares report. The fixture
 * opens the dialog from the menu; the tests then type into its three fields and accept or cancel.
 * The options belong to the whole process, so the fixture sets the defaults both before and after
 * a test. Refusals are read from the recorded error texts.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include "shell/option_values_dialog.h"
#include "shell/program_options.h"
#include "survey/option_table.h"
#include "window_test_support.h"
#include "task_windows/resection_window.h"
#include "task_windows/traverse_window.h"

namespace {

using namespace testing_support;

shell::ProgramOptions& options() { return shell::ProgramOptions::instance(); }

// Searches the program's option table by name and throws when the name is absent, so that a
// renamed option fails the test at once.
const survey::ProgramOption& leastSquares() {
    for (const survey::ProgramOption& option : survey::programOptions())
        if (option.name == "leastSquares") return option;
    throw std::logic_error("no least-squares option");
}

// Reads the fields in the order angle, a, b, which the expected lists rely on. Texts are compared
// as shown, decimal separator included.
QStringList fieldTexts(const QWidget& dialog) {
    QStringList texts;
    for (const char* field : {"sigmaAngleField", "sigmaDistanceAField", "sigmaDistanceBField"})
        texts << controlText(dialog, QString::fromLatin1(field));
    return texts;
}

class TraverseAccuracy : public ::testing::Test {
protected:
    // The comma separator makes "2,5" a number and "2.5" an error. A value-initialised accuracy
    // holds the defaults, which the dialog shows as 10, 5 and 5.
    TraverseAccuracy() {
        window.setDecimalSeparator(QStringLiteral(","));
        options().setTraverseAccuracy({});
    }
    // The singleton outlives the fixture, so an accuracy or a least-squares switch left behind
    // would reach the next test in the same process.
    ~TraverseAccuracy() override {
        options().setTraverseAccuracy({});
        options().set(leastSquares(), false);
    }

    // Opens the dialog from the window's menu and waits until it is the active window.
    shell::OptionValuesDialog* openDialog() {
        trigger(window, QStringLiteral("traverseAccuracyOption"));
        for (auto* dialog : window.findChildren<shell::OptionValuesDialog*>()) {
            if (!dialog->isVisible()) continue;  // one closed before, not yet deleted
            // Focus and key presses depend on the active window. A dialog that stays inactive is
            // recorded as a failure but still returned; nullptr means that no visible dialog was
            // found, and callers stop on it.
            if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }))
                ADD_FAILURE() << "the dialog did not become active";
            return dialog;
        }
        ADD_FAILURE() << "no dialog shown";
        return nullptr;
    }

    // Declared before the window, so it is constructed first and destroyed last and covers the
    // window's whole life.
    RecordingDialogs dialogs;
    task_windows::TraverseWindow window;
};

// The item follows the options in the traverse window only; ОК makes the fields' values the program's,
// remembered across runs, and the traverse's least-squares block is computed with them.
TEST_F(TraverseAccuracy, TheMenuItemsDialogSetsAndRemembersTheAccuracy) {
    const QStringList items = menuItems(window, QStringLiteral("optionsMenu"));
    EXPECT_EQ(items.mid(items.size() - 2),
              (QStringList{QStringLiteral("-"),
                           QStringLiteral("traverseAccuracyOption Точность измерений в ходе...")}));
    const task_windows::ResectionWindow resection;
    EXPECT_EQ(resection.findChild<QAction*>(QStringLiteral("traverseAccuracyOption")), nullptr);

    shell::OptionValuesDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Точность измерений в ходе"));
    EXPECT_TRUE(dialog->isModal());
    QStringList labels;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) labels << label->text();
    for (const char* label : {"СКП измерения угла, секунды", "СКП измерения расстояния a, мм", "b, мм/км"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(label))) << label;
    EXPECT_EQ(fieldTexts(*dialog), (QStringList{"10", "5", "5"}));

    // Three different values, so that fields mixed up on the way would show. Zero is accepted for
    // b, though it is refused for the angle and for a.
    typeInto(*dialog, QStringLiteral("sigmaAngleField"), QStringLiteral("2,5"));
    typeInto(*dialog, QStringLiteral("sigmaDistanceAField"), QStringLiteral("3"));
    typeInto(*dialog, QStringLiteral("sigmaDistanceBField"), QStringLiteral("0"));
    click(*dialog, QStringLiteral("okButton"));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(dialog->isVisible());
    const survey::TraverseAccuracy set{
        .angleSeconds = 2.5, .distanceMillimetres = 3, .distanceMillimetresPerKilometre = 0};
    EXPECT_EQ(options().traverseAccuracy(), set);
    const QSettings settings;
    EXPECT_EQ(settings.value(QStringLiteral("options/traverseSigmaAngle")).toDouble(), 2.5);
    EXPECT_EQ(settings.value(QStringLiteral("options/traverseSigmaDistanceA")).toDouble(), 3.0);
    EXPECT_EQ(settings.value(QStringLiteral("options/traverseSigmaDistanceB")).toDouble(), 0.0);

    options().set(leastSquares(), true);
    click(window, QStringLiteral("Button1"));
    click(window, QStringLiteral("Button2"));
    click(window, QStringLiteral("Button2"));
    click(window, QStringLiteral("Button3"));
    const QString report = reportText(window);
    // Two added points give three sides, counting the one to the end point, and the angle figure
    // appears four times. With b = 0 the distance figure does not grow with length, so each of the
    // three sides prints a = 3 as 3,0.
    EXPECT_EQ(report.count(QStringLiteral("СКП=2,5\"")), 4) << report.toStdString();
    EXPECT_EQ(report.count(QStringLiteral("СКП=3,0 мм")), 3) << report.toStdString();

    dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(fieldTexts(*dialog), (QStringList{"2,5", "3", "0"}));
    click(*dialog, QStringLiteral("cancelButton"));
    EXPECT_FALSE(dialog->isVisible());
}

// A remembered value that is missing or is no accuracy is the default; the others are kept.
TEST_F(TraverseAccuracy, AnUnusableRememberedValueIsTheDefault) {
    QSettings settings;
    settings.setValue(QStringLiteral("options/traverseSigmaAngle"), QStringLiteral("десять"));
    settings.setValue(QStringLiteral("options/traverseSigmaDistanceA"), 0);
    settings.setValue(QStringLiteral("options/traverseSigmaDistanceB"), 1.5);
    // Without the reload the singleton would keep the defaults set by the fixture and never look
    // at the values just stored.
    options().reload();
    // The word is no number and 0 is not positive, so angle and a fall back to 10 and 5 while b
    // keeps 1.5. Members left out of the initialiser take their defaults.
    EXPECT_EQ(options().traverseAccuracy(), (survey::TraverseAccuracy{.distanceMillimetresPerKilometre = 1.5}));
    settings.remove(QStringLiteral("options/traverseSigmaDistanceB"));
    options().reload();
    EXPECT_EQ(options().traverseAccuracy(), survey::TraverseAccuracy{});
}

// A field that is not a number, or not one the accuracy takes, is refused in the error box with its text
// selected and the focus on it; the dialog stays open and nothing is set until ОК succeeds.
TEST_F(TraverseAccuracy, ABadFieldIsRefusedAndTheDialogStaysOpen) {
    const QString notPositive = QStringLiteral("СКП измерений должна быть положительным числом.");
    // Two kinds of refusal: text that does not parse (a full stop under the comma separator,
    // nothing at all, or 1e400, which is beyond the range of a double) and numbers out of range.
    // The angle and a must be above zero; b must not be negative.
    const struct {
        const char* field;
        const char* text;
        QString message;
    } cases[] = {
        {"sigmaAngleField", "2.5", QStringLiteral("'2.5' is not a valid floating point value.")},
        {"sigmaAngleField", "0", notPositive},
        {"sigmaDistanceAField", "", QStringLiteral("'' is not a valid floating point value.")},
        {"sigmaDistanceAField", "-1", notPositive},
        {"sigmaDistanceBField", "-0,5",
         QStringLiteral("Часть СКП расстояния на километр (b) должна быть нулём или положительным числом.")},
        {"sigmaDistanceBField", "1e400", QStringLiteral("'1e400' is not a valid floating point value.")},
    };
    ASSERT_TRUE(showActive(window));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        dialogs.errors.clear();
        shell::OptionValuesDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        // The other two fields hold a valid 7, which is no default, so a partial set before the
        // refusal would show up in the comparison with the default accuracy.
        for (const char* field : {"sigmaAngleField", "sigmaDistanceAField", "sigmaDistanceBField"})
            typeInto(*dialog, QString::fromLatin1(field), QStringLiteral("7"));
        const QString field = QString::fromLatin1(c.field);
        typeInto(*dialog, field, QString::fromUtf8(c.text));
        click(*dialog, QStringLiteral("okButton"));
        EXPECT_EQ(dialogs.errors, QStringList{c.message});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(focusName(), field);
        EXPECT_EQ(dialog->findChild<QLineEdit*>(field)->selectedText(), QString::fromUtf8(c.text));
        EXPECT_EQ(options().traverseAccuracy(), survey::TraverseAccuracy{});
        click(*dialog, QStringLiteral("cancelButton"));
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(options().traverseAccuracy(), survey::TraverseAccuracy{});
    }
}

// Tab goes through the fields and buttons as they stand; Enter in a field is ОК, Escape is Отмена.
TEST_F(TraverseAccuracy, TheKeyboardWorksTheDialog) {
    ASSERT_TRUE(showActive(window));
    shell::OptionValuesDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // The first field stands at both ends because the walk wraps round: five Tabs from it pass the
    // other four controls and return to it.
    const QStringList order{"sigmaAngleField", "sigmaDistanceAField", "sigmaDistanceBField", "okButton", "cancelButton",
                            "sigmaAngleField"};
    QStringList forward{focusName()};
    for (int i = 1; i < order.size(); ++i) {
        pressKey(Qt::Key_Tab);
        forward << focusName();
    }
    EXPECT_EQ(forward, order);
    QStringList backward{focusName()};
    for (int i = 1; i < order.size(); ++i) {
        pressKey(Qt::Key_Tab, Qt::ShiftModifier);
        backward << focusName();
    }
    EXPECT_EQ(backward, QStringList(order.rbegin(), order.rend()));

    // The backward walk ended on the angle field, so one Tab leads to the a field, and Return is
    // pressed in a line edit rather than on a button.
    pressKey(Qt::Key_Tab);
    typeInto(*dialog, QStringLiteral("sigmaDistanceAField"), QStringLiteral("4"));
    pressKey(Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(options().traverseAccuracy(), (survey::TraverseAccuracy{.distanceMillimetres = 4}));

    dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    typeInto(*dialog, QStringLiteral("sigmaAngleField"), QStringLiteral("1"));
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    // The typed angle of 1 is dropped, and the a = 4 accepted by the earlier Return stays.
    EXPECT_EQ(options().traverseAccuracy(), (survey::TraverseAccuracy{.distanceMillimetres = 4}));
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

}  // namespace
