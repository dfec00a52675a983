/* glibc's own x86 barriers (math_opt_barrier, math_force_eval). */
#include "sysdeps/x86/fpu/math-barriers.h"
