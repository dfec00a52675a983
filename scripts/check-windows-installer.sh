#!/usr/bin/env bash
# Tries the Windows installer under Wine, headless, in a Wine prefix of its own: a silent install for all users, an
# upgrade over an older version, the uninstaller, then the same for the current user; leaves a screenshot of the
# installer's first page in build-windows/dist/installer-first-page.png.
#   scripts/check-windows-installer.sh [FOLDER]
# FOLDER holds what the installer takes (geotasks.exe, geotasks-cli.exe, geotasks-plot.exe, README.md, LICENSE,
# CHANGELOG.md and the licences folder, scripts/windows-package-files.sh) and is named geotasks-<version>; by default
# the one scripts/package-windows.sh leaves in build-windows/dist. The installers are made from it here: one of
# that version and one of an older.
set -eEuo pipefail
cd "$(dirname "$0")/.."
repository=$(pwd)
scripts/install-dependencies.sh windows

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

folder=${1:-$(ls -d build-windows/dist/geotasks-*/ 2>/dev/null | head -n 1)}
folder=$(cd "${folder:?no build-windows/dist/geotasks-<version> folder: run scripts/package-windows.sh}" && pwd)
version=${folder##*/geotasks-}
older=0.9.0

scratch=$(mktemp -d)
current=""
trap 'echo "Windows installer check failed: $current"' ERR
trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT

export PATH=/usr/lib/wine:$PATH WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
check() {
  current=$1
  echo "--- $current"
}

# Runs a Windows program and waits until it and whatever it started (an uninstaller copies itself to %TEMP% and
# runs from there) have ended.
run() {
  wine64 "$@"
  wineserver -w
}

# The uninstall entry geotasks under HKLM or HKCU, as the text of a .reg file (reg query prints the console's code
# page; reg export writes UTF-16).
uninstall_entry() {
  rm -f "$scratch/entry.reg"
  wine64 reg export "$1\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\geotasks" 'C:\entry.reg' \
    >/dev/null 2>&1 || return 0
  iconv -f UTF-16 -t UTF-8 "$WINEPREFIX/drive_c/entry.reg" | tr -d '\r'
  rm -f "$WINEPREFIX/drive_c/entry.reg"
}

# An installation holds the package's files, every licence text of the package's folder among them, and the
# uninstaller.
. scripts/windows-package-files.sh
installed() {
  windows_package_complete "$1" || return 1
  diff -r "$folder/licenses" "$1/licenses" || return 1
  [ -f "$1/uninstall.exe" ] || { echo "missing: $1/uninstall.exe"; return 1; }
}

check "the installers build (versions $older and $version)"
for v in "$older" "$version"; do
  makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$v" -DSOURCE_DIR="$folder" -DOUT_FILE="$scratch/setup-$v.exe" \
    "$repository/data/windows/installer.nsi"
done
wine64 wineboot --init >/dev/null 2>&1
wineserver -w
c=$WINEPREFIX/drive_c
user_profile=$c/users/$(id -un)
machine_folder="$c/Program Files/geotasks"
user_folder="$user_profile/AppData/Local/Programs/geotasks"
machine_shortcut="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Геодезические задачи.lnk"
user_shortcut="$user_profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Геодезические задачи.lnk"

check "/S /AllUsers installs into Program Files, with a Start menu shortcut and an HKLM uninstall entry"
run "$scratch/setup-$older.exe" /S /AllUsers
installed "$machine_folder"
[ -f "$machine_shortcut" ]
uninstall_entry HKLM | tee "$scratch/machine.reg"
grep -qx '"DisplayName"="Геодезические задачи"' "$scratch/machine.reg"
grep -qx "\"DisplayVersion\"=\"$older\"" "$scratch/machine.reg"
grep -qx '"InstallLocation"="C:\\\\Program Files\\\\geotasks"' "$scratch/machine.reg"
grep -qx '"QuietUninstallString"="\\"C:\\\\Program Files\\\\geotasks\\\\uninstall.exe\\" /S /AllUsers"' \
  "$scratch/machine.reg"
for value in Publisher DisplayIcon UninstallString EstimatedSize NoModify NoRepair; do
  grep -q "^\"$value\"=" "$scratch/machine.reg"
done
[ -z "$(uninstall_entry HKCU)" ]

check "a newer version installed without switches replaces the older in its folder"
# A second name for one file: the upgrade removes the old file and writes a new one, so the name left is alone.
ln "$machine_folder/geotasks.exe" "$scratch/old-geotasks.exe"
run "$scratch/setup-$version.exe" /S
installed "$machine_folder"
[ "$(stat -c %h "$machine_folder/geotasks.exe")" = 1 ]
cmp "$folder/geotasks.exe" "$machine_folder/geotasks.exe"
uninstall_entry HKLM | grep -qx "\"DisplayVersion\"=\"$version\""
[ -z "$(uninstall_entry HKCU)" ]
[ -f "$machine_shortcut" ]

check "the uninstaller removes the files, the folder, the shortcut and the entry, not the settings"
run reg add 'HKCU\Software\geotasks' /v kept /d yes /f >/dev/null
run "$machine_folder/uninstall.exe" /S
[ ! -e "$machine_folder" ]
[ ! -e "$machine_shortcut" ]
[ -z "$(uninstall_entry HKLM)" ]
wine64 reg query 'HKCU\Software\geotasks' /v kept >/dev/null

check "/S /CurrentUser installs into %LOCALAPPDATA%\\Programs, with the user's shortcut and an HKCU entry"
run "$scratch/setup-$older.exe" /S /CurrentUser
installed "$user_folder"
[ -f "$user_shortcut" ]
uninstall_entry HKCU | grep -qx "\"DisplayVersion\"=\"$older\""
uninstall_entry HKCU | grep -q '^"QuietUninstallString"=.*/S /CurrentUser"$'
[ -z "$(uninstall_entry HKLM)" ]

check "an upgrade without switches stays with the current user"
run "$scratch/setup-$version.exe" /S
installed "$user_folder"
uninstall_entry HKCU | grep -qx "\"DisplayVersion\"=\"$version\""
[ -z "$(uninstall_entry HKLM)" ]
[ ! -e "$machine_folder" ]

check "the uninstaller, without switches, removes the current user's installation"
run "$user_folder/uninstall.exe" /S
[ ! -e "$user_folder" ]
[ ! -e "$user_shortcut" ]
[ -z "$(uninstall_entry HKCU)" ]

check "the installer's first page shows (screenshot: build-windows/dist/installer-first-page.png)"
mkdir -p build-windows/dist
wine64 "$scratch/setup-$version.exe" &
installer=$!
sleep 8
import -window root build-windows/dist/installer-first-page.png
kill "$installer" 2>/dev/null || true
wineserver -k
wait "$installer" 2>/dev/null || true

current=""
echo "Windows installer checks passed"
