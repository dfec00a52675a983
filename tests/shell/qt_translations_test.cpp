#include "shell/qt_translations.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

#include "shell/report_panel.h"

namespace {

// The captions of the context menus of a field and of the report panel, and the file dialog's labels.
QStringList qtTexts() {
    QStringList texts;
    QLineEdit edit;
    const std::unique_ptr<QMenu> editMenu(edit.createStandardContextMenu());
    for (const QAction* action : editMenu->actions())
        if (!action->isSeparator()) texts << action->text();
    shell::ReportPanel panel;
    const std::unique_ptr<QMenu> panelMenu(panel.createStandardContextMenu());
    for (const QAction* action : panelMenu->actions())
        if (!action->isSeparator()) texts << action->text();
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
        if (const auto* found = dialog.findChild<QLabel*>(QString::fromLatin1(label))) texts << found->text();
    return texts;
}

bool allCyrillic(const QStringList& texts) {
    static const QRegularExpression cyrillic(QStringLiteral("[\u0400-\u04FF]"));
    for (const QString& text : texts)
        if (!text.contains(cyrillic)) return false;
    return !texts.isEmpty();
}

TEST(QtTranslations, QtsOwnTextsAreRussianForTheRussianLocale) {
    const QStringList english = qtTexts();
    ASSERT_EQ(english.filter(QStringLiteral("&Undo")).size(), 2);
    ASSERT_EQ(english.filter(QStringLiteral("File &name")).size(), 1);
    {
        const auto translator = shell::installQtTranslations(QLocale(QLocale::Russian, QLocale::Russia));
        ASSERT_NE(translator, nullptr);
        const QStringList russian = qtTexts();
        EXPECT_EQ(russian.size(), english.size());
        EXPECT_TRUE(allCyrillic(russian)) << russian.join(QLatin1Char('|')).toStdString();
    }
    // The translation lasts as long as its translator.
    EXPECT_EQ(qtTexts(), english);
}

TEST(QtTranslations, EnglishStaysWhereQtHasNoTranslation) {
    const QStringList english = qtTexts();
    const auto translator = shell::installQtTranslations(QLocale(QLocale::Kazakh, QLocale::Kazakhstan));
    EXPECT_EQ(translator, nullptr);
    EXPECT_EQ(qtTexts(), english);
}

}  // namespace
