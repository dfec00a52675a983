#include "task_windows/new_task_window.h"

#include <array>

namespace task_windows {
namespace {

#define GEOTASKS_WINDOW_BUILDER(task) &window_builders::task::newWindow,
// In the order of the task list.
constexpr std::array builders{GEOTASKS_EACH_TASK(GEOTASKS_WINDOW_BUILDER)};
#undef GEOTASKS_WINDOW_BUILDER

}  // namespace

std::unique_ptr<shell::TaskWindow> newTaskWindow(const tasks::TaskEntry& task) {
    return builders.at(tasks::indexOf(task))();
}

}  // namespace task_windows
