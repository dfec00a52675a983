/*
 * Gathers the command-line tasks into one fixed list, in the order written here.
 */
#include <array>

#include "cli/cli_task.h"
#include "cli/forward_intersection_task.h"
#include "cli/linear_angular_intersection_task.h"
#include "cli/linear_intersection_task.h"
#include "cli/resection_task.h"
#include "cli/traverse_task.h"

namespace cli {

std::span<const CliTask* const> allTasks() {
    // Static because the returned span owns nothing; the pointers stay valid as they come from
    // references to the tasks' descriptions.
    static const std::array tasks{
        &resectionTask(),
        &forwardIntersectionTask(),
        &linearIntersectionTask(),
        &linearAngularIntersectionTask(),
        &traverseTask(),
    };
    return tasks;
}

}  // namespace cli
