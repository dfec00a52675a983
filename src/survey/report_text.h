#pragma once

#include <string>
#include <string_view>

namespace survey {

// What appending a report line inserts at the end of a panel's text: the line and a line break when
// the text is empty or ends with a line break; otherwise (a last line typed without a break) a line
// break first and the line, with no break after it.
inline std::string textToAppend(std::string_view currentText, std::string_view line) {
    if (currentText.empty() || currentText.back() == '\n') return std::string(line) + '\n';
    return '\n' + std::string(line);
}

}  // namespace survey
