#pragma once

// The sine, cosine, tangent and hypotenuse of the computations in long double, giving the same bits on every
// system the program is built for. On Linux they are the C library's (glibc's libm); the Windows build computes
// them with the same glibc code compiled into it (cmake/windows_libm.cmake), since MinGW's C runtime differs in
// the last bits.

#include <cmath>

#ifdef _WIN32
extern "C" {
long double geotasks_sinl(long double);
long double geotasks_cosl(long double);
long double geotasks_tanl(long double);
long double geotasks_hypotl(long double, long double);
}
#endif

namespace survey {

#ifdef _WIN32
inline long double sinL(long double x) { return geotasks_sinl(x); }
inline long double cosL(long double x) { return geotasks_cosl(x); }
inline long double tanL(long double x) { return geotasks_tanl(x); }
inline long double hypotL(long double x, long double y) { return geotasks_hypotl(x, y); }
#else
inline long double sinL(long double x) { return std::sin(x); }
inline long double cosL(long double x) { return std::cos(x); }
inline long double tanL(long double x) { return std::tan(x); }
inline long double hypotL(long double x, long double y) { return std::hypot(x, y); }
#endif

}  // namespace survey
