#!/usr/bin/env bash
# kill_on_display.sh PROGRAM: the program itself on the X server in DISPLAY (tools/with-xvfb),
# played by clicks, killed with SIGKILL at a few moments of a turn: on the board before the first
# turn, in a roll, in a settlement, just as a turn ended. After each kill the database is whole
# and holds every turn settled before it (the last one a second before it at least). Leaves
# nothing behind.
set -euo pipefail
program=$1
. "$(dirname "$0")/../../tools/lib/shell-helpers.sh"
. "$(dirname "$0")/../support/clicks.sh"
factor=${KORVELLO_TEST_TIME_FACTOR:-1}

work=$(mktemp -d "${TMPDIR:-/tmp}/korvello-display-kills.XXXXXX")
pid=
trap '[ -z "$pid" ] || stop_processes 5 "$pid"; rm -rf "$work"' EXIT
private_home "$work" home
db="$work/home/.local/share/korvello/turns.sqlite3"
failures=0
fail() {
    echo "FAIL: killed ${told[$moment]}: $*"
    failures=$((failures + 1))
}

# Each player's two buttons, in the rows of die 0 and die 1 (15 twips a pixel).
die0=("90 66" "590 66")
die1=("90 150" "590 150")
kept() { sqlite3 "$db" 'SELECT count(*) FROM turns' 2>/dev/null || echo 0; }
kept_more_than() { [ "$(kept)" -gt "$1" ]; }

# roll BOARD "X Y": Start, then Stop, on one button.
roll() {
    # shellcheck disable=SC2086 # the two numbers
    click "$1" $2
    sleep 0.2
    # shellcheck disable=SC2086
    click "$1" $2
}

# turn BOARD PLAYER: both dice of PLAYER's turn; returns once the settlement has been kept.
turn() {
    local before
    before=$(kept)
    roll "$1" "${die0[$2]}"
    sleep 0.2
    roll "$1" "${die1[$2]}"
    wait_while_running "$pid" $((30 * factor)) kept_more_than "$before"
}

total=0
declare -A told=([board]="on the board" [roll]="in a roll" [settlement]="in a settlement"
    [ended]="as a turn ended")
for moment in board roll settlement ended; do
    env "${home[@]}" "$program" 2>"$work/err" &
    pid=$!
    board=$(play_to_board "$pid") || { fail "no board"; break; }
    for player in 0 1; do
        if ! turn "$board" "$player"; then
            fail "a turn was not kept: $(cat "$work/err")"
            break 2
        fi
        total=$((total + 1))
    done
    sleep 1.1 # every kept turn now settled more than a second before the kill
    case $moment in
    roll)
        # shellcheck disable=SC2086
        click "$board" ${die0[0]}
        sleep 0.3
        ;;
    settlement)
        roll "$board" "${die0[0]}"
        sleep 0.2
        roll "$board" "${die1[0]}"
        sleep 0.1
        ;;
    ended)
        turn "$board" 0 || fail "the last turn was not kept"
        total=$((total + 1))
        ;;
    esac
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    pid=

    integrity=$(sqlite3 "$db" 'PRAGMA integrity_check')
    [ "$integrity" = ok ] || fail "integrity_check says: $integrity"
    now=$(kept)
    # A settlement the kill came after may have been kept too.
    if [ "$moment" = settlement ] && [ "$now" -eq $((total + 1)) ]; then
        total=$now
    fi
    [ "$now" -eq "$total" ] || fail "$now turns kept of $total"
    [ "$failures" -gt 0 ] || echo "PASS: killed ${told[$moment]}: whole, $now turns kept"
done
[ "$failures" -eq 0 ]
