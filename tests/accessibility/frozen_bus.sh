#!/usr/bin/env bash
# frozen_bus.sh GAME: the program started while the accessibility bus does not answer (run inside
# tools/with-xvfb). Each row gets a session bus and an AT-SPI bus of its own, started as
# tools/with-orca starts them, with accessibility switched on; then it stops (SIGSTOP) the bus's
# daemon or its launcher, or starts none. The first window must show whatever the bus does,
# without waiting on it; once the bus answers, the program must answer on the AT-SPI bus as a screen reader
# asks it; with a bus or launcher that never answers, the game plays and ends on TERM.
set -u
game=$1

if [ -z "${KORVELLO_FROZEN_ROW:-}" ]; then
    failures=0
    session_bus=$(dirname "$0")/../../tools/with-session-bus
    for row in bus-answers daemon-answers-after-10s launcher-stopped daemon-never-answers no-bus; do
        KORVELLO_FROZEN_ROW=$row "$session_bus" "$0" "$game" || failures=$((failures + 1))
    done
    exit "$failures"
fi

row=$KORVELLO_FROZEN_ROW
. "$(dirname "$0")/../../tools/lib/shell-helpers.sh"
. "$(dirname "$0")/../support/clicks.sh"
work=$(mktemp -d)
pids=()
cleanup() {
    stop_processes 5 "${pids[@]}"
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $row: $*"
    sed 's/^/  stderr: /' "$work/err" 2>/dev/null
    exit 1
}

launcher= daemon= address=
if [ "$row" != no-bus ]; then
    env HOME="$work" XDG_CONFIG_HOME="$work/.config" GSETTINGS_BACKEND=memory \
        /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
    launcher=$!
    pids+=("$launcher")
    # Asked only once it owns its name: a question before would have the session bus start
    # another launcher.
    launcher_named() {
        dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
    }
    wait_until 10 launcher_named
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')
    [ -n "$address" ] || fail "the AT-SPI bus did not start"
    daemon=$(pgrep -P "$launcher" dbus-daemon)
    [ -n "$daemon" ] || fail "no bus daemon under the launcher"
    # Ended by name too: a launcher that is ended does not end a daemon it left stopped.
    pids+=("$daemon")
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null || fail "accessibility could not be switched on"
fi

# Whether the program is on the AT-SPI bus, answering for its application object there as a
# screen reader asks it (by the connection of its own pid).
registered() {
    local name
    for name in $(dbus-send --bus="$address" --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.ListNames 2>/dev/null | tr ' ' '\n' | grep '^:'); do
        dbus-send --bus="$address" --print-reply=literal --dest=org.freedesktop.DBus \
            /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" \
            2>/dev/null | grep -qw "$pid" || continue
        dbus-send --bus="$address" --print-reply=literal --reply-timeout=2000 --dest="$name" \
            /org/a11y/atspi/accessible/root org.freedesktop.DBus.Properties.Get \
            string:org.a11y.atspi.Accessible string:Name 2>/dev/null | grep -qw korvello && return 0
    done
    return 1
}
# wait_registered SECONDS: whether the program is on the AT-SPI bus within SECONDS.
wait_registered() { wait_until "$1" registered; }

case $row in
daemon-*) kill -STOP "$daemon" ;;
launcher-stopped) kill -STOP "$launcher" ;;
esac

# A program that waits on a bus that does not answer waits 25 s for each call it makes there; one
# that does not shows its first window long before 12 s, even on a loaded machine of two cores in
# the sanitizers' build.
start=$(date +%s%N)
"$game" 2>"$work/err" &
pid=$!
pids=("$pid" "${pids[@]}")
window=
while [ $(($(date +%s%N) - start)) -lt 12000000000 ]; do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.02
done
shown_ms=$((($(date +%s%N) - start) / 1000000))
[ -n "$window" ] || fail "no window within 12 s: waiting on the bus"

case $row in
bus-answers)
    wait_registered 20 || fail "not on the AT-SPI bus"
    echo "PASS: $row: first window after $shown_ms ms; on the AT-SPI bus" ;;
daemon-answers-after-10s)
    sleep 10
    kill -CONT "$daemon"
    wait_registered 20 || fail "not on the AT-SPI bus 20 s after the bus answered"
    echo "PASS: $row: first window after $shown_ms ms; on the AT-SPI bus once it answered" ;;
launcher-stopped | daemon-never-answers | no-bus)
    board=$(play_to_board "$pid") || fail "the board did not open"
    click "$board" "${first_die_button[@]}"
    sleep 0.3
    click "$board" "${first_die_button[@]}"
    sleep 0.3
    kill -0 "$pid" 2>/dev/null || fail "the program ended during a roll"
    kill -TERM "$pid"
    program_ended() { ! is_running "$pid"; }
    wait_until 15 program_ended || fail "the program did not end within 15 s of TERM"
    echo "PASS: $row: first window after $shown_ms ms; played to a roll and ended on TERM" ;;
esac
