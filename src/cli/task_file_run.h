#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "cli/cli_task.h"
#include "survey/dms_angles.h"

namespace cli {

// What a task file asks of a run: its task, the task's options and the field texts, in the file's order.
struct TaskFileRun {
    const CliTask* task = nullptr;
    Options options;
    std::vector<std::pair<std::string, std::string>> texts;
    survey::AngleFormat angles = survey::AngleFormat::degrees;  // how the file's angle texts are written
};

// Reads a task file's text for the given task, or for the task the file names when none is given.
// The error says what is wrong and where, as the windows say it; a file of a task this program does
// not know says so.
std::variant<TaskFileRun, std::string> readTaskFileRun(std::string_view text, const CliTask* given);

}  // namespace cli
