#!/usr/bin/env bash
# run_installed.sh TREE PREFIX ID
# Starts the installed program as a launcher does, by the absolute path its desktop entry gives,
# on a PATH that does not lead to the prefix, from a folder with no sounds in it. TREE holds what
# the program finds at PREFIX. The program runs until a player ends it, so it must still be
# running after two seconds, having said nothing but the offscreen platform's notices that it
# cannot raise or resize windows as a desktop would; then it ends by the signal it is sent.
set -u
tree=$1 prefix=$2 id=$3
exec=$(sed -n 's/^Exec=//p' "$tree/share/applications/$id.desktop" | head -n 1)
case $exec in
"$prefix"/*) program=$tree${exec#"$prefix"} ;;
*)
    echo "FAIL: the entry's command '$exec' is not a path under $prefix"
    exit 1
    ;;
esac
. "$(dirname "$0")/scratch.sh"
mkdir -m 700 "$work/runtime"
cd "$work"

# A desktop session's locale is a UTF-8 one; under a bare C locale Qt 6.8 says that it takes
# C.UTF-8 instead.
LC_ALL=C.UTF-8 PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
    "$program" >"$work/stdout" 2>"$work/stderr" &
child=$!
sleep 2
if ! kill -0 "$child" 2>/dev/null; then
    wait "$child"
    echo "FAIL: the program ended by itself with status $?; stderr:"
    cat "$work/stderr"
    exit 1
fi
kill -TERM "$child"
wait "$child"
status=$?
child=
if [ "$status" -ne $((128 + 15)) ]; then
    echo "FAIL: the program ended with status $status, not by the TERM signal it was sent"
    exit 1
fi

if grep -v '^This plugin does not support ' "$work/stderr" >"$work/alarming"; then
    echo "FAIL: the program wrote to stderr:"
    cat "$work/alarming"
    exit 1
fi
echo "PASS: $exec ran for two seconds, wrote nothing alarming and ended by its TERM signal"
cat "$work/stderr"
