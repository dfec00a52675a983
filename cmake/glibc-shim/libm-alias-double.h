/* No aliases: the functions keep the names math_private.h gives them. */
#define libm_alias_double(from, to)
#define libm_alias_double_other(from, to)
