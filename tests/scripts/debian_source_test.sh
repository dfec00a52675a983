#!/usr/bin/env bash
# scripts/debian-source.sh against apt configurations of its own (APT_CONFIG: sources and lists in a scratch folder,
# never the machine's) and archives on file: URIs.
#   tests/scripts/debian_source_test.sh PATH/TO/debian-source.sh
set -uo pipefail
library=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
passed=0
failed=0

# A folder laid out as an archive: repo NAME PATH TEXT puts TEXT into NAME's pool file PATH.
repo() {
  mkdir -p "$(dirname "$scratch/$1/pool/main/$2")"
  printf '%s' "$3" > "$scratch/$1/pool/main/$2"
}
sha() { printf '%s' "$1" | sha256sum | cut -d ' ' -f 1; }

# A fresh apt configuration whose sources are SOURCES_LIST (one-line format) and SOURCES (deb822, in
# sources.list.d/test.sources), with the Release files of lists/ (none unless a case writes some).
configure() {
  rm -rf "$scratch/etc" "$scratch/lists"
  mkdir -p "$scratch/etc/sources.list.d" "$scratch/lists"
  printf '%s\n' "$1" > "$scratch/etc/sources.list"
  printf '%s\n' "$2" > "$scratch/etc/sources.list.d/test.sources"
  cat > "$scratch/apt.conf" <<CONF
Dir::Etc::sourcelist "$scratch/etc/sources.list";
Dir::Etc::sourceparts "$scratch/etc/sources.list.d";
Dir::State::lists "$scratch/lists";
CONF
}
# What apt keeps of a repository's Release file (and of one index, without which it lists nothing) after an update.
released() {
  local name=${scratch//\//_}_$1_dists_$2
  printf 'Origin: %s\nLabel: %s\nSuite: %s\n' "$3" "$4" "$2" > "$scratch/lists/${name}_Release"
  : > "$scratch/lists/${name}_main_binary-amd64_Packages"
}
# Fetches in a shell of its own, as the build scripts do (set -e); its messages go to $scratch/log.
fetch() {
  (set -euo pipefail; export APT_CONFIG=$scratch/apt.conf; . "$library"; debian_pool_fetch "$@") \
    > "$scratch/log" 2>&1
}
check() {
  if eval "$2"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $1 ($2)"
    sed 's/^/    /' "$scratch/log"
  fi
}

repo plain d/dxflib/dxflib_1.orig.tar.gz "dxflib source"
repo plain libx/libxyz/libxyz_2.orig.tar.xz "libxyz source"
repo tampered d/dxflib/dxflib_1.orig.tar.gz "something else"
repo other d/dxflib/dxflib_1.orig.tar.gz "dxflib source"
good=$(sha "dxflib source")
mkdir "$scratch/out"
target=$scratch/out/dxflib_1.orig.tar.gz

configure "" "Types: deb deb-src
URIs: file://$scratch/empty file://$scratch/plain
Suites: bookworm
Components: main

Types: deb
URIs: file://$scratch/tampered
Suites: bookworm
Components: main
Enabled: no"
fetch dxflib dxflib_1.orig.tar.gz "$good" "$target"
check "deb822: the second URI of an entry serves the file; a disabled entry is not asked" \
  '[ "$(cat "$target")" = "dxflib source" ] && ! grep -q tampered "$scratch/log"'

configure "# a note
deb [arch=amd64] file://$scratch/plain bookworm main
deb-src file://$scratch/plain bookworm main" ""
fetch libxyz libxyz_2.orig.tar.xz "$(sha "libxyz source")" "$scratch/out/libxyz.tar.xz"
check "one-line entries with options; a lib source's pool folder is named by four letters" \
  '[ "$(cat "$scratch/out/libxyz.tar.xz")" = "libxyz source" ]'

configure "deb file://$scratch/tampered bookworm main" ""
fetch dxflib dxflib_1.orig.tar.gz "$good" "$scratch/out/refused.tar.gz"
status=$?
check "a download with another checksum is refused, and nothing is left" \
  '[ $status -ne 0 ] && grep -q "refused file:.*tampered.*dxflib_1.orig.tar.gz" "$scratch/log" &&
   [ ! -e "$scratch/out/refused.tar.gz" ] && [ ! -e "$scratch/out/refused.tar.gz.part" ]'

configure "deb file://$scratch/tampered bookworm main
deb file://$scratch/plain bookworm main" ""
rm -f "$target"
fetch dxflib dxflib_1.orig.tar.gz "$good" "$target"
check "a refused download is followed by the next repository's" \
  '[ "$(cat "$target")" = "dxflib source" ] && [ ! -e "$target.part" ]'

configure "deb file://$scratch/tampered bookworm main
deb file://$scratch/plain bookworm-security main
deb file://$scratch/other bookworm main" ""
released tampered bookworm Vendor Vendor
released other bookworm Debian Debian
released plain bookworm-security Debian Debian-Security
rm -f "$target"
fetch dxflib dxflib_1.orig.tar.gz "$good" "$target"
check "once apt has read the Release files, only the repositories labelled Debian are asked" \
  '[ "$(cat "$target")" = "dxflib source" ] && [ "$(grep -c "^Fetching" "$scratch/log")" = 1 ] &&
   grep -q "^Fetching file:.*other/pool" "$scratch/log"'

configure "" ""
fetch dxflib dxflib_1.orig.tar.gz "$good" "$target"
check "a file there already with the right checksum is kept, with no repository to ask" \
  '[ "$(cat "$target")" = "dxflib source" ]'

printf 'truncated' > "$target"
fetch dxflib dxflib_1.orig.tar.gz "$good" "$target"
status=$?
check "with no repository, a file there with another checksum is removed and the fetch fails, saying why" \
  '[ $status -ne 0 ] && [ ! -e "$target" ] && grep -q "no Debian repository" "$scratch/log"'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
