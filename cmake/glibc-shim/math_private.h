/* Stand-in for glibc's internal math_private.h, enough for the long double sine, cosine, tangent and hypotenuse
   of sysdeps/ieee754/ldbl-96, the argument reduction of sysdeps/ieee754/dbl-64/k_rem_pio2.c and the double
   hypotenuse and arc tangent of sysdeps/ieee754/dbl-64, built by cmake/windows_libm.cmake into the Windows
   build. The word access macros are glibc's own x86-64 ones. */
#ifndef GEOTASKS_GLIBC_MATH_PRIVATE_H
#define GEOTASKS_GLIBC_MATH_PRIVATE_H

#include <errno.h>
#include <float.h>
#include <math.h>
#include <stdint.h>

#include "sysdeps/x86_64/fpu/math_ldbl.h"

/* cmake/windows_libm.cmake renames these by macros of the command line. */
long double __sinl (long double);
long double __cosl (long double);
long double __tanl (long double);
long double __ieee754_hypotl (long double, long double);
long double __kernel_sinl (long double, long double, int);
long double __kernel_cosl (long double, long double);
long double __kernel_tanl (long double, long double, int);
int32_t __ieee754_rem_pio2l (long double, long double *);
int __kernel_rem_pio2 (double *, double *, int, int, int, const int32_t *);
double __hypot (double, double);
double __ieee754_atan2 (double, double);

#define __set_errno(e) (errno = (e))
#define __glibc_unlikely(cond) __builtin_expect ((cond), 0)
#define __glibc_likely(cond) __builtin_expect ((cond), 1)
#define attribute_hidden
/* glibc's symbol aliases and versions: the functions here have one name each. */
#define strong_alias(name, alias)
#define versioned_symbol(lib, local, symbol, version)

/* Classification as glibc's <math.h> does it with GCC: by the compiler's built-in functions. */
#undef isfinite
#define isfinite(x) __builtin_isfinite (x)
#undef isinf
#define isinf(x) __builtin_isinf_sign (x)
#undef signbit
#define signbit(x) __builtin_signbit (x)
/* The processor's square root instruction, as glibc's x86-64 build uses for sqrtl. */
#define sqrtl(x) __builtin_sqrtl (x)
/* Exact scaling by a power of two: k_rem_pio2.c takes it from the C library. */
#define __scalbn(x, n) scalbn ((x), (n))

/* A signalling NaN of the x87 format: exponent all ones and the quiet bit (bit 62 of the significand) clear with
   some lower bit set. Pseudo-NaNs (integer bit clear) are not taken for one, as in glibc's
   ldbl-96/s_issignalingl.c, which does the same test with the same words. */
static inline int
geotasks_glibc_issignalingl (long double x)
{
  uint32_t exi, hxi, lxi;
  GET_LDOUBLE_WORDS (exi, hxi, lxi, x);
  hxi ^= 0x40000000;
  hxi |= (lxi | -lxi) >> 31;
  return ((exi & 0x7fff) == 0x7fff) && (hxi > 0xc0000000);
}
#undef issignaling
#define issignaling(x) geotasks_glibc_issignalingl (x)

#endif
