# shellcheck shell=bash
# Sourced by tools/with-wm and tools/with-compositor, after shell-helpers.sh: what a desktop's
# manager needs around it: a session bus and GNOME Shell's system bus of their own, the GNOME
# managers' button layout, and GNOME Shell's overview closed. Defines functions only; the buses
# they start end with the command they run.

# Whether the session bus in DBUS_SESSION_BUS_ADDRESS is there and answers.
bus_answers() {
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] &&
        dbus-send --session --dest=org.freedesktop.DBus --print-reply / \
            org.freedesktop.DBus.GetId >/dev/null 2>&1
}

# again_on_private_session_bus CMD...: runs CMD on a session bus of its own; exits with its status.
again_on_private_session_bus() {
    # xfwm4, KWin and GNOME Shell read their settings over the session bus; its services keep
    # their files out of the user's own, and CMD's own command gets the caller's folders back.
    local bus_home bus_variables=() restore=() unset=() name status=0
    bus_home=$(mktemp -d "${TMPDIR:-/tmp}/korvello-wm-bus.XXXXXX")
    trap 'rm -rf "$bus_home"' EXIT
    private_home "$bus_home" bus_variables
    for name in "${bus_variables[@]%%=*}"; do
        if [ -n "${!name+set}" ]; then restore+=("$name=${!name}"); else unset+=(-u "$name"); fi
    done
    env "${bus_variables[@]}" "$(dirname "${BASH_SOURCE[0]}")/../with-session-bus" \
        env "${unset[@]}" "${restore[@]}" "$@" || status=$?
    exit "$status"
}

# again_with_system_bus CMD...: runs CMD with a system bus of its own; exits with its status.
again_with_system_bus() {
    # GNOME Shell will not start without a system bus, and does without the system's services.
    local status=0
    system_bus=$(mktemp -d "${TMPDIR:-/tmp}/korvello-wm-system.XXXXXX")
    printf '%s\n' '<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"' \
        ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">' \
        "<busconfig><type>system</type><listen>unix:path=$system_bus/socket</listen>" \
        '<auth>EXTERNAL</auth><policy context="default"><allow user="*"/><allow own="*"/>' \
        '<allow send_destination="*"/><allow receive_sender="*"/></policy></busconfig>' \
        >"$system_bus/system.conf"
    dbus-daemon --config-file="$system_bus/system.conf" --nofork --nopidfile --nosyslog &
    system_bus_pid=$!
    trap 'stop_processes 5 "$system_bus_pid"; rm -rf "$system_bus"' EXIT
    wait_until 5 test -S "$system_bus/socket" || true
    DBUS_SYSTEM_BUS_ADDRESS="unix:path=$system_bus/socket" "$@" || status=$?
    exit "$status"
}

# every_button CONFIG_DIR: writes a title-bar layout with all buttons (GSETTINGS_BACKEND=keyfile).
every_button() {
    # metacity, mutter and GNOME Shell draw a close box alone by default; with the window menu,
    # minimise and maximise too, what a window's hints take away shows.
    mkdir -p "$1/glib-2.0/settings"
    printf "[org/gnome/desktop/wm/preferences]\nbutton-layout='menu:minimize,maximize,close'\n" \
        >"$1/glib-2.0/settings/keyfile"
}

# close_overview: closes GNOME Shell's overview until it stays closed for a second (30 s at most).
close_overview() {
    # The shell starts in its overview, where a new window does not get the focus; its start-up
    # may open it again.
    local closed_since=
    overview() {
        gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
            --method "org.freedesktop.DBus.Properties.$1" "${@:2}" 2>/dev/null || true
    }
    overview_stays_closed() {
        local now=${EPOCHREALTIME//[!0-9]/}
        if overview Get org.gnome.Shell OverviewActive | grep -q false; then
            closed_since=${closed_since:-$now}
            ((now - closed_since >= 1000000))
        else
            closed_since=
            overview Set org.gnome.Shell OverviewActive '<false>' >/dev/null
            return 1
        fi
    }
    wait_until 30 overview_stays_closed || true
}
