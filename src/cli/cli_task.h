#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "survey/task_picture.h"

namespace cli {

// The options given on the command line besides the field texts: "--combined" is {"combined", ""},
// "--variant=2" is {"variant", "2"}.
using Options = std::map<std::string, std::string, std::less<>>;

// An option of a task: "--combined" (a flag) or "--variant=N" (with a value).
struct CliOption {
    std::string_view name;
    bool takesValue = false;
    std::string_view usage;
};

// One task of geotasks-cli: a fresh window picture with its sample texts, the options it accepts, and
// one run of its computing command on the picture.
struct CliTask {
    std::string_view name;
    std::span<const survey::FieldDesign> fields;
    // Options the task accepts besides the common ones.
    std::vector<CliOption> options;
    // True for the intersection tasks, whose JSON carries the class label.
    bool hasClassLabel = true;
    // A fresh window picture with the sample texts; may read the options (a variant, a mode). Throws
    // std::invalid_argument with a clear message for a bad option value.
    std::function<survey::TaskPicture(const Options&, const std::string& separator)> newPicture;
    // Runs the command; throws survey::CommandError when it stops on an error.
    std::function<void(survey::TaskPicture&, const Options&)> run;
    // Extra JSON members after "fields" (e.g. "mode"), already serialised as `"key": value` pairs
    // joined by ", "; empty when the task has none.
    std::function<std::string(const survey::TaskPicture&)> extraJson;
};

// Every task the CLI knows, in the order of its usage text.
std::span<const CliTask* const> allTasks();

}  // namespace cli
