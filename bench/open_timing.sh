# Sourced by the scripts that time an open from outside (driver_open.sh,
# whole_program_open.sh): their arguments, the open benchmark's dictionary
# they time, and the helpers they share. The sourcing script sets `needed`
# to the executables it runs besides bench_dictionary_open, each as its path
# in the build folder and the target that builds it ("path:target ..."),
# then calls
#
#     open_timing_setup "$@"     # [build folder] [signs] [runs]
#
# which sets `build`, `signs`, `runs`, `bench` (bench_dictionary_open),
# `work` (a folder removed at exit) and `dictionary` (its project file).

open_timing_setup() {
    build=${1:-build}
    signs=${2:-10000}
    runs=${3:-5}
    bench="$build/bench/bench_dictionary_open"
    for entry in bench/bench_dictionary_open:bench_dictionary_open $needed; do
        if [ ! -x "$build/${entry%:*}" ]; then
            echo "$build/${entry%:*} is missing: build the target ${entry#*:}" >&2
            exit 1
        fi
    done
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    dictionary=$("$bench" --make "$work/dictionary" "$signs")
}

# Nanoseconds of the wall clock.
now() { date +%s%N; }

# Milliseconds from $1 to $2 (nanoseconds).
elapsed_ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b - a) / 1e6 }'; }

# The median of the numbers on standard input, one a line.
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
