#pragma once

#include <memory>

#include "shell/task_window.h"
#include "tasks/each_task.h"
#include "tasks/task_list.h"

namespace task_windows {

// Each task's window builder, defined in the task's window file: a new, hidden window of the task.
#define GEOTASKS_DECLARE_WINDOW_BUILDER(task)                        \
    namespace window_builders::task {                                \
    std::unique_ptr<shell::TaskWindow> newWindow();                  \
    }
GEOTASKS_EACH_TASK(GEOTASKS_DECLARE_WINDOW_BUILDER)
#undef GEOTASKS_DECLARE_WINDOW_BUILDER

// A new, hidden window of the task. A task without a window builder does not link.
std::unique_ptr<shell::TaskWindow> newTaskWindow(const tasks::TaskEntry& task);

}  // namespace task_windows
