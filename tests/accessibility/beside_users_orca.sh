#!/usr/bin/env bash
# beside_users_orca.sh CMD...: runs CMD while an Orca of the same user runs as a user's own does:
# on an X server, a session bus and an AT-SPI bus of its own, with that display and those buses
# handed on to CMD as a terminal on the user's desktop hands them on. CMD must pass, and that Orca
# must still be the same process afterwards, running, and have said nothing of what CMD did.
set -euo pipefail
. "$(dirname "$0")/../../tools/lib/shell-helpers.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/korvello-users-orca.XXXXXX")
pids=()
# Each ended in turn, the last started first.
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        stop_processes 5 "${pids[i]}"
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The user's desktop: an X server, a session bus, an AT-SPI bus and Orca, each in the background.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 20 display <"$work/display" || fail "Xvfb did not start"
export DISPLAY=":$display"
dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/session-bus" >/dev/null 2>&1 &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/session-bus"
session_bus_answers() {
    dbus-send --session --dest=org.freedesktop.DBus --print-reply / org.freedesktop.DBus.GetId \
        >/dev/null 2>&1
}
wait_until 10 session_bus_answers || true
home_variables=()
private_home "$work" home_variables
mkdir -p "$work/prefs"
user=(env "${home_variables[@]}" GSETTINGS_BACKEND=memory)
"${user[@]}" /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
accessibility_bus_answers() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}
wait_until 10 accessibility_bus_answers || true
# Some desktops name the accessibility bus in the environment too.
AT_SPI_BUS_ADDRESS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' ')
[ -n "$AT_SPI_BUS_ADDRESS" ] || fail "the user's AT-SPI bus did not start"
export AT_SPI_BUS_ADDRESS
# Its log line-buffered, so that whatever it says is in the log when it is read below.
cat >"$work/prefs/orca-customizations.py" <<'EOF_PY'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
EOF_PY
log=$work/orca.log
# In a PID namespace of its own it starts even where the user runs an Orca already (this one sees
# none there); every process outside still sees it as one more Orca of the user's.
alone=(unshare --pid --fork --mount-proc --kill-child)
[ "$(id -u)" = 0 ] || alone=(unshare --user --map-current-user --pid --fork --mount-proc --kill-child)
"${alone[@]}" "${user[@]}" orca -u "$work/prefs" --debug-file "$log" >"$work/orca.out" 2>&1 &
namespace_pid=$!
pids+=("$namespace_pid")
orca_spoke() { grep -q "SPEECH OUTPUT" "$log" 2>/dev/null; }
status=0
wait_while_running "$namespace_pid" 30 orca_spoke || status=$?
[ "$status" -ne 2 ] || fail "the user's Orca did not start: $(cat "$work/orca.out")"
[ "$status" -eq 0 ] || fail "the user's Orca said nothing within 30 s"
orca_pid=$(pgrep -P "$namespace_pid" -x orca) || fail "no Orca under unshare"
# Ended before its namespace (unshare passes no signal on).
pids+=("$orca_pid")
# Whatever it says at start, it has said once it has been quiet for a while.
said() { grep -c "SPEECH OUTPUT" "$log" || true; }
quiet_for_a_while() {
    local before
    before=$(said)
    sleep 2
    [ "$(said)" = "$before" ]
}
wait_until 30 quiet_for_a_while || fail "the user's Orca did not fall quiet within 30 s"
before=$(said)
pgrep -u "$(id -u)" -x orca | grep -qx "$orca_pid" || fail "the user's Orca is not seen as an Orca of the user's"

# A process is the same one while its pid and its start time (field 22 of its stat) are.
started() { sed 's/.*) //' /proc/"$1"/stat | cut -d' ' -f20; }
orca_started=$(started "$orca_pid")

status=0
"$@" || status=$?
[ "$status" -eq 0 ] || fail "$* failed beside the user's Orca (status $status)"

kill -0 "$orca_pid" 2>/dev/null || fail "the user's Orca ended"
[ "$(started "$orca_pid")" = "$orca_started" ] || fail "process $orca_pid is no longer the user's Orca"
if [ "$(said)" != "$before" ]; then
    grep "SPEECH OUTPUT" "$log" | tail -n +$((before + 1)) >&2
    fail "the user's Orca spoke while $1 ran"
fi
if grep -q "Korvello" "$log"; then
    grep "Korvello" "$log" | head >&2
    fail "the user's Orca heard of the game"
fi
echo "the user's Orca ran undisturbed: same process ($orca_pid), nothing said"
