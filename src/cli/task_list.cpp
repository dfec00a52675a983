#include <array>

#include "cli/cli_task.h"
#include "cli/intersection_task.h"
#include "cli/linear_angular_task.h"
#include "cli/linear_task.h"
#include "cli/resection_task.h"
#include "cli/traverse_task.h"

namespace cli {

std::span<const CliTask* const> allTasks() {
    static const std::array tasks{
        &resectionTask(),
        &intersectionTask(),
        &linearTask(),
        &linearAngularTask(),
        &traverseTask(),
    };
    return tasks;
}

}  // namespace cli
