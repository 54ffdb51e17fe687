#!/usr/bin/env bash
# In a real headless Wayland session (tools/with-weston): with XWayland the program runs on X11,
# where its windows land where it places them; without it, natively and silently; a platform the
# user names wins. PROBE prints the platform the program's start-up got; GAME is the program.
set -u
. "$(dirname "$0")/../../tools/lib/shell-helpers.sh"
probe=$1 game=$2
failures=0

expect() { # what, expected "platform asked", environment...
    local what=$1 expected=$2
    shift 2
    local got
    got=$(env "$@" "$probe" 2>/dev/null)
    if [ "$got" = "$expected" ]; then
        echo "PASS: $what: $got"
    else
        echo "FAIL: $what: got '$got', expected '$expected'"
        failures=$((failures + 1))
    fi
}

expect "Wayland with XWayland" "xcb xcb" DISPLAY="$KORVELLO_XWAYLAND_DISPLAY"
expect "Wayland alone" "wayland unset"
expect "the user's choice" "wayland wayland" DISPLAY="$KORVELLO_XWAYLAND_DISPLAY" QT_QPA_PLATFORM=wayland

# The game itself, natively: it starts, keeps running and says nothing.
err=$(mktemp)
"$game" 2>"$err" &
pid=$!
sleep 2
if kill -0 "$pid" 2>/dev/null && [ ! -s "$err" ]; then
    echo "PASS: the game runs natively, silently"
else
    echo "FAIL: the game on Wayland alone:"
    cat "$err"
    failures=$((failures + 1))
fi
stop_processes 5 "$pid"
rm -f "$err"
exit "$failures"
