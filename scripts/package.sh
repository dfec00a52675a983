#!/usr/bin/env bash
# Builds the Debian package build-package/geotasks_<version>_<architecture>.deb: the programs built with
# Debian's hardening flags, installed under /usr, with their dependencies found by dpkg-shlibdeps.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh package

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
compile_flags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
link_flags=$(dpkg-buildflags --get LDFLAGS)

rm -f build-package/geotasks_*.deb
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$compile_flags" -DCMAKE_EXE_LINKER_FLAGS="$link_flags" \
  -DGEOTASKS_TESTS=OFF -DGEOTASKS_BENCHMARKS=OFF
cmake --build build-package --target geotasks geotasks-cli geotasks-plot -j"$(nproc)"
(cd build-package && cpack -G DEB)
ls build-package/geotasks_*.deb
