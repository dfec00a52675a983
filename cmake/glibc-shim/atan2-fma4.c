/* glibc's sysdeps/ieee754/dbl-64/e_atan2.c, compiled with -mfma4 as glibc's multiarch build does
   (cmake/windows_libm.cmake); glibc-shim/atan2.c chooses it. */
#define __ieee754_atan2 geotasks_glibc_ieee754_atan2_fma4
#include "sysdeps/ieee754/dbl-64/e_atan2.c"
