#!/usr/bin/env bash
# idle_without_manager.sh PROGRAM: on an X server where no window manager runs (inside
# tools/with-xvfb), a shown window has no frame to wait for: the program, left alone on each of
# its windows, spends next to no processor time. Leaves nothing running.
set -u
program=$1
. "$(dirname "$0")/../support/clicks.sh"
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; wait 2>/dev/null' EXIT

# The process's processor time so far, user and system, in clock ticks.
ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

failures=0
# Over 5 s, from 1 s after the window shows: an idle program spends a tick or two; one that
# watches for a frame spends ten and more.
idle_on() { # name window
    sleep 1
    local before after
    before=$(ticks "$pid")
    sleep 5
    after=$(ticks "$pid")
    echo "$1: $((after - before)) ticks of $(getconf CLK_TCK) a second over 5 s"
    if [ $((after - before)) -gt 4 ]; then
        echo "FAIL: $1 is not idle"
        failures=$((failures + 1))
    fi
}

"$program" &
pid=$!
startup=$(next_window "$pid" "") || { echo "FAIL: no names window"; exit 1; }
idle_on "the names window"
click "$startup" 176 146 # Start: 1320, 1980, 2655 x 435 twips
orientation=$(next_window "$pid" "$startup") || { echo "FAIL: no rules window"; exit 1; }
idle_on "the rules window"
click "$orientation" 410 214 # OK: 5400, 3000, 1515 x 435
next_window "$pid" "$orientation" >/dev/null || { echo "FAIL: no board"; exit 1; }
idle_on "the board"
[ "$failures" -eq 0 ]
