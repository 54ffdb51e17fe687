# shellcheck shell=bash
# Sourced by the scripts in tools/ and the tests' scripts: waiting with a bound in seconds,
# stopping processes, and private folders for the servers they start. Defines functions only;
# starts nothing and leaves nothing behind. Safe under `set -euo pipefail` and under `set -u`.

# _helpers_microseconds SECONDS: prints SECONDS (5, 2.5) in microseconds, or fails saying why.
_helpers_microseconds() {
    if ! [[ $1 =~ ^([0-9]+)(\.([0-9]{1,6}))?$ ]]; then
        echo "shell-helpers: '$1' is no number of seconds" >&2
        return 2
    fi
    local fraction=${BASH_REMATCH[3]}000000
    printf '%s' $((10#${BASH_REMATCH[1]} * 1000000 + 10#${fraction:0:6}))
}

# is_running PID: whether process PID exists and has not ended (a zombie has ended).
is_running() {
    local stat
    { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
    stat=${stat##*) }
    [[ $stat != [ZX]* ]]
}

# wait_until SECONDS CONDITION...: runs CONDITION each 0.1 s until it holds (0) or SECONDS pass (1).
wait_until() {
    local limit deadline
    limit=$(_helpers_microseconds "$1") || return 2
    shift
    # The clock, not a count of tries: a slow CONDITION does not stretch the bound. The digits
    # of EPOCHREALTIME are microseconds; its separator is the locale's.
    deadline=$((${EPOCHREALTIME//[!0-9]/} + limit))
    until "$@"; do
        ((${EPOCHREALTIME//[!0-9]/} < deadline)) || return 1
        sleep 0.1
    done
}

# wait_while_running PID SECONDS CONDITION...: wait_until, that gives up (2) once process PID ends.
wait_while_running() {
    local pid=$1 limit deadline
    limit=$(_helpers_microseconds "$2") || return 2
    shift 2
    deadline=$((${EPOCHREALTIME//[!0-9]/} + limit))
    until "$@"; do
        is_running "$pid" || return 2
        ((${EPOCHREALTIME//[!0-9]/} < deadline)) || return 1
        sleep 0.1
    done
}

# Whether any of the processes (PID) or process groups (-PGID) named is still running.
_helpers_any_running() {
    local target
    for target in "$@"; do
        if [[ $target == -* ]]; then
            pgrep -g "${target#-}" >/dev/null && return 0
        else
            is_running "$target" && return 0
        fi
    done
    return 1
}
_helpers_none_running() { ! _helpers_any_running "$@"; }

# stop_processes SECONDS TARGET...: ends each PID or process group -PGID, by KILL after SECONDS.
stop_processes() {
    local limit=$1 target
    shift
    # A stopped process heeds TERM only once it runs again.
    for target in "$@"; do
        kill -TERM -- "$target" 2>/dev/null || true
        kill -CONT -- "$target" 2>/dev/null || true
    done
    wait_until "$limit" _helpers_none_running "$@" || true
    for target in "$@"; do
        ! _helpers_any_running "$target" || kill -KILL -- "$target" 2>/dev/null || true
    done
    # This shell's children leave no entry in its list of jobs.
    for target in "$@"; do
        wait "${target#-}" 2>/dev/null || true
    done
    return 0
}

# processes_with_environment ENTRY: prints the pid of each process whose environment holds ENTRY.
processes_with_environment() {
    { grep -lsxzF -- "$1" /proc/[0-9]*/environ || true; } | sed 's|^/proc/\([0-9]*\)/environ$|\1|'
}

# private_home DIR ARRAY: makes DIR/home; sets ARRAY to HOME and the XDG folders inside it, for env.
private_home() {
    local -n _helpers_variables=$2
    mkdir -p "$1/home"
    _helpers_variables=(HOME="$1/home" XDG_CONFIG_HOME="$1/home/.config"
        XDG_CACHE_HOME="$1/home/.cache" XDG_DATA_HOME="$1/home/.local/share"
        XDG_STATE_HOME="$1/home/.local/state")
}

# private_runtime DIR: makes DIR/runtime, of mode 700 as a runtime folder must be; prints its path.
private_runtime() {
    mkdir -p "$1"
    mkdir -m 700 "$1/runtime" 2>/dev/null || chmod 700 "$1/runtime"
    printf '%s\n' "$1/runtime"
}
