#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cli {

// The text with each byte that is not part of a well-formed UTF-8 character replaced by U+FFFD, so
// that whatever bytes a field was given, the output is valid UTF-8.
std::string validUtf8(std::string_view text);

// The code point of a text that is exactly one well-formed UTF-8 character; nothing for any other text.
std::optional<char32_t> singleCharacter(std::string_view text);

}  // namespace cli
