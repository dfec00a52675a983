/* No aliases: the functions keep the names math_private.h gives them. */
#define libm_alias_finite(from, to)
