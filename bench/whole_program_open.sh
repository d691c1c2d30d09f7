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
# xdotool and xev. The main window is awaited through the X server's
# notices of windows shown (xev), read as they come: the wait takes no
# processor time from the program (a loop polling the windows starts
# processes that compete with the open it times).
set -eu
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$0" "$@"
fi
needed="src/talvo:talvo"
. "$(dirname "$0")/open_timing.sh"
open_timing_setup "$@"
program="$build/src/talvo"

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

# Reads the notices of windows shown from descriptor 5 until a window whose
# name begins with $1 is shown; fails when the notices end first.
wait_for_shown() {
    while read -r line <&5; do
        case $line in
        "MapNotify event"*)
            read -r line <&5
            window=${line#*window }
            window=${window%%,*}
            case $(xdotool getwindowname "$window" 2>/dev/null) in
            "$1"*) return 0 ;;
            esac
            ;;
        esac
    done
    return 1
}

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
    rm -f "$work/shown"
    mkfifo "$work/shown"
    # A bound on the wait: the notices end after 300 seconds.
    timeout 300 xev -root -event substructure >"$work/shown" 2>/dev/null &
    notices=$!
    exec 5<"$work/shown"
    # The start-up controls show a moment after the window (time enough for
    # xev to listen); Start is the button box's first button, at the bottom
    # right.
    sleep 1
    start=$(now)
    xdotool mousemove $((X + WIDTH - 130)) $((Y + HEIGHT - 22)) click 1
    if ! wait_for_shown 'Bench - Talvo'; then
        echo "run $run: the main window did not show" >&2
        kill "$pid" "$notices" 2>/dev/null || true
        exit 1
    fi
    shown=$(now)
    kill "$notices" 2>/dev/null || true
    exec 5<&-
    wait "$notices" 2>/dev/null || true
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    open=$(elapsed_ms "$start" "$shown")
    echo "$floor" >>"$work/floors"
    echo "$open" >>"$work/opens"
    echo "run $run: floor_ms $floor  program_ms $open"
done
floor=$(median <"$work/floors")
open=$(median <"$work/opens")
awk -v f="$floor" -v o="$open" -v s="$signs" \
    'BEGIN { printf "signs %d  floor_ms %.1f  program_ms %.1f  ratio %.2f (medians)\n", s, f, o, o / f }'
