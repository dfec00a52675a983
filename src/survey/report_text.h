#pragma once

#include <string>
#include <string_view>

namespace survey {

// What appending a report line inserts at the end of a panel's text. When the text is empty or ends
// with a line break: the line and a line break. When its last line was typed without a break: a line
// break first, then the line with no break after it.
inline std::string textToAppend(std::string_view line, bool lastLineOpen) {
    if (!lastLineOpen) return std::string(line) + '\n';
    std::string text;
    text.reserve(line.size() + 1);
    text += '\n';
    text += line;
    return text;
}

}  // namespace survey
