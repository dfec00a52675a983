#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "task_windows/resection_window.h"
#include "shell/report_panel.h"
#include "window_test_support.h"

namespace {

using namespace testing_support;

class ReportCommands : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previousDirectory = QDir::currentPath();
        QDir::setCurrent(folder.path());
        window.setDecimalSeparator(QStringLiteral(","));
    }
    void TearDown() override { QDir::setCurrent(previousDirectory); }

    QString inFolder(const QString& name) const { return folder.filePath(name); }
    shell::ReportPanel& panel() { return *window.report(); }

    QTemporaryDir folder;
    QString previousDirectory;
    RecordingDialogs dialogs;
    task_windows::ResectionWindow window;
};

TEST_F(ReportCommands, SaveBeforeAnySaveAsWritesTheDesignedNameInTheCurrentFolder) {
    trigger(window, QStringLiteral("N3"));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    ASSERT_TRUE(QFile::exists(inFolder(QStringLiteral("Засечка.txt"))));
    EXPECT_EQ(fileBytes(inFolder(QStringLiteral("Засечка.txt"))), QByteArray());
}

TEST_F(ReportCommands, SaveAsWritesWindows1251WithCrLfAndSaveRewritesTheSameFile) {
    click(window, QStringLiteral("Button1"));
    const QString path = inFolder(QStringLiteral("отчёт.txt"));
    dialogs.nextSavePath = path;
    trigger(window, QStringLiteral("N2"));
    ASSERT_EQ(dialogs.saveDialogs.size(), 1u);
    EXPECT_EQ(dialogs.saveDialogs[0].fileName, QStringLiteral("Засечка"));
    EXPECT_EQ(dialogs.saveDialogs[0].defaultSuffix, QStringLiteral("txt"));
    EXPECT_EQ(dialogs.saveDialogs[0].filters,
              QStringList({QStringLiteral("Текстовой файл (*.txt)"), QStringLiteral("Все файлы  (*.*)")}));

    const QByteArray bytes = fileBytes(path);
    // "Вычисление обратной засечки" in Windows-1251, then CR LF.
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("c2fbf7e8f1ebe5ede8e520eee1f0e0f2edeee920e7e0f1e5f7eae80d0a")));
    EXPECT_TRUE(bytes.endsWith(" \xf1\xe5\xea\xf3\xed\xe4\r\n"));  // "... секунд" CR LF
    EXPECT_EQ(bytes.count("\r\n"), 18);
    EXPECT_EQ(bytes.count('\n'), 18);

    // The next Save writes the very file the user chose, not "отчёт.txt.txt".
    panel().appendLine(QStringLiteral("ещё"));
    trigger(window, QStringLiteral("N3"));
    EXPECT_EQ(fileBytes(path), bytes + QByteArray("\xe5\xf9\xb8\r\n"));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".txt")));
    EXPECT_FALSE(QFile::exists(inFolder(QStringLiteral("Засечка.txt"))));

    // A later Save as opens on the chosen path.
    trigger(window, QStringLiteral("N2"));
    EXPECT_EQ(dialogs.saveDialogs.back().fileName, path);
}

TEST_F(ReportCommands, PanelTextIsWrittenAsItStandsInitialEmptyLineAndTypedLastLine) {
    panel().setPlainText(QStringLiteral("\nвручную"));
    panel().appendLine(QStringLiteral("X"));
    dialogs.nextSavePath = inFolder(QStringLiteral("a.txt"));
    trigger(window, QStringLiteral("N2"));
    EXPECT_EQ(fileBytes(inFolder(QStringLiteral("a.txt"))), QByteArray("\r\n\xe2\xf0\xf3\xf7\xed\xf3\xfe\r\nX"));
}

TEST_F(ReportCommands, AFileThatCannotBeCreatedGivesTheErrorBoxAndLosesNothing) {
    click(window, QStringLiteral("Button1"));
    const QString before = reportText(window);
    const QString missing = inFolder(QStringLiteral("нет/отчёт.txt"));
    dialogs.nextSavePath = missing;
    trigger(window, QStringLiteral("N2"));
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0], QStringLiteral("Cannot create file %1.").arg(QDir::toNativeSeparators(missing)));
    EXPECT_EQ(reportText(window), before);
    // The dialog keeps the accepted name: the next Save goes to it and fails the same way.
    trigger(window, QStringLiteral("N3"));
    EXPECT_EQ(dialogs.errors.size(), 2);

    // A folder of the chosen name is not replaced either.
    const QString folderName = inFolder(QStringLiteral("папка"));
    ASSERT_TRUE(QDir().mkdir(folderName));
    dialogs.nextSavePath = folderName;
    trigger(window, QStringLiteral("N2"));
    ASSERT_EQ(dialogs.errors.size(), 3);
    EXPECT_EQ(dialogs.errors[2], QStringLiteral("Cannot create file %1.").arg(QDir::toNativeSeparators(folderName)));
    EXPECT_TRUE(QFileInfo(folderName).isDir());
}

TEST_F(ReportCommands, CancelledDialogsDoNothing) {
    click(window, QStringLiteral("Button1"));
    trigger(window, QStringLiteral("N2"));
    trigger(window, QStringLiteral("N4"));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    // Save still targets the designed name after a cancelled Save as.
    EXPECT_EQ(window.saveTarget(), inFolder(QStringLiteral("Засечка.txt")));
}

