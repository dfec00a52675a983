#include <QApplication>
#include <QLocale>

#include "app/window_set.h"
#include "build_identity.h"
#include "shell/application_identity.h"
#include "shell/control_points.h"
#include "shell/first_paint.h"
#include "shell/qt_translations.h"
#include "shell/task_chooser.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("geotasks"));
    QApplication::setApplicationName(QStringLiteral("geotasks"));
    QApplication::setApplicationVersion(QString::fromLatin1(build_identity::version));
    QApplication::setDesktopFileName(QString::fromLatin1(build_identity::applicationId));
    QApplication::setWindowIcon(shell::programIcon());
    const auto qtTranslations = shell::installQtTranslations(QLocale::system());

    // The catalogue of control points loaded last time, if its file is still there.
    shell::ControlPoints::instance().loadRemembered(QLocale::system().decimalPoint());

    app::WindowSet windows;
    shell::quitAfterFirstPaintIfAsked(windows.chooser());
    windows.chooser().show();
    return QApplication::exec();
}
