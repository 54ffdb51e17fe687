#!/usr/bin/env bash
# orca_game.sh GAME: plays two turns of the game with the mouse and the keyboard, with Orca
# listening (run inside tools/with-orca under a window manager), then opens the statistics window
# and the board's menu, and checks after every action what Orca said, from its log. GAME is the game with scripted dice: Ann throws two threes
# (1000 points), Ben a one and a five (nothing). KORVELLO_ORCA_LANGUAGE=en: the game speaks English.
set -euo pipefail
. "$(dirname "$0")/../../tools/lib/shell-helpers.sh"

game=${1:?usage: orca_game.sh GAME}
log=${KORVELLO_ORCA_LOG:?orca_game.sh: run it inside tools/with-orca}

# Each utterance of the log on one line; the line breaks of a longer text as " | ". Orca's own
# wording, which differs between its versions, is read in one form: the role of a push button is
# "button" (at-spi2-core 2.56 names it so; 2.46 "push button"), a window's name and role end
# with a full stop (Orca 48 leaves it out), and the echo of a key ends with a blank (Orca 43 adds
# one; Orca 48 says "Presenting keyboard event" before it). The game's texts are read as said.
utterances() {
    awk '
        function complete(s) { return s ~ /'\'' ?\{.*\}$/ }
        function canonical(s) {
            sub(/ push button\.$/, " button.", s)
            if (s ~ / (frame|dialog)$/) s = s "."
            return s
        }
        function flush() {
            sub(/'\'' ?\{.*\}$/, "", text)
            text = canonical(text)
            if (echo && text !~ / $/) text = text " "
            print text; open = 0; echo = 0
        }
        / - DEFAULT: Presenting keyboard event/ { echo = 1 }
        / - SPEECH OUTPUT: '\''/ {
            text = $0; sub(/.* - SPEECH OUTPUT: '\''/, "", text); open = 1
            if (complete(text)) flush()
            next
        }
        open { line = $0; sub(/^ +/, "", line); text = text " | " line; if (complete(line)) flush() }
    ' "$log"
}
count() { utterances | wc -l; }

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# said_since N LINES...: waits up to 20 s until the utterances after the first N contain LINES
# in this order, then for Orca to be quiet for a moment; prints what was said.
said_since() {
    local from=$1
    shift
    heard_in_order() { contains_in_order "$(utterances | tail -n +$((from + 1)))" "$@"; }
    wait_until 20 heard_in_order "$@" || true
    quiet_for_a_moment() {
        local before
        before=$(count)
        sleep 0.6
        [ "$(count)" = "$before" ]
    }
    wait_until 20 quiet_for_a_moment || true
    utterances | tail -n +$((from + 1))
}

# contains_in_order HEARD LINES...: whether the utterances HEARD (one a line) say LINES in this
# order. They are read as one stream, with a blank between utterances and the full stops that end
# a phrase left out on both sides, each line a whole phrase of it: Orca 43 says a control's name,
# role and description apart ("Face 6 image." "Face 6 of die 1."), Orca 48 in one utterance
# ("Face 6 image Face 6 of die 1.") and a notification's kind apart from its text.
contains_in_order() {
    local heard=$1
    shift
    printf '%s\n' "$heard" | awk -v lines="$(printf '%s\n' "$@")" '
        function plain(s) { gsub(/\.( |$)/, " ", s); sub(/ +$/, "", s); return s }
        { stream = stream " " plain($0) }
        END {
            stream = stream " "
            n = split(lines, wanted, "\n")
            for (i = 1; i <= n; i++) {
                at = index(stream, " " plain(wanted[i]) " ")
                if (at == 0) exit 1
                stream = substr(stream, at + length(plain(wanted[i])) + 1)
            }
        }'
}

# Orca 48 does not speak the new caption of a button that its own press has just disabled after
# a mouse click, and only at times after a key ("Start button grayed."): an EXPECTED line that
# starts with "~" is that caption, heard from the Orcas before 48 only.
orca_version=$(orca --version 2>/dev/null | grep -oE '[0-9]+' | head -n 1)

