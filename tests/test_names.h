#pragma once

#include <charconv>
#include <string>

namespace testing_support {

// The shortest decimal text that reads back as exactly this value: 0.6L prints as "0.6", and two
// different values never print alike. For the names of parameterised tests.
inline std::string shortest(long double value) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace testing_support
