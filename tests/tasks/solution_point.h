#pragma once

#include <string>

#include "survey/number_reading.h"
#include "survey/real.h"

namespace testing_support {

struct Point {
    Real x;
    Real y;
};

// The point of a report's solution line "...:  X= <x> Y=<y>", printed with the comma.
inline Point solutionOf(const std::string& line) {
    const std::size_t x = line.find("X= ") + 3;
    const std::size_t y = line.find(" Y=");
    return {*survey::parseNumber(line.substr(x, y - x), ","), *survey::parseNumber(line.substr(y + 3), ",")};
}

}  // namespace testing_support
