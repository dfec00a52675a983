#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/program_options.h"
#include "task_windows/linear_window.h"
#include "window_test_support.h"

namespace {

using namespace testing_support;

// A linear intersection's file has no angle texts, so its "angles" member says nothing of them: opening
// one leaves the program's angle format as it is, and the checks block prints its angles in that format,
// as geotasks-cli does with the same file (tests/cli/task_file_options_cli_test.cpp).
TEST(TaskFileOptions, ALinearFilesAngleFormatIsNotTaken) {
    RecordingDialogs dialogs;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("linear.gtask"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"format\": \"geotasks-task\", \"version\": 1, \"task\": \"linear\", \"fields\": {}, "
               "\"angles\": \"dms\"}");
    file.close();
    shell::ProgramOptions& options = shell::ProgramOptions::instance();
    options.setChecks(true);
    task_windows::LinearWindow window;
    window.setDecimalSeparator(QStringLiteral(","));

    window.openTaskFile(path);
    click(window, QStringLiteral("Button1"));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(options.dmsAngles());
    EXPECT_TRUE(reportText(window).contains(QStringLiteral("Угол засечки по АВ= 44,56°  допуск")))
        << reportText(window).toStdString();
    options.setChecks(false);
}

}  // namespace