# step WHAT EXPECTED... -- ACTION...: does ACTION and checks that Orca says EXPECTED, in order.
step() {
    local what=$1 expected=() before heard
    shift
    while [ "$1" != "--" ]; do
        case $1 in
        "~"*) [ "${orca_version:-0}" -ge 48 ] || expected+=("${1#"~"}") ;;
        *) expected+=("$1") ;;
        esac
        shift
    done
    shift
    before=$(count)
    log_before=$(wc -l <"$log")
    "$@"
    heard=$(said_since "$before" "${expected[@]}")
    printf '== %s\n%s\n' "$what" "$heard"
    if ! contains_in_order "$heard" "${expected[@]}"; then
        fail "$what: expected, in order: $(printf '"%s" ' "${expected[@]}")"
        orca_handled_since "$log_before" >&2
    fi
}

# orca_handled_since N: how Orca took the events logged after line N of its log (which it
# handled, dropped or found out of date, and why), for a step it did not say as expected.
orca_handled_since() {
    echo "-- what Orca made of the events:"
    tail -n +$(($1 + 1)) "$log" |
        grep -E "Dequeued|obsoleted|Ignoring|can be active window|lacks|active window|SPEECH OUTPUT" |
        grep -v "multiple instances in short time" |
        cut -c1-220 | head -n 120
}

window() { xdotool search --onlyvisible --name "^$1\$" | head -1; }
# A click as a hand makes it: the button goes down, and comes up a moment later.
click() {
    local id
    id=$(window "$1")
    xdotool mousemove --window "$id" "$2" "$3" mousedown 1
    sleep 0.15
    xdotool mouseup 1
}
keys() { xdotool key --delay 100 "$@"; }
type_text() { xdotool type --delay 100 "$1"; }
wait_for_window() {
    has_window() { [ -n "$(window "$1")" ]; }
    wait_until 10 has_window "$1" && return 0
    fail "no window $1"
    return 1
}

# Centres of the board's controls, in pixels of its client area (layout in twips / 15).
start0=(90 66) start1=(590 66) start2=(90 150)

# What the game says, in the language it speaks: the design's texts, or (KORVELLO_ORCA_LANGUAGE=en,
# the game run under an English locale) its English translation.
if [ "${KORVELLO_ORCA_LANGUAGE:-ja}" = en ]; then
    player1="Player 1" player2="Player 2" start_game="Start Game"
    rules="How to Play dialog In turn, two players throw dice and compete for points. | A player throws two dice and wins a prize when both show the same face. | A pair of ones wins 5000 points. | A pair of equal faces other than ones wins 1000 points. | But every turn costs the player 300 points. | Each player starts with 10000 points. | When you are ready, click the OK button."
    won="Congratulations!  1000 points won!" lost="No luck this time."
    turn_of_ann="Ann's turn." turn_of_ben="Ben's turn."
    confirmation="alert Confirm Exit." question="Do you really want to quit?"
    statistics="Statistics" rules_item="How to Play" plot="Scores over turns"
    plot_text="Ann: 1 turn, score 10,700, expected 9,977.78, 0.83 standard deviations from it | Ben: 1 turn, score 9,700, expected 9,977.78, -0.32 standard deviations from it."
else
    player1="プレーヤー １" player2="プレーヤー ２" start_game="ゲーム開始"
    rules="ゲームの説明 dialog ２人のプレーヤーが交互にさいころを投げて、獲得ポイントを争うゲームです。 | プレーヤーは２つのさいころを投げて、同じ目が出ると賞金を受け取ることができます。 | １の目が２つ同時に出た場合には５０００ポイントを獲得します。 | １以外のの目が２つ同時に出た場合には１０００ポイントを獲得します。 | ただし、プレーヤーは１回ごとに３００ポイントを支払わなければなりません。 | プレーヤーの最初の持ち金は１００００ポイントです。 | 用意ができたら、ＯＫボタンをクリックして下さい。"
    won="おめでとうございます！  1000 ポイント獲得です！" lost="残念でした。"
    turn_of_ann="Ann さんの番です." turn_of_ben="Ben さんの番です."
    confirmation="alert 終了の確認." question="終了してもよろしいですか ?"
    statistics="統計" rules_item="ゲームの説明" plot="得点の推移"
    plot_text="Ann: 1 ターン、得点 10,700、期待値 9,977.78、期待値からのずれは標準偏差の 0.83 倍 | Ben: 1 ターン、得点 9,700、期待値 9,977.78、期待値からのずれは標準偏差の -0.32 倍."
