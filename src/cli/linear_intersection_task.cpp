#include "cli/linear_intersection_task.h"

#include "tasks/linear_intersection.h"

namespace cli {

const CliTask& linearIntersectionTask() {
    namespace linear_intersection = tasks::linear_intersection;
    static const CliTask task{
        .name = "linear",
        .fields = linear_intersection::listedFields(),
        .options = {},
        .hasClassLabel = true,
        .newPicture = [](const Options&, const std::string& separator) {
            return linear_intersection::newPicture(separator);
        },
        .run = [](survey::TaskPicture& picture, const Options&) { linear_intersection::compute(picture); },
        .extraJson = {},
    };
    return task;
}

}  // namespace cli
