/* hypotl as glibc's libm exports it on x86-64 (math/w_hypotl_compat.c): __ieee754_hypotl, and errno set to ERANGE
   when finite arguments give an infinite result. glibc's wrapper then returns HUGE_VAL, the positive infinity
   that __ieee754_hypotl has already returned, with the overflow flag raised by it. */
#include <errno.h>
#include <math.h>

long double geotasks_glibc_ieee754_hypotl (long double, long double);

long double
geotasks_hypotl (long double x, long double y)
{
  long double z = geotasks_glibc_ieee754_hypotl (x, y);
  if (__builtin_expect (!__builtin_isfinite (z), 0) && __builtin_isfinite (x) && __builtin_isfinite (y))
    errno = ERANGE;
  return z;
}
