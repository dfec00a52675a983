#pragma once

#include <string>
#include <string_view>

#include "survey/real.h"

namespace survey {

// Fixed notation with `decimals` fraction digits and at most `precision` significant digits; a value
// with more than `precision` integer digits is written in the exponent form of the general notation.
std::string fixed(Real value, int precision, int decimals, std::string_view separator);

// Shortest notation with up to 15 significant digits; exponent form outside 1E-4 .. 1E15.
std::string general(Real value, std::string_view separator);

// The notations of the reports: X values, Y values and position errors.
inline std::string fixedX(Real value, std::string_view separator) { return fixed(value, 10, 1, separator); }
inline std::string fixedY(Real value, std::string_view separator) { return fixed(value, 9, 1, separator); }
inline std::string fixedError(Real value, std::string_view separator) { return fixed(value, 5, 2, separator); }

}  // namespace survey
