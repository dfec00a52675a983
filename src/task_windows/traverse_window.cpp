#include "task_windows/traverse_window.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <exception>

#include "shell/user_dialogs.h"
#include "survey/command_runner.h"

#include "tasks/traverse_commands.h"
#include "tasks/traverse_form.h"
#include "tasks/traverse_replay.h"
#include "task_windows/new_task_window.h"

namespace task_windows {
namespace {

namespace traverse = tasks::traverse;

// Start and the adds of an opened task file, replayed on its picture: the traverse they leave, or why
// one of them failed or was refused. Their messages were seen when the traverse was entered; they are
// not shown again.
std::variant<traverse::TraverseState, std::string> replayed(survey::TaskPicture picture, int adds) {
    traverse::TraverseState state;
    const auto stop = traverse::replay(picture, state, adds, traverse::RefusedAdd::stop,
                                       [&](const std::function<void(survey::TaskPicture&)>& command) {
                                           return survey::tryAnyCommand(picture, command);
                                       });
    if (!stop) return state;
    if (stop->add == 0) return "ход не начат: " + stop->message;
    const std::string prefix =
        "пункт " + std::to_string(stop->add) + " из " + std::to_string(adds) + " не добавлен";
    return stop->message.empty() ? prefix : prefix + ": " + stop->message;
}

}  // namespace

TraverseWindow::TraverseWindow(QWidget* parent) : shell::TaskWindow(traverse::form(), {}, parent) {
    showTraverse();
}

void TraverseWindow::addPoint() {
    const int sides = traverse_.entered.sideCount;
    runTraverseCommand(traverse::addPoint);
    if (traverse_.entered.sideCount != sides) unsavedAdds_ = true;
}

void TraverseWindow::resetTraverse() {
    traverse::reset(traverse_);
    failedRowShown_ = false;
    unsavedAdds_ = false;
    clearReport();
    placeEndGroup(traverse::endGroupPlaces(0));
    endGroupRows_ = 0;
    showTraverse();
}

void TraverseWindow::perform(survey::Command command) {
    switch (command) {
    case survey::Command::start: runTraverseCommand(traverse::start); return;
    case survey::Command::addPoint: addPoint(); return;
    case survey::Command::compute: runTraverseCommand(traverse::compute); return;
    case survey::Command::reset: resetTraverse(); return;
    default: shell::TaskWindow::perform(command);
    }
}

void TraverseWindow::hideEvent(QHideEvent* event) {
    // A minimised window is not hidden in the traverse's sense.
    if (!event->spontaneous()) resetTraverse();
    shell::TaskWindow::hideEvent(event);
}

void TraverseWindow::closeEvent(QCloseEvent* event) {
    if (unsavedAdds_ && isVisible() &&
        !shell::userDialogs().ask(this, QStringLiteral("Закрыть окно? Введённые пункты хода будут сброшены."))) {
        event->ignore();
        return;
    }
    shell::TaskWindow::closeEvent(event);
}

void TraverseWindow::taskFileSaved() { unsavedAdds_ = false; }

// Each add takes its row while the row is still hidden. When a text of that row stops the add, the row
// is shown, editable, with the end group below it, so that the text can be corrected; the next command
// hides it again unless it is the add that takes it.
void TraverseWindow::revealField(std::string_view control) {
    const int next = traverse_.entered.sideCount;
    if (traverse_.stage == traverse::Stage::idle || next < 1 || next > traverse::maxIntermediatePoints) return;
    const traverse::RowDesign& pending = traverse::row(next);
    if (control != pending.name && control != pending.angle && control != pending.leg) return;
    failedRowShown_ = true;
    showTraverse();
}

void TraverseWindow::runTraverseCommand(void (*command)(survey::TaskPicture&, traverse::TraverseState&)) {
    if (failedRowShown_) {
        failedRowShown_ = false;
        showTraverse();
    }
    runCommand([this, command](survey::TaskPicture& picture) { command(picture, traverse_); });
    showTraverse();
}

void TraverseWindow::showTraverse() {
    using traverse::Stage;
    named<QPushButton>(traverse::startButton)->setVisible(traverse_.stage == Stage::idle);
    named<QPushButton>(traverse::addButton)->setVisible(traverse_.stage != Stage::idle);
    named<QPushButton>(traverse::computeButton)->setVisible(traverse_.stage == Stage::entering);

    // The rows added stay editable: the user types a row's own texts once its add has revealed it, and
    // Compute reads them as they stand.
    const int revealed = traverse_.revealedRows() + (failedRowShown_ ? 1 : 0);
    for (const traverse::RowDesign& row : traverse::rows())
        for (std::string_view control : {row.label, row.name, row.angle, row.leg})
            named(control)->setVisible(row.number <= revealed);
    // The group moves only when the rows change, so that it stands as designed until the first add.
    if (revealed != endGroupRows_) {
        placeEndGroup(traverse::endGroupPlaces(revealed));
        endGroupRows_ = revealed;
    }

    const traverse::TraverseLists lists = traverse::traverseLists(traverse_);
    for (std::size_t list = 0; list < lists.size(); ++list) {
        auto* box = findChild<QListWidget*>(QStringLiteral("ListBox%1").arg(list + 1));
        box->clear();
        for (const std::string& entry : lists[list]) box->addItem(QString::fromStdString(entry));
    }
}

void TraverseWindow::placeEndGroup(const traverse::EndGroupPlaces& places) {
    for (const traverse::ControlPlace& placed : places)
        placeDesigned(placed.control, placed.place.left, placed.place.top);
}


// An idle traverse has no adds to replay: the file then holds none.
std::optional<std::string> TraverseWindow::ownChoiceValue(const survey::Choice&) const {
    if (traverse_.stage == traverse::Stage::idle) return std::nullopt;
    return std::to_string(traverse_.entered.sideCount - 1);
}

// The adds of an opened file are replayed on its picture; a file without adds opens the traverse idle.
std::variant<shell::TaskWindow::ShowChoices, std::string> TraverseWindow::readOwnChoice(
    const survey::Choice&, const std::string* adds, survey::TaskPicture& picture) {
    if (adds == nullptr) {
        return ShowChoices{[this] {
            traverse::reset(traverse_);
            failedRowShown_ = false;
            unsavedAdds_ = false;
            showTraverse();
        }};
    }
    auto state = replayed(picture, std::stoi(*adds));
    if (const std::string* error = std::get_if<std::string>(&state)) return *error;
    return ShowChoices{[this, entered = std::get<traverse::TraverseState>(std::move(state))] {
        traverse_ = entered;
        failedRowShown_ = false;
        unsavedAdds_ = false;
        showTraverse();
    }};
}

namespace window_builders::traverse {
std::unique_ptr<shell::TaskWindow> newWindow() { return std::make_unique<TraverseWindow>(); }
}  // namespace window_builders::traverse

}  // namespace task_windows
