#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_task.h"

namespace cli {

// A task's choices as task files and batch columns name them, besides the fields:
//   "mode" forward|combined, "variant" 1|2|3, "closed" true|false, "error", "network", "adds".
// The names the task accepts, in the order of its command-line options.
std::vector<std::string_view> choiceNames(const CliTask& task);

// Sets the command-line option that a choice stands for ("mode" "combined" is --combined, "closed"
// "false" is no --closed, "variant" "2" is --variant=2). Throws std::invalid_argument for a value of "mode" or "closed" that is none of theirs; the
// other values are checked when the task's picture is made.
void applyChoice(Options& options, std::string_view name, const std::string& value);

}  // namespace cli
