#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/plan_window.h"
#include "shell/program_options.h"
#include "task_windows/resection_window.h"
#include "window_test_support.h"

namespace {

using namespace testing_support;

// One writer makes every SVG plan: the plan window's file and geotasks-cli --plot's (through geotasks-plot) are
// the same bytes for the same computation on the same sheet.
TEST(PlanSvg, IsTheSameFromThePlanWindowAndFromTheCli) {
#ifndef GEOTASKS_CLI_PATH
    GTEST_SKIP() << "the command-line program is tested against this build only on Linux";
#else
    QSettings().clear();
    shell::ProgramOptions::instance().reload();
    RecordingDialogs dialogs;
    task_windows::ResectionWindow window;
    window.setDecimalSeparator(QStringLiteral(","));
    click(window, QStringLiteral("Button1"));
    trigger(window, QStringLiteral("ShowPlan"));
    shell::PlanWindow* plan = window.planWindow();
    ASSERT_NE(plan, nullptr);
    const QTemporaryDir folder;
    const QString fromWindow = folder.filePath(QStringLiteral("window.svg"));
    const QString fromCli = folder.filePath(QStringLiteral("cli.svg"));
    ASSERT_TRUE(plan->savePlan(fromWindow)) << dialogs.errors.join(' ').toStdString();

    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    cli.setProcessEnvironment(environment);
    cli.start(QStringLiteral(GEOTASKS_CLI_PATH),
              {QStringLiteral("resection"), QStringLiteral("--separator=,"), QStringLiteral("--plot=") + fromCli});
    cli.closeWriteChannel();
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();

    const QByteArray windowBytes = fileBytes(fromWindow);
    EXPECT_TRUE(windowBytes.startsWith("<?xml")) << windowBytes.left(40).toStdString();
    EXPECT_EQ(windowBytes, fileBytes(fromCli));
#endif
}

}  // namespace
