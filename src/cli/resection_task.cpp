/*
 * Describes the resection to the command line as one CliTask built on the first call: its two
 * lambdas drop the options, as the task offers none, and forward to tasks::resection.
 */
#include "cli/resection_task.h"

#include "tasks/resection.h"

namespace cli {

const CliTask& resectionTask() {
    static const CliTask task{
        .name = "resection",
        .fields = tasks::resection::listedFields(),
        .options = {},
        .hasClassLabel = true,
        .newPicture = [](const Options&, const std::string& separator) {
            return tasks::resection::newPicture(separator);
        },
        .run = [](survey::TaskPicture& picture, const Options&) { tasks::resection::compute(picture); },
        .extraJson = {},
    };
    return task;
}

}  // namespace cli
