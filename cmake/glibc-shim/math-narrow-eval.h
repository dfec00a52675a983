/* glibc's own math_narrow_eval (nothing to narrow on x86-64, whose double arithmetic is SSE). */
#include "include/math-narrow-eval.h"
