# Sourced by tests that play the real program on the X server in DISPLAY.
. "$(dirname "${BASH_SOURCE[0]}")/../../tools/lib/shell-helpers.sh"

# next_window PID PREVIOUS: prints the program's one visible window once it is another than
# PREVIOUS; fails after 20 s (times the build's KORVELLO_TEST_TIME_FACTOR), long past when a
# loaded machine shows it.
next_window() {
    local window
    another_window() {
        window=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1)
        [ -n "$window" ] && [ "$window" != "$2" ]
    }
    wait_until $((20 * ${KORVELLO_TEST_TIME_FACTOR:-1})) another_window "$1" "$2" || return 1
    echo "$window"
}

# click WINDOW X Y: clicks at X, Y pixels from the window's top left (15 twips a pixel).
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# play_to_board PID: clicks Start on the names window and OK on the rules; prints the board.
play_to_board() {
    local startup orientation
    startup=$(next_window "$1" "") || return 1
    click "$startup" 176 146 # Start: 1320, 1980, 2655 x 435 twips
    orientation=$(next_window "$1" "$startup") || return 1
    click "$orientation" 410 214 # OK: 5400, 3000, 1515 x 435
    next_window "$1" "$orientation"
}

# The board's StartStopButton(0), in the die row at 360, 360: 240, 420, 1515 x 435 twips.
first_die_button=(90 66)
