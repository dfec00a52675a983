#pragma once

#include <memory>

#include "shell/task_window.h"
#include "tasks/task_list.h"

namespace task_windows {

// A new, hidden window of the task: its own class where it draws a sketch or has commands of its own (mode
// letters, variants, the traverse's rows), else a plain task window of its form and Compute command.
std::unique_ptr<shell::TaskWindow> newTaskWindow(const tasks::TaskEntry& task);

}  // namespace task_windows
