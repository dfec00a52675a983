/*
 * Tests saving and opening task files through real windows of the five tasks. A round trip enters
 * data in one window, saves it, opens the file in a fresh window and compares a text snapshot of
 * both, then their computed reports. The files that must be refused are opened in a window already
 * in use, whose snapshot and report have to stay the same. The remaining tests cover paths that
 * cannot be read or written, the options a file carries and the menu items. ProgramOptions is
 * shared by the process, so tests that change it set it back at their end.
 */
#include <QDir>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <memory>

#include "shell/program_options.h"

#include "task_windows/intersection_window.h"
#include "task_windows/linear_angular_window.h"
#include "task_windows/linear_window.h"
#include "task_windows/resection_window.h"
#include "task_windows/traverse_window.h"
#include "window_test_support.h"

namespace {

using namespace testing_support;

using WindowMaker = std::function<std::unique_ptr<shell::TaskWindow>()>;

// Wraps a window type in a function that builds a new one on each call, already set to the decimal
// comma of the sample texts. The pointer converts to the base class, so one table can hold windows
// of different tasks.
template <typename Window>
WindowMaker maker() {
    return [] {
        auto window = std::make_unique<Window>();
        window->setDecimalSeparator(QStringLiteral(","));
        return window;
    };
}

// Everything a user sees of a window's inputs and stage: field texts and places, radio buttons, which
// controls and menu items are shown, the letters of the labels, the hidden lists.
QString windowState(const QWidget& window) {
    QStringList state;
    // The position and the hidden flag are part of the line, so a field with the right text in the
    // wrong place still makes two snapshots differ.
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>())
        state << QStringLiteral("%1=%2 at %3,%4%5")
                     .arg(edit->objectName(), edit->text())
                     .arg(edit->x())
                     .arg(edit->y())
                     .arg(edit->isHidden() ? QStringLiteral(" hidden") : QString());
    for (const QRadioButton* radio : window.findChildren<QRadioButton*>())
        state << radio->objectName() + (radio->isChecked() ? QStringLiteral(" checked") : QString());
    // isHidden tells whether the control itself was hidden, which works for a window that was
    // never shown; isVisible would be false for its every control. Children without a name are
    // left out, since their lines could not be told apart.
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() && widget->isHidden()) state << widget->objectName() + QStringLiteral(" hidden");
    for (const QLabel* label : window.findChildren<QLabel*>()) state << label->objectName() + QLatin1Char(' ') + label->text();
    for (const QAction* action : window.findChildren<QAction*>())
        if (!action->isVisible()) state << action->objectName() + QStringLiteral(" not shown");
    // Reads the items whether or not the list is shown, so data kept in a hidden list is compared
    // too.
    for (const QListWidget* list : window.findChildren<QListWidget*>())
        for (int i = 0; i < list->count(); ++i) state << list->objectName() + QLatin1Char(' ') + list->item(i)->text();
    return state.join(QLatin1Char('\n'));
}

// The name must be that of an existing radio button, as the result of the search is used at once.
void chooseRadio(QWidget& window, const char* name) {
    // click() emits clicked as a user's press does, so handlers of that signal run; setChecked
    // would only change the state.
    window.findChild<QRadioButton*>(QString::fromLatin1(name))->click();
}

void clickTimes(QWidget& window, const char* button, int times) {
    for (int i = 0; i < times; ++i) click(window, QString::fromLatin1(button));
}

// Keeps the pointer and not a copy of the text, so the name has to outlive the returned function,
// as a string literal does.
std::function<void(QWidget&)> pressing(const char* button) {
    return [button](QWidget& window) { click(window, QString::fromLatin1(button)); };
}

