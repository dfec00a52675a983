/*
 * Drives a resection window through its named controls and checks what a user would see: report
 * text, class label, error boxes and tab order. A test usually types into a field, clicks Button1
 * to compute, then reads the label, the report and dialogs.errors. The fixture builds a new window
 * and a new dialog recorder for each test, while the application palette is shared by the whole
 * process and has to be put back. The expected class and line counts rest on the sample texts the
 * window opens with.
 */
#include "task_windows/resection_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "tasks/resection.h"
#include "window_test_support.h"
#include "tasks/resection_form.h"

namespace {

using namespace testing_support;

class ResectionWindow : public ::testing::Test {
protected:
    // The samples are written with a decimal comma, so a compute needs this separator; with a
    // point it stops at '67,663', as ReadsWithTheDecimalSeparatorInForce shows.
    ResectionWindow() { window.setDecimalSeparator(QStringLiteral(",")); }

    QLabel* classLabel() { return window.findChild<QLabel*>(QStringLiteral("Label14")); }
    bool labelIsRed() { return classLabel()->palette().color(QPalette::WindowText) == QColor(255, 0, 0); }
    // Empty parts are kept: a report that ends in a line break gives one more element than it has
    // lines, and an empty report gives one empty string.
    QStringList reportLines() { return reportText(window).split(QLatin1Char('\n')); }

    // Declared before the window, so it exists when the window is built and is destroyed after it.
    RecordingDialogs dialogs;
    task_windows::ResectionWindow window;
};

TEST_F(ResectionWindow, OpensWithTheSampleTextsAndAHiddenClassLabel) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Вычисление обратной засечки"));
    // Names and samples are passed with their lengths, so neither has to end in a zero byte.
    for (const survey::FieldDesign& field : tasks::resection::entry.fields())
        EXPECT_EQ(controlText(window, QString::fromUtf8(field.control.data(), qsizetype(field.control.size()))),
                  QString::fromUtf8(field.sample.data(), qsizetype(field.sample.size())));
    EXPECT_TRUE(classLabel()->isHidden());
    EXPECT_EQ(classLabel()->text(), QStringLiteral("Label14"));
    EXPECT_EQ(reportText(window), QString());
    EXPECT_EQ(controlText(window, QStringLiteral("Label2")), QStringLiteral("α"));
}

TEST_F(ResectionWindow, ComputeAppendsTheReportAndSetsTheClassEachTime) {
    click(window, QStringLiteral("Button1"));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_FALSE(classLabel()->isHidden());
    EXPECT_EQ(classLabel()->text(), QStringLiteral("AC-0,4"));
    EXPECT_FALSE(labelIsRed());
    QStringList lines = reportLines();
    ASSERT_EQ(lines.size(), 19);  // 18 lines, each ended by a line break
    EXPECT_EQ(lines[0], QStringLiteral("Вычисление обратной засечки"));
    EXPECT_EQ(lines[12], QStringLiteral("Расхождение координат удовлетворяет требованиям для AC-0,4"));

    trigger(window, QStringLiteral("N7"));  // File > Вычислить
    lines = reportLines();
    // The second report is appended to the first: 2 × 18 lines and the empty part after the last
    // break make 37, and index 18 is the second report's title.
    ASSERT_EQ(lines.size(), 37);
    EXPECT_EQ(lines[18], QStringLiteral("Вычисление обратной засечки"));
}

TEST_F(ResectionWindow, LargeDiscrepancyIsRedUntilAFixMeetsAClass) {
    // E typed slightly off: the second solution moves by metres.
    typeInto(window, QStringLiteral("Edit13"), QStringLiteral("92,5"));
    click(window, QStringLiteral("Button1"));
    EXPECT_EQ(classLabel()->text(), QStringLiteral("Большое расхождение координат"));
    EXPECT_TRUE(labelIsRed());
    // Index 12 is right only because this is the window's first report; after another report of 18
    // lines the same line would stand at 12 + 18 = 30.
    EXPECT_EQ(reportLines()[12],
              QStringLiteral("Расхождение координат удовлетворяет требованиям для Большое расхождение координат"));

    typeInto(window, QStringLiteral("Edit13"), QStringLiteral("92,41"));
    click(window, QStringLiteral("Button1"));
    EXPECT_EQ(classLabel()->text(), QStringLiteral("AC-0,4"));
    EXPECT_FALSE(labelIsRed());
}

