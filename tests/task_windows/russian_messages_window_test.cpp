#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "shell/option_values_dialog.h"
#include "shell/plan_window.h"
#include "shell/program_options.h"
#include "shell/report_panel.h"
#include "survey/option_table.h"
#include "window_test_support.h"
#include "task_windows/resection_window.h"
#include "task_windows/traverse_window.h"

// The option "Сообщения на русском" in the windows: each place that shows an error box says it in the
// option's words, as the CLI does.
namespace {

using namespace testing_support;

shell::ProgramOptions& options() { return shell::ProgramOptions::instance(); }

const survey::ProgramOption& russianMessages() {
    for (const survey::ProgramOption& option : survey::programOptions())
        if (option.name == "russianMessages") return option;
    throw std::logic_error("no option of Russian messages");
}

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

class RussianMessages : public ::testing::Test {
protected:
    RussianMessages() { window.setDecimalSeparator(QStringLiteral(",")); }
    ~RussianMessages() override { options().set(russianMessages(), false); }

    void setRussian(bool on) {
        options().set(russianMessages(), on);
        dialogs.errors.clear();
    }

    QTemporaryDir folder;
    RecordingDialogs dialogs;
    task_windows::ResectionWindow window;
};

// The item in "Параметры" switches the option for every window and is remembered.
TEST_F(RussianMessages, TheMenuItemSwitchesTheOptionAndItIsRemembered) {
    auto* item = window.findChild<QAction*>(QStringLiteral("russianMessagesOption"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Сообщения на русском"));
    EXPECT_FALSE(item->isChecked());
    trigger(window, QStringLiteral("russianMessagesOption"));
    EXPECT_TRUE(options().isOn(russianMessages()));
    EXPECT_TRUE(QSettings().value(QStringLiteral("options/russianMessages")).toBool());
    options().reload();
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(options().taskOptions().messages, survey::Messages::russian);
}

// Like the other options that change no field's text, task files do not keep it: a file saved with it on is
// the file saved with it off.
TEST_F(RussianMessages, ATaskFileIsTheSameWithTheOptionOn) {
    const QString off = folder.filePath(QStringLiteral("off.gtask"));
    const QString on = folder.filePath(QStringLiteral("on.gtask"));
    window.saveTaskFile(off);
    setRussian(true);
    window.saveTaskFile(on);
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(fileBytes(on), fileBytes(off));
}

// A field that is not a number: the box names it by the name the window shows, and the field still takes
// the focus; an arithmetic fault names the computation.
TEST_F(RussianMessages, ACommandsErrorBoxNamesTheFieldOrTheComputation) {
    ASSERT_TRUE(showActive(window));
    const struct {
        QString field;
        QString text;
        QString sample;
        QString original;
        QString russian;
        bool focused;
    } cases[] = {
        {QStringLiteral("Edit7"), QStringLiteral("abc"), QStringLiteral("6267973,2"),
         QStringLiteral("'abc' is not a valid floating point value."),
         QStringLiteral("Поле «X пункта B»: «abc» — не число."), true},
        {QStringLiteral("Edit4"), QStringLiteral("0"), QStringLiteral("67,663"),
         QStringLiteral("Floating point division by zero."),
         QStringLiteral("Деление на ноль при вычислении обратной засечки."), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        for (const bool russian : {false, true}) {
            setRussian(russian);
            typeInto(window, c.field, c.text);
            window.findChild<QWidget*>(QStringLiteral("Edit5"))->setFocus();
            click(window, QStringLiteral("Button1"));
            EXPECT_EQ(dialogs.errors, QStringList{russian ? c.russian : c.original});
            EXPECT_EQ(focusName(), c.focused ? c.field : QStringLiteral("Edit5"));
        }
        typeInto(window, c.field, c.sample);
    }
}

// A report that cannot be saved: the reason in Russian, as a task file's save says it. A folder where
// nothing may be written refuses root nothing, so only another user sees that case.
TEST_F(RussianMessages, AReportThatCannotBeSavedSaysWhy) {
    const QString missing = folder.filePath(QStringLiteral("нет/Засечка.txt"));
    const QString readOnlyFile = folder.filePath(QStringLiteral("read-only.txt"));
    QFile file(readOnlyFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner));
    const QString readOnlyFolder = folder.filePath(QStringLiteral("read-only folder"));
    ASSERT_TRUE(QDir().mkdir(readOnlyFolder));
    ASSERT_TRUE(QFile::setPermissions(readOnlyFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString inReadOnlyFolder = readOnlyFolder + QStringLiteral("/Засечка.txt");
    const struct {
        QString path;
        QString reason;
        bool rootToo;
    } cases[] = {
        {missing, QStringLiteral("папка не найдена"), true},
        {readOnlyFile, QStringLiteral("файл только для чтения"), true},
        {inReadOnlyFolder, QStringLiteral("нет прав на запись"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
#ifdef _WIN32
        // A folder's permission bits do not keep Windows from writing in it.
        if (!c.rootToo) continue;
#else
        if (!c.rootToo && geteuid() == 0) continue;
#endif
        for (const bool russian : {false, true}) {
            setRussian(russian);
            dialogs.nextSavePath = c.path;
            trigger(window, QStringLiteral("N2"));
            const QString expected = russian ? QStringLiteral("Файл %1 не записан: %2.").arg(shown(c.path), c.reason)
                                             : QStringLiteral("Cannot create file %1.").arg(shown(c.path));
            EXPECT_EQ(dialogs.errors, QStringList{expected});
        }
    }
    QFile::setPermissions(readOnlyFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A plan that cannot be saved says why in the same words.
TEST_F(RussianMessages, APlanThatCannotBeSavedSaysWhy) {
    click(window, QStringLiteral("Button1"));
    trigger(window, QStringLiteral("ShowPlan"));
    shell::PlanWindow* plan = window.planWindow();
    ASSERT_NE(plan, nullptr);
    const QString path = folder.filePath(QStringLiteral("нет/план.pdf"));
    setRussian(true);
    EXPECT_FALSE(plan->savePlan(path));
    EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("Файл %1 не записан: папка не найдена.").arg(shown(path))});
}

// The traverse's accuracy dialog names its field too.
TEST_F(RussianMessages, TheAccuracyDialogNamesItsField) {
    task_windows::TraverseWindow traverse;
    traverse.setDecimalSeparator(QStringLiteral(","));
    ASSERT_TRUE(showActive(traverse));
    setRussian(true);
    trigger(traverse, QStringLiteral("traverseAccuracyOption"));
    auto* dialog = traverse.findChild<shell::OptionValuesDialog*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
    typeInto(*dialog, QStringLiteral("sigmaDistanceAField"), QStringLiteral("2.5"));
    click(*dialog, QStringLiteral("okButton"));
    EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("Поле «СКП измерения расстояния a»: «2.5» — не число.")});
    EXPECT_EQ(focusName(), QStringLiteral("sigmaDistanceAField"));
    click(*dialog, QStringLiteral("cancelButton"));
}

}  // namespace