// One case of the round trip. The work is split in two at the save: enter runs only in the window
// that is saved, compute runs in both windows after the file was opened.
struct RoundTrip {
    const char* name;
    // The name expected in the file's "task" member, not a title for people.
    const char* task;
    WindowMaker make;
    // What a user does before saving: edits, choices, the traverse's Start and adds.
    std::function<void(QWidget&)> enter;
    // What is pressed after opening to compute.
    std::function<void(QWidget&)> compute;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const RoundTrip& trip, std::ostream* out) { *out << trip.name; }

class TaskFileRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// Compares at two points: the snapshots right after opening, which catch a lost input, and the
// reports after the same buttons were pressed in both windows, which catch a difference that the
// snapshot does not show.
TEST_P(TaskFileRoundTrip, AFreshWindowOpensTheSameInputsAndComputesTheSameReport) {
    const RoundTrip& trip = GetParam();
    RecordingDialogs dialogs;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("задача.gtask"));

    const auto saved = trip.make();
    trip.enter(*saved);
    // Messages raised while entering do not matter; from here the list must stay empty through the
    // save and the open.
    dialogs.messages.clear();
    saved->saveTaskFile(path);
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fileBytes(path).contains(QByteArray("\"task\": \"") + trip.task + '"'));

    const auto opened = trip.make();
    // Taken before opening, because opening a file must add nothing to the report.
    const QString reportBefore = reportText(*opened);
    opened->openTaskFile(path);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(windowState(*opened), windowState(*saved));
    EXPECT_EQ(reportText(*opened), reportBefore);

    trip.compute(*saved);
    trip.compute(*opened);
    EXPECT_EQ(reportText(*opened), reportText(*saved));
    // Without this check two windows that computed nothing would have equal reports and pass.
    EXPECT_NE(reportText(*opened), reportBefore);
}

