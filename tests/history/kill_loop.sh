#!/usr/bin/env bash
# kill_loop.sh PROBE KILLS: starts the program (history_probe, playing on the offscreen platform)
# KILLS times on one data folder and kills it with SIGKILL at a random moment each time: while it
# opens its history, rolls, counts a prize up or writes a turn. After each kill the database must
# be whole (PRAGMA integrity_check) and hold every turn of that run settled more than a second
# before the kill, and none that was not settled. Leaves nothing behind.
set -euo pipefail
. "$(dirname "$0")/../../tools/lib/shell-helpers.sh"
probe=$1
kills=$2
factor=${KORVELLO_TEST_TIME_FACTOR:-1}

work=$(mktemp -d "${TMPDIR:-/tmp}/korvello-kills.XXXXXX")
pid=
cleanup() {
    [ -z "$pid" ] || stop_processes 5 "$pid"
    rm -rf "$work"
}
trap cleanup EXIT
private_home "$work" home
db="$work/home/.local/share/korvello/turns.sqlite3"

now_ms() { echo $((${EPOCHREALTIME//[!0-9]/} / 1000)); }
on_board() { grep -q '^board$' "$work/out"; }

checked=0
for ((i = 1; i <= kills; i++)); do
    env "${home[@]}" QT_QPA_PLATFORM=offscreen "$probe" "$i" 0 "k$i-a" "k$i-b" \
        >"$work/out" 2>"$work/err" &
    pid=$!
    # A random moment of the first 1.6 s on the board; every tenth kill comes before it, while
    # the program opens its history.
    if ((i % 10 != 0)); then
        if ! wait_while_running "$pid" $((20 * factor)) on_board; then
            echo "run $i: the board never showed"
            cat "$work/err"
            exit 1
        fi
    fi
    wait_ms=$((RANDOM % 1600))
    sleep "$((wait_ms / 1000)).$(printf '%03d' $((wait_ms % 1000)))"
    killed_at=$(now_ms)
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    pid=

    [ -e "$db" ] || continue # killed before the database was made
    integrity=$(sqlite3 "$db" 'PRAGMA integrity_check')
    if [ "$integrity" != ok ]; then
        echo "run $i: integrity_check says: $integrity"
        exit 1
    fi
    kept=$(sqlite3 "$db" "SELECT count(*) FROM turns WHERE name IN ('k$i-a', 'k$i-b')")
    settled=$(grep -c '^settled ' "$work/out" || true)
    due=$(awk -v before=$((killed_at - 1000)) '$1 == "settled" && $3 < before { n = $2 } END { print n + 0 }' \
        "$work/out")
    if ((kept < due || kept > settled)); then
        echo "run $i: $kept turns kept; $due were settled more than a second before the kill, $settled in all"
        exit 1
    fi
    ((due == 0)) || checked=$((checked + 1))
done
total=$(sqlite3 "$db" 'SELECT count(*) FROM turns')
echo "kill_loop: $kills kills, each followed by a whole database; $checked runs had turns due, $total turns kept"
# The loop must have tested what it says: kills that came after turns had been settled.
((checked >= kills / 5))
