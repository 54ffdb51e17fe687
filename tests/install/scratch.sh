# Sourced by the install tests: a scratch folder in `work`, removed on exit, after the background
# process whose pid is in `child` (when one is set) has been killed.
work=$(mktemp -d)
child=
remove_scratch() {
    [ -n "$child" ] && kill "$child" 2>/dev/null
    rm -rf "$work"
}
trap remove_scratch EXIT