// The traverse comes in three stages, since its file has to bring back more than field texts:
// after Start with adds, after Start without any, and before Start. In the last two, compute goes
// on from the stage the file restored, so a wrong stage changes the result.
INSTANTIATE_TEST_SUITE_P(
    EveryTask, TaskFileRoundTrip,
    ::testing::Values(
        RoundTrip{"Resection", "resection", maker<task_windows::ResectionWindow>(),
                  [](QWidget& window) {
                      // The quote and the backslash have to be escaped in JSON and read back
                      // unchanged.
                      typeInto(window, QStringLiteral("Edit1"), QStringLiteral("Пункт \"7\"\\север"));
                      typeInto(window, QStringLiteral("Edit13"), QStringLiteral("92,5"));
                  },
                  pressing("Button1")},
        RoundTrip{"CombinedIntersection", "intersection", maker<task_windows::IntersectionWindow>(),
                  [](QWidget& window) { chooseRadio(window, "RadioButton2"); }, pressing("Button1")},
        RoundTrip{"Linear", "linear", maker<task_windows::LinearWindow>(),
                  [](QWidget& window) { typeInto(window, QStringLiteral("Edit13"), QStringLiteral("\tТочка\n")); },
                  pressing("Button1")},
        RoundTrip{"LinearAngularVariant3", "linear-angular", maker<task_windows::LinearAngularWindow>(),
                  [](QWidget& window) { trigger(window, QStringLiteral("N12")); }, pressing("Button4")},
        RoundTrip{"TraverseClosedWithSevenAdds", "traverse", maker<task_windows::TraverseWindow>(),
                  [](QWidget& window) {
                      chooseRadio(window, "RadioButton2");
                      chooseRadio(window, "RadioButton4");
                      chooseRadio(window, "RadioButton7");
                      typeInto(window, QStringLiteral("Edit4"), QStringLiteral("Начальный"));
                      click(window, QStringLiteral("Button1"));
                      // One fewer than the 8 adds at which the closed traverse among the bad files
                      // is refused.
                      clickTimes(window, "Button2", 7);
                  },
                  pressing("Button3")},
        RoundTrip{"TraverseStartedWithoutAdds", "traverse", maker<task_windows::TraverseWindow>(),
                  [](QWidget& window) { click(window, QStringLiteral("Button1")); },
                  [](QWidget& window) {
                      // Start is not pressed again here: the opened window must already be in the
                      // started stage for these adds to work as in the saved one.
                      clickTimes(window, "Button2", 2);
                      click(window, QStringLiteral("Button3"));
                  }},
        RoundTrip{"TraverseNotStarted", "traverse", maker<task_windows::TraverseWindow>(),
                  [](QWidget& window) { chooseRadio(window, "RadioButton8"); },
                  [](QWidget& window) {
                      // The file was saved before Start, so both windows still have to be started
                      // before any add.
                      click(window, QStringLiteral("Button1"));
                      clickTimes(window, "Button2", 3);
                      click(window, QStringLiteral("Button3"));
                  }}),
    [](const ::testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

// A traverse saved before Start opens as after "Сброс", the report kept.
TEST(TaskFile, OpeningATraverseSavedBeforeStartResetsTheTraverseButNotTheReport) {
    RecordingDialogs dialogs;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("idle.gtask"));
    // The window is saved untouched and destroyed at the end of the statement; only the file is
    // needed.
    maker<task_windows::TraverseWindow>()()->saveTaskFile(path);
    EXPECT_FALSE(fileBytes(path).contains("\"adds\""));

    // Brings a window to the same computed state, Start, two adds and compute, before its last
    // step, so the two windows below differ only in how they are reset.
    const auto computeAndThen = [](QWidget& window, const std::function<void()>& then) {
        click(window, QStringLiteral("Button1"));
        clickTimes(window, "Button2", 2);
        click(window, QStringLiteral("Button3"));
        then();
    };
    // The reference: this window is reset with its own button, and opening the file must lead to
    // the same snapshot.
    const auto reset = maker<task_windows::TraverseWindow>()();
    computeAndThen(*reset, [&] { click(*reset, QStringLiteral("Button4")); });
    const auto opened = maker<task_windows::TraverseWindow>()();
    QString report;
    computeAndThen(*opened, [&] {
        // Read after the compute and before the open, so the later comparison shows that opening
        // left the computed report in place.
        report = reportText(*opened);
        opened->openTaskFile(path);
    });
    EXPECT_EQ(windowState(*opened), windowState(*reset));
    EXPECT_EQ(reportText(*opened), report);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// One file that must be refused. The reason is compared only when there is content, because a file
// that does not exist is reported in other words.
struct BadFile {
    const char* name;
    WindowMaker make;
    QByteArray content;  // empty: no file at all
    QString reason;      // the start of the reason the error box gives
};

void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

// The options and fields are pasted in as raw JSON, which lets a case give a value of the wrong
// type, such as the bare number 6266433.2 where a text is expected.
QByteArray taskFile(const char* task, const char* options, const char* fields) {
    return QByteArray(R"({"format": "geotasks-task", "version": 1, "task": ")") + task + R"(", "options": {)" +
           options + R"(}, "fields": {)" + fields + "}}";
}

class BadTaskFile : public ::testing::TestWithParam<BadFile> {};

// Opens the bad file in a window that has typed text and a pressed button behind it, then expects
// one error, no message and the same snapshot and report as before.
TEST_P(BadTaskFile, SaysWhichAndWhereAndLeavesTheWindowAsItWas) {
    const BadFile& bad = GetParam();
    RecordingDialogs dialogs;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bad.gtask"));
    if (!bad.content.isEmpty()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bad.content);
    }
    const auto window = bad.make();
    // Moves the window away from its opening state; in an untouched window, an open that wrongly
    // reset the fields would go unnoticed.
    typeInto(*window, QStringLiteral("Edit1"), QStringLiteral("набрано"));
    click(*window, QStringLiteral("Button1"));
    // Whatever the click reported is dropped, so the count of one below belongs to the open alone.
    dialogs.messages.clear();
    dialogs.errors.clear();
    const QString state = windowState(*window);
    const QString report = reportText(*window);

    window->openTaskFile(path);
    ASSERT_EQ(dialogs.errors.size(), 1);
    const QString prefix = bad.content.isEmpty() ? QStringLiteral("Не удалось прочитать файл %1: файл не найден.").arg(QDir::toNativeSeparators(path))
                                                 : QStringLiteral("Файл задачи %1 не открыт: ").arg(QDir::toNativeSeparators(path)) + bad.reason;
    // Only the start is compared, as some reasons are given in part: the one for bad JSON ends
    // before the column number.
    EXPECT_TRUE(dialogs.errors.front().startsWith(prefix)) << dialogs.errors.front().toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // This also covers files refused late: when the second add of a traverse fails, neither the
    // fields nor the first add may remain in the window.
    EXPECT_EQ(windowState(*window), state);
    EXPECT_EQ(reportText(*window), report);
}

// Where a case gives Edit1 the text «из файла», a good field stands beside the bad part, so a file
// applied piece by piece would change the snapshot. Limits are tried from outside: 32768
// characters against 32767 allowed, 500 adds against 100. Eight adds lie within that general limit
// and are refused only when the eighth is replayed.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, BadTaskFile,
    ::testing::Values(
        BadFile{"Missing", maker<task_windows::ResectionWindow>(), {}, {}},
        BadFile{"NotJson", maker<task_windows::ResectionWindow>(), "{\n  \"format\": \"geotasks-task\",\n  \"version\" 1\n}",
                QStringLiteral("неверный JSON в строке 3, столбце")},
        BadFile{"NotATaskFile", maker<task_windows::ResectionWindow>(), R"({"fields": {"Edit1": "из файла"}})",
                QStringLiteral("это не файл задачи geotasks")},
        BadFile{"OtherTask", maker<task_windows::ResectionWindow>(), taskFile("linear", "", R"("Edit1": "из файла")"),
                QStringLiteral("файл задачи «linear», а не «resection»")},
        BadFile{"NewerVersion", maker<task_windows::ResectionWindow>(),
                R"({"format": "geotasks-task", "version": 2, "task": "resection", "fields": {}})",
                QStringLiteral("файл записан более новой версией программы (версия формата 2")},
        BadFile{"UnknownControl", maker<task_windows::ResectionWindow>(),
                taskFile("resection", "", R"("Edit1": "из файла", "Edit99": "5")"), QStringLiteral("неизвестное поле «Edit99»")},
        BadFile{"NonStringText", maker<task_windows::LinearWindow>(),
                taskFile("linear", "", R"("Edit1": "из файла", "Edit4": 6266433.2)"),
                QStringLiteral("текст поля «Edit4» — ")},
        BadFile{"ModeNotOffered", maker<task_windows::IntersectionWindow>(),
                taskFile("intersection", R"("mode": "sideways")", R"("Edit1": "из файла")"),
                QStringLiteral("параметр «mode» может быть forward или combined, а не «sideways»")},
        BadFile{"VariantNotOffered", maker<task_windows::LinearAngularWindow>(),
                taskFile("linear-angular", R"("variant": 4)", R"("Edit1": "из файла")"),
                QStringLiteral("параметр «variant» может быть 1, 2 или 3, а не «4»")},
        BadFile{"NetworkNotOffered", maker<task_windows::TraverseWindow>(),
                taskFile("traverse", R"("network": "AC-3")", R"("Edit1": "из файла")"),
                QStringLiteral("параметр «network» может быть АС-0.4, АС-1 или АС-2, а не «AC-3»")},
        BadFile{"FieldTextLongerThanAFieldHolds", maker<task_windows::ResectionWindow>(),
                taskFile("resection", "", (R"("Edit1": ")" + QByteArray(32768, 'x') + '"').constData()),
                QStringLiteral("текст поля «Edit1» длиннее 32767 знаков")},
        BadFile{"AddsBeyondTheMostARunTakes", maker<task_windows::TraverseWindow>(),
                taskFile("traverse", R"("adds": 500)", R"("Edit1": "из файла")"),
                QStringLiteral("параметр «adds» может быть целым числом от 0 до 100, а не «500»")},
        BadFile{"AddRefusedByTheClass", maker<task_windows::TraverseWindow>(),
                taskFile("traverse", R"("closed": true, "adds": 8)", R"("Edit1": "из файла")"),
                QStringLiteral("пункт 8 из 8 не добавлен: Больше 8 сторон хода нельзя")},
        BadFile{"AddOfAFieldThatIsNoNumber", maker<task_windows::TraverseWindow>(),
                taskFile("traverse", R"("adds": 2)", R"("Edit1": "из файла", "Edit29": "abc")"),
                QStringLiteral("пункт 2 из 2 не добавлен: 'abc' is not a valid floating point value.")}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// A path that is no task file is refused at once with its reason: a pipe or a device would hold every
// window, a huge file the memory.
TEST(TaskFile, OnlyARegularFileOfATaskFilesSizeIsRead) {
    RecordingDialogs dialogs;
    QTemporaryDir folder;
    const QString pipe = notARegularFile(folder.path());
    const QString large = folder.filePath(QStringLiteral("large.gtask"));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Sets the length without writing any content here; 100 MB is far above the 4 MB the error
        // text names.
        file.resize(qint64(100) * 1024 * 1024);
    }
    std::vector<std::pair<QString, QString>> cases = {
        {folder.path(), QStringLiteral("это папка")},
        {pipe, QStringLiteral("это не обычный файл")},
        {large, QStringLiteral("файл больше 4\u00A0МБ")},
    };
#ifndef _WIN32
    // This device never reports an end of file, so reading it to the end would not finish.
    cases.emplace_back(QStringLiteral("/dev/zero"), QStringLiteral("это не обычный файл"));
#endif
    // One window takes the paths in turn, so a refusal must also leave it able to refuse the next.
    const auto window = maker<task_windows::ResectionWindow>()();
    for (const auto& [path, reason] : cases) {
        dialogs.errors.clear();
        window->openTaskFile(path);
        EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("Не удалось прочитать файл %1: %2.").arg(QDir::toNativeSeparators(path), reason)});
    }
}

TEST(TaskFile, ASaveThatFailsSaysWhyInRussian) {
    RecordingDialogs dialogs;
    QTemporaryDir folder;
    const QString readOnly = folder.filePath(QStringLiteral("только чтение.gtask"));
    {
        // Creates an empty file and closes it before its permissions are taken away.
        QFile file(readOnly);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    const std::pair<QString, QString> cases[] = {
        {folder.filePath(QStringLiteral("нет папки/задача.gtask")), QStringLiteral("папка не найдена")},
        {folder.path(), QStringLiteral("это папка")},
#ifdef _WIN32
        {QStringLiteral("NUL"), QStringLiteral("это не обычный файл")},
#else
        {QStringLiteral("/dev/null"), QStringLiteral("это не обычный файл")},
#endif
        {readOnly, QStringLiteral("файл только для чтения")},
    };
    const auto window = maker<task_windows::ResectionWindow>()();
    for (const auto& [path, reason] : cases) {
        dialogs.errors.clear();
        window->saveTaskFile(path);
        // The message names the absolute path, so the expected text goes through QFileInfo; the
        // other paths are absolute already, but NUL is not.
        EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("Файл задачи %1 не сохранён: %2.").arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), reason)})
            << dialogs.errors.join(QLatin1Char('|')).toStdString();
    }
}

