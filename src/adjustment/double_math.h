#pragma once

// The hypotenuse and arc tangent of two doubles, giving the same bits on every system the program is built for.
// On Linux they are the C library's (glibc's libm); the Windows build computes them with the same glibc code
// compiled into it (cmake/windows_libm.cmake), since MinGW's C runtime differs in the last bits.

#include <cmath>

#ifdef _WIN32
extern "C" {
double geotasks_hypot(double, double);
double geotasks_atan2(double, double);
}
#endif

namespace adjustment {

#ifdef _WIN32
inline double hypotD(double x, double y) { return geotasks_hypot(x, y); }
inline double atan2D(double y, double x) { return geotasks_atan2(y, x); }
#else
inline double hypotD(double x, double y) { return std::hypot(x, y); }
inline double atan2D(double y, double x) { return std::atan2(y, x); }
#endif

}  // namespace adjustment