TEST_F(ReportCommands, ClearEmptiesThePanelAndLeavesTheClassLabel) {
    click(window, QStringLiteral("Button1"));
    click(window, QStringLiteral("Button2"));
    EXPECT_EQ(reportText(window), QString());
    EXPECT_EQ(controlText(window, QStringLiteral("Label14")), QStringLiteral("AC-0,4"));
    EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("Label14"))->isHidden());
}

TEST_F(ReportCommands, PrintWritesTheDisplayRowsToThePrinter) {
    SKIP_WITHOUT_PDF_TOOLS();
    click(window, QStringLiteral("Button1"));
    const QString pdf = inFolder(QStringLiteral("report.pdf"));
    dialogs.nextPdfPath = pdf;
    trigger(window, QStringLiteral("N4"));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    const QString printed = pdfText(pdf);
    EXPECT_TRUE(printed.contains(QStringLiteral("Вычисление обратной засечки")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Cреднее СКП определения места M= 0,89")));
    EXPECT_TRUE(printed.contains(QStringLiteral("При СКП измерения углов теодолитом m= 12 секунд")));
}

TEST_F(ReportCommands, PrintingRunsOnToNewPagesAndKeepsEveryLineInOrder) {
    SKIP_WITHOUT_PDF_TOOLS();
    window.show();
    for (int i = 1; i <= 150; ++i) panel().appendLine(QStringLiteral("строка %1").arg(i));
    const QString pdf = inFolder(QStringLiteral("long.pdf"));
    dialogs.nextPdfPath = pdf;
    trigger(window, QStringLiteral("N4"));
    const QString printed = pdfText(pdf);
    // pdftotext ends every page with a form feed.
    EXPECT_GE(printed.count(QChar(u'\f')), 2);
    qsizetype from = 0;
    for (int i = 1; i <= 150; ++i) {
        const qsizetype at = printed.indexOf(QStringLiteral("строка %1\n").arg(i), from);
        ASSERT_GE(at, 0) << i;
        from = at;
    }
}

// The words of a PDF file's first page as pdftotext places them, in points from the page's top left, and
// the page's size.
struct PrintedWords {
    QSizeF page;
    std::vector<QRectF> words;
};

PrintedWords printedWords(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
                                                QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << pdf.toStdString();
        return {};
    }
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    PrintedWords printed;
    const QRegularExpressionMatch page =
        QRegularExpression(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)")re")).match(html);
    if (page.hasMatch()) printed.page = QSizeF(page.captured(1).toDouble(), page.captured(2).toDouble());
    const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)")re"));
    for (const QRegularExpressionMatch& match : word.globalMatch(html))
        printed.words.push_back(QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                                       QPointF(match.captured(3).toDouble(), match.captured(4).toDouble())));
    return printed;
}

// The printed text keeps 10 mm from every edge of a PDF page, a row wrapped at the right margin included.
TEST_F(ReportCommands, PrintingKeepsTenMillimetresFromThePapersEdges) {
    SKIP_WITHOUT_PDF_TOOLS();
    click(window, QStringLiteral("Button1"));
    panel().appendLine(QStringLiteral("Выселки ").repeated(40));
    const QString pdf = inFolder(QStringLiteral("margins.pdf"));
    dialogs.nextPdfPath = pdf;
    trigger(window, QStringLiteral("N4"));
    const PrintedWords printed = printedWords(pdf);
    ASSERT_FALSE(printed.words.empty());
    const double margin = 10.0 / 25.4 * 72.0 - 0.05;
    QRectF all = printed.words.front();
    for (const QRectF& word : printed.words) all |= word;
    EXPECT_GE(all.left(), margin);
    EXPECT_GE(all.top(), margin);
    EXPECT_LE(all.right(), printed.page.width() - margin);
    EXPECT_LE(all.bottom(), printed.page.height() - margin);
    // The wrapped row runs to near the right margin.
    EXPECT_GT(all.right(), printed.page.width() - 2 * margin);
}

// A PDF file chosen in the print dialog is written as a saved report is: a read-only file or a pipe is not
// written over, even by root, and the print fails.
TEST_F(ReportCommands, PrintingToAFileThatMayNotBeReplacedFails) {
    click(window, QStringLiteral("Button1"));
    const QString readOnly = inFolder(QStringLiteral("read-only.pdf"));
    QFile file(readOnly);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner));
    QStringList targets{readOnly};
#ifndef _WIN32
    const QString pipe = inFolder(QStringLiteral("pipe.pdf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
    targets.append(pipe);
#endif
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        dialogs.errors.clear();
        dialogs.nextPdfPath = target;
        trigger(window, QStringLiteral("N4"));
        EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("Printing failed.")});
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(fileBytes(readOnly), QByteArray("old"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System).size(), targets.size());
}

TEST_F(ReportCommands, PrintingAnEmptyPanelMakesAnEmptyJob) {
    SKIP_WITHOUT_PDF_TOOLS();
    const QString pdf = inFolder(QStringLiteral("empty.pdf"));
    dialogs.nextPdfPath = pdf;
    trigger(window, QStringLiteral("N4"));
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(pdfText(pdf).trimmed(), QString());
}

}  // namespace