fi

start_game() {
    "$game" 2 2 0 4 &
    game_pid=$!
    wait_for_window "Welcome To Korvello"
}
trap 'kill "${game_pid:-}" 2>/dev/null || true' EXIT

step "the names window opens" \
    "Welcome To Korvello frame." "$player1 text." "Name of player 1." -- start_game
step "typing the first name" "n " -- type_text Ann
step "Tab to the second box" "$player2 text." "Name of player 2." -- keys Tab
step "typing the second name" "n " -- type_text Ben
step "Tab to Start" "$start_game button." "Starts the game with these names." -- keys Tab
step "Space on Start: the rules" "$rules" "OK button." "Opens the board." -- keys space
step "Space on OK: the board" "Korvello frame." "Exit button." "Ends the game, after asking." -- keys space
step "Tab into the first row" "Face 6 image." "Face 6 of die 1." -- keys Tab

step "Tab on to Start" "Start button." "Die 1, player 1." -- keys Tab Tab Tab Tab Tab
step "Ann presses Space on Start" "Stop" "notification  9700." "Score of player 1." -- keys space
step "Ann clicks Stop" "~Start" -- click Korvello "${start0[@]}"
# A control clicked with the mouse is not named again: Orca follows the pointer.
step "Ann clicks Start on die 2" "Stop" -- click Korvello "${start2[@]}"
step "Ann clicks Stop: two threes" "~Start" "notification $won" \
    "notification  10700." "Score of player 1." "notification $turn_of_ben" -- click Korvello "${start2[@]}"

step "Ben clicks Start on die 1" "Stop" "notification  9700." "Score of player 2." -- click Korvello "${start1[@]}"
step "Ben clicks Stop" "~Start" "Start button." "Die 2, player 2." -- click Korvello "${start1[@]}"
step "Ben presses Space: Start on die 2, which took the focus" "Stop" -- keys space
step "Ben presses Space: Stop, a one and a five" "~Start" "notification $lost" \
    "notification $turn_of_ann" -- keys space

# The side windows by keyboard: a window that opens on a click can come up before Orca has
# followed the pointer to the button, and Orca then names only the window's button.
step "Tab on to About" "About button." "Shows the title and version of the game." -- \
    keys Tab Tab Tab Tab Tab Tab
step "Space on About" "About dialog Korvello 1.1 | A game of expected value | by the Korvello developers." \
    "OK button." "Closes this box." -- keys space
step "Space on OK: back on the board" "Korvello frame." "About button." -- keys space
step "Tab on to Exit" "Exit button." "Ends the game, after asking." -- keys Tab
step "Space on Exit" "$confirmation" "$question" "Yes button." -- keys space
step "Tab to No" "No button." -- keys Tab
step "Space on No: back on the board" "Korvello frame." "Exit button." -- keys space

# Beside the designed windows: the statistics window by F2, and the board's menu by keyboard.
# The plot has the focus, and Orca reads its text: each player's turns, score, expected score
# and distance from it.
step "F2: the statistics" "$statistics frame." "$plot chart." "$plot_text" -- keys F2
step "Escape: back on the board" "Korvello frame." -- keys Escape
step "Shift+F10 and Down: the menu's first item" "$statistics." -- keys shift+F10 Down
step "Down: the rules" "$rules_item." -- keys Down
step "Return: the rules over the board" "$rules" "OK button." -- keys Return
step "Space on OK: back on the board" "Korvello frame." -- keys space

# A change is told once: no utterance of the game follows itself (a key's echo may: "n", "n").
repeated=$(utterances | grep -v ' $' | uniq -d || true)
[ -z "$repeated" ] || fail "said twice in a row: $repeated"

if [ "$failures" -ne 0 ]; then
    echo "$failures failed" >&2
    exit 1
fi
echo "all passed"
