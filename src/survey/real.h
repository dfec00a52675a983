#pragma once

// Every surveyed quantity is computed in the x86-64 extended type (64-bit significand, round to nearest).
using Real = long double;

namespace survey {

inline constexpr Real pi = 3.141592653589793238462643383279502884L;
// Seconds of arc per radian.
inline constexpr Real rho = 206265.0L;
// Seconds of arc per radian, for bases given in kilometres.
inline constexpr Real rhoKilometres = 206.265L;

}  // namespace survey
