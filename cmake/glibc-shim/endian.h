/* What glibc's include/endian.h tells its double code on x86-64: the low word of a double comes first. */
#define LITTLE_ENDI 1
#define HIGH_HALF 1
#define LOW_HALF 0
