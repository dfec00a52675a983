#include "cli/resection_task.h"

#include "intersections/resection.h"

namespace cli {

const CliTask& resectionTask() {
    static const CliTask task{
        .name = "resection",
        .fields = intersections::resection::fields(),
        .options = {},
        .hasClassLabel = true,
        .newPicture = [](const Options&, const std::string& separator) {
            return intersections::resection::newPicture(separator);
        },
        .run = [](survey::TaskPicture& picture, const Options&) { intersections::resection::compute(picture); },
        .extraJson = {},
    };
    return task;
}

}  // namespace cli
