/*
 * Loads a catalogue of one short and one long point name into a resection window, types the two
 * letters they share and measures the completion list against its field.
 */
#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "shell/control_points.h"
#include "task_windows/resection_window.h"
#include "window_test_support.h"

namespace {

using namespace testing_support;

// The completion list shows a long name whole, though its field is narrower.
TEST(StationCompletion, TheListIsWideEnoughForTheLongestName) {
    RecordingDialogs dialogs;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("пункты.txt"));
    {
        // The inner block closes the file, so its text is written out before the window loads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("Пункт\tX\tY\n"
                                  "Вы\t6267973.2\t7621353.2\n"
                                  "Выселки-пирамида-на-северной-окраине\t6267973.2\t7621353.2\n")
                       .toUtf8());
    }
    task_windows::ResectionWindow window;
    window.setDecimalSeparator(QStringLiteral(","));
    window.loadCatalogue(path);
    ASSERT_TRUE(dialogs.errors.isEmpty());
    ASSERT_TRUE(showActive(window));

    auto* edit = window.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    edit->setFocus();
    edit->clear();
    // Sent as key events because QLineEdit starts its completer on edits by the user, not on
    // setText.
    for (const QChar character : QStringLiteral("Вы"))
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
    QAbstractItemView* list = edit->completer()->popup();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    // Makes sure the long name really is wider than the field; otherwise the next check would
    // prove nothing.
    EXPECT_GT(list->sizeHintForColumn(0), edit->width());
    EXPECT_LE(list->sizeHintForColumn(0), list->viewport()->width());
    list->hide();
}

}  // namespace
