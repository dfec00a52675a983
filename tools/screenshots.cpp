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

#include "intersections/resection_window.h"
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

    windows.form1->setDecimalSeparator(QStringLiteral(","));
    windows.form1->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    ok = save(*windows.form1, folder, QStringLiteral("resection-window.png")) && ok;
    return ok ? 0 : 1;
}
