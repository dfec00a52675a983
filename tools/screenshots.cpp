// Renders the program's windows to PNG files for the documentation:
//   geotasks-screenshots FOLDER
// Each window is shown on the current platform (use QT_QPA_PLATFORM=offscreen without a display), every
// task window with a Compute button shown after one computation of its sample problem. Then every task's
// plan window ("<task>-plan.png") with the least-squares option on, the traverse's after its sample
// traverse of two added points. The settings are kept in a temporary folder, not the user's.
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include "app/window_set.h"
#include "shell/about_window.h"
#include "shell/application_identity.h"
#include "shell/plan_window.h"
#include "shell/program_options.h"
#include "shell/task_chooser.h"
#include "shell/task_window.h"
#include "survey/option_table.h"
#include "tasks/task_list.h"

namespace {

// The Compute button the window shows at first; nothing for a window whose computing comes later (the
// traverse, after its points are entered).
const survey::Control* shownComputeButton(const survey::Form& form) {
    for (const survey::Control& control : form.controls)
        if (control.command == survey::Command::compute && (control.look & survey::hidden) == 0) return &control;
    return nullptr;
}

// Computes the window's sample problem as a user would: the Compute button, or for the traverse its start,
// two added points and its computation.
void computeSample(shell::TaskWindow& window, const survey::Form& form) {
    if (const survey::Control* compute = shownComputeButton(form)) {
        auto* button = window.findChild<QPushButton*>(shell::qtText(compute->name));
        if (button->isVisible()) {
            button->click();
            return;
        }
    }
    for (const char* button : {"Button1", "Button2", "Button2", "Button3"})
        window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

bool save(QWidget& window, const QDir& folder, const QString& name) {
    window.show();
    QApplication::processEvents();
    const QString path = folder.filePath(name);
    if (!window.grab().save(path)) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        return false;
    }
    QTextStream(stdout) << path << '\n';
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(shell::programIcon());
    if (argc != 2) {
        QTextStream(stderr) << "usage: geotasks-screenshots FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    shell::ProgramOptions::instance().reload();
    app::WindowSet windows;
    bool ok = save(windows.chooser(), folder, QStringLiteral("main-window.png"));

    for (const tasks::TaskEntry& task : tasks::taskList()) {
        auto& window = windows.taskWindow(task);
        window.setDecimalSeparator(QStringLiteral(","));
        if (const survey::Control* compute = shownComputeButton(task.form()))
            window.findChild<QPushButton*>(shell::qtText(compute->name))->click();
        ok = save(window, folder, shell::qtText(task.name()) + QStringLiteral("-window.png")) && ok;
    }
    ok = save(windows.about(), folder, QStringLiteral("about-window.png")) && ok;

    for (const survey::ProgramOption& option : survey::programOptions())
        if (option.name == "leastSquares") shell::ProgramOptions::instance().set(option, true);
    for (const tasks::TaskEntry& task : tasks::taskList()) {
        auto& window = windows.taskWindow(task);
        computeSample(window, task.form());
        window.showPlan();
        window.planWindow()->resize(1000, 740);
        ok = save(*window.planWindow(), folder, shell::qtText(task.name()) + QStringLiteral("-plan.png")) && ok;
    }
    return ok ? 0 : 1;
}
