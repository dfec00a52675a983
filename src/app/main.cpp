#include <QApplication>

#include "app/program_windows.h"
#include "shell/application_identity.h"
#include "shell/first_paint.h"
#include "shell/task_chooser.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("geotasks"));
    QApplication::setWindowIcon(shell::programIcon());

    app::ProgramWindows windows;
    shell::quitAfterFirstPaintIfAsked(windows.chooser());
    windows.chooser().show();
    return QApplication::exec();
}
