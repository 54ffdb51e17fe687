#!/usr/bin/env bash
# orca_game.sh GAME: plays two turns of the game with the mouse and the keyboard, with Orca
# listening (run inside tools/with-orca under a window manager), then opens the statistics window
# and the board's menu, and checks after every action what Orca said, from its log. GAME is the
# game with scripted dice: Ann throws two threes (1000 points), Ben a one and a five (nothing).
# KORVELLO_ORCA_LANGUAGE=en: the game speaks English; de or ko: German or Korean, for one turn.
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

# What the game says, in the language it speaks: the design's texts, or its translation where the
# game runs under another locale (KORVELLO_ORCA_LANGUAGE: en, de or ko). In English and Japanese
# Orca's own words are English; under German and Korean Orca speaks those languages too, and its
# names of roles (frame, button, notification) are left out of what is expected, since they differ
# between its versions: the game's texts are what is checked. German and Korean play one turn,
# with Orca speaking through Speech Dispatcher in espeak-ng's voice for the language.
language=${KORVELLO_ORCA_LANGUAGE:-ja}
welcome="Welcome To Korvello" one_turn=0 voice= said_9700=" 9700." said_10700=" 10700."
case $language in
en)
    player1="Player 1" player2="Player 2" start_game="Start Game"
    rules="How to Play dialog In turn, two players throw dice and compete for points. | A player throws two dice and wins a prize when both show the same face. | A pair of ones wins 5000 points. | A pair of equal faces other than ones wins 1000 points. | But every turn costs the player 300 points. | Each player starts with 10000 points. | When you are ready, click the OK button."
    won="Congratulations!  1000 points won!" lost="No luck this time."
    turn_of_ann="Ann's turn." turn_of_ben="Ben's turn."
    confirmation="alert Confirm Exit." question="Do you really want to quit?"
    statistics="Statistics" rules_item="How to Play" plot="Scores over turns"
    plot_text="Ann: 1 turn, score 10,700, expected 9,977.78, 0.83 standard deviations from it | Ben: 1 turn, score 9,700, expected 9,977.78, -0.32 standard deviations from it."
    ;;
ja)
    player1="プレーヤー １" player2="プレーヤー ２" start_game="ゲーム開始"
    rules="ゲームの説明 dialog ２人のプレーヤーが交互にさいころを投げて、獲得ポイントを争うゲームです。 | プレーヤーは２つのさいころを投げて、同じ目が出ると賞金を受け取ることができます。 | １の目が２つ同時に出た場合には５０００ポイントを獲得します。 | １以外のの目が２つ同時に出た場合には１０００ポイントを獲得します。 | ただし、プレーヤーは１回ごとに３００ポイントを支払わなければなりません。 | プレーヤーの最初の持ち金は１００００ポイントです。 | 用意ができたら、ＯＫボタンをクリックして下さい。"
    won="おめでとうございます！  1000 ポイント獲得です！" lost="残念でした。"
    turn_of_ann="Ann さんの番です." turn_of_ben="Ben さんの番です."
    confirmation="alert 終了の確認." question="終了してもよろしいですか ?"
    statistics="統計" rules_item="ゲームの説明" plot="得点の推移"
    plot_text="Ann: 1 ターン、得点 10,700、期待値 9,977.78、期待値からのずれは標準偏差の 0.83 倍 | Ben: 1 ターン、得点 9,700、期待値 9,977.78、期待値からのずれは標準偏差の -0.32 倍."
    ;;
de)
    one_turn=1 voice=de welcome="Willkommen bei Korvello"
    said_welcome=("$welcome") said_player1=("Spieler 1" "Name von Spieler 1.")
    said_player2=("Spieler 2" "Name von Spieler 2.")
    said_start_game=("Spiel starten" "Startet das Spiel mit diesen Namen.")
    said_rules=("Spielregeln" "Zwei Spieler würfeln abwechselnd und spielen um Punkte. | Ein Spieler wirft zwei Würfel und gewinnt bei gleicher Augenzahl einen Preis. | Ein Einserpasch zählt 5000 Punkte. | Jeder andere Pasch zählt 1000 Punkte. | Dafür kostet jeder Zug den Spieler 300 Punkte Einsatz. | Jeder Spieler beginnt mit 10000 Punkten. | Wenn Sie bereit sind, klicken Sie auf OK.")
    said_ok=("OK" "Öffnet das Spielbrett.")
    said_board=("Korvello") said_exit=("Beenden" "Beendet das Spiel nach einer Rückfrage.")
    said_face6=("Seite 6" "Seite 6 von Würfel 1.") said_start=("Start" "Würfel 1, Spieler 1.")
    said_stop="Stopp" said_again="~Start" said_score1="Stand von Spieler 1."
    said_won=("Glückwunsch!  1000 Punkte gewonnen!") said_turn_of_ben=("Ben ist an der Reihe.")
    ;;
