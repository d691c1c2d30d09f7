#!/bin/sh
# Runs a test program on an X server of its own: Xvfb picks a free display
# number itself (-displayfd) and says it once it listens, so tests that run
# side by side never race for one display. The server ends with the test.
#
#     run_with_x_server.sh <program> [arguments...]
number=$(mktemp) || exit 1
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$number" 2>/dev/null &
server=$!
tries=0
while [ ! -s "$number" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$server" 2>/dev/null; then
        echo "run_with_x_server.sh: the X server did not start" >&2
        kill "$server" 2>/dev/null
        rm -f "$number"
        exit 1
    fi
    sleep 0.1
done
DISPLAY=":$(cat "$number")"
export DISPLAY
rm -f "$number"
"$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $status
