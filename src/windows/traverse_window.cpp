#include "windows/traverse_window.h"

#include <QHideEvent>
#include <QListWidget>
#include <QPushButton>

#include "tasks/traverse_commands.h"
#include "tasks/traverse_form.h"

namespace windows {
namespace {

namespace traverse = tasks::traverse;

}  // namespace

TraverseWindow::TraverseWindow(QWidget* parent) : shell::TaskWindow(traverse::form(), {}, parent) {
    showTraverse();
}

void TraverseWindow::Button1Click() { runTraverseCommand(traverse::start); }
void TraverseWindow::Button2Click() { runTraverseCommand(traverse::addPoint); }
void TraverseWindow::Button3Click() { runTraverseCommand(traverse::compute); }

void TraverseWindow::Button4Click() {
    traverse::reset(traverse_);
    clearReport();
    placeEndGroup(traverse::endGroupPlaces(0));
    endGroupRows_ = 0;
    showTraverse();
}

void TraverseWindow::perform(survey::Command command) {
    switch (command) {
    case survey::Command::start: Button1Click(); return;
    case survey::Command::addPoint: Button2Click(); return;
    case survey::Command::compute: Button3Click(); return;
    case survey::Command::reset: Button4Click(); return;
    default: shell::TaskWindow::perform(command);
    }
}

void TraverseWindow::hideEvent(QHideEvent* event) {
    // A minimised window is not hidden in the traverse's sense.
    if (!event->spontaneous()) Button4Click();
    shell::TaskWindow::hideEvent(event);
}

void TraverseWindow::runTraverseCommand(void (*command)(survey::TaskPicture&, traverse::TraverseState&)) {
    runCommand([this, command](survey::TaskPicture& picture) { command(picture, traverse_); });
    showTraverse();
}

void TraverseWindow::showTraverse() {
    using traverse::Stage;
    named<QPushButton>(traverse::startButton)->setVisible(traverse_.stage == Stage::idle);
    named<QPushButton>(traverse::addButton)->setVisible(traverse_.stage != Stage::idle);
    named<QPushButton>(traverse::computeButton)->setVisible(traverse_.stage == Stage::entering);

    const int revealed = traverse_.revealedRows();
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
        named(placed.control)->move(placed.place.left, placed.place.top);
}

}  // namespace windows
