#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Lines of values separated by a semicolon, a tab, a comma or runs of spaces, as surveyors' coordinate
// lists and spreadsheets write them.
namespace formats {

enum class FieldSeparator { semicolon, tab, comma, spaces };

// The separator a line uses: a semicolon, else a tab, else a comma where commas cannot be decimal
// separators (the decimal separator is the point), else runs of spaces.
FieldSeparator detectSeparator(std::string_view line, std::string_view decimalSeparator);

// The line's fields. A field may be quoted with double quotes (a doubled quote inside stands for one);
// fields separated by a semicolon, tab or comma keep their inner spaces and lose the spaces around them.
// Nothing when a quote is left open or text follows a closing quote.
std::optional<std::vector<std::string>> splitFields(std::string_view line, FieldSeparator separator);

// The line without a trailing carriage return (a CR LF file read line by line).
std::string_view withoutCarriageReturn(std::string_view line);

}  // namespace formats
