/*
 * Drives the real program windows through the six radio buttons of form4 and checks which window
 * each one shows, and in what state. Each chooser test builds its own ProgramWindows, shows form4
 * and then clicks, so no selection or window state passes from one test to the next. A window
 * opens when the selection changes, which is why several tests move to another button and back
 * before they look again. The last test builds the about window by itself.
 */
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "intersections/distan_window.h"
#include "intersections/lin_ugl_window.h"
#include "intersections/pr_zas_window.h"
#include "intersections/resection_window.h"
#include "shell/about_window.h"
#include "shell/geogez_window.h"
#include "shell/program_windows.h"
#include "traverse/poligo_window.h"
#include "window_test_support.h"

namespace {

using namespace testing_support;

// findChild gives null when no button has that name, and the callers use the result unchecked, so
// number must stay within 1 to 6.
QRadioButton* chooser(shell::ProgramWindows& windows, int number) {
    return windows.form4->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(number));
}

// Every window except form4, in the order of the forms and not of the buttons. The pointers are
// borrowed and must not outlive windows.
std::vector<const QWidget*> taskWindows(shell::ProgramWindows& windows) {
    return {windows.form1.get(), windows.form2.get(), windows.form3.get(), windows.form5.get(),
            windows.form6.get(), windows.form7.get()};
}

TEST(TaskChooser, StartsWithOnlyTheMainWindowAndNothingChosen) {
    shell::ProgramWindows windows;
    windows.form4->show();
    EXPECT_EQ(windows.form4->windowTitle(), QStringLiteral("Геодезические задачи"));
    for (const QWidget* window : taskWindows(windows)) EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(chooser(windows, i)->isChecked());
}

// Button and form numbers do not run in parallel: button 1 opens form2, button 2 opens form1, and
// from button 4 on the form number is one higher.
TEST(TaskChooser, EachButtonShowsItsWindowWithItsCaption) {
    shell::ProgramWindows windows;
    windows.form4->show();
    const struct {
        int button;
        const QWidget* window;
        QString caption;
    } table[] = {
        {1, windows.form2.get(), QStringLiteral("Прямая и комбинированная засечки")},
        {2, windows.form1.get(), QStringLiteral("Вычисление обратной засечки")},
        {3, windows.form3.get(), QStringLiteral("Линейная засечка")},
        {4, windows.form5.get(), QStringLiteral("Линейно-угловая засечка")},
        {5, windows.form6.get(), QStringLiteral("Полигонометрический ход")},
        {6, windows.form7.get(), QStringLiteral("О программе")},
    };
    for (const auto& row : table) {
        chooser(windows, row.button)->click();
        EXPECT_TRUE(row.window->isVisible()) << row.button;
        EXPECT_EQ(row.window->windowTitle(), row.caption);
    }
    // Windows are not modal: all of them stay open together.
    for (const QWidget* window : taskWindows(windows)) EXPECT_TRUE(window->isVisible());
}

// A click on a radio button that is already checked changes nothing, so it cannot reopen a window
// closed in the meantime. Closing hides the window without destroying it, so the typed text and
// the report must survive.
TEST(TaskChooser, ChoosingTheSelectedButtonAgainDoesNothingAndHiddenWindowsKeepTheirState) {
    RecordingDialogs dialogs;
    shell::ProgramWindows windows;
    windows.form4->show();
    chooser(windows, 2)->click();
    auto& resection = *windows.form1;
    resection.setDecimalSeparator(QStringLiteral(","));
    typeInto(resection, QStringLiteral("Edit16"), QStringLiteral("Новая"));
    click(resection, QStringLiteral("Button1"));
    const QString report = reportText(resection);

    resection.close();
    EXPECT_FALSE(resection.isVisible());
    chooser(windows, 2)->click();
    EXPECT_FALSE(resection.isVisible());

    // Button 3 takes the selection away, which makes the next click on button 2 a real change that
    // shows the window again.
    chooser(windows, 3)->click();
    chooser(windows, 2)->click();
    EXPECT_TRUE(resection.isVisible());
    EXPECT_TRUE(windows.form3->isVisible());
    EXPECT_EQ(controlText(resection, QStringLiteral("Edit16")), QStringLiteral("Новая"));
    EXPECT_EQ(reportText(resection), report);
    EXPECT_EQ(controlText(resection, QStringLiteral("Label14")), QStringLiteral("AC-0,4"));
}

// Choosing a task brings its window back from any state: restored, raised and active; one that was
// maximised before it was minimised comes back maximised.
TEST(TaskChooser, ChoosingAMinimisedWindowRestoresItAndMakesItActive) {
    shell::ProgramWindows windows;
    windows.form4->show();
    auto& resection = *windows.form1;
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        // In the second pass button 2 is still selected from the first, so this click does nothing
        // and the window is simply still active.
        chooser(windows, 2)->click();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&resection));
        if (maximised) resection.showMaximized();
        // Minimising adds to the window state and keeps the maximised flag, so the restored window
        // can tell which form to return to.
        resection.showMinimized();
        ASSERT_TRUE(resection.isMinimized());
        chooser(windows, 3)->click();
        // Activation comes from the window system asynchronously. Waiting here ensures that the
        // later wait proves a fresh activation of the resection window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(windows.form3.get()));

        chooser(windows, 2)->click();
        EXPECT_TRUE(resection.isVisible());
        EXPECT_FALSE(resection.isMinimized());
        EXPECT_EQ(resection.isMaximized(), maximised);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&resection));
    }
}

// Qt ends the program when the last visible window carrying WA_QuitOnClose closes. With the
// attribute on form4 and on none of the others, open task windows cannot keep the program running,
// nor can closing them end it.
TEST(TaskChooser, OnlyClosingTheMainWindowEndsTheProgram) {
    shell::ProgramWindows windows;
    EXPECT_TRUE(windows.form4->testAttribute(Qt::WA_QuitOnClose));
    for (const QWidget* window : taskWindows(windows))
        EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose)) << window->objectName().toStdString();
    // The attribute has an effect only while this application-wide switch is on.
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
}

TEST(AboutWindow, HasItsLinesAndNoButton) {
    shell::TForm7 about;
    // The trailing space in the version line and the two spaces after the author prefix belong to
    // the expected text.
    EXPECT_EQ(controlText(about, QStringLiteral("Label1")), QStringLiteral("Версия 1.0 "));
    EXPECT_TRUE(controlText(about, QStringLiteral("Label2")).startsWith(QStringLiteral("Автор  ")));
    EXPECT_TRUE(about.findChildren<QPushButton*>().isEmpty());
    EXPECT_EQ(about.size(), QSize(199, 96));
}

}  // namespace
