/* glibc's own double-length arithmetic (exact products by fused multiply-add where the compiler has it). */
#include "sysdeps/ieee754/dbl-64/dla.h"
