#!/usr/bin/env bash
# shell_helpers.sh SOURCE_DIR: the waits and stops of tools/lib/shell-helpers.sh keep their bounds
# in seconds (also where the locale writes the clock with a decimal comma, and where a condition
# is slow), stop what ignores TERM or is stopped, and the private folders are made as promised.
# Starts only sleep processes of its own, and stops them all on exit.
set -u
. "$1/tools/lib/shell-helpers.sh"
work=$(mktemp -d)
started=()
cleanup() {
    local pid
    for pid in "${started[@]}"; do kill -KILL "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
pass() { echo "PASS: $*"; }
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Seconds since `since` was called, with three decimals.
since() { begun=${EPOCHREALTIME//[!0-9]/}; }
elapsed() {
    local us=$((${EPOCHREALTIME//[!0-9]/} - begun))
    printf '%d.%03d' $((us / 1000000)) $((us % 1000000 / 1000))
}
# within TAKEN LEAST MOST: whether TAKEN seconds lie between LEAST and MOST.
within() { awk -v t="$1" -v a="$2" -v b="$3" 'BEGIN { exit !(t >= a && t <= b) }'; }

# Conditions for the rows below.
after_half_a_second() { within "$(elapsed)" 0.5 1000; }
slow_false() {
    sleep 0.3
    return 1
}

# condition | bound | status | least and most seconds it may take
waits=(
    'true|5|0|0|2'
    'after_half_a_second|10|0|0.5|5'
    'false|1.5|1|1.5|5'
    'slow_false|2|1|2|4.5'
    'true|0|0|0|2'
    'true|5s|2|0|2'
)
for locale in C.UTF-8 de_DE.UTF-8; do
    LC_ALL=$locale
    for row in "${waits[@]}"; do
        IFS='|' read -r condition bound want least most <<<"$row"
        since
        wait_until "$bound" "$condition" 2>/dev/null
        status=$? taken=$(elapsed)
        if [ "$status" = "$want" ] && within "$taken" "$least" "$most"; then
            pass "$locale: wait_until $bound $condition: status $status after $taken s"
        else
            fail "$locale: wait_until $bound $condition: status $status after $taken s" \
                "(want $want after $least to $most s)"
        fi
    done
done
LC_ALL=C.UTF-8

# wait_while_running gives up once the process it watches has ended, long before its bound.
sleep 0.5 &
started+=($!)
since
wait_while_running "$!" 20 false
status=$? taken=$(elapsed)
if [ "$status" = 2 ] && within "$taken" 0.5 5; then
    pass "wait_while_running: status 2 after $taken s, as the process ended"
else
    fail "wait_while_running: status $status after $taken s (want 2 once the process ended)"
fi

# name | how the process is started | whether it is stopped (SIGSTOP) first | bound | least and
# most seconds the stop may take
stops=(
    'heeds TERM|sleep 1000|no|10|0|5'
    'ignores TERM|bash -c "trap \"\" TERM; exec sleep 1000"|no|2|2|7'
    'is stopped|sleep 1000|yes|10|0|5'
)
is_sleeping() { [ "$(cat "/proc/$1/comm" 2>/dev/null)" = sleep ]; }
is_stopped() { grep -q '^State:[[:space:]]*T' "/proc/$1/status" 2>/dev/null; }
for row in "${stops[@]}"; do
    IFS='|' read -r name start stop bound least most <<<"$row"
    bash -c "$start" &
    pid=$!
    started+=("$pid")
    wait_until 5 is_sleeping "$pid" || fail "$name: the process did not start"
    if [ "$stop" = yes ]; then
        kill -STOP "$pid"
        wait_until 5 is_stopped "$pid" || fail "$name: the process did not stop"
    fi
    since
    stop_processes "$bound" "$pid"
    taken=$(elapsed)
    # Reaped, too: a zombie still has its folder in /proc.
    if [ ! -e "/proc/$pid" ] && within "$taken" "$least" "$most"; then
        pass "stop_processes $bound: a process that $name is gone after $taken s"
    else
        fail "stop_processes $bound: a process that $name: $(cut -d ' ' -f 3 "/proc/$pid/stat" \
            2>/dev/null || echo gone) after $taken s (want gone after $least to $most s)"
    fi
done

# A whole process group, whose members are no children of this shell.
setsid bash -c 'sleep 1000 & sleep 1000 & wait' &
leader=$!
started+=("$leader")
group_started() { [ "$(pgrep -g "$leader" | wc -l)" -ge 3 ]; }
wait_until 5 group_started || fail "the group did not start"
stop_processes 5 "-$leader"
if pgrep -g "$leader" >/dev/null; then
    fail "stop_processes -PGID: left $(pgrep -g "$leader" | wc -l) processes of the group"
else
    pass "stop_processes -PGID: the whole group is gone"
fi

# processes_with_environment finds a process by an entry of its environment, and no other.
env KORVELLO_HELPERS_MARK="$work" sleep 1000 &
marked=$!
started+=("$marked")
sleep 1000 &
unmarked=$!
started+=("$unmarked")
wait_until 5 is_sleeping "$marked"
found=$(processes_with_environment "KORVELLO_HELPERS_MARK=$work")
if [ "$found" = "$marked" ]; then
    pass "processes_with_environment: the one marked process"
else
    fail "processes_with_environment: found '$found', want $marked"
fi
stop_processes 5 "$marked" "$unmarked"

# The private folders: a runtime folder of mode 700 whatever the umask, and a home with every
# settings folder inside it.
umask 022
runtime=$(private_runtime "$work/a")
variables=()
private_home "$work/a" variables
outside=()
for variable in "${variables[@]}"; do
    case ${variable#*=} in "$work/a/home" | "$work/a/home/"*) ;; *) outside+=("$variable") ;; esac
done
names=$(printf '%s\n' "${variables[@]%%=*}" | sort | tr '\n' ' ')
if [ "$runtime" = "$work/a/runtime" ] && [ "$(stat -c %a "$runtime")" = 700 ] &&
    [ -d "$work/a/home" ] && [ ${#outside[@]} -eq 0 ] &&
    [ "$names" = "HOME XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME " ]; then
    pass "private_runtime and private_home: mode 700, and $names inside the home"
else
    fail "private folders: runtime $runtime mode $(stat -c %a "$runtime"), variables" \
        "${variables[*]}"
fi

exit "$failures"
