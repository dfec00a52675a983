#pragma once

#include <string>
#include <string_view>

namespace cli {

// A JSON string literal of the text, quotes included; a byte that is not part of a well-formed UTF-8
// character is written as U+FFFD.
std::string jsonString(std::string_view text);

}  // namespace cli
