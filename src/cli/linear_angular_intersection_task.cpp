#include "cli/linear_angular_intersection_task.h"

#include <stdexcept>

#include "tasks/linear_angular_intersection.h"

namespace cli {
namespace {

namespace linear_angular_intersection = tasks::linear_angular_intersection;

// The variant chosen by --variant=1|2|3, the first one when not given.
linear_angular_intersection::Variant chosenVariant(const Options& options) {
    const auto given = options.find("variant");
    if (given == options.end()) return linear_angular_intersection::Variant::twoAnglesTwoDistances;
    const std::string& text = given->second;
    if (text.size() == 1) {
        if (const auto variant = linear_angular_intersection::variantNumbered(text[0] - '0')) return *variant;
    }
    throw std::invalid_argument("--variant takes 1, 2 or 3, not '" + text + "'");
}

}  // namespace

const CliTask& linearAngularIntersectionTask() {
    static const CliTask task{
        .name = "linear-angular",
        .fields = linear_angular_intersection::listedFields(),
        .options = {{.name = "variant", .takesValue = true, .usage = "variant=1|2|3 (default 1)"}},
        .hasClassLabel = true,
        .newPicture = [](const Options& options, const std::string& separator) {
            chosenVariant(options);
            return linear_angular_intersection::newPicture(separator);
        },
        .run = [](survey::TaskPicture& picture, const Options& options) {
            linear_angular_intersection::compute(chosenVariant(options), picture);
        },
        .extraJson = {},
    };
    return task;
}

}  // namespace cli
