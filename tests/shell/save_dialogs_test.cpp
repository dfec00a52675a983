#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "shell/application_identity.h"
#include "shell/dialog_boxes.h"
#include "shell/report_panel.h"
#include "shell/user_dialogs.h"
#include "shell/task_window.h"
#include "task_windows/resection_window.h"
#include "task_windows/new_task_window.h"
#include "window_test_support.h"

namespace {

using namespace testing_support;

class InWorkingFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previousDirectory = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    void TearDown() override { QDir::setCurrent(previousDirectory); }

    QString inFolder(const QString& name) const { return folder.filePath(name); }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QTemporaryDir folder;
    QString previousDirectory;
    RecordingDialogs dialogs;
};

// Every save dialog asks before it replaces a file; "No" brings the dialog back at the name refused.
TEST_F(InWorkingFolder, SaveDialogsAskBeforeReplacingAFile) {
    task_windows::ResectionWindow window;
    window.setDecimalSeparator(QStringLiteral(","));
    click(window, QStringLiteral("Button1"));
    const QByteArray other = "another task's file";
    const struct {
        const char* item;
        const char* fileName;
    } table[] = {{"SaveTask", "задача.gtask"}, {"N2", "отчёт.txt"}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.item);
        const QString path = inFolder(QString::fromUtf8(row.fileName));
        write(path, other);
        dialogs.saveDialogs.clear();
        dialogs.replaceQuestions.clear();

        dialogs.replaceAnswer = false;
        dialogs.nextSavePath = path;
        trigger(window, QString::fromLatin1(row.item));
        EXPECT_EQ(dialogs.replaceQuestions, QStringList{path});
        ASSERT_EQ(dialogs.saveDialogs.size(), 2u);  // the second one cancelled
        EXPECT_EQ(dialogs.saveDialogs[1].fileName, path);
        EXPECT_EQ(fileBytes(path), other);

        dialogs.replaceAnswer = true;
        dialogs.nextSavePath = path;
        trigger(window, QString::fromLatin1(row.item));
        EXPECT_EQ(dialogs.replaceQuestions, (QStringList{path, path}));
        EXPECT_NE(fileBytes(path), other);
        EXPECT_FALSE(fileBytes(path).isEmpty());

        // A new file is written without a question.
        const QString fresh = inFolder(QStringLiteral("новый-") + QString::fromUtf8(row.fileName));
        dialogs.nextSavePath = fresh;
        trigger(window, QString::fromLatin1(row.item));
        EXPECT_EQ(dialogs.replaceQuestions.size(), 2);
        EXPECT_TRUE(QFile::exists(fresh));
    }
    // "Сохранить" has no dialog: it rewrites its file as designed, without a question.
    const QByteArray before = fileBytes(inFolder(QStringLiteral("новый-отчёт.txt")));
    window.report()->appendLine(QStringLiteral("ещё"));
    trigger(window, QStringLiteral("N3"));
    EXPECT_EQ(dialogs.replaceQuestions.size(), 2);
    EXPECT_NE(fileBytes(inFolder(QStringLiteral("новый-отчёт.txt"))), before);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// Each window proposes its own task's name for its task file, whatever its report's designed name is.
TEST(TaskFileName, IsProposedUnderTheWindowsOwnTask) {
    RecordingDialogs dialogs;
    for (const tasks::TaskEntry& task : tasks::taskList()) {
        const auto window = task_windows::newTaskWindow(task);
        trigger(*window, QStringLiteral("SaveTask"));
        ASSERT_FALSE(dialogs.saveDialogs.empty());
        EXPECT_EQ(dialogs.saveDialogs.back().fileName, shell::qtText(task.name()));
    }
}

