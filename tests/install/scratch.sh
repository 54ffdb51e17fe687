# Sourced by the install tests: a scratch folder in `work`, removed on exit, after the background
# process whose pid is in `child` (when one is set) has been stopped.
. "$(dirname "${BASH_SOURCE[0]}")/../../tools/lib/shell-helpers.sh"
work=$(mktemp -d)
child=
remove_scratch() {
    [ -z "$child" ] || stop_processes 5 "$child"
    rm -rf "$work"
}
trap remove_scratch EXIT
