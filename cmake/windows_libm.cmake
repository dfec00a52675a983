# The Windows build's long double sine, cosine, tangent and hypotenuse, and its double hypotenuse and arc tangent
# of two arguments: glibc's own C implementations, compiled here, so that they give the same bits (and raise the
# same floating-point flags) as on Linux, where glibc's libm computes them; MinGW's C runtime computes them
# otherwise (the long double ones with the x87 fsin, fcos and fptan instructions), and results that differ in their
# last bits would show in the program's output.
#
# The code comes from the GNU C Library 2.36 (Debian's glibc_2.36.orig.tar.xz, fetched and unpacked by
# scripts/package-windows.sh), is licensed under the GNU Lesser General Public License 2.1 or later, and is
# compiled unchanged; cmake/glibc-shim/ holds small stand-ins of ours for the glibc-internal headers it includes.
# On x86-64, glibc builds sinl, cosl and tanl from sysdeps/ieee754/ldbl-96 (s_*l.c over the kernels k_*l.c, the
# table t_sincosl.c and the argument reduction e_rem_pio2l.c, which uses dbl-64/k_rem_pio2.c) and hypotl from
# ldbl-96/e_hypotl.c: no x86 or x86-64 assembly replaces any of them. They are named geotasks_sinl, geotasks_cosl,
# geotasks_tanl and geotasks_hypotl (src/survey/extended_math.h calls them); the C runtime's own functions stay as
# they are. The double hypot is dbl-64/e_hypot.c, which is glibc's exported hypot itself (errno included), built
# for the baseline x86-64 (no fused multiply-add); atan2 is dbl-64/e_atan2.c under the errno wrapper
# math/w_atan2_compat.c, of which glibc's multiarch build makes one version per processor class, chosen when the
# program starts (glibc-shim/atan2.c explains, and chooses alike). They are named geotasks_hypot and
# geotasks_atan2 (src/adjustment/double_math.h calls them).
set(GEOTASKS_GLIBC_SOURCE "" CACHE PATH "The unpacked source of glibc 2.36")
if(NOT EXISTS ${GEOTASKS_GLIBC_SOURCE}/sysdeps/ieee754/ldbl-96/s_sinl.c OR
   NOT EXISTS ${GEOTASKS_GLIBC_SOURCE}/sysdeps/generic/nan-high-order-bit.h)
  message(FATAL_ERROR "Set GEOTASKS_GLIBC_SOURCE to the unpacked glibc 2.36 source (scripts/package-windows.sh does)")
endif()
enable_language(C)

set(glibc_math ${GEOTASKS_GLIBC_SOURCE}/sysdeps/ieee754)
add_library(geotasks_glibc_libm STATIC
  ${glibc_math}/ldbl-96/s_sinl.c ${glibc_math}/ldbl-96/s_cosl.c ${glibc_math}/ldbl-96/s_tanl.c
  ${glibc_math}/ldbl-96/k_sinl.c ${glibc_math}/ldbl-96/k_cosl.c ${glibc_math}/ldbl-96/t_sincosl.c
  ${glibc_math}/ldbl-96/k_tanl.c
  ${glibc_math}/ldbl-96/e_rem_pio2l.c ${glibc_math}/dbl-64/k_rem_pio2.c
  ${glibc_math}/ldbl-96/e_hypotl.c ${CMAKE_CURRENT_LIST_DIR}/glibc-shim/hypotl.c
  ${glibc_math}/dbl-64/e_hypot.c
  ${CMAKE_CURRENT_LIST_DIR}/glibc-shim/atan2.c ${CMAKE_CURRENT_LIST_DIR}/glibc-shim/atan2-sse2.c
  ${CMAKE_CURRENT_LIST_DIR}/glibc-shim/atan2-fma.c ${CMAKE_CURRENT_LIST_DIR}/glibc-shim/atan2-fma4.c)
# The versions of atan2 for processors with fused multiply-add, compiled as glibc's
# sysdeps/x86_64/fpu/multiarch/Makefile does.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/glibc-shim/atan2-fma.c
  PROPERTIES COMPILE_OPTIONS "-mfma;-mavx2")
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/glibc-shim/atan2-fma4.c PROPERTIES COMPILE_OPTIONS "-mfma4")
# The entry points get names of their own, so that the C runtime's sinl, cosl, tanl and hypotl stay what they are;
# glibc's internal functions and table get names that cannot meet anything of MinGW's.
target_compile_definitions(geotasks_glibc_libm PRIVATE
  __sinl=geotasks_sinl __cosl=geotasks_cosl __tanl=geotasks_tanl
  __ieee754_hypotl=geotasks_glibc_ieee754_hypotl __hypot=geotasks_hypot
  __kernel_sinl=geotasks_glibc_kernel_sinl __kernel_cosl=geotasks_glibc_kernel_cosl
  __kernel_tanl=geotasks_glibc_kernel_tanl __sincosl_table=geotasks_glibc_sincosl_table
  __ieee754_rem_pio2l=geotasks_glibc_ieee754_rem_pio2l __kernel_rem_pio2=geotasks_glibc_kernel_rem_pio2)
# The stand-ins first; glibc's own self-contained headers, which they include by their path in glibc's tree, only
# through quoted includes, so that glibc's tree hides none of the C runtime's headers.
target_include_directories(geotasks_glibc_libm PRIVATE ${CMAKE_CURRENT_LIST_DIR}/glibc-shim)
target_compile_options(geotasks_glibc_libm PRIVATE -iquote ${GEOTASKS_GLIBC_SOURCE})
# As glibc compiles its libm: optimised, without folding arithmetic that depends on the rounding mode; no errno
# from the square root, so that it is the processor's instruction. glibc's code is not ours to keep free of
# warnings.
target_compile_options(geotasks_glibc_libm PRIVATE -std=gnu11 -O2 -frounding-math -fno-math-errno -w)
# The angle and distance computations use them (src/survey and src/adjustment, compiled into geotasks_survey and
# geotasks_adjustment, which are defined after this file is read; the survey library links the adjustment one).
cmake_language(DEFER CALL target_link_libraries geotasks_adjustment PUBLIC geotasks_glibc_libm)
