#!/bin/sh
# Runs every benchmark program of a build tree (default: build) in turn.
# Each program prints its figures beside the floor it measured in the same
# run (the counters named floor_* and ratio*).
set -e
build=${1:-build}
found=0
for program in "$build"/bench/bench_*; do
    # The build tree also holds folders named bench_*_autogen: only regular
    # executable files are benchmark programs.
    [ -f "$program" ] && [ -x "$program" ] || continue
    found=1
    echo "== $(basename "$program")"
    "$program" --benchmark_counters_tabular=true
done
if [ "$found" = 0 ]; then
    echo "no benchmark programs in $build/bench" >&2
    exit 1
fi
