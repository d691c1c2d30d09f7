#!/bin/sh
# The whole program's open as a user waits for it: from a click on Start in
# the start-up window to the main window shown (it shows once its gloss
# list, sign page and form-search panels are set up for the dictionary), on
# the benchmark's dictionary of SIGNS signs (bench_dictionary_open --make),
# in a fresh program with a home of its own each run. Beside it, in turn,
# the floor: bench_dictionary_open's plain one-thread nlohmann parse of the
# same files in a fresh process. Prints each run and the medians:
#
#     bench/whole_program_open.sh [build folder] [signs] [runs]
#
# Runs on an X server of its own (xvfb-run) unless DISPLAY is set; needs
# xdotool.
set -eu
build=${1:-build}
signs=${2:-10000}
runs=${3:-5}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$0" "$build" "$signs" "$runs"
fi
bench="$build/bench/bench_dictionary_open"
program="$build/src/talvo"
for needed in "$bench" "$program"; do
    if [ ! -x "$needed" ]; then
        echo "$needed is missing: build the targets bench_dictionary_open and talvo" >&2
        exit 1
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dictionary=$("$bench" --make "$work/dictionary" "$signs")

now() { date +%s%N; }

# The first visible window whose name matches $1, waiting up to $2 seconds.
wait_for_window() {
    deadline=$(($(date +%s) + $2))
    while [ "$(date +%s)" -le "$deadline" ]; do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        if [ -n "$window" ]; then
            echo "$window"
            return 0
        fi
        sleep 0.02
    done
    return 1
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$work/floors"
: >"$work/opens"
for run in $(seq "$runs"); do
    floor=$("$bench" --parse "$dictionary" | cut -d' ' -f1)
    home="$work/run$run"
    mkdir -p "$home/home" "$home/config/Orvane" "$home/tmp"
    printf '[General]\nlastOpenedDatabase=%s\nFirstRun=0\n' "$dictionary" >"$home/config/Orvane/Talvo.ini"
    HOME="$home/home" XDG_CONFIG_HOME="$home/config" TMPDIR="$home/tmp" TALVO_WEBSITE=http://127.0.0.1:9 \
        "$program" >>"$work/program.log" 2>&1 &
    pid=$!
    startup=$(wait_for_window '^Talvo$' 60) || { echo "run $run: no start-up window" >&2; kill "$pid"; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$startup")"
    # The start-up controls show a moment after the window; Start is the
    # button box's first button, at the bottom right.
    sleep 1
    start=$(now)
    xdotool mousemove $((X + WIDTH - 130)) $((Y + HEIGHT - 22)) click 1
    if ! wait_for_window '^Bench - Talvo' 300 >/dev/null; then
        echo "run $run: the main window did not show" >&2
        kill "$pid"
        exit 1
    fi
    shown=$(now)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    open=$(awk -v a="$start" -v b="$shown" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')
    echo "$floor" >>"$work/floors"
    echo "$open" >>"$work/opens"
    echo "run $run: floor_ms $floor  program_ms $open"
done
floor=$(median <"$work/floors")
open=$(median <"$work/opens")
awk -v f="$floor" -v o="$open" -v s="$signs" \
    'BEGIN { printf "signs %d  floor_ms %.1f  program_ms %.1f  ratio %.2f (medians)\n", s, f, o, o / f }'
