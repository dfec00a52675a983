/* glibc's own math_check_force_underflow; its type-generic dispatch, which glibc's <math.h> provides, for the
   three standard types. */
#ifndef __MATH_TG
#define __MATH_TG(TG_ARG, FUNC, ARGS) \
  _Generic ((TG_ARG), float: FUNC ## f ARGS, default: FUNC ARGS, long double: FUNC ## l ARGS)
#endif
#include "math/math-underflow.h"