// File dialogs start in the working folder, not in the folder another dialog visited last; a Save as
// that proposes the full path of its last file starts in that file's folder.
TEST_F(InWorkingFolder, FileDialogsStartInTheWorkingFolder) {
    QTemporaryDir elsewhere;
    QFileDialog visited;
    visited.setDirectory(elsewhere.path());
    const QString working = QDir(folder.path()).canonicalPath();
    const auto folderOf = [](const QFileDialog& dialog) { return QDir(dialog.directory()).canonicalPath(); };

    EXPECT_EQ(folderOf(*shell::newOpenDialog(nullptr, {QStringLiteral("Все файлы (*)")})), working);
    const shell::SaveDialogSetup designed{QStringLiteral("Засечка"), QStringLiteral("txt"), {}};
    EXPECT_EQ(folderOf(*shell::newSaveDialog(nullptr, designed)), working);
    const shell::SaveDialogSetup lastFile{QDir(elsewhere.path()).filePath(QStringLiteral("отчёт.txt")),
                                          QStringLiteral("txt"), {}};
    EXPECT_EQ(folderOf(*shell::newSaveDialog(nullptr, lastFile)), QDir(elsewhere.path()).canonicalPath());
}

// The save dialog opens on the file type it is told, and where the extension follows the type, choosing a
// type gives its extension to the name typed with another type's; a name without one, or with one that
// is no type's, stays as typed.
TEST_F(InWorkingFolder, TheSaveDialogsNameFollowsTheTypeChosen) {
    const QStringList filters = shell::fileTypeFilters(QStringLiteral("Документ PDF|*.pdf|Рисунок SVG|*.svg|Рисунок PNG|*.png"));
    shell::SaveDialogSetup setup{QStringLiteral("План"), QStringLiteral("pdf"), filters};
    setup.suffixFollowsFilter = true;
    setup.propose(QStringLiteral("план.svg"));
    const auto opened = shell::newSaveDialog(nullptr, setup);
    EXPECT_EQ(opened->selectedNameFilter(), filters[1]);
    EXPECT_EQ(opened->defaultSuffix(), QStringLiteral("svg"));
    ASSERT_EQ(opened->selectedFiles().size(), 1);
    EXPECT_EQ(QFileInfo(opened->selectedFiles()[0]).fileName(), QStringLiteral("план.svg"));

    const struct {
        const char* typed;
        qsizetype chosen;
        const char* becomes;
    } table[] = {{"план.svg", 2, "план.png"}, {"план.PNG", 0, "план.pdf"}, {"план", 1, "план.svg"},
                 {"план.v2", 2, "план.v2"}, {"план.pdf", 0, "план.pdf"}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.typed);
        const auto dialog = shell::newSaveDialog(nullptr, setup);
        dialog->selectFile(QString::fromUtf8(row.typed));
        emit dialog->filterSelected(filters[row.chosen]);
        EXPECT_EQ(dialog->defaultSuffix(), shell::filterSuffix(filters[row.chosen]));
        ASSERT_EQ(dialog->selectedFiles().size(), 1);
        EXPECT_EQ(QFileInfo(dialog->selectedFiles()[0]).fileName(), QString::fromUtf8(row.becomes));
    }
}

// A box is wide enough for its caption as a window manager draws it: bold, with an icon and buttons.
TEST(MessageBoxes, AreWideEnoughForTheirCaption) {
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    const int captionWidth = QFontMetrics(bold).horizontalAdvance(shell::applicationTitle) + 100;
    const struct {
        QMessageBox::Icon icon;
        QString message;
    } table[] = {
        {QMessageBox::Critical, QStringLiteral("Ошибка")},
        {QMessageBox::NoIcon, QStringLiteral("Пунктов в каталоге: 3.")},
        {QMessageBox::NoIcon, QStringLiteral("Да")},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.message.toStdString());
        const auto box = shell::newMessageBox(nullptr, row.icon, row.message);
        box->show();
        EXPECT_EQ(box->windowTitle(), shell::applicationTitle);
        EXPECT_GE(box->width(), captionWidth);
        box->hide();
    }
    const auto question = shell::newReplaceQuestion(nullptr, QStringLiteral("/tmp/a.gtask"));
    question->show();
    EXPECT_GE(question->width(), captionWidth);
    EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::No));
    EXPECT_EQ(question->text(), QStringLiteral("Файл %1 уже существует.\nЗаменить его?")
                                  .arg(QDir::toNativeSeparators(QStringLiteral("/tmp/a.gtask"))));
}

}  // namespace
