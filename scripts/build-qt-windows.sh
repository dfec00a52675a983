#!/usr/bin/env bash
# Builds the static Qt 6 for Windows x86-64 that the cross build links (Core, Gui, Widgets, PrintSupport, Test and
# the Windows platform plugins) from Debian's own qt6-base source, the version of the build machine's Qt, whose
# moc, rcc and uic it uses. Takes about an hour on two cores.
#   scripts/build-qt-windows.sh PREFIX
# The source is fetched into build-windows-deps/ and built there; PREFIX must not hold a Qt yet. The prefix is
# relocatable and carries cmake/windows-x64-mingw.cmake, which its qt-cmake loads. GEOTASKS_JOBS sets the number
# of parallel jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
repository=$(pwd)
[ $# -eq 1 ] || { echo "usage: scripts/build-qt-windows.sh PREFIX" >&2; exit 2; }
scripts/install-dependencies.sh windows

qt_version=6.4.2
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
case "$host_version" in
  "$qt_version"+*) ;;
  *) echo "build-qt-windows.sh: the host's Qt is $host_version, its tools must be of Qt $qt_version" >&2; exit 1 ;;
esac

mkdir -p "$1"
prefix=$(cd "$1" && pwd)
if [ -e "$prefix/lib/cmake/Qt6" ]; then
  echo "build-qt-windows.sh: $prefix already holds a Qt" >&2
  exit 1
fi
deps=$repository/build-windows-deps
mkdir -p "$deps"
# The source archive comes from the Debian repository that apt is configured with (scripts/debian-source.sh).
. scripts/debian-source.sh
archive=$deps/qt6-base_${qt_version}+dfsg.orig.tar.xz
debian_pool_fetch qt6-base "${archive##*/}" 4f14b89a9463a540fd84a6718b8519a2297119b454ef547721015a9e9019ae9e \
  "$archive"

# A fresh source and build folder each time: the source is edited below.
source=$deps/qtbase-everywhere-src-$qt_version
build=$deps/qtbase-build
rm -rf "$source" "$build"
tar -xJf "$archive" -C "$deps"

# Debian's +dfsg source has no Wintab header (src/3rdparty/wintab): the Windows platform plugins are built without
# tablet support, the rest of Qt keeps its tablet events.
platforms=$source/src/plugins/platforms
sed -i 's/QT_CONFIG(tabletevent)/0/' \
  "$platforms"/windows/qwindowscontext.{cpp,h} "$platforms"/windows/qwindowspointerhandler.{cpp,h}
sed -i 's/CONDITION QT_FEATURE_tabletevent/CONDITION FALSE/' \
  "$platforms"/windows/CMakeLists.txt "$platforms"/direct2d/CMakeLists.txt

# Only what the programs use; everything third-party is Qt's bundled copy, linked in. -static-runtime links the
# GCC runtime and winpthreads too, so the programs need only Windows' own DLLs.
mkdir -p "$build"
(
  cd "$build"
  "$source"/configure -prefix "$prefix" -release -static -static-runtime -xplatform win32-g++ \
    -qt-host-path /usr -nomake examples -nomake tests \
    -no-opengl -no-dbus -no-icu -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml \
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-freetype -qt-harfbuzz -no-openssl \
    -- -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
       -DCMAKE_TOOLCHAIN_FILE="$repository/cmake/windows-x64-mingw.cmake" -DGEOTASKS_QT_WINDOWS="$prefix"
  cmake --build . --parallel "${GEOTASKS_JOBS:-$(nproc)}"
  cmake --install .
)

# Relocatable: the prefix keeps a copy of the toolchain file that takes the prefix from where it lies, and Qt's
# own toolchain file (which qt-cmake uses) loads that copy instead of the path it was configured with.
{
  echo "# The toolchain of this Qt prefix (geotasks' cmake/windows-x64-mingw.cmake); the prefix is this folder."
  echo 'if(NOT GEOTASKS_QT_WINDOWS)'
  echo '  get_filename_component(GEOTASKS_QT_WINDOWS "${CMAKE_CURRENT_LIST_DIR}" ABSOLUTE)'
  echo 'endif()'
  cat cmake/windows-x64-mingw.cmake
} > "$prefix/windows-x64-mingw.cmake"
sed -i 's|^set(__qt_initially_configured_toolchain_file ".*")$|set(__qt_initially_configured_toolchain_file "${CMAKE_CURRENT_LIST_DIR}/../../../windows-x64-mingw.cmake")|' \
  "$prefix/lib/cmake/Qt6/qt.toolchain.cmake"
grep -q 'CMAKE_CURRENT_LIST_DIR}/../../../windows-x64-mingw.cmake' "$prefix/lib/cmake/Qt6/qt.toolchain.cmake"
rm -rf "$source" "$build"
echo "Qt $qt_version for Windows x86-64: $prefix"
