// Runs many computing commands in the program's windows, the way a long working day would, and prints
// the resident memory as it goes, to show whether a command keeps memory it no longer needs:
//   geotasks-command-soak [ROUNDS]
// One round is a computation in every window and variant, a command that stops on an error, and in a
// window whose computing goes in stages (the traverse) the whole of them from Start to Reset; every 50
// rounds the reports are cleared. Built with the sanitizer
// build and run with ASAN_OPTIONS=detect_leaks=1, the leak checker then reports anything left behind;
// add quarantine_size_mb=0 there, or the sanitizer's store of freed blocks grows the memory by itself.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <unistd.h>

#include "app/window_set.h"
#include "shell/report_panel.h"
#include "shell/user_dialogs.h"
#include "shell/task_window.h"
#include "tasks/task_list.h"
#include "task_windows/resection_window.h"
#include "tasks/resection_form.h"

namespace {

// Boxes are counted, never shown, so that nothing waits for a user.
class CountingDialogs final : public shell::UserDialogs {
public:
    std::optional<QString> showSaveDialog(QWidget*, const shell::SaveDialogSetup&) override { return std::nullopt; }
    bool confirmReplace(QWidget*, const QString&) override { return false; }
    std::optional<QString> chooseOpenFile(QWidget*, const QStringList&) override { return std::nullopt; }
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }
    void showError(QWidget*, const QString&) override { ++errors; }
    void showMessage(QWidget*, const QString&) override { ++messages; }
    bool ask(QWidget*, const QString&) override { return true; }
    long errors = 0;
    long messages = 0;
};

// A click, and then the event loop's turn, as between two clicks of a user: events that a command
// posts (the report panel's scroll range, repaints) are handled rather than piling up.
void click(QWidget& window, std::string_view button) {
    window.findChild<QPushButton*>(shell::qtText(button))->click();
    QApplication::processEvents();
}

// The buttons of a form that a round presses, in order: Start, two adds, Compute and Reset where the
// computing goes in stages, else every Compute button of every variant.
std::vector<std::string_view> roundButtons(const survey::Form& form) {
    const auto buttonOf = [&form](survey::Command command) -> std::string_view {
        for (const survey::Control& control : form.controls)
            if (control.kind == survey::ControlKind::button && control.command == command) return control.name;
        return {};
    };
    using enum survey::Command;
    if (!buttonOf(start).empty())
        return {buttonOf(start), buttonOf(addPoint), buttonOf(addPoint), buttonOf(compute), buttonOf(reset)};
    std::vector<std::string_view> buttons;
    for (survey::Command command : {compute, computeVariant2, computeVariant3})
        if (!buttonOf(command).empty()) buttons.push_back(buttonOf(command));
    return buttons;
}

void type(QWidget& window, const char* field, const QString& text) {
    window.findChild<QLineEdit*>(QString::fromLatin1(field))->setText(text);
}

long residentKilobytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const long rounds = argc > 1 ? std::atol(argv[1]) : 300;
    CountingDialogs dialogs;
    shell::installUserDialogs(&dialogs);
    long commands = 0;
    {
        app::WindowSet windows;
        std::vector<std::pair<shell::TaskWindow*, std::vector<std::string_view>>> pressed;
        for (const tasks::TaskEntry& task : tasks::taskList()) {
            auto* window = &windows.taskWindow(task);
            window->setDecimalSeparator(QStringLiteral(","));
            pressed.emplace_back(window, roundButtons(task.form()));
        }

        QTextStream out(stdout);
        out << "round 0: " << residentKilobytes() << " kB\n" << Qt::flush;
        for (long round = 1; round <= rounds; ++round) {
            for (const auto& [window, buttons] : pressed) {
                for (std::string_view button : buttons) click(*window, button);
                commands += long(buttons.size());
            }
            // A command that stops on a division by zero, its error box counted.
            type(windows.window<task_windows::ResectionWindow>(tasks::resection::entry), "Edit4", QStringLiteral("0"));
            click(windows.window<task_windows::ResectionWindow>(tasks::resection::entry), "Button1");
            type(windows.window<task_windows::ResectionWindow>(tasks::resection::entry), "Edit4", QStringLiteral("67,663"));
            ++commands;
            if (round % 50 == 0) {
                for (const auto& [window, buttons] : pressed) window->clearReport();
                out << "round " << round << ": " << commands << " commands, " << residentKilobytes() << " kB\n"
                    << Qt::flush;
            }
        }
        out << dialogs.errors << " error boxes, " << dialogs.messages << " messages\n";
    }
    shell::installUserDialogs(nullptr);
    return 0;
}
