#!/usr/bin/env bash
# One run of geotasks-cli against a minimal C++ program that prints a line: each program runs RUNS times
# (default 200), alternately; geotasks-cli computes the sample resection and prints its report, taking the
# decimal separator from the locale ru_RU.UTF-8 where it is installed (else from --separator=,). Prints the CPU time (user + system) of all runs of each, the ratio,
# and the median peak memory of both.
#
#   bench/cli_start.sh [BUILD_DIR] [RUNS]      builds the programs in BUILD_DIR (default build) first
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-200}
cmake --build "$build" --target geotasks-cli geotasks_minimal_program geotasks_launch_usage -j2 >/dev/null
cli=$build/geotasks-cli
minimal=$build/bench/geotasks_minimal_program
launch=$build/bench/geotasks_launch_usage

export LC_ALL=C
locale=(env LC_ALL=C)
separator=(--separator=,)
if locale -a 2>/dev/null | grep -qix 'ru_RU.utf-\?8'; then
  locale=(env LC_ALL=ru_RU.UTF-8)
  separator=()
fi

samples=$(mktemp -d)
trap 'rm -rf "$samples"' EXIT

for ((i = 0; i < runs; ++i)); do
  "${locale[@]}" "$launch" "$cli" resection "${separator[@]}" >>"$samples/cli"
  "$launch" "$minimal" >>"$samples/minimal"
done

total() { awk '{ s += $1 } END { printf "%.4f", s }' "$1"; }
median() { sort -g -k2,2 "$1" | awk '{ v[NR] = $2 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
cpu_cli=$(total "$samples/cli")
cpu_minimal=$(total "$samples/minimal")
echo "runs of each:         $runs"
echo "CPU time, all runs:   geotasks-cli ${cpu_cli} s, minimal program ${cpu_minimal} s"
echo "peak memory, median:  geotasks-cli $(median "$samples/cli") KB, minimal program $(median "$samples/minimal") KB"
awk -v a="$cpu_cli" -v b="$cpu_minimal" 'BEGIN { printf "ratio:                %.2fx (target: at most 2x)\n", a / b }'
