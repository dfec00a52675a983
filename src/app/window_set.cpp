#include "app/window_set.h"

#include "shell/about_window.h"
#include "shell/qt_text.h"
#include "shell/task_chooser.h"
#include "task_windows/new_task_window.h"
#include "tasks/task_list.h"

namespace app {
namespace {

// About has the row below the tasks.
int aboutRow() { return int(tasks::taskList().size()) + 1; }

const tasks::TaskEntry* taskOfRow(int row) {
    for (const tasks::TaskEntry& task : tasks::taskList())
        if (task.chooser.row == row) return &task;
    return nullptr;
}

}  // namespace

std::vector<shell::ChooserItem> chooserItems() {
    std::vector<shell::ChooserItem> items(tasks::taskList().size());
    for (const tasks::TaskEntry& task : tasks::taskList())
        items.at(std::size_t(task.chooser.row - 1)) = {task.chooser.row, shell::qtText(task.chooser.caption),
                                                        task.chooser.width};
    items.push_back({aboutRow(), QStringLiteral("О программе"), 113});
    return items;
}

WindowSet::WindowSet()
    : chooser_(std::make_unique<shell::TaskChooser>(chooserItems())), windows_(std::size_t(aboutRow())) {
    chooser_->setTaskWindows([this](int button) { return &window(button); });
}

// The task windows go before the chooser, in the reverse order of their buttons.
WindowSet::~WindowSet() {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) it->reset();
}

QWidget& WindowSet::window(int button) {
    std::unique_ptr<QWidget>& window = windows_.at(static_cast<std::size_t>(button - 1));
    if (!window) {
        if (const tasks::TaskEntry* task = taskOfRow(button)) window = task_windows::newTaskWindow(*task);
        else window = std::make_unique<shell::AboutWindow>();
    }
    return *window;
}

shell::TaskWindow& WindowSet::taskWindow(const tasks::TaskEntry& task) {
    return static_cast<shell::TaskWindow&>(window(task.chooser.row));
}

QWidget* WindowSet::built(int button) const { return windows_.at(static_cast<std::size_t>(button - 1)).get(); }

shell::AboutWindow& WindowSet::about() { return static_cast<shell::AboutWindow&>(window(aboutRow())); }

}  // namespace app
