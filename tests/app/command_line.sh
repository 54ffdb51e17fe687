#!/usr/bin/env bash
# command_line.sh PROGRAM: the program's command line, one row of the table per case (run inside
# tools/with-xvfb). --help and --version answer on stdout with status 0 before any display is
# opened; what the program does not know gets the usage on stderr and status 2; Qt's own options
# reach Qt. A row whose program is still running after 3 s has started: it is ended, status 124.
# A row that wants the program to answer and end waits up to 30 s for it, however loaded the
# machine.
set -u
program=$1
x11=$DISPLAY
failures=0

# row DISPLAY STATUS STDOUT-PATTERN STDERR-PATTERN ARGS...: DISPLAY "-" runs with no display at
# all; a pattern "" wants the stream empty, "*" takes anything, otherwise its first line matches
# the pattern.
row() {
    local display=$1 want=$2 out_pattern=$3 err_pattern=$4
    shift 4
    local work status limit=30
    [ "$want" -ne 124 ] || limit=3
    work=$(mktemp -d)
    if [ "$display" = - ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
            timeout "$limit" "$program" "$@" >"$work/out" 2>"$work/err"
    else
        DISPLAY=$display timeout "$limit" "$program" "$@" >"$work/out" 2>"$work/err"
    fi
    status=$?
    local problems=()
    [ "$status" -eq "$want" ] || problems+=("status $status, not $want")
    check_stream() { # name file pattern
        if [ "$3" = "*" ]; then
            return
        elif [ -z "$3" ]; then
            [ ! -s "$2" ] || problems+=("$1 not empty")
        elif ! head -n 1 "$2" | grep -qE -- "$3"; then
            problems+=("$1 does not start with /$3/")
        fi
    }
    check_stream stdout "$work/out" "$out_pattern"
    check_stream stderr "$work/err" "$err_pattern"
    if [ ${#problems[@]} -eq 0 ]; then
        echo "PASS: korvello $* (display $display): status $status"
    else
        echo "FAIL: korvello $* (display $display): ${problems[*]}"
        sed 's/^/  stdout: /' "$work/out"
        sed 's/^/  stderr: /' "$work/err"
        failures=$((failures + 1))
    fi
    rm -rf "$work"
}

usage='^Usage: korvello \[OPTION\]\.\.\.$'
version='^korvello 1\.00\.0006$'
#   display  status stdout    stderr                              arguments
row -        0      "$usage"   ""                                  --help
row -        0      "$version" ""                                  --version
row -        0      "$usage"   ""                                  -style Fusion --help
row -        0      "$usage"   ""                                  --bogus --help
row "$x11"   0      "$version" ""                                  --version
row -        2      ""        "^korvello: unknown option '--bogus'$" --bogus
row -        2      ""        "^korvello: unknown option '-h'$"     -h
row "$x11"   2      ""        "^korvello: unknown option '--helpme'$" --helpme
row -        2      ""        "^korvello: extra operand 'names'$"   names
row -        2      ""        "^korvello: extra operand 'names'$"   -- names
row -        2      ""        "^korvello: option needs a value '-platform'$" -platform
# Qt's own options: the program starts on the platform, display and style they name (Qt's
# offscreen platform says on stderr what it cannot do).
row -        124    ""        "*"                                 -platform offscreen
row -        124    ""        "*"                                 --platform offscreen -style Windows
row -        124    ""        ""                                  -display "$x11" -reverse
row -        1      ""        "^korvello: cannot open a display"  -display :97
row "$x11"   124    ""        ""                                  -style=Fusion -geometry 680x424+0+0
row "$x11"   124    ""        ""                                  --
exit "$failures"