ko)
    one_turn=1 voice=ko welcome="Korvello에 오신 것을 환영합니다"
    said_welcome=("$welcome") said_player1=("플레이어 1" "플레이어 1의 이름.")
    said_player2=("플레이어 2" "플레이어 2의 이름.")
    said_start_game=("게임 시작" "이 이름으로 게임을 시작합니다.")
    said_rules=("게임 설명" "두 플레이어가 번갈아 주사위를 던져 포인트를 겨루는 게임입니다. | 플레이어는 주사위 두 개를 던져 같은 눈이 나오면 상금을 받습니다. | 1의 눈이 두 개 동시에 나오면 5000포인트를 얻습니다. | 1 이외의 같은 눈이 두 개 나오면 1000포인트를 얻습니다. | 단, 플레이어는 턴마다 300포인트를 내야 합니다. | 플레이어는 10000포인트를 가지고 시작합니다. | 준비가 되면 [확인] 버튼을 클릭하세요.")
    said_ok=("확인" "게임판을 엽니다.")
    said_board=("Korvello") said_exit=("종료" "확인을 받은 뒤 게임을 끝냅니다.")
    said_face6=("눈 6" "주사위 1의 눈 6.") said_start=("시작" "주사위 1, 플레이어 1.")
    said_stop="정지" said_again="~시작" said_score1="플레이어 1의 점수."
    said_won=("축하합니다!  1000포인트를 얻었습니다!") said_turn_of_ben=("Ben 님의 차례입니다.")
    ;;
*) echo "orca_game.sh: no texts for the language $language" >&2; exit 2 ;;
esac
# English and Japanese: what Orca says with its English names of the roles.
if [ "$one_turn" = 0 ]; then
    said_welcome=("$welcome frame.") said_player1=("$player1 text." "Name of player 1.")
    said_player2=("$player2 text." "Name of player 2.")
    said_start_game=("$start_game button." "Starts the game with these names.")
    said_rules=("$rules") said_ok=("OK button." "Opens the board.")
    said_board=("Korvello frame.") said_exit=("Exit button." "Ends the game, after asking.")
    said_face6=("Face 6 image." "Face 6 of die 1.") said_start=("Start button." "Die 1, player 1.")
    said_stop="Stop" said_again="~Start" said_score1="Score of player 1."
    said_won=("notification $won") said_turn_of_ben=("notification $turn_of_ben")
    said_9700="notification  9700." said_10700="notification  10700."
fi

start_game() {
    "$game" 2 2 0 4 &
    game_pid=$!
    wait_for_window "$welcome"
}

# German and Korean: Orca speaks through Speech Dispatcher (tools/with-orca with
# KORVELLO_ORCA_SPEECH, inside tools/with-pulse), and what it plays to the null sink is recorded
# from the sink's monitor for the turn. parec on PipeWire gets 2 s fragments by default and drops
# what is undelivered when it stops: a small latency keeps the end.
start_recording() {
    if [ -z "${KORVELLO_SPEECHD_LOG:-}" ] || [ -z "${PULSE_SERVER:-}" ]; then
        echo "orca_game.sh: $language speaks through Speech Dispatcher: run it inside" \
            "tools/with-pulse and tools/with-orca with KORVELLO_ORCA_SPEECH=$voice" >&2
        exit 2
    fi
    recording=$(mktemp "${TMPDIR:-/tmp}/korvello-orca-speech.XXXXXX")
    parec -d korvello_null.monitor --latency-msec=10 --file-format=wav "$recording" &
    recorder_pid=$!
}
trap 'kill "${game_pid:-}" 2>/dev/null || true
      [ -z "${recorder_pid:-}" ] || stop_processes 5 "$recorder_pid"
      rm -f "${recording:-}" "${recording:-}.voiced.wav"' EXIT

