#include "cli/linear_task.h"

#include "intersections/distan.h"

namespace cli {

const CliTask& linearTask() {
    namespace distan = intersections::distan;
    static const CliTask task{
        .name = "linear",
        .fields = distan::fields(),
        .options = {},
        .hasClassLabel = true,
        .newPicture = [](const Options&, const std::string& separator) { return distan::newPicture(separator); },
        .run = [](survey::TaskPicture& picture, const Options&) { distan::compute(picture); },
        .extraJson = {},
    };
    return task;
}

}  // namespace cli
