/*
 * Checks that a task file may name its fields by key or by control name with the same result. For
 * each task two windows open the same values written both ways, and their field texts and reports
 * are compared. The window that read the keys then saves, and the saved bytes must hold control
 * names.
 */
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include "task_windows/resection_window.h"
#include "task_windows/traverse_window.h"
#include "window_test_support.h"

namespace {

using namespace testing_support;

// Every field's name and text.
QString fieldTexts(const QWidget& window) {
    QStringList texts;
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) texts << edit->objectName() + '=' + edit->text();
    return texts.join(QLatin1Char('\n'));
}

// Returns the base class pointer so that the instantiations share one signature and fit the plain
// function pointer in the table of cases.
template <typename Window>
std::unique_ptr<shell::TaskWindow> windowWithComma() {
    auto window = std::make_unique<Window>();
    window->setDecimalSeparator(QStringLiteral(","));
    return window;
}

// The fragments go into the JSON as they are, so they bring their own quotes and commas, and an
// empty one leaves an empty object. The local QFile closes on return, so the caller can open the
// path at once.
QString writtenTaskFile(const QTemporaryDir& folder, const QString& name, const QByteArray& task,
                        const QByteArray& options, const QByteArray& fields) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "geotasks-task", "version": 1, "task": ")" + task + R"(", "options": {)" + options +
               R"(}, "fields": {)" + fields + "}}");
    return path;
}

// A file that names fields by their keys opens as the same file by control names does, and the window saves
// it again by control names, which older versions read.
TEST(TaskFileKeys, AWindowOpensFieldsNamedByKeyAndSavesThemByControlName) {
    const struct {
        const char* task;
        std::unique_ptr<shell::TaskWindow> (*make)();
        QByteArray options;
        QByteArray byKeys;
        QByteArray byControls;
        const char* compute;
        QByteArray saved;  // what the saved file holds
    } cases[] = {
        {"resection", windowWithComma<task_windows::ResectionWindow>, "",
         R"("a.name": "Пункт 1", "alpha": "67,7", "Edit17": "10")",
         R"("Edit1": "Пункт 1", "Edit4": "67,7", "Edit17": "10")", "Button1", R"("Edit4": "67,7")"},
        {"traverse", windowWithComma<task_windows::TraverseWindow>, R"("adds": 3)",
         R"("start_dir.name": "Кут-2", "rows.2.angle": "259,3", "end.leg": "5400")",
         R"("Edit1": "Кут-2", "Edit29": "259,3", "Edit76": "5400")", "Button3", R"("Edit29": "259,3")"},
    };
    RecordingDialogs dialogs;
    QTemporaryDir folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        const auto byKeys = c.make();
        const auto byControls = c.make();
        byKeys->openTaskFile(writtenTaskFile(folder, QStringLiteral("keys.gtask"), c.task, c.options, c.byKeys));
        byControls->openTaskFile(
            writtenTaskFile(folder, QStringLiteral("controls.gtask"), c.task, c.options, c.byControls));
        ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
        // Compared before computing, so a key that went to the wrong field shows up by name and
        // not just as a different report.
        EXPECT_EQ(fieldTexts(*byKeys), fieldTexts(*byControls));
        click(*byKeys, QString::fromLatin1(c.compute));
        click(*byControls, QString::fromLatin1(c.compute));
        EXPECT_EQ(reportText(*byKeys), reportText(*byControls));

        const QString saved = folder.filePath(QString::fromLatin1(c.task) + QStringLiteral(".gtask"));
        byKeys->saveTaskFile(saved);
        EXPECT_TRUE(fileBytes(saved).contains(c.saved)) << fileBytes(saved).toStdString();
        // Cuts the first key out with its quotes, for example "a.name" from the resection's
        // fragment, and makes sure that the saved file does not contain it.
        EXPECT_FALSE(fileBytes(saved).contains(c.byKeys.left(c.byKeys.indexOf(':')))) << c.byKeys.toStdString();
    }
}

}  // namespace
