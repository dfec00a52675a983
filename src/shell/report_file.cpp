#include "shell/report_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>

namespace shell {

QByteArray reportFileBytes(const QString& panelText) {
    QString text = panelText;
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QStringEncoder toWindows1251("windows-1251");
    return toWindows1251.encode(text);
}

std::optional<QString> writeReportFile(const QString& path, const QString& panelText) {
    const QFileInfo target(path);
    const QString cannotCreate =
        QStringLiteral("Cannot create file %1.").arg(QDir::toNativeSeparators(target.absoluteFilePath()));
    // An existing read-only file is not replaced behind the user's back.
    if (target.exists() && !target.isWritable()) return cannotCreate;
    QSaveFile file(target.absoluteFilePath());
    if (!file.open(QIODevice::WriteOnly)) return cannotCreate;
    const QByteArray bytes = reportFileBytes(panelText);
    if (file.write(bytes) != bytes.size() || !file.commit()) return cannotCreate;
    return std::nullopt;
}

}  // namespace shell
