#include "shell/component_notices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace shell {

QString componentNotices(const QString& programFolder) {
    const QDir folder(programFolder);
    const QFileInfo licenses(folder.filePath(QStringLiteral("licenses")));
    if (licenses.isDir()) return licenses.absoluteFilePath();
#ifdef GEOTASKS_COPYRIGHT_FROM_BINDIR
    // The install rules give the copyright file's path relative to the programs' folder.
    const QFileInfo copyright(folder.filePath(QStringLiteral(GEOTASKS_COPYRIGHT_FROM_BINDIR)));
    if (copyright.isFile()) return QDir::cleanPath(copyright.absoluteFilePath());
#endif
    return {};
}

QString componentNotices() { return componentNotices(QCoreApplication::applicationDirPath()); }

}  // namespace shell
