// Renders the program's icon into the hicolor theme's PNG sizes:
//   geotasks-icons FOLDER
// writes FOLDER/hicolor/NxN/apps/<application id>.png for every installed size. The results are committed
// under data/icons; run it again (QT_QPA_PLATFORM=offscreen without a display) when the drawing changes.
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include "build_identity.h"
#include "shell/application_identity.h"

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: geotasks-icons FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (int size : {GEOTASKS_ICON_SIZES}) {
        const QString apps = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        const QString path = folder.filePath(apps + QLatin1Char('/') + QString::fromLatin1(build_identity::applicationId) +
                                             QStringLiteral(".png"));
        if (!folder.mkpath(apps) || !shell::programIconPicture(size).save(path)) {
            QTextStream(stderr) << "cannot write " << path << '\n';
            ok = false;
            continue;
        }
        QTextStream(stdout) << path << '\n';
    }
    return ok ? 0 : 1;
}
