// Renders the program's windows to PNG files for the documentation:
//   geotasks-screenshots FOLDER
// Each window is shown on the current platform (use QT_QPA_PLATFORM=offscreen without a display),
// the resection window after one computation of its sample problem.
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QTextStream>

#include "app/program_windows.h"
#include "shell/about_window.h"
#include "shell/application_identity.h"
#include "shell/task_chooser.h"
#include "windows/forward_intersection_window.h"
#include "windows/linear_angular_intersection_window.h"
#include "windows/linear_intersection_window.h"
#include "windows/resection_window.h"
#include "windows/traverse_window.h"

namespace {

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
    app::ProgramWindows windows;
    bool ok = save(windows.chooser(), folder, QStringLiteral("main-window.png"));

    const auto computed = [&](shell::TaskWindow& window, const char* button, const QString& name) {
        window.setDecimalSeparator(QStringLiteral(","));
        window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        ok = save(window, folder, name) && ok;
    };
    computed(windows.resection(), "Button1", QStringLiteral("resection-window.png"));
    computed(windows.forwardIntersection(), "Button1", QStringLiteral("intersection-window.png"));
    computed(windows.linearIntersection(), "Button1", QStringLiteral("linear-window.png"));
    computed(windows.linearAngularIntersection(), "Button1", QStringLiteral("linear-angular-window.png"));
    ok = save(windows.traverse(), folder, QStringLiteral("traverse-window.png")) && ok;
    ok = save(windows.about(), folder, QStringLiteral("about-window.png")) && ok;
    return ok ? 0 : 1;
}
