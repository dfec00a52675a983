/* glibc's choices for x86-64 without -mfma and the like: the square root by the processor's instruction, the
   larger and smaller of two numbers by comparisons in the C code. */
#define USE_SQRT_BUILTIN 1
#define USE_FMA_BUILTIN 0
#define USE_FMAX_BUILTIN 0
#define USE_FMIN_BUILTIN 0
