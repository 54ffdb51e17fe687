#!/usr/bin/env bash
# process_names.sh PROGRAM: the names the program's process and threads go by once it has played
# a sound (run inside tools/with-xvfb and tools/with-pulse). The process and its main thread are
# "korvello", as ps, top and pgrep -x find it; the thread that plays the sounds has a name of its
# own, "korvello-sound".
set -u
program=$1
. "$(dirname "$0")/../../tools/lib/shell-helpers.sh"
. "$(dirname "$0")/../support/clicks.sh"
pid=
trap '[ -z "$pid" ] || stop_processes 5 "$pid"' EXIT
fail() {
    echo "FAIL: $*"
    for task in /proc/"$pid"/task/*; do echo "  thread ${task##*/}: $(cat "$task/comm")"; done
    exit 1
}

"$program" &
pid=$!
board=$(play_to_board "$pid") || fail "the board did not open"
click "$board" "${first_die_button[@]}" # the roll starts with its cue, A_icon.wav
sleep 0.5
click "$board" "${first_die_button[@]}" # and its stop plays it again
sleep 0.5

[ "$(cat /proc/$pid/comm)" = korvello ] || fail "the process is named $(cat /proc/$pid/comm)"
[ "$(cat /proc/$pid/task/$pid/comm)" = korvello ] || fail "the main thread is renamed"
pgrep -x korvello | grep -qx "$pid" || fail "pgrep -x korvello does not find the program"
sound=$(grep -lx korvello-sound /proc/"$pid"/task/*/comm | wc -l)
[ "$sound" -eq 1 ] || fail "$sound threads named korvello-sound, not 1"
echo "PASS: process and main thread korvello, one thread korvello-sound"
