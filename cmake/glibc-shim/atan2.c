/* atan2 as glibc's libm exports it on x86-64 (math/w_atan2_compat.c over sysdeps/ieee754/dbl-64/e_atan2.c):
   errno set to ERANGE when a non-zero y and a finite x give a zero result.

   glibc picks one of several builds of e_atan2.c by the processor when the program starts
   (sysdeps/x86_64/fpu/multiarch/ifunc-avx-fma4.h): with fused multiply-add (together with AVX2), or with AMD's
   four-operand fused multiply-add, the compiler fuses products and sums, which can change the last bit of a
   result; otherwise the plain SSE2 build (the AVX build only encodes the same instructions differently). The
   same choice here gives the bits Linux gives on the same processor. */
#include <errno.h>
#include <math.h>

double geotasks_glibc_ieee754_atan2_sse2 (double, double);
double geotasks_glibc_ieee754_atan2_fma (double, double);
double geotasks_glibc_ieee754_atan2_fma4 (double, double);

typedef double (*geotasks_glibc_atan2_function) (double, double);

static geotasks_glibc_atan2_function
geotasks_glibc_select_atan2 (void)
{
  __builtin_cpu_init ();
  if (__builtin_cpu_supports ("fma") && __builtin_cpu_supports ("avx2"))
    return geotasks_glibc_ieee754_atan2_fma;
  if (__builtin_cpu_supports ("fma4"))
    return geotasks_glibc_ieee754_atan2_fma4;
  return geotasks_glibc_ieee754_atan2_sse2;
}

double
geotasks_atan2 (double y, double x)
{
  static geotasks_glibc_atan2_function atan2_function;
  geotasks_glibc_atan2_function function = __atomic_load_n (&atan2_function, __ATOMIC_RELAXED);
  if (__builtin_expect (function == 0, 0))
    {
      function = geotasks_glibc_select_atan2 ();
      __atomic_store_n (&atan2_function, function, __ATOMIC_RELAXED);
    }
  double z = function (y, x);
  if (__builtin_expect (z == 0.0 && y != 0.0 && __builtin_isfinite (x), 0))
    errno = ERANGE;
  return z;
}