// A file records the angle format of its texts: opened where the option differs, it switches the
// option to the file's and says so; the traverse's adds replay in the file's format.
TEST(TaskFile, OpeningAFileOfTheOtherAngleFormatSwitchesTheOption) {
    RecordingDialogs dialogs;
    QTemporaryDir folder;
    const QString dmsPath = folder.filePath(QStringLiteral("dms.gtask"));
    const QString decimalPath = folder.filePath(QStringLiteral("decimal.gtask"));
    shell::ProgramOptions& options = shell::ProgramOptions::instance();
    // Saved while the option is still off, so this file records decimal degrees.
    maker<task_windows::TraverseWindow>()()->saveTaskFile(decimalPath);

    options.setDmsAngles(true);
    const auto saved = maker<task_windows::TraverseWindow>()();
    // An angle in the notation of the option just switched on. With the two adds below, the file
    // can be opened correctly only if its angles are read in that format.
    typeInto(*saved, QStringLiteral("Edit70"), QStringLiteral("105°34'44,4\""));
    click(*saved, QStringLiteral("Button1"));
    clickTimes(*saved, "Button2", 2);
    saved->saveTaskFile(dmsPath);
    EXPECT_TRUE(fileBytes(dmsPath).contains("\"angles\": \"dms\""));

    // Puts the program back to decimal degrees, so that the file and the option disagree when it
    // is opened.
    options.setDmsAngles(false);
    const auto opened = maker<task_windows::TraverseWindow>()();
    dialogs.messages.clear();
    opened->openTaskFile(dmsPath);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(options.dmsAngles());
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral(
                                    "Углы в файле задачи записаны в градусах, минутах и секундах: параметр «Углы в "
                                    "градусах, минутах и секундах» включён.")});
    // Equal snapshots show that both adds were replayed, and the reports below that the angles
    // were read with the same values.
    EXPECT_EQ(windowState(*opened), windowState(*saved));
    click(*saved, QStringLiteral("Button3"));
    click(*opened, QStringLiteral("Button3"));
    EXPECT_EQ(reportText(*opened), reportText(*saved));

    dialogs.messages.clear();
    opened->openTaskFile(dmsPath);  // the same format: nothing to say
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // The switch works the other way too: the option is on at this point and the decimal file
    // turns it off, with a message of its own.
    opened->openTaskFile(decimalPath);
    EXPECT_FALSE(options.dmsAngles());
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Углы в файле задачи записаны в градусах с долями: "
                                                           "параметр «Углы в градусах, минутах и секундах» выключен.")});

    // A task without angle fields: its texts have no angle format, its file records none and opening it
    // leaves the option as it is.
    options.setDmsAngles(true);
    const QString linearPath = folder.filePath(QStringLiteral("linear.gtask"));
    maker<task_windows::LinearWindow>()()->saveTaskFile(linearPath);
    EXPECT_FALSE(fileBytes(linearPath).contains("\"angles\""));
    dialogs.messages.clear();
    // Opened with the option on, so a file without the member that was taken for decimal would be
    // noticed.
    maker<task_windows::LinearWindow>()()->openTaskFile(linearPath);
    EXPECT_TRUE(options.dmsAngles());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // The options object outlives the test, so the format is set back for the tests that follow.
    options.setDmsAngles(false);
}

