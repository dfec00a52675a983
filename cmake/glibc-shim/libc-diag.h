/* glibc's own diagnostic pragmas. */
#include "include/libc-diag.h"
