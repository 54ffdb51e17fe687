#!/usr/bin/env bash
# The program without a display: one line on stderr and status 1, never a crash.
set -u
program=$1
failures=0

check() { # description, then the environment changes
    local what=$1
    shift
    local err status
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1 >/dev/null)
    status=$?
    local lines
    lines=$(printf '%s\n' "$err" | grep -c .)
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q '^korvello: cannot open a display' <<<"$err"; then
        echo "FAIL: $what: status $status, stderr:"
        printf '%s\n' "$err"
        failures=$((failures + 1))
    else
        echo "PASS: $what: $err"
    fi
}

check "no display named"
check "a display that is not there" DISPLAY=:97
runtime=$(mktemp -d)
check "a Wayland socket that is not there" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-97 QT_QPA_PLATFORM=wayland
rmdir "$runtime"
exit "$failures"
