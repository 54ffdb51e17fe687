#!/usr/bin/env bash
# no_fonts.sh PROGRAM: the program under font configurations that lack the design's faces, or the
# faces of a language whose script they lack (run inside tools/with-xvfb). Each row names the
# locale, the font folders fontconfig gets and the one line the program must write to stderr (""
# for none); with no fonts at all the game is played to a roll.
set -u
program=$1
. "$(dirname "$0")/../../tools/lib/shell-helpers.sh"
. "$(dirname "$0")/../support/clicks.sh"
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || stop_processes 5 "$pid"; rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    sed 's/^/  stderr: /' "$work/err"
    failures=$((failures + 1))
}

row() { # locale name expected-line font-folders...
    local locale=$1 name=$2 want=$3
    shift 3
    mkdir -p "$work/$name"
    {
        echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
        echo "<fontconfig><cachedir>$work/$name/cache</cachedir>"
        for dir in "$@"; do echo "<dir>$dir</dir>"; done
        echo '</fontconfig>'
    } >"$work/$name/fonts.conf"
    LANG=$locale FONTCONFIG_FILE=$work/$name/fonts.conf "$program" 2>"$work/err" &
    pid=$!
    local window
    window=$(next_window "$pid" "") || { fail "$name: no window"; return; }
    local err
    err=$(cat "$work/err")
    if [ "$err" != "$want" ]; then
        fail "$name: stderr is not \"$want\""
    elif [ "$name" = none ]; then
        # Boxes for every character, but the windows work: through to the board and a roll.
        local board
        board=$(play_to_board "$pid") || { fail "$name: the board did not open"; return; }
        click "$board" "${first_die_button[@]}"
        sleep 0.3
        click "$board" "${first_die_button[@]}"
        sleep 0.3
        # The roll's sound adds its own line (no sound server here); the fonts are told once.
        if kill -0 "$pid" 2>/dev/null && [ "$(grep -cF "$want" "$work/err")" = 1 ]; then
            echo "PASS: $name: \"$want\", and a roll played on the board"
        else
            fail "$name: the program did not survive a roll"
        fi
    else
        echo "PASS: $name: \"${want:-nothing on stderr}\""
    fi
    stop_processes 5 "$pid"
    pid=
}

fonts=/usr/share/fonts/truetype
ipa=/usr/share/fonts/opentype/ipafont-gothic
#   locale      name        line on stderr                                                     folders
row C.UTF-8     none        'korvello: no font shows "ＭＳ Ｐゴシック" or "Arial"; install fonts-ipafont-gothic and fonts-liberation2'
row C.UTF-8     latin       'korvello: no font shows "ＭＳ Ｐゴシック"; install fonts-ipafont-gothic'    "$fonts/dejavu"
# IPA's gothic faces write Latin too.
row C.UTF-8     japanese    ''                                                                 "$ipa"
row C.UTF-8     both        ''                                                                 "$fonts/dejavu" "$ipa" "$fonts/liberation2"
# Korean and simplified Chinese need a face of their own, or any other that writes their script.
row ko_KR.UTF-8 no-hangul   'korvello: no font shows "NanumGothic"; install fonts-nanum'       "$ipa" "$fonts/liberation2"
row ko_KR.UTF-8 nanum       ''                                                                 "$ipa" "$fonts/liberation2" "$fonts/nanum"
row ko_KR.UTF-8 ko-none     'korvello: no font shows "ＭＳ Ｐゴシック", "Arial" or "NanumGothic"; install fonts-ipafont-gothic, fonts-liberation2 and fonts-nanum'
row zh_CN.UTF-8 no-hanzi    'korvello: no font shows "WenQuanYi Micro Hei"; install fonts-wqy-microhei' "$ipa" "$fonts/liberation2"
row zh_CN.UTF-8 wenquanyi   ''                                                                 "$ipa" "$fonts/liberation2" "$fonts/wqy"
# Russian is drawn in Liberation Sans; DejaVu Sans writes Cyrillic too.
row ru_RU.UTF-8 cyrillic    ''                                                                 "$ipa" "$fonts/dejavu"
exit "$failures"
