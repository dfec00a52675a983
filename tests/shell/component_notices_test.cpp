#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "shell/about_window.h"
#include "shell/component_notices.h"
#include "window_test_support.h"

namespace {

using namespace testing_support;

// The notices are looked for from the program's folder: a folder "licenses" beside the program, else the installed
// package's copyright file; anything else is no notices.
TEST(ComponentNotices, AreFoundFromTheProgramsFolder) {
    struct Case {
        const char* what;
        QStringList folders;  // made under the program's folder
        QStringList files;
        QString expected;  // relative to the program's folder, "" for none
    };
#ifdef GEOTASKS_COPYRIGHT_FROM_BINDIR
    const QString copyright = QStringLiteral(GEOTASKS_COPYRIGHT_FROM_BINDIR);
#else
    const QString copyright;  // The Windows build has no installed copyright file: its cases are left out.
#endif
    const std::vector<Case> cases = {
        {"nothing beside the program", {}, {}, {}},
        {"the licenses folder", {QStringLiteral("licenses")}, {}, QStringLiteral("licenses")},
        {"a file named licenses is no folder of notices", {}, {QStringLiteral("licenses")}, {}},
        {"the installed copyright file", {}, {copyright}, copyright},
        {"the licenses folder before the copyright file", {QStringLiteral("licenses")}, {copyright},
         QStringLiteral("licenses")},
        {"a folder named like the copyright file is none", {copyright}, {}, {}},
    };
    for (const Case& c : cases) {
        if (copyright.isEmpty() && (c.files.contains(QString()) || c.folders.contains(QString()))) continue;
        SCOPED_TRACE(c.what);
        const QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QDir program(root.filePath(QStringLiteral("bin")));
        ASSERT_TRUE(QDir().mkpath(program.path()));
        for (const QString& folder : c.folders) ASSERT_TRUE(QDir().mkpath(program.filePath(folder)));
        for (const QString& file : c.files) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(program.filePath(file)).path()));
            QFile made(program.filePath(file));
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        }
        const QString expected =
            c.expected.isEmpty() ? QString() : QDir::cleanPath(program.absoluteFilePath(c.expected));
        EXPECT_EQ(shell::componentNotices(program.path()), expected);
    }
}

QLabel* noticesLink(const QWidget& about) { return about.findChild<QLabel*>(QStringLiteral("NoticesLink")); }

// Clicks the link's text, as a user does.
void clickLink(QLabel* link) {
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(8, link->height() / 2));
}

TEST(AboutWindow, WithoutNoticesHasNoLinkAndItsDesignedSize) {
    const shell::AboutWindow about{QString()};
    EXPECT_EQ(noticesLink(about), nullptr);
    EXPECT_EQ(about.size(), QSize(199, 96));
}

// The link takes a line of its own below the others, which stay as they are without it.
TEST(AboutWindow, TheNoticesLinkIsALineBelowTheOthers) {
    const shell::AboutWindow plain{QString()};
    const shell::AboutWindow linked{QStringLiteral("/opt/geotasks/licenses")};
    for (const QLabel* line : plain.findChildren<QLabel*>()) {
        SCOPED_TRACE(line->objectName().toStdString());
        const auto* same = linked.findChild<QLabel*>(line->objectName());
        ASSERT_NE(same, nullptr);
        EXPECT_EQ(same->geometry(), line->geometry());
        EXPECT_EQ(same->text(), line->text());
    }
    const QLabel* link = noticesLink(linked);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), QStringLiteral("Лицензии компонентов"));
    EXPECT_GE(link->width(), link->sizeHint().width());
    EXPECT_EQ(linked.findChildren<QLabel*>().size(), plain.findChildren<QLabel*>().size() + 1);
    EXPECT_EQ(linked.size(), QSize(199, 120));
    for (const QLabel* line : plain.findChildren<QLabel*>()) EXPECT_LT(line->geometry().bottom(), link->y());
    // Level with the lines' left edge and within the window's height (how wide the text is rests on the fonts).
    EXPECT_EQ(link->x(), plain.findChild<QLabel*>(QStringLiteral("Label3"))->x());
    EXPECT_LE(link->geometry().bottom(), linked.height() - 1);
}

// A click on the link opens the notices, and so do Enter, the keypad's Enter and Space once Tab has brought the
// focus to it.
TEST(AboutWindow, TheNoticesLinkOpensTheNoticesInTheSystemsViewer) {
    const QTemporaryDir notices;
    const std::vector<std::pair<const char*, std::function<void(QLabel*)>>> ways = {
        {"a click", clickLink},
        {"Enter", [](QLabel*) { pressKey(Qt::Key_Return); }},
        {"the keypad's Enter", [](QLabel*) { pressKey(Qt::Key_Enter, Qt::KeypadModifier); }},
        {"Space", [](QLabel*) { pressKey(Qt::Key_Space); }},
    };
    for (const auto& [way, open] : ways) {
        SCOPED_TRACE(way);
        RecordingViewer viewer;
        RecordingDialogs dialogs;
        shell::AboutWindow about{notices.path()};
        ASSERT_TRUE(showActive(about));
        pressKey(Qt::Key_Tab);
        ASSERT_EQ(focusName(), QStringLiteral("NoticesLink"));
        open(noticesLink(about));
        EXPECT_EQ(viewer.opened, QStringList{notices.path()});
        EXPECT_TRUE(dialogs.errors.isEmpty());
    }
}

TEST(AboutWindow, NoticesThatCannotBeOpenedAreSaid) {
    const QString notices = QStringLiteral("/opt/geotasks/licenses");
    RecordingViewer viewer;
    viewer.answer = false;
    RecordingDialogs dialogs;
    shell::AboutWindow about{notices};
    about.show();
    clickLink(noticesLink(about));
    EXPECT_EQ(viewer.opened, QStringList{notices});
    EXPECT_EQ(dialogs.errors,
              QStringList{QStringLiteral("Не удалось открыть %1.").arg(QDir::toNativeSeparators(notices))});
}

}  // namespace