# After one turn: Speech Dispatcher's log says that espeak-ng synthesised Orca's words in the
# language's voice, and the recording that they were heard; then the result.
finish_one_turn() {
    local sent settings languages voices peak seconds
    # Orca may still be speaking the last words the log has: until the sink is quiet again.
    sleep 2
    stop_processes 5 "$recorder_pid"
    recorder_pid=
    grep -q "Module espeak-ng started successfully" "$KORVELLO_SPEECHD_LOG" ||
        fail "Speech Dispatcher did not start its espeak-ng module"
    # Every message goes to the module with its settings; the language is Orca's, from the
    # locale: "de", "de-DE" (and "ko", "ko-KR").
    sent=$(grep -c "Command sent to output module: |SPEAK" "$KORVELLO_SPEECHD_LOG" || true)
    settings=$(grep -c "^language=" "$KORVELLO_SPEECHD_LOG" || true)
    languages=$(grep "^language=" "$KORVELLO_SPEECHD_LOG" | sort | uniq -c | tr -s ' \n' ' ' || true)
    echo "== Speech Dispatcher: $sent messages to espeak-ng, languages:$languages"
    [ "$sent" -ge 10 ] || fail "Speech Dispatcher sent espeak-ng $sent messages of the turn"
    if [ "$settings" -eq 0 ] ||
        grep "^language=" "$KORVELLO_SPEECHD_LOG" | grep -qviE "^language=$voice(-[a-z]+)?$"; then
        fail "espeak-ng did not speak in $voice only:$languages"
    fi
    grep -q "^language=$voice" "$KORVELLO_SPEECHD_LOG" || fail "no message in $voice"
    # espeak-ng took its voice for the language each time, and fell back on none.
    voices=$(grep -oE 'Successfully set voice to "[^"]*"|Error selecting language.*' \
        "$KORVELLO_SPEECHD_MODULE_LOG" | sort | uniq -c | tr -s ' \n' ' ' || true)
    echo "== espeak-ng module:$voices"
    grep -qE "Successfully set voice to \"$voice(-[a-z]+)?\"" "$KORVELLO_SPEECHD_MODULE_LOG" ||
        fail "espeak-ng set no voice of $voice"
    ! grep -E 'Successfully set voice to|Error selecting language' "$KORVELLO_SPEECHD_MODULE_LOG" |
        grep -qvE "Successfully set voice to \"$voice(-[a-z]+)?\"" ||
        fail "espeak-ng spoke in another voice than $voice:$voices"
    # Audible: a loud enough peak, and seconds of sound once the silences are cut out.
    peak=$(sox "$recording" -n stat 2>&1 | awk '/^Maximum amplitude/ {print $3}')
    sox "$recording" "$recording.voiced.wav" silence 1 0.05 1% -1 0.3 1% 2>/dev/null || true
    seconds=$(sox "$recording.voiced.wav" -n stat 2>&1 | awk '/^Length/ {print $3}')
    echo "== recorded from the null sink: peak ${peak:-?}, ${seconds:-?} s of sound"
    awk -v p="${peak:-0}" -v s="${seconds:-0}" 'BEGIN { exit !(p > 0.1 && s > 5) }' ||
        fail "Orca's speech in $voice was not heard"
    if [ "$failures" -ne 0 ]; then
        echo "$failures failed" >&2
        exit 1
    fi
    echo "all passed"
    exit 0
}

if [ "$one_turn" = 1 ]; then
    start_recording
fi
step "the names window opens" "${said_welcome[@]}" "${said_player1[@]}" -- start_game
step "typing the first name" "n " -- type_text Ann
step "Tab to the second box" "${said_player2[@]}" -- keys Tab
step "typing the second name" "n " -- type_text Ben
step "Tab to Start" "${said_start_game[@]}" -- keys Tab
step "Space on Start: the rules" "${said_rules[@]}" "${said_ok[@]}" -- keys space
step "Space on OK: the board" "${said_board[@]}" "${said_exit[@]}" -- keys space
step "Tab into the first row" "${said_face6[@]}" -- keys Tab

step "Tab on to Start" "${said_start[@]}" -- keys Tab Tab Tab Tab Tab
step "Ann presses Space on Start" "$said_stop" "$said_9700" "$said_score1" -- keys space
step "Ann clicks Stop" "$said_again" -- click Korvello "${start0[@]}"
# A control clicked with the mouse is not named again: Orca follows the pointer.
step "Ann clicks Start on die 2" "$said_stop" -- click Korvello "${start2[@]}"
step "Ann clicks Stop: two threes" "$said_again" "${said_won[@]}" \
    "$said_10700" "$said_score1" "${said_turn_of_ben[@]}" -- click Korvello "${start2[@]}"

if [ "$one_turn" = 1 ]; then
    finish_one_turn
fi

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