// The label's normal colour is the palette's window-text colour whenever it is drawn, also after the
// palette changed (a dark theme switched on while the program runs); red stays red.
TEST_F(ResectionWindow, TheClassLabelFollowsAPaletteChangeAndRedStaysRed) {
    // Kept both to compare with and to restore at the end.
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    const auto usePalette = [](const QPalette& palette) {
        QApplication::setPalette(palette);
        QApplication::processEvents();  // the change reaches the windows' controls as an event
    };
    const auto labelColour = [this] { return classLabel()->palette().color(QPalette::WindowText); };
    window.show();

    click(window, QStringLiteral("Button1"));
    ASSERT_EQ(classLabel()->text(), QStringLiteral("AC-0,4"));
    usePalette(dark);
    EXPECT_EQ(labelColour(), QColor(230, 230, 230));

    typeInto(window, QStringLiteral("Edit13"), QStringLiteral("92,5"));
    click(window, QStringLiteral("Button1"));
    EXPECT_TRUE(labelIsRed());
    // The red was set under the dark palette, so this change shows that it is the label's own
    // colour and not one taken from the application.
    usePalette(light);
    EXPECT_TRUE(labelIsRed());

    typeInto(window, QStringLiteral("Edit13"), QStringLiteral("92,41"));
    click(window, QStringLiteral("Button1"));
    // Leaving red must give the colour back to the palette, not store the colour of the moment: a
    // stored one would pass here and fail after the next switch to dark.
    EXPECT_EQ(labelColour(), light.color(QPalette::WindowText));
    usePalette(dark);
    EXPECT_EQ(labelColour(), QColor(230, 230, 230));
    // The palette belongs to the application, so later tests would otherwise run with the dark
    // one.
    usePalette(light);
}

TEST_F(ResectionWindow, FailuresShowTheErrorBoxAndKeepWhatWasDoneBefore) {
    // Before the check: nothing changes.
    typeInto(window, QStringLiteral("Edit10"), QStringLiteral("7621353.2"));
    click(window, QStringLiteral("Button1"));
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0], QStringLiteral("'7621353.2' is not a valid floating point value."));
    EXPECT_TRUE(classLabel()->isHidden());
    EXPECT_EQ(reportText(window), QString());

    // After the check: the class was formed, yet the label stays as it was and the report gets nothing.
    typeInto(window, QStringLiteral("Edit10"), QStringLiteral("7621353,2"));
    typeInto(window, QStringLiteral("Edit17"), QStringLiteral("двенадцать"));
    click(window, QStringLiteral("Button1"));
    // The recorder is not cleared in this test, so the sizes 1, 2 and 3 count the failures so far,
    // and an unchanged size after a click means the compute succeeded.
    ASSERT_EQ(dialogs.errors.size(), 2);
    EXPECT_EQ(dialogs.errors[1], QStringLiteral("'двенадцать' is not a valid floating point value."));
    EXPECT_TRUE(classLabel()->isHidden());
    EXPECT_EQ(reportText(window), QString());
    // The fields keep what the user typed.
    EXPECT_EQ(controlText(window, QStringLiteral("Edit17")), QStringLiteral("двенадцать"));

    // A label shown by the last computation stays through a computation that stops.
    typeInto(window, QStringLiteral("Edit17"), QStringLiteral("12"));
    click(window, QStringLiteral("Button1"));
    ASSERT_EQ(dialogs.errors.size(), 2);
    EXPECT_EQ(classLabel()->text(), QStringLiteral("AC-0,4"));
    // Another input changes too, so the run that stops works from other numbers than the one that
    // set the label.
    typeInto(window, QStringLiteral("Edit6"), QStringLiteral("6263653,3"));
    typeInto(window, QStringLiteral("Edit17"), QStringLiteral("двенадцать"));
    click(window, QStringLiteral("Button1"));
    ASSERT_EQ(dialogs.errors.size(), 3);
    EXPECT_FALSE(classLabel()->isHidden());
    EXPECT_EQ(classLabel()->text(), QStringLiteral("AC-0,4"));
}

TEST_F(ResectionWindow, ReadsWithTheDecimalSeparatorInForce) {
    window.setDecimalSeparator(QStringLiteral("."));
    click(window, QStringLiteral("Button1"));
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0], QStringLiteral("'67,663' is not a valid floating point value."));
}

TEST_F(ResectionWindow, TabOrderFollowsTheFieldList) {
    // This is not the numeric order of the names: the report Memo1 and Button1 come between Edit11
    // and Edit12.
    const QStringList order{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10",
                            "Edit11", "Memo1", "Button1", "Edit12", "Edit13", "Edit14", "Edit15", "Edit16", "Edit17",
                            "Button2"};
    expectTabOrder(window, order);
    click(window, QStringLiteral("Button1"));  // a report to pass through
    expectTabWalk(window, order);
}

}  // namespace
