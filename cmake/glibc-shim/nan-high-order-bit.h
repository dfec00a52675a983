/* glibc's own x86 (generic) setting: a set high-order significand bit marks a quiet NaN. */
#include "sysdeps/generic/nan-high-order-bit.h"
