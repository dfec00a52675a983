#!/usr/bin/env bash
# Checks the Debian package as a user's machine would take it (as root, or as a user with sudo): validates the
# desktop entry and the AppStream metadata, builds the package, runs lintian, installs it with apt-get over an
# older version, runs the installed programs from PATH the way the desktop's menu starts them (no terminal), and
# purges it again, leaving nothing behind. Ends with the number of checks that passed.
set -eEuo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh package package-checks

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
scratch=$(mktemp -d)
passed=0
current=""
trap 'echo "package check failed: $current"; echo "package-checks: $passed passed, 1 failed"' ERR
trap 'rm -rf "$scratch"' EXIT

# Starts a check; the one before it has passed.
check() {
  [ -z "$current" ] || passed=$((passed + 1))
  current=$1
  echo "--- $current"
}

purge() {
  if dpkg-query -W -f='${Status}' geotasks 2>/dev/null | grep -q 'ok installed'; then
    "${as_root[@]}" apt-get purge -y geotasks
  fi
}

check "desktop entry is valid"
desktop-file-validate data/*.desktop

check "AppStream metadata is valid"
appstreamcli validate --no-net data/*.metainfo.xml

check "the package builds"
scripts/package.sh
deb=$(ls build-package/geotasks_*.deb)
version=$(dpkg-deb -f "$deb" Version)
echo "$deb: version $version"

check "lintian finds no errors"
lintian --fail-on error "$deb"

check "the package installs over an older version"
purge
older=$scratch/older
(cd build-package && cpack -G DEB -D CPACK_PACKAGE_VERSION=0.9.0 -B "$older" >/dev/null)
"${as_root[@]}" apt-get install -y "$(ls "$older"/geotasks_0.9.0_*.deb)"
"${as_root[@]}" apt-get install -y "./$deb"
[ "$(dpkg-query -W -f='${Version}' geotasks)" = "$version" ]
desktop-file-validate /usr/share/applications/io.github.geotasks.Geotasks.desktop
ls /usr/share/icons/hicolor/*/apps/io.github.geotasks.Geotasks.*

check "geotasks-cli --version runs from PATH"
[ "$(command -v geotasks-cli)" = /usr/bin/geotasks-cli ]
[ "$(geotasks-cli --version)" = "geotasks-cli $version" ]

check "geotasks-cli resection runs from PATH"
geotasks-cli resection --separator=, </dev/null >"$scratch/resection.txt"
head -1 "$scratch/resection.txt" | grep -qx 'Вычисление обратной засечки'
# The installed program, built with Debian's hardening flags, reports what the tested build reports.
if [ -x build/geotasks-cli ]; then
  build/geotasks-cli resection --separator=, | cmp - "$scratch/resection.txt"
fi

check "the package needs no Qt SVG and keeps geotasks-plot out of PATH"
[ -z "$(dpkg-query -W -f='${Depends}' geotasks | tr ',' '\n' | grep '^ *libqt6svg6\b' || true)" ]
[ -x /usr/libexec/geotasks/geotasks-plot ]
[ ! -e /usr/bin/geotasks-plot ]

check "geotasks-cli writes SVG and DXF plans from PATH, without a display"
env -u DISPLAY -u WAYLAND_DISPLAY geotasks-cli resection --separator=, --plot="$scratch/plan.svg" </dev/null |
  cmp - "$scratch/resection.txt"
grep -q '<svg' "$scratch/plan.svg"
geotasks-cli traverse --separator=, --lsq --plot="$scratch/plan.DXF" </dev/null >/dev/null
# Its first group, after a comment, opens a section.
head -c 200 "$scratch/plan.DXF" | tr -d ' \r' | grep -A1 -m1 -x 0 | paste -sd' ' | grep -qx '0 SECTION'

check "two installed copies of geotasks start without a terminal and quit"
mkdir -m 700 "$scratch/home" "$scratch/runtime"
pids=()
for copy in 1 2; do
  HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime QT_QPA_PLATFORM=offscreen \
    setsid geotasks </dev/null >"$scratch/geotasks-$copy.log" 2>&1 &
  pids+=($!)
done
sleep 5
for pid in "${pids[@]}"; do kill -0 "$pid"; done
kill -TERM "${pids[@]}"
for pid in "${pids[@]}"; do
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 143 ]
done
# Nothing is written to the console: no warning, no error.
cat "$scratch"/geotasks-*.log
[ ! -s "$scratch/geotasks-1.log" ]
[ ! -s "$scratch/geotasks-2.log" ]

check "purging the package leaves nothing behind"
dpkg-query -L geotasks >"$scratch/files"
purge
while read -r path; do
  [ -d "$path" ] && continue
  if [ -e "$path" ]; then echo "left behind: $path"; false; fi
done <"$scratch/files"
[ ! -e /usr/share/doc/geotasks ]

passed=$((passed + 1))
echo "package-checks: $passed passed, 0 failed"
