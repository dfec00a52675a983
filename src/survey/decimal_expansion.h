#pragma once

#include <array>
#include <cstdint>

#include "survey/real.h"

namespace survey {

// A positive value written as 0.d1d2...d18 × 10^exponent, correctly rounded to 18 significant digits,
// d1 != 0. Zero has no digits.
struct DecimalExpansion {
    std::array<char, 18> digits{};
    int count = 0;
    int exponent = 0;
};

// The 18-digit expansion of |value|; no digits for zero and for values below the smallest normal
// extended number. Values between 0.01 and 2^64 are expanded in 128-bit integer arithmetic, the others
// through the library's exact conversion; both give the same correctly rounded digits.
DecimalExpansion decimalExpansion(Real value);

// The library's exact conversion alone.
DecimalExpansion libraryDecimalExpansion(Real value);

}  // namespace survey
