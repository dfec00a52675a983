/* Not the old System V error handling: glibc's wrappers behave as for programs linked today. */
#define LIBM_SVID_COMPAT 0
