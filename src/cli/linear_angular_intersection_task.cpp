#include "cli/linear_angular_task.h"

#include <stdexcept>

#include "intersections/lin_ugl.h"

namespace cli {
namespace {

namespace lin_ugl = intersections::lin_ugl;

// The variant chosen by --variant=1|2|3, the first one when not given.
lin_ugl::Variant chosenVariant(const Options& options) {
    const auto given = options.find("variant");
    if (given == options.end()) return lin_ugl::Variant::twoAnglesTwoDistances;
    const std::string& text = given->second;
    if (text.size() == 1) {
        if (const auto variant = lin_ugl::variantNumbered(text[0] - '0')) return *variant;
    }
    throw std::invalid_argument("--variant takes 1, 2 or 3, not '" + text + "'");
}

}  // namespace

const CliTask& linearAngularTask() {
    static const CliTask task{
        .name = "linear-angular",
        .fields = lin_ugl::fields(),
        .options = {{.name = "variant", .takesValue = true, .usage = "variant=1|2|3 (default 1)"}},
        .hasClassLabel = true,
        .newPicture = [](const Options& options, const std::string& separator) {
            chosenVariant(options);
            return lin_ugl::newPicture(separator);
        },
        .run = [](survey::TaskPicture& picture, const Options& options) {
            lin_ugl::compute(chosenVariant(options), picture);
        },
        .extraJson = {},
    };
    return task;
}

}  // namespace cli
