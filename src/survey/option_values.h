#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "survey/option_table.h"

// The values of the option table's options as the command line and the windows write them.
namespace survey {

// Whether the option has the same value in both.
bool sameValue(const ProgramOption& option, const TaskOptions& a, const TaskOptions& b);
// Gives the option in `to` the value it has in `from`.
void copyValue(const ProgramOption& option, const TaskOptions& from, TaskOptions& to);

// What --FLAG=VALUE sets an on/off option to; nothing for a value it does not take.
std::optional<bool> cliValue(const OnOff& option, std::string_view value);

// The numbers an option with values has by default: those of a default TaskOptions.
std::vector<double> defaultNumbers(const Numbers& numbers);

// The part's numbers that --FLAG=TEXT gives, those left off taking their defaults; nothing for a text
// that is not such numbers, in their ranges.
std::optional<std::vector<double>> cliNumbers(const Numbers& numbers, const NumbersPart& part, std::string_view text);

// The numbers in one line, written with the separator: 10", 5 мм + 5 мм/км.
std::string numbersLine(const Numbers& numbers, std::span<const double> values, std::string_view separator);

}  // namespace survey
