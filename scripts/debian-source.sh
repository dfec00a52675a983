# Sourced by the scripts that build from Debian's source archives (scripts/package-windows.sh,
# scripts/build-qt-windows.sh): finds where this machine's apt takes Debian from, and fetches files of Debian's
# source packages from there, checked against their SHA-256 checksums. No address is written here: a machine that
# reaches Debian through a mirror of its own fetches from that mirror.
#
#   debian_archive_uris
#     The URIs of the Debian archive that apt is configured with, one a line: the repositories of sources.list,
#     sources.list.d/*.list and sources.list.d/*.sources, deb and deb-src alike, as apt itself reads them (APT_CONFIG
#     and apt.conf's Dir::Etc settings count). Once apt has read their Release files (apt-get update), only those
#     labelled Debian (the archive itself, not its security updates nor another vendor's); before that, every one.
#     Only what can be downloaded directly (http, https, ftp, file).
#
#   debian_pool_fetch SOURCE FILE SHA256 TARGET
#     Makes TARGET the file FILE of the source package SOURCE, pool/main/<prefix>/SOURCE/FILE under the archive's
#     URI (the prefix is "libx" for a source named libx..., else its first letter), with the checksum SHA256. A
#     TARGET there already with that checksum is kept. Otherwise the archive URIs are tried in turn; a download with
#     another checksum is refused and removed. Fails, saying so, when none gives the file.

debian_archive_uris() {
  local uris
  uris=$(apt-get indextargets --format '$(REPO_URI)' 'Label: Debian')
  [ -n "$uris" ] || uris=$(apt-get indextargets --no-release-info --format '$(REPO_URI)')
  printf '%s\n' "$uris" | awk '/^(https?|ftp|file):/ && !seen[$0]++'
}

# True when FILE exists and its SHA-256 checksum is SHA256.
debian_sha256_is() {
  [ -f "$1" ] && [ "$(sha256sum < "$1" | cut -d ' ' -f 1)" = "$2" ]
}

debian_pool_fetch() {
  local source=$1 file=$2 sha256=$3 target=$4
  debian_sha256_is "$target" "$sha256" && return 0
  rm -f "$target"
  local prefix=${source:0:1}
  [[ $source == lib?* ]] && prefix=${source:0:4}
  local uris uri url
  uris=$(debian_archive_uris)
  if [ -z "$uris" ]; then
    echo "debian-source.sh: apt is configured with no Debian repository to fetch $file from" >&2
    return 1
  fi
  while read -r uri; do
    url=${uri%/}/pool/main/$prefix/$source/$file
    echo "Fetching $url" >&2
    rm -f "$target.part"
    curl -fsSL --retry 3 --connect-timeout 30 -o "$target.part" "$url" || continue
    if debian_sha256_is "$target.part" "$sha256"; then
      mv "$target.part" "$target"
      return 0
    fi
    echo "debian-source.sh: refused $url: its SHA-256 checksum is not $sha256" >&2
  done <<< "$uris"
  rm -f "$target.part"
  echo "debian-source.sh: $file was not fetched from any Debian repository apt is configured with:" $uris >&2
  return 1
}
