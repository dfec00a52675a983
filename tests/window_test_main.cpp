#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/program_options.h"
#include "window_test_support.h"

// Window tests run on the offscreen platform: no display is needed. Settings go to a temporary folder,
// never to the user's own; nothing is opened in the system's viewer.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir settingsFolder;
    // In files, even on Windows, where the native place is the user's registry.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    shell::ProgramOptions::instance().reload();
    testing_support::refuseSystemViewer();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
