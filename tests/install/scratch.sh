# Sourced by the install tests: a scratch folder in `work`, removed on exit, after the background
# process whose pid is in `child` (when one is set) has been stopped. The game they start keeps
# its turns in a data folder inside it, never in the user's.
. "$(dirname "${BASH_SOURCE[0]}")/../../tools/lib/shell-helpers.sh"
work=$(mktemp -d)
export XDG_DATA_HOME="$work/data"
child=
remove_scratch() {
    [ -z "$child" ] || stop_processes 5 "$child"
    rm -rf "$work"
}
trap remove_scratch EXIT