// A traverse saved with the least-squares option on keeps the accuracy of its measurements: opened where
// the program's accuracy differs, the file's becomes the program's, remembered, and the user is told. A
// file saved with the option off, or another task's, keeps none and opening it changes nothing.
TEST(TaskFile, ATraverseSavedWithTheLeastSquaresOptionKeepsItsAccuracy) {
    RecordingDialogs dialogs;
    QTemporaryDir folder;
    const QString plainPath = folder.filePath(QStringLiteral("plain.gtask"));
    const QString keptPath = folder.filePath(QStringLiteral("kept.gtask"));
    const QString resectionPath = folder.filePath(QStringLiteral("resection.gtask"));
    shell::ProgramOptions& options = shell::ProgramOptions::instance();
    // The values differ from one another, so a mix-up of the two distance parts would show, and
    // from the defaults that are set before opening.
    const survey::TraverseAccuracy saved{
        .angleSeconds = 5, .distanceMillimetres = 2, .distanceMillimetresPerKilometre = 1.5};
    options.setTraverseAccuracy(saved);

    const auto window = maker<task_windows::TraverseWindow>()();
    QAction* leastSquares = window->findChild<QAction*>(QStringLiteral("leastSquaresOption"));
    window->saveTaskFile(plainPath);
    EXPECT_FALSE(fileBytes(plainPath).contains("sigma"));
    // Switches the option on through the menu item; the same call at the end of the test switches
    // it off again.
    leastSquares->trigger();
    ASSERT_TRUE(options.taskOptions().leastSquares);
    window->saveTaskFile(keptPath);
    // Fixes the form and the place of the members: they close the file, and the distance is a pair
    // of the constant part, 2, and the part per kilometre, 1.5.
    EXPECT_TRUE(fileBytes(keptPath).endsWith("\"sigma_angle\": 5,\n  \"sigma_distance\": [2, 1.5]\n}\n"))
        << fileBytes(keptPath).toStdString();
    maker<task_windows::ResectionWindow>()()->saveTaskFile(resectionPath);
    EXPECT_FALSE(fileBytes(resectionPath).contains("sigma"));

    // Back to the defaults, so the accuracy in the kept file differs from the program's and taking
    // it over can be seen.
    options.setTraverseAccuracy({});
    dialogs.messages.clear();
    window->openTaskFile(plainPath);
    maker<task_windows::ResectionWindow>()()->openTaskFile(resectionPath);
    // The least-squares option is still on here, so it is the missing members that leave the
    // accuracy alone, not the state of the option.
    EXPECT_EQ(options.traverseAccuracy(), survey::TraverseAccuracy{});
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();

    window->openTaskFile(keptPath);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(options.traverseAccuracy(), saved);
    // Checks the stored setting as well as the object in memory: 1.5 is the part per kilometre.
    EXPECT_EQ(QSettings().value(QStringLiteral("options/traverseSigmaDistanceB")).toDouble(), 1.5);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Точность измерений в ходе взята из файла задачи: 5\", 2 мм + 1,5 мм/км.")});
    dialogs.messages.clear();
    window->openTaskFile(keptPath);  // the same accuracy: nothing to say
    EXPECT_TRUE(dialogs.messages.isEmpty());

    leastSquares->trigger();
    // The accuracy was changed in the shared options and in the settings, so the defaults are put
    // back.
    options.setTraverseAccuracy({});
}

