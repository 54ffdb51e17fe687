#!/usr/bin/env bash
# Starts the installed program the way its desktop entry does, by the entry's command on a PATH
# that leads to the prefix, from a folder with no sounds in it. The program runs until a player
# ends it, so it must still be running after two seconds, having said nothing but the offscreen
# platform's notices that it cannot raise or resize windows as a desktop would.
set -u
prefix=$1
id=$2
command=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$id.desktop" | head -n 1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
cd "$work"

export PATH="$prefix/bin:$PATH" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"
found=$(command -v "$command")
if [ "$found" != "$prefix/bin/korvello" ]; then
    echo "FAIL: the entry's command '$command' resolves to '$found', not the installed program"
    exit 1
fi

"$command" >"$work/stdout" 2>"$work/stderr" &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    echo "FAIL: the program ended by itself with status $?; stderr:"
    cat "$work/stderr"
    exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null

if grep -v '^This plugin does not support ' "$work/stderr" >"$work/alarming"; then
    echo "FAIL: the program wrote to stderr:"
    cat "$work/alarming"
    exit 1
fi
echo "PASS: the installed program ran for two seconds and wrote nothing alarming"
cat "$work/stderr"
