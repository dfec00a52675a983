#!/usr/bin/env bash
# Checks the portable zip of the Windows build: it unpacks to one folder geotasks-<version> that holds the package's
# files (scripts/windows-package-files.sh), the licences folder among them, and is the folder it was made from
# (when that is still beside it).
#   scripts/check-windows-zip.sh [ZIP]
# ZIP is by default the one scripts/package-windows.sh leaves in build-windows/dist.
set -euo pipefail
cd "$(dirname "$0")/.."
zip_file=${1:-$(ls build-windows/dist/geotasks-*-windows-x64.zip 2>/dev/null | head -n 1)}
[ -f "$zip_file" ] || { echo "no Windows zip${zip_file:+ $zip_file}: run scripts/package-windows.sh" >&2; exit 1; }
name=${zip_file##*/}
top=${name%-windows-x64.zip}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unzip -q "$zip_file" -d "$scratch"
[ "$(ls -A "$scratch")" = "$top" ] || { echo "$zip_file: not one folder $top:" $(ls -A "$scratch") >&2; exit 1; }
. scripts/windows-package-files.sh
windows_package_complete "$scratch/$top"
source_folder=$(dirname "$zip_file")/$top
if [ -d "$source_folder" ]; then
  diff -r "$source_folder" "$scratch/$top"
fi
echo "Windows zip checks passed: $zip_file"
