#include <QAction>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "shell/program_options.h"
#include "task_windows/linear_window.h"
#include "task_windows/resection_window.h"
#include "window_test_support.h"

namespace {

using namespace testing_support;

class OptionsMenu : public ::testing::Test {
protected:
    OptionsMenu() {
        resection.setDecimalSeparator(QStringLiteral(","));
        linear.setDecimalSeparator(QStringLiteral(","));
    }
    ~OptionsMenu() override { shell::ProgramOptions::instance().setChecks(false); }

    static QAction* checksItem(const QWidget& window) {
        return window.findChild<QAction*>(QStringLiteral("checksOption"));
    }

    RecordingDialogs dialogs;
    task_windows::ResectionWindow resection;
    task_windows::LinearWindow linear;
};

// The menu comes after the window's own menus; checking its item in one window checks it in the other,
// and that window's next report ends with the checks block.
TEST_F(OptionsMenu, CheckingTheItemInOneWindowChecksItInEveryWindow) {
    const QList<QAction*> menus = linear.menuBar()->actions();
    ASSERT_FALSE(menus.isEmpty());
    EXPECT_EQ(menus.back()->objectName(), QStringLiteral("optionsMenu"));
    EXPECT_EQ(menuItems(linear, QStringLiteral("optionsMenu")),
              (QStringList{QStringLiteral("checksOption Контроль невязок и геометрии"),
                           QStringLiteral("dmsAnglesOption Углы в градусах, минутах и секундах"),
                           QStringLiteral("leastSquaresOption Уравнивание по методу наименьших квадратов"),
                           QStringLiteral("russianMessagesOption Сообщения на русском")}));
    ASSERT_FALSE(checksItem(linear)->isChecked());

    click(linear, QStringLiteral("Button1"));
    const QString plain = reportText(linear);
    EXPECT_FALSE(plain.contains(QStringLiteral("Контроль невязок")));

    trigger(resection, QStringLiteral("checksOption"));
    EXPECT_TRUE(checksItem(resection)->isChecked());
    EXPECT_TRUE(checksItem(linear)->isChecked());
    EXPECT_TRUE(shell::ProgramOptions::instance().checks());

    click(linear, QStringLiteral("Button1"));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    // The panel's text starts with its blank first line; the second report follows the first unchanged.
    EXPECT_EQ(reportText(linear), plain + plain.mid(1) +
                                      QStringLiteral("Контроль невязок и геометрии\n"
                                                     "Угол засечки по АВ= 44,56°  допуск от 30° до 150°  допустимо\n"
                                                     "Угол засечки по ВС= 44,56°  допуск от 30° до 150°  допустимо\n"));

    trigger(linear, QStringLiteral("checksOption"));
    EXPECT_FALSE(checksItem(resection)->isChecked());
    EXPECT_FALSE(shell::ProgramOptions::instance().checks());
}

}  // namespace
