#!/usr/bin/env bash
# Start-up of geotasks against a plain Qt main window: each program runs from launch to the first paint of
# its main window on the offscreen platform, alternately, RUNS times each (default 15); prints the medians
# of CPU time (user + system) and peak memory of both, and their ratios.
# (The benchmark of one whole resection command is build/bench/geotasks_bench.)
#
#   bench/startup.sh [BUILD_DIR] [RUNS]      builds the two programs in BUILD_DIR (default build) first
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-15}
cmake --build "$build" --target geotasks geotasks_plain_window geotasks_launch_usage -j2 >/dev/null
program=$build/geotasks
plain=$build/bench/geotasks_plain_window
launch=$build/bench/geotasks_launch_usage

export QT_QPA_PLATFORM=offscreen GEOTASKS_QUIT_AFTER_FIRST_PAINT=1
samples=$(mktemp -d)
trap 'rm -rf "$samples"' EXIT

measure() {  # binary, file of "cpu_seconds peak_kilobytes" lines
  "$launch" "$1" >>"$2" 2>/dev/null
}

for ((i = 0; i < runs; ++i)); do
  measure "$program" "$samples/program"
  measure "$plain" "$samples/plain"
done

median() {  # file, column
  sort -g -k"$2","$2" "$1" |
    awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
cpu_program=$(median "$samples/program" 1)
cpu_plain=$(median "$samples/plain" 1)
memory_program=$(median "$samples/program" 2)
memory_plain=$(median "$samples/plain" 2)
echo "runs of each:        $runs"
echo "CPU time, median:    geotasks ${cpu_program} s, plain window ${cpu_plain} s"
echo "peak memory, median: geotasks ${memory_program} KB, plain window ${memory_plain} KB"
awk -v a="$cpu_program" -v b="$cpu_plain" -v c="$memory_program" -v d="$memory_plain" \
  'BEGIN { printf "ratios:              CPU %.2fx, peak memory %.2fx (targets: 1.15x, 1.10x)\n", a / b, c / d }'
