#!/usr/bin/env bash
# Builds the Windows programs with their tests (scripts/package-windows.sh, which also makes the zip and the
# installer), checks the zip (scripts/check-windows-zip.sh), tries the installer (scripts/check-windows-installer.sh)
# and runs under Wine, in a Wine prefix of its own: the computation tests, the window tests on Qt's
# offscreen platform, and the Linux build's command-line tests against geotasks-cli.exe (the same cases and the
# same expected bytes as on Linux; the few that rest on Linux's own files, signals and limits are skipped there).
set -euo pipefail
cd "$(dirname "$0")/.."
GEOTASKS_WINDOWS_TESTS=1 scripts/package-windows.sh
jobs=$(nproc)
# The zip: the programs, the texts and the licences in one folder.
scripts/check-windows-zip.sh
# The installer: installs, upgrades and uninstalls, for all users and for one.
scripts/check-windows-installer.sh

# The Linux build's CLI tests drive the Windows CLI.
if [ ! -x build/tests/geotasks_cli_tests ]; then
  scripts/install-dependencies.sh
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build --target geotasks_cli_tests -j"$jobs"

scratch=$(mktemp -d)
export WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" PATH=$PATH:/usr/lib/wine
trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
wine64 wineboot --init >/dev/null 2>&1
wineserver -w
# One Wine server for every run: each program then starts in a fraction of a second.
wineserver -p

windows=$PWD/build-windows
# Wine reads the command line's bytes in the locale's character set: the tests' neutral locale C becomes C.UTF-8.
cat > "$scratch/geotasks-cli" <<STARTER
#!/bin/sh
[ "\${LC_ALL:-}" = C ] && export LC_ALL=C.UTF-8
exec wine64 "$windows/geotasks-cli.exe" "\$@"
STARTER
chmod +x "$scratch/geotasks-cli"

failed=0
echo "--- computation tests (Windows)"
wine64 "$windows/tests/geotasks_core_tests.exe" --gtest_brief=1 || failed=1
echo "--- window tests (Windows, offscreen)"
QT_QPA_PLATFORM=offscreen wine64 "$windows/tests/geotasks_window_tests.exe" --gtest_brief=1 || failed=1
echo "--- command-line tests against geotasks-cli.exe"
GEOTASKS_TEST_CLI=$scratch/geotasks-cli build/tests/geotasks_cli_tests --gtest_brief=1 || failed=1
[ "$failed" -eq 0 ] && echo "Windows tests passed" || echo "Windows tests FAILED"
exit "$failed"
