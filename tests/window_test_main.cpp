#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/program_options.h"

// Window tests run on the offscreen platform: no display is needed. The program's options are read from
// and remembered in a temporary folder, never in the user's settings.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    shell::ProgramOptions::instance().reload();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
