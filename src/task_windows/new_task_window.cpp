#include "task_windows/new_task_window.h"

#include <array>
#include <string_view>

#include "task_windows/intersection_window.h"
#include "task_windows/linear_angular_window.h"
#include "task_windows/linear_window.h"
#include "task_windows/resection_window.h"
#include "task_windows/traverse_window.h"

namespace task_windows {
namespace {

template <typename Window>
std::unique_ptr<shell::TaskWindow> build() {
    return std::make_unique<Window>();
}

struct OwnWindow {
    std::string_view task;
    std::unique_ptr<shell::TaskWindow> (*build)();
};

// The tasks whose windows are classes of their own.
constexpr std::array<OwnWindow, 5> ownWindows{{
    {"resection", build<ResectionWindow>},
    {"intersection", build<IntersectionWindow>},
    {"linear", build<LinearWindow>},
    {"linear-angular", build<LinearAngularWindow>},
    {"traverse", build<TraverseWindow>},
}};

}  // namespace

std::unique_ptr<shell::TaskWindow> newTaskWindow(const tasks::TaskEntry& task) {
    for (const OwnWindow& own : ownWindows)
        if (own.task == task.name()) return own.build();
    return std::make_unique<shell::TaskWindow>(task.form(), task.compute);
}

}  // namespace task_windows
