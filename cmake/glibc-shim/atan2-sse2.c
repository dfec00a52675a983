/* glibc's sysdeps/ieee754/dbl-64/e_atan2.c, compiled for any x86-64 processor; glibc-shim/atan2.c chooses it. */
#define __ieee754_atan2 geotasks_glibc_ieee754_atan2_sse2
#include "sysdeps/ieee754/dbl-64/e_atan2.c"
