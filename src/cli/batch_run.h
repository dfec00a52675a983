#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/line_reader.h"
#include "survey/task_options.h"
#include "survey/task_picture.h"
#include "tasks/task_list.h"

namespace cli {

// No row of a table comes near this length; a longer line is refused without being held.
inline constexpr std::size_t longestBatchLine = 1024 * 1024;

// What every row of a batch starts from: the task, its choices and the field texts given on the command
// line (or by a task file), the program-wide options and the decimal separator.
struct BatchDefaults {
    const tasks::TaskEntry* task = nullptr;
    tasks::ChoiceValues choices;
    std::vector<std::pair<std::string, std::string>> texts;
    survey::TaskOptions options;
    std::string separator;
};

// Runs one problem per data line of a delimited table read from `in` (a line longer than any row is that
// row's error, or the table's when it is the header): the header line names the task's controls and
// choices (see survey/choice.h), each later line gives their texts and values. Blank lines and lines
// starting with '#' are skipped; the fields are separated as the header line separates them. Each row
// prints one line, {"row": N, ...} with the members of --json; a row that cannot be set up (its field
// count, a choice's value) prints {"row": N, "error": "..."}. Each row is computed as it is read; the
// output is written in pieces of some kilobytes. Returns 0 when every row completed, 1 when any failed,
// 2 when the table has no header or a bad one (said on `err`, with `file`, the table's file name, empty for
// standard input, and the line). Errors are said in the words of the defaults' options.
int runBatch(const BatchDefaults& defaults, std::string_view file, LineReader& in, std::ostream& out,
             std::ostream& err);

}  // namespace cli
