#include "shell/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace shell {

std::unique_ptr<QTranslator> installQtTranslations(const QLocale& locale) {
    auto translator = std::make_unique<QTranslator>();
#ifdef GEOTASKS_EMBEDDED_QT_TRANSLATIONS
    // The Windows build carries them in its resources.
    const QString folder = QStringLiteral(":/qt-translations");
#else
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

}  // namespace shell
