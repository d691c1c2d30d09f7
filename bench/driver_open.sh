#!/bin/sh
# The dictionary driver's `open` timed from outside, beside the open
# benchmark's own figure, on the benchmark's dictionary of SIGNS signs
# (bench_dictionary_open --make). Each run starts a fresh driver with a home
# of its own, waits for its first reply, then times `open` from the command
# written to its reply read; in turn, the benchmark's open child (a fresh
# process timing `openProject` inside). Prints each run and the medians:
#
#     bench/driver_open.sh [build folder] [signs] [runs]
set -eu
build=${1:-build}
signs=${2:-10000}
runs=${3:-5}
bench="$build/bench/bench_dictionary_open"
driver="$build/tests/tools/talvo-dict-driver"
for needed in "$bench" "$driver"; do
    if [ ! -x "$needed" ]; then
        echo "$needed is missing: build the targets bench_dictionary_open and talvo-dict-driver" >&2
        exit 1
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dictionary=$("$bench" --make "$work/dictionary" "$signs")

now() { date +%s%N; }

# Waits until the driver's replies file holds $1 lines.
wait_for_replies() {
    while [ "$(wc -l <"$work/replies")" -lt "$1" ]; do
        sleep 0.005
    done
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$work/drivers"
: >"$work/benchmarks"
for run in $(seq "$runs"); do
    benchmark=$("$bench" --open "$dictionary" 2>/dev/null | cut -d' ' -f1)
    home="$work/run$run"
    mkdir -p "$home/home" "$home/config" "$home/tmp"
    rm -f "$work/commands"
    mkfifo "$work/commands"
    : >"$work/replies"
    HOME="$home/home" XDG_CONFIG_HOME="$home/config" TMPDIR="$home/tmp" \
        "$driver" <"$work/commands" >"$work/replies" 2>>"$work/driver.log" &
    pid=$!
    exec 3>"$work/commands"
    echo status >&3
    wait_for_replies 1
    start=$(now)
    echo "open $dictionary" >&3
    wait_for_replies 2
    done_at=$(now)
    echo quit >&3
    exec 3>&-
    wait "$pid" || true
    if ! sed -n 2p "$work/replies" | grep -q '^ok '; then
        echo "run $run: the driver did not open the dictionary: $(sed -n 2p "$work/replies")" >&2
        exit 1
    fi
    open=$(awk -v a="$start" -v b="$done_at" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')
    echo "$open" >>"$work/drivers"
    echo "$benchmark" >>"$work/benchmarks"
    echo "run $run: benchmark_open_ms $benchmark  driver_open_ms $open"
done
benchmark=$(median <"$work/benchmarks")
open=$(median <"$work/drivers")
awk -v b="$benchmark" -v d="$open" -v s="$signs" \
    'BEGIN { printf "signs %d  benchmark_open_ms %.1f  driver_open_ms %.1f  ratio %.2f (medians)\n", s, b, d, d / b }'
