/* glibc's SET_RESTORE_ROUND for x86-64 double code (sysdeps/x86/fpu/fenv_private.h): the SSE control register's
   rounding mode set for the rest of the block and put back at its end, leaving the exception flags raised
   meanwhile. */
#ifndef GEOTASKS_GLIBC_FENV_PRIVATE_H
#define GEOTASKS_GLIBC_FENV_PRIVATE_H

#include <fenv.h>

static inline void
geotasks_glibc_restore_round (unsigned int *saved)
{
  unsigned int mxcsr = __builtin_ia32_stmxcsr ();
  __builtin_ia32_ldmxcsr ((mxcsr & ~0x6000u) | (*saved & 0x6000u));
}

static inline unsigned int
geotasks_glibc_hold_round (int round)
{
  unsigned int mxcsr = __builtin_ia32_stmxcsr ();
  /* The x86 rounding modes sit in bits 10 and 11 of the x87 word, as fenv.h numbers them, and in bits 13 and
     14 of the SSE register. */
  __builtin_ia32_ldmxcsr ((mxcsr & ~0x6000u) | ((unsigned int) round << 3));
  return mxcsr;
}

#define SET_RESTORE_ROUND(round) \
  unsigned int geotasks_glibc_saved_mxcsr __attribute__ ((cleanup (geotasks_glibc_restore_round))) \
    = geotasks_glibc_hold_round (round)

#endif
