/*
 * Drives the traverse window through its controls and checks what a user sees: texts, positions,
 * buttons, lists, report, files and closing questions. A traverse goes through stages: Button1
 * starts it, Button2 adds a row at a time, Button3 computes once a row is added, and Button4
 * resets it. The tests follow that order and compare the window after a step with the designs in
 * tasks::traverse and with the sample report. The fixture owns the window and a recorder for its
 * message boxes, so errors, questions and save dialogs can be checked as data.
 */
#include "task_windows/traverse_window.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

#include "shell/report_panel.h"
#include "tasks/traverse_commands.h"
#include "tasks/traverse_form.h"
#include "tasks/traverse_layout.h"
#include "tasks/traverse_sample_report.h"
#include "window_test_support.h"

namespace {

using namespace testing_support;
using tasks::traverse::ControlPlace;
using tasks::traverse::RowDesign;

// A string_view need not end in a null character, so its length is passed on explicitly.
QString qt(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The lines carry no line ends; to match the report, callers join them with a newline and add one
// more after the last.
QStringList sampleReport() {
    QStringList lines;
    for (const std::string& line : traverseSampleReport) lines << QString::fromStdString(line);
    return lines;
}

// The fixture has the same name as the window class under test, which is why the latter is written
// with its task_windows qualifier throughout.
class TraverseWindow : public ::testing::Test {
protected:
    // The sample texts are written with a comma, as in 105,579, and would not parse under another
    // separator.
    TraverseWindow() { window.setDecimalSeparator(QStringLiteral(",")); }

    QWidget* control(const QString& name) {
        auto* widget = window.findChild<QWidget*>(name);
        if (widget == nullptr) ADD_FAILURE() << "no control " << name.toStdString();
        return widget;
    }
    // Asks for the control's own hidden flag. isVisible() would be false for every control while
    // the window itself has not been shown, and several tests never show it.
    bool shown(const QString& name) { return !control(name)->isHidden(); }
    QPoint place(const QString& name) { return control(name)->pos(); }
    // Reads the entries of a list box, which works although the boxes themselves stay hidden; they
    // serve as a view of the traverse's working values.
    QStringList list(int number) {
        QStringList entries;
        const auto* box = window.findChild<QListWidget*>(QStringLiteral("ListBox%1").arg(number));
        for (int i = 0; i < box->count(); ++i) entries << box->item(i)->text();
        return entries;
    }
    QStringList buttonsShown() {
        QStringList names;
        for (const char* name : {"Button1", "Button2", "Button3", "Button4"})
            if (shown(QString::fromLatin1(name))) names << QString::fromLatin1(name);
        return names;
    }
    // Counts rows by their labels and also checks that a row's three fields are shown or hidden
    // together with the label, so a half-revealed row fails wherever rows are counted.
    int rowsShown() {
        int count = 0;
        for (const RowDesign& row : tasks::traverse::rows()) {
            const bool rowShown = shown(qt(row.label));
            for (std::string_view edit : {row.name, row.angle, row.leg}) EXPECT_EQ(shown(qt(edit)), rowShown);
            count += rowShown ? 1 : 0;
        }
        return count;
    }
    void expectEndGroupAt(const tasks::traverse::EndGroupPlaces& places) {
        for (const ControlPlace& placed : places)
            EXPECT_EQ(place(qt(placed.control)), QPoint(placed.place.left, placed.place.top))
                << std::string(placed.control);
    }
    // A click rather than setChecked(), so that the window also receives the clicked signal it
    // would get from a user.
    void choose(const char* radioButton) { window.findChild<QRadioButton*>(QString::fromLatin1(radioButton))->click(); }
    QLineEdit* edit(const char* name) { return window.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    // Types over a field's whole text from the keyboard, as a user does.
    void typeAsUser(const char* name, const QString& text) {
        QLineEdit* field = edit(name);
        // The whole text is selected so that the first key replaces it instead of adding to it.
        // Real key events also mean that a read-only field would keep its old text.
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    void clickTimes(const char* button, int times) {
        for (int i = 0; i < times; ++i) click(window, QString::fromLatin1(button));
    }

    RecordingDialogs dialogs;
    task_windows::TraverseWindow window;
};

// Checks the window before any command: the sample texts, captions, positions, the two buttons of
// the idle stage, no rows, an empty report and the file menu.
TEST_F(TraverseWindow, OpensAsDesigned) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Полигонометрический ход"));
    for (const survey::FieldDesign& field : tasks::traverse::entry.fields())
        EXPECT_EQ(controlText(window, qt(field.control)), qt(field.sample)) << std::string(field.control);
    // One button is checked in each of the three groups: open traverse, 1:5000 and the first
    // instrument kind.
    for (const char* name : {"RadioButton1", "RadioButton3", "RadioButton6"})
        EXPECT_TRUE(window.findChild<QRadioButton*>(QString::fromLatin1(name))->isChecked()) << name;
    // The escapes stand for Cyrillic letters that look just like Latin A, C and X, so that a
    // mix-up of alphabets cannot hide in the source.
    const std::pair<const char*, QString> captions[]{
        {"GroupBox1", "Ход"},
        {"RadioButton1", "Разомкнутый"},
        {"RadioButton2", "Замкнутый"},
        {"GroupBox2", "Относительная погрешность"},
        {"RadioButton3", "1:5000"},
        {"RadioButton4", "1:3000"},
        {"RadioButton5", "1:1000"},
        {"GroupBox3", "Виды \u0410\u0421"},
        {"RadioButton6", "\u0410\u0421-0.4"},
        {"RadioButton7", "\u0410\u0421-1"},
        {"RadioButton8", "\u0410\u0421-2"},
        {"Button1", "Начало"},
        {"Button2", "Добавить пункт"},
        {"Button3", "Вычисление"},
        {"Button4", "Сброс"},
        {"Label6", "Пункт"},
        {"Label7", "Направление"},
        {"Label8", "Расстояние"},
        {"Label2", "\u0425"},
        {"Label3", "Y"},
        {"Label4", "Направл с"},
        {"Label1", "Начальный"},
        {"Label31", "Конечный"},
        {"Label32", "Направл на"},
        {"Label5", "№1"},
        {"Label17", "№10"},
        {"Label27", "№20"},
    };
    for (const auto& [name, caption] : captions) {
        const QWidget* widget = control(QString::fromLatin1(name));
        QString text;
        // A group box keeps its caption as a title, push and radio buttons share the text of
        // QAbstractButton, and what remains must be a label.
        if (const auto* box = qobject_cast<const QGroupBox*>(widget)) text = box->title();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
        else text = qobject_cast<const QLabel*>(widget)->text();
        EXPECT_EQ(text, caption) << name;
    }
    EXPECT_EQ(place(QStringLiteral("GroupBox2")), QPoint(196, 0));
    EXPECT_EQ(place(QStringLiteral("GroupBox3")), QPoint(396, 0));
    EXPECT_EQ(place(QStringLiteral("Button1")), QPoint(264, 35));
    EXPECT_EQ(place(QStringLiteral("Button4")), QPoint(584, 8));
    EXPECT_EQ(control(QStringLiteral("Edit1"))->size(), QSize(73, 21));
    EXPECT_EQ(control(QStringLiteral("Edit70"))->size(), QSize(61, 21));

    EXPECT_EQ(buttonsShown(), QStringList({"Button1", "Button4"}));
    EXPECT_EQ(rowsShown(), 0);
    expectEndGroupAt(tasks::traverse::designedEndGroup());
    // With no rows the end group stands at the top, so its leg field Edit76 covers the place of
    // Edit71 and has to move down once rows appear.
    EXPECT_EQ(place(QStringLiteral("Edit71")), place(QStringLiteral("Edit76")));
    EXPECT_EQ(control(QStringLiteral("Memo1"))->geometry(), QRect(0, 372, 657, 129));
    EXPECT_EQ(reportText(window), QString());
    for (int list = 1; list <= 8; ++list) EXPECT_FALSE(shown(QStringLiteral("ListBox%1").arg(list)));

    EXPECT_EQ(window.findChild<QMenu*>(QStringLiteral("N1"))->title(), QStringLiteral("&Файл"));
    const QStringList items{window.findChild<QAction*>(QStringLiteral("N2"))->text(),
                            window.findChild<QAction*>(QStringLiteral("C1"))->text(),
                            window.findChild<QAction*>(QStringLiteral("N4"))->text()};
    EXPECT_EQ(items, QStringList({"&Сохранить как...", "C&охранить", "&Печать"}));
    EXPECT_EQ(items[1].front(), QChar(u'C'));  // Latin
    EXPECT_EQ(menuItems(window, QStringLiteral("N1")),
              QStringList({"OpenTask Открыть &задачу...", "SaveTask Сохранить за&дачу...",
                           "PointCatalogue &Каталог пунктов...", "ShowPlan П&лан...", "-", "N2 &Сохранить как...", "C1 C&охранить", "-",
                           "N4 &Печать"}));
}

// Walks the sample problem from start to report and checks buttons, lists and end group after each
// step.
TEST_F(TraverseWindow, TheSampleProblemThroughTheButtons) {
    click(window, QStringLiteral("Button1"));
    EXPECT_EQ(buttonsShown(), QStringList({"Button2", "Button4"}));
    EXPECT_EQ(list(1), QStringList({"105,579"}));
    // Entry 0 of this list belongs to the starting point and is a single blank, so that entry 1 is
    // the first added point. List 3 has no such entry and starts with the first added leg.
    EXPECT_EQ(list(8), QStringList({" "}));
    expectEndGroupAt(tasks::traverse::designedEndGroup());

    clickTimes("Button2", 2);
    EXPECT_EQ(buttonsShown(), QStringList({"Button2", "Button3", "Button4"}));
    EXPECT_EQ(rowsShown(), 2);
    // The end group moves down 24 pixels a row: Edit67 stands at y = 92 with no rows, so two rows
    // give 92 + 48 = 140. The label is 4 pixels lower, Edit76 is 12 higher, and the second line of
    // the group follows 24 below the first.
    EXPECT_EQ(place(QStringLiteral("Label31")).y(), 144);
    for (const char* edit : {"Edit67", "Edit75", "Edit68", "Edit69"}) EXPECT_EQ(place(QString::fromLatin1(edit)).y(), 140);
    EXPECT_EQ(place(QStringLiteral("Edit76")).y(), 128);
    EXPECT_EQ(place(QStringLiteral("Label32")).y(), 168);
    for (const char* edit : {"Edit72", "Edit73", "Edit74"}) EXPECT_EQ(place(QString::fromLatin1(edit)).y(), 164);
    EXPECT_EQ(list(1), QStringList({"105,579", "107,938", "259,314"}));
    EXPECT_EQ(list(3), QStringList({"5544,5", "5393,5"}));
    EXPECT_EQ(list(8), QStringList({" ", "Лужки", "Лебяжье"}));

    click(window, QStringLiteral("Button3"));
    // Neither a refusal nor a limit message may appear, since two adds stay within the default
    // class.
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // The whole report must match the sample, including the newline after its last line.
    EXPECT_EQ(reportText(window), sampleReport().join(QLatin1Char('\n')) + QLatin1Char('\n'));
    EXPECT_EQ(list(6), QStringList({" ", "4618505,1", "4617509,5"}));
    // List 2 is filled by the computation, not by the adds: one entry for the start and one for
    // each of the two rows.
    EXPECT_EQ(list(2).size(), 3);
}

// Checks both limits in the order their messages appear, and that a refused add leaves rows,
// positions and lists alone.
TEST_F(TraverseWindow, LimitMessagesInOrderAndARefusedAddRevealsNothing) {
    choose("RadioButton2");  // closed
    click(window, QStringLiteral("Button1"));
    // Seven rows and the side to the end point make eight sides, the most this class takes; an
    // eighth row would make nine.
    clickTimes("Button2", 7);
    EXPECT_EQ(rowsShown(), 7);
    const QPoint endPoint = place(QStringLiteral("Edit67"));
    // Drops whatever the first seven adds recorded, so that the next comparison sees the messages
    // of the refused add alone.
    dialogs.messages.clear();
    click(window, QStringLiteral("Button2"));
    EXPECT_EQ(dialogs.messages, QStringList({"Больше 8 сторон хода нельзя", "Больше 4 километров хода нельзя"}));
    EXPECT_EQ(rowsShown(), 7);
    EXPECT_EQ(place(QStringLiteral("Edit67")), endPoint);
    // The refused leg must not remain in the working lists either, or a later computation would
    // include a side that the screen does not show.
    EXPECT_EQ(list(3).size(), 7);

    // The right column from the 11th row on, once a class allows it.
    choose("RadioButton5");  // 1:1000
    clickTimes("Button2", 4);
    // The seven rows kept from before and four new ones: the change of class applies to the
    // traverse under way, without a restart.
    EXPECT_EQ(rowsShown(), 11);
    EXPECT_EQ(place(QStringLiteral("Edit56")), QPoint(200, 320));
    // The eleventh row is the first of the right column, so the end group stands one row step
    // below its topmost height: 96 + 24 = 120 for the label, 80 + 24 = 104 for Edit76 and 116 + 24
    // = 140 for Edit72.
    EXPECT_EQ(place(QStringLiteral("Label31")), QPoint(264, 120));
    EXPECT_EQ(place(QStringLiteral("Edit76")), QPoint(464, 104));
    EXPECT_EQ(place(QStringLiteral("Edit72")), QPoint(324, 140));
}

// Reset clears what was built up from the commands, while typed texts and the chosen class belong
// to the user and survive it.
TEST_F(TraverseWindow, ResetAndHidingEmptyTheTraverseAndTheReportButKeepTheTexts) {
    // A class other than the default, so that a reset which put the default back would be noticed.
    choose("RadioButton4");
    click(window, QStringLiteral("Button1"));
    clickTimes("Button2", 2);
    click(window, QStringLiteral("Button3"));
    typeInto(window, QStringLiteral("Edit10"), QStringLiteral("Новое"));

    click(window, QStringLiteral("Button4"));
    EXPECT_EQ(reportText(window), QString());
    EXPECT_EQ(buttonsShown(), QStringList({"Button1", "Button4"}));
    EXPECT_EQ(rowsShown(), 0);
    expectEndGroupAt(tasks::traverse::endGroupPlaces(0));
    // The same place in plain numbers, which also pins down the table used in the check before it.
    EXPECT_EQ(place(QStringLiteral("Edit67")), QPoint(60, 92));
    // The loop variable hides the fixture's method of the same name, hence the explicit this.
    for (int list = 1; list <= 8; ++list) EXPECT_TRUE(this->list(list).isEmpty()) << list;
    EXPECT_EQ(controlText(window, QStringLiteral("Edit10")), QStringLiteral("Новое"));
    EXPECT_TRUE(window.findChild<QRadioButton*>(QStringLiteral("RadioButton4"))->isChecked());

    // Closing the window is a Reset; shown again it is Idle with the texts last typed.
    window.show();
    click(window, QStringLiteral("Button1"));
    click(window, QStringLiteral("Button2"));
    click(window, QStringLiteral("Button3"));
    EXPECT_FALSE(reportText(window).isEmpty());
    // There is an unsaved add, so closing asks first; the recorder's initial answer lets it go on,
    // and the reset follows.
    window.close();
    EXPECT_EQ(reportText(window), QString());
    EXPECT_EQ(rowsShown(), 0);
    window.show();
    EXPECT_EQ(buttonsShown(), QStringList({"Button1", "Button4"}));
    EXPECT_EQ(controlText(window, QStringLiteral("Edit10")), QStringLiteral("Новое"));
    click(window, QStringLiteral("Button1"));
    EXPECT_EQ(buttonsShown(), QStringList({"Button2", "Button4"}));
    window.close();
}

// Checks three failures in turn, at the start, at an add and at the computation. Each must leave
// the stage and the lists as they were before the click.
TEST_F(TraverseWindow, ErrorBoxesLeaveTheTraverseAsItWas) {
    // This end coordinate makes the start divide by zero. The start must then not count as done:
    // Button1 stays and list 1 stays empty.
    typeInto(window, QStringLiteral("Edit73"), QStringLiteral("4612006,9"));
    click(window, QStringLiteral("Button1"));
    EXPECT_EQ(dialogs.errors, QStringList({"Floating point division by zero."}));
    EXPECT_EQ(buttonsShown(), QStringList({"Button1", "Button4"}));
    EXPECT_TRUE(list(1).isEmpty());

    typeInto(window, QStringLiteral("Edit73"), QStringLiteral("4612004,1"));
    // A full stop is no decimal separator here, so the start, which does not need this field,
    // succeeds and the add that reads it fails.
    typeInto(window, QStringLiteral("Edit8"), QStringLiteral("107.938"));
    click(window, QStringLiteral("Button1"));
    click(window, QStringLiteral("Button2"));
    EXPECT_EQ(dialogs.errors.last(), QStringLiteral("'107.938' is not a valid floating point value."));
    // Button3 is still hidden, because the failed add left the traverse without a row to compute.
    EXPECT_EQ(buttonsShown(), QStringList({"Button2", "Button4"}));
    EXPECT_TRUE(list(3).isEmpty());
    // The row that the add took while hidden is shown, editable, with the end group below it, so that its
    // text can be corrected; it is not added.
    EXPECT_EQ(rowsShown(), 1);
    EXPECT_FALSE(edit("Edit8")->isReadOnly());
    expectEndGroupAt(tasks::traverse::endGroupPlaces(1));
    // Another add that fails on it keeps it so; any other command hides it again.
    click(window, QStringLiteral("Button2"));
    // One error from the start and two from the failed adds.
    EXPECT_EQ(dialogs.errors.size(), 3);
    EXPECT_EQ(rowsShown(), 1);
    click(window, QStringLiteral("Button4"));
    EXPECT_EQ(rowsShown(), 0);
    click(window, QStringLiteral("Button1"));
    // The bad text survived the reset, so the same add fails again and reveals the row once more,
    // ready for the correction below.
    click(window, QStringLiteral("Button2"));
    EXPECT_EQ(rowsShown(), 1);

    typeAsUser("Edit8", QStringLiteral("107,938"));
    // The first click adds the corrected row that is already on the screen, the second adds row 2.
    clickTimes("Button2", 2);
    EXPECT_FALSE(edit("Edit8")->isReadOnly());
    typeInto(window, QStringLiteral("Edit76"), QString());
    click(window, QStringLiteral("Button3"));
    EXPECT_EQ(dialogs.errors.last(), QStringLiteral("'' is not a valid floating point value."));
    EXPECT_EQ(reportText(window), QString());
    // The starting direction and both rows remain, while list 2, which a computation fills, stays
    // empty: the failure at the end leg left no partial results.
    EXPECT_EQ(list(1).size(), 3);
    EXPECT_TRUE(list(2).isEmpty());
}

// Checks the suggested name, suffix and filters of the save dialog, and that a plain save later
// writes to the file chosen there.
TEST_F(TraverseWindow, SaveAsOffersTheDesignedFileAndSaveRewritesIt) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    click(window, QStringLiteral("Button1"));
    click(window, QStringLiteral("Button2"));
    click(window, QStringLiteral("Button3"));
    const QString path = folder.filePath(QStringLiteral("ход.txt"));
    // Sets the path with which the recorder answers the next save dialog.
    dialogs.nextSavePath = path;
    trigger(window, QStringLiteral("N2"));
    ASSERT_EQ(dialogs.saveDialogs.size(), 1u);
    EXPECT_EQ(dialogs.saveDialogs[0].fileName, QStringLiteral("Полигон"));
    EXPECT_EQ(dialogs.saveDialogs[0].defaultSuffix, QStringLiteral("txt"));
    EXPECT_EQ(dialogs.saveDialogs[0].filters,
              QStringList({QStringLiteral("Текстовой файл (*.txt)"), QStringLiteral("Все файлы (*.*)")}));
    // The file has CRLF line ends although the report on the screen uses plain newlines; a
    // traverse of one added point gives nine lines.
    EXPECT_EQ(fileBytes(path).count("\r\n"), 9);

    click(window, QStringLiteral("Button4"));
    trigger(window, QStringLiteral("C1"));
    // Saving after a reset writes the now empty report over the old one, so the file is emptied
    // and keeps none of the nine lines.
    EXPECT_EQ(fileBytes(path), QByteArray());
}


// An add reveals its row, which stays editable: the surveyor types the row's own texts there, and
// Compute takes them as they stand, so that the screen always shows what the traverse computes with.
TEST_F(TraverseWindow, AddedRowsStayEditableAndComputeReadsThem) {
    window.show();
    click(window, QStringLiteral("Button1"));
    clickTimes("Button2", 2);
    // Goes through the whole row table, so rows still hidden must be editable too.
    for (const RowDesign& row : tasks::traverse::rows())
        for (std::string_view name : {row.name, row.angle, row.leg})
            EXPECT_FALSE(window.findChild<QLineEdit*>(qt(name))->isReadOnly()) << std::string(name);

    // Row №1's angle typed as 200 after its add: the field shows it and the computation takes it.
    typeAsUser("Edit8", QStringLiteral("200"));
    // Fails if the field had become read-only after its add, since the keys would then have left
    // the old text.
    EXPECT_EQ(controlText(window, QStringLiteral("Edit8")), QStringLiteral("200"));
    click(window, QStringLiteral("Button3"));
    EXPECT_NE(reportText(window), sampleReport().join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

// Whatever a user changes on the screen, at whatever stage, the window computes what the screen shows, and
// a task file saved then gives the same report when it is opened and computed: Compute reads every
// field afresh, the rows added included.
TEST_F(TraverseWindow, TheScreenItsComputationAndItsTaskFileAgree) {
    enum Stage { afterStart, afterAdds, afterCompute };
    // The cases spread over the rows, the known points and the end group, because a field that is
    // read only at the start or only at its add would miss a later change.
    const struct {
        const char* control;
        const char* text;
        Stage stage;
    } cases[] = {
        {"Edit8", "200", afterAdds},         {"Edit71", "5600", afterCompute},    {"Edit10", "X", afterAdds},
        {"Edit70", "105,6", afterStart},     {"Edit70", "105,6", afterAdds},      {"Edit2", "4624396,3", afterStart},
        {"Edit68", "4612007,9", afterAdds},  {"Edit73", "4612003,1", afterCompute}, {"Edit75", "269,9", afterCompute},
        {"Edit76", "5500,4", afterStart},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString sample = folder.filePath(QStringLiteral("sample.gtask"));
    // Saved before anything is changed, this file brings the sample texts and the idle stage back
    // at the head of each case.
    window.saveTaskFile(sample);
    window.show();
    int file = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " at stage " + std::to_string(c.stage));
        // The sample texts again, and Idle.
        window.openTaskFile(sample);

        click(window, QStringLiteral("Button1"));
        if (c.stage == afterStart) typeAsUser(c.control, QString::fromUtf8(c.text));
        clickTimes("Button2", 2);
        // Typed after the row was added but before any computation, so the value taken by the add
        // is already out of date.
        if (c.stage == afterAdds) typeAsUser(c.control, QString::fromUtf8(c.text));
        click(window, QStringLiteral("Button3"));
        if (c.stage == afterCompute) typeAsUser(c.control, QString::fromUtf8(c.text));
        EXPECT_EQ(controlText(window, QString::fromLatin1(c.control)), QString::fromUtf8(c.text));
        // Removes the first computation's text, so that what is read next comes from the second
        // one alone.
        window.clearReport();
        click(window, QStringLiteral("Button3"));
        const QString computed = reportText(window);
        // Proves that the change had an effect. Without this check a field that is ignored in both
        // windows would still pass the comparison below.
        EXPECT_NE(computed, sampleReport().join(QLatin1Char('\n')) + QLatin1Char('\n'));

        const QString path = folder.filePath(QStringLiteral("task%1.gtask").arg(++file));
        window.saveTaskFile(path);
        // A fresh window shares no state with the first one, so an equal report can come from the
        // file alone. The separator is set before the file is opened, as in the first window.
        task_windows::TraverseWindow reopened;
        reopened.setDecimalSeparator(QStringLiteral(","));
        reopened.openTaskFile(path);
        // No start and no adds are repeated: the task file carries the added rows, so the reopened
        // window can compute straight away.
        click(reopened, QStringLiteral("Button3"));
        EXPECT_EQ(reportText(reopened), computed);
    }
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// A traverse of at least one add that no task file holds yet is not thrown away without a word: every way
// of closing the window asks, and "Нет" keeps the window with everything in it. The window has no menu item
// of its own to close it; the close command is the one an "Exit" item would carry.
TEST_F(TraverseWindow, ClosingAsksWhileAddsAreUnsaved) {
    // Makes perform() callable from the test, so that the close command can be sent although no
    // menu item carries it.
    class Closable : public task_windows::TraverseWindow {
    public:
        using task_windows::TraverseWindow::perform;
    };
    // Three ways to close one window. The title bar route goes through the native window handle,
    // which exists only once the window has been shown, so each close below comes after a show().
    const struct {
        const char* name;
        std::function<void(Closable&)> close;
    } routes[] = {
        {"close()", [](Closable& w) { w.close(); }},
        {"close command", [](Closable& w) { w.perform(survey::Command::closeWindow); }},
        {"title bar", [](Closable& w) { w.windowHandle()->close(); }},
    };
    const QString question = QStringLiteral("Закрыть окно? Введённые пункты хода будут сброшены.");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& route : routes) {
        SCOPED_TRACE(route.name);
        // A new recorder for each route, so that the question counts start from zero. They are
        // never cleared within a route and therefore add up.
        RecordingDialogs answers;
        Closable traverse;
        traverse.setDecimalSeparator(QStringLiteral(","));
        // The fixture's own count looks at its member window, so this local window needs a count
        // of its own.
        const auto shownRows = [&traverse] {
            int count = 0;
            for (const RowDesign& row : tasks::traverse::rows())
                count += traverse.findChild<QWidget*>(qt(row.label))->isHidden() ? 0 : 1;
            return count;
        };

        // Started, nothing added: closed without a question.
        traverse.show();
        click(traverse, QStringLiteral("Button1"));
        route.close(traverse);
        // A started traverse without rows holds nothing that a user could lose.
        EXPECT_TRUE(answers.questions.isEmpty());
        EXPECT_FALSE(traverse.isVisible());

        // Two adds and a computation: "Нет" keeps it all.
        traverse.show();
        click(traverse, QStringLiteral("Button1"));
        click(traverse, QStringLiteral("Button2"));
        click(traverse, QStringLiteral("Button2"));
        click(traverse, QStringLiteral("Button3"));
        const QString report = reportText(traverse);
        // Stands for "Нет" in the recorded question box until it is set again.
        answers.answer = false;
        route.close(traverse);
        EXPECT_EQ(answers.questions, QStringList{question});
        EXPECT_TRUE(traverse.isVisible());
        EXPECT_EQ(shownRows(), 2);
        EXPECT_EQ(reportText(traverse), report);
        // Button3 still being shown means that the stage was kept as well, not just the rows and
        // the report.
        EXPECT_FALSE(traverse.findChild<QWidget*>(QStringLiteral("Button3"))->isHidden());

        // "Да" closes it, and the traverse is reset as ever.
        answers.answer = true;
        route.close(traverse);
        // The second question of this route; the first was the one answered with "Нет".
        EXPECT_EQ(answers.questions.size(), 2);
        EXPECT_FALSE(traverse.isVisible());
        EXPECT_EQ(shownRows(), 0);
        EXPECT_TRUE(reportText(traverse).isEmpty());

        // Saved: no question, until the next add.
        const QString path = folder.filePath(QStringLiteral("ход.gtask"));
        traverse.show();
        click(traverse, QStringLiteral("Button1"));
        click(traverse, QStringLiteral("Button2"));
        // Saving counts the row as kept, so the close that follows must leave the number of
        // questions at two.
        traverse.saveTaskFile(path);
        route.close(traverse);
        EXPECT_EQ(answers.questions.size(), 2);
        EXPECT_FALSE(traverse.isVisible());

        traverse.show();
        traverse.openTaskFile(path);
        // Opening the file brings its one row back, and as the file already holds that row,
        // closing does not ask.
        EXPECT_EQ(shownRows(), 1);
        route.close(traverse);
        EXPECT_EQ(answers.questions.size(), 2);
        EXPECT_FALSE(traverse.isVisible());

        traverse.show();
        traverse.openTaskFile(path);
        // One row more than the file holds makes the traverse unsaved again, which brings the
        // third question.
        click(traverse, QStringLiteral("Button2"));
        answers.answer = false;
        route.close(traverse);
        EXPECT_EQ(answers.questions.size(), 3);
        EXPECT_TRUE(traverse.isVisible());
        // The reset throws the rows away itself, so the next close succeeds without asking, even
        // though the recorder would still answer "Нет".
        click(traverse, QStringLiteral("Button4"));
        route.close(traverse);
        EXPECT_EQ(answers.questions.size(), 3);
        EXPECT_FALSE(traverse.isVisible());
        EXPECT_TRUE(answers.errors.isEmpty());
    }
}
}  // namespace

// The reading order: the class, the commands, the known points, the rows, the end group, the report; the
// walk meets only the buttons and rows shown, before and after two adds.
TEST_F(TraverseWindow, TabWalksTheShownControlsInReadingOrder) {
    // Lists the controls of every stage, hidden ones included; the walk is expected to skip those
    // not shown, so the same list serves both calls.
    QStringList order{"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5",
                      "RadioButton6", "RadioButton7", "RadioButton8", "Button4",      "Button1",
                      "Button2",      "Button3",      "Edit1",        "Edit2",        "Edit3",
                      "Edit4",        "Edit70",       "Edit5",        "Edit6"};
    // Within a row the leg comes first, then the name and the angle, as the leg field stands
    // higher than the others. The end group follows the same pattern and begins with its leg,
    // Edit76.
    for (const RowDesign& row : tasks::traverse::rows()) order << qt(row.leg) << qt(row.name) << qt(row.angle);
    order << "Edit76" << "Edit67" << "Edit75" << "Edit68" << "Edit69" << "Edit72" << "Edit73" << "Edit74" << "Memo1";

    expectTabWalk(window, order);
    // By the second walk Button1 is hidden, Button2 and Button3 are shown and two rows take part,
    // so the order must hold for controls revealed later.
    click(window, QStringLiteral("Button1"));
    clickTimes("Button2", 2);
    click(window, QStringLiteral("Button3"));
    expectTabWalk(window, order);
}