TEST(TaskFile, TheMenuItemsAskForAPathAndCancellingDoesNothing) {
    RecordingDialogs dialogs;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Засечка.gtask"));
    const auto saved = maker<task_windows::ResectionWindow>()();
    typeInto(*saved, QStringLiteral("Edit2"), QStringLiteral("из меню"));
    // Gives the recorder the path with which it answers the save dialog, so no real dialog needs a
    // user.
    dialogs.nextSavePath = path;
    trigger(*saved, QStringLiteral("SaveTask"));
    ASSERT_EQ(dialogs.saveDialogs.size(), 1u);
    EXPECT_EQ(dialogs.saveDialogs.front().defaultSuffix, QStringLiteral("gtask"));
    EXPECT_EQ(dialogs.saveDialogs.front().filters.front(), QStringLiteral("Задача geotasks (*.gtask)"));

    const auto opened = maker<task_windows::ResectionWindow>()();
    trigger(*opened, QStringLiteral("OpenTask"));  // cancelled
    // The sample ends in a space, which belongs to the text compared.
    EXPECT_EQ(controlText(*opened, QStringLiteral("Edit2")), QStringLiteral("Выселки "));
    dialogs.nextOpenPath = path;
    trigger(*opened, QStringLiteral("OpenTask"));
    EXPECT_EQ(controlText(*opened, QStringLiteral("Edit2")), QStringLiteral("из меню"));
    // The cancelled dialog counts too, which shows that the first trigger did ask for a path.
    EXPECT_EQ(dialogs.openDialogs.size(), 2u);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

}  // namespace
