#!/usr/bin/env bash
# keep_turns.sh PROGRAM: on the X server in DISPLAY, with a home of its own, plays two turns of
# the program by clicks, ends it by Exit and Yes, and reads the turns back from the database in
# its data folder: whole, one game of two unnamed players, two turns with their faces, prizes and
# scores as the rules give them. Then a second run finds them and adds its own to a game of its
# own. Leaves nothing behind.
set -u
program=$(realpath "$1")
. "$(dirname "$0")/scratch.sh"
. "$(dirname "$0")/../support/clicks.sh"
private_home "$work" home
db="$work/home/.local/share/korvello/turns.sqlite3"
fail() {
    echo "FAIL: $*"
    [ ! -e "$work/stderr" ] || sed 's/^/  stderr: /' "$work/stderr"
    exit 1
}
kept() { sqlite3 "$db" 'SELECT count(*) FROM turns' 2>/dev/null || echo 0; }
kept_at_least() { [ "$(kept)" -ge "$1" ]; }
ended() { ! is_running "$child"; }
# A visible window of the program other than the board: the exit confirmation.
confirmation() {
    box=$(xdotool search --onlyvisible --pid "$child" 2>/dev/null | grep -vx "$board" | head -n 1)
    [ -n "$box" ]
}

# play_and_exit TURNS: starts the program, plays TURNS turns and answers Exit with Yes (Return).
play_and_exit() {
    local board box before player y
    env "${home[@]}" "$program" 2>"$work/stderr" &
    child=$!
    board=$(play_to_board "$child") || fail "the program did not open its board"
    for ((player = 0; player < $1; player++)); do
        before=$(kept)
        for y in 66 150; do # die 0's row, then die 1's
            click "$board" $((90 + 500 * (player % 2))) "$y"
            sleep 0.2
            click "$board" $((90 + 500 * (player % 2))) "$y"
            sleep 0.2
        done
        wait_while_running "$child" 30 kept_at_least $((before + 1)) ||
            fail "turn $((player + 1)) was not kept"
    done
    click "$board" 338 392 # Exit: 4140, 5700, 1875 x 375 twips
    wait_until 10 confirmation || fail "Exit asked nothing"
    # A key of the keyboard (XTEST), which the box has the focus of: with one sent to the window
    # alone (XSendEvent), the next program on this server found its box answered at once.
    xdotool key Return
    wait_until 10 ended || fail "the program did not end on Yes"
    wait "$child" || fail "the program ended with status $?"
    child=
}

play_and_exit 2
[ "$(sqlite3 "$db" 'PRAGMA integrity_check')" = ok ] || fail "the database is not whole"
[ "$(sqlite3 "$db" "SELECT count(*), name0, name1 FROM games")" = "1||" ] ||
    fail "not one game of two unnamed players: $(sqlite3 "$db" 'SELECT * FROM games')"
# Each turn: its player, faces 1 to 6, the prize the faces give, the score it left.
rows=$(sqlite3 "$db" "SELECT player, face0 BETWEEN 1 AND 6 AND face1 BETWEEN 1 AND 6,
    prize = CASE WHEN face0 <> face1 THEN 0 WHEN face0 = 1 THEN 5000 ELSE 1000 END,
    score_after = 10000 - 300 + prize FROM turns ORDER BY id")
[ "$rows" = $'0|1|1|1\n1|1|1|1' ] || fail "the turns read back as: $(sqlite3 "$db" 'SELECT * FROM turns')"

play_and_exit 1
[ "$(sqlite3 "$db" 'SELECT count(*) FROM games')" = 2 ] || fail "the second run kept no game"
[ "$(kept)" = 3 ] || fail "$(kept) turns kept after the second run"
echo "PASS: the turns played were kept and read back"
