#!/usr/bin/env bash
# launch_from_entry.sh BUILD ID: installs the build into prefixes whose paths hold a blank or
# a character that the desktop entry's Exec must quote or escape, and starts each installed
# program as a desktop launcher does, from its entry, with GLib's `gio launch`, on a PATH that
# does not lead to the prefix. Each entry must validate and its program must start.
# (A percent sign is left out: GLib looks for the program before it reads the %% escape.)
set -u
build=$1 id=$2
. "$(dirname "$0")/../../tools/lib/shell-helpers.sh"
. "$(dirname "$0")/scratch.sh"
mkdir -m 700 "$work/runtime"
mkdir "$work/empty"
failures=0

# The process whose executable is `program`: the launcher does not leave it as our child.
started() { # program
    local p
    for p in /proc/[0-9]*; do
        if [ "$p/exe" -ef "$1" ]; then
            echo "${p#/proc/}"
            return 0
        fi
    done
    return 1
}

for name in 'My Games' 'dollar$HOME' 'quote"d' 'back`quote' "apostrophe's"; do
    prefix="$work/$name"
    program=$prefix/bin/korvello
    entry=$prefix/share/applications/$id.desktop
    if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
        echo "FAIL: cmake --install --prefix '$prefix'"
        cat "$work/install.log"
        failures=$((failures + 1))
        continue
    fi
    if ! desktop-file-validate "$entry" >"$work/validate.log" 2>&1 || [ -s "$work/validate.log" ]; then
        echo "FAIL: the entry under '$name' does not validate: $(grep '^Exec=' "$entry")"
        cat "$work/validate.log"
        failures=$((failures + 1))
        continue
    fi
    (cd "$work/empty" && PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen \
        XDG_RUNTIME_DIR="$work/runtime" gio launch "$entry" >"$work/launch.log" 2>&1)
    child=
    launched() { child=$(started "$program"); }
    if wait_until 5 launched; then
        echo "PASS: under '$name' the launcher started the program by $(grep '^Exec=' "$entry")"
        # Gone, or a zombie that whoever adopted it has yet to reap: either way no longer running.
        stop_processes 5 "$child"
        child=
    else
        echo "FAIL: under '$name' the launcher did not start $program; its entry has" \
            "$(grep '^Exec=' "$entry")"
        cat "$work/launch.log"
        failures=$((failures + 1))
    fi
done
exit "$failures"
