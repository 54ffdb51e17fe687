#!/usr/bin/env bash
# history_cases.sh PROBE: the real program (history_probe, on the offscreen platform) in the
# data folders a player's machine may give it, a case a line: two games at once on one folder,
# each ended by Exit, keep every turn of both; with no usable data folder, a read-only one or a
# full disk the game plays every turn to its end and says once on stderr that turns are not
# (or no longer) kept. The read-only and full folders are small file systems mounted in a mount
# namespace of the script's own (unshare), so nothing is mounted for the machine. Leaves nothing
# behind.
set -euo pipefail
. "$(dirname "$0")/../../tools/lib/shell-helpers.sh"
probe=$(realpath "$1")
factor=${KORVELLO_TEST_TIME_FACTOR:-1}
bound=$((60 * factor))
turns=120

work=$(mktemp -d "${TMPDIR:-/tmp}/korvello-history.XXXXXX")
pids=()
cleanup() {
    [ ${#pids[@]} -eq 0 ] || stop_processes 5 "${pids[@]}"
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
    echo "$case: $*"
    failures=$((failures + 1))
}

# play NAME ENV...: plays $turns turns as NAME-a and NAME-b with the environment given, in the
# background; its output goes to $work/NAME.out and .err.
play() {
    local name=$1
    shift
    env "$@" QT_QPA_PLATFORM=offscreen "$probe" "${#pids[@]}" "$turns" "$name-a" "$name-b" \
        >"$work/$name.out" 2>"$work/$name.err" &
    pids+=($!)
}

# ended NAME: waits for the last run started and checks it played every turn and ended by Exit.
ended() {
    local pid=${pids[-1]} status=0
    wait_until "$bound" _ended "$pid" || fail "still playing after $bound s"
    wait "$pid" || status=$?
    unset 'pids[-1]'
    [ "$status" -eq 0 ] || fail "ended with status $status: $(cat "$work/$1.err")"
    grep -q "^settled $turns " "$work/$1.out" || fail "did not play its $turns turns"
}
_ended() { ! is_running "$1"; }

# said_once NAME TEXT: the run's stderr has TEXT on exactly one line.
said_once() {
    local n
    n=$(grep -c -- "$2" "$work/$1.err" || true)
    [ "$n" -eq 1 ] || fail "said '$2' $n times: $(cat "$work/$1.err")"
}

kept() { sqlite3 "$1" "SELECT count(*) FROM turns WHERE name IN ('$2-a', '$2-b')"; }

case="two games at once"
private_home "$work/two" home
play first "${home[@]}"
play second "${home[@]}"
second_pid=${pids[-1]}
first_pid=${pids[-2]}
pids=("$first_pid")
ended first
pids=("$second_pid")
ended second
db="$work/two/home/.local/share/korvello/turns.sqlite3"
[ "$(sqlite3 "$db" 'PRAGMA integrity_check')" = ok ] || fail "integrity_check failed"
for name in first second; do
    [ "$(kept "$db" "$name")" -eq "$turns" ] || fail "$name kept $(kept "$db" "$name") turns"
    ! grep -q 'korvello: .*turns' "$work/$name.err" || fail "$name said: $(cat "$work/$name.err")"
done
[ "$(sqlite3 "$db" 'SELECT count(*) FROM games')" -eq 2 ] || fail "not two games"

case="no home"
play nohome HOME= XDG_DATA_HOME=
ended nohome
said_once nohome "korvello: turns are not kept: no data folder"

case="relative XDG_DATA_HOME"
private_home "$work/relative" home
(cd "$work" && play relative "${home[@]}" XDG_DATA_HOME=data && ended relative)
[ ! -e "$work/data" ] || fail "wrote into the relative folder"
[ "$(kept "$work/relative/home/.local/share/korvello/turns.sqlite3" relative)" -eq "$turns" ] ||
    fail "did not keep its turns under HOME"

# The file systems of the two cases below, in a mount namespace of their own.
unshare_mounts=(unshare --mount)
[ "$(id -u)" -eq 0 ] || unshare_mounts=(unshare --map-root-user --mount)
mkdir -p "$work/read-only" "$work/full"
# shellcheck disable=SC2016 # expanded by the inner shell
"${unshare_mounts[@]}" bash -c '
    set -eu
    mount -t tmpfs -o ro,size=64k korvello-test "$1/read-only"
    mount -t tmpfs -o size=128k korvello-test "$1/full"
    for case in read-only full; do
        env XDG_DATA_HOME="$1/$case" QT_QPA_PLATFORM=offscreen timeout -k 5 "$4" "$2" 1 "$3" \
            "$case-a" "$case-b" >"$1/$case.out" 2>"$1/$case.err" || echo "$?" >"$1/$case.status"
        if [ "$case" = full ] && [ -e "$1/full/korvello/turns.sqlite3" ]; then
            sqlite3 "$1/full/korvello/turns.sqlite3" "PRAGMA integrity_check" >"$1/full.check" || true
        fi
    done
' unshared "$work" "$probe" "$turns" "$bound"
case="read-only folder"
[ ! -e "$work/read-only.status" ] || fail "ended with status $(cat "$work/read-only.status")"
grep -q "^settled $turns " "$work/read-only.out" || fail "did not play its $turns turns"
said_once read-only "korvello: turns are not kept: cannot write"
case="full disk"
[ ! -e "$work/full.status" ] || fail "ended with status $(cat "$work/full.status")"
grep -q "^settled $turns " "$work/full.out" || fail "did not play its $turns turns"
said_once full "korvello: turns are no longer kept: writing to"
[ "$(cat "$work/full.check" 2>/dev/null)" = ok ] || fail "the full disk's database is not whole"

[ "$failures" -eq 0 ] && echo "history_cases: every case kept or said as it should"
[ "$failures" -eq 0 ]
