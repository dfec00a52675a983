#include <QApplication>

#include "build_identity.h"
#include "shell/application_identity.h"
#include "shell/geogez_window.h"
#include "shell/program_windows.h"
#include "shell/qt_translations.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("geotasks"));
    QApplication::setApplicationVersion(QString::fromLatin1(build_identity::version));
    QApplication::setDesktopFileName(QString::fromLatin1(build_identity::applicationId));
    QApplication::setWindowIcon(shell::programIcon());
    const auto qtTranslations = shell::installQtTranslations(QLocale::system());

    shell::ProgramWindows windows;
    windows.form4->show();
    return QApplication::exec();
}
