#!/bin/sh
# The dictionary driver's `open` timed from outside, beside the open
# benchmark's own figure, on the benchmark's dictionary of SIGNS signs
# (bench_dictionary_open --make). Each run starts a fresh driver with a home
# of its own, waits for its first reply, then times `open` from the command
# written to its reply read; in turn, the benchmark's open child (a fresh
# process timing `openProject` inside). Prints each run and the medians:
#
#     bench/driver_open.sh [build folder] [signs] [runs]
#
# The replies come through a named pipe read as they come: waiting for them
# takes no processor time from the driver (a loop polling a file starts
# processes that compete with the open it times).
set -eu
needed="tests/tools/talvo-dict-driver:talvo-dict-driver"
. "$(dirname "$0")/open_timing.sh"
open_timing_setup "$@"
driver="$build/tests/tools/talvo-dict-driver"

: >"$work/drivers"
: >"$work/benchmarks"
for run in $(seq "$runs"); do
    benchmark=$("$bench" --open "$dictionary" 2>/dev/null | cut -d' ' -f1)
    home="$work/run$run"
    mkdir -p "$home/home" "$home/config" "$home/tmp"
    rm -f "$work/commands" "$work/replies"
    mkfifo "$work/commands" "$work/replies"
    HOME="$home/home" XDG_CONFIG_HOME="$home/config" TMPDIR="$home/tmp" \
        "$driver" <"$work/commands" >"$work/replies" 2>>"$work/driver.log" &
    pid=$!
    exec 3>"$work/commands" 4<"$work/replies"
    echo status >&3
    read -r reply <&4
    start=$(now)
    echo "open $dictionary" >&3
    read -r reply <&4
    done_at=$(now)
    echo quit >&3
    read -r _ <&4 || true
    exec 3>&- 4<&-
    wait "$pid" || true
    case $reply in
    ok\ *) ;;
    *)
        echo "run $run: the driver did not open the dictionary: $reply" >&2
        exit 1
        ;;
    esac
    open=$(elapsed_ms "$start" "$done_at")
    echo "$open" >>"$work/drivers"
    echo "$benchmark" >>"$work/benchmarks"
    echo "run $run: benchmark_open_ms $benchmark  driver_open_ms $open"
done
benchmark=$(median <"$work/benchmarks")
open=$(median <"$work/drivers")
awk -v b="$benchmark" -v d="$open" -v s="$signs" \
    'BEGIN { printf "signs %d  benchmark_open_ms %.1f  driver_open_ms %.1f  ratio %.2f (medians)\n", s, b, d, d / b }'
