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

#include "intersections/distan_window.h"
#include "intersections/lin_ugl_window.h"
#include "intersections/pr_zas_window.h"
#include "intersections/resection_window.h"
#include "shell/about_window.h"
#include "traverse/poligo_window.h"
#include "shell/application_identity.h"
#include "shell/geogez_window.h"
#include "shell/program_windows.h"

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
    shell::ProgramWindows windows;
    bool ok = save(*windows.form4, folder, QStringLiteral("main-window.png"));

    const auto computed = [&](shell::TaskWindow& window, const char* button, const QString& name) {
        window.setDecimalSeparator(QStringLiteral(","));
        window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        ok = save(window, folder, name) && ok;
    };
    computed(*windows.form1, "Button1", QStringLiteral("resection-window.png"));
    computed(*windows.form2, "Button1", QStringLiteral("intersection-window.png"));
    computed(*windows.form3, "Button1", QStringLiteral("linear-window.png"));
    computed(*windows.form5, "Button1", QStringLiteral("linear-angular-window.png"));
    ok = save(*windows.form6, folder, QStringLiteral("traverse-window.png")) && ok;
    ok = save(*windows.form7, folder, QStringLiteral("about-window.png")) && ok;
    return ok ? 0 : 1;
}
