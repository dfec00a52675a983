/*
 * Translates between the choice names of task files and batch columns and the command-line options
 * a task reads. A flag option counts by being present in the map, so "true" stores an empty value
 * and "false" erases the key, which also undoes an earlier "true".
 */
#include "cli/task_choices.h"

#include <stdexcept>

namespace cli {

std::vector<std::string_view> choiceNames(const CliTask& task) {
    std::vector<std::string_view> names;
    for (const CliOption& option : task.options) names.push_back(option.name == "combined" ? "mode" : option.name);
    return names;
}

void applyChoice(Options& options, std::string_view name, const std::string& value) {
    if (name == "mode") {
        if (value == "combined") options["combined"] = "";
        else if (value == "forward") options.erase("combined");
        else throw std::invalid_argument("mode takes forward or combined, not '" + value + "'");
        return;
    }
    if (name == "closed") {
        if (value == "true") options["closed"] = "";
        else if (value == "false") options.erase("closed");
        else throw std::invalid_argument("closed takes true or false, not '" + value + "'");
        return;
    }
    // No check that a task knows this name.
    options[std::string(name)] = value;
}

}  // namespace cli
