#include "cli/intersection_task.h"

#include "cli/json.h"
#include "intersections/pr_zas.h"

namespace cli {

const CliTask& intersectionTask() {
    namespace pr_zas = intersections::pr_zas;
    static const CliTask task{
        .name = "intersection",
        .fields = pr_zas::fields(),
        .options = {{.name = "combined", .takesValue = false, .usage = "combined"}},
        .hasClassLabel = true,
        .newPicture = [](const Options& options, const std::string& separator) {
            return pr_zas::newPicture(separator, options.contains("combined") ? pr_zas::Mode::combined
                                                                               : pr_zas::Mode::forward);
        },
        .run = [](survey::TaskPicture& picture, const Options&) { pr_zas::compute(picture); },
        // The mode the window shows after the run: a combined run leaves it in forward mode.
        .extraJson = [](const survey::TaskPicture& picture) {
            return "\"mode\": " + jsonString(pr_zas::mode(picture) == pr_zas::Mode::combined ? "combined" : "forward");
        },
    };
    return task;
}

}  // namespace cli
