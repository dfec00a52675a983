#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>

namespace shell {

// Installs Qt's own translations for `locale` — the texts of the file and print dialogs and of the context
// menus of fields and of the report — from Qt's translations folder. Returns the installed translator,
// which stays in force while it lives; nothing when Qt has no translation for the locale, and then Qt's
// English texts stay.
std::unique_ptr<QTranslator> installQtTranslations(const QLocale& locale);

}  // namespace shell
