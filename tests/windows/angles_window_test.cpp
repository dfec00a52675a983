/*
 * Checks angles typed in degrees, minutes and seconds against the same problems in decimal
 * degrees. The option sits in the shared program options, so a test switches it through the
 * window's menu item and the fixture resets it afterwards. Each test then types angles, clicks the
 * window's buttons and compares the report, where the angles change their notation and the
 * computed coordinates must not.
 */
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "shell/program_options.h"
#include "tasks/traverse_sample_report.h"
#include "window_test_support.h"
#include "windows/resection_window.h"
#include "windows/traverse_window.h"

namespace {

using namespace testing_support;

// The angle option as a user sets it, in the menu "Параметры"; off again after each test.
class AnglesWindow : public ::testing::Test {
protected:
    // The options object outlives the test, and a destructor also runs when an ASSERT has cut the
    // test body short.
    ~AnglesWindow() override { shell::ProgramOptions::instance().setDmsAngles(false); }

    // Triggering toggles the item, so it is done only when the state differs. The last check
    // proves that the menu reached the program options; a failed ASSERT here leaves this helper,
    // not the calling test.
    static void setDms(QWidget& window, bool on) {
        auto* item = window.findChild<QAction*>(QStringLiteral("dmsAnglesOption"));
        ASSERT_NE(item, nullptr);
        if (item->isChecked() != on) item->trigger();
        ASSERT_EQ(shell::ProgramOptions::instance().dmsAngles(), on);
    }

    RecordingDialogs dialogs;
};

TEST_F(AnglesWindow, ResectionReadsDmsFromTheNextCommandAndAFaultyTextTakesTheFocus) {
    windows::ResectionWindow window;
    window.setDecimalSeparator(QStringLiteral(","));
    ASSERT_TRUE(showActive(window));
    click(window, QStringLiteral("Button1"));
    const QString decimalReport = reportText(window);
    click(window, QStringLiteral("Button2"));  // clear the report

    const QString alpha = QStringLiteral("67°39'46,8\"");
    typeInto(window, QStringLiteral("Edit4"), alpha);
    typeInto(window, QStringLiteral("Edit5"), QStringLiteral("74 59 42"));
    typeInto(window, QStringLiteral("Edit13"), QStringLiteral("92-24-36"));
    click(window, QStringLiteral("Button1"));
    ASSERT_EQ(dialogs.errors.size(), 1);
    // With the option off the command stops at the first unreadable field: three hold such texts,
    // yet one box appears, naming Edit4's.
    EXPECT_EQ(dialogs.errors[0], QStringLiteral("'%1' is not a valid floating point value.").arg(alpha));

    // Switching the option on and off and on rewrites no field.
    setDms(window, true);
    setDms(window, false);
    setDms(window, true);
    EXPECT_EQ(controlText(window, QStringLiteral("Edit4")), alpha);
    click(window, QStringLiteral("Button1"));
    EXPECT_EQ(dialogs.errors.size(), 1);
    QString expected = decimalReport;
    // The report repeats angles as typed, so just these three lines differ: 67 + 39/60 + 46,8/3600
    // = 67,663, and likewise 74,995 and 92,41. The rest must match the decimal run exactly.
    expected.replace(QStringLiteral("=67,663\n"), QStringLiteral("=%1\n").arg(alpha))
        .replace(QStringLiteral("=74,995\n"), QStringLiteral("=74 59 42\n"))
        .replace(QStringLiteral("=92,41\n"), QStringLiteral("=92-24-36\n"));
    EXPECT_EQ(reportText(window), expected);

    // Sixty minutes are refused, not carried over to 75°.
    const QString sixtyMinutes = QStringLiteral("74°60'");
    typeInto(window, QStringLiteral("Edit5"), sixtyMinutes);
    click(window, QStringLiteral("Button1"));
    ASSERT_EQ(dialogs.errors.size(), 2);
    EXPECT_EQ(dialogs.errors[1], QStringLiteral("'%1' is not a valid floating point value.").arg(sixtyMinutes));
    EXPECT_EQ(focusName(), QStringLiteral("Edit5"));
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("Edit5"))->selectedText(), sixtyMinutes);
    EXPECT_EQ(reportText(window), expected);
}

// The traverse with its angles typed as the field book has them: the adjusted angles and bearings in
// degrees, minutes and seconds in the report and the hidden lists, the coordinates of the sample.
TEST_F(AnglesWindow, TraverseAdjustsDmsAnglesToTheSampleCoordinates) {
    windows::TraverseWindow window;
    window.setDecimalSeparator(QStringLiteral(","));
    setDms(window, true);
    typeInto(window, QStringLiteral("Edit70"), QStringLiteral("105°34'44,4\""));
    typeInto(window, QStringLiteral("Edit8"), QStringLiteral("107 56 16,8"));
    typeInto(window, QStringLiteral("Edit29"), QStringLiteral("259-18-50,4"));
    typeInto(window, QStringLiteral("Edit75"), QStringLiteral("269°59'02,4\""));
    for (const char* button : {"Button1", "Button2", "Button2", "Button3"}) click(window, QString::fromLatin1(button));
    EXPECT_TRUE(dialogs.errors.isEmpty());

    const QStringList report = reportText(window).split(QLatin1Char('\n'));
    // The report ends with a line break, so splitting yields one extra, empty string. The size
    // check also keeps the indexing below in range.
    ASSERT_EQ(static_cast<std::size_t>(report.size()), traverseSampleReport.size() + 1);
    for (std::size_t i = 0; i < traverseSampleReport.size(); ++i) {
        const QString sample = QString::fromStdString(traverseSampleReport[i]);
        // Text before this marker may hold angles, whose notation differs from the decimal sample,
        // so lines are compared from the marker on.
        const qsizetype increments = sample.indexOf(QStringLiteral(" Ур.прир"));
        if (increments < 0) continue;
        EXPECT_EQ(report[qsizetype(i)].mid(report[qsizetype(i)].indexOf(QStringLiteral(" Ур.прир"))), sample.mid(increments));
    }
    // Typed as 105°34'44,4", the angle is adjusted by -2'04,8".
    EXPECT_EQ(report[3], QStringLiteral("Уравненный угол=105°32'39,6\""));

    const auto* angles = window.findChild<QListWidget*>(QStringLiteral("ListBox1"));
    ASSERT_NE(angles, nullptr);
    ASSERT_EQ(angles->count(), 4);
    EXPECT_EQ(angles->item(0)->text(), QStringLiteral("105°32'39,6\""));
}

}  // namespace
