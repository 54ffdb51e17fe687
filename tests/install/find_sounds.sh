#!/usr/bin/env bash
# find_sounds.sh PROGRAM SOUNDS: on the X server in DISPLAY, clicks the installed program through
# to its board (Start on the name window, OK on the rules) and starts the first roll, whose cue is
# A_icon.wav; strace records the files it looks at. The program must look in its working
# directory first (an empty folder), then find and open the sound in SOUNDS, a path from its own
# folder; then it ends by the TERM signal it is sent.
set -u
program=$(realpath "$1") sounds=$2
wanted=$(dirname "$program")/$sounds/A_icon.wav
. "$(dirname "$0")/../../tools/lib/shell-helpers.sh"
. "$(dirname "$0")/scratch.sh"
. "$(dirname "$0")/../support/clicks.sh"
mkdir "$work/empty"
cd "$work/empty"
fail() {
    echo "FAIL: $*"
    echo "files the program looked at for A_icon.wav:"
    grep -a 'A_icon\.wav' "$work/trace"
    echo "stderr:"
    cat "$work/stderr"
    exit 1
}

# No sound server: the sound is looked up and decoded all the same, then played silently.
PULSE_SERVER=unix:/nonexistent/korvello-test strace -f -qq -e trace=%file -o "$work/trace" \
    "$program" 2>"$work/stderr" &
child=$!
# The program's own pid leads the trace: its first call is the exec of the program.
pid=
traced() {
    pid=$(head -n 1 "$work/trace" 2>/dev/null | cut -d ' ' -f 1)
    [ -n "$pid" ]
}
wait_until 10 traced || fail "the program did not start"

board=$(play_to_board "$pid") || fail "the program did not open its board"
click "$board" "${first_die_button[@]}"

opened() { grep -aqF "openat(AT_FDCWD, \"$wanted\"" "$work/trace"; }
wait_until 10 opened
kill -TERM "$pid"
# strace ends once every process it follows has ended; a process the program left behind (such
# as a session bus autolaunched for it) would keep it waiting for good, so it gets 10 s.
strace_ended() { ! is_running "$child"; }
if ! wait_until 10 strace_ended; then
    left=$(grep -l "^TracerPid:[[:space:]]*$child\$" /proc/[0-9]*/status 2>/dev/null | cut -d / -f 3)
    echo "FAIL: the program ended, but strace still follows processes it left behind:"
    # shellcheck disable=SC2086 # one pid a word
    [ -n "$left" ] && ps -o pid=,args= -p "$(echo $left | tr ' ' ,)" && kill -KILL $left
    exit 1
fi
wait "$child"
child=

# The calls of every thread, each line led by its pid and blanks.
calls() { sed -E 's/^[0-9]+ +//' "$work/trace"; }
first=$(calls | grep -aF 'A_icon.wav' | head -n 1)
case $first in
*"\"$work/empty/A_icon.wav\""*ENOENT*) ;;
*) fail "the program did not look in its working directory first" ;;
esac
calls | grep -aF "openat(AT_FDCWD, \"$wanted\", " | grep -qE '\) = [0-9]+$' ||
    fail "the program did not open $wanted"
grep -aqE "^$pid +\+\+\+ killed by SIGTERM \+\+\+$" "$work/trace" ||
    fail "the program did not end by its TERM signal: $(tail -n 1 "$work/trace")"
echo "PASS: the program looked in its working directory, then opened $wanted, and ended by TERM"
