# Cross-builds geotasks for Windows x86-64 on Debian with the MinGW-w64 compiler (POSIX threads, as Qt needs) and
# a static Qt 6 for MinGW:
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/windows-x64-mingw.cmake \
#     -DGEOTASKS_QT_WINDOWS=/opt/qt6-mingw-static -DGEOTASKS_DXFLIB_SOURCE=<unpacked dxflib source>
# scripts/package-windows.sh does all of it. Qt's tools (moc, rcc, uic) are the build machine's own, of the same
# Qt version.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT GEOTASKS_QT_WINDOWS)
  set(GEOTASKS_QT_WINDOWS /opt/qt6-mingw-static)
endif()
set(GEOTASKS_QT_WINDOWS ${GEOTASKS_QT_WINDOWS} CACHE PATH "The static Qt 6 for MinGW-w64")
# try_compile projects see the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GEOTASKS_QT_WINDOWS)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${GEOTASKS_QT_WINDOWS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_PREFIX_PATH ${GEOTASKS_QT_WINDOWS})
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# Optimised as the Linux build is.
set(CMAKE_CXX_FLAGS_RELEASE_INIT "-O2 -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE_INIT "-O2 -DNDEBUG")

# Everything linked in: the programs need no DLL but Windows' own.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
