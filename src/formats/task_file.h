#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "survey/dms_angles.h"

// A task file (".gtask"): one task window's inputs, as UTF-8 JSON with a format name and version.
namespace formats {

inline constexpr std::string_view taskFileFormat = "geotasks-task";
inline constexpr int taskFileVersion = 1;
inline constexpr std::string_view taskFileSuffix = "gtask";

// The choices of a window besides its fields, by the names of the CLI's options.
//   "mode"    "forward" | "combined"       (forward and combined intersection)
//   "variant" "1" | "2" | "3"              (linear-angular intersection)
//   "closed"  "true" | "false", "error" "1:5000" | "1:3000" | "1:1000", "network" "АС-0.4" | "АС-1" | "АС-2",
//   "adds"    the number of completed adds (traverse)
struct TaskFile {
    std::string task;  // the CLI's task name, e.g. "resection"
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<std::pair<std::string, std::string>> fields;  // control name and text, in window order
    // How the angle texts are written; a file without "angles" holds decimal degrees.
    survey::AngleFormat angles = survey::AngleFormat::degrees;

    const std::string* option(std::string_view name) const;
};

// The file's text: "mode" a string, "variant" and "adds" numbers, "closed" true or false, the rest strings;
// "angles": "dms" after the fields when the angles are in degrees, minutes and seconds.
std::string taskFileText(const TaskFile& file);

// What a task window or the CLI accepts in a file for its task.
struct TaskFileShape {
    std::string_view task;
    std::span<const std::string_view> controls;
    std::span<const std::string_view> options;
};

// The most characters (UTF-16 units, as a window's field counts them) a field's text may have.
inline constexpr std::size_t longestFieldText = 32767;

// Whether a choice's value, as typed, is the offered one: the Latin letters A and C stand for the Cyrillic
// А and С that look the same ("AC-1" is "АС-1").
bool sameChoiceValue(std::string_view typed, std::string_view offered);

// The text without a UTF-8 byte-order mark at its start (as some editors write one).
std::string_view withoutByteOrderMark(std::string_view text);

// Reads a task file for the given task. The error text says what is wrong and where (the JSON line and
// column, the member, the control). A UTF-8 byte-order mark before the text is skipped.
std::variant<TaskFile, std::string> readTaskFile(std::string_view text, const TaskFileShape& shape);

}  // namespace formats
